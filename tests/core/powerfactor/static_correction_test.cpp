#include "core/powerfactor/static_correction.h"

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/numtext.h"

namespace morvid {
namespace {

std::string shown(long double kvar) { return fixed_text(kvar, 4, 1); }

TEST(MagnetisingKVAR, IsEightyPercentOfTheMagnetisingKva) {
  EXPECT_NEAR(static_cast<double>(MagnetisingKVAR(10, 400)), 5.5426, 1e-4);
  EXPECT_EQ(shown(MagnetisingKVAR(10, 400)), "5.5");
  EXPECT_EQ(shown(MagnetisingKVAR(0, 400)), "0.0");
  EXPECT_EQ(shown(MagnetisingKVAR(-10, 400)), "-5.5");  // computed as typed
  EXPECT_EQ(shown(MagnetisingKVAR(1000, 11000)), "1.524E+4");
  EXPECT_THROW(MagnetisingKVAR(1e3000L, 1e3000L), FloatError);
}

TEST(Calc_KVAR, WorkedValues) {
  EXPECT_NEAR(Calc_KVAR(10, 89, 0.75), 3.1007, 1e-4);
  EXPECT_EQ(shown(Calc_KVAR(10, 89, 0.75)), "3.1");
  // Already at unity: the tangent to remove is -0.33.
  EXPECT_NEAR(Calc_KVAR(10, 89, 1), -0.33 * 10 / 2 / 0.89, 1e-12);
  EXPECT_EQ(shown(Calc_KVAR(10, 89, 1)), "-1.9");
  // A leading half-load power factor gives a negative angle, as computed.
  EXPECT_LT(Calc_KVAR(10, 89, -0.75), 0);
}

TEST(Calc_KVAR, FaultsRaiseTheFloatingPointErrors) {
  struct Case {
    double P, E, pf;
    FloatError::Kind kind;
  };
  const Case cases[] = {
      {10, 89, 0, FloatError::Kind::DivideByZero},    // power factor 0
      {10, 0, 0.75, FloatError::Kind::DivideByZero},  // efficiency 0
      {0, 0, 0.75, FloatError::Kind::Invalid},        // 0 / 0
      {10, 89, 1.2, FloatError::Kind::Invalid},       // square root of a negative number
      {10, 89, -1.01, FloatError::Kind::Invalid},    {1e308, 1e-300, 0.5, FloatError::Kind::Overflow},
  };
  for (const Case& c : cases) {
    try {
      Calc_KVAR(c.P, c.E, c.pf);
      ADD_FAILURE() << c.P << " " << c.E << " " << c.pf;
    } catch (const FloatError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.P << " " << c.E << " " << c.pf << ": " << e.what();
    }
  }
}

TEST(KvarTable, IsThePublishedTable) {
  for (int c = 0; c < kKvarColumns; ++c) EXPECT_EQ(KvarTable[0][c], 0);
  for (int r = 1; r < kKvarRows; ++r) EXPECT_GT(KvarTable[r][0], KvarTable[r - 1][0]) << r;
  EXPECT_EQ(KvarTable[kKvarRows - 1][0], 250);
  EXPECT_EQ(KvarTable[100][0], 245);
  // The entries that break the run of their column stay as published.
  EXPECT_EQ(KvarTable[35][1], 4.4);  // 20 hp, 2 poles
  EXPECT_EQ(KvarTable[73][3], 35);   // 110 hp, 6 poles
  EXPECT_EQ(KvarTable[91][1], 29);   // 200 hp, 2 poles
  EXPECT_EQ(KvarTable[91][5], 46);   // 200 hp, 10 poles
  // Column sums of the published table catch a mistyped entry anywhere.
  const double sums[kKvarColumns] = {7714.5, 951.65, 1361, 1611, 1942, 2246, 2635.5};
  for (int c = 0; c < kKvarColumns; ++c) {
    double s = 0;
    for (int r = 0; r < kKvarRows; ++r) s += KvarTable[r][c];
    EXPECT_NEAR(s, sums[c], 1e-9) << "column " << c;
  }
  EXPECT_EQ(KvarTable[1][6], 1.25);
  EXPECT_EQ(KvarTable[64][2], 16);
  EXPECT_EQ(KvarTable[101][4], 55);
}

TEST(TableKVAR, RoundsUpToTheNextListedRating) {
  struct Case {
    long double P, n;
    int row;
    bool beyond;
    std::string kvar;
  };
  const Case cases[] = {
      {7.5L, 4, 20, false, "3.0"},                                    // 10.05 hp: the 10.5 hp row
      {0.746L, 2, 1, false, "0.5"},                                   // exactly 1 hp: the 1 hp row, not 1.5
      {0.747L, 12, 2, false, "2.0"},                                  // just above 1 hp
      {0, 2, 0, false, "0.0"},                                        // row 0 catches 0 hp and below
      {-30, 6, 0, false, "0.0"},       {14.9L, 2, 35, false, "4.4"},  // 19.97 hp: the 20 hp row
      {82, 6, 73, false, "35.0"},                                     // 109.9 hp: the 110 hp row
      {149, 10, 91, false, "46.0"},                                   // 199.7 hp: the 200 hp row
      {182.7L, 8, 100, false, "52.0"},                                // 244.9 hp
      {183, 2, 101, true, "22.0"},                                    // 245.3 hp: beyond the table
      {185, 12, 101, true, "63.0"},    {300, 8, 101, true, "55.0"},
  };
  for (const Case& c : cases) {
    const TableLookup t = TableKVAR(c.P, c.n);
    EXPECT_TRUE(t.valid_poles);
    EXPECT_EQ(t.row, c.row) << static_cast<double>(c.P);
    EXPECT_EQ(t.beyond_table, c.beyond) << static_cast<double>(c.P);
    EXPECT_EQ(shown(t.kvar), c.kvar) << static_cast<double>(c.P);
  }
  EXPECT_EQ(static_cast<double>(kTableMaxKw), 186.5);
}

TEST(TableKVAR, PolesMustMatchAColumnExactly) {
  const long double poles[] = {2, 4, 6, 8, 10, 12};
  for (int i = 0; i < 6; ++i) {
    const TableLookup t = TableKVAR(7.5L, poles[i]);
    EXPECT_TRUE(t.valid_poles);
    EXPECT_EQ(t.column, i + 1);
    EXPECT_EQ(t.kvar, KvarTable[20][i + 1]);
  }
  for (const long double n : {0.0L, 1.0L, 3.0L, 2.5L, 2.0000001L, -2.0L, 14.0L}) {
    const TableLookup t = TableKVAR(7.5L, n);
    EXPECT_FALSE(t.valid_poles) << static_cast<double>(n);
    EXPECT_FALSE(t.beyond_table);
  }
}

}  // namespace
}  // namespace morvid
