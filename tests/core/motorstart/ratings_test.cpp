/*
 * Tests the motor-start rating helpers. full_load_torque works out a 2-pole torque from power, kW
 * flag and frequency, then scales it by half the pole count. calculate_motor_torque parses text
 * and stores frequency, then torque, then amps, and stops at the first failure. convert_torque and
 * convert_current go through percent of the full-load value; unknown unit indices count as percent
 * for torque and amps for current.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/common/errors.h"
#include "core/common/numtext.h"
#include "core/motorstart/motor_data.h"
#include "core/motorstart/motor_units.h"

namespace morvid {
namespace {

TEST(FullLoadTorque, WorkedValues) {
  // 10 kW at 50 Hz: 10 x 9600 / 50 / 60 = 32 N m for 2 poles. Pole counts 0 and 5 also give 32, 4
  // poles give 64 and 12 poles give 192.
  EXPECT_EQ(general_text(full_load_torque(10, true, 50, 0)), "32");  // design defaults, no pole chosen
  EXPECT_EQ(general_text(full_load_torque(10, true, 50, 2)), "32");
  EXPECT_EQ(general_text(full_load_torque(10, true, 50, 4)), "64");
  // Horsepower multiplies by 0.746: 64 x 0.746 = 47.744.
  EXPECT_EQ(general_text(full_load_torque(10, false, 50, 4)), "47.744");
  EXPECT_EQ(general_text(full_load_torque(10, true, 50, 12)), "192");
  EXPECT_EQ(general_text(full_load_torque(10, true, 50, 5)), "32") << "a pole count without a button";
  EXPECT_EQ(torque_label_text(full_load_torque(10, true, 50, 0)), "32 NM");
  // Rounded to double once before the pole factor, as the stored value is.
  const double two_pole = full_load_torque(7.3L, true, 60, 0);
  // 6 poles is the stored 2-pole double times 3 in long double, so the 2-pole value is rounded
  // before the pole factor.
  EXPECT_EQ(full_load_torque(7.3L, true, 60, 6), static_cast<double>(static_cast<long double>(two_pole) * 3));
}

TEST(FullLoadTorque, ZeroFrequencyIsAFloatingPointFault) {
  try {
    // 10 / 0 is division by zero, while 0 / 0 below is an invalid operation; both surface as
    // FloatError with those messages.
    full_load_torque(10, true, 0, 4);
    ADD_FAILURE();
  } catch (const FloatError& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
  try {
    full_load_torque(0, true, 0, 4);
    ADD_FAILURE();
  } catch (const FloatError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
}

TEST(CalculateMotorTorque, SetsTheThreeQuantities) {
  MotorRatings r;
  MotorEditorValues ed;  // the editor's design values
  calculate_motor_torque(ed, r);
  EXPECT_EQ(r.LineFrequency, 50);
  EXPECT_EQ(r.FullLoadTorque, 32);
  EXPECT_EQ(r.FullLoadAmps, 20);
  // The blanks around 7.5 are accepted. With 8 poles at 60 Hz in horsepower, this gives the 2-pole
  // value times 4.
  calculate_motor_torque("60", " 7.5 ", false, 8, "11.25", r);
  EXPECT_EQ(r.LineFrequency, 60);
  EXPECT_DOUBLE_EQ(r.FullLoadTorque, 7.5 * 9600 * 0.746 / 60 / 60 * 4);
  EXPECT_EQ(r.FullLoadAmps, 11.25);
}

TEST(CalculateMotorTorque, AFailureLeavesTheQuantitiesBeforeItSet) {
  const struct {
    const char* freq;
    const char* power;
    const char* flc;
    const char* message;
    MotorRatings after;
  } cases[] = {
      {"5O", "10", "20", "'5O' is not a valid integer value", {1, 2, 3}},
      {"60", "ten", "20", "'ten' is not a valid floating point value", {1, 2, 60}},
      {"0", "10", "20", "Floating point division by zero", {1, 2, 0}},
      {"50", "10", "", "'' is not a valid floating point value", {32, 2, 50}},
  };
  for (const auto& c : cases) {
    // The fields are FullLoadTorque, FullLoadAmps, LineFrequency. In each case the frequency is
    // stored before power is parsed, and torque before current, so a later failure keeps the
    // earlier results.
    MotorRatings r{1, 2, 3};
    try {
      calculate_motor_torque(c.freq, c.power, true, 0, c.flc, r);
      ADD_FAILURE() << c.message;
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(r.FullLoadTorque, c.after.FullLoadTorque) << c.message;
    EXPECT_EQ(r.FullLoadAmps, c.after.FullLoadAmps) << c.message;
    EXPECT_EQ(r.LineFrequency, c.after.LineFrequency) << c.message;
  }
}

TEST(UnitConversions, TorqueTableAgainstTheFullLoadTorque) {
  const long double flt = 32;
  const long double pct = 50, nm = 16;
  // 50 % of 32 N m is 16 N m; foot-pounds are the N m value times 0.738.
  EXPECT_EQ(convert_torque(pct, kUnitPercent, kTorqueNewtonMetres, flt), nm);
  EXPECT_EQ(convert_torque(nm, kTorqueNewtonMetres, kUnitPercent, flt), pct);
  EXPECT_EQ(convert_torque(pct, kUnitPercent, kTorqueFootPounds, flt), 50.0L * 32 / 100 * 0.738L);
  EXPECT_EQ(convert_torque(10, kTorqueFootPounds, kUnitPercent, flt), 10.0L * 100 / 32 / 0.738L);
  // Between the absolute units the conversion goes through percent.
  const long double via = 16.0L * 100 / 32;
  // N m to foot-pounds is 16 to 50 % to 16 x 0.738. The exact expression is pinned, and the result
  // is within 1e-12 of a direct multiply.
  EXPECT_EQ(convert_torque(nm, kTorqueNewtonMetres, kTorqueFootPounds, flt), via * 32 / 100 * 0.738L);
  EXPECT_NEAR(static_cast<double>(convert_torque(nm, kTorqueNewtonMetres, kTorqueFootPounds, flt)), 16 * 0.738, 1e-12);
  const long double back = 10.0L * 100 / 32 / 0.738L;
  EXPECT_EQ(convert_torque(10, kTorqueFootPounds, kTorqueNewtonMetres, flt), back * 32 / 100);
  EXPECT_EQ(convert_torque(12.5L, kTorqueFootPounds, kTorqueFootPounds, flt), 12.5L);
  // A damaged unit index is percent.
  EXPECT_EQ(convert_torque(pct, 7, kTorqueNewtonMetres, flt), nm);
  EXPECT_EQ(convert_torque(pct, -1, kUnitPercent, flt), pct);
}

TEST(UnitConversions, CurrentAgainstTheFullLoadCurrent) {
  EXPECT_EQ(convert_current(600, kUnitPercent, kCurrentAmps, 20), 120);
  EXPECT_EQ(convert_current(120, kCurrentAmps, kUnitPercent, 20), 600);
  // Amps to amps returns the value untouched, so a zero full-load current causes no division.
  EXPECT_EQ(convert_current(120, kCurrentAmps, kCurrentAmps, 0), 120);
  // Any current unit but percent is amperes.
  EXPECT_EQ(listed_current_unit(2), kCurrentAmps);
  EXPECT_EQ(listed_current_unit(-1), kCurrentAmps);
  EXPECT_EQ(convert_current(120, 7, kUnitPercent, 20), 600);
  EXPECT_EQ(listed_torque_unit(2), kTorqueFootPounds);
  EXPECT_EQ(listed_torque_unit(3), kUnitPercent);
}

TEST(UnitConversions, AZeroFullLoadValue) {
  // From percent a zero rating gives zeros without error.
  std::array<long double, 10> values{};
  values.fill(50);
  // From percent, a zero rating is a multiply by zero, so every field becomes 0.
  convert_torques(values, kUnitPercent, kTorqueNewtonMetres, 0);
  for (auto v : values) EXPECT_EQ(v, 0);
  // Into percent it divides by zero; the fields before the failing one stay
  // converted.
  values = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  values[0] = 5;
  // 5 A into percent against a zero rating divides 500 by 0. Below, 0 ft lb into percent is 0 / 0,
  // an invalid operation.
  EXPECT_THROW(convert_currents(values, kCurrentAmps, kUnitPercent, 0), FloatError);
  try {
    convert_torques(values, kTorqueNewtonMetres, kUnitPercent, 0);
    ADD_FAILURE();
  } catch (const FloatError& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
  values[0] = 0;
  try {
    convert_torques(values, kTorqueFootPounds, kUnitPercent, 0);
    ADD_FAILURE();
  } catch (const FloatError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
  // 1e4931 x 32 overflows a long double. Element 0 is already converted to 32, and the failing
  // element and the ones after it are left as they were.
  std::array<long double, 10> partial = {100, 1e4931L, 300};
  EXPECT_THROW(convert_torques(partial, kUnitPercent, kTorqueNewtonMetres, 32), FloatError);
  EXPECT_EQ(partial[0], 32) << "converted before the failure";
  EXPECT_EQ(partial[1], 1e4931L);
  EXPECT_EQ(partial[2], 300);
}

}  // namespace
}  // namespace morvid
