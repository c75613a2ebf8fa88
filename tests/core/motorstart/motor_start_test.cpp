#include "core/motorstart/motor_start.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/common/errors.h"

namespace morvid {
namespace {

// 10 kW, 4 poles (64 N m), 50 Hz, 20 A; 600 % current and 200 % torque at
// every speed, against a load of `load_percent` % everywhere.
MotorStartModel pump(const char* load_percent) {
  MotorStartModel m;
  m.motor.RatedPower.assign("10");
  m.motor.PowerUnit.assign("KW");
  m.motor.Poles = 4;
  m.motor.Frequency.assign("50");
  m.motor.FullLoadCurrent.assign("20");
  for (auto& v : m.motor.StartCurrent) v.assign("600");
  for (auto& v : m.motor.StartTorque) v.assign("200");
  for (auto& v : m.load.DemandTorque) v.assign(load_percent);
  m.motor_values_from_record();
  m.load_values_from_record();
  return m;
}

TEST(MotorStartModel, ValuesAndFullLoadFromTheRecord) {
  const MotorStartModel m = pump("100");
  EXPECT_EQ(m.motor_values.current[3], 600);
  EXPECT_EQ(m.motor_values.poles, 4);
  EXPECT_TRUE(m.motor_values.kilowatts);
  EXPECT_EQ(m.ratings.FullLoadTorque, 64);
  EXPECT_EQ(m.ratings.FullLoadAmps, 20);
  EXPECT_EQ(m.ratings.LineFrequency, 50);
  EXPECT_EQ(m.load_values.torque[9], 100);
}

TEST(MotorStartModel, AnalysisEndsAsTheStarterDid) {
  struct Case {
    const char* name;
    const char* load;
    Starter starter;
    Starter ended;
  };
  const Case cases[] = {
      {"direct on line runs up", "100", Starter::DirectOnLine, Starter::DirectOnLine},
      // 200 % current: torque 200 x (200/600)^2 = 22 % cannot carry 100 %.
      {"soft starter stalls", "100", Starter::Soft200, Starter::Stalled},
      {"soft starter runs up", "10", Starter::Soft400, Starter::Soft400},
      // 58 % voltage gives 67 % torque: below 100 % it hands over at once.
      {"star/delta hands over", "100", Starter::StarDelta, Starter::DirectOnLine},
  };
  for (const Case& c : cases) {
    MotorStartModel m = pump(c.load);
    m.starter = c.starter;
    EXPECT_EQ(m.analyse().ended, c.ended) << c.name;
  }
}

// The records as read from two files give what the model gives.
TEST(MotorStartModel, RecordsAnalysedAsTheWindowDoes) {
  const MotorStartModel m = pump("100");
  const StartAnalysis a = analyse_records(m.motor, m.load, Starter::Soft300);
  MotorStartModel same = m;
  same.starter = Starter::Soft300;
  const StartAnalysis b = same.analyse();
  for (std::size_t i = 0; i < 90; ++i) EXPECT_EQ(a.starter_curve[i].Current, b.starter_curve[i].Current);
  EXPECT_EQ(a.verdicts.soft_starter.text, "Constant Current Soft Starter at 445%");
}

// The table reads the currents as typed, not the record's seven-character
// texts.
TEST(MotorStartModel, TableReadsTheCurrentsAsEdited) {
  MotorStartModel m = pump("0");
  MotorEditorValues v = m.motor_values;
  v.current[0] = 612.345678L;
  m.accept_motor(v);
  EXPECT_EQ(m.motor.StartCurrent[0].str(), "612.345");
  EXPECT_DOUBLE_EQ(m.analyse().start_table[0].Current, static_cast<double>(612.345678L));
}

TEST(MotorStartModel, ClearKeepsTheNamePlate) {
  MotorStartModel m = pump("50");
  m.motor.Manufacturer.assign("ACME");
  m.motor_values_from_record();
  m.clear_motor();
  m.clear_load();
  EXPECT_EQ(m.motor.StartCurrent[2].str(), "0");
  EXPECT_EQ(m.motor.Manufacturer.str(), "");
  EXPECT_EQ(m.motor.RatedPower.str(), "10");
  EXPECT_EQ(m.motor.Poles, 4);
  EXPECT_EQ(m.load.DemandTorqueUnits, 1);  // newton metres
  EXPECT_EQ(m.load.DemandTorque[2].str(), "0");
}

// The plate shows the pole count the calculation uses: none chosen (0)
// computes as the 2-pole value, whatever motor was there before.
TEST(MotorStartModel, NoPoleCountComputesAsTwoPoles) {
  MotorStartModel m = pump("0");
  m.motor.Poles = 0;
  m.motor_values_from_record();
  EXPECT_EQ(m.motor_values.poles, 0);
  EXPECT_EQ(m.ratings.FullLoadTorque, 32);
}

TEST(MotorStartModel, CurrentTextThatIsNoNumberChangesNothing) {
  MotorStartModel m = pump("0");
  m.motor.StartCurrent[5].assign("6x0");
  m.motor.Manufacturer.assign("Other");
  EXPECT_THROW(m.motor_values_from_record(), ConvertError);
  EXPECT_EQ(m.motor_values.current[5], 600);
  EXPECT_EQ(m.motor_values.manufacturer, "");
  // Unfinished number texts hold 0, as a numeric field takes them.
  m.motor.StartCurrent[5].assign("-");
  m.motor_values_from_record();
  EXPECT_EQ(m.motor_values.current[5], 0);
}

TEST(MotorStartModel, EditThatCannotBeStoredChangesNothing) {
  MotorStartModel m = pump("0");
  MotorEditorValues v = m.motor_values;
  v.current[1] = std::numeric_limits<long double>::infinity();  // no record text
  v.manufacturer = "Changed";
  EXPECT_THROW(m.accept_motor(v), RunError);
  EXPECT_EQ(m.motor_values.manufacturer, "");
  EXPECT_EQ(m.ratings.FullLoadTorque, 64);
  EXPECT_EQ(m.motor.StartCurrent[1].str(), "600");
}

}  // namespace
}  // namespace morvid
