#pragma once

namespace morvid {

// Current rating in amperes of the PVC cable of table row `row` (0 to 25) at
// ambient column `column` (0: 30, 1: 45, 2: 55 degrees Celsius), in free air
// or enclosed in conduit or trunking.  The ratings are used as tabulated: no
// interpolation between ambients, no other derating.  A row or column outside
// the table raises a range error (RunError) before the table is read.
double RateCable(int row, int column, bool enclosed);

}  // namespace morvid
