// The cooling fan window: PlotFanCurve with a full repaint of its chart into
// an image, and the report rendered to a PDF file.

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "gui/common/paint_area.h"
#include "gui/common/report_commands.h"
#include "gui/ventilation/airflow_data.h"
#include "gui/ventilation/airflow_editors.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/scripted_services.h"
#include "qt_bench_main.h"

namespace {

using morvid::ScriptedServices;
using morvid::TCoolingFan;

// A fan falling from 180 Pa at no flow to free delivery at 300 m3/h, and a
// heatsink whose pressure drop rises with the square of the flow.
struct Fixture {
  ScriptedServices services;
  morvid::TEditFanData fanEditor;
  morvid::TEditHSData heatsinkEditor;
  TCoolingFan window{fanEditor, heatsinkEditor};
  Fixture() {
    morvid::TFanData& fan = window.model().fan;
    morvid::THSData& hs = window.model().heatsink;
    for (std::size_t i = 0; i < morvid::kAirflowPoints; ++i) {
      const double flow = 30.0 * static_cast<double>(i);
      fan.AirFlow[i] = flow;
      fan.AirPress[i] = 180.0 * (1.0 - (flow / 300.0) * (flow / 300.0));
      hs.AirFlow[i] = static_cast<float>(35.0 * static_cast<double>(i));
      hs.AirPress[i] = static_cast<float>(0.0016 * 35.0 * 35.0 * static_cast<double>(i * i));
    }
    fan.FanMan = "ebm-papst";
    fan.FanType = "4412 FN";
    hs.HSMan = "Fischer Elektronik";
    hs.HSType = "SK 89";
    hs.HSSize = "200 mm";
  }
};

void BM_PlotFanCurve(benchmark::State& state) {
  Fixture f;
  int pass = 0;
  for (auto _ : state) {
    // A different model name each pass, so the names are really written.
    f.window.model().fan.FanType = (++pass % 2) ? "4412 FN" : "4414 FN";
    f.window.PlotFanCurve();
    const QImage chart = f.window.chart->grabDrawing();
    benchmark::DoNotOptimize(chart.constBits());
  }
  if (!f.services.errors.isEmpty()) state.SkipWithError("the chart failed");
}
BENCHMARK(BM_PlotFanCurve)->Unit(benchmark::kMicrosecond);

void BM_ReportToPdf(benchmark::State& state) {
  Fixture f;
  QTemporaryDir dir;
  f.services.printerMode = ScriptedServices::PrinterMode::Pdf;
  f.services.pdfPath = dir.filePath(QStringLiteral("cooling-fan.pdf"));
  f.window.PlotFanCurve();
  for (auto _ : state) {
    f.window.Print2Click();
  }
  if (!f.services.errors.isEmpty() || f.services.documentsEnded.isEmpty()) state.SkipWithError("the report failed");
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

// The chart exported as an SVG file at the drawing area's size.
void BM_ChartToSvg(benchmark::State& state) {
  Fixture f;
  QTemporaryDir dir;
  f.window.PlotFanCurve();
  const QString path = dir.filePath(QStringLiteral("cooling-fan.svg"));
  for (auto _ : state) morvid::writeChartImage(path, *f.window.chart, QSize(489, 453));
  if (!f.services.errors.isEmpty()) state.SkipWithError("the export failed");
}
BENCHMARK(BM_ChartToSvg)->Unit(benchmark::kMillisecond);

}  // namespace

MORVID_QT_BENCHMARK_MAIN()
