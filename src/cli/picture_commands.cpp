/*
 * Adds the drawing subcommands to a CLI11 app: the motor and fan charts and reports, `pf bulk
 * report`, and the `--batch` option of `motor start`, along with the batch run. Every option value
 * is written by CLI11 into a string owned by the PictureContext, and the commands keep references
 * or pointers to those strings. A subcommand's parse callback only stores a lambda in ctx.action.
 * The caller runs that lambda once parsing is done, so it reads the final option values. The batch
 * passes each row of motor starts to run_batch, with a calculator whose per-row hook writes that
 * row's report file.
 */
#include "cli/picture_commands.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "api/picture_inputs.h"
#include "api/record_tables.h"
#include "api/utf8_text.h"
#include "cli/app.h"
#include "cli/batch.h"
#include "core/common/recordfile.h"
#include "core/ventilation/airflow_records.h"
#include "picture/documents.h"

namespace morvid::cli {

using namespace api;

// Each value lives in its own heap string, so the reference returned stays valid when `strings`
// grows; the options write into it while parsing, and the actions read it afterwards.
std::string& PictureContext::text(std::string initial) {
  strings.push_back(std::make_unique<std::string>(std::move(initial)));
  return *strings.back();
}

namespace {

// A row's report: a file of its own, never standard output, where it would
// break into the rows.
void write_row_report(const Inputs& in, const MotorStartRow& row);

// An option made from its shared description: the help with its unit,
// limits and default, as every option of morvid-cli shows them.
CLI::Option* add_input(CLI::App& cmd, const Param& p, std::string& value, bool needed) {
  // The help is built from the shared description: the unit always, and the limits only for
  // options with choices.
  std::string help = p.help;
  if (!p.unit.empty()) help += " [unit: " + p.unit + "]";
  // Choices show in the value's type; a size or a file says its limits in
  // its help.
  if (!p.choices.empty()) help += " [limits: " + p.limits + "]";
  // The fallback is stored before the option is added, so an option left off the command line
  // keeps it.
  value = p.fallback;
  CLI::Option* option = cmd.add_option("--" + p.name, value, help);
  std::string choices;
  // Choices {"a","b"} give the type name "CHOICE:{a,b}"; without choices the description's own
  // type name is shown.
  for (const std::string& c : p.choices) choices += (choices.empty() ? "" : ",") + c;
  option->type_name(p.choices.empty() ? p.type_name : "CHOICE:{" + choices + "}");
  // Only a non-empty fallback is shown as the default in the help.
  if (!p.fallback.empty()) option->capture_default_str();
  if (needed) option->required();
  return option;
}

template <class R>
R read_file(const std::string& path) {
  // An InOutError comes back as a runtime_error prefixed with the path; other exceptions pass
  // through unchanged.
  R record;
  try {
    read_checked_record_file(path, record);
  } catch (const InOutError& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  return record;
}

// Where a picture goes and how: --output, --format.
struct PictureOutput {
  // Both point into PictureContext strings set by add_output, so copies of this struct read the
  // values parsed later.
  std::string* output = nullptr;
  std::string* format = nullptr;
  // The format comes from --format together with the output path.
  picture::PictureFormat picture_format() const { return picture::picture_format_for(*format, *output); }
  void write(const std::string& bytes, std::ostream& out) const { picture::write_picture(*output, bytes, out); }
};

PictureOutput add_output(CLI::App& cmd, PictureContext& ctx) {
  PictureOutput o{.output = &ctx.text(), .format = &ctx.text()};
  // --output is required and --format is optional.
  add_input(cmd, output_input(), *o.output, true);
  add_input(cmd, picture_format_input(), *o.format, false);
  return o;
}

// What a picture is laid out on: a chart's --size, a report's --paper and
// --orientation.
struct PictureShape {
  // Only the members for one kind are read: chart() is empty for a report and sheet() is empty for
  // a chart, so only that kind's options are parsed.
  bool report = false;
  std::string* size = nullptr;
  std::string* paper = nullptr;
  std::string* orientation = nullptr;
  std::optional<ChartSize> chart() const { return report ? std::nullopt : std::optional(parse_chart_size(*size)); }
  std::optional<ReportSheet> sheet() const {
    return report ? std::optional(report_sheet(*paper, *orientation)) : std::nullopt;
  }
};

PictureShape add_shape(CLI::App& cmd, PictureContext& ctx, bool report) {
  // All three strings are allocated, but only the options of the chosen kind are added, so the
  // others keep "".
  PictureShape s{.report = report, .size = &ctx.text(), .paper = &ctx.text(), .orientation = &ctx.text()};
  if (report) {
    add_input(cmd, paper_input(), *s.paper, false);
    add_input(cmd, orientation_input(), *s.orientation, false);
  } else {
    add_input(cmd, chart_size_input(), *s.size, false);
  }
  return s;
}

}  // namespace

void add_picture_commands(CLI::App& app, PictureContext& ctx) {
  // `motor` and `fan` must already be subcommands of `app`.
  CLI::App& motor = *app.get_subcommand("motor");
  CLI::App& fan = *app.get_subcommand("fan");
  // Each pass builds the same inputs; only the shape options, the help and the example differ
  // between chart and report.
  for (const bool report : {false, true}) {
    CLI::App* cmd = motor.add_subcommand(
        report ? "report" : "chart",
        report ? "The printed report of a motor start: the chart of the starter and the motor and load named"
               : "The starting chart of a motor against its load for one starter, as the window draws it");
    // These references point into context storage, not into the loop, so capturing them by
    // reference in the callbacks stays valid after this iteration ends.
    std::string& motor_path = ctx.text();
    std::string& load_path = ctx.text();
    std::string& starter = ctx.text();
    add_input(*cmd, motor_input(), motor_path, true);
    add_input(*cmd, load_input(), load_path, true);
    add_input(*cmd, starter_input(), starter, false);
    const PictureOutput output = add_output(*cmd, ctx);
    const PictureShape shape = add_shape(*cmd, ctx, report);
    cmd->footer(std::string("Example:\n  morvid-cli motor ") + (report ? "report" : "chart") +
                " --motor pump.mot --load pump.lod --starter soft:300 --output " +
                (report ? "start.pdf" : "start.svg"));
    // Runs when CLI11 parses this subcommand; `output` and `shape` are copied in, but they hold
    // pointers, so they read the parsed values.
    cmd->callback([&ctx, report, &motor_path, &load_path, &starter, output, shape] {
      ctx.action = [&ctx, report, &motor_path, &load_path, &starter, output, shape] {
        // Every input is checked before a file is read or written.
        const Starter mode = parse_starter(starter);
        const picture::PictureFormat format = output.picture_format();
        const std::optional<ChartSize> chart = shape.chart();
        const std::optional<ReportSheet> sheet = shape.sheet();
        // Only here are the motor and load files read, after the starter, format and shape have
        // been parsed.
        const MotorStartModel model = motor_start_model(motor_path, load_path, mode);
        const StartAnalysis analysis = model.analyse();
        // Dereferencing is sound because `report` picks the engaged optional: sheet() for a
        // report, chart() for a chart.
        output.write(report ? picture::start_report_picture(model, analysis, *sheet, format)
                            : picture::start_chart_picture(analysis, *chart, format),
                     ctx.out);
        return kExitOk;
      };
    });
  }
  for (const bool report : {false, true}) {
    CLI::App* cmd = fan.add_subcommand(
        report ? "report" : "chart",
        report ? "The printed report of a fan on a heatsink: both curves with the fan and heatsink named"
               : "The cooling fan chart: the fan curve and the heatsink curve, as the window draws them");
    std::string& fan_path = ctx.text();
    std::string& heatsink_path = ctx.text();
    add_input(*cmd, fan_input(), fan_path, true);
    add_input(*cmd, heatsink_input(), heatsink_path, true);
    const PictureOutput output = add_output(*cmd, ctx);
    const PictureShape shape = add_shape(*cmd, ctx, report);
    cmd->footer(std::string("Example:\n  morvid-cli fan ") + (report ? "report" : "chart") +
                " --fan blower.fan --heatsink extrusion.hs --output " + (report ? "cooling.pdf" : "cooling.png"));
    cmd->callback([&ctx, report, &fan_path, &heatsink_path, output, shape] {
      ctx.action = [&ctx, report, &fan_path, &heatsink_path, output, shape] {
        // Format and shape are parsed before either record file is read.
        const picture::PictureFormat format = output.picture_format();
        const std::optional<ChartSize> chart = shape.chart();
        const std::optional<ReportSheet> sheet = shape.sheet();
        // read_file puts the file's path in front of a record error.
        const TFanData fan_record = read_file<TFanData>(fan_path);
        const THSData heatsink_record = read_file<THSData>(heatsink_path);
        output.write(report ? picture::fan_report_picture(fan_record, heatsink_record, *sheet, format)
                            : picture::fan_chart_picture(fan_record, heatsink_record, *chart, format),
                     ctx.out);
        return kExitOk;
      };
    });
  }
}

// The four option values are context strings, initialised in the order their members are declared.
BulkReportCommand::BulkReportCommand(CLI::App& bulk, PictureContext& ctx)
    : ctx_(ctx), output_(ctx.text()), format_(ctx.text()), orientation_(ctx.text()), paper_(ctx.text()) {
  command_ = bulk.add_subcommand("report",
                                 "The printed report of the bulk correction, with the inputs of pf bulk (options "
                                 "given before or after the word report)");
  // The inputs are options of pf bulk itself.
  command_->fallthrough();
  add_input(*command_, output_input(), output_, true);
  add_input(*command_, picture_format_input(), format_, false);
  add_input(*command_, paper_input(), paper_, false);
  add_input(*command_, orientation_input(), orientation_, false);
  command_->footer(
      "Example:\n  morvid-cli pf bulk report --voltage 400 --current 100 --existing-pf 0.5 --target-pf 0.95 "
      "--capacitor 40 --output correction.pdf\n  morvid-cli pf bulk --from-settings report --output correction.pdf");
}

// True once `report` appeared on the command line.
bool BulkReportCommand::wanted() const { return command_->parsed(); }

int BulkReportCommand::run(const std::vector<std::string>& texts) const {
  // Format and sheet are parsed before the report is built from the bulk texts.
  const picture::PictureFormat format = picture::picture_format_for(format_, output_);
  const ReportSheet sheet = report_sheet(paper_, orientation_);
  picture::write_picture(output_, picture::bulk_report_picture(bulk_report_values(texts), sheet, format), ctx_.out);
  return kExitOk;
}

CLI::Option* add_start_batch(CLI::App& start, std::string& path) {
  return start
      .add_option("--batch", path,
                  "Read CSV rows of motor, load, starter and report (a file for the row's report) from FILE, or from "
                  "standard input when FILE is - or left out; one result row each")
      ->expected(0, 1)
      ->type_name("[FILE]");
}

int run_start_batch(const std::vector<std::string>& base, const std::string& path, std::istream& in, std::ostream& out,
                    std::ostream& err, Format format) {
  const bool from_stdin = path.empty() || path == "-";
  std::ifstream file;
  if (!from_stdin) {
    // A folder opens as an empty stream and would pass for a batch without
    // a header.
    if (std::error_code ec; std::filesystem::is_directory(path, ec))
      throw std::runtime_error(printable(path) + ": " + std::strerror(EISDIR));
    // Binary mode keeps the CR bytes, which CsvReader itself reads as line ends.
    file.open(path, std::ios::binary);
    // errno here is the one left by the failed open.
    if (!file) throw std::runtime_error(printable(path) + ": " + std::strerror(errno));
  }
  const Calculator calc = motor_start_batch(&write_row_report);
  // Messages name standard input as "-" and a file by its path.
  const int failed = run_batch(calc, base, from_stdin ? in : file, from_stdin ? "-" : path, out, err, format);
  // The summary is skipped once `out` has failed; any failed row makes the exit code kExitFailed.
  if (failed > 0 && out) err << "morvid-cli: " << failed << (failed == 1 ? " row" : " rows") << " failed\n";
  return failed > 0 ? kExitFailed : kExitOk;
}

namespace {

void write_row_report(const Inputs& in, const MotorStartRow& row) {
  // The path is the row's report input.
  const std::string& path = in.text("report");
  if (path == "-") throw InputError("report", "a row's report goes to a file, not to standard output");
  // The format follows the path's extension; a report path without a known ending fails only that
  // row, as an InputError on `report`.
  const std::optional<picture::PictureFormat> format = picture::picture_format_of_path(path);
  if (!format) throw InputError("report", "'" + path + "' does not end in .pdf, .svg or .png");
  // Standard output is never passed, so nothing of a row's report can land among the result rows.
  std::ostringstream unused;
  picture::write_picture(
      path, picture::start_report_picture(row.model, row.analysis, report_sheet("A4", "portrait"), *format), unused);
}

}  // namespace

}  // namespace morvid::cli
