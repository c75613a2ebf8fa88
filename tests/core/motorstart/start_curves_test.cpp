/*
 * Tests the start calculation chain. ComputeStartPoint turns one measured point into a table entry
 * in percent, and UpdateDataTable fills the ten-entry table at speeds 0 to 90 and returns starter
 * verdicts. BuildDolCurves splines the table into a 90-point direct-on-line curve at 1 to 90 %.
 * CreateGraphData or ComputeStartCurves then derives a starter's curve from it and reports the
 * mode that results when a starter stalls or hands over. Errors surface as FloatError or
 * ConvertError, and an entry whose calculation fails keeps its old values.
 */
#include "core/motorstart/start_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/common/errors.h"
#include "core/common/numtext.h"
#include "core/motorstart/motor_units.h"
#include "core/motorstart/spline.h"

namespace morvid {
namespace {

constexpr StartUnits kAllPercent{};

TEST(StartPoint, LeastCurrentAndVoltage) {
  TStartTable t{};
  // The arguments after the index are current, motor torque, load torque, units, full-load current
  // and full-load torque; speed is 10 × index. MinCurrent = 600 × √(30/150) = 268.33 and
  // MinVoltage = 100 × √(30/150) = 44.72.
  ComputeStartPoint(t, 3, 600, 150, 30, kAllPercent, 20, 32);
  EXPECT_EQ(t[3].Speed, 30);
  EXPECT_EQ(t[3].Current, 600);
  EXPECT_EQ(t[3].MotorTorque, 150);
  EXPECT_EQ(t[3].LoadTorque, 30);
  EXPECT_EQ(fixed_text(t[3].MinCurrent, 15, 2), "268.33");
  EXPECT_EQ(fixed_text(t[3].MinVoltage, 15, 2), "44.72");
  EXPECT_NEAR(t[3].MinCurrent, 600 * std::sqrt(0.2), 1e-12);
}

TEST(StartPoint, ConvertsEveryUnitToPercent) {
  // 120 A of 20 A, 48 N m of 32 N m, 30 % of 32 N m in foot pounds.
  TStartTable t{};
  const StartUnits units{kCurrentAmps, kTorqueNewtonMetres, kTorqueFootPounds};
  ComputeStartPoint(t, 0, 120, 48, 0.3L * 32 * 0.738L, units, 20, 32);
  EXPECT_DOUBLE_EQ(t[0].Current, 600);
  EXPECT_DOUBLE_EQ(t[0].MotorTorque, 150);
  EXPECT_DOUBLE_EQ(t[0].LoadTorque, 30);
  // With 150 % motor torque and 30 % load torque the minimum voltage is again 100 × √0.2, whatever
  // units the inputs came in.
  EXPECT_NEAR(t[0].MinVoltage, 100 * std::sqrt(0.2), 1e-12);
  // The motor torque in foot pounds, the load in newton metres.
  ComputeStartPoint(t, 1, 600, 48 * 0.738L, 9.6L, {kUnitPercent, kTorqueFootPounds, kTorqueNewtonMetres}, 0, 32);
  EXPECT_DOUBLE_EQ(t[1].MotorTorque, 150);
  EXPECT_DOUBLE_EQ(t[1].LoadTorque, 30);
  // Torque unit indices outside the lists count as percent; any current unit
  // but percent is amperes (120 A of 20 A).
  ComputeStartPoint(t, 2, 120, 150, 30, {5, -1, 3}, 20, 0);
  EXPECT_EQ(t[2].Current, 600);
  EXPECT_EQ(t[2].MotorTorque, 150);
  EXPECT_EQ(t[2].LoadTorque, 30);
}

TEST(StartPoint, NoMotorTorqueNoCurrentAndFaults) {
  TStartTable t{};
  // Zero torques stay zero even against a zero full-load torque.
  ComputeStartPoint(t, 0, 0, 0, 0, {kCurrentAmps, kTorqueNewtonMetres, kTorqueFootPounds}, 20, 0);
  EXPECT_EQ(t[0].MinCurrent + t[0].MinVoltage, 0);
  ComputeStartPoint(t, 1, 600, -10, 30, kAllPercent, 20, 32);
  // A negative motor torque and a zero current give zero minimums instead of an error or the root
  // of a negative number.
  EXPECT_EQ(t[1].MinCurrent + t[1].MinVoltage, 0) << "negative motor torque";
  ComputeStartPoint(t, 2, 0, 150, 30, kAllPercent, 20, 32);
  EXPECT_EQ(t[2].MinCurrent + t[2].MinVoltage, 0) << "no current";

  const TStartPoint before{1, 2, 3, 4, 5, 6};
  t[4] = before;
  const struct {
    long double current, torque, load;
    StartUnits units;
    double flc, flt;
    const char* message;
  } faults[] = {
      {120, 150, 30, {kCurrentAmps, 0, 0}, 0, 32, "Floating point division by zero"},
      {0, 150, 30, {kCurrentAmps, 0, 0}, 0, 32, "Invalid floating point operation"},
      {600, 48, 30, {0, kTorqueNewtonMetres, 0}, 20, 0, "Floating point division by zero"},
      {600, 150, 9, {0, 0, kTorqueFootPounds}, 20, 0, "Floating point division by zero"},
      {600, 150, -30, kAllPercent, 20, 32, "Invalid floating point operation"},
      {1e309L, 150, 30, kAllPercent, 20, 32, "Floating point overflow"},
  };
  // The causes are: amperes over a zero full-load current, 0/0, newton metres or foot pounds over
  // a zero full-load torque, a negative load under the root, and a current beyond the range of
  // double.
  for (const auto& f : faults) {
    try {
      ComputeStartPoint(t, 4, f.current, f.torque, f.load, f.units, f.flc, f.flt);
      ADD_FAILURE() << f.message;
    } catch (const FloatError& e) {
      EXPECT_STREQ(e.what(), f.message);
    }
    // Each fault throws before the entry is written, so t[4] keeps the values it had.
    EXPECT_EQ(t[4].MinVoltage, before.MinVoltage) << "the entry changed on " << f.message;
    EXPECT_EQ(t[4].Current, before.Current) << "the entry changed on " << f.message;
  }
}

struct Data {
  TMotorData motor;
  TLoadData load;
  std::array<long double, 10> current{};
};

// A typical cage motor: 650 % falling to 250 % current, torque 160 % with a
// pull-up dip, a fan-like load rising with speed.
Data typical() {
  Data d;
  const long double cur[] = {650, 640, 630, 615, 600, 580, 550, 500, 420, 250};
  const char* tor[] = {"160", "150", "140", "135", "140", "150", "170", "200", "230", "180"};
  const char* lod[] = {"10", "11", "14", "19", "26", "35", "46", "59", "74", "91"};
  for (int k = 0; k < 10; ++k) {
    d.current[k] = cur[k];
    // The record gets the currents as text while d.current keeps the numbers, so a test can make
    // the two differ.
    d.motor.StartCurrent[k] = general_text(cur[k]);
    d.motor.StartTorque[k] = tor[k];
    d.load.DemandTorque[k] = lod[k];
  }
  return d;
}

TEST(UpdateDataTable, BuildsTheTableFromTheEditorCurrentsAndTheRecordTorques) {
  Data d = typical();
  d.current[2] = 1234.5678L;  // the record holds "1234.56"; the editor's value counts
  d.motor.StartTorque[0] = " 160 ";
  TStartTable t{};
  // Torques and loads come from the record texts; " 160 " with spaces reads as 160.
  const StarterVerdicts v = UpdateDataTable(t, d.current, d.motor, d.load, kAllPercent, 20, 32);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(t[k].Speed, 10 * k);
    // In every entry the minimum voltage is 100 × √(load/motor); at 0 % speed that is 100 ×
    // √(10/160) = 25.
    EXPECT_DOUBLE_EQ(t[k].MinVoltage, 100 * std::sqrt(t[k].LoadTorque / t[k].MotorTorque)) << k;
  }
  EXPECT_EQ(t[2].Current, static_cast<double>(1234.5678L));
  EXPECT_EQ(t[0].MotorTorque, 160);
  EXPECT_EQ(t[9].LoadTorque, 91);
  EXPECT_EQ(v.star_delta.text, "Star / Delta (Wye / Delta) starter not suitable");  // 91 of 180 at 90 %
  EXPECT_EQ(v.autotransformer.text, "Auto Transformer on the 80% tap");
}

TEST(UpdateDataTable, ATextThatIsNotANumberStopsTheTableThere) {
  Data d = typical();
  d.load.DemandTorque[4] = "1,5";
  TStartTable t{};
  const TStartPoint old{7, 7, 7, 7, 7, 7};
  t.fill(old);
  try {
    // Entries 0..3 are written before the load text "1,5" at index 4 fails, and entries 4..9 keep
    // the old 7s. The table is filled in index order, and the throw stops it part-way.
    UpdateDataTable(t, d.current, d.motor, d.load, kAllPercent, 20, 32);
    ADD_FAILURE();
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'1,5' is not a valid floating point value");
  }
  for (int k = 0; k < 4; ++k) EXPECT_EQ(t[k].Speed, 10 * k);
  for (int k = 4; k < 10; ++k) EXPECT_EQ(t[k].Speed, 7) << k;

  d = typical();
  // An empty torque text throws ConvertError here, although damaged_field reads empty texts as 0.
  d.motor.StartTorque[7] = "";
  EXPECT_THROW(UpdateDataTable(t, d.current, d.motor, d.load, kAllPercent, 20, 32), ConvertError);
  d = typical();
  // Newton metres with a full-load torque of 0 reach the division fault through the table.
  EXPECT_THROW(UpdateDataTable(t, d.current, d.motor, d.load, {0, kTorqueNewtonMetres, 0}, 20, 0), FloatError);
}

TEST(UpdateDataTable, AClearedMotor) {
  Data d;
  for (int k = 0; k < 10; ++k) {
    d.motor.StartTorque[k] = "0";
    d.load.DemandTorque[k] = "0";
  }
  TStartTable t{};
  // d.current stays all zero, so every current and minimum is 0 and the soft starter verdict reads
  // 0 %.
  const StarterVerdicts v = UpdateDataTable(t, d.current, d.motor, d.load, {0, 0, kTorqueNewtonMetres}, 20, 32);
  for (const auto& p : t) EXPECT_EQ(p.MinCurrent + p.MinVoltage, 0);
  EXPECT_EQ(v.soft_starter.text, "Constant Current Soft Starter at 0%");
  EXPECT_EQ(v.star_delta.text, "Star / Delta (Wye / Delta) starter");
  EXPECT_EQ(v.autotransformer.text, "Auto Transformer on the 50% tap");
}

TEST(DolCurves, SplinesOfTheTableAtEveryPercent) {
  Data d = typical();
  TStartTable t{};
  UpdateDataTable(t, d.current, d.motor, d.load, kAllPercent, 20, 32);
  TStartCurve dol;
  dol.fill(TStartPoint{9, 9, 9, 9, 9, 9});
  // dol starts filled with 9s, so any entry the build skipped would show.
  BuildDolCurves(t, dol);
  TSplineArray x{}, y{}, xq{}, yq{};
  for (int k = 0; k < 10; ++k) {
    x[k + 1] = 10 * k;
    y[k + 1] = t[k].MotorTorque;
  }
  for (int i = 1; i <= 90; ++i) xq[i] = i;
  // The expected torques come from the same spline call over table speeds 0..90 queried at 1..90,
  // so the match is exact.
  CubicSpline(10, 90, x, y, xq, yq);
  for (int i = 0; i < 90; ++i) {
    EXPECT_EQ(dol[i].Speed, i + 1);
    EXPECT_EQ(dol[i].MotorTorque, yq[i + 1]);
    EXPECT_EQ(dol[i].MinCurrent + dol[i].MinVoltage, 0);
  }
  // Speeds on the table's 10 % grid give back table values: dol[9] is speed 10, table entry 1,
  // with current 640, and dol[89] is speed 90 with load 91.
  EXPECT_EQ(dol[9].Current, 640);
  EXPECT_EQ(dol[89].LoadTorque, 91);
  EXPECT_DOUBLE_EQ(dol[39].MotorTorque, 140);

  // A table never built has all speeds 0: no spline, zero curves.
  BuildDolCurves(TStartTable{}, dol);
  for (const auto& p : dol) EXPECT_EQ(p.Current + p.MotorTorque + p.LoadTorque, 0);
}

// A DOL curve with the same values at every speed, except where set.
TStartCurve flat(double current, double torque, double load) {
  TStartCurve c;
  // The minimums are 0, since only the starter curves are under test.
  for (int i = 0; i < 90; ++i) c[i] = {double(i + 1), current, torque, load, 0, 0};
  return c;
}

TEST(StarterCurves, SoftStarterLimitsTheCurrentAndStalls) {
  TStartCurve dol = flat(600, 150, 20);
  for (int i = 50; i < 90; ++i) dol[i].Current = 280;  // below the limit: no longer limited
  TStartCurve out;
  std::int32_t mode = 4;  // 300 %
  // Mode 4 limits current to 300 %, and torque falls to 150 × (300/600)² = 37.5. From index 50 the
  // DOL current of 280 is under the limit and is copied unchanged.
  CreateGraphData(dol, out, mode);
  EXPECT_EQ(mode, 4);
  EXPECT_EQ(out[0].Current, 300);
  EXPECT_EQ(out[0].MotorTorque, 37.5);
  EXPECT_EQ(out[0].LoadTorque, 20);
  EXPECT_EQ(out[50].Current, 280);
  EXPECT_EQ(out[50].MotorTorque, 150);

  dol[30].LoadTorque = 37.5;  // the limited torque no longer beats the load at 31 %
  CreateGraphData(dol, out, mode);
  // An equal load counts as not beaten. At index 30 the starter stalls and the mode becomes
  // kStarterStalled; from there current and torque are 0, while load and speed follow DOL.
  EXPECT_EQ(mode, kStarterStalled);
  EXPECT_EQ(out[29].Current, 300);
  for (int i = 30; i < 90; ++i) {
    EXPECT_EQ(out[i].Current, 0) << i;
    EXPECT_EQ(out[i].MotorTorque, 0) << i;
    EXPECT_EQ(out[i].LoadTorque, dol[i].LoadTorque) << i;
    EXPECT_EQ(out[i].Speed, i + 1);
  }
}

TEST(StarterCurves, StarDeltaPeaksAtTheChangeoverThenFollowsDol) {
  TStartCurve dol = flat(600, 150, 20);
  for (int i = 40; i < 90; ++i) dol[i].LoadTorque = 51;  // 0.3364 x 150 = 50.46 no longer beats it
  TStartCurve out;
  std::int32_t mode = kStarterStarDelta;
  // Before changeover, current and torque are the DOL values × 0.3364. At index 40 the load of 51
  // exceeds 150 × 0.3364 = 50.46, so that point shows the 900 % current and 300 % torque peak.
  // Later points copy DOL, and the mode comes back as kStarterDirectOnLine.
  CreateGraphData(dol, out, mode);
  EXPECT_EQ(mode, kStarterDirectOnLine);
  EXPECT_DOUBLE_EQ(out[0].Current, 600 * 0.3364);
  EXPECT_DOUBLE_EQ(out[0].MotorTorque, 150 * 0.3364);
  EXPECT_EQ(out[39].Current, out[0].Current);
  EXPECT_EQ(out[40].Current, 900);
  EXPECT_EQ(out[40].MotorTorque, 300);
  for (int i = 41; i < 90; ++i) {
    EXPECT_EQ(out[i].Current, 600);
    EXPECT_EQ(out[i].MotorTorque, 150);
  }
}

TEST(StarterCurves, AutotransformerHandsOverWithoutAPeak) {
  TStartCurve dol = flat(600, 150, 20);
  for (int i = 60; i < 90; ++i) dol[i].LoadTorque = 100;
  TStartCurve out;
  std::int32_t mode = kStarterAuto80;
  // The 0.64-scaled torque, 96, falls below the load of 100 at index 60. Points from 61 on take
  // DOL values with no peak, and the mode becomes direct on line.
  CreateGraphData(dol, out, mode);
  EXPECT_EQ(mode, kStarterDirectOnLine);
  for (int i = 0; i <= 60; ++i) {
    EXPECT_DOUBLE_EQ(out[i].Current, 600 * 0.64) << i;
    EXPECT_DOUBLE_EQ(out[i].MotorTorque, 150 * 0.64) << i;  // the handover point keeps its reduced values
  }
  for (int i = 61; i < 90; ++i) EXPECT_EQ(out[i].Current, 600) << i;

  // 65 % keeps its torque above the load all the way: no handover.
  mode = kStarterAuto65;
  dol = flat(600, 150, 20);
  CreateGraphData(dol, out, mode);
  // 150 × 0.4225 ≈ 63.4 stays above the load of 20 at every speed, so the mode is left unchanged.
  EXPECT_EQ(mode, kStarterAuto65);
  for (const auto& p : out) EXPECT_DOUBLE_EQ(p.Current, 600 * 0.4225);
}

TEST(StarterCurves, DirectOnLineStalledAndUnknownModes) {
  const TStartCurve dol = flat(600, 150, 20);
  TStartCurve out;
  // Direct on line and the unknown modes 11 and 23 copy the DOL curve and keep their mode.
  for (std::int32_t m : {kStarterDirectOnLine, 11, 23}) {
    std::int32_t mode = m;
    CreateGraphData(dol, out, mode);
    EXPECT_EQ(mode, m);
    EXPECT_EQ(out[89].Current, 600);
  }
  std::int32_t mode = kStarterStalled;
  // A mode that is already stalled zeroes current and torque from the first point on but keeps the
  // load.
  CreateGraphData(dol, out, mode);
  EXPECT_EQ(out[0].Current + out[0].MotorTorque, 0);
  EXPECT_EQ(out[0].LoadTorque, 20);
}

TEST(StartCurves, AChartKeepsTheCallersModeAndRepeats) {
  Data d = typical();
  TStartTable t{};
  UpdateDataTable(t, d.current, d.motor, d.load, kAllPercent, 20, 32);
  TStartCurve dol, first, second;
  const std::int32_t mode = kStarterStarDelta;
  // The caller's mode is const, so the resulting mode comes back only as the return value. A
  // second call with the same inputs gives the same curve.
  EXPECT_EQ(ComputeStartCurves(t, mode, dol, first), kStarterDirectOnLine);
  EXPECT_EQ(ComputeStartCurves(t, mode, dol, second), kStarterDirectOnLine);
  int peaks = 0;
  for (int i = 0; i < 90; ++i) {
    EXPECT_EQ(first[i].Current, second[i].Current);
    // Exactly one point carries the 900/300 changeover peak.
    peaks += first[i].Current == 900 && first[i].MotorTorque == 300;
  }
  EXPECT_EQ(peaks, 1);

  // An all-zero motor under star/delta is only the changeover spike at 1 %.
  Data zero;
  for (int k = 0; k < 10; ++k) zero.motor.StartTorque[k] = zero.load.DemandTorque[k] = "0";
  UpdateDataTable(t, zero.current, zero.motor, zero.load, kAllPercent, 20, 32);
  ComputeStartCurves(t, mode, dol, first);
  // Zero torque never beats zero load, so changeover happens at the first point: the peak is at
  // index 0 and zeros follow.
  EXPECT_EQ(first[0].Current, 900);
  EXPECT_EQ(first[0].MotorTorque, 300);
  for (int i = 1; i < 90; ++i) EXPECT_EQ(first[i].Current + first[i].MotorTorque + first[i].LoadTorque, 0);
}

TEST(StartCurves, StarterTitles) {
  // Soft starter modes 2..10 map to 200 + 50 × (mode − 2) %, so 7 gives 450 %. Modes 20..22 are
  // the three autotransformer taps and 25 is star/delta; modes not in the list give an empty
  // title.
  EXPECT_EQ(starter_title(1), "  Direct On Line Starter curves");
  EXPECT_EQ(starter_title(2), "  Constant Current Soft Starter at 200% current");
  EXPECT_EQ(starter_title(7), "  Constant Current Soft Starter at 450% current");
  EXPECT_EQ(starter_title(10), "  Constant Current Soft Starter at 600% current");
  EXPECT_EQ(starter_title(20), "  Autotransformer Starter on 50% Tap");
  EXPECT_EQ(starter_title(21), "  Autotransformer Starter on 65% Tap");
  EXPECT_EQ(starter_title(22), "  Autotransformer Starter on 80% Tap");
  EXPECT_EQ(starter_title(25), "  Star / Delta Starter");
  EXPECT_EQ(starter_title(0), "");
  EXPECT_EQ(starter_title(11), "");
}

}  // namespace
}  // namespace morvid
