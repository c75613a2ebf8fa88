#pragma once

// The commands that draw: the charts and reports of the motor start, the
// cooling fan and the bulk power factor correction as PDF, SVG or PNG
// files, and the batch of motor starts whose rows may each write a report.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/table.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace morvid::cli {

// What the commands share with the rest of morvid-cli: the streams, the
// action the parsed command sets, and storage for option values.
struct PictureContext {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  std::function<int()>& action;
  std::vector<std::unique_ptr<std::string>>& strings;
  std::string& text(std::string initial = "");
};

// motor chart, motor report, fan chart and fan report.
void add_picture_commands(CLI::App& app, PictureContext& ctx);

// `pf bulk report`: the report of the bulk correction whose inputs `pf bulk`
// gathers (options, else the settings file); its options are its own and
// those of `pf bulk`.
class BulkReportCommand {
 public:
  BulkReportCommand(CLI::App& bulk, PictureContext& ctx);
  // Whether the command line asked for the report.
  bool wanted() const;
  // Writes the report of the inputs (the bulk calculator's texts).
  int run(const std::vector<std::string>& texts) const;

 private:
  PictureContext& ctx_;
  CLI::App* command_ = nullptr;
  std::string& output_;
  std::string& format_;
  std::string& orientation_;
  std::string& paper_;
};

// --batch [FILE] of `motor start`.
CLI::Option* add_start_batch(CLI::App& start, std::string& path);
// The batch of motor starts: CSV rows naming motor, load, starter and
// report (each column may be left out, taking `base`, the command line's
// motor, load, starter and ""); one result row per input row, and a report
// file for each row that names one.  Returns the exit code.
int run_start_batch(const std::vector<std::string>& base, const std::string& path, std::istream& in, std::ostream& out,
                    std::ostream& err, Format format);

}  // namespace morvid::cli
