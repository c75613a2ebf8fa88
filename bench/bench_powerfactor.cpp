// Bulk power factor correction through its window: the two calculations and
// the printed report rendered to a PDF file.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "gui/common/number_edit.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "kit/scripted_services.h"
#include "qt_bench_main.h"

namespace {

using morvid::ScriptedServices;
using morvid::TBulkPowerFactor;

// Inputs for a 400 V, 100 A supply corrected from a power factor of 0.5 to 0.95, with the costs
// and the capacitor size that the second calculation reads.
struct Fixture {
  ScriptedServices services;
  TBulkPowerFactor window;
  Fixture() {
    window.SuppVolt->setValue(400);
    window.SuppCurrent->setValue(100);
    window.InitPwrFact->setValue(0.5L);
    window.TargPwrFact->setValue(0.95L);
    window.AnnCostKVA->setValue(10);
    window.InsCostKVA->setValue(30);
    window.Cap_Used->setValue(40);
  }
};

void BM_CalculatePF(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.window.CalculatePF();
    // Reading a result field keeps the calculation's output from being optimized away.
    benchmark::DoNotOptimize(f.window.PFCorrection->value());
  }
}
BENCHMARK(BM_CalculatePF);

void BM_CalculateCorrectedPF(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.window.CalculateCorrectedPF();
    benchmark::DoNotOptimize(f.window.PayBack->value());
  }
}
BENCHMARK(BM_CalculateCorrectedPF);

void BM_ReportToPdf(benchmark::State& state) {
  Fixture f;
  QTemporaryDir dir;
  f.services.printerMode = ScriptedServices::PrinterMode::Pdf;
  f.services.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
  // Run once before the loop, so the window holds results when it prints and only the printing is
  // timed.
  f.window.CalculatePF();
  for (auto _ : state) {
    f.window.PrintClick();
  }
  // An error means the loop timed the failing path rather than the report.
  if (!f.services.errors.isEmpty()) state.SkipWithError("the report failed");
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

MORVID_QT_BENCHMARK_MAIN()
