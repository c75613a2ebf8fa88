/*
 * Checks dissipate_busbar, which gives each metal's loss in watts, its thermal time constant and
 * its overload flag against the busbar rating. It also records in reached how far the steps got,
 * and in fault the FloatError kind that stopped them. What was computed before a fault is kept.
 * The tests trace worked values, the strict overload comparison, the copper to aluminium loss
 * ratio and the time constant's independence from length and current.
 */
#include "core/busbar/dissipation.h"

#include <gtest/gtest.h>

#include "core/common/numtext.h"

namespace morvid {
namespace {

using Stage = BusbarDissipation::Stage;

// Loss goes with the square of the current and in step with length: 80 A to 200 A raises aluminium
// 4.66 W to 29.1 W, and 10 m gives ten times 1 m. The flags follow the 45 C ratings of 12 x 3 mm,
// 101.2 A aluminium and 168.4 A copper, so 150 A flags aluminium alone.
TEST(DissipateBusbar, WorkedValues) {
  const struct {
    double w, t, L, I, T;
    const char *p_al, *p_cu, *tau_al, *tau_cu;
    bool al_over, cu_over;
  } cases[] = {
      {12, 3, 1, 80, 45, "4.7", "3.1", "554.3", "549.0", false, false},
      {12, 3, 1, 150, 45, "16.4", "10.8", "554.3", "549.0", true, false},
      {12, 3, 1, 200, 45, "29.1", "19.2", "554.3", "549.0", true, true},
      {12, 3, 10, 80, 45, "46.6", "30.6", "554.3", "549.0", false, false},
      {100, 10, 2, 1000, 40, "52.4", "34.5", "2100.0", "2079.0", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.t << " mm, " << c.L << " m, " << c.I << " A, " << c.T << " C");
    const BusbarDissipation d = dissipate_busbar(c.w, c.t, c.L, c.I, c.T);
    ASSERT_EQ(d.reached, Stage::All);
    EXPECT_FALSE(d.fault.has_value());
    EXPECT_EQ(fixed_text(d.aluminium_watts, 4, 1), c.p_al);
    EXPECT_EQ(fixed_text(d.copper_watts, 4, 1), c.p_cu);
    EXPECT_EQ(fixed_text(d.aluminium_time_constant, 4, 1), c.tau_al);
    EXPECT_EQ(fixed_text(d.copper_time_constant, 4, 1), c.tau_cu);
    EXPECT_EQ(d.overload.aluminium, c.al_over);
    EXPECT_EQ(d.overload.copper, c.cu_over);
  }
}

TEST(DissipateBusbar, OverloadIsStrictlyAboveTheRating) {
  const BusbarRating r = rate_busbar(12, 3, 45);
  // A current equal to the aluminium rating must not flag it. A current a few units in the last
  // place above the larger copper rating flags both metals.
  const BusbarDissipation at = dissipate_busbar(12, 3, 1, r.aluminium, 45);
  EXPECT_FALSE(at.overload.aluminium);
  const BusbarDissipation above = dissipate_busbar(12, 3, 1, r.copper * (1 + 1e-15), 45);
  EXPECT_TRUE(above.overload.aluminium);
  EXPECT_TRUE(above.overload.copper);
}

TEST(DissipateBusbar, CopperLossIsTheResistivityRatioOfAluminiums) {
  const BusbarDissipation d = dissipate_busbar(40, 5, 3.5, 400, 35);
  // Only the resistivity differs between the metals, so the loss ratio is 1.724 to 2.62 to within
  // rounding.
  EXPECT_NEAR(d.copper_watts / d.aluminium_watts, 1.724 / 2.62, 1e-15);
  // Aluminium 2.62e-6 ohm cm over 40 x 5 mm for 3.5 m is 458.5 microhm.
  EXPECT_NEAR(d.aluminium_watts, 400.0 * 400.0 * 458.5e-6, 1e-9);
}

TEST(DissipateBusbar, TimeConstantDependsOnTheSectionOnly) {
  const BusbarDissipation base = dissipate_busbar(25, 6, 1, 100, 50);
  // The cases include a negative current, which squares the same, and a length of 120 m. None of
  // them moves either time constant.
  for (const auto& [L, I] : {std::pair{0.3, 10.0}, {7.0, 2500.0}, {120.0, -40.0}}) {
    const BusbarDissipation d = dissipate_busbar(25, 6, L, I, 50);
    EXPECT_NEAR(d.aluminium_time_constant, base.aluminium_time_constant, 1e-9 * base.aluminium_time_constant);
    EXPECT_NEAR(d.copper_time_constant, base.copper_time_constant, 1e-9 * base.copper_time_constant);
  }
  // A warmer ambient leaves less rise, but the rating, and with it the loss at
  // the rating, falls in proportion: the thermal resistance stays the same.
  const BusbarDissipation warm = dissipate_busbar(25, 6, 1, 100, 80);
  EXPECT_NEAR(warm.aluminium_time_constant, base.aluminium_time_constant, 1e-9 * base.aluminium_time_constant);
}

// A fault keeps what was computed before it, in the order of the display.
TEST(DissipateBusbar, FaultsStopAtTheirStep) {
  // The first case, a zero width, rates the bar at 0 A, so the flags are set before the zero
  // section divides. The fourth case, a zero length, keeps the aluminium loss of 0 and faults
  // after it. 1e160 A overflows when the loss squares it, so only the flags stay.
  const struct {
    const char* what;
    double w, t, L, I, T;
    Stage reached;
    FloatError::Kind fault;
  } cases[] = {
      {"zero width", 0, 3, 1, 80, 45, Stage::Overload, FloatError::Kind::DivideByZero},
      {"zero thickness", 12, 0, 1, 80, 45, Stage::Overload, FloatError::Kind::DivideByZero},
      {"zero width and length", 0, 3, 0, 80, 45, Stage::Overload, FloatError::Kind::Invalid},
      {"zero length", 12, 3, 0, 80, 45, Stage::AluminiumWatts, FloatError::Kind::DivideByZero},
      {"aluminium rating 0", 12, 3, 1, 80, 90, Stage::AluminiumWatts, FloatError::Kind::Invalid},
      {"negative section", -12, -3, 1, 80, 45, Stage::Nothing, FloatError::Kind::Invalid},
      {"overflowing loss", 12, 3, 1, 1e160, 45, Stage::Overload, FloatError::Kind::Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const BusbarDissipation d = dissipate_busbar(c.w, c.t, c.L, c.I, c.T);
    EXPECT_EQ(d.reached, c.reached);
    ASSERT_TRUE(d.fault.has_value());
    EXPECT_EQ(*d.fault, c.fault);
  }
}

TEST(DissipateBusbar, ZeroLengthKeepsWarningsAndAluminiumLoss) {
  // 150 A overloads the 12 x 3 aluminium (101.2 A) but not the copper (168.4 A). Both flags and
  // the zero aluminium loss survive the later fault.
  const BusbarDissipation d = dissipate_busbar(12, 3, 0, 150, 45);
  EXPECT_TRUE(d.overload.aluminium);
  EXPECT_FALSE(d.overload.copper);
  EXPECT_EQ(fixed_text(d.aluminium_watts, 4, 1), "0.0");
}

TEST(DissipateBusbar, NegativeLengthOrSingleNegativeDimensionIsNoFault) {
  // The rating's section term stays positive when only one side is negative.
  const BusbarDissipation d = dissipate_busbar(-12, 3, 1, 80, 45);
  // A single negative side runs every step and yields a negative loss instead of a fault. A
  // negative length does the same.
  EXPECT_EQ(d.reached, Stage::All);
  EXPECT_LT(d.aluminium_watts, 0);
  EXPECT_EQ(dissipate_busbar(12, 3, -1, 80, 45).reached, Stage::All);
}

}  // namespace
}  // namespace morvid
