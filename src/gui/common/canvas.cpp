#include "gui/common/canvas.h"

#include <QFontMetrics>

namespace morvid {

QFont makeFont(const CanvasFont& f) {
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

void PainterCanvas::setFont(const CanvasFont& font) {
  painter_.setFont(makeFont(font));
  font_color_ = font.color;
}

void PainterCanvas::setTextBackground(const QColor& color) { text_background_ = color; }

void PainterCanvas::moveTo(int x, int y) { pos_ = QPoint(x, y); }

void PainterCanvas::lineTo(int x, int y) {
  painter_.drawLine(pos_, QPoint(x, y));
  pos_ = QPoint(x, y);
}

void PainterCanvas::textOut(int x, int y, const QString& text) {
  const QFontMetrics metrics = painter_.fontMetrics();
  const int width = metrics.horizontalAdvance(text);
  // The box is filled here rather than by the painter's opaque background
  // mode, which draws the same box at twice the cost of the text itself.
  if (text_background_.isValid()) painter_.fillRect(QRect(x, y, width, metrics.height()), text_background_);
  const QPen keep = painter_.pen();
  painter_.setPen(font_color_);
  painter_.drawText(QPoint(x, y + metrics.ascent()), text);
  painter_.setPen(keep);
  pos_ = QPoint(x + width, y);
}

int PainterCanvas::textWidth(const QString& text) { return painter_.fontMetrics().horizontalAdvance(text); }

int PainterCanvas::textHeight(const QString&) { return painter_.fontMetrics().height(); }

void PainterCanvas::fillRect(const QRect& rect) { painter_.fillRect(rect, brush_); }

}  // namespace morvid
