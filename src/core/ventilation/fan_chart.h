#pragma once

// The geometry of the cooling fan chart on screen and on the printed page:
// the frame from the drawing area's (or page's) size, the point mapping of
// the fixed scales (air flow 0 to 400 m3/h across, pressure 0 to 200 Pa
// upwards), and the two curves as pixel polylines.  Pure functions, so the
// geometry is checked without drawing anything.

#include <cstdint>
#include <vector>

#include "core/ventilation/airflow_records.h"

namespace morvid {

inline constexpr long double kChartFullFlow = 400.0L;      // m3/h at the frame's right edge
inline constexpr long double kChartFullPressure = 200.0L;  // Pa at the frame's top edge

// Where flow 0 and pressure 0 fall, and the pixel spans of the full scales.
// The spans are extended-precision numbers: the report's flow span is
// 0.95 x page width - left, not a whole number of pixels.
struct FanChartMapping {
  int left = 0;
  long double flow_span = 0;  // pixels from flow 0 to 400 m3/h
  int bottom = 0;
  long double pressure_span = 0;  // pixels from pressure 0 up to 200 Pa
};

struct ChartPixel {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const ChartPixel&, const ChartPixel&) = default;
};

// x = left + integer part of (flow_span x f / 400), y = bottom - integer part
// of (pressure_span x p / 200), in extended precision, cut toward zero; false
// when a coordinate is not a number or does not fit a signed 32-bit integer.
bool map_chart_point(const FanChartMapping& m, long double flow, long double pressure, ChartPixel& out);

// The screen chart in a drawing area of width W and height H.
struct FanScreenFrame {
  int left = 0;           // W div 10
  int right = 0;          // W - 1
  int top = 0;            // 0
  int bottom = 0;         // integer part of 0.9 H
  int pressure_step = 0;  // d = bottom div 10
  int flow_step = 0;      // D = (right - left) div 10
  FanChartMapping mapping() const;
};
FanScreenFrame fan_screen_frame(int width, int height);

// The printed chart on a page of PW by PH device pixels.  The chart is 0.8 PW
// high, unless the two name lines below it (the lower one at bottom + 3 u +
// 4 u div 3, name_line_height high) would then leave the page, as on a
// landscape page: then the chart ends where they still fit.
struct FanReportFrame {
  int line_unit = 0;          // u = PH div 60
  int top = 0;                // 6 u
  int bottom = 0;             // top + integer part of 0.8 PW, or less (above)
  int left = 0;               // PW div 10
  int right = 0;              // integer part of 0.95 PW
  int pressure_step = 0;      // e = (bottom - top) div 10
  int flow_step = 0;          // E = (right - left) div 10
  long double flow_span = 0;  // 0.95 PW - left, uncut
  FanChartMapping mapping() const;
};
FanReportFrame fan_report_frame(int page_width, int page_height, int name_line_height = 0);

// The two curves in drawing order: move to the first point of each, then a
// line to every further one.  The fan joins all eleven points; the heatsink
// starts at its point 0 and joins point i only when its flow is above 0.
// Every point's coordinates are formed, passed-over ones included; at the
// first that cannot be, the drawing stops: that curve ends there and, when
// it is the fan's, the heatsink curve is not drawn at all.
struct FanChartCurves {
  std::vector<ChartPixel> fan;
  std::vector<ChartPixel> heatsink;
  bool stopped = false;  // a coordinate could not be formed
};
FanChartCurves fan_chart_curves(const FanChartMapping& m, const TFanData& fan, const THSData& heatsink);

}  // namespace morvid
