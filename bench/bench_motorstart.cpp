// Speed of the motor-starting calculation: one spline of the ten data points
// at the ninety chart speeds, and everything one chart needs.

#include <benchmark/benchmark.h>

#include "core/motorstart/spline.h"
#include "core/motorstart/start_curves.h"

namespace {

using namespace morvid;

TStartTable typical_table() {
  const double cur[] = {650, 640, 630, 615, 600, 580, 550, 500, 420, 250};
  const double tor[] = {160, 150, 140, 135, 140, 150, 170, 200, 230, 180};
  const double lod[] = {10, 11, 14, 19, 26, 35, 46, 59, 74, 91};
  TStartTable t{};
  for (int k = 0; k < 10; ++k) ComputeStartPoint(t, k, cur[k], tor[k], lod[k], StartUnits{}, 20, 32);
  return t;
}

void BM_CubicSpline_10x90(benchmark::State& state) {
  const TStartTable t = typical_table();
  TSplineArray x{}, y{}, xq{}, yq{};
  for (int k = 0; k < 10; ++k) {
    x[k + 1] = t[k].Speed;
    y[k + 1] = t[k].Current;
  }
  for (int i = 1; i <= 90; ++i) xq[i] = i;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CubicSpline(10, 90, x, y, xq, yq));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CubicSpline_10x90);

// Three splines and the starter reshaping, as one chart is drawn.
void BM_ChartCurves(benchmark::State& state) {
  const TStartTable t = typical_table();
  const auto mode = static_cast<std::int32_t>(state.range(0));
  TStartCurve dol, starter;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeStartCurves(t, mode, dol, starter));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ChartCurves)->Arg(kStarterDirectOnLine)->Arg(4)->Arg(kStarterAuto80)->Arg(kStarterStarDelta);

}  // namespace

BENCHMARK_MAIN();
