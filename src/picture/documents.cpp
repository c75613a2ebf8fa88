/*
 * Builds each of the program's charts and reports as the bytes of a picture file. A
 * CairoTextMeasure at the drawing's resolution lays the drawing out, and the same measure goes on
 * to render_pages, so painted texts match their layout. Charts use screen resolution and no sheet.
 * Reports use the report resolution, with their printable area as the page and the whole sheet
 * around it.
 */
#include "picture/documents.h"

#include "api/input_error.h"
#include "core/drawing/report_page.h"
#include "core/motorstart/start_chart_drawing.h"
#include "core/motorstart/start_report_page.h"
#include "core/ventilation/fan_drawings.h"

namespace morvid::picture {

namespace {

std::string chart_picture(const Drawing& chart, const CairoTextMeasure& measure, PictureFormat format) {
  // With no sheet the picture is the chart's own size, and its PNG is made at the chart's 96 an
  // inch, one pixel per unit.
  return render_pages({chart}, format, measure,
                      PictureOptions{.png_pixels_per_inch = kChartPixelsPerInch, .title = "", .sheet = std::nullopt});
}

std::string report_picture(const Drawing& page, const CairoTextMeasure& measure, const api::ReportSheet& sheet,
                           PictureFormat format, const char* title) {
  // The page is the printable area, placed at left and top on the whole sheet, and the sheet gives
  // the PDF page and the PNG their size.
  return render_pages(
      {page}, format, measure,
      PictureOptions{
          .png_pixels_per_inch = kReportPngPixelsPerInch,
          .title = title,
          .sheet =
              Sheet{.width = sheet.sheet_width, .height = sheet.sheet_height, .left = sheet.left, .top = sheet.top}});
}

PageSize page_of(const api::ReportSheet& sheet) {
  // The report page is laid out in the printable area's size, not the whole sheet's.
  return PageSize{.width = sheet.width, .height = sheet.height, .dpi = api::kReportDpi};
}

}  // namespace

std::string start_chart_picture(const StartAnalysis& analysis, const api::ChartSize& size, PictureFormat format) {
  // The measure's resolution is the one the drawing is both laid out and painted at, so a chart is
  // laid out in screen pixels.
  const CairoTextMeasure measure(kChartPixelsPerInch);
  return chart_picture(start_chart_drawing(analysis.starter_curve, size.width, size.height, measure), measure, format);
}

std::string fan_chart_picture(const TFanData& fan, const THSData& heatsink, const api::ChartSize& size,
                              PictureFormat format) {
  const CairoTextMeasure measure(kChartPixelsPerInch);
  return chart_picture(fan_chart_drawing(fan, heatsink, size.width, size.height, measure), measure, format);
}

std::string start_report_picture(const MotorStartModel& model, const StartAnalysis& analysis,
                                 const api::ReportSheet& sheet, PictureFormat format) {
  // Laid out at the report resolution, as for the windows' printer; only a PNG is resampled, to
  // kReportPngPixelsPerInch.
  const CairoTextMeasure measure(api::kReportDpi);
  const Drawing page = start_report_page(analysis.starter_curve, start_report_text(model), page_of(sheet), measure);
  return report_picture(page, measure, sheet, format, kStartReportTitle);
}

std::string fan_report_picture(const TFanData& fan, const THSData& heatsink, const api::ReportSheet& sheet,
                               PictureFormat format) {
  const CairoTextMeasure measure(api::kReportDpi);
  return report_picture(fan_report_page(fan, heatsink, page_of(sheet), measure), measure, sheet, format,
                        kFanReportTitle);
}

std::string bulk_report_picture(const BulkPfReportValues& values, const api::ReportSheet& sheet, PictureFormat format) {
  // Worked out before anything is drawn: a fault makes no file.
  const std::vector<BulkPfReportLine> lines = bulk_pf_report_lines(values);
  const CairoTextMeasure measure(api::kReportDpi);
  return report_picture(bulk_pf_report_page(lines, MORVID_WEB_ADDRESS, page_of(sheet), measure), measure, sheet, format,
                        kBulkPfReportTitle);
}

PictureFormat picture_format_for(const std::string& format, const std::string& output) {
  // A format given by name wins over the file's extension, and a bad name is refused even when the
  // output's extension would do.
  if (!format.empty()) {
    if (const std::optional<PictureFormat> named = picture_format_named(format)) return *named;
    throw api::InputError("format", "'" + format + "' is not a choice: use pdf, svg or png");
  }
  // Without a format, "chart.SVG" gives Svg; "-" is refused naming the format, and "chart.txt" is
  // refused naming the output.
  if (const std::optional<PictureFormat> found = picture_format_of_path(output)) return *found;
  if (output == "-") throw api::InputError("format", "a picture on standard output needs its format: pdf, svg or png");
  throw api::InputError("output", "'" + output +
                                      "' does not end in .pdf, .svg or .png: name such a file, or give the "
                                      "format with --format");
}

}  // namespace morvid::picture
