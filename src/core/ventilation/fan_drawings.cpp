/*
 * Assembles the fan chart as drawing commands, for the window and for the printed page. Both paths
 * take a frame from fan_chart.h, draw its outline, draw the left pressure scale and the bottom
 * flow scale, and pass the frame's mapping to fan_chart_curves before drawing the result. The page
 * also prints a title above the chart and two name lines below it, with the names converted from
 * code page 1252 to UTF-8.
 */
#include "core/ventilation/fan_drawings.h"

#include <vector>

#include "core/common/chart_mapping.h"
#include "core/common/codepage.h"
#include "core/drawing/chart_scales.h"
#include "core/ventilation/fan_chart.h"

namespace morvid {

namespace {

constexpr int kScaleSteps = 10;

// The pressure labels stand left of the frame, each placed by the width of a
// wider text, which leaves a gap: "  20" by "2000", " 100" by "10000".  The
// label of step k (20 k Pa) sits at `at(k)`; 0 Pa at the bottom, 200 Pa has
// none.
template <class At>
std::vector<ScaleLabel> pressure_labels(int bottom, At at) {
  std::vector<ScaleLabel> labels;
  labels.push_back({.text = "  0", .width_text = "000", .at = bottom});
  for (int k = 1; k < kScaleSteps; ++k) {
    const int pa = 20 * k;
    // Values below 100 get two leading blanks and the rest get one, so "  20" and " 100" are both
    // four characters.
    const std::string text = (pa < 100 ? "  " : " ") + std::to_string(pa);
    labels.push_back({.text = text, .width_text = std::to_string(pa) + "00", .at = at(k)});
  }
  return labels;
}

// The flow labels under the frame at grid lines 1 to 9, each centred by the
// width of the label of half its value ("120" by "60").
std::vector<ScaleLabel> flow_labels(const std::vector<int>& at) {
  std::vector<ScaleLabel> labels;
  for (int i = 1; i < kScaleSteps; ++i)
    labels.push_back({.text = std::to_string(40 * i), .width_text = std::to_string(20 * i), .at = at[i - 1]});
  return labels;
}

// Grid lines or ticks 1 to 9 from `start`.
std::vector<int> steps(int start, int step) { return tick_positions(start, step, kScaleSteps - 1); }

std::vector<Point> points(const std::vector<ChartPixel>& pixels) {
  std::vector<Point> out;
  out.reserve(pixels.size());
  for (const ChartPixel& p : pixels) out.push_back(Point{p.x, p.y});
  return out;
}

// The fifth point returns to the top-left corner, so one polyline closes all four sides.
std::vector<Point> frame(int left, int top, int right, int bottom) {
  return {Point{left, top}, Point{left, bottom}, Point{right, bottom}, Point{right, top}, Point{left, top}};
}

// Fan in the pen in force, heatsink in red, both stopping where a point
// cannot be mapped.
void draw_curves(DrawingBuilder& b, const FanChartCurves& curves, int pen_width) {
  b.polyline(points(curves.fan));
  // The heatsink curve is skipped only when drawing stopped before any heatsink point was formed.
  // A heatsink curve that stopped partway is still drawn up to its last point. Skipping it leaves
  // the pen unchanged.
  if (curves.stopped && curves.heatsink.empty()) return;
  b.set_pen(drawing_colour::red, pen_width);
  b.polyline(points(curves.heatsink));
}

}  // namespace

Drawing fan_chart_drawing(const TFanData& fan, const THSData& heatsink, int width, int height,
                          const TextMeasure& measure) {
  Drawing drawing{.width = width, .height = height, .ground = ColourRole::Face, .elements = {}};
  DrawingBuilder b(drawing, measure);
  // ClearCanvas.
  b.set_brush(Colour::role(ColourRole::Face));
  b.fill_rect(Rect{.x = 0, .y = 0, .width = width, .height = height});

  // DrawAxis.
  const FanScreenFrame f = fan_screen_frame(width, height);
  b.set_font(surface_font(), Colour::role(ColourRole::FaceText));
  const ChartTextMetrics m = measure_chart_text(b);
  b.set_pen(drawing_colour::black);
  b.polyline(frame(f.left, 0, f.right, f.bottom));
  b.set_text_background(Colour::role(ColourRole::Face));

  // On screen, ticks reach one zero's width in from the edge. Label k sits at pressure_step x (10
  // - k); with a step of 27, 20 Pa is at 243 and 180 Pa is at 27.
  const ChartScale pressure{
      .side = ScaleSide::Left,
      .axis = f.left,
      .tick_end = f.left + m.zero_width,
      .ticks = steps(0, f.pressure_step),
      .labels = pressure_labels(f.bottom, [&](int k) { return f.pressure_step * (kScaleSteps - k); })};
  draw_ticks(b, pressure);
  draw_labels(b, pressure, m);
  const std::vector<int> flow_at = steps(f.left, f.flow_step);
  const ChartScale flow{.side = ScaleSide::Bottom,
                        .axis = f.bottom,
                        .tick_end = f.bottom - m.zero_width,
                        .ticks = flow_at,
                        .labels = flow_labels(flow_at)};
  draw_ticks(b, flow);
  draw_labels(b, flow, m);

  // DrawFanCurve.
  draw_curves(b, fan_chart_curves(f.mapping(), fan, heatsink), 1);
  return drawing;
}

FanReportNames fan_report_names(const TFanData& fan, const THSData& heatsink) {
  return FanReportNames{.fan_manufacturer = utf8_from_cp1252(fan.FanMan.str()),
                        .fan_model = utf8_from_cp1252(fan.FanType.str()),
                        .heatsink_manufacturer = utf8_from_cp1252(heatsink.HSMan.str()),
                        .heatsink_type = utf8_from_cp1252(heatsink.HSType.str()),
                        .heatsink_size = utf8_from_cp1252(heatsink.HSSize.str())};
}

Drawing fan_report_page(const TFanData& fan, const THSData& heatsink, const PageSize& page,
                        const TextMeasure& measure) {
  Drawing drawing = report_drawing(page);
  DrawingBuilder b(drawing, measure);
  const int page_width = page.width;
  // u repeats fan_report_frame's line unit, so the title and the name lines fall where the frame
  // left room for them.
  const int u = page.height / 60;
  b.set_font(report_font(18));
  b.text_out(page_width / 4, 3 * u, std::string("    ") + kFanReportTitle + " ");
  b.set_font(report_font(12));
  // The frame is computed after the 12-point font is set, so text_height gives the name line
  // height the frame reserves.
  const FanReportFrame f = fan_report_frame(page_width, page.height, b.text_height());

  // PrintAxis.
  const ChartTextMetrics m = measure_chart_text(b);
  b.set_pen(drawing_colour::black, 5);
  b.polyline(frame(f.left, f.top, f.right, f.bottom));
  b.set_pen(drawing_colour::black, 1);
  // On the page, ticks run across to the opposite side as grid lines, and labels are offset by
  // top. With top 300 and a step of 192, 20 Pa sits at 300 + 1728 = 2028.
  const ChartScale pressure{
      .side = ScaleSide::Left,
      .axis = f.left,
      .tick_end = f.right,
      .ticks = steps(f.top, f.pressure_step),
      .labels = pressure_labels(f.bottom, [&](int k) { return f.top + f.pressure_step * (kScaleSteps - k); })};
  draw_ticks(b, pressure);
  draw_labels(b, pressure, m);
  const std::vector<int> flow_at = steps(f.left, f.flow_step);
  const ChartScale flow{
      .side = ScaleSide::Bottom, .axis = f.bottom, .tick_end = f.top, .ticks = flow_at, .labels = flow_labels(flow_at)};
  draw_ticks(b, flow);
  draw_labels(b, flow, m);

  // The curves, 5 units wide.
  b.set_pen(drawing_colour::black, 5);
  draw_curves(b, fan_chart_curves(f.mapping(), fan, heatsink), 5);

  // The two name lines.
  const FanReportNames names = fan_report_names(fan, heatsink);
  const int y1 = f.bottom + 3 * u;
  const int y2 = y1 + (4 * u) / 3;
  b.text_out(page_width / 10, y1, "Fan         : ");
  b.text_out(page_width / 3, y1, names.fan_manufacturer);
  b.text_out(page_width / 2, y1, names.fan_model);
  b.text_out(page_width / 10, y2, "Heatsink    :");
  b.text_out(page_width / 3, y2, names.heatsink_manufacturer);
  // The heatsink line prints the length before the model, separated by two blanks.
  b.text_out(page_width / 2, y2, names.heatsink_size + "  " + names.heatsink_type);
  return drawing;
}

}  // namespace morvid
