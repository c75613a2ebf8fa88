/*
 * Appends drawing operations to a Drawing as elements, measuring texts through the TextMeasure
 * given at construction. The builder keeps a current pen, brush, font, text colour, optional text
 * background and pen position, and each element copies the state in force when it is made.
 * Consecutive line_to calls extend the last Polyline while drawing_line_ holds; set_pen, move_to,
 * text_out and fill_rect clear it, so the next line_to starts a new polyline.
 */
#include "core/drawing/drawing.h"

#include <utility>

namespace morvid {

DrawingBuilder::DrawingBuilder(Drawing& drawing, const TextMeasure& measure) : drawing_(drawing), measure_(measure) {}

void DrawingBuilder::set_pen(const Colour& colour, int width, LineStyle style) {
  pen_ = Pen{.colour = colour, .width = width, .style = style};
  // A Polyline holds one pen, so a new pen must end it; otherwise the next line_to would extend
  // the old polyline in the old pen.
  drawing_line_ = false;
}

void DrawingBuilder::set_font(const Font& font, const Colour& colour) {
  font_ = font;
  text_colour_ = colour;
}

void DrawingBuilder::move_to(int x, int y) {
  position_ = Point{x, y};
  drawing_line_ = false;
}

void DrawingBuilder::line_to(int x, int y) {
  // Segments drawn on from where the last one ended, in the same pen, make
  // one polyline: a curve is one element, not hundreds.
  if (!drawing_line_) {
    drawing_.elements.emplace_back(Polyline{.points = {position_}, .pen = pen_});
    drawing_line_ = true;
  }
  // std::get is valid here because drawing_line_ is set only when a Polyline is appended, and
  // every builder call that appends anything else clears it.
  std::get<Polyline>(drawing_.elements.back()).points.push_back(Point{x, y});
  position_ = Point{x, y};
}

void DrawingBuilder::polyline(const std::vector<Point>& points) {
  if (points.empty()) return;
  // move_to clears drawing_line_, so these points always form a new polyline even when the
  // previous one ended at the first point.
  move_to(points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) line_to(points[i].x, points[i].y);
}

void DrawingBuilder::text_out(int x, int y, std::string_view text) {
  const int width = text_width(text);
  drawing_.elements.emplace_back(Text{.top_left = Point{x, y},
                                      .text = std::string(text),
                                      .font = font_,
                                      .colour = text_colour_,
                                      .background = text_background_,
                                      .width = width});
  // The pen moves to the text's right end on its top line: a text at (10, 20) measured 30 wide
  // leaves the pen at (40, 20).
  position_ = Point{x + width, y};
  drawing_line_ = false;
}

void DrawingBuilder::fill_rect(const Rect& rect) {
  drawing_.elements.emplace_back(FilledRect{.rect = rect, .fill = brush_});
  drawing_line_ = false;
}

int DrawingBuilder::text_width(std::string_view text) const { return measure_.text_width(font_, text); }

int DrawingBuilder::text_height() const { return measure_.line_height(font_); }

}  // namespace morvid
