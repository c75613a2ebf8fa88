/*
 * Turns a Drawing into the paint operations a painter would issue: Pen, Brush and Font changes
 * followed by moves, lines, texts and fills, with each colour resolved against the drawing's
 * ground. record appends to entries_ and keeps the pen, brush and font last set, so a change is
 * logged only when the next element differs. clear drops entries and drawings but keeps those
 * states, so after it a repeated pen gets no new Pen entry. Text is measured by a QtTextMeasure on
 * a one-pixel image whose resolution the constructor sets.
 */
#include "kit/recorded_drawing.h"

#include "gui/common/paint_area.h"

namespace morvid {

Font recordedSurfaceFont() { return Font{}; }

// The image serves only for measuring: its dots per metre give the resolution. For 96 dpi, 96 /
// 0.0254 = 3779.5, rounded to 3780.
RecordedDrawing::RecordedDrawing(int dpi) : device_(1, 1, QImage::Format_RGB32) {
  const int dpm = qRound(dpi / 0.0254);
  device_.setDotsPerMeterX(dpm);
  device_.setDotsPerMeterY(dpm);
  // The measure is given device_'s address only after the resolution is set, with the recorded
  // surface font as its font.
  measure_ = std::make_unique<QtTextMeasure>(&device_, qtFont(recordedSurfaceFont(), QFont()));
}

RecordedDrawing::~RecordedDrawing() = default;

void RecordedDrawing::clear() {
  entries_.clear();
  drawings_.clear();
}

namespace {

// The return after the switch covers a value outside the three enumerators.
Qt::PenStyle penStyle(LineStyle style) {
  switch (style) {
    case LineStyle::Solid:
      return Qt::SolidLine;
    case LineStyle::Dash:
      return Qt::DashLine;
    case LineStyle::Dot:
      return Qt::DotLine;
  }
  return Qt::SolidLine;
}

bool samePen(const RecordedDrawing::Pen& a, const RecordedDrawing::Pen& b) {
  return a.color == b.color && a.width == b.width && a.style == b.style;
}

}  // namespace

void RecordedDrawing::record(const Drawing& drawing, const SurfaceColours& colours) {
  drawings_.push_back(drawing);
  const ColourRole ground = drawing.ground;
  for (const DrawnElement& element : drawing.elements) {
    if (const auto* line = std::get_if<Polyline>(&element)) {
      const Pen pen{.color = colours.resolve(line->pen.colour, ground),
                    .width = line->pen.width,
                    .style = penStyle(line->pen.style)};
      // A Pen entry is added only for the first line or when colour, width or style changes, so
      // two lines in one pen give one Pen entry.
      if (!penSet_ || !samePen(pen, pen_)) {
        pen_ = pen;
        penSet_ = true;
        entries_.push_back(Entry{.op = Op::Pen, .color = pen.color, .size = pen.width, .pen = pen_, .brush = brush_});
      }
      // An empty polyline may still change the pen, but it adds no move or line.
      if (line->points.empty()) continue;
      QPoint at(line->points.front().x, line->points.front().y);
      entries_.push_back(Entry{.op = Op::MoveTo, .at = at, .pen = pen_, .brush = brush_});
      // Each LineTo takes its start from the previous point: points (0,0), (10,0), (10,5) give
      // MoveTo (0,0), LineTo (10,0) from (0,0), then LineTo (10,5) from (10,0).
      for (std::size_t i = 1; i < line->points.size(); ++i) {
        const QPoint to(line->points[i].x, line->points[i].y);
        entries_.push_back(Entry{.op = Op::LineTo, .at = to, .from = at, .pen = pen_, .brush = brush_});
        at = to;
      }
    } else if (const auto* fill = std::get_if<FilledRect>(&element)) {
      const Brush brush{.color = colours.resolve(fill->fill, ground)};
      // Only the colour is compared, since the brush made above never sets a style.
      if (!brushSet_ || brush.color != brush_.color) {
        brush_ = brush;
        brushSet_ = true;
        entries_.push_back(Entry{.op = Op::Brush, .color = brush.color, .pen = pen_, .brush = brush_});
      }
      entries_.push_back(Entry{.op = Op::Fill,
                               .rect = QRect(fill->rect.x, fill->rect.y, fill->rect.width, fill->rect.height),
                               .pen = pen_,
                               .brush = brush_});
    } else if (const auto* text = std::get_if<Text>(&element)) {
      // A text in the surface's own font is recorded and measured in recordedSurfaceFont()
      // instead.
      const Font font = text->font.is_surface_font() ? recordedSurfaceFont() : text->font;
      const QColor colour = colours.resolve(text->colour, ground);
      // There is no set flag for fonts: font_ starts as a default Font, so a first text whose font
      // equals it adds no Font entry.
      if (!(font == font_)) {
        font_ = font;
        // The Font entry takes the colour of the first text in that font. Later texts in the same
        // font but another colour show their colour only in their Text entries.
        entries_.push_back(Entry{.op = Op::Font,
                                 .text = QString::fromStdString(font.face),
                                 .color = colour,
                                 .size = font.points,
                                 .bold = font.bold,
                                 .italic = font.italic,
                                 .pen = pen_,
                                 .brush = brush_});
      }
      // A text with no background gets an invalid QColor.
      entries_.push_back(
          Entry{.op = Op::Text,
                .at = QPoint(text->top_left.x, text->top_left.y),
                .text = QString::fromStdString(text->text),
                .color = colour,
                .size = font.points,
                .bold = font.bold,
                .italic = font.italic,
                .textBackground = text->background ? colours.resolve(*text->background, ground) : QColor(),
                .pen = pen_,
                .brush = brush_});
    }
  }
}

// The area draws with this recorder's measure, so text positions follow the recorder's resolution,
// and its colours resolve as on screen under the area's palette.
void RecordedDrawing::recordArea(const TPaintArea& area) {
  record(area.drawing(measure()), SurfaceColours::screen(area.palette()));
}

// Both measure in font_, the font a text or setFont set last, whatever the text's own entry says.
// The height ignores the text.
int RecordedDrawing::textWidth(const QString& text) const { return measure_->text_width(font_, text.toStdString()); }

int RecordedDrawing::textHeight(const QString&) const { return measure_->line_height(font_); }

QStringList RecordedDrawing::texts() const {
  QStringList out;
  for (const Entry& e : entries_)
    if (e.op == Op::Text) out << e.text;
  return out;
}

// Returns a pointer into entries_, which a later record or clear can move or destroy.
const RecordedDrawing::Entry* RecordedDrawing::findText(const QString& text) const {
  for (const Entry& e : entries_)
    if (e.op == Op::Text && e.text == text) return &e;
  return nullptr;
}

QVector<RecordedDrawing::Entry> RecordedDrawing::lines() const {
  QVector<Entry> out;
  for (const Entry& e : entries_)
    if (e.op == Op::LineTo) out << e;
  return out;
}

}  // namespace morvid
