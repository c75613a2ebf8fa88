#include "gui/common/canvas.h"

#include <QFontMetrics>

namespace morvid {

namespace {
QFont make_font(const CanvasFont& f) {
  QFont font(f.name);
  font.setPointSize(f.size > 0 ? f.size : 1);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}
}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {}

void PainterCanvas::setPen(const QColor& color, int width, Qt::PenStyle style) {
  QPen pen(color);
  pen.setWidth(width);
  pen.setStyle(style);
  painter_.setPen(pen);
}

void PainterCanvas::setBrush(const QColor& color, Qt::BrushStyle style) { brush_ = QBrush(color, style); }

void PainterCanvas::setFont(const CanvasFont& font) {
  painter_.setFont(make_font(font));
  font_color_ = font.color;
}

void PainterCanvas::moveTo(int x, int y) { pos_ = QPoint(x, y); }

void PainterCanvas::lineTo(int x, int y) {
  painter_.drawLine(pos_, QPoint(x, y));
  pos_ = QPoint(x, y);
}

void PainterCanvas::textOut(int x, int y, const QString& text) {
  const QPen keep = painter_.pen();
  painter_.setPen(font_color_);
  painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), text);
  painter_.setPen(keep);
  pos_ = QPoint(x + textWidth(text), y);
}

int PainterCanvas::textWidth(const QString& text) { return painter_.fontMetrics().horizontalAdvance(text); }

int PainterCanvas::textHeight(const QString&) { return painter_.fontMetrics().height(); }

void PainterCanvas::fillRect(const QRect& rect) { painter_.fillRect(rect, brush_); }

RecordingCanvas::RecordingCanvas(int dpi) : device_(1, 1, QImage::Format_RGB32) {
  const int dpm = qRound(dpi / 0.0254);
  device_.setDotsPerMeterX(dpm);
  device_.setDotsPerMeterY(dpm);
}

RecordingCanvas::~RecordingCanvas() = default;

void RecordingCanvas::setPen(const QColor& color, int width, Qt::PenStyle) {
  Entry e{Op::Pen, {}, {}, {}, color, width, false, {}};
  entries_.push_back(e);
}

void RecordingCanvas::setBrush(const QColor& color, Qt::BrushStyle) {
  entries_.push_back(Entry{Op::Brush, {}, {}, {}, color, 0, false, {}});
}

void RecordingCanvas::setFont(const CanvasFont& font) {
  font_ = font;
  entries_.push_back(Entry{Op::Font, {}, {}, font.name, font.color, font.size, font.bold, {}});
  entries_.back().italic = font.italic;
}

void RecordingCanvas::moveTo(int x, int y) {
  pos_ = QPoint(x, y);
  entries_.push_back(Entry{Op::MoveTo, pos_, {}, {}, {}, 0, false, {}});
}

void RecordingCanvas::lineTo(int x, int y) {
  entries_.push_back(Entry{Op::LineTo, QPoint(x, y), pos_, {}, {}, 0, false, {}});
  pos_ = QPoint(x, y);
}

void RecordingCanvas::textOut(int x, int y, const QString& text) {
  entries_.push_back(Entry{Op::Text, QPoint(x, y), {}, text, font_.color, font_.size, font_.bold, {}});
  entries_.back().italic = font_.italic;
  pos_ = QPoint(x + textWidth(text), y);
}

int RecordingCanvas::textWidth(const QString& text) {
  return QFontMetrics(make_font(font_), &device_).horizontalAdvance(text);
}

int RecordingCanvas::textHeight(const QString&) { return QFontMetrics(make_font(font_), &device_).height(); }

void RecordingCanvas::fillRect(const QRect& rect) {
  entries_.push_back(Entry{Op::Fill, {}, {}, {}, {}, 0, false, rect});
}

QStringList RecordingCanvas::texts() const {
  QStringList out;
  for (const Entry& e : entries_)
    if (e.op == Op::Text) out << e.text;
  return out;
}

const RecordingCanvas::Entry* RecordingCanvas::findText(const QString& text) const {
  for (const Entry& e : entries_)
    if (e.op == Op::Text && e.text == text) return &e;
  return nullptr;
}

}  // namespace morvid
