/*
 * Checks pixel_from, which cuts a coordinate toward zero and gives no pixel for NaN, infinity or a
 * result outside int32. Also checks tick_positions, which lists count positions each one step past
 * the last, starting after the start itself.
 */
#include "core/common/chart_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvid {
namespace {

struct PixelCase {
  const char* name;
  long double coordinate;
  std::optional<std::int32_t> pixel;
};

TEST(ChartMapping, PixelIsCutTowardZeroAndMustFitInt32) {
  // Cutting toward zero lets -2147483648.5 become the int32 minimum and 2147483647.9 the maximum,
  // while 2147483648.0 is refused.
  const PixelCase cases[] = {
      {"positive fraction", 204.99L, 204},
      {"negative fraction", -3.7L, -3},
      {"largest", 2147483647.9L, 2147483647},
      {"smallest", -2147483648.5L, std::numeric_limits<std::int32_t>::min()},
      {"one past the largest", 2147483648.0L, std::nullopt},
      {"one below the smallest", -2147483649.0L, std::nullopt},
      {"not a number", std::nanl(""), std::nullopt},
      {"infinite", std::numeric_limits<long double>::infinity(), std::nullopt},
  };
  for (const PixelCase& c : cases) EXPECT_EQ(pixel_from(c.coordinate), c.pixel) << c.name;
}

TEST(ChartMapping, TickPositionsStepFromTheStart) {
  EXPECT_EQ(tick_positions(48, 44, 3), (std::vector<int>{92, 136, 180}));
  EXPECT_EQ(tick_positions(407, -40, 2), (std::vector<int>{367, 327}));
  EXPECT_TRUE(tick_positions(0, 10, 0).empty());
}

}  // namespace
}  // namespace morvid
