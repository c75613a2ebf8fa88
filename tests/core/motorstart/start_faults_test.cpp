/*
 * Checks that start_fault finds a bad motor or load record before a start and names the record,
 * field and message, and that motor_editor_fault and load_editor_fault refuse editor values on
 * their field. Each parameterised case copies a sound motor and load, lets one function spoil a
 * field or two, and compares the RecordFault it gets against the expected record, field and
 * message. A null record or field means the case expects no fault. One more test runs
 * MotorStartModel::analyse and expects a StartFaultError that carries the motor file's path.
 */
#include "core/motorstart/start_faults.h"

#include <gtest/gtest.h>

#include <string>

#include "core/motorstart/motor_start.h"

namespace morvid {
namespace {

// 10 kW, 4 poles, 50 Hz, 20 A, in percent; the load at 50 % everywhere.
TMotorData sound_motor() {
  // Every figure is text, as the record holds it. CurrentUnits and TorqueUnits keep their
  // defaults, which the FullLoadCurrentZeroInPercent case treats as percent.
  TMotorData m;
  m.RatedPower = "10";
  m.PowerUnit = "KW";
  m.Poles = 4;
  m.Frequency = "50";
  m.FullLoadCurrent = "20";
  // Array index k is the reading at k × 10 % speed: index 3 is reported as "Torque at 30 % speed",
  // and index 0 as "Current at 0 % speed".
  for (auto& v : m.StartCurrent) v = "600";
  for (auto& v : m.StartTorque) v = "200";
  return m;
}

TLoadData sound_load() {
  TLoadData l;
  // Demand of 50 stays under the motor's 200 at every speed. The default DemandTorqueUnits must
  // pass, because the Sound case expects no fault.
  for (auto& v : l.DemandTorque) v = "50";
  return l;
}

// name becomes the generated test name, so it must be a unique identifier. When record is null,
// field and message are not read.
struct FaultCase {
  const char* name;
  void (*spoil)(TMotorData&, TLoadData&);
  const char* record;  // "motor", "load", or nullptr for a sound start
  const char* field;
  const char* message;
};

class StartFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StartFaults, NameTheRecordAndField) {
  const FaultCase& c = GetParam();
  TMotorData m = sound_motor();
  TLoadData l = sound_load();
  // spoil works on fresh copies, so no case changes the records another case starts from.
  c.spoil(m, l);
  const std::optional<RecordFault> f = start_fault(m, l);
  if (c.record == nullptr) {
    // gtest evaluates the streamed text only when the expectation fails, that is when f holds a
    // value, so f-> is safe here.
    EXPECT_FALSE(f.has_value()) << f->field << ": " << f->message;
    return;
  }
  // ASSERT ends the test on failure, so the dereferences below never reach an empty optional.
  ASSERT_TRUE(f.has_value());
  // Any record text other than "motor" is expected as Load.
  EXPECT_EQ(f->record, std::string(c.record) == "motor" ? RecordFault::Record::Motor : RecordFault::Record::Load);
  EXPECT_EQ(f->field, c.field);
  EXPECT_EQ(f->message, c.message);
}

// The lambdas capture nothing, so they convert to the plain function pointer in FaultCase.
// "-2E+10" faults as well as "1E+400", so the 1E+9 limit applies to magnitude, whatever the sign.
INSTANTIATE_TEST_SUITE_P(
    Records, StartFaults,
    ::testing::Values(
        FaultCase{"Sound", [](TMotorData&, TLoadData&) {}, nullptr, "", ""},
        FaultCase{"FrequencyZero", [](TMotorData& m, TLoadData&) { m.Frequency = "0"; }, "motor", "Line frequency",
                  "'0' gives no full-load torque"},
        FaultCase{"FrequencyEmpty", [](TMotorData& m, TLoadData&) { m.Frequency = ""; }, "motor", "Line frequency",
                  "'' is not a whole number of hertz"},
        FaultCase{"PowerEmpty", [](TMotorData& m, TLoadData&) { m.RatedPower = ""; }, "motor", "Rated power",
                  "'' holds no rated power"},
        FaultCase{"PowerBeyondRange", [](TMotorData& m, TLoadData&) { m.RatedPower = "1E+400"; }, "motor",
                  "Rated power", "'1E+400' is beyond 1E+9, the largest value a start takes"},
        FaultCase{"TorqueBeyondRange", [](TMotorData& m, TLoadData&) { m.StartTorque[3] = "1E+400"; }, "motor",
                  "Torque at 30 % speed", "'1E+400' is beyond 1E+9, the largest value a start takes"},
        FaultCase{"CurrentBeyondRange", [](TMotorData& m, TLoadData&) { m.StartCurrent[0] = "-2E+10"; }, "motor",
                  "Current at 0 % speed", "'-2E+10' is beyond 1E+9, the largest value a start takes"},
        // 0 A divides only the currents given in amperes.
        FaultCase{"FullLoadCurrentZeroInPercent", [](TMotorData& m, TLoadData&) { m.FullLoadCurrent = "0"; }, nullptr,
                  "", ""},
        FaultCase{"FullLoadCurrentZeroInAmperes",
                  [](TMotorData& m, TLoadData&) {
                    // CurrentUnits 1 puts the currents in amperes. A full-load current of 0 then
                    // gives them no percentage, whereas in percent the same 0 passes.
                    m.FullLoadCurrent = "0";
                    m.CurrentUnits = 1;
                  },
                  "motor", "Full load current", "'0' leaves the currents in amperes without a percentage"},
        // Any current unit but percent is amperes.
        FaultCase{"FullLoadCurrentZeroInUnitSeven",
                  [](TMotorData& m, TLoadData&) {
                    m.FullLoadCurrent = "0";
                    m.CurrentUnits = 7;
                  },
                  "motor", "Full load current", "'0' leaves the currents in amperes without a percentage"},
        FaultCase{"PolesSeven", [](TMotorData& m, TLoadData&) { m.Poles = 7; }, "motor", "Poles",
                  "'7' is not 2, 4, 6, 8, 10 or 12"},
        FaultCase{"TorqueUnitSeven", [](TMotorData&, TLoadData& l) { l.DemandTorqueUnits = 7; }, "load", "Torque unit",
                  "'7' is not a torque unit: 0 (%), 1 (NM) or 2 (ft lb)"},
        FaultCase{"LoadBelowZero", [](TMotorData&, TLoadData& l) { l.DemandTorque[4] = "-50"; }, "load",
                  "Torque at 40 % speed",
                  "'-50' is below 0 where the motor gives torque: there is no least "
                  "starting current"},
        // Where the motor gives no torque no square root is taken.
        FaultCase{"LoadBelowZeroWhereTheMotorGivesNone",
                  [](TMotorData& m, TLoadData& l) {
                    // With the motor giving 0 torque at 40 %, the negative demand there is not
                    // checked.
                    m.StartTorque[4] = "0";
                    l.DemandTorque[4] = "-50";
                  },
                  nullptr, "", ""},
        FaultCase{"PowerZeroWithTorquesInNewtonMetres",
                  [](TMotorData& m, TLoadData&) {
                    // Power 0 faults here only because TorqueUnits 1 needs a full-load torque to
                    // turn the torques into percent.
                    m.RatedPower = "0";
                    m.TorqueUnits = 1;
                  },
                  "motor", "Rated power", "'0' gives a full-load torque of 0: the torques have no percentage"}),
    [](const ::testing::TestParamInfo<FaultCase>& c) { return std::string(c.param.name); });

// The analysis says the fault once, named by the file the record came from.
TEST(StartFaults, TheAnalysisNamesTheFile) {
  // Frequency 0 is a motor fault, so the message must carry motor_path and not load_path.
  MotorStartModel model;
  model.motor = sound_motor();
  model.load = sound_load();
  model.motor.Frequency = "0";
  model.motor_path = "/data/pump.mot";
  model.load_path = "/data/pump.lod";
  try {
    (void)model.analyse();
    // Reached only if analyse returns without throwing.
    FAIL() << "no fault";
  } catch (const StartFaultError& e) {
    // what() joins path, field and message with ": ".
    EXPECT_STREQ(e.what(), "/data/pump.mot: Line frequency: '0' gives no full-load torque");
    EXPECT_EQ(e.path(), "/data/pump.mot");
  }
}

// field null means the values are accepted, and message is then not read.
struct EditorCase {
  const char* name;
  void (*edit)(MotorEditorValues&);
  const char* field;  // nullptr: accepted
  const char* message;
};

class MotorEditorFaults : public ::testing::TestWithParam<EditorCase> {};

// What Exit accepts the record holds and the reader opens again; the rest is
// refused on its field.
TEST_P(MotorEditorFaults, RefuseOnTheField) {
  const EditorCase& c = GetParam();
  // MotorEditorValues' defaults, with 4 poles and every current and torque filled, make up the
  // accepted base that the Design case checks.
  MotorEditorValues ed;
  ed.poles = 4;
  ed.current.fill(600);
  ed.torque.fill(200);
  c.edit(ed);
  const std::optional<RecordFault> f = motor_editor_fault(ed);
  if (c.field == nullptr) {
    EXPECT_FALSE(f.has_value()) << f->field << ": " << f->message;
    return;
  }
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->field, c.field);
  EXPECT_EQ(f->message, c.message);
}

