/*
 * Rates the bar once, then flags each metal whose rating is strictly below the current;
 * overload_warning tests copper first, so its text wins when both are set.
 */
#include "core/busbar/overload.h"

namespace morvid {

BusbarOverload check_overload(double w, double t, double T, double I) {
  BusbarOverload o;
  o.rating = rate_busbar(w, t, T);
  o.aluminium = o.rating.aluminium < I;
  o.copper = o.rating.copper < I;
  return o;
}

const char* overload_warning(const BusbarOverload& o) {
  if (o.copper) return "Current Too high for Alum. or Copper";
  if (o.aluminium) return "Current Too High for Aluminium";
  return "";
}

}  // namespace morvid
