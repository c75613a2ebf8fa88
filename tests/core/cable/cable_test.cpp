/*
 * Checks the cable tables and the two cable functions. RateCable looks up a size row and an
 * ambient column and scales the value by 0.606 when the cable is enclosed. CableDrop multiplies
 * the row's drop factor by length and current, then by 2 for single phase or 1.732 for three
 * phase. A row or column outside the tables throws RunError, and an overflowing product throws
 * FloatError.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "core/cable/cable_ampacity.h"
#include "core/cable/cable_volt_drop.h"
#include "core/cable/tables.h"
#include "core/common/errors.h"
#include "core/common/numtext.h"

namespace morvid {
namespace {

TEST(CableTables, SameSizesInBothTablesWithTheirBlanks) {
  // Row i of the rating table and row i of the drop table must name the same size, so one index
  // serves both.
  for (int i = 0; i < kCableSizes; ++i)
    EXPECT_EQ(std::string(PvcRatingTable[i].name), CableDropTable[i].name) << "row " << i;
  // The leading blanks line the sizes up in the list; they are part of the name.
  EXPECT_STREQ(PvcRatingTable[0].name, " 4 mm");
  EXPECT_STREQ(PvcRatingTable[1].name, " 6 mm");
  EXPECT_STREQ(PvcRatingTable[12].name, "240 mm");
  EXPECT_STREQ(PvcRatingTable[13].name, "14 AWG");
  EXPECT_STREQ(PvcRatingTable[22].name, " 1/0 AWG");
  EXPECT_STREQ(PvcRatingTable[25].name, " 4/0 AWG");
}

TEST(RateCable, WorkedValues) {
  const struct {
    int row, column;
    bool enclosed;
    double exact;
    const char* shown;
  } cases[] = {
      {1, 1, false, 42, "42"},            // " 6 mm" at 45 C
      {1, 1, true, 42 * 0.606, "25"},     // 25.452
      {12, 0, true, 526 * 0.606, "319"},  // 318.756
      {25, 2, false, 241, "241"},         // " 4/0 AWG" at 55 C
      {16, 2, false, 40, "40"},           // " 8 AWG": the table value, no interpolation
      {0, 0, false, 42, "42"},           {13, 0, true, 30 * 0.606, "18"},
  };
  for (const auto& c : cases) {
    // exact is the unrounded value. With no decimals, fixed_text rounds 42 x 0.606 = 25.452 down
    // to 25 and 526 x 0.606 = 318.756 up to 319.
    const double r = RateCable(c.row, c.column, c.enclosed);
    EXPECT_EQ(r, c.exact) << "row " << c.row;
    EXPECT_EQ(fixed_text(r, 4, 0), c.shown) << "row " << c.row;
  }
}

TEST(RateCable, OutsideTheTableIsARangeError) {
  // Rows run 0 to 25 and columns 0 to 2. One step past either end throws, and the message names
  // Range.
  for (int row : {-1, 26}) EXPECT_THROW(RateCable(row, 0, false), RunError) << row;
  for (int column : {-1, 3}) EXPECT_THROW(RateCable(0, column, false), RunError) << column;
  try {
    RateCable(-1, 1, false);
    FAIL();
  } catch (const RunError& e) {
    EXPECT_NE(std::string(e.what()).find("Range"), std::string::npos) << e.what();
  }
}

TEST(CableDrop, WorkedValues) {
  const struct {
    int row;
    long double length, current;
    CableCircuit circuit;
    const char* shown;  // 2 decimals
  } cases[] = {
      {1, 1, 10, CableCircuit::SingleCable, "39.00"},      {1, 1, 10, CableCircuit::SinglePhase, "78.00"},
      {1, 1, 10, CableCircuit::ThreePhase, "67.55"},       {12, 100, 200, CableCircuit::SingleCable, "1902.00"},
      {12, 100, 200, CableCircuit::ThreePhase, "3294.26"}, {13, 50, 16, CableCircuit::SinglePhase, "15200.00"},
      {1, -2, 10, CableCircuit::SingleCable, "-78.00"},  // negatives are not refused
      {25, 0, 10, CableCircuit::ThreePhase, "0.00"},
  };
  // Row 1 has factor 3.9: 3.9 x 1 m x 10 A = 39.00 for one cable, 78.00 for single phase and
  // 67.548, shown as 67.55, for three phase.
  for (const auto& c : cases)
    EXPECT_EQ(fixed_text(CableDrop(c.row, c.length, c.current, c.circuit), 15, 2), c.shown) << "row " << c.row;
  // Three phase uses 1.732, not the exact root of 3.
  EXPECT_EQ(CableDrop(1, 1, 10, CableCircuit::ThreePhase), 3.9 * 10.0L * 1.732L);
}

TEST(CableDrop, FaultsStopTheCalculation) {
  EXPECT_THROW(CableDrop(-1, 1, 10, CableCircuit::SingleCable), RunError);
  EXPECT_THROW(CableDrop(26, 1, 10, CableCircuit::SingleCable), RunError);
  try {
    // LDBL_MAX metres times 10 A overflows in the product and comes out as FloatError of kind
    // Overflow, not as RunError.
    CableDrop(0, LDBL_MAX, 10, CableCircuit::SingleCable);
    FAIL();
  } catch (const FloatError& e) {
    EXPECT_EQ(e.kind(), FloatError::Kind::Overflow);
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
}

}  // namespace
}  // namespace morvid
