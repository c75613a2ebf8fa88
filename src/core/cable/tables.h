#pragma once

// The built-in cable tables.  Both list the same 26 conductor sizes in the
// same order: metric cross-sections in square millimetres, then American
// Wire Gauge sizes.  The names are shown exactly as written here, leading
// blanks included, so that the sizes line up in the list boxes.

#include <array>

namespace morvid {

constexpr int kCableSizes = 26;

struct PvcRating {
  const char* name;
  double amps[3];  // free air at 30, 45 and 55 degrees Celsius ambient
};

struct CableDropRow {
  const char* name;
  double mv_per_amp_metre;  // copper, millivolts per ampere per metre
};

extern const std::array<PvcRating, kCableSizes> PvcRatingTable;
extern const std::array<CableDropRow, kCableSizes> CableDropTable;

// Cables in conduit or trunking carry this fraction of the free-air rating.
constexpr double kEnclosedFactor = 0.606;

// Throws RunError when `row` is not a row of the tables.
void check_cable_row(int row);

}  // namespace morvid
