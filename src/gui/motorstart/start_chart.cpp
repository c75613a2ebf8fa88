/*
 * Turns speeds and percentages into pixels inside a chart frame, builds the three scales of that
 * frame and draws the starting curves and the screen chart. screenChartFrame sizes the frame from
 * the paint area, and chartX and chartY place each point inside it. drawStartCurves walks the
 * curve once per quantity through drawCurve. drawScreenChart fills the background first, then
 * draws the curves, and only then draws the frame, ticks and labels, so these sit on top of the
 * curves.
 */
#include "gui/motorstart/start_chart.h"

#include <cstdint>

#include "core/common/chart_mapping.h"
#include "gui/common/canvas.h"

namespace morvid {

StartChartFrame screenChartFrame(QSize size) {
  StartChartFrame f;
  // Example for a 505 x 449 area: left = 505 / 18 = 28, right = 505 - Trunc(33.6) = 472 and bottom
  // = Trunc(390.63) = 390.
  f.left = size.width() / 18;
  f.right = size.width() - static_cast<int>(f.left * 1.2L);
  f.bottom = static_cast<int>(size.height() * 0.87L);
  f.top = 0;
  return f;
}

std::optional<int> chartX(const StartChartFrame& f, double speed) {
  const std::optional<std::int32_t> whole = pixel_from(speed);
  if (!whole) return std::nullopt;
  // The product is taken in 64 bits so a huge whole speed cannot overflow int. Example: speed 50.7
  // with left 28 and right 472 gives 28 + 50 x 444 / 100 = 250.
  const std::int64_t x = f.left + static_cast<std::int64_t>(*whole) * (f.right - f.left) / 100;
  return pixel_from(static_cast<long double>(x));
}

std::optional<int> chartY(const StartChartFrame& f, double value, int scaleTop) {
  const long double height = f.bottom - f.top;
  // Example: bottom 390, top 0, value 450 and scaleTop 900 give 390 - 195 = 195.
  return pixel_from(f.bottom - height * value / scaleTop);
}

QVector<ChartScale> startChartScales(const StartChartFrame& f, const ChartTextMetrics& m) {
  const int w = m.zeroWidth;

  ChartScale current;
  current.side = ScaleSide::Left;
  current.axis = f.left;
  current.tickEnd = f.left + w;
  // The current scale is cut into nine steps. Ticks and labels share the positions top + d x k, so
  // label 800 stands one step below the unlabelled top (900) and label 0 stands at the bottom.
  const int d = (f.bottom - f.top) / 9;
  for (int i = 1; i <= 8; ++i) current.ticks << f.top + d * i;
  current.labels << ScaleLabel{QStringLiteral("  0"), QStringLiteral("000"), f.bottom};
  for (int v = 1; v <= 8; ++v)
    current.labels << ScaleLabel{QStringLiteral(" %1").arg(100 * v), QStringLiteral("%1").arg(10000 * v),
                                 f.top + d * (9 - v)};

  ChartScale speed;
  speed.side = ScaleSide::Bottom;
  speed.axis = f.bottom;
  speed.tickEnd = f.bottom - w;
  // There are ten speed steps, so the ticks and labels from 10 to 90 % fall at left + s x i.
  const int s = (f.right - f.left) / 10;
  for (int i = 1; i <= 9; ++i) {
    speed.ticks << f.left + s * i;
    const QString text = QString::number(10 * i);
    speed.labels << ScaleLabel{text, text, f.left + s * i};
  }

  ChartScale torque;
  torque.side = ScaleSide::Right;
  torque.axis = f.right;
  torque.tickEnd = f.right - w;
  // The torque scale has six steps of 50 %. Labels run from 50 to 250, and 300 is left to the
  // unlabelled top.
  const int e = (f.bottom - f.top) / 6;
  for (int i = 1; i <= 5; ++i) torque.ticks << f.top + e * i;
  for (int v = 1; v <= 5; ++v) {
    const QString text = QString::number(50 * v);
    torque.labels << ScaleLabel{text, text, f.top + e * (6 - v)};
  }
  return {current, speed, torque};
}

namespace {

enum class Drawn { AboveAxis, Every };

void drawCurve(TCanvas& canvas, const StartChartFrame& f, const TStartCurve& curve, double TStartPoint::*value,
               int scaleTop, const CurvePen& pen, Drawn drawn) {
  // Each curve starts at the chart origin. A point with no pixel, or one below the axis, is
  // skipped, so the line joins straight across to the next point that is drawn.
  canvas.moveTo(f.left, f.bottom);
  canvas.setPen(pen.color, pen.width, pen.style);
  for (const TStartPoint& p : curve) {
    const std::optional<int> x = chartX(f, p.Speed);
    const std::optional<int> y = chartY(f, p.*value, scaleTop);
    if (!x || !y) continue;
    // A y at or below the bottom means a value of zero or less. Those points are dropped for
    // current and motor torque only.
    if (drawn == Drawn::AboveAxis && *y >= f.bottom) continue;
    canvas.lineTo(*x, *y);
  }
}

}  // namespace

void drawStartCurves(TCanvas& canvas, const StartChartFrame& f, const TStartCurve& curve, const StartCurvePens& pens) {
  drawCurve(canvas, f, curve, &TStartPoint::Current, kCurrentScaleTop, pens.current, Drawn::AboveAxis);
  drawCurve(canvas, f, curve, &TStartPoint::MotorTorque, kTorqueScaleTop, pens.motorTorque, Drawn::AboveAxis);
  drawCurve(canvas, f, curve, &TStartPoint::LoadTorque, kTorqueScaleTop, pens.loadTorque, Drawn::Every);
}

void drawScreenChart(TCanvas& canvas, QSize size, const TStartCurve& curve, const QPalette& palette) {
  const StartChartFrame f = screenChartFrame(size);
  const QColor face = palette.color(QPalette::Button);
  canvas.setBrush(face);
  canvas.fillRect(QRect(QPoint(0, 0), size));

  auto onFace = [&](const QColor& fixed) { return shownColour(fixed, face, palette); };
  StartCurvePens pens;
  pens.current = CurvePen{onFace(kCurrentColour), 1, Qt::SolidLine};
  pens.motorTorque = CurvePen{onFace(kMotorTorqueColour), 1, Qt::SolidLine};
  pens.loadTorque = CurvePen{onFace(kLoadTorqueColour), 1, Qt::SolidLine};
  drawStartCurves(canvas, f, curve, pens);

  canvas.setPen(onFace(fixed_colour::black));
  CanvasFont font;
  font.name = QStringLiteral("MS Sans Serif");
  font.size = 8;
  font.color = palette.color(QPalette::WindowText);
  canvas.setFont(font);
  canvas.setTextBackground(face);
  // The frame is drawn after the curves so it covers their ends along the axes. Its top edge stays
  // open.
  drawPolyline(canvas, {QPoint(f.left, 0), QPoint(f.left, f.bottom), QPoint(f.right, f.bottom), QPoint(f.right, 0)});
  const ChartTextMetrics m = measureChartText(canvas);
  for (const ChartScale& scale : startChartScales(f, m)) {
    drawTicks(canvas, scale);
    drawLabels(canvas, scale, m);
  }
  // Clears the text background so later text on this canvas is not drawn on the button face.
  canvas.setTextBackground(QColor());
}

}  // namespace morvid
