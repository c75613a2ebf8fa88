/*
 * Computes the pixel geometry of the cooling fan chart: the screen and page frames, the mapping of
 * flow and pressure to pixels, and the two curves. Each frame's mapping() feeds fan_chart_curves,
 * which calls map_chart_point for every record point, fan points first and then heatsink points.
 */
#include "core/ventilation/fan_chart.h"

#include <algorithm>
#include <cmath>

#include "core/common/chart_mapping.h"

namespace morvid {

namespace {

// origin + integer part of `offset`, when both the cut and the sum fit.
bool add_cut(int origin, long double offset, std::int32_t& out) {
  // The offset is cut to a 32-bit integer first, and then the sum is checked again, so a large
  // origin plus a cut that fits can still fail.
  const std::optional<std::int32_t> cut = pixel_from(offset);
  if (!cut) return false;
  const std::optional<std::int32_t> sum = pixel_from(static_cast<long double>(origin) + static_cast<long double>(*cut));
  if (!sum) return false;
  out = *sum;
  return true;
}

}  // namespace

bool map_chart_point(const FanChartMapping& m, long double flow, long double pressure, ChartPixel& out) {
  ChartPixel p;
  // Example with W 400 and H 300: left is 40 and flow_span is 359. Flow 100 gives x = 40 + 89 =
  // 129, and pressure 50 gives y = 270 - 67 = 203. out changes only when both coordinates fit.
  if (!add_cut(m.left, m.flow_span * flow / kChartFullFlow, p.x)) return false;
  if (!add_cut(m.bottom, -std::trunc(m.pressure_span * pressure / kChartFullPressure), p.y)) return false;
  out = p;
  return true;
}

FanChartMapping FanScreenFrame::mapping() const {
  return FanChartMapping{.left = left,
                         .flow_span = static_cast<long double>(right - left),
                         .bottom = bottom,
                         .pressure_span = static_cast<long double>(bottom - top)};
}

FanScreenFrame fan_screen_frame(int width, int height) {
  FanScreenFrame f;
  f.left = width / 10;
  f.right = width - 1;
  f.top = 0;
  f.bottom = static_cast<int>(std::trunc(0.9L * height));
  f.pressure_step = f.bottom / 10;
  f.flow_step = (f.right - f.left) / 10;
  return f;
}

FanChartMapping FanReportFrame::mapping() const {
  return FanChartMapping{
      .left = left, .flow_span = flow_span, .bottom = bottom, .pressure_span = static_cast<long double>(bottom - top)};
}

FanReportFrame fan_report_frame(int page_width, int page_height, int name_line_height) {
  FanReportFrame f;
  f.line_unit = page_height / 60;
  f.top = 6 * f.line_unit;
  f.bottom = f.top + static_cast<int>(std::trunc(0.8L * page_width));
  const int below_chart = 3 * f.line_unit + (4 * f.line_unit) / 3 + name_line_height;
  // On a 3000 by 2400 landscape page with name height 40, u is 40, top is 240 and bottom 2640 is
  // cut to 2400 - 213 = 2187. The max keeps bottom from falling above top on a tiny page.
  f.bottom = std::max(f.top, std::min(f.bottom, page_height - below_chart));
  f.left = page_width / 10;
  f.right = static_cast<int>(std::trunc(0.95L * page_width));
  f.pressure_step = (f.bottom - f.top) / 10;
  f.flow_step = (f.right - f.left) / 10;
  f.flow_span = 0.95L * page_width - f.left;
  return f;
}

FanChartCurves fan_chart_curves(const FanChartMapping& m, const TFanData& fan, const THSData& heatsink) {
  FanChartCurves c;
  ChartPixel p;
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    if (!map_chart_point(m, fan.AirFlow[i], fan.AirPress[i], p)) {
      c.stopped = true;
      return c;
    }
    c.fan.push_back(p);
  }
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    if (!map_chart_point(m, heatsink.AirFlow[i], heatsink.AirPress[i], p)) {
      c.stopped = true;
      return c;
    }
    // The heatsink point is mapped before the flow test, so a passed-over point that cannot be
    // mapped still stops the curve.
    if (i == 0 || heatsink.AirFlow[i] > 0) c.heatsink.push_back(p);
  }
  return c;
}

}  // namespace morvid
