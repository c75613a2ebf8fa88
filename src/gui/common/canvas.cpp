#include "gui/common/canvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStaticText>

namespace morvid {

void substituteMissingFaces() {
  static const bool done = [] {
    for (const char* face : {"MS Sans Serif", "MS Shell Dlg"})
      QFont::insertSubstitutions(QLatin1String(face), {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return true;
  }();
  (void)done;
}

QFont makeFont(const CanvasFont& f) {
  substituteMissingFaces();
  QFont font(f.name);
  font.setPointSize(f.size > 0 ? f.size : 1);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {}

void PainterCanvas::setPen(const QColor& color, int width, Qt::PenStyle style) {
  QPen pen(color);
  pen.setWidth(width);
  pen.setStyle(style);
  painter_.setPen(pen);
}

void PainterCanvas::setBrush(const QColor& color, Qt::BrushStyle style) { brush_ = QBrush(color, style); }

struct PainterCanvas::ShapedText {
  QStaticText text;
  int width = 0;
};

const PainterCanvas::ShapedText& PainterCanvas::shaped(const QString& text) {
  // Shared by every canvas of the run; bounded, as a program that draws
  // many different texts would otherwise keep each one.
  static QHash<QString, ShapedText> cache;
  constexpr qsizetype kMostTexts = 2048;
  if (font_key_.isEmpty()) {
    const QPaintDevice* device = painter_.device();
    font_key_ = painter_.font().key() + QLatin1Char('@') + QString::number(device ? device->logicalDpiX() : 0) +
                QLatin1Char('x') + QString::number(device ? device->logicalDpiY() : 0) + QLatin1Char('\x1f');
  }
  const QString key = font_key_ + text;
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  if (cache.size() >= kMostTexts) cache.clear();
  ShapedText shape;
  shape.text = QStaticText(text);
  shape.text.setTextFormat(Qt::PlainText);
  shape.text.setPerformanceHint(QStaticText::AggressiveCaching);
  shape.text.prepare(painter_.transform(), painter_.font());
  shape.width = painter_.fontMetrics().horizontalAdvance(text);
  return *cache.insert(key, std::move(shape));
}

void PainterCanvas::setFont(const CanvasFont& font) {
  font_key_.clear();
  painter_.setFont(makeFont(font));
  font_color_ = font.color;
}

void PainterCanvas::setTextBackground(const QColor& color) { text_background_ = color; }

void PainterCanvas::moveTo(int x, int y) { pos_ = QPoint(x, y); }

void PainterCanvas::lineTo(int x, int y) {
  painter_.drawLine(pos_, QPoint(x, y));
  pos_ = QPoint(x, y);
}

bool PainterCanvas::drawsFromLayouts() const {
  // Screen and image painting keeps the laid-out texts; a printer or PDF
  // page would lay each one out again to draw it, and its texts mostly
  // change from page to page.
  const QPaintEngine* engine = painter_.paintEngine();
  return engine && engine->type() == QPaintEngine::Raster;
}

void PainterCanvas::textOut(int x, int y, const QString& text) {
  const QFontMetrics metrics = painter_.fontMetrics();
  const ShapedText* shape = drawsFromLayouts() ? &shaped(text) : nullptr;
  const int width = shape ? shape->width : metrics.horizontalAdvance(text);
  // The box is filled here rather than by the painter's opaque background
  // mode, which draws the same box at twice the cost of the text itself.
  if (text_background_.isValid()) painter_.fillRect(QRect(x, y, width, metrics.height()), text_background_);
  const QPen keep = painter_.pen();
  painter_.setPen(font_color_);
  if (shape)
    painter_.drawStaticText(QPoint(x, y), shape->text);
  else
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
  painter_.setPen(keep);
  pos_ = QPoint(x + width, y);
}

int PainterCanvas::textWidth(const QString& text) {
  return drawsFromLayouts() ? shaped(text).width : painter_.fontMetrics().horizontalAdvance(text);
}

int PainterCanvas::textHeight(const QString&) { return painter_.fontMetrics().height(); }

void PainterCanvas::fillRect(const QRect& rect) { painter_.fillRect(rect, brush_); }

}  // namespace morvid
