// The start current window: a starter chosen from its menu (the curves
// computed and the whole chart repainted into an image), and the report
// printed to a PDF file.

#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <array>

#include "gui/common/paint_area.h"
#include "gui/common/report_commands.h"
#include "gui/motorstart/edit_load_data.h"
#include "gui/motorstart/edit_motor_data.h"
#include "gui/motorstart/start_current.h"
#include "kit/scripted_services.h"
#include "qt_bench_main.h"

namespace {

using namespace morvid;

// A 4-pole 15 kW motor with a typical DOL characteristic, driving a fan.
struct Fixture {
  // Declared first, so the scripted services exist before either editor or the window is built and
  // outlive them; the errors that each benchmark checks after its loop collect here.
  ScriptedServices services;
  TEditMotorData motor;
  TEditLoadData load;
  // Built from the two editors declared above it, which members' declaration order guarantees
  // already exist.
  TStartCurrent window{motor, load};

  Fixture() {
    constexpr std::array<const char*, 10> current = {"650", "640", "630", "615", "600",
                                                     "580", "550", "500", "420", "300"};
    constexpr std::array<const char*, 10> torque = {"220", "210", "200", "195", "195",
                                                    "200", "215", "240", "270", "250"};
    constexpr std::array<const char*, 10> fan = {"10", "5", "6", "10", "17", "26", "37", "50", "65", "82"};
    // The records are filled as strings first; the two *_from_record calls run only after every
    // field is set, so they read complete records, and UpdateDataTable then shows the result.
    MotorStartModel& model = window.model();
    TMotorData& m = model.motor;
    m.RatedPower.assign("15");
    m.PowerUnit.assign("KW");
    m.Poles = 4;
    m.Frequency.assign("50");
    m.FullLoadCurrent.assign("29");
    m.Manufacturer.assign("ACME");
    m.Model.assign("M160L");
    for (int k = 0; k < 10; ++k) {
      m.StartCurrent[k].assign(current[k]);
      m.StartTorque[k].assign(torque[k]);
      model.load.DemandTorque[k].assign(fan[k]);
    }
    model.load.LoadType.assign("Centrifugal fan");
    model.motor_values_from_record();
    model.load_values_from_record();
    window.UpdateDataTable();
    // Fixes the window's size before any chart is drawn, so every grab draws at the same size.
    window.resize(800, 540);
  }
};

void BM_StarterChangeAndRepaint(benchmark::State& state) {
  Fixture f;
  // The soft starter's action is found by its object name; the star-delta one is a member of the
  // window.
  QAction* soft = f.window.findChild<QAction*>(QStringLiteral("N4001"));
  QAction* starDelta = f.window.starDeltaItem;
  bool flip = false;
  for (auto _ : state) {
    (flip ? soft : starDelta)->trigger();
    flip = !flip;
    QImage image = f.window.chart->grabDrawing();
    // Touching the pixels keeps the grabbed image from being optimized away.
    benchmark::DoNotOptimize(image.constBits());
  }
  if (!f.services.errors.isEmpty()) state.SkipWithError("choosing a starter failed");
}
BENCHMARK(BM_StarterChangeAndRepaint)->Unit(benchmark::kMicrosecond);

// The chart alone, drawn into an image of the paint area.
void BM_ChartRepaintOnly(benchmark::State& state) {
  Fixture f;
  // Chosen once before the loop, so only the drawing is timed.
  f.window.chooseStarter(Starter::StarDelta);
  for (auto _ : state) {
    QImage image = f.window.chart->grabDrawing();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ChartRepaintOnly)->Unit(benchmark::kMicrosecond);

void BM_ReportToPdf(benchmark::State& state) {
  Fixture f;
  QTemporaryDir dir;
  // Printing goes to a PDF in the temporary directory, which is removed with it; each pass
  // rewrites the same file.
  f.services.printerMode = ScriptedServices::PrinterMode::Pdf;
  f.services.pdfPath = dir.filePath(QStringLiteral("start.pdf"));
  f.window.chooseStarter(Starter::Soft300);
  for (auto _ : state) f.window.Print1Click();
  if (!f.services.errors.isEmpty()) state.SkipWithError("the report failed");
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

// The chart exported as an SVG file at the paint area's size.
void BM_ChartToSvg(benchmark::State& state) {
  Fixture f;
  QTemporaryDir dir;
  f.window.chooseStarter(Starter::Soft300);
  const QString path = dir.filePath(QStringLiteral("start.svg"));
  // The size is fixed, so each pass writes an image of the same dimensions.
  for (auto _ : state) writeChartImage(path, *f.window.chart, QSize(505, 449));
  if (!f.services.errors.isEmpty()) state.SkipWithError("the export failed");
}
BENCHMARK(BM_ChartToSvg)->Unit(benchmark::kMillisecond);

}  // namespace

MORVID_QT_BENCHMARK_MAIN()
