#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/ventilation/airflow_records.h"

namespace morvid::testing {

// (m3/h, Pa) from row 0; rows not given stay (0, 0).
using AirflowPoints = std::vector<std::pair<double, double>>;

inline TFanData fan_with(const AirflowPoints& points) {
  TFanData f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    f.AirFlow[i] = points[i].first;
    f.AirPress[i] = points[i].second;
  }
  return f;
}

// The heatsink file holds singles: each value is the single nearest to it.
inline THSData heatsink_with(const AirflowPoints& points) {
  THSData h;
  for (std::size_t i = 0; i < points.size(); ++i) {
    h.AirFlow[i] = static_cast<float>(points[i].first);
    h.AirPress[i] = static_cast<float>(points[i].second);
  }
  return h;
}

// A fan falling straight from 100 Pa at no flow to 0 Pa at 400 m3/h.
inline const AirflowPoints kFallingFan = {{0, 100},  {40, 90},  {80, 80},  {120, 70}, {160, 60}, {200, 50},
                                          {240, 40}, {280, 30}, {320, 20}, {360, 10}, {400, 0}};
// A heatsink whose drop grows with the square of the flow: f^2 / 1600 Pa.
// Against kFallingFan the curves cross between 240 and 280 m3/h, where
// 40 - x/4 = 36 + 13x/40 at x = 160/23 past 240: 5680/23 m3/h, 880/23 Pa.
inline const AirflowPoints kSquareHeatsink = {{0, 0},    {40, 1},   {80, 4},   {120, 9},  {160, 16}, {200, 25},
                                              {240, 36}, {280, 49}, {320, 64}, {360, 81}, {400, 100}};

// A fan ending at 200 m3/h with 60 Pa and a heatsink ending there with
// 50 Pa: the lines would meet only at 2000/9 m3/h, beyond the points given.
inline const AirflowPoints kFanEndingAbove = {{0, 100},  {20, 96},  {40, 92},  {60, 88},  {80, 84}, {100, 80},
                                              {120, 76}, {140, 72}, {160, 68}, {180, 64}, {200, 60}};
inline const AirflowPoints kHeatsinkEndingBelow = {{0, 0},    {20, 5},   {40, 10},  {60, 15},  {80, 20}, {100, 25},
                                                   {120, 30}, {140, 35}, {160, 40}, {180, 45}, {200, 50}};

// Rows 2 (negative flow), 4 (no flow, yet a pressure) and 6 to 10 are passed
// over: the curve is 0-1-3-5.  On 1-3, p = 0.4f - 20 meets kFallingFan's
// 100 - f/4 at f = 2400/13, p = 700/13.  Joined, 3-4 and 5-6 would each
// cross that fan too.
inline const AirflowPoints kHeatsinkWithSkippedRows = {{0, 0}, {100, 20}, {-10, 30}, {200, 60}, {0, 80}, {300, 120}};

// A fan with a stall dip, flat at 0 Pa from 160 m3/h, and a heatsink
// dropping f/2 Pa: they cross three times, 60 - 1.25f at 240/7 m3/h,
// 1.5f - 50 at 50 and 170 - 1.25f at 680/7, in that order along the fan.
inline const AirflowPoints kStallingFan = {{0, 60},  {40, 10}, {80, 70}, {120, 20}, {160, 0}, {200, 0},
                                           {240, 0}, {280, 0}, {320, 0}, {360, 0},  {400, 0}};
inline const AirflowPoints kHalfHeatsink = {{0, 0}, {40, 20}, {80, 40}, {120, 60}, {160, 80}, {200, 100}};

}  // namespace morvid::testing
