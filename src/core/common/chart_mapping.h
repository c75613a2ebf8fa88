#pragma once

// Integer geometry shared by the charts and the printed reports: cutting a
// computed coordinate to a pixel, and evenly spaced tick positions.  Pure
// functions, so the geometry can be checked without drawing anything.

#include <cstdint>
#include <optional>
#include <vector>

namespace morvid {

// The coordinate cut toward zero, or nothing when it is not a number or does
// not fit a signed 32-bit integer (a drawing stops at such a point).
std::optional<std::int32_t> pixel_from(long double coordinate);

// `count` positions start + step, start + 2 step, ..., start + count step
// (step may be negative).
std::vector<int> tick_positions(int start, int step, int count);

}  // namespace morvid
