// The command-line program as a whole process: batches of 100,000 and
// 1,000,000 busbar rating rows in each format (targets at 100,000 rows:
// 400,000 rows per second in CSV, 300,000 in JSON, 200,000 in text; peak
// memory at most 10 MB in every format, flat with the rows), and one motor
// start (target: under 20 ms).  Run it from a Release build; the program path
// is built in.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"

extern char** environ;

namespace {

const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "morvid-cli-bench";

// Runs the program with stdin from `input` and stdout to /dev/null; the exit
// code must be 0.  Returns the process's peak resident memory in bytes.
long run(const std::vector<std::string>& args, const std::string& input) {
  std::vector<char*> argv;
  std::string program = MORVID_CLI_PROGRAM;
  argv.push_back(program.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + program);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("morvid-cli failed");
  return usage.ru_maxrss * 1024L;
}

std::string schedule(long rows) {
  std::filesystem::create_directories(kDir);
  const std::string path = (kDir / ("busbars-" + std::to_string(rows) + ".csv")).string();
  std::ofstream out(path);
  out << "width,thickness,ambient\n";
  for (long i = 0; i < rows; ++i) out << 10 + i % 190 << ',' << 2 + i % 9 << ',' << 30 + i % 60 << '\n';
  return path;
}

const char* const kFormats[] = {"csv", "json", "text"};

// Arguments: rows, format (0 csv, 1 json, 2 text).
void BatchBusbarRating(benchmark::State& state) {
  const long rows = state.range(0);
  const char* format = kFormats[state.range(1)];
  const std::string input = schedule(rows);
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, run({"busbar", "rating", "--batch", "--format", format}, input));
  state.SetLabel(format);
  state.counters["rows_per_second"] = benchmark::Counter(
      static_cast<double>(rows) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_memory_MB"] = static_cast<double>(peak) / 1e6;
}
BENCHMARK(BatchBusbarRating)
    ->ArgsProduct({{100000, 1000000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void MotorStartProcess(benchmark::State& state) {
  std::filesystem::create_directories(kDir);
  const std::string motor = (kDir / "pump.mot").string();
  const std::string load = (kDir / "fan.lod").string();
  morvid::TMotorData m;
  m.RatedPower = "10";
  m.PowerUnit = "KW";
  m.Poles = 4;
  m.Frequency = "50";
  m.FullLoadCurrent = "20";
  morvid::TLoadData l;
  const char* cur[] = {"650", "640", "630", "615", "600", "580", "550", "500", "420", "250"};
  const char* tor[] = {"160", "150", "140", "135", "140", "150", "170", "200", "230", "180"};
  const char* lod[] = {"10", "11", "14", "19", "26", "35", "46", "59", "74", "91"};
  for (std::size_t k = 0; k < 10; ++k) {
    m.StartCurrent[k] = cur[k];
    m.StartTorque[k] = tor[k];
    l.DemandTorque[k] = lod[k];
  }
  morvid::write_record_file(motor, m);
  morvid::write_record_file(load, l);
  for (auto _ : state)
    run({"motor", "start", "--motor", motor, "--load", load, "--starter", "soft:300", "--format", "json"}, "");
}
BENCHMARK(MotorStartProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
