// The operating point of any fan on any heatsink (the bytes of a fan file
// followed by those of a heatsink file): no undefined behaviour, and every
// crossing found is a finite place on both segments it names, listed in
// order along the fan curve.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/ventilation/airflow_records.h"
#include "core/ventilation/operating_point.h"

namespace {

// Within the box of the segment from a to b, allowing for rounding.
bool in_box(long double v, long double a, long double b) {
  const long double slack = 1e-9L * std::max({1.0L, std::fabs(a), std::fabs(b)});
  return v >= std::min(a, b) - slack && v <= std::max(a, b) + slack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvid;
  if (size < TFanData::kFileSize + THSData::kFileSize) return 0;
  const TFanData fan = decode_fan(std::span<const std::uint8_t, TFanData::kFileSize>(data, TFanData::kFileSize));
  const THSData hs = decode_heatsink(
      std::span<const std::uint8_t, THSData::kFileSize>(data + TFanData::kFileSize, THSData::kFileSize));
  const OperatingPoint op = find_operating_point(fan, hs);
  std::size_t last_fan_from = 0;
  for (const CurveCrossing& c : op.crossings) {
    if (!std::isfinite(c.flow) || !std::isfinite(c.pressure)) std::abort();
    if (c.fan_from + 1 >= op.fan_points || c.fan_from < last_fan_from) std::abort();
    if (c.heatsink_from >= c.heatsink_to || c.heatsink_to >= kAirflowPoints) std::abort();
    last_fan_from = c.fan_from;
    const std::size_t f = c.fan_from;
    const std::size_t h0 = c.heatsink_from;
    const std::size_t h1 = c.heatsink_to;
    if (!in_box(c.flow, fan.AirFlow[f], fan.AirFlow[f + 1]) ||
        !in_box(c.pressure, fan.AirPress[f], fan.AirPress[f + 1]) || !in_box(c.flow, hs.AirFlow[h0], hs.AirFlow[h1]) ||
        !in_box(c.pressure, hs.AirPress[h0], hs.AirPress[h1]))
      std::abort();
  }
  return 0;
}
