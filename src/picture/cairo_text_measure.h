#pragma once

// How cairo sets the program's fonts, for drawings made for a cairo surface
// (the command line's and Python's charts and reports).  The faces are the
// windows' own, found through fontconfig; where a face is not installed its
// metric twin stands in (Liberation Sans for Arial and the old MS faces,
// Liberation Serif for Times New Roman), so texts take the width they take
// in the windows.

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "core/drawing/drawing.h"

namespace morvid::picture {

// The font a text is set in: the font itself, or for the surface's own font
// the windows' font, Arial at 12 pixels of a 96-an-inch screen (9 points).
Font font_as_set(const Font& font);

// The family fontconfig gives for a face the program names (its twin where
// the face itself is missing).  Looked up once per face and style.
std::string matched_family(const Font& font);

// Measures texts in the device units of a surface of `units_per_inch`, as
// the painter sets them there: without hinted metrics, so a text is as wide
// on a PDF page, in an SVG and in a PNG.
class CairoTextMeasure final : public TextMeasure {
 public:
  explicit CairoTextMeasure(double units_per_inch);
  ~CairoTextMeasure() override;
  CairoTextMeasure(const CairoTextMeasure&) = delete;
  CairoTextMeasure& operator=(const CairoTextMeasure&) = delete;

  int text_width(const Font& font, std::string_view text) const override;
  int line_height(const Font& font) const override;
  // The distance from a text's top to its baseline.
  double ascent(const Font& font) const;
  double units_per_inch() const { return units_per_inch_; }

  // The scaled font for `font` at this surface's resolution; owned by the
  // measure.
  cairo_scaled_font_t* scaled_font(const Font& font) const;

 private:
  double units_per_inch_;
  using Key = std::tuple<std::string, int, bool, bool>;
  mutable std::map<Key, cairo_scaled_font_t*> fonts_;
};

// The font options of every surface: unhinted metrics, so measuring and
// painting agree whatever the surface.
void set_drawing_font_options(cairo_t* cr);

// `text` with every byte that is no part of valid UTF-8 replaced by U+FFFD:
// cairo refuses a whole drawing over one bad byte.
std::string valid_utf8_text(std::string_view text);

}  // namespace morvid::picture
