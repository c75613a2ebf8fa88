#pragma once

// The units the busbar calculators accept.  The calculations run in
// millimetres, metres and degrees Celsius; widths and thicknesses may be given
// in inches, lengths in feet and the ambient in degrees Fahrenheit.

namespace morvid {

inline constexpr long double kMmPerInch = 25.4L;
inline constexpr long double kFeetPerMetre = 3.2808L;

// A bar's sizes as the calculations take them, in mm and m, from sizes given
// in mm and m, or (not `metric`) in inches and feet.
struct BarSizeMetric {
  double width = 0;      // mm
  double thickness = 0;  // mm
  double length = 0;     // m
};
BarSizeMetric bar_in_metric(long double width, long double thickness, long double length, bool metric);

// The ambient field's limits: 0 to 90 in Celsius, 0 to 192 in Fahrenheit
// (not 194, which is 90 C).
inline constexpr long double kAmbientMinimum = 0;
long double ambient_maximum(bool celsius);

// The lowest ambient the ratings use: 30 in Celsius, 77 in Fahrenheit (which
// is 25 C, not 30).  A lower value is raised to it.
long double ambient_floor(bool celsius);

// The ambient as the calculation uses it: raised to the floor, then in
// degrees Celsius.
long double ambient_celsius(long double ambient, bool celsius);

}  // namespace morvid
