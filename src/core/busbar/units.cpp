/*
 * Limits and floor of the ambient for either scale, and the floored ambient in Celsius.
 */
#include "core/busbar/units.h"

namespace morvid {

long double ambient_maximum(bool celsius) { return celsius ? 90 : 192; }

long double ambient_floor(bool celsius) { return celsius ? 30 : 77; }

long double ambient_celsius(long double ambient, bool celsius) {
  // The floor is applied before converting: 50 F is raised to 77 F, giving (77 - 32) * 5 / 9 = 25
  // C.
  const long double floored = ambient < ambient_floor(celsius) ? ambient_floor(celsius) : ambient;
  return celsius ? floored : (floored - 32) * 5 / 9;
}

}  // namespace morvid
