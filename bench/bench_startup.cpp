// Start-up to the first paint of the main window, and peak memory, of the
// program against a minimal Qt Widgets program, both run as whole processes
// in alternation.  Uses the X display when DISPLAY is set, else offscreen.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string probe(const char* name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// Runs the program once; returns wall seconds and sets the peak RSS in KiB.
double runOnce(const std::string& path, long& maxRssKb) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  maxRssKb = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(end - start).count();
}

void startup(benchmark::State& state, const char* name) {
  if (!std::getenv("DISPLAY")) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string path = probe(name);
  long rss = 0, peak = 0;
  for (auto _ : state) {
    const double seconds = runOnce(path, rss);
    if (seconds < 0) {
      state.SkipWithError("the probe failed");
      break;
    }
    state.SetIterationTime(seconds);
    peak = std::max(peak, rss);
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}

}  // namespace

BENCHMARK_CAPTURE(startup, minimal_qt, "startup_probe_minimal")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(30)
    ->Iterations(1)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(startup, morvid, "startup_probe_morvid")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(30)
    ->Iterations(1)
    ->ReportAggregatesOnly(true);

// The two programs' runs are interleaved at random, so a machine that slows
// down or speeds up during the run weighs on both alike.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
