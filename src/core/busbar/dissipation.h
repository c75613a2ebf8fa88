#pragma once

#include <optional>

#include "core/busbar/overload.h"
#include "core/common/errors.h"

namespace morvid {

// Power dissipated in a rectangular bar and its thermal time constant, for
// aluminium and for copper.
//
// Resistivities 2.62e-6 ohm cm for aluminium and 1.724/2.62 of that for
// copper; densities 2.7 and 8.96 g/cm^3; specific heats 945 and 385 J/(kg K).
// The time constant is the thermal capacity of the bar (mass times specific
// heat) times its thermal resistance to the surroundings, taken as the rise
// the bar's rating allows (90 C for aluminium, 105 C for copper, less the
// ambient) over the power it dissipates at that rating.  It depends on the
// section and the ambient, not on the length or the current.
struct BusbarDissipation {
  // A floating-point fault stops the calculation.  The results are then
  // known only up to `reached`, in the order the window shows them: the
  // overload warnings, then the aluminium dissipation, then the copper
  // dissipation and both time constants together.
  enum class Stage { Nothing, Overload, AluminiumWatts, All };
  Stage reached = Stage::Nothing;
  std::optional<FloatError::Kind> fault;

  BusbarOverload overload;
  double aluminium_watts = 0;          // W
  double copper_watts = 0;             // W
  double aluminium_time_constant = 0;  // s
  double copper_time_constant = 0;     // s
};

// Width w and thickness t in mm, length L in m, current I in A, ambient T in
// degrees Celsius.  A zero width, thickness or length, or an ambient at the
// aluminium limit of 90 C (rating 0), is a division fault; a section with a
// negative w*t*(w+t) an invalid square root.
BusbarDissipation dissipate_busbar(double w, double t, double L, double I, double T);

}  // namespace morvid
