/*
 * Implements TCanvas by logging every call as an Entry instead of painting, with the pen, brush,
 * font and current point carried from call to call. Each setPen, setBrush and setFont adds an
 * entry even when nothing changed. Text is measured with QFontMetrics on a one-pixel image set to
 * the given resolution, so textOut moves the current point as a page of that resolution would.
 */
#include "kit/recording_canvas.h"

#include <QFontMetrics>

namespace morvid {

// 96 dpi gives qRound(96 / 0.0254) = 3780 dots per metre on both axes.
RecordingCanvas::RecordingCanvas(int dpi) : device_(1, 1, QImage::Format_RGB32) {
  const int dpm = qRound(dpi / 0.0254);
  device_.setDotsPerMeterX(dpm);
  device_.setDotsPerMeterY(dpm);
}

RecordingCanvas::~RecordingCanvas() = default;

void RecordingCanvas::setPen(const QColor& color, int width, Qt::PenStyle style) {
  pen_ = Pen{.color = color, .width = width, .style = style};
  entries_.push_back(Entry{.op = Op::Pen, .color = color, .size = width, .pen = pen_, .brush = brush_});
}

void RecordingCanvas::setBrush(const QColor& color, Qt::BrushStyle style) {
  brush_ = Brush{.color = color, .style = style};
  entries_.push_back(Entry{.op = Op::Brush, .color = color, .pen = pen_, .brush = brush_});
}

void RecordingCanvas::setFont(const CanvasFont& font) {
  font_ = font;
  entries_.push_back(Entry{.op = Op::Font,
                           .text = font.name,
                           .color = font.color,
                           .size = font.size,
                           .bold = font.bold,
                           .italic = font.italic,
                           .pen = pen_,
                           .brush = brush_});
}

void RecordingCanvas::moveTo(int x, int y) {
  pos_ = QPoint(x, y);
  entries_.push_back(Entry{.op = Op::MoveTo, .at = pos_, .pen = pen_, .brush = brush_});
}

// The entry takes its start before pos_ moves, so calls chain: moveTo(0,0), lineTo(5,0),
// lineTo(5,5) give lines from (0,0) and from (5,0).
void RecordingCanvas::lineTo(int x, int y) {
  entries_.push_back(Entry{.op = Op::LineTo, .at = QPoint(x, y), .from = pos_, .pen = pen_, .brush = brush_});
  pos_ = QPoint(x, y);
}

// A text takes the colour set last by setTextColor or setFont, and the background set last, which
// stays until setTextBackground changes it.
void RecordingCanvas::textOut(int x, int y, const QString& text) {
  entries_.push_back(Entry{.op = Op::Text,
                           .at = QPoint(x, y),
                           .text = text,
                           .color = font_.color,
                           .size = font_.size,
                           .bold = font_.bold,
                           .italic = font_.italic,
                           .textBackground = textBackground_,
                           .pen = pen_,
                           .brush = brush_});
  // Leaves the current point at the text's right end at the same y, as measured in the current
  // font.
  pos_ = QPoint(x + textWidth(text), y);
}

// Measuring against device_ uses its resolution, not the screen's.
int RecordingCanvas::textWidth(const QString& text) {
  return QFontMetrics(makeFont(font_), &device_).horizontalAdvance(text);
}

// The height is the font's line height, whatever the text.
int RecordingCanvas::textHeight(const QString&) { return QFontMetrics(makeFont(font_), &device_).height(); }

void RecordingCanvas::fillRect(const QRect& rect) {
  entries_.push_back(Entry{.op = Op::Fill, .rect = rect, .pen = pen_, .brush = brush_});
}

QStringList RecordingCanvas::texts() const {
  QStringList out;
  for (const Entry& e : entries_)
    if (e.op == Op::Text) out << e.text;
  return out;
}

// The pointer is into entries_, so a later call or clear can invalidate it.
const RecordingCanvas::Entry* RecordingCanvas::findText(const QString& text) const {
  for (const Entry& e : entries_)
    if (e.op == Op::Text && e.text == text) return &e;
  return nullptr;
}

QVector<RecordingCanvas::Entry> RecordingCanvas::lines() const {
  QVector<Entry> out;
  for (const Entry& e : entries_)
    if (e.op == Op::LineTo) out << e;
  return out;
}

}  // namespace morvid
