#pragma once

// The charts and reports of the program as picture files for morvid-cli
// and Python: the same drawings the windows show and print, made for a
// cairo surface and painted by cairo.

#include <string>

#include "api/picture_inputs.h"
#include "core/motorstart/motor_start.h"
#include "core/powerfactor/bulk_report_page.h"
#include "core/ventilation/airflow_records.h"
#include "picture/picture_file.h"

namespace morvid::picture {

// A chart on screen has 96 pixels an inch; a report is laid out for the
// windows' PDF printer, and its PNG is made at this resolution.
inline constexpr double kChartPixelsPerInch = 96;
inline constexpr double kReportPngPixelsPerInch = 150;

// The starting chart of the starter chosen, as the window draws it at W by H.
std::string start_chart_picture(const StartAnalysis& analysis, const api::ChartSize& size, PictureFormat format);
// The cooling fan chart of the fan on the heatsink at W by H.
std::string fan_chart_picture(const TFanData& fan, const THSData& heatsink, const api::ChartSize& size,
                              PictureFormat format);

// The printed reports on a sheet.
std::string start_report_picture(const MotorStartModel& model, const StartAnalysis& analysis,
                                 const api::ReportSheet& sheet, PictureFormat format);
std::string fan_report_picture(const TFanData& fan, const THSData& heatsink, const api::ReportSheet& sheet,
                               PictureFormat format);
std::string bulk_report_picture(const BulkPfReportValues& values, const api::ReportSheet& sheet, PictureFormat format);

// The format of a picture: the one asked for ("pdf", "svg", "png"), else the
// output file's extension's; InputError naming the format (or the output,
// for a file name of no picture format and for standard output) otherwise.
PictureFormat picture_format_for(const std::string& format, const std::string& output);

}  // namespace morvid::picture
