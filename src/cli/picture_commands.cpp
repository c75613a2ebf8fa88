#include "cli/picture_commands.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "api/picture_inputs.h"
#include "api/utf8_text.h"
#include "cli/app.h"
#include "cli/batch.h"

namespace morvid::cli {

using namespace api;

std::string& PictureContext::text(std::string initial) {
  strings.push_back(std::make_unique<std::string>(std::move(initial)));
  return *strings.back();
}

namespace {

// A row's report: a file of its own, never standard output, where it would
// break into the rows.
void write_row_report(const Inputs& in, const MotorStartRow& row);

}  // namespace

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
    file.open(path, std::ios::binary);
    if (!file) throw std::runtime_error(printable(path) + ": " + std::strerror(errno));
  }
  const Calculator calc = motor_start_batch(&write_row_report);
  const int failed = run_batch(calc, base, from_stdin ? in : file, from_stdin ? "-" : path, out, err, format);
  if (failed > 0 && out) err << "morvid-cli: " << failed << (failed == 1 ? " row" : " rows") << " failed\n";
  return failed > 0 ? kExitFailed : kExitOk;
}

namespace {

void write_row_report(const Inputs& in, const MotorStartRow& row) {
  const std::string& path = in.text("report");
  if (path == "-") throw InputError("report", "a row's report goes to a file, not to standard output");
  (void)row;
}

}  // namespace

}  // namespace morvid::cli
