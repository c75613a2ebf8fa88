// One conversion through a converter window, and the cable rating and
// voltage drop through theirs: read the fields, calculate, write the result.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/scripted_services.h"
#include "gui/conversions/converter_windows.h"

namespace {

using namespace morvid;

void BM_FlowConvert(benchmark::State& state) {
  TFlowConvert w;
  for (auto _ : state) w.convert();
  benchmark::DoNotOptimize(w.FlowOutput);
}
BENCHMARK(BM_FlowConvert);

void BM_LinConvertWithMarks(benchmark::State& state) {
  TLinConvert w;
  for (auto _ : state) w.convert();
}
BENCHMARK(BM_LinConvertWithMarks);

void BM_CalculateRating(benchmark::State& state) {
  TCableRating w;
  w.InitList();
  w.CableSize->setCurrentRow(12);
  for (auto _ : state) w.CalculateRating();
}
BENCHMARK(BM_CalculateRating);

void BM_CalculateVoltDrop(benchmark::State& state) {
  TCabVoltDrop w;
  w.InitList();
  w.CableSize->setCurrentRow(12);
  for (auto _ : state) w.CalculateVoltDrop();
}
BENCHMARK(BM_CalculateVoltDrop);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  morvid::ScriptedServices services;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
