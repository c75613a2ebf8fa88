/*
 * Multiplies the row's millivolts per ampere-metre by length and current, checking each product
 * for overflow or NaN, then scales the result by the circuit factor.
 */
#include "core/cable/cable_volt_drop.h"

#include "core/cable/tables.h"
#include "core/common/checked.h"

namespace morvid {

long double CableDrop(int row, long double length, long double current, CableCircuit circuit) {
  check_cable_row(row);
  // Example: row 0, 10 m, 20 A gives 6.0 * 10 * 20 = 1200 mV; a single-phase circuit doubles it to
  // 2400.
  long double drop = fcheck(CableDropTable[static_cast<std::size_t>(row)].mv_per_amp_metre * length * current);
  switch (circuit) {
    case CableCircuit::SingleCable:
      break;
    case CableCircuit::SinglePhase:
      drop = fcheck(drop * kSinglePhaseFactor);
      break;
    case CableCircuit::ThreePhase:
      drop = fcheck(drop * kThreePhaseFactor);
      break;
  }
  return drop;
}

}  // namespace morvid
