#include "core/motorstart/start_chart_drawing.h"

#include <cstdint>
#include <string>

#include "core/common/chart_mapping.h"

namespace morvid {

// Example: W = 900 gives left 50 and right 900 - 60 = 840; H = 500 gives bottom 435.
StartChartFrame screen_chart_frame(int width, int height) {
  StartChartFrame f;
  f.left = width / 18;
  f.right = width - static_cast<int>(f.left * 1.2L);
  f.bottom = static_cast<int>(height * 0.87L);
  f.top = 0;
  return f;
}

std::optional<int> chart_x(const StartChartFrame& f, double speed) {
  // The speed is truncated to a whole percent first. 45.7 becomes 45, so x = 50 + 45 × 790 / 100 =
  // 405 in the frame above.
  const std::optional<std::int32_t> whole = pixel_from(speed);
  if (!whole) return std::nullopt;
  // The product is computed in 64 bits so a wide frame cannot overflow before the division;
  // pixel_from then checks that the result fits.
  const std::int64_t x = f.left + static_cast<std::int64_t>(*whole) * (f.right - f.left) / 100;
  return pixel_from(static_cast<long double>(x));
}

std::optional<int> chart_y(const StartChartFrame& f, double value, int scale_top) {
  const long double height = f.bottom - f.top;
  // Example: with bottom 435 and top 0, a current of 450 on a 900 scale gives 435 - 217.5 = 217.5,
  // which becomes 217.
  return pixel_from(f.bottom - height * value / scale_top);
}

std::vector<ChartScale> start_chart_scales(const StartChartFrame& f, const ChartTextMetrics& m) {
  const int w = m.zero_width;

  ChartScale current{.side = ScaleSide::Left, .axis = f.left, .tick_end = f.left + w};
  // The current height is cut into nine steps. Labels 100 to 800 sit at the eight inner ticks, and
  // "0" sits on the axis.
  const int d = (f.bottom - f.top) / 9;
  for (int i = 1; i <= 8; ++i) current.ticks.push_back(f.top + d * i);
  current.labels.push_back(ScaleLabel{.text = "  0", .width_text = "000", .at = f.bottom});
  for (int v = 1; v <= 8; ++v)
    current.labels.push_back(ScaleLabel{
        .text = " " + std::to_string(100 * v), .width_text = std::to_string(10000 * v), .at = f.top + d * (9 - v)});

  ChartScale speed{.side = ScaleSide::Bottom, .axis = f.bottom, .tick_end = f.bottom - w};
  // The speed width is cut into ten steps, with ticks and labels 10 to 90 at the inner nine.
  const int s = (f.right - f.left) / 10;
  for (int i = 1; i <= 9; ++i) {
    speed.ticks.push_back(f.left + s * i);
    const std::string text = std::to_string(10 * i);
    speed.labels.push_back(ScaleLabel{.text = text, .width_text = text, .at = f.left + s * i});
  }

  ChartScale torque{.side = ScaleSide::Right, .axis = f.right, .tick_end = f.right - w};
  // The torque height is cut into six steps, with ticks and labels 50 to 250 at the inner five.
  const int e = (f.bottom - f.top) / 6;
  for (int i = 1; i <= 5; ++i) torque.ticks.push_back(f.top + e * i);
  for (int v = 1; v <= 5; ++v) {
    const std::string text = std::to_string(50 * v);
    torque.labels.push_back(ScaleLabel{.text = text, .width_text = text, .at = f.top + e * (6 - v)});
  }
  return {current, speed, torque};
}

namespace {

enum class Drawn { AboveAxis, Every };

// The member pointer selects which field of each point is drawn, so all three curves share this
// loop.
void draw_curve(DrawingBuilder& builder, const StartChartFrame& f, const TStartCurve& curve, double TStartPoint::*value,
                int scale_top, const Pen& pen, Drawn drawn) {
  // Every curve begins at the origin, so the first line runs from there to the first point that is
  // drawn.
  builder.move_to(f.left, f.bottom);
  builder.set_pen(pen.colour, pen.width, pen.style);
  for (const TStartPoint& p : curve) {
    const std::optional<int> x = chart_x(f, p.Speed);
    const std::optional<int> y = chart_y(f, p.*value, scale_top);
    // A point whose x or y does not fit a pixel is skipped, and the line goes on from the last
    // point drawn.
    if (!x || !y) continue;
    // y grows downward, so y >= bottom means the value is at or below the speed axis.
    if (drawn == Drawn::AboveAxis && *y >= f.bottom) continue;
    builder.line_to(*x, *y);
  }
}

}  // namespace

void draw_start_curves(DrawingBuilder& builder, const StartChartFrame& f, const TStartCurve& curve,
                       const StartCurvePens& pens) {
  draw_curve(builder, f, curve, &TStartPoint::Current, kCurrentScaleTop, pens.current, Drawn::AboveAxis);
  draw_curve(builder, f, curve, &TStartPoint::MotorTorque, kTorqueScaleTop, pens.motor_torque, Drawn::AboveAxis);
  draw_curve(builder, f, curve, &TStartPoint::LoadTorque, kTorqueScaleTop, pens.load_torque, Drawn::Every);
}

Drawing start_chart_drawing(const TStartCurve& curve, int width, int height, const TextMeasure& measure) {
  Drawing drawing{.width = width, .height = height, .ground = ColourRole::Face, .elements = {}};
  DrawingBuilder b(drawing, measure);
  const StartChartFrame f = screen_chart_frame(width, height);
  // The whole area is filled before the curves, and the frame is drawn after them, so the axes lie
  // on top of the curve lines.
  b.set_brush(Colour::role(ColourRole::Face));
  b.fill_rect(Rect{.x = 0, .y = 0, .width = width, .height = height});

  draw_start_curves(b, f, curve,
                    StartCurvePens{.current = Pen{.colour = kCurrentColour},
                                   .motor_torque = Pen{.colour = kMotorTorqueColour},
                                   .load_torque = Pen{.colour = kLoadTorqueColour}});

  b.set_pen(drawing_colour::black);
  b.set_font(Font{.face = "MS Sans Serif", .points = 8}, Colour::role(ColourRole::FaceText));
  b.set_text_background(Colour::role(ColourRole::Face));
  // The polyline draws both sides and the bottom but has no top edge, so the frame is open.
  b.polyline({Point{f.left, 0}, Point{f.left, f.bottom}, Point{f.right, f.bottom}, Point{f.right, 0}});
  const ChartTextMetrics m = measure_chart_text(b);
  for (const ChartScale& scale : start_chart_scales(f, m)) {
    draw_ticks(b, scale);
    draw_labels(b, scale, m);
  }
  return drawing;
}

}  // namespace morvid
