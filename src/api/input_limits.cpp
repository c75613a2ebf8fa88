/*
 * Checks a number against a lower bound that may be open and an inclusive upper bound, and writes
 * the same bounds as text for help and for the out-of-range message.
 */
#include "api/input_limits.h"

#include <cmath>

#include "core/common/numtext.h"

namespace morvid::api {

bool Limits::admits(long double v) const {
  if (std::isnan(v)) return false;
  // NaN is refused explicitly; kBarSize's open low end refuses 0 but admits any positive value.
  return (low_open ? v > low : v >= low) && v <= high;
}

long double Limits::least() const { return low_open ? std::nextafter(low, kNoEnd) : low; }

std::string Limits::text() const {
  const bool bounded_below = std::isfinite(low);
  const bool bounded_above = std::isfinite(high);
  if (bounded_below && bounded_above) return general_text(low) + " to " + general_text(high);
  if (bounded_below) return low_open ? "more than " + general_text(low) : general_text(low) + " or more";
  if (bounded_above) return general_text(high) + " or less";
  return "none";
}

std::string out_of_range(const Limits& limits) { return "Number out of range (" + limits.text() + ")"; }

}  // namespace morvid::api
