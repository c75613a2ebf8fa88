// The spline and the start-curve computation on arbitrary values: the
// program's own errors only, never undefined behaviour.  On start tables of
// ordinary magnitudes the curves are also held against what each starter
// does, as an engineer states it: direct on line leaves the curves as they
// are; a soft starter holds the current at its limit where the motor would
// draw more, with the torque falling as the square of the current, and
// stalls for good once that torque no longer exceeds the load's; an
// autotransformer or a star/delta starter scales current and torque by the
// square of its voltage until the torque no longer exceeds the load's, then
// hands over to the line (star/delta with its 900 % / 300 % transient); the
// load torque is never touched.  The verdicts name figures of the table.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "core/common/errors.h"
#include "core/motorstart/spline.h"
#include "core/motorstart/start_curves.h"

namespace {

template <class T>
bool take(const std::uint8_t*& data, std::size_t& size, T& out) {
  if (size < sizeof(T)) return false;
  std::memcpy(&out, data, sizeof(T));
  data += sizeof(T);
  size -= sizeof(T);
  return true;
}

void check(bool ok) {
  if (!ok) std::abort();
}

bool near(long double got, long double want) { return std::fabs(got - want) <= 1e-9L * (1 + std::fabs(want)); }

void same_point(const morvid::TStartPoint& a, const morvid::TStartPoint& b) {
  check(a.Current == b.Current && a.MotorTorque == b.MotorTorque && a.LoadTorque == b.LoadTorque);
}

void check_soft(const morvid::TStartCurve& dol, const morvid::TStartCurve& out, std::int32_t mode,
                std::int32_t returned) {
  const long double limit = morvid::soft_starter_limit(mode);
  bool stalled = false;
  for (std::size_t i = 0; i < dol.size(); ++i) {
    const auto& d = dol[i];
    const auto& p = out[i];
    check(p.LoadTorque == d.LoadTorque && p.Speed == d.Speed);
    if (stalled) {
      check(p.Current == 0 && p.MotorTorque == 0);
      continue;
    }
    if (!(d.Current > limit)) {
      same_point(p, d);
      continue;
    }
    const long double torque = d.MotorTorque * limit * limit / d.Current / d.Current;
    // Where the limited torque meets the load's, rounding may fall either way.
    const bool above = torque > d.LoadTorque, edge = near(torque, d.LoadTorque);
    if (p.Current == 0 && p.MotorTorque == 0 && (!above || edge)) {
      stalled = true;
      continue;
    }
    check(p.Current == limit && near(p.MotorTorque, torque) && (above || edge));
  }
  check(returned == (stalled ? morvid::kStarterStalled : mode));
}

void check_reduced_voltage(const morvid::TStartCurve& dol, const morvid::TStartCurve& out, std::int32_t mode,
                           std::int32_t returned) {
  const long double v = morvid::reduced_voltage(mode) / 100.0L;
  bool handed_over = false;
  for (std::size_t i = 0; i < dol.size(); ++i) {
    const auto& d = dol[i];
    const auto& p = out[i];
    check(p.LoadTorque == d.LoadTorque && p.Speed == d.Speed);
    if (handed_over) {
      same_point(p, d);
      continue;
    }
    const long double torque = d.MotorTorque * v * v;
    const long double current = d.Current * v * v;
    const bool reduced = near(p.Current, current) && near(p.MotorTorque, torque);
    if (reduced && (torque > d.LoadTorque || near(torque, d.LoadTorque)) && p.MotorTorque > p.LoadTorque) continue;
    // The handover: the torque on the tap is no longer above the load's.
    check(!(torque > d.LoadTorque) || near(torque, d.LoadTorque));
    if (mode == morvid::kStarterStarDelta)
      check(p.Current == 900 && p.MotorTorque == 300);
    else
      check(reduced);
    handed_over = true;
  }
  check(returned == (handed_over ? morvid::kStarterDirectOnLine : mode));
}

void check_verdicts(const morvid::TStartTable& table) {
  long double least_current = 0, least_voltage = 0;
  for (int k = 0; k < 10; ++k) {
    if (k <= 8) least_current = std::fmax(least_current, table[k].MinCurrent);
    least_voltage = std::fmax(least_voltage, table[k].MinVoltage);
  }
  const morvid::StarterVerdicts v = morvid::FindStarters(table);
  const long double needed = least_voltage * 1.05L;
  check(v.soft_starter.red == (needed > 100));
  if (!v.soft_starter.red) check(v.soft_starter.percent && near(*v.soft_starter.percent, least_current * 1.05L));
  check(v.star_delta.red == (needed >= 58));
  if (needed < 80) {
    const long double tap = needed < 50 ? 50 : needed < 66 ? 66 : 80;
    check(!v.autotransformer.red && v.autotransformer.percent && *v.autotransformer.percent == tap);
  } else {
    check(v.autotransformer.red && !v.autotransformer.percent);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvid;
  std::uint8_t n = 0, m = 0, mode = 0;
  if (!take(data, size, n) || !take(data, size, m) || !take(data, size, mode)) return 0;
  const std::int32_t modes[] = {kStarterDirectOnLine, kStarterSoft200,   4,
                                kStarterSoft600,      kStarterAuto50,    kStarterAuto65,
                                kStarterAuto80,       kStarterStarDelta, kStarterStalled};
  const std::int32_t starter_mode = modes[mode % std::size(modes)];

  // Arbitrary doubles, NaN and infinities included: faults only.
  if (n & 0x80) {
    TSplineArray x{}, y{}, xq{}, yq{};
    for (int i = 1; i <= 100; ++i) {
      take(data, size, x[i]);
      take(data, size, y[i]);
      take(data, size, xq[i]);
    }
    try {
      CubicSpline(n % 102, m % 102, x, y, xq, yq);
    } catch (const RunError&) {
    }
    TStartTable table{};
    for (int k = 0; k < 10; ++k) {
      take(data, size, table[k].Current);
      take(data, size, table[k].MotorTorque);
      take(data, size, table[k].LoadTorque);
    }
    TStartCurve dol{}, starter{};
    try {
      ComputeStartCurves(table, starter_mode, dol, starter);
    } catch (const RunError&) {
    }
    return 0;
  }

  // A table of percent values up to a few thousand, as motors and loads
  // give them, built as the program builds it.
  TStartTable table{};
  for (int k = 0; k < 10; ++k) {
    std::uint16_t raw[3] = {};
    for (auto& r : raw) take(data, size, r);
    try {
      ComputeStartPoint(table, k, raw[0] / 8.0L, raw[1] / 16.0L, raw[2] / 16.0L, StartUnits{}, 1, 1);
    } catch (const FloatError&) {
      return 0;
    }
    check(table[k].MinCurrent >= 0 && table[k].MinVoltage >= 0);
  }
  check_verdicts(table);
  TStartCurve dol{}, starter{};
  std::int32_t returned = 0;
  try {
    returned = ComputeStartCurves(table, starter_mode, dol, starter);
  } catch (const RunError&) {
    return 0;
  }
  for (std::size_t i = 0; i < dol.size(); ++i) check(dol[i].Speed == static_cast<double>(i + 1));
  if (starter_mode == kStarterDirectOnLine) {
    for (std::size_t i = 0; i < dol.size(); ++i) same_point(starter[i], dol[i]);
    check(returned == kStarterDirectOnLine);
  } else if (starter_mode == kStarterStalled) {
    for (std::size_t i = 0; i < dol.size(); ++i)
      check(starter[i].Current == 0 && starter[i].MotorTorque == 0 && starter[i].LoadTorque == dol[i].LoadTorque);
  } else if (starter_mode >= kStarterSoft200 && starter_mode <= kStarterSoft600) {
    check_soft(dol, starter, starter_mode, returned);
  } else {
    check_reduced_voltage(dol, starter, starter_mode, returned);
  }
  return 0;
}
