// Recalculation of the busbar dissipation and voltage-drop windows, as the
// user triggers it with Enter: read the fields, run the core, write the
// warning and the results into the fields.

#include <QApplication>

#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation_window.h"
#include "gui/common/number_edit.h"
#include "kit/scripted_services.h"
#include "qt_bench_main.h"

namespace {

void BM_calculate_dissipation(benchmark::State& state) {
  morvid::ScriptedServices services;
  morvid::TDissipation window;
  for (auto _ : state) window.calculate_dissipation();
  if (!services.errors.isEmpty()) state.SkipWithError("the calculation reported an error");
}
BENCHMARK(BM_calculate_dissipation);

// With an edit before each calculation, as the user works: the edit empties
// the results, so every result is written afresh (and the warning changes).
void BM_calculate_dissipation_after_edit(benchmark::State& state) {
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
  morvid::ScriptedServices services;
  morvid::TbbVoltDrop window;
  for (auto _ : state) window.calculate_vdrop();
  if (!services.errors.isEmpty()) state.SkipWithError("the calculation reported an error");
}
BENCHMARK(BM_calculate_vdrop);

void BM_calculate_vdrop_after_edit(benchmark::State& state) {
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

MORVID_QT_BENCHMARK_MAIN()
