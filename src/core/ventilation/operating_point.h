#pragma once

// The operating point of a cooling fan on a heatsink: where the fan curve
// (pressure the fan develops against flow) crosses the heatsink curve
// (pressure drop against flow).  Both curves are taken as the cooling fan
// chart joins their points, with straight lines: the fan joins all eleven
// points in order; the heatsink starts at its point 0 and joins only the
// points 1 to 10 whose flow is above 0, passing over the others.  Pure
// functions on the records, computed in extended precision.

#include <cstddef>
#include <vector>

#include "core/ventilation/airflow_records.h"

namespace morvid {

// One point of a curve as the chart joins it, with its row in the record.
struct CurvePoint {
  std::size_t row = 0;       // 0 to 10
  long double flow = 0;      // m3/h
  long double pressure = 0;  // Pa
};

// The points each chart curve joins, in drawing order.  A point whose flow
// or pressure is not a finite number ends its curve before it (nothing can
// be drawn there, nor beyond it).
std::vector<CurvePoint> fan_curve_points(const TFanData& fan);
std::vector<CurvePoint> heatsink_curve_points(const THSData& heatsink);

// A place where the two curves meet: a crossing, or a point where they touch
// (a corner of one curve lying on the other counts).  Where a fan segment
// and a heatsink segment lie on one line and overlap, the first point of
// their shared stretch along the fan curve is taken.
struct CurveCrossing {
  long double flow = 0;      // m3/h
  long double pressure = 0;  // Pa
  // The segments it lies on, by the rows of their ends: the fan from row
  // fan_from to fan_from + 1, the heatsink from row heatsink_from to
  // heatsink_to (rows passed over lie between them).
  std::size_t fan_from = 0;
  std::size_t heatsink_from = 0;
  std::size_t heatsink_to = 0;
};

struct OperatingPoint {
  std::size_t fan_points = 0;       // points of the fan curve joined
  std::size_t heatsink_points = 0;  // points of the heatsink curve joined
  // Every place the curves meet, in order along the fan curve (from its row
  // 0 to its row 10); a place reached by several segment pairs (a shared
  // corner) is listed once.  Empty when they do not meet within the points
  // given, and when either curve has fewer than two points.  The first is
  // the operating point.
  std::vector<CurveCrossing> crossings;
};

// Intersects every segment of the fan curve with every segment of the
// heatsink curve.
OperatingPoint find_operating_point(const std::vector<CurvePoint>& fan_curve,
                                    const std::vector<CurvePoint>& heatsink_curve);
OperatingPoint find_operating_point(const TFanData& fan, const THSData& heatsink);

}  // namespace morvid
