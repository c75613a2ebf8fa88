/*
 * Cuts computed coordinates to pixels and lists tick positions.
 */
#include "core/common/chart_mapping.h"

#include <cmath>
#include <limits>

namespace morvid {

std::optional<std::int32_t> pixel_from(long double coordinate) {
  if (std::isnan(coordinate)) return std::nullopt;
  // Truncating before the range test lets -2147483648.9 cut to the minimum and still fit;
  // infinities fail the range test.
  const long double cut = std::trunc(coordinate);
  if (cut < static_cast<long double>(std::numeric_limits<std::int32_t>::min()) ||
      cut > static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
    return std::nullopt;
  return static_cast<std::int32_t>(cut);
}

std::vector<int> tick_positions(int start, int step, int count) {
  std::vector<int> out;
  // A zero or negative count reserves nothing and the loop adds nothing, giving an empty vector.
  out.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int i = 1; i <= count; ++i) out.push_back(start + step * i);
  return out;
}

}  // namespace morvid
