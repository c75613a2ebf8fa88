// One conversion through a converter window, and the cable rating and
// voltage drop through theirs: read the fields, calculate, write the result.

#include <QApplication>
#include <QListWidget>

#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/number_edit.h"
#include "gui/conversions/converter_windows.h"
#include "kit/scripted_services.h"
#include "qt_bench_main.h"

namespace {

using namespace morvid;

// A benchmark that met an error timed the error path: say so.
void failIfErrors(benchmark::State& state, const ScriptedServices& services) {
  if (!services.errors.isEmpty()) state.SkipWithError(services.errors.first().toStdString().c_str());
}

void BM_FlowConvert(benchmark::State& state) {
  ScriptedServices services;
  TFlowConvert w;
  for (auto _ : state) {
    w.convert();
    benchmark::DoNotOptimize(w.FlowOutput->value());
  }
  failIfErrors(state, services);
}
BENCHMARK(BM_FlowConvert);

void BM_LinConvertWithMarks(benchmark::State& state) {
  ScriptedServices services;
  TLinConvert w;
  for (auto _ : state) w.convert();
  failIfErrors(state, services);
}
BENCHMARK(BM_LinConvertWithMarks);

void BM_CalculateRating(benchmark::State& state) {
  TCableRating w;
  w.InitList();
  w.CableSize->setCurrentRow(12);
  ScriptedServices services;
  for (auto _ : state) w.CalculateRating();
  failIfErrors(state, services);
}
BENCHMARK(BM_CalculateRating);

void BM_CalculateVoltDrop(benchmark::State& state) {
  TCabVoltDrop w;
  w.InitList();
  w.CableSize->setCurrentRow(12);
  ScriptedServices services;
  for (auto _ : state) w.CalculateVoltDrop();
  failIfErrors(state, services);
}
BENCHMARK(BM_CalculateVoltDrop);

}  // namespace

MORVID_QT_BENCHMARK_MAIN()
