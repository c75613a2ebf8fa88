/*
 * Converts curve values between unit indices. A torque or current goes through percent of the
 * full-load value, and the division and overflow checks come from fdiv and fcheck.
 */
#include "core/motorstart/motor_units.h"

#include "core/common/checked.h"

namespace morvid {

int listed_unit(std::int32_t index, int count) {
  // For example, index 5 with a count of 3 gives percent (0).
  return index >= 0 && index < count ? static_cast<int>(index) : kUnitPercent;
}

namespace {

long double percent_to_torque(long double pct, int to, long double flt) {
  switch (to) {
    case kTorqueNewtonMetres:
      return fcheck(pct * flt / 100);
    case kTorqueFootPounds:
      // For example, 50 % with flt 200 gives 100 N m, or 73.8 ft lbs.
      return fcheck(pct * flt / 100 * kFootPoundsPerNewtonMetre);
    default:
      return pct;
  }
}

long double torque_to_percent(long double v, int from, long double flt) {
  switch (from) {
    case kTorqueNewtonMetres:
      return fdiv(fcheck(v * 100), flt);
    case kTorqueFootPounds:
      // Taking that example back, 73.8 ft lbs gives 7380 / 200 = 36.9, then 36.9 / 0.738 = 50 %.
      return fdiv(fdiv(fcheck(v * 100), flt), kFootPoundsPerNewtonMetre);
    default:
      return v;
  }
}

}  // namespace

long double convert_torque(long double v, int from, int to, long double flt) {
  from = listed_torque_unit(from);
  to = listed_torque_unit(to);
  // Both units are normalised first, so an out-of-list index counts as percent and equal units
  // never divide by flt.
  if (from == to) return v;
  return percent_to_torque(torque_to_percent(v, from, flt), to, flt);
}

long double convert_current(long double v, int from, int to, long double flc) {
  from = listed_current_unit(from);
  to = listed_current_unit(to);
  if (from == to) return v;
  // For example, 300 % with flc 20 A gives 60 A; in the other direction, 60 A gives 6000 / 20 =
  // 300 %.
  if (to == kCurrentAmps) return fcheck(v / 100 * flc);
  return fdiv(fcheck(v * 100), flc);
}

void convert_torques(std::array<long double, 10>& values, int from, int to, long double flt) {
  for (auto& v : values) v = convert_torque(v, from, to, flt);
}

void convert_currents(std::array<long double, 10>& values, int from, int to, long double flc) {
  for (auto& v : values) v = convert_current(v, from, to, flc);
}

}  // namespace morvid