// 1e400L fits in a long double, so it is refused on range with its value shown. An infinity gets
// "Floating point overflow" instead. A frequency of "500" has three characters, one more than the
// data file holds.
INSTANTIATE_TEST_SUITE_P(
    Values, MotorEditorFaults,
    ::testing::Values(EditorCase{"Design", [](MotorEditorValues&) {}, nullptr, ""},
                      EditorCase{"PowerNoNumber", [](MotorEditorValues& e) { e.power = "abc"; }, "Rated power",
                                 "'abc' is not a number"},
                      EditorCase{"FrequencyEmpty", [](MotorEditorValues& e) { e.frequency = ""; }, "Line frequency",
                                 "'' is not a whole number of hertz"},
                      EditorCase{"FrequencyTooLong", [](MotorEditorValues& e) { e.frequency = "500"; },
                                 "Line frequency", "'500' is longer than the 2 characters the data file holds"},
                      EditorCase{"TorqueBeyondRange", [](MotorEditorValues& e) { e.torque[2] = 1e400L; },
                                 "Torque at 20 % speed", "'1E+400' is beyond 1E+9, the largest value a start takes"},
                      EditorCase{
                          "TorqueInfinite",
                          [](MotorEditorValues& e) { e.torque[5] = std::numeric_limits<long double>::infinity(); },
                          "Torque at 50 % speed", "Floating point overflow"},
                      EditorCase{"FullLoadCurrentZeroInAmperes",
                                 [](MotorEditorValues& e) {
                                   e.full_load_current = "0";
                                   e.current_units = 1;
                                 },
                                 "Full load current", "'0' leaves the currents in amperes without a percentage"}),
    [](const ::testing::TestParamInfo<EditorCase>& c) { return std::string(c.param.name); });

// -3E+9 is refused because its magnitude passes 1E+9. A demand of -50 is accepted here, because a
// negative demand only faults against a motor's torque at start, as the LoadBelowZero case shows.
TEST(LoadEditorFaults, ATorqueBeyondTheRangeIsRefused) {
  LoadEditorValues ed;
  ed.torque[6] = -3e9L;
  const std::optional<RecordFault> f = load_editor_fault(ed);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->field, "Torque at 60 % speed");
  EXPECT_EQ(f->message, "'-3E+9' is beyond 1E+9, the largest value a start takes");
  ed.torque[6] = -50;  // against no motor yet: the start says it
  EXPECT_FALSE(load_editor_fault(ed).has_value());
}

}  // namespace
}  // namespace morvid
