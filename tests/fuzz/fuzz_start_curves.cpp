// The spline and the start-curve computation on arbitrary values: the
// program's own errors only, never undefined behaviour.

#include <cstdint>
#include <cstring>

#include "core/common/errors.h"
#include "core/motorstart/spline.h"
#include "core/motorstart/startcurves.h"

namespace {

template <class T>
bool take(const std::uint8_t*& data, std::size_t& size, T& out) {
  if (size < sizeof(T)) return false;
  std::memcpy(&out, data, sizeof(T));
  data += sizeof(T);
  size -= sizeof(T);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvid;
  std::uint8_t n = 0, m = 0, mode = 0;
  if (!take(data, size, n) || !take(data, size, m) || !take(data, size, mode)) return 0;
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
  const std::int32_t modes[] = {kStarterDirectOnLine, kStarterSoft200,   4,
                                kStarterSoft600,      kStarterAuto50,    kStarterAuto65,
                                kStarterAuto80,       kStarterStarDelta, kStarterStalled};
  try {
    ComputeStartCurves(table, modes[mode % std::size(modes)], dol, starter);
  } catch (const RunError&) {
  }
  return 0;
}
