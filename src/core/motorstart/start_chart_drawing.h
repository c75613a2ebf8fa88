#pragma once

// The starting chart: line current (% FLC, 0 to 900) and motor and load
// torque (% FLT, 0 to 300) against rotor speed, on the window and on the
// printed report.  Both draw the same scales and curves from a frame given in
// device units; they differ in the frame's top, pens and captions.

#include <optional>
#include <vector>

#include "core/drawing/chart_scales.h"
#include "core/drawing/drawing.h"
#include "core/motorstart/startpoint.h"

namespace morvid {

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
StartChartFrame screen_chart_frame(int width, int height);

inline constexpr int kCurrentScaleTop = 900;  // % FLC at the top of the left scale
inline constexpr int kTorqueScaleTop = 300;   // % FLT at the top of the right scale

// x of a speed: left + Trunc(speed) x (right - left) div 100, in 64 bits.
std::optional<int> chart_x(const StartChartFrame& f, double speed);
// y of a value on a scale whose top is `scale_top`:
// Trunc(bottom - (bottom - top) x value / scale_top); nothing when that is
// not a number or does not fit a pixel.
std::optional<int> chart_y(const StartChartFrame& f, double value, int scale_top);

// The current (left), speed (bottom) and torque (right) scales of a frame.
std::vector<ChartScale> start_chart_scales(const StartChartFrame& f, const ChartTextMetrics& m);

// The colours of the curves and the window's legend: red current, blue
// motor torque, dark green load torque (as printed; lightened on a dark
// window).
inline const Colour kCurrentColour = drawing_colour::red;
inline const Colour kMotorTorqueColour = drawing_colour::blue;
inline const Colour kLoadTorqueColour = drawing_colour::dark_green;

struct StartCurvePens {
  Pen current;
  Pen motor_torque;
  Pen load_torque;
};

// The three curves, each from the origin (left, bottom) through the 90
// points; current and motor torque only where they stand above the speed
// axis, the load torque at every point.
void draw_start_curves(DrawingBuilder& builder, const StartChartFrame& f, const TStartCurve& curve,
                       const StartCurvePens& pens);

// The window's chart at W by H: the area cleared in the face colour, the
// curves, then the open frame and ticks (black pen) and the labels ("MS Sans
// Serif" 8 in the face's text colour, on the face).
Drawing start_chart_drawing(const TStartCurve& curve, int width, int height, const TextMeasure& measure);

}  // namespace morvid
