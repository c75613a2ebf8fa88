#pragma once

#include <optional>

#include "core/busbar/overload.h"
#include "core/common/errors.h"

namespace morvid {

// The circuit the bar belongs to.  The drop of a single bar is doubled for
// a single-phase circuit (go and return) and multiplied by 1.732 for a
// three-phase one (line-to-line drop of a balanced load).
enum class BusbarCircuit { SingleBar, SinglePhase, ThreePhase };

// Voltage drop along a rectangular bar of aluminium (2.62e-6 ohm cm) and of
// copper (1.724/2.62 of that), resistive only.
struct BusbarDrop {
  // A floating-point fault stops the calculation; the results are then
  // known only up to `reached`: the overload warnings come first, the two
  // drops together after them.
  enum class Stage { Nothing, Overload, All };
  Stage reached = Stage::Nothing;
  std::optional<FloatError::Kind> fault;

  BusbarOverload overload;
  double aluminium_volts = 0;
  double copper_volts = 0;
};

// Width w and thickness t in mm, length L in m, current I in A, ambient T in
// degrees Celsius (used only for the overload warnings).  A zero width or
// thickness is a division fault; a section with a negative w*t*(w+t) an
// invalid square root.
BusbarDrop drop_busbar(double w, double t, double L, double I, double T, BusbarCircuit circuit);

}  // namespace morvid
