/*
 * Converts bar dimensions and ambient temperatures entered in inch, foot or Fahrenheit units to
 * millimetres, metres and Celsius.
 */
#include "core/busbar/bar_units.h"

#include "core/common/checked.h"

namespace morvid {

// Width and thickness are scaled by kMmPerInch, while length is divided by kFeetPerMetre.
BarSizeMetric bar_in_metric(long double width, long double thickness, long double length, bool metric) {
  const long double scale = metric ? 1.0L : kMmPerInch;
  return BarSizeMetric{.width = to_double(width * scale),
                       .thickness = to_double(thickness * scale),
                       .length = to_double(metric ? length : length / kFeetPerMetre)};
}

long double ambient_maximum(bool celsius) { return celsius ? 90 : 192; }

long double ambient_floor(bool celsius) { return celsius ? 30 : 77; }

long double ambient_celsius(long double ambient, bool celsius) {
  // Readings below the floor are raised to it, so 20 C reads as 30.
  const long double floored = ambient < ambient_floor(celsius) ? ambient_floor(celsius) : ambient;
  // For example, 77 F gives (77 - 32) * 5 / 9 = 25 C.
  return celsius ? floored : (floored - 32) * 5 / 9;
}

}  // namespace morvid
