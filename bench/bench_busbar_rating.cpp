// calc_rating through its window: read the fields, compute, write results.
#include <QApplication>

#include "gui/busbar/bb_rating.h"
#include "gui/common/number_edit.h"
#include "kit/scripted_services.h"
#include "qt_bench_main.h"

static void calc_rating(benchmark::State& state) {
  morvid::TBBRating window;
  // Alternate the width so every calculation writes new results (the write
  // of the width, which empties the results, is part of the figure).
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    window.bwidth->setValue(wide ? 13.0L : 12.0L);
    window.calc_rating();
    benchmark::DoNotOptimize(window.AlRating->value());
  }
}
BENCHMARK(calc_rating)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

MORVID_QT_BENCHMARK_MAIN()
