/*
 * Checks the row and the ambient column, reads the tabulated PVC rating, and applies the conduit
 * factor when the cable is enclosed.
 */
#include "core/cable/cable_ampacity.h"

#include <string>

#include "core/cable/tables.h"
#include "core/common/errors.h"

namespace morvid {

double RateCable(int row, int column, bool enclosed) {
  check_cable_row(row);
  if (column < 0 || column > 2)
    throw RunError("Range check error: ambient temperature choice " + std::to_string(column) + " is not in the table");
  // Example: row 0, column 1, enclosed gives 33 * 0.606 = 19.998 A.
  double rating = PvcRatingTable[static_cast<std::size_t>(row)].amps[column];
  if (enclosed) rating = rating * kEnclosedFactor;
  return rating;
}

}  // namespace morvid
