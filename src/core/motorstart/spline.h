#pragma once

// Natural cubic spline through up to 100 points, evaluated at up to 100
// query points.  Self-contained: no state between calls, no allocation.

#include <array>
#include <cstdint>

namespace morvid {

// Arrays of 101 doubles indexed 0 to 100: entry 0 is never used, data points
// occupy entries 1..n and query points entries 1..m.
using TSplineArray = std::array<double, 101>;

inline constexpr std::uint8_t kSplineOk = 0;
inline constexpr std::uint8_t kSplineStepTooSmall = 1;   // |x[i+1] - x[i]| < 1e-15
inline constexpr std::uint8_t kSplineNotIncreasing = 2;  // x[i+1] < x[i]
inline constexpr std::uint8_t kSplineTooFewPoints = 3;   // n < 2

// Builds the natural cubic spline (second derivative zero at both ends)
// through (x[i], y[i]), i = 1..n, with x increasing, and sets yq[k] to its
// value at xq[k] for k = 1..m.  Returns the status:
//   0 success;
//   1 two neighbouring abscissae closer than 1e-15;
//   2 abscissae not increasing;
//   3 fewer than 2 data points.
// Every interval is checked and a later failing interval overwrites the status
// of an earlier one.  With a nonzero status yq is untouched.
//
// Each query uses the piece of the last x[j] (j = 1..n-1) it exceeds
// strictly, or the first piece; so queries below x[1] extrapolate the first
// piece and queries above x[n] the last one.  The arithmetic runs in extended
// precision and every table entry, yq included, is stored as a double.
// n or m above 100 throws RunError "Range check error" before anything is
// computed; m <= 0 evaluates nothing.
std::uint8_t CubicSpline(int n, int m, const TSplineArray& x, const TSplineArray& y, const TSplineArray& xq,
                         TSplineArray& yq);

}  // namespace morvid
