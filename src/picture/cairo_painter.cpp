#include "picture/cairo_painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

namespace morvid::picture {

namespace {

void set_source(cairo_t* cr, const Colour& colour) {
  const Rgb rgb = paper_colour(colour);
  cairo_set_source_rgb(cr, rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0);
}

// The dash patterns of the windows' pens, in pen widths: a dash of four
// and a gap of two, a dot of one and a gap of two.
void set_line_style(cairo_t* cr, const Pen& pen) {
  const double width = std::max(pen.width, 1);
  cairo_set_line_width(cr, width);
  switch (pen.style) {
    case LineStyle::Solid:
      cairo_set_dash(cr, nullptr, 0, 0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
      break;
    case LineStyle::Dash: {
      const double dashes[] = {4 * width, 2 * width};
      cairo_set_dash(cr, dashes, 2, 0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      break;
    }
    case LineStyle::Dot: {
      const double dots[] = {width, 2 * width};
      cairo_set_dash(cr, dots, 2, 0);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      break;
    }
  }
}

void paint(cairo_t* cr, const Polyline& line, const CairoTextMeasure&, bool pixel_grid) {
  if (line.points.size() < 2) return;
  set_source(cr, line.pen.colour);
  set_line_style(cr, line.pen);
  cairo_set_antialias(cr, pixel_grid ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  // An odd width centred on a pixel's middle covers whole pixels.
  const double offset = pixel_grid && std::max(line.pen.width, 1) % 2 == 1 ? 0.5 : 0.0;
  // Segment by segment, as the windows draw a polyline: each dash pattern
  // starts afresh at its segment's start.
  for (std::size_t i = 1; i < line.points.size(); ++i) {
    const Point& from = line.points[i - 1];
    const Point& to = line.points[i];
    cairo_move_to(cr, from.x + offset, from.y + offset);
    cairo_line_to(cr, to.x + offset, to.y + offset);
    cairo_stroke(cr);
  }
}

void paint(cairo_t* cr, const FilledRect& box, const CairoTextMeasure&, bool) {
  set_source(cr, box.fill);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(cr, box.rect.x, box.rect.y, box.rect.width, box.rect.height);
  cairo_fill(cr);
}

void paint(cairo_t* cr, const Text& text, const CairoTextMeasure& measure, bool) {
  const Font font = font_as_set(text.font);
  const int points = std::max(font.points, 1);
  const double size = points * measure.units_per_inch() / 72.0;
  if (text.background) {
    set_source(cr, *text.background);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cr, text.top_left.x, text.top_left.y, text.width, measure.line_height(text.font));
    cairo_fill(cr);
  }
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  cairo_select_font_face(cr, matched_family(font).c_str(),
                         font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  set_drawing_font_options(cr);
  set_source(cr, text.colour);
  // On a whole unit below the top, as the windows' painter sets a text.
  const double baseline = text.top_left.y + std::round(measure.ascent(font));
  cairo_move_to(cr, text.top_left.x, baseline);
  cairo_show_text(cr, valid_utf8_text(text.text).c_str());
  if (font.underline) {
    const double thickness = std::max(1.0, size / 14);
    cairo_rectangle(cr, text.top_left.x, baseline + size / 10, text.width, thickness);
    cairo_fill(cr);
  }
}

}  // namespace

Rgb paper_colour(const Colour& colour) {
  if (const Rgb* rgb = colour.rgb()) return *rgb;
  switch (*colour.colour_role()) {
    case ColourRole::FaceText:
      return Rgb{0, 0, 0};
    case ColourRole::Face:
    case ColourRole::Paper:
      break;
  }
  return Rgb{255, 255, 255};
}

void paint_drawing(cairo_t* cr, const Drawing& drawing, const CairoTextMeasure& measure, bool pixel_grid) {
  cairo_save(cr);
  // The ground under everything, so a PNG is never transparent where the
  // drawing leaves its ground unpainted.
  set_source(cr, Colour::role(drawing.ground));
  cairo_rectangle(cr, 0, 0, drawing.width, drawing.height);
  cairo_fill(cr);
  for (const DrawnElement& element : drawing.elements)
    std::visit([&](const auto& e) { paint(cr, e, measure, pixel_grid); }, element);
  cairo_restore(cr);
}

}  // namespace morvid::picture
