#pragma once

// The inputs of the commands that draw (charts and reports) and of the
// batch of motor starts, described once: morvid-cli makes its options and
// Python its arguments and their help from these descriptions.

#include <functional>
#include <string>

#include "api/calculators.h"
#include "core/motorstart/motor_start.h"
#include "core/powerfactor/bulk_report_page.h"

namespace morvid::api {

const Param& output_input();          // --output FILE|-
const Param& picture_format_input();  // --format pdf|svg|png (else from the extension)
const Param& chart_size_input();      // --size WxH
const Param& orientation_input();     // --orientation portrait|landscape
const Param& paper_input();           // --paper A4|Letter
const Param& motor_input();           // --motor FILE
const Param& load_input();            // --load FILE
const Param& starter_input();         // --starter
const Param& fan_input();             // --fan FILE
const Param& heatsink_input();        // --heatsink FILE

struct ChartSize {
  int width = 800;
  int height = 600;
};
// "WxH" in pixels, each within the size input's limits; InputError naming
// the size otherwise.
ChartSize parse_chart_size(const std::string& text);

// A report's sheet as the windows' PDF printer lays it out: the whole sheet,
// and within it the printable area the report is drawn on, in device units
// of kReportDpi.
inline constexpr int kReportDpi = 1200;
struct ReportSheet {
  int sheet_width = 0;
  int sheet_height = 0;
  int left = 0;  // where the printable area starts
  int top = 0;
  int width = 0;  // the printable area
  int height = 0;
};
// "A4" or "Letter", "portrait" or "landscape"; InputError naming the input
// otherwise.
ReportSheet report_sheet(const std::string& paper, const std::string& orientation);

// The figures the bulk correction report prints, from the inputs of
// `pf bulk` (its calculator's texts, in its parameter order), refused as
// `pf bulk` refuses them.
BulkPfReportValues bulk_report_values(const std::vector<std::string>& texts);

// The start of one motor as a batch row computes it.
struct MotorStartRow {
  const MotorStartModel& model;
  const StartAnalysis& analysis;
  Starter starter;
};

// `motor start` as a calculator of one row per start, for its batch: the
// inputs motor, load, starter and report (a file for the row's report, or
// none), the results the command's "motor" record gives (the starter echoed
// as an input) and the three verdicts.  `report`, when set, is called for a
// row that names a report file, after its results are worked out.
Calculator motor_start_batch(std::function<void(const Inputs&, const MotorStartRow&)> report = {});

}  // namespace morvid::api
