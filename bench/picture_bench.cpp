// The commands that draw, run in the command-line program's own process
// (its run() with the program's arguments, files read and written as the
// program does): a starting chart to SVG (target: under 10 ms end to end),
// a motor report to PDF (under 30 ms), and a batch of 1,000 motor starts
// without reports (at least 5,000 rows per second).  Run it from a Release
// build.  Fontconfig reads its configuration once per process, before the
// first measured call.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/app.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"

namespace {

const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "morvid-picture-bench";

struct Files {
  std::string motor = (kDir / "m.mot").string();
  std::string load = (kDir / "fan.lod").string();
  Files() {
    std::filesystem::create_directories(kDir);
    morvid::TMotorData m;
    m.RatedPower = "10";
    m.PowerUnit = "KW";
    m.Poles = 4;
    m.Frequency = "50";
    m.FullLoadCurrent = "20";
    const char* current[] = {"650", "640", "630", "615", "600", "580", "550", "500", "420", "250"};
    const char* torque[] = {"160", "150", "140", "135", "140", "150", "170", "200", "230", "180"};
    const char* demand[] = {"10", "11", "14", "19", "26", "35", "46", "59", "74", "91"};
    morvid::TLoadData l;
    for (std::size_t k = 0; k < 10; ++k) {
      m.StartCurrent[k] = current[k];
      m.StartTorque[k] = torque[k];
      l.DemandTorque[k] = demand[k];
    }
    morvid::write_record_file(motor, m);
    morvid::write_record_file(load, l);
  }
};

const Files& files() {
  static const Files f;
  return f;
}

void run(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "morvid-cli");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  if (morvid::cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err) != 0)
    throw std::runtime_error("morvid-cli failed: " + err.str());
}

void BM_StartChartToSvg(benchmark::State& state) {
  const Files& f = files();
  const std::string output = (kDir / "start.svg").string();
  const std::vector<std::string> args = {"motor", "chart",     "--motor",  f.motor,    "--load",
                                         f.load,  "--starter", "soft:300", "--output", output};
  run(args);
  for (auto _ : state) run(args);
}
BENCHMARK(BM_StartChartToSvg)->Unit(benchmark::kMillisecond);

// The same to standard output: the file's save (flushed to the disk with
// its folder, so a power cut leaves the old file or the new one) apart.
void BM_StartChartToSvgOnStandardOutput(benchmark::State& state) {
  const Files& f = files();
  const std::vector<std::string> args = {"motor",     "chart",    "--motor",  f.motor, "--load",   f.load,
                                         "--starter", "soft:300", "--output", "-",     "--format", "svg"};
  run(args);
  for (auto _ : state) run(args);
}
BENCHMARK(BM_StartChartToSvgOnStandardOutput)->Unit(benchmark::kMillisecond);

void BM_StartReportToPdf(benchmark::State& state) {
  const Files& f = files();
  const std::string output = (kDir / "start.pdf").string();
  const std::vector<std::string> args = {"motor", "report",    "--motor",  f.motor,    "--load",
                                         f.load,  "--starter", "soft:300", "--output", output};
  run(args);
  for (auto _ : state) run(args);
}
BENCHMARK(BM_StartReportToPdf)->Unit(benchmark::kMillisecond);

void BM_MotorStartBatch(benchmark::State& state) {
  const Files& f = files();
  const char* starters[] = {"dol", "star-delta", "soft:300", "auto:65"};
  std::string csv = "motor,load,starter\n";
  for (int i = 0; i < state.range(0); ++i) csv += f.motor + "," + f.load + "," + starters[i % 4] + "\n";
  for (auto _ : state) run({"motor", "start", "--batch", "-", "--format", "csv"}, csv);
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MotorStartBatch)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
