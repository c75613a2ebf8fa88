#pragma once

// Drawings as picture files: PDF (any number of pages), SVG and PNG (one
// page each), made by cairo and written whole or not at all.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawing/drawing.h"
#include "picture/cairo_text_measure.h"

namespace morvid::picture {

enum class PictureFormat { Pdf, Svg, Png };

// "pdf", "svg" or "png" (as --format takes them); nullopt otherwise.
std::optional<PictureFormat> picture_format_named(std::string_view name);
// The format a file name's extension names, in any case ("chart.SVG");
// nullopt for another extension or none.
std::optional<PictureFormat> picture_format_of_path(std::string_view path);
const char* picture_format_name(PictureFormat format);

// The whole sheet a page is printed on, in the page's device units, and
// where on it the page's printable area starts.
struct Sheet {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

struct PictureOptions {
  // The resolution a PNG is made at: a report laid out at a printer's
  // resolution is a picture of a sensible size.
  double png_pixels_per_inch = 96;
  std::string title;  // the PDF's title; "" for none
  // The sheet of a report; none: the picture is the drawing's size.
  std::optional<Sheet> sheet;
};

// The pages as the format's bytes.  Each page is painted in the measure's
// device units: a PDF page is the drawing's size (or the sheet's) at that
// resolution, an SVG the same size in CSS pixels (96 an inch), a PNG the size
// at `png_pixels_per_inch`.  SVG and PNG hold one page: more is a
// std::invalid_argument.  A drawing cairo cannot make is a
// std::runtime_error.
std::string render_pages(const std::vector<Drawing>& pages, PictureFormat format, const CairoTextMeasure& measure,
                         const PictureOptions& options = {});

// Writes the bytes to `out` for the path "-", else replaces the file at
// `path` atomically (InOutError "PATH was not saved: REASON" when it cannot
// be).
void write_picture(const std::string& path, const std::string& bytes, std::ostream& out);

}  // namespace morvid::picture
