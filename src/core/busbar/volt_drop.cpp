/*
 * Computes the overload flags, then the resistive drop of one aluminium bar, scales it by the
 * circuit factor, and derives copper from it by the resistivity ratio; a FloatError leaves the try
 * block and records its kind, with `reached` left at the last stage completed.
 */
#include "core/busbar/volt_drop.h"

#include "core/common/checked.h"

namespace morvid {

BusbarDrop drop_busbar(double w, double t, double L, double I, double T, BusbarCircuit circuit) {
  BusbarDrop d;
  try {
    d.overload = check_overload(w, t, T, I);
    d.reached = BusbarDrop::Stage::Overload;

    // Example: w = 100, t = 10, L = 1 gives 2.62e-6 / 100 / 10 * 10000 = 2.62e-5 ohm.
    const double r_al = to_double(fdiv(fdiv(L * 2.62e-6L, w), t) * 10.0L * 1000.0L);  // ohms
    double v = to_double(static_cast<long double>(I) * r_al);
    // 1.732, not the exact square root of 3: the figure engineers use.
    if (circuit == BusbarCircuit::SinglePhase) v = to_double(v * 2.0L);
    if (circuit == BusbarCircuit::ThreePhase) v = to_double(v * 1.732L);
    const double v_cu = to_double(fdiv(v * 1.724L, 2.62L));

    d.aluminium_volts = v;
    d.copper_volts = v_cu;
    d.reached = BusbarDrop::Stage::All;
  } catch (const FloatError& e) {
    d.fault = e.kind();
  }
  return d;
}

}  // namespace morvid
