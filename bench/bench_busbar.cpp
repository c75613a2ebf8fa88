// Recalculation of the busbar dissipation and voltage-drop windows, as the
// user triggers it with Enter: read the fields, run the core, write the
// warning and the results into the fields.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation.h"
#include "gui/common/number_edit.h"
#include "gui/common/scripted_services.h"

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_busbar";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void BM_calculate_dissipation(benchmark::State& state) {
  application();
  morvid::ScriptedServices services;
  morvid::TDissipation window;
  for (auto _ : state) window.calculate_dissipation();
  if (!services.errors.isEmpty()) state.SkipWithError("the calculation reported an error");
}
BENCHMARK(BM_calculate_dissipation);

// With an edit before each calculation, as the user works: the edit empties
// the results, so every result is written afresh (and the warning changes).
void BM_calculate_dissipation_after_edit(benchmark::State& state) {
  application();
  morvid::ScriptedServices services;
  morvid::TDissipation window;
  bool high = false;
  for (auto _ : state) {
    high = !high;
    window.ddcurrent->setValue(high ? 150 : 80);
    window.calculate_dissipation();
  }
  if (!services.errors.isEmpty()) state.SkipWithError("the calculation reported an error");
}
BENCHMARK(BM_calculate_dissipation_after_edit);

void BM_calculate_vdrop(benchmark::State& state) {
  application();
  morvid::ScriptedServices services;
  morvid::TbbVoltDrop window;
  for (auto _ : state) window.calculate_vdrop();
  if (!services.errors.isEmpty()) state.SkipWithError("the calculation reported an error");
}
BENCHMARK(BM_calculate_vdrop);

void BM_calculate_vdrop_after_edit(benchmark::State& state) {
  application();
  morvid::ScriptedServices services;
  morvid::TbbVoltDrop window;
  bool high = false;
  for (auto _ : state) {
    high = !high;
    window.ddcurrent->setValue(high ? 150 : 80);
    window.calculate_vdrop();
  }
  if (!services.errors.isEmpty()) state.SkipWithError("the calculation reported an error");
}
BENCHMARK(BM_calculate_vdrop_after_edit);

}  // namespace

BENCHMARK_MAIN();
