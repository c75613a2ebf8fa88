/*
 * Turns drawings into PDF, SVG or PNG bytes with cairo and writes them out. render_pages checks
 * the page count against the format and makes a surface that streams into a string through
 * append_bytes. It then scales the drawing's device units to the format's units and paints each
 * page on white through paint_drawing. check turns a cairo failure into an exception, so a failed
 * picture gives no bytes, and Canvas releases the context and surface on every path, exceptions
 * included. write_picture sends the finished bytes to the given stream or to a file.
 */
#include "picture/picture_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <span>
#include <stdexcept>

#include "core/common/errors.h"
#include "core/common/recordfile.h"
#include "picture/cairo_painter.h"

namespace morvid::picture {

namespace {

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  // The callback cairo writes through: each chunk is appended to the string passed as closure, and
  // it never reports a failure.
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("the picture could not be made: ") + cairo_status_to_string(status));
}

// Owns a surface and its context.
struct Canvas {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  explicit Canvas(cairo_surface_t* s) : surface(s), cr(cairo_create(s)) {}
  ~Canvas() {
    // The context is destroyed before the surface it draws on.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
};

// Converts device units to whole pixels, rounded up and at least 1: 100 units at scale 1.5 give
// 150, and the small tolerance keeps a product a hair above 150 from becoming 151.
int pixels(int units, double scale) { return std::max(1, static_cast<int>(std::ceil(units * scale - 1e-9))); }

}  // namespace

std::optional<PictureFormat> picture_format_named(std::string_view name) {
  if (name == "pdf") return PictureFormat::Pdf;
  if (name == "svg") return PictureFormat::Svg;
  if (name == "png") return PictureFormat::Png;
  return std::nullopt;
}

std::optional<PictureFormat> picture_format_of_path(std::string_view path) {
  const std::size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a directory name, so "out.d/chart" has no extension;
  // "chart." has an empty one. Neither names a format.
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return std::nullopt;
  std::string extension(path.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return picture_format_named(extension);
}

const char* picture_format_name(PictureFormat format) {
  switch (format) {
    case PictureFormat::Pdf:
      return "pdf";
    case PictureFormat::Svg:
      return "svg";
    case PictureFormat::Png:
      // Png leaves the switch so that every path returns a name.
      break;
  }
  return "png";
}

std::string render_pages(const std::vector<Drawing>& pages, PictureFormat format, const CairoTextMeasure& measure,
                         const PictureOptions& options) {
  if (pages.empty()) throw std::invalid_argument("no page to draw");
  // Checked before any surface is made: only a PDF takes several pages.
  if (format != PictureFormat::Pdf && pages.size() > 1)
    throw std::invalid_argument(std::string(format == PictureFormat::Svg ? "an SVG" : "a PNG") +
                                " holds one page; this one has " + std::to_string(pages.size()) + ": use a PDF");
  const double units_per_inch = measure.units_per_inch();
  const auto sheet_of = [&](const Drawing& page) {
    return options.sheet.value_or(Sheet{.width = page.width, .height = page.height, .left = 0, .top = 0});
  };
  // The page on its sheet, white where the printable area leaves it.
  const auto paint_on_sheet = [&](cairo_t* cr, const Drawing& page, bool pixel_grid) {
    const Sheet sheet = sheet_of(page);
    // The white fills the whole surface before the translation, so the margins around the
    // printable area are paper-white too.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_translate(cr, sheet.left, sheet.top);
    paint_drawing(cr, page, measure, pixel_grid);
  };
  std::string bytes;
  switch (format) {
    case PictureFormat::Pdf: {
      // PDF sizes are in points: at 96 units an inch, an 800-unit chart becomes 800 × 0.75 = 600
      // points wide.
      const double to_points = 72.0 / units_per_inch;
      const Sheet first = sheet_of(pages.front());
      Canvas canvas(cairo_pdf_surface_create_for_stream(&append_bytes, &bytes, first.width * to_points,
                                                        first.height * to_points));
      check(cairo_surface_status(canvas.surface));
      if (!options.title.empty())
        cairo_pdf_surface_set_metadata(canvas.surface, CAIRO_PDF_METADATA_TITLE, options.title.c_str());
      cairo_pdf_surface_set_metadata(canvas.surface, CAIRO_PDF_METADATA_CREATOR, "Morvid Calculations");
      for (const Drawing& page : pages) {
        const Sheet sheet = sheet_of(page);
        // Each page gets its own sheet's size before anything is drawn on it; the size the surface
        // was made with only serves the first page.
        cairo_pdf_surface_set_size(canvas.surface, sheet.width * to_points, sheet.height * to_points);
        // Save and restore keep the scale from compounding from page to page.
        cairo_save(canvas.cr);
        cairo_scale(canvas.cr, to_points, to_points);
        paint_on_sheet(canvas.cr, page, false);
        cairo_restore(canvas.cr);
        cairo_show_page(canvas.cr);
      }
      // Context errors are checked before finishing. Finishing writes the rest of the file into
      // the string, and a stream failure shows afterwards on the surface.
      check(cairo_status(canvas.cr));
      cairo_surface_finish(canvas.surface);
      check(cairo_surface_status(canvas.surface));
      break;
    }
    case PictureFormat::Svg: {
      const double to_pixels = 96.0 / units_per_inch;
      const Sheet sheet = sheet_of(pages.front());
      Canvas canvas(cairo_svg_surface_create_for_stream(&append_bytes, &bytes, sheet.width * to_pixels,
                                                        sheet.height * to_pixels));
      check(cairo_surface_status(canvas.surface));
      // Pixel units make the SVG's width and height CSS pixels, 96 an inch.
      cairo_svg_surface_set_document_unit(canvas.surface, CAIRO_SVG_UNIT_PX);
      cairo_scale(canvas.cr, to_pixels, to_pixels);
      paint_on_sheet(canvas.cr, pages.front(), false);
      check(cairo_status(canvas.cr));
      cairo_surface_finish(canvas.surface);
      check(cairo_surface_status(canvas.surface));
      break;
    }
    case PictureFormat::Png: {
      const double scale = options.png_pixels_per_inch / units_per_inch;
      const Sheet sheet = sheet_of(pages.front());
      Canvas canvas(
          cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels(sheet.width, scale), pixels(sheet.height, scale)));
      check(cairo_surface_status(canvas.surface));
      cairo_scale(canvas.cr, scale, scale);
      // Only the PNG snaps lines to pixel centres; the vector formats keep exact coordinates.
      paint_on_sheet(canvas.cr, pages.front(), true);
      check(cairo_status(canvas.cr));
      // Pending drawing is flushed into the image before its pixels are encoded.
      cairo_surface_flush(canvas.surface);
      check(cairo_surface_write_to_png_stream(canvas.surface, &append_bytes, &bytes));
      break;
    }
  }
  return bytes;
}

void write_picture(const std::string& path, const std::string& bytes, std::ostream& out) {
  if (path == "-") {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return;
  }
  try {
    write_record(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  } catch (const InOutError& e) {
    // A picture is named by the user on the command line: the message says
    // which file it could not write, and why in the system's words.
    if (std::string(e.what()).find(path) != std::string::npos) throw;
    throw InOutError(e.code(), path, e.reason());
  }
}

}  // namespace morvid::picture
