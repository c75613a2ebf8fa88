/*
 * Checks drop_busbar, which gives each metal's voltage drop for a bar, length, current and
 * circuit, along with overload flags against the rating at the ambient. Single phase doubles the
 * one-bar drop and three phase scales it by 1.732. The ambient moves only the flags. Faults leave
 * reached at the last step done.
 */
#include "core/busbar/volt_drop.h"

#include <gtest/gtest.h>

#include "core/common/numtext.h"

namespace morvid {
namespace {

using Stage = BusbarDrop::Stage;

// For 12 x 3 mm at 80 A over 1 m, aluminium drops 0.0582 V for one bar. That is 0.116 V doubled
// for single phase and 0.101 V times 1.732 for three phase, and 100 m gives 5.822 V. The flags use
// the same 45 C ratings as the loss tests, so 150 A flags aluminium only.
TEST(DropBusbar, WorkedValues) {
  const struct {
    double w, t, L, I, T;
    BusbarCircuit circuit;
    const char *v_al, *v_cu;
    bool al_over, cu_over;
  } cases[] = {
      {12, 3, 1, 80, 45, BusbarCircuit::SingleBar, "0.058", "0.038", false, false},
      {12, 3, 1, 80, 45, BusbarCircuit::SinglePhase, "0.116", "0.077", false, false},
      {12, 3, 1, 80, 45, BusbarCircuit::ThreePhase, "0.101", "0.066", false, false},
      {12, 3, 100, 80, 45, BusbarCircuit::SingleBar, "5.822", "3.831", false, false},
      {12, 3, 1, 150, 45, BusbarCircuit::SingleBar, "0.109", "0.072", true, false},
      {12, 3, 1, 200, 45, BusbarCircuit::SingleBar, "0.146", "0.096", true, true},
      {100, 10, 20, 1000, 40, BusbarCircuit::SingleBar, "0.524", "0.345", false, false},
      {12, 3, 0, 80, 45, BusbarCircuit::ThreePhase, "0.000", "0.000", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.t << " mm, " << c.L << " m, " << c.I << " A, circuit "
                                    << static_cast<int>(c.circuit));
    const BusbarDrop d = drop_busbar(c.w, c.t, c.L, c.I, c.T, c.circuit);
    ASSERT_EQ(d.reached, Stage::All);
    EXPECT_FALSE(d.fault.has_value());
    EXPECT_EQ(fixed_text(d.aluminium_volts, 4, 3), c.v_al);
    EXPECT_EQ(fixed_text(d.copper_volts, 4, 3), c.v_cu);
    EXPECT_EQ(d.overload.aluminium, c.al_over);
    EXPECT_EQ(d.overload.copper, c.cu_over);
  }
}

TEST(DropBusbar, CircuitFactorsAndAmbient) {
  const BusbarDrop bar = drop_busbar(50, 6, 12, 500, 45, BusbarCircuit::SingleBar);
  // 2.62e-6 ohm cm over 50 x 6 mm for 12 m is 1.048 milliohm.
  EXPECT_NEAR(bar.aluminium_volts, 500 * 1.048e-3, 1e-12);
  // The factors are applied as plain multiples of the one-bar drop, so they compare as exact
  // doubles.
  EXPECT_DOUBLE_EQ(drop_busbar(50, 6, 12, 500, 45, BusbarCircuit::SinglePhase).aluminium_volts,
                   2 * bar.aluminium_volts);
  EXPECT_DOUBLE_EQ(drop_busbar(50, 6, 12, 500, 45, BusbarCircuit::ThreePhase).aluminium_volts,
                   1.732 * bar.aluminium_volts);
  EXPECT_NEAR(bar.copper_volts / bar.aluminium_volts, 1.724 / 2.62, 1e-15);
  // The ambient changes the warnings only.
  const BusbarDrop hot = drop_busbar(50, 6, 12, 500, 85, BusbarCircuit::SingleBar);
  // The drop does not depend on the ambient. At 85 C the aluminium rating of 50 x 6 mm falls below
  // 500 A, which it clears at 45 C.
  EXPECT_EQ(hot.aluminium_volts, bar.aluminium_volts);
  EXPECT_EQ(hot.copper_volts, bar.copper_volts);
  EXPECT_FALSE(bar.overload.aluminium);
  EXPECT_TRUE(hot.overload.aluminium);
}

TEST(DropBusbar, FaultsStopAtTheirStep) {
  const struct {
    const char* what;
    double w, t;
    Stage reached;
    FloatError::Kind fault;
  } cases[] = {
      {"zero width", 0, 3, Stage::Overload, FloatError::Kind::DivideByZero},
      {"zero thickness", 12, 0, Stage::Overload, FloatError::Kind::DivideByZero},
      {"negative section", -12, -3, Stage::Nothing, FloatError::Kind::Invalid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A zero side gets past the flags and then divides by the zero section. Both sides negative
    // fail the first step, so nothing is kept.
    const BusbarDrop d = drop_busbar(c.w, c.t, 1, 80, 45, BusbarCircuit::SingleBar);
    EXPECT_EQ(d.reached, c.reached);
    ASSERT_TRUE(d.fault.has_value());
    EXPECT_EQ(*d.fault, c.fault);
  }
  // A zero width rates the bar at 0 A, so both warnings come before the fault.
  const BusbarDrop d = drop_busbar(0, 3, 1, 80, 45, BusbarCircuit::SingleBar);
  EXPECT_TRUE(d.overload.aluminium);
  EXPECT_TRUE(d.overload.copper);
  // The ambient at the aluminium limit is no fault here: no division by the rating.
  EXPECT_EQ(drop_busbar(12, 3, 1, 80, 90, BusbarCircuit::SingleBar).reached, Stage::All);
}

}  // namespace
}  // namespace morvid
