#include "core/ventilation/operating_point.h"

#include <algorithm>
#include <cmath>

namespace morvid {

namespace {

// Rounding may put a meeting at a segment's end a hair outside it, or one
// corner at two slightly different places when reached from two segments.
// Parameters within this of 0 or 1 count as the end; places within this,
// relative to their size, are the same place.
constexpr long double kEndTolerance = 1e-12L;

struct Vec {
  long double x = 0;
  long double y = 0;
};

Vec operator-(const CurvePoint& a, const CurvePoint& b) { return {.x = a.flow - b.flow, .y = a.pressure - b.pressure}; }
long double cross(const Vec& a, const Vec& b) { return a.x * b.y - a.y * b.x; }
long double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y; }

bool within(long double t) { return t >= -kEndTolerance && t <= 1 + kEndTolerance; }

bool same_place(const CurveCrossing& a, const CurveCrossing& b) {
  const auto close = [](long double u, long double v) {
    return std::fabs(u - v) <= kEndTolerance * std::max({1.0L, std::fabs(u), std::fabs(v)});
  };
  return close(a.flow, b.flow) && close(a.pressure, b.pressure);
}

// The point at parameter t of the segment from a to b, its ends exact.
CurvePoint along(const CurvePoint& a, const CurvePoint& b, long double t) {
  t = std::clamp(t, 0.0L, 1.0L);
  if (t == 0) return a;
  if (t == 1) return b;
  return {.row = a.row, .flow = a.flow + t * (b.flow - a.flow), .pressure = a.pressure + t * (b.pressure - a.pressure)};
}

// A place where two segments meet lies within the boxes of both: one
// formed a hair outside by rounding is brought back, and a meeting accepted
// by the end tolerance on a very long segment but outside the other's box
// is none.
bool in_both_boxes(const CurvePoint& p0, const CurvePoint& p1, const CurvePoint& q0, const CurvePoint& q1,
                   CurvePoint& at) {
  const auto fit = [](long double& v, long double a0, long double a1, long double b0, long double b1) {
    const long double lo = std::max(std::min(a0, a1), std::min(b0, b1));
    const long double hi = std::min(std::max(a0, a1), std::max(b0, b1));
    if (lo > hi) return false;
    v = std::clamp(v, lo, hi);
    return true;
  };
  return fit(at.flow, p0.flow, p1.flow, q0.flow, q1.flow) &&
         fit(at.pressure, p0.pressure, p1.pressure, q0.pressure, q1.pressure);
}

// Where the fan segment p0-p1 first meets the heatsink segment q0-q1, as
// the parameter t along the fan segment and the place; false when they do
// not meet.
bool meet(const CurvePoint& p0, const CurvePoint& p1, const CurvePoint& q0, const CurvePoint& q1, long double& t,
          CurvePoint& at) {
  const Vec r = p1 - p0;
  const Vec s = q1 - q0;
  const Vec w = q0 - p0;
  const long double denom = cross(r, s);
  if (denom != 0) {
    t = cross(w, s) / denom;
    const long double u = cross(w, r) / denom;
    if (!within(t) || !within(u)) return false;
    // The place is formed on the shorter segment, whose parameter carries
    // the smaller error; at its end, that corner is taken exactly.
    const auto at_end = [](long double v) { return v <= kEndTolerance || v >= 1 - kEndTolerance; };
    if (dot(r, r) <= dot(s, s))
      at = along(p0, p1, at_end(t) ? std::round(t) : t);
    else
      at = along(q0, q1, at_end(u) ? std::round(u) : u);
    t = std::clamp(t, 0.0L, 1.0L);
    return true;
  }
  const long double rr = dot(r, r);
  const long double ss = dot(s, s);
  if (rr == 0 && ss == 0) {  // two single points
    if (w.x != 0 || w.y != 0) return false;
    t = 0;
    at = p0;
    return true;
  }
  if (rr == 0) {  // the fan segment is a point: does it lie on the heatsink segment?
    const Vec v = p0 - q0;
    if (cross(s, v) != 0) return false;
    const long double u = dot(v, s) / ss;
    if (!within(u)) return false;
    t = 0;
    at = p0;
    return true;
  }
  // Parallel, or the heatsink segment is a point: only a common line meets.
  if (cross(w, r) != 0) return false;
  const long double t0 = dot(w, r) / rr;
  const long double t1 = dot(q1 - p0, r) / rr;
  const long double first = std::max(0.0L, std::min(t0, t1));
  const long double last = std::min(1.0L, std::max(t0, t1));
  if (first > last + kEndTolerance) return false;
  t = first;
  at = along(p0, p1, first);
  return true;
}

template <class Value>
std::vector<CurvePoint> curve_points(const std::array<Value, kAirflowPoints>& flow,
                                     const std::array<Value, kAirflowPoints>& pressure, bool skip_no_flow) {
  std::vector<CurvePoint> out;
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    // The chart forms the coordinates of every point, passed over or not,
    // and stops at the first it cannot form.
    if (!std::isfinite(flow[i]) || !std::isfinite(pressure[i])) break;
    if (skip_no_flow && i > 0 && flow[i] <= 0) continue;
    out.push_back({.row = i, .flow = flow[i], .pressure = pressure[i]});
  }
  return out;
}

}  // namespace

std::vector<CurvePoint> fan_curve_points(const TFanData& fan) { return curve_points(fan.AirFlow, fan.AirPress, false); }

std::vector<CurvePoint> heatsink_curve_points(const THSData& heatsink) {
  return curve_points(heatsink.AirFlow, heatsink.AirPress, true);
}

OperatingPoint find_operating_point(const std::vector<CurvePoint>& fan_curve,
                                    const std::vector<CurvePoint>& heatsink_curve) {
  OperatingPoint result{.fan_points = fan_curve.size(), .heatsink_points = heatsink_curve.size(), .crossings = {}};
  struct Found {
    long double t = 0;
    CurveCrossing crossing;
  };
  std::vector<Found> on_segment;
  for (std::size_t i = 0; i + 1 < fan_curve.size(); ++i) {
    on_segment.clear();
    for (std::size_t j = 0; j + 1 < heatsink_curve.size(); ++j) {
      long double t = 0;
      CurvePoint at;
      const CurvePoint& p0 = fan_curve[i];
      const CurvePoint& p1 = fan_curve[i + 1];
      const CurvePoint& q0 = heatsink_curve[j];
      const CurvePoint& q1 = heatsink_curve[j + 1];
      if (!meet(p0, p1, q0, q1, t, at) || !in_both_boxes(p0, p1, q0, q1, at)) continue;
      on_segment.push_back({.t = t,
                            .crossing = {.flow = at.flow,
                                         .pressure = at.pressure,
                                         .fan_from = fan_curve[i].row,
                                         .heatsink_from = heatsink_curve[j].row,
                                         .heatsink_to = heatsink_curve[j + 1].row}});
    }
    std::stable_sort(on_segment.begin(), on_segment.end(), [](const Found& a, const Found& b) { return a.t < b.t; });
    for (const Found& f : on_segment) {
      const bool seen = std::any_of(result.crossings.begin(), result.crossings.end(),
                                    [&](const CurveCrossing& c) { return same_place(c, f.crossing); });
      if (!seen) result.crossings.push_back(f.crossing);
    }
  }
  return result;
}

OperatingPoint find_operating_point(const TFanData& fan, const THSData& heatsink) {
  return find_operating_point(fan_curve_points(fan), heatsink_curve_points(heatsink));
}

}  // namespace morvid
