// The operating point of any fan on any heatsink (the bytes of a fan file
// followed by those of a heatsink file): no undefined behaviour; every
// crossing found is a finite place on both segments it names, listed in
// order along the fan curve; and every clear crossing of a fan segment with
// a heatsink segment, found here by trying every pair, is among them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/ventilation/airflow_records.h"
#include "core/ventilation/operating_point.h"

namespace {

using morvid::CurvePoint;

// Within the box of the segment from a to b, allowing for rounding.
bool in_box(long double v, long double a, long double b) {
  const long double slack = 1e-9L * std::max({1.0L, std::fabs(a), std::fabs(b)});
  return v >= std::min(a, b) - slack && v <= std::max(a, b) + slack;
}

// Which side of the line from a to b the point p lies on: +1, -1, or 0 when
// too close to tell apart from rounding.
int side(const CurvePoint& a, const CurvePoint& b, const CurvePoint& p) {
  const long double dx = b.flow - a.flow, dy = b.pressure - a.pressure;
  const long double px = p.flow - a.flow, py = p.pressure - a.pressure;
  const long double cross = dx * py - dy * px;
  const long double scale = std::hypot(dx, dy) * std::hypot(px, py);
  if (!std::isfinite(cross) || !std::isfinite(scale) || std::fabs(cross) <= 1e-6L * scale) return 0;
  return cross > 0 ? 1 : -1;
}

// The two segments cross each other inside both, clearly.
bool clear_crossing(const CurvePoint& f0, const CurvePoint& f1, const CurvePoint& h0, const CurvePoint& h1) {
  const int s1 = side(f0, f1, h0), s2 = side(f0, f1, h1);
  const int s3 = side(h0, h1, f0), s4 = side(h0, h1, f1);
  return s1 != 0 && s2 != 0 && s3 != 0 && s4 != 0 && s1 != s2 && s3 != s4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvid;
  if (size < TFanData::kFileSize + THSData::kFileSize) return 0;
  const TFanData fan = decode_fan(std::span<const std::uint8_t, TFanData::kFileSize>(data, TFanData::kFileSize));
  const THSData hs = decode_heatsink(
      std::span<const std::uint8_t, THSData::kFileSize>(data + TFanData::kFileSize, THSData::kFileSize));
  const OperatingPoint op = find_operating_point(fan, hs);
  std::size_t last_fan_from = 0;
  for (const CurveCrossing& c : op.crossings) {
    if (!std::isfinite(c.flow) || !std::isfinite(c.pressure)) std::abort();
    if (c.fan_from + 1 >= op.fan_points || c.fan_from < last_fan_from) std::abort();
    if (c.heatsink_from >= c.heatsink_to || c.heatsink_to >= kAirflowPoints) std::abort();
    last_fan_from = c.fan_from;
    const std::size_t f = c.fan_from;
    const std::size_t h0 = c.heatsink_from;
    const std::size_t h1 = c.heatsink_to;
    if (!in_box(c.flow, fan.AirFlow[f], fan.AirFlow[f + 1]) ||
        !in_box(c.pressure, fan.AirPress[f], fan.AirPress[f + 1]) || !in_box(c.flow, hs.AirFlow[h0], hs.AirFlow[h1]) ||
        !in_box(c.pressure, hs.AirPress[h0], hs.AirPress[h1]))
      std::abort();
  }

  // Every pair of segments, the slow way.
  const std::vector<CurvePoint> fan_curve = fan_curve_points(fan);
  const std::vector<CurvePoint> hs_curve = heatsink_curve_points(hs);
  for (std::size_t i = 0; i + 1 < fan_curve.size(); ++i) {
    for (std::size_t j = 0; j + 1 < hs_curve.size(); ++j) {
      if (!clear_crossing(fan_curve[i], fan_curve[i + 1], hs_curve[j], hs_curve[j + 1])) continue;
      const bool found = std::any_of(op.crossings.begin(), op.crossings.end(), [&](const CurveCrossing& c) {
        return c.fan_from == fan_curve[i].row && c.heatsink_from == hs_curve[j].row &&
               c.heatsink_to == hs_curve[j + 1].row;
      });
      if (!found) std::abort();
    }
  }
  return 0;
}
