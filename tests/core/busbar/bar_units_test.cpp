/*
 * Checks that ambient_celsius first lifts an ambient below its floor up to the floor and then
 * gives Celsius: 20 C gives 30, and 70 F gives 25 just as 77 F does. Also checks the largest
 * ambient that ambient_maximum allows in each unit.
 */
#include "core/busbar/bar_units.h"

#include <gtest/gtest.h>

namespace morvid {
namespace {

TEST(BusbarAmbient, RaisedToTheFloorThenCelsius) {
  const struct {
    long double ambient;
    bool celsius;
    long double used;  // degrees Celsius
  } cases[] = {
      {45, true, 45},  {20, true, 30},  {30, true, 30},    {90, true, 90},
      {70, false, 25}, {77, false, 25}, {212, false, 100}, {104, false, 40},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(static_cast<double>(ambient_celsius(c.ambient, c.celsius)), static_cast<double>(c.used))
        << static_cast<double>(c.ambient) << (c.celsius ? " C" : " F");
  EXPECT_EQ(ambient_maximum(true), 90);
  EXPECT_EQ(ambient_maximum(false), 192);
}

}  // namespace
}  // namespace morvid
