#include "core/busbar/bar_picture.h"

#include <algorithm>
#include <string>

namespace morvid {

namespace {

void arrow_head(DrawingBuilder& c, int x, int y, int dx, int dy) {
  // A small open head pointing along (dx, dy), one of the eight compass steps.
  const int s = 5;
  c.move_to(x, y);
  c.line_to(x - dx * s - dy * s / 2, y - dy * s + dx * s / 2);
  c.move_to(x, y);
  c.line_to(x - dx * s + dy * s / 2, y - dy * s - dx * s / 2);
}

void dimension(DrawingBuilder& c, int x1, int y1, int x2, int y2, int dx, int dy) {
  c.move_to(x1, y1);
  c.line_to(x2, y2);
  arrow_head(c, x2, y2, dx, dy);
  arrow_head(c, x1, y1, -dx, -dy);
}

}  // namespace

Drawing busbar_picture(int w, int h, const TextMeasure& measure) {
  Drawing drawing{.width = w, .height = h, .ground = ColourRole::Paper, .elements = {}};
  DrawingBuilder c(drawing, measure);
  c.set_brush(Colour::role(ColourRole::Paper));
  c.fill_rect(Rect{.x = 0, .y = 0, .width = w, .height = h});
  // Front face (width by thickness) at the lower left, the bar running back
  // to the upper right.
  const int fx = w * 28 / 100, fy = h * 55 / 100;   // front top-left
  const int fw = w * 34 / 100, ft = h * 12 / 100;   // front width, thickness
  const int dx = w * 34 / 100, dy = -h * 36 / 100;  // depth (length) offset

  c.set_pen(Colour::fixed(0x80, 0x40, 0x00), 2);
  c.move_to(fx, fy);
  c.line_to(fx + fw, fy);
  c.line_to(fx + fw, fy + ft);
  c.line_to(fx, fy + ft);
  c.line_to(fx, fy);
  c.line_to(fx + dx, fy + dy);
  c.line_to(fx + fw + dx, fy + dy);
  c.line_to(fx + fw, fy);
  c.move_to(fx + fw + dx, fy + dy);
  c.line_to(fx + fw + dx, fy + dy + ft);
  c.line_to(fx + fw, fy + ft);

  c.set_pen(drawing_colour::blue, 1);
  c.set_font(Font{.face = "Arial", .points = 8}, drawing_colour::blue);
  // Width along the front edge, below it.
  const int wy = fy + ft + 12;
  dimension(c, fx, wy, fx + fw, wy, 1, 0);
  c.text_out(fx + fw / 2 - c.text_width("Width") / 2, wy + 3, "Width");
  // Thickness beside the front face, on the left.
  const int tx = fx - 8;
  dimension(c, tx, fy, tx, fy + ft, 0, 1);
  const std::string thick = "Thickness";
  c.text_out(std::max(0, tx - c.text_width(thick) - 3), fy + ft / 2 - c.text_height() / 2, thick);
  // Length along the far right edge.
  const int lx = fx + fw + 10, ly = fy + ft + 4;
  c.move_to(lx, ly);
  c.line_to(lx + dx, ly + dy);
  c.move_to(lx + dx, ly + dy);
  c.line_to(lx + dx - 6, ly + dy + 1);
  c.move_to(lx + dx, ly + dy);
  c.line_to(lx + dx - 2, ly + dy + 6);
  c.move_to(lx, ly);
  c.line_to(lx + 6, ly - 1);
  c.move_to(lx, ly);
  c.line_to(lx + 2, ly - 6);
  // Beside the middle of the arrow, on the side facing the bar, so that it
  // stays inside the drawing at any width.
  const std::string length = "Length";
  c.text_out(std::min(lx + dx / 2 + 6, w - c.text_width(length) - 2), ly + dy / 2 + 4, length);
  return drawing;
}

}  // namespace morvid
