#pragma once

// The starting chart: line current (% FLC, 0 to 900) and motor and load
// torque (% FLT, 0 to 300) against rotor speed, on the window and on the
// printed report.  Both draw the same scales and curves from a frame given in
// pixels; they differ in the frame's top, pens and captions.

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QVector>
#include <optional>

#include "core/motorstart/startpoint.h"
#include "gui/common/chart_axes.h"
#include "gui/common/colours.h"

namespace morvid {

class TCanvas;

// The chart's frame: left and right axes, the speed axis (bottom) and the
// top of both value scales.
struct StartChartFrame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The window's frame from the paint area's size: left = W div 18,
// right = W - Trunc(left x 1.2), bottom = Trunc(H x 0.87), top = 0.
StartChartFrame screenChartFrame(QSize size);

inline constexpr int kCurrentScaleTop = 900;  // % FLC at the top of the left scale
inline constexpr int kTorqueScaleTop = 300;   // % FLT at the top of the right scale

// x of a speed: left + Trunc(speed) x (right - left) div 100, in 64 bits.
std::optional<int> chartX(const StartChartFrame& f, double speed);
// y of a value on a scale whose top is `scaleTop`:
// Trunc(bottom - (bottom - top) x value / scaleTop); nothing when that is
// not a number or does not fit a pixel.
std::optional<int> chartY(const StartChartFrame& f, double value, int scaleTop);

// The current (left), speed (bottom) and torque (right) scales of a frame.
QVector<ChartScale> startChartScales(const StartChartFrame& f, const ChartTextMetrics& m);

// Pens of the three curves.
struct CurvePen {
  QColor color;
  int width = 1;
  Qt::PenStyle style = Qt::SolidLine;
};
struct StartCurvePens {
  CurvePen current;
  CurvePen motorTorque;
  CurvePen loadTorque;
};

// The colours of the curves and the window's legend: red current, blue
// motor torque, dark green load torque (as printed; lightened on a dark
// window).
inline const QColor kCurrentColour = fixed_colour::red;
inline const QColor kMotorTorqueColour = fixed_colour::blue;
inline const QColor kLoadTorqueColour = fixed_colour::darkGreen;

// The three curves, each from the origin (left, bottom) through the 90
// points; current and motor torque only where they stand above the speed
// axis, the load torque at every point.
void drawStartCurves(TCanvas& canvas, const StartChartFrame& f, const TStartCurve& curve, const StartCurvePens& pens);

// The window's chart: the area cleared in the button face, the curves, then
// the open frame and ticks (black pen) and the labels (window font in the
// window-text colour, on the button face).  The fixed colours show through
// shownColour() under `palette`.
void drawScreenChart(TCanvas& canvas, QSize size, const TStartCurve& curve, const QPalette& palette);

}  // namespace morvid
