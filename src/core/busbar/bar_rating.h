#pragma once

namespace morvid {

struct BusbarRating {
  double aluminium = 0;  // A
  double copper = 0;     // A
};

// Current ratings of a rectangular bar, width w and thickness t in mm, in an
// ambient of T degrees Celsius.  The rating grows with the square root of
// w*t*(w+t) (section times cooled perimeter) and of the permitted rise above
// ambient: 5.03 A/mm^1.5 at a 60 K rise to 90 C for aluminium, 8.1 A/mm^1.5
// at a 75 K rise to 105 C for copper.  No limits are applied to the inputs; a
// negative section or an ambient above the limit temperature is an invalid
// operation (FloatError).
BusbarRating rate_busbar(double w, double t, double T);

}  // namespace morvid
