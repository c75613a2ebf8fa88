#pragma once

#include "core/busbar/bar_rating.h"

namespace morvid {

// Whether a current exceeds the ratings of a bar (rate_busbar): the warning
// the dissipation and voltage-drop windows give before their results.
struct BusbarOverload {
  BusbarRating rating;
  bool aluminium = false;  // the aluminium rating is below the current
  bool copper = false;     // the copper rating is below the current
};

// Width w and thickness t in mm, ambient T in degrees Celsius, current I in
// A.  Throws FloatError where rate_busbar does.
BusbarOverload check_overload(double w, double t, double T, double I);

// The warning line naming the worse case: "Current Too high for Alum. or
// Copper", "Current Too High for Aluminium", or "" within both ratings.
const char* overload_warning(const BusbarOverload& overload);

}  // namespace morvid
