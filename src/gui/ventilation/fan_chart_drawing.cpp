#include "gui/ventilation/fan_chart_drawing.h"

#include <QVector>

#include "core/common/chart_mapping.h"
#include "core/ventilation/fan_chart.h"
#include "gui/common/canvas.h"
#include "gui/common/chart_axes.h"
#include "gui/common/report_font.h"

namespace morvid {

namespace {

constexpr int kScaleSteps = 10;

// The pressure labels stand left of the frame, each placed by the width of a
// wider text, which leaves a gap: "  20" by "2000", " 100" by "10000".  The
// label of step k (20 k Pa) sits at `at(k)`; 0 Pa at the bottom, 200 Pa has
// none.
template <class At>
QVector<ScaleLabel> pressureLabels(int bottom, At at) {
  QVector<ScaleLabel> labels;
  labels.push_back({.text = QStringLiteral("  0"), .widthText = QStringLiteral("000"), .at = bottom});
  for (int k = 1; k < kScaleSteps; ++k) {
    const int pa = 20 * k;
    const QString text = (pa < 100 ? QStringLiteral("  ") : QStringLiteral(" ")) + QString::number(pa);
    labels.push_back({.text = text, .widthText = QString::number(pa) + QStringLiteral("00"), .at = at(k)});
  }
  return labels;
}

// The flow labels under the frame at grid lines 1 to 9, each centred by the
// width of the label of half its value ("120" by "60").
QVector<ScaleLabel> flowLabels(const QVector<int>& at) {
  QVector<ScaleLabel> labels;
  for (int i = 1; i < kScaleSteps; ++i)
    labels.push_back({.text = QString::number(40 * i), .widthText = QString::number(20 * i), .at = at[i - 1]});
  return labels;
}

// Grid lines or ticks 1 to 9 from `start`.
QVector<int> steps(int start, int step) {
  const std::vector<int> at = tick_positions(start, step, kScaleSteps - 1);
  return QVector<int>(at.begin(), at.end());
}

QVector<QPoint> polyline(const std::vector<ChartPixel>& points) {
  QVector<QPoint> out;
  out.reserve(static_cast<qsizetype>(points.size()));
  for (const ChartPixel& p : points) out.push_back(QPoint(p.x, p.y));
  return out;
}

QVector<QPoint> frame(int left, int top, int right, int bottom) {
  return {QPoint(left, top), QPoint(left, bottom), QPoint(right, bottom), QPoint(right, top), QPoint(left, top)};
}

// Fan in the pen in force, heatsink in red, both stopping where a point
// cannot be mapped.
void drawCurves(TCanvas& canvas, const FanChartCurves& curves, int penWidth) {
  drawPolyline(canvas, polyline(curves.fan));
  if (curves.stopped && curves.heatsink.empty()) return;
  canvas.setPen(Qt::red, penWidth);
  drawPolyline(canvas, polyline(curves.heatsink));
}

}  // namespace

void drawFanChart(TCanvas& canvas, QSize area, const TFanData& fan, const THSData& heatsink, const QColor& face) {
  // ClearCanvas.
  canvas.setBrush(face);
  canvas.fillRect(QRect(QPoint(0, 0), area));

  // DrawAxis.
  const FanScreenFrame f = fan_screen_frame(area.width(), area.height());
  const ChartTextMetrics m = measureChartText(canvas);
  canvas.setPen(Qt::black);
  drawPolyline(canvas, frame(f.left, 0, f.right, f.bottom));
  canvas.setTextBackground(face);

  const ChartScale pressure{
      .side = ScaleSide::Left,
      .axis = f.left,
      .tickEnd = f.left + m.zeroWidth,
      .ticks = steps(0, f.pressure_step),
      .labels = pressureLabels(f.bottom, [&](int k) { return f.pressure_step * (kScaleSteps - k); })};
  drawTicks(canvas, pressure);
  drawLabels(canvas, pressure, m);
  const QVector<int> flowAt = steps(f.left, f.flow_step);
  const ChartScale flow{.side = ScaleSide::Bottom,
                        .axis = f.bottom,
                        .tickEnd = f.bottom - m.zeroWidth,
                        .ticks = flowAt,
                        .labels = flowLabels(flowAt)};
  drawTicks(canvas, flow);
  drawLabels(canvas, flow, m);

  // DrawFanCurve.
  drawCurves(canvas, fan_chart_curves(f.mapping(), fan, heatsink), 1);
}

void drawFanReport(TCanvas& canvas, int pageWidth, int pageHeight, const TFanData& fan, const THSData& heatsink,
                   const FanReportNames& names) {
  const int u = pageHeight / 60;
  canvas.setFont(reportFont(18));
  canvas.textOut(pageWidth / 4, 3 * u, QStringLiteral("    ") + kFanReportTitle + QStringLiteral(" "));
  canvas.setFont(reportFont(12));
  const FanReportFrame f = fan_report_frame(pageWidth, pageHeight, canvas.textHeight(QStringLiteral("Heatsink")));

  // PrintAxis.
  const ChartTextMetrics m = measureChartText(canvas);
  canvas.setPen(Qt::black, 5);
  drawPolyline(canvas, frame(f.left, f.top, f.right, f.bottom));
  canvas.setPen(Qt::black, 1);
  const ChartScale pressure{
      .side = ScaleSide::Left,
      .axis = f.left,
      .tickEnd = f.right,
      .ticks = steps(f.top, f.pressure_step),
      .labels = pressureLabels(f.bottom, [&](int k) { return f.top + f.pressure_step * (kScaleSteps - k); })};
  drawTicks(canvas, pressure);
  drawLabels(canvas, pressure, m);
  const QVector<int> flowAt = steps(f.left, f.flow_step);
  const ChartScale flow{
      .side = ScaleSide::Bottom, .axis = f.bottom, .tickEnd = f.top, .ticks = flowAt, .labels = flowLabels(flowAt)};
  drawTicks(canvas, flow);
  drawLabels(canvas, flow, m);

  // The curves, 5 pixels wide.
  canvas.setPen(Qt::black, 5);
  drawCurves(canvas, fan_chart_curves(f.mapping(), fan, heatsink), 5);

  // The two name lines.
  const int y1 = f.bottom + 3 * u;
  const int y2 = y1 + (4 * u) / 3;
  canvas.textOut(pageWidth / 10, y1, QStringLiteral("Fan         : "));
  canvas.textOut(pageWidth / 3, y1, names.fanManufacturer);
  canvas.textOut(pageWidth / 2, y1, names.fanModel);
  canvas.textOut(pageWidth / 10, y2, QStringLiteral("Heatsink    :"));
  canvas.textOut(pageWidth / 3, y2, names.hsManufacturer);
  canvas.textOut(pageWidth / 2, y2, names.hsSize + QStringLiteral("  ") + names.hsType);
}

}  // namespace morvid
