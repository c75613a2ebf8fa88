/*
 * Describes, once, the inputs of the commands that draw charts and reports, and turns their texts
 * into the values those commands use. Each accessor returns a Param that is built on first call
 * from one of two local factories or written out in full. parse_chart_size and report_sheet check
 * a size, paper and orientation, and raise InputError naming the input. bulk_report_values reuses
 * the `pf bulk` calculator to get the figures for its report. motor_start_batch wraps `motor
 * start` as a one-row-per-start Calculator whose columns and row cells come from
 * motor_start_tables in matching positions.
 */
#include "api/picture_inputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "api/record_tables.h"
#include "core/motorstart/starters.h"

namespace morvid::api {

namespace {

// These bounds feed both the size input's limits text and parse_chart_size's range check, so the
// help and the refusal stay in step.
constexpr int kLeastChartSide = 100;
constexpr int kMostChartSide = 10000;

// An input naming a file: no unit, no choices and no range, so nothing beyond its text is checked
// here. The fallback is empty unless given.
Param file_input(const char* name, const char* help, const char* fallback = "") {
  return Param{.name = name,
               .unit = "",
               .help = help,
               .fallback = fallback,
               .choices = {},
               .limits = "a file name",
               .type_name = "FILE",
               .range = std::nullopt};
}

// An input taken from a fixed list of words; `limits` is the text shown for that list, and the
// choices are moved into the Param.
Param choice_input(const char* name, const char* help, const char* fallback, std::vector<std::string> choices,
                   const char* limits) {
  return Param{.name = name,
               .unit = "",
               .help = help,
               .fallback = fallback,
               .choices = std::move(choices),
               .limits = limits,
               .type_name = "NUMBER",
               .range = std::nullopt};
}

}  // namespace

// Each accessor builds its Param once, on first call, as a function-local static, and returns a
// reference that stays valid for the rest of the program.
const Param& output_input() {
  static const Param p = file_input(
      "output", "The file to write: .pdf, .svg or .png (the format from its extension), or - for standard output");
  return p;
}

const Param& picture_format_input() {
  // No fallback text: the format is the output file's extension's.
  static const Param p = choice_input("format", "The picture's format, whatever the file's extension", "",
                                      {"pdf", "svg", "png"}, "pdf, svg or png");
  return p;
}

const Param& chart_size_input() {
  // The limits text is built from the two constants and reads "100 to 10000 each";
  // parse_chart_size quotes it in its range error.
  static const Param p{.name = "size",
                       .unit = "pixels",
                       .help = "The chart's width and height, as WIDTHxHEIGHT, each 100 to 10000",
                       .fallback = "800x600",
                       .choices = {},
                       .limits = std::to_string(kLeastChartSide) + " to " + std::to_string(kMostChartSide) + " each",
                       .type_name = "WxH",
                       .range = std::nullopt};
  return p;
}

const Param& orientation_input() {
  static const Param p = choice_input("orientation", "The report page's orientation", "portrait",
                                      {"portrait", "landscape"}, "portrait or landscape");
  return p;
}

const Param& paper_input() {
  static const Param p = choice_input("paper", "The report's paper size, as the windows' printer set-up names it", "A4",
                                      {"A4", "Letter"}, "A4 or Letter");
  return p;
}

const Param& motor_input() {
  static const Param p = file_input("motor", "The motor data file (.mot)");
  return p;
}

const Param& load_input() {
  static const Param p = file_input("load", "The load data file (.lod)");
  return p;
}

const Param& starter_input() {
  // The starter has no choices list because its soft-starter limits are a series; parse_starter
  // checks the text and refuses anything else with InputError.
  static const Param p{.name = "starter",
                       .unit = "",
                       .help =
                           "dol, star-delta, soft:200 to soft:600 (current limit in % of full-load current, steps "
                           "of 50), auto:50, auto:65 or auto:80 (autotransformer tap in % of line voltage)",
                       .fallback = "star-delta",
                       .choices = {},
                       .limits = "the starters named",
                       .type_name = "STARTER",
                       .range = std::nullopt};
  return p;
}

const Param& fan_input() {
  static const Param p = file_input("fan", "The fan data file (.fan)");
  return p;
}

const Param& heatsink_input() {
  static const Param p = file_input("heatsink", "The heatsink data file (.hs)");
  return p;
}

// Splits at the first 'x' and reads each side with std::from_chars, which takes no sign, space or
// capital X. Each part must be non-empty and read to its end. "800x600" gives 800 and 600. "800x",
// "x600", " 800x600" and "800x600x2" are refused as no size. "80x600" parses but then fails the
// range check.
ChartSize parse_chart_size(const std::string& text) {
  const std::size_t x = text.find('x');
  ChartSize size;
  const auto number = [&](std::size_t from, std::size_t to, int& out) {
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    const auto [end, error] = std::from_chars(first, last, out);
    return first != last && error == std::errc() && end == last;
  };
  if (x == std::string::npos || !number(0, x, size.width) || !number(x + 1, text.size(), size.height))
    throw InputError("size", "'" + text + "' is no size: give WIDTHxHEIGHT in pixels, as 800x600");
  // The range is checked only after both numbers parse, so a malformed text always gets the shape
  // message rather than the range one.
  for (const int side : {size.width, size.height})
    if (side < kLeastChartSide || side > kMostChartSide)
      throw InputError("size", "Number out of range (" + chart_size_input().limits + ")");
  return size;
}

// The paper is turned into points at 72 per inch, with A4 converted from millimetres at 25.4 per
// inch. For landscape the sides are swapped. Every length is then rescaled to kReportDpi and
// rounded to the nearest unit. A4 portrait, 595.28 by 841.89 points, becomes 9921 by 14031 units.
// Its 10-point margin becomes 167 units, and its printable width of 575.28 points becomes 9588
// units. Letter portrait gives 10200 by 13200.
ReportSheet report_sheet(const std::string& paper, const std::string& orientation) {
  // The sheets in points, and the margins the windows' PDF printer leaves
  // on every side by default.
  double width_points = 0;
  double height_points = 0;
  if (paper == "A4") {
    width_points = 210 / 25.4 * 72;
    height_points = 297 / 25.4 * 72;
  } else if (paper == "Letter") {
    width_points = 8.5 * 72;
    height_points = 11 * 72;
  } else {
    throw InputError("paper", "'" + paper + "' is not a choice: use A4 or Letter");
  }
  // The paper is checked before the orientation, so when both are wrong the error names the paper.
  if (orientation == "landscape")
    std::swap(width_points, height_points);
  else if (orientation != "portrait")
    throw InputError("orientation", "'" + orientation + "' is not a choice: use portrait or landscape");
  constexpr double kMarginPoints = 10;
  const auto units = [](double points) { return static_cast<int>(std::lround(points * kReportDpi / 72)); };
  return ReportSheet{.sheet_width = units(width_points),
                     .sheet_height = units(height_points),
                     .left = units(kMarginPoints),
                     .top = units(kMarginPoints),
                     .width = units(width_points - 2 * kMarginPoints),
                     .height = units(height_points - 2 * kMarginPoints)};
}

// The results come from the `pf bulk` calculator's own result table, from its first row only. The
// figures the report echoes from its inputs (voltage, current, capacitor and the two costs) are
// read back through Inputs built from the same texts.
BulkPfReportValues bulk_report_values(const std::vector<std::string>& texts) {
  const auto& all = calculators();
  const auto bulk =
      std::find_if(all.begin(), all.end(), [](const Calculator& c) { return c.group == "pf" && c.name == "bulk"; });
  const Table result = result_table(*bulk, texts);
  const Inputs in(*bulk, texts);
  const Row& row = result.rows.at(0);
  // Finds a column by key with a linear search. A key missing from the table is raised as a
  // logic_error, not as an InputError, because it can only come from the code.
  const auto cell = [&](const char* key) -> long double {
    for (std::size_t i = 0; i < result.columns.size(); ++i)
      if (result.columns[i].key == key) return row[i].number;  // an empty cell is 0, as an empty field
    throw std::logic_error(std::string("no column ") + key);
  };
  BulkPfReportValues v;
  v.line_voltage = in.number("voltage");
  v.line_current = in.number("current");
  v.init_pf = cell("existing_pf_used");
  v.target_pf = cell("target_pf_used");
  v.correction_kvar = cell("kvar_required");
  v.corr_current = cell("corrected_current");
  v.corr_load = cell("corrected_load");
  v.capacitor_kvar = in.number("capacitor");
  v.corr_pf = cell("capacitor_pf");
  v.corr_line_amp = cell("capacitor_current");
  v.corr_load1 = cell("capacitor_load");
  v.annual_cost = in.number("annual-cost");
  v.installation_cost = in.number("installation-cost");
  v.annual_saving = cell("annual_saving");
  v.payback = cell("payback");
  return v;
}

Calculator motor_start_batch(std::function<void(const Inputs&, const MotorStartRow&)> report) {
  Calculator c;
  c.group = "motor";
  c.name = "start";
  c.summary = "Starting curves of a motor against its load for one starter, and which starters can start it";
  c.example = "morvid-cli motor start --batch starts.csv";
  c.params = {motor_input(), load_input(), starter_input(),
              file_input("report", "A file for the row's report (.pdf, .svg or .png); none when empty", "")};
  // The columns of the command's own tables, laid side by side, so a row
  // shows its figures as a single call does.
  const std::vector<Table> shape = motor_start_tables(StartAnalysis{}, MotorRatings{}, Starter::StarDelta);
  const std::vector<Column>& motor = shape[0].columns;
  const std::vector<Column>& verdict = shape[3].columns;  // starter, verdict, suitable, current_limit, tap
  const auto renamed = [](Column column, const char* key, const char* heading) {
    column.key = key;
    column.heading = heading;
    return column;
  };
  // Motor columns 0, 1, 2 and 4 are full-load torque, full-load current, line frequency and the
  // state at 90 % speed; column 3, the starter, is skipped. The verdict columns used are 1
  // (verdict), 2 (suitable), 3 (current limit) and 4 (tap). This list must stay in the same order
  // as the cells compute appends.
  c.columns = {motor[0],
               motor[1],
               motor[2],
               motor[4],
               renamed(verdict[1], "soft_starter", "Soft starter"),
               renamed(verdict[2], "soft_starter_suitable", "Soft starter suitable"),
               verdict[3],
               renamed(verdict[1], "star_delta", "Star/delta"),
               renamed(verdict[2], "star_delta_suitable", "Star/delta suitable"),
               renamed(verdict[1], "autotransformer", "Autotransformer"),
               renamed(verdict[2], "autotransformer_suitable", "Autotransformer suitable"),
               verdict[4]};
  // Runs once per batch row: parse the starter, read both files into a model, analyse it, and lay
  // the resulting tables out as one row.
  c.compute = [report = std::move(report)](const Inputs& in) {
    const Starter starter = parse_starter(in.text("starter"));
    const MotorStartModel model = motor_start_model(in.text("motor"), in.text("load"), starter);
    const StartAnalysis analysis = model.analyse();
    // The row is the command's own tables, laid side by side: the same
    // figures a single call prints.
    const std::vector<Table> tables = motor_start_tables(analysis, model.ratings, starter);
    const Row& plate = tables[0].rows[0];
    const std::vector<Row>& verdicts = tables[3].rows;
    // The verdict rows are soft starter, star/delta and autotransformer, in that order. The soft
    // starter adds its current limit, and the autotransformer adds its tap, giving twelve cells to
    // match the twelve columns.
    Row row{plate[0], plate[1], plate[2], plate[4]};
    row.insert(row.end(), {verdicts[0][1], verdicts[0][2], verdicts[0][3]});
    row.insert(row.end(), {verdicts[1][1], verdicts[1][2]});
    row.insert(row.end(), {verdicts[2][1], verdicts[2][2], verdicts[2][4]});
    // The report is called only when a callback was given and the row names a report file.
    // MotorStartRow holds references to locals of this call, so they are valid only while the
    // callback runs.
    if (report && in.given("report"))
      report(in, MotorStartRow{.model = model, .analysis = analysis, .starter = starter});
    return row;
  };
  return c;
}

}  // namespace morvid::api
