/*
 * Turns the drawing's fonts into cairo scaled fonts and measures texts with them. Each font first
 * goes through font_as_set, which replaces the surface's own font with Arial at 9 points.
 * matched_family then asks fontconfig, once per face and style, for the installed family or its
 * Liberation twin; its cache and lock are shared by every measure. Each CairoTextMeasure keeps its
 * scaled fonts by face, size and style at its own resolution, all with the unhinted options that
 * set_drawing_font_options also puts on a painting context, so widths measured here are the widths
 * painted.
 */
#include "picture/cairo_text_measure.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdint>
#include <mutex>

namespace morvid::picture {

namespace {

// Faces of the old program that no Linux desktop has: the windows set them
// in Arial, so do the pictures.
std::string standing_face(const std::string& face) {
  // Only these three names are replaced; any other face is asked for as named.
  if (face == "MS Sans Serif" || face == "MS Shell Dlg" || face == "MS Shell Dlg 2") return "Arial";
  return face;
}

bool serif_face(const std::string& face) {
  return face == "Times New Roman" || face == "Times" || face == "MS Serif" || face == "Liberation Serif";
}

std::string match_with_fontconfig(const std::string& face, bool bold, bool italic) {
  const std::string wanted = standing_face(face);
  // Serif faces fall back to Liberation Serif, and every other face, including one fontconfig does
  // not know, to Liberation Sans.
  const std::string twin = serif_face(wanted) ? "Liberation Serif" : "Liberation Sans";
  FcPattern* pattern = FcPatternCreate();
  // The wanted family goes in first, so it ranks above the twin when it is installed.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(twin.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Fontconfig needs the configuration's and the default substitutions applied to a pattern before
  // FcFontMatch matches it.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  // With no match, or a match that has no family name, the twin is used.
  std::string family = twin;
  if (match != nullptr) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name != nullptr)
      family = reinterpret_cast<const char*>(name);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return family;
}

cairo_font_options_t* drawing_font_options() {
  // Made once and never freed: every scaled font refers to it.
  static cairo_font_options_t* const options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    // Unhinted metrics keep advances fractional and equal at every resolution and on every surface
    // type.
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    return o;
  }();
  return options;
}

}  // namespace

Font font_as_set(const Font& font) {
  if (!font.is_surface_font()) return font;
  return Font{.face = "Arial", .points = 9, .bold = false, .italic = false, .underline = false};
}

std::string matched_family(const Font& asked) {
  static std::mutex lock;
  // Shared by every measure and thread, hence the lock; the key has no size because fontconfig is
  // never asked for one here.
  static std::map<std::tuple<std::string, bool, bool>, std::string> found;
  const std::lock_guard guard(lock);
  const Font font = font_as_set(asked);
  const auto key = std::make_tuple(font.face, font.bold, font.italic);
  if (const auto it = found.find(key); it != found.end()) return it->second;
  return found[key] = match_with_fontconfig(font.face, font.bold, font.italic);
}

CairoTextMeasure::CairoTextMeasure(double units_per_inch) : units_per_inch_(units_per_inch) {}

CairoTextMeasure::~CairoTextMeasure() {
  // The measure owns every scaled font it made, so a pointer from scaled_font must not be used
  // once the measure is gone.
  for (const auto& [key, font] : fonts_) cairo_scaled_font_destroy(font);
}

cairo_scaled_font_t* CairoTextMeasure::scaled_font(const Font& asked) const {
  const Font font = font_as_set(asked);
  // A size of zero or less is set at 1 point; the key uses the clamped size, so 0 and -3 share one
  // font.
  const int points = font.points > 0 ? font.points : 1;
  const Key key{font.face, points, font.bold, font.italic};
  if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  cairo_font_face_t* face = cairo_toy_font_face_create(matched_family(font).c_str(),
                                                       font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                                       font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // Points to device units: 9 points on a 96-an-inch surface is 9 × 96 / 72 = 12 units.
  const double size = points * units_per_inch_ / 72.0;
  cairo_matrix_t font_matrix;
  cairo_matrix_init_scale(&font_matrix, size, size);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  // With an identity device matrix, the font measures in the drawing's own units, whatever scale
  // the painter later applies to reach the surface.
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &font_matrix, &identity, drawing_font_options());
  // The scaled font holds its own reference to the face, so the face can be released here.
  cairo_font_face_destroy(face);
  fonts_[key] = scaled;
  return scaled;
}

int CairoTextMeasure::text_width(const Font& font, std::string_view text) const {
  const std::string utf8 = valid_utf8_text(text);
  cairo_text_extents_t extents{};
  cairo_scaled_font_text_extents(scaled_font(font), utf8.c_str(), &extents);
  // The advance is rounded to the nearest unit, not the ink extents, so leading and trailing
  // spaces count.
  return static_cast<int>(std::lround(extents.x_advance));
}

int CairoTextMeasure::line_height(const Font& font) const {
  cairo_font_extents_t extents{};
  cairo_scaled_font_extents(scaled_font(font), &extents);
  // Ascent plus descent, rounded: cairo's height field, which can include line spacing, is not
  // used.
  return static_cast<int>(std::lround(extents.ascent + extents.descent));
}

double CairoTextMeasure::ascent(const Font& font) const {
  cairo_font_extents_t extents{};
  cairo_scaled_font_extents(scaled_font(font), &extents);
  return extents.ascent;
}

void set_drawing_font_options(cairo_t* cr) { cairo_set_font_options(cr, drawing_font_options()); }

std::string valid_utf8_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    std::uint32_t least = 0;
    if (lead < 0x80) {
      length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      least = 0x10000;
    }
    // A lead byte of 0x80–0xBF or 0xF8–0xFF leaves length 0, and a sequence cut off by the end
    // overruns; both are invalid.
    bool valid = length > 0 && i + length <= text.size();
    // Keeps the lead byte's payload bits: the mask 0x7F >> length is 0x1F, 0x0F or 0x07 for the
    // two-, three- and four-byte forms.
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are no text.
    if (valid && length > 1) valid = code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    // A bad byte becomes one U+FFFD and the scan resumes at the next byte: the overlong C0 80
    // gives two replacement characters, one for each byte.
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

}  // namespace morvid::picture
