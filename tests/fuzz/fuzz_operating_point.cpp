// The operating point of any fan on any heatsink (the bytes of a fan file
// followed by those of a heatsink file): no undefined behaviour; every
// crossing found is a finite place on both segments it names, listed in
// order along the fan curve; and every clear crossing of a fan segment with
// a heatsink segment, found here by trying every pair the slow way, is among
// them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/ventilation/airflow_records.h"
#include "core/ventilation/operating_point.h"

namespace {

using morvid::CurveCrossing;
using morvid::CurvePoint;

// Within the box of the segment from a to b, allowing for rounding.
bool in_box(long double v, long double a, long double b) {
  const long double slack = 1e-9L * std::max({1.0L, std::fabs(a), std::fabs(b)});
  return v >= std::min(a, b) - slack && v <= std::max(a, b) + slack;
}

// How far apart two places may be and still be the same place, for two
// segments that meet: rounding in extended precision forms their meeting to
// about 1e-13 of their largest coordinate (1e-19 grown at most a millionfold
// by the angle a clear crossing has), and the heatsink's points hold only
// seven digits, so nearer than 1e-9 of it is the same place on any chart or
// printed figure.
long double same_place_within(const CurvePoint& f0, const CurvePoint& f1, const CurvePoint& h0, const CurvePoint& h1) {
  long double largest = 1;
  for (const CurvePoint* p : {&f0, &f1, &h0, &h1})
    largest = std::max({largest, std::fabs(p->flow), std::fabs(p->pressure)});
  return 1e-9L * largest;
}

// The distance from the place (x, y) to the segment from a to b.
long double distance_to_segment(long double x, long double y, const CurvePoint& a, const CurvePoint& b) {
  const long double dx = b.flow - a.flow, dy = b.pressure - a.pressure;
  const long double length2 = dx * dx + dy * dy;
  long double t = length2 > 0 ? ((x - a.flow) * dx + (y - a.pressure) * dy) / length2 : 0;
  t = std::clamp(t, 0.0L, 1.0L);
  return std::hypot(x - (a.flow + t * dx), y - (a.pressure + t * dy));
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

// Where the two segments cross each other inside both, clearly (every end
// clearly on one side of the other segment's line); false when they do not.
bool clear_crossing(const CurvePoint& f0, const CurvePoint& f1, const CurvePoint& h0, const CurvePoint& h1,
                    long double& x, long double& y) {
  const int s1 = side(f0, f1, h0), s2 = side(f0, f1, h1);
  const int s3 = side(h0, h1, f0), s4 = side(h0, h1, f1);
  if (s1 == 0 || s2 == 0 || s3 == 0 || s4 == 0 || s1 == s2 || s3 == s4) return false;
  // The heatsink's ends lie on either side of the fan's line: the crossing
  // divides the heatsink segment as their distances from that line do.
  const auto distance = [&](const CurvePoint& p) {
    return std::fabs((f1.flow - f0.flow) * (p.pressure - f0.pressure) -
                     (f1.pressure - f0.pressure) * (p.flow - f0.flow));
  };
  const long double u = distance(h0) / (distance(h0) + distance(h1));
  x = h0.flow + u * (h1.flow - h0.flow);
  y = h0.pressure + u * (h1.pressure - h0.pressure);
  return true;
}

const CurvePoint* point_of_row(const std::vector<CurvePoint>& curve, std::size_t row) {
  const auto it = std::find_if(curve.begin(), curve.end(), [&](const CurvePoint& p) { return p.row == row; });
  return it == curve.end() ? nullptr : &*it;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvid;
  if (size < TFanData::kFileSize + THSData::kFileSize) return 0;
  const TFanData fan = decode_fan(std::span<const std::uint8_t, TFanData::kFileSize>(data, TFanData::kFileSize));
  const THSData hs = decode_heatsink(
      std::span<const std::uint8_t, THSData::kFileSize>(data + TFanData::kFileSize, THSData::kFileSize));
  const OperatingPoint op = find_operating_point(fan, hs);
  const std::vector<CurvePoint> fan_curve = fan_curve_points(fan);
  const std::vector<CurvePoint> hs_curve = heatsink_curve_points(hs);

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
    // Not only in both boxes: on both segments.
    const CurvePoint* fan_from = point_of_row(fan_curve, f);
    const CurvePoint* fan_to = point_of_row(fan_curve, f + 1);
    const CurvePoint* hs_from = point_of_row(hs_curve, h0);
    const CurvePoint* hs_to = point_of_row(hs_curve, h1);
    if (!fan_from || !fan_to || !hs_from || !hs_to) std::abort();
    const long double within = same_place_within(*fan_from, *fan_to, *hs_from, *hs_to);
    if (distance_to_segment(c.flow, c.pressure, *fan_from, *fan_to) > within ||
        distance_to_segment(c.flow, c.pressure, *hs_from, *hs_to) > within)
      std::abort();
  }

  // Every pair of segments, the slow way: a clear crossing is listed, or a
  // place the same as it (a crossing reached from two pairs is listed once).
  for (std::size_t i = 0; i + 1 < fan_curve.size(); ++i) {
    for (std::size_t j = 0; j + 1 < hs_curve.size(); ++j) {
      const CurvePoint &f0 = fan_curve[i], &f1 = fan_curve[i + 1], &q0 = hs_curve[j], &q1 = hs_curve[j + 1];
      long double x = 0, y = 0;
      if (!clear_crossing(f0, f1, q0, q1, x, y)) continue;
      const long double within = same_place_within(f0, f1, q0, q1);
      const bool listed = std::any_of(op.crossings.begin(), op.crossings.end(), [&](const CurveCrossing& c) {
        return std::fabs(c.flow - x) <= within && std::fabs(c.pressure - y) <= within;
      });
      if (!listed) std::abort();
    }
  }
  return 0;
}
