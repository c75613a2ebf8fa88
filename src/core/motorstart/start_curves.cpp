/*
 * Turns a motor's and a load's ten-point data into a start table, smooths that table into
 * direct-on-line curves, and reshapes those curves for one starter. UpdateDataTable converts each
 * speed point through ComputeStartPoint and then asks FindStarters for the verdicts.
 * ComputeStartCurves runs BuildDolCurves and then CreateGraphData. CreateGraphData passes the
 * starter mode by reference into ConstCurStart or ConstVoltStart, so a stall or handover at one
 * point changes how every later point is shaped. The small mode helpers map a mode to its current
 * limit, its voltage and its chart title.
 */
#include "core/motorstart/start_curves.h"

#include <cmath>

#include "core/common/checked.h"
#include "core/common/numtext.h"
#include "core/motorstart/motor_units.h"
#include "core/motorstart/spline.h"

namespace morvid {

// Linear in the mode: mode 2 gives 200, mode 4 gives 300, mode 10 gives 600. There is no range
// check here; both callers test for 2..10 first.
int soft_starter_limit(std::int32_t mode) { return 200 + 50 * (mode - kStarterSoft200); }

int reduced_voltage(std::int32_t mode) {
  switch (mode) {
    case kStarterAuto50:
      return 50;
    case kStarterAuto65:
      return 65;
    case kStarterAuto80:
      return 80;
    case kStarterStarDelta:
      return 58;
    // Soft-starter, stalled and direct-on-line modes get 0. CreateGraphData never hands such a
    // mode to ConstVoltStart.
    default:
      return 0;
  }
}

std::string starter_title(std::int32_t mode) {
  if (mode == kStarterDirectOnLine) return "  Direct On Line Starter curves";
  if (mode >= kStarterSoft200 && mode <= kStarterSoft600)
    return "  Constant Current Soft Starter at " + std::to_string(soft_starter_limit(mode)) + "% current";
  if (mode >= kStarterAuto50 && mode <= kStarterAuto80)
    return "  Autotransformer Starter on " + std::to_string(reduced_voltage(mode)) + "% Tap";
  if (mode == kStarterStarDelta) return "  Star / Delta Starter";
  return "";
}

namespace {

// A torque value in percent of the full-load torque; exactly 0 stays 0
// whatever the unit.
long double torque_percent(long double v, int unit, long double flt) {
  // Testing for zero first means a zero torque never reaches convert_torque, even when flt is 0.
  return v == 0 ? 0 : convert_torque(v, unit, kUnitPercent, flt);
}

}  // namespace

void ComputeStartPoint(TStartTable& table, int k, long double current, long double torque, long double load_torque,
                       const StartUnits& units, double flc, double flt) {
  using LD = long double;
  // The point is built locally and stored only at the end, so a FloatError from any conversion
  // leaves table entry k as it was.
  TStartPoint p;
  p.Current = to_double(convert_current(current, units.current, kUnitPercent, flc));
  p.MotorTorque = to_double(torque_percent(torque, units.motor_torque, flt));
  p.LoadTorque = to_double(torque_percent(load_torque, units.load_torque, flt));
  if (p.MotorTorque > 0) {
    // Torque goes with the square of voltage (see ConstVoltStart), so the least current is the
    // current scaled by the square root of the torque ratio. With Current 600, MotorTorque 200 and
    // LoadTorque 50: sqrt(0.25) = 0.5, MinCurrent 300, MinVoltage 300 x 100 / 600 = 50.
    p.MinCurrent = to_double(fsqrt(LD(p.LoadTorque) / p.MotorTorque) * p.Current);
    p.MinVoltage = p.Current > 0 ? to_double(LD(p.MinCurrent) * 100 / p.Current) : 0;
  }
  // Entry k stands for 10k % speed, 0 to 90.
  p.Speed = 10.0 * k;
  table.at(static_cast<std::size_t>(k)) = p;
}

StarterVerdicts UpdateDataTable(TStartTable& table, const std::array<long double, 10>& dol_current,
                                const TMotorData& motor, const TLoadData& load, const StartUnits& units, double flc,
                                double flt) {
  for (int k = 0; k < 10; ++k) {
    const long double torque = str_to_float(motor.StartTorque[k].str());
    const long double load_torque = str_to_float(load.DemandTorque[k].str());
    ComputeStartPoint(table, k, dol_current[k], torque, load_torque, units, flc, flt);
  }
  // The verdicts are taken from the whole rebuilt table, so they come only after all ten entries
  // have succeeded.
  return FindStarters(table);
}

void BuildDolCurves(const TStartTable& table, TStartCurve& dol) {
  // The spline arrays are 1-based and index 0 is unused. x holds the knot speeds 0..90 at 1..10,
  // and xq holds the query speeds 1..90 at 1..90.
  TSplineArray x{}, y{}, xq{}, yq{};
  for (int k = 0; k < 10; ++k) x[k + 1] = table[k].Speed;
  for (int i = 0; i < 90; ++i) xq[i + 1] = i + 1;

  // Pointers to members let one loop fit and sample a spline for each of the three fields in turn.
  // y is fully rewritten at 1..10 on each pass.
  double TStartPoint::*const fields[] = {&TStartPoint::Current, &TStartPoint::MotorTorque, &TStartPoint::LoadTorque};
  for (auto field : fields) {
    for (int k = 0; k < 10; ++k) y[k + 1] = table[k].*field;
    CubicSpline(10, 90, x, y, xq, yq);
    for (int i = 0; i < 90; ++i) {
      const double v = yq[i + 1];
      // An overflowing spline leaves infinity here; stop instead of charting it.
      if (!std::isfinite(v)) [[unlikely]]
        throw FloatError(std::isnan(v) ? FloatError::Kind::Invalid : FloatError::Kind::Overflow);
      dol[i].*field = v;
      // Speed is written on every pass; each pass gives it the same value.
      dol[i].Speed = i + 1;
    }
  }
  // The splines carry only the three fields, so the least current and least voltage of the curve
  // points are cleared.
  for (auto& p : dol) {
    p.MinCurrent = 0;
    p.MinVoltage = 0;
  }
}

void ConstCurStart(TStartPoint& p, int limit, std::int32_t& mode) {
  using LD = long double;
  // Example with limit 300: Current 600 and MotorTorque 150 become torque 150 x 300 x 300 / 600 /
  // 600 = 37.5 at current 300. If LoadTorque is 40, the motor stalls.
  if (p.Current > limit) {
    p.MotorTorque = static_cast<double>(LD(p.MotorTorque) * limit * limit / p.Current / p.Current);
    p.Current = limit;
    // The negated comparison also counts a NaN torque as a stall.
    if (!(p.MotorTorque > p.LoadTorque)) {
      p.Current = 0;
      p.MotorTorque = 0;
      mode = kStarterStalled;
    }
  }
}

void ConstVoltStart(TStartPoint& p, int voltage, std::int32_t& mode) {
  using LD = long double;
  // The factor is V x V / 10000. At 65 % that is 0.4225, so MotorTorque 200 becomes 84.5 and
  // Current 600 becomes 253.5.
  p.MotorTorque = static_cast<double>(LD(p.MotorTorque) * voltage * voltage / 100 / 100);
  p.Current = static_cast<double>(LD(voltage) * voltage / 100 / 100 * p.Current);
  // The switch to direct-on-line takes effect from the next point, where CreateGraphData copies
  // the DOL values unchanged.
  if (!(p.MotorTorque > p.LoadTorque)) {
    if (mode == kStarterStarDelta) {
      p.Current = 900;
      p.MotorTorque = 300;
    }
    mode = kStarterDirectOnLine;
  }
}

void CreateGraphData(const TStartCurve& dol, TStartCurve& starter, std::int32_t& mode) {
  for (std::size_t i = 0; i < dol.size(); ++i) {
    TStartPoint p = dol[i];
    // After a stall every later point stays zero. Mode 0 lies outside both starter ranges, so
    // nothing reshapes these points again.
    if (mode == kStarterStalled) {
      p.Current = 0;
      p.MotorTorque = 0;
    }
    if (mode >= kStarterSoft200 && mode <= kStarterSoft600) ConstCurStart(p, soft_starter_limit(mode), mode);
    if (mode == kStarterAuto50 || mode == kStarterAuto65 || mode == kStarterAuto80 || mode == kStarterStarDelta)
      ConstVoltStart(p, reduced_voltage(mode), mode);
    starter[i] = p;
  }
}

std::int32_t ComputeStartCurves(const TStartTable& table, std::int32_t starter_mode, TStartCurve& dol,
                                TStartCurve& starter) {
  BuildDolCurves(table, dol);
  // starter_mode is a local copy here; CreateGraphData advances it, and the end state is what gets
  // returned.
  CreateGraphData(dol, starter, starter_mode);
  return starter_mode;
}

}  // namespace morvid
