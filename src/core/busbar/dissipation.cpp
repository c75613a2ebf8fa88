#include "core/busbar/dissipation.h"

#include "core/common/checked.h"

namespace morvid {

// Each named quantity is held in double (to_double, which also checks it),
// the intermediate terms of one expression at extended precision.
BusbarDissipation dissipate_busbar(double w, double t, double L, double I, double T) {
  BusbarDissipation d;
  try {
    d.overload = check_overload(w, t, T, I);
    d.reached = BusbarDissipation::Stage::Overload;

    // 2.62 microhm cm times L metres over w*t square millimetres.
    const double r_al = to_double(fdiv(fdiv(L * 2.62e-6L, w), t) * 10000.0L);
    const double r_cu = to_double(fdiv(1.724L * r_al, 2.62L));
    d.aluminium_watts = to_double(static_cast<long double>(I) * I * r_al);
    d.reached = BusbarDissipation::Stage::AluminiumWatts;

    const double p_cu = to_double(fdiv(1.724L * d.aluminium_watts, 2.62L));
    const double m_al = to_double(fdiv(static_cast<long double>(w) * t * L * 2.7L, 1000.0L));   // kg
    const double m_cu = to_double(fdiv(static_cast<long double>(w) * t * L * 8.96L, 1000.0L));  // kg
    // Kelvin per watt: the rise allowed at the rating over the loss at it.
    const double ir_al = d.overload.rating.aluminium;
    const double ir_cu = d.overload.rating.copper;
    const double k_al = to_double(fdiv(fdiv(fdiv(90.0L - T, r_al), ir_al), ir_al));
    const double k_cu = to_double(fdiv(fdiv(fdiv(105.0L - T, r_cu), ir_cu), ir_cu));
    const double tau_al = to_double(k_al * 945.0L * m_al);
    const double tau_cu = to_double(k_cu * 385.0L * m_cu);

    d.copper_watts = p_cu;
    d.aluminium_time_constant = tau_al;
    d.copper_time_constant = tau_cu;
    d.reached = BusbarDissipation::Stage::All;
  } catch (const FloatError& e) {
    d.fault = e.kind();
  }
  return d;
}

}  // namespace morvid
