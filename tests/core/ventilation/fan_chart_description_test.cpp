/*
 * Checks the text that describes a fan chart: a sentence naming both records, then the operating
 * point or the lack of one. Each case builds the records from the shared test curves and fixed
 * name plates. The expected values are the exact crossings rounded to one decimal: 5680/23 =
 * 246.96 shows as 247.0 and 880/23 = 38.26 as 38.3.
 */
#include "core/ventilation/fan_chart_description.h"

#include <gtest/gtest.h>

#include <string>

#include "support/airflow_curves.h"

namespace morvid {
namespace {

using testing::AirflowPoints;
using testing::fan_with;
using testing::heatsink_with;

struct FanCase {
  const char* name;
  AirflowPoints fan;
  AirflowPoints heatsink;
  std::string expected;
};

class FanChartDescription : public ::testing::TestWithParam<FanCase> {};

TEST_P(FanChartDescription, TellsThePlatesAndWhereTheCurvesMeet) {
  const FanCase& c = GetParam();
  TFanData fan = fan_with(c.fan);
  fan.FanMan = "Example";
  fan.FanType = "AX-120";
  fan.FanVolt = "24 V";
  THSData heatsink = heatsink_with(c.heatsink);
  // The spaces around "Finned" are not in the expected text, and the empty FanSize and HSType add
  // nothing to it.
  heatsink.HSMan = "  Finned ";
  heatsink.HSSize = "200 mm";
  EXPECT_EQ(fan_chart_description(fan, heatsink), c.expected);
}

const std::string kPlates = "Fan Example AX-120 24 V against heatsink Finned 200 mm. ";

// Worked values: 5680/23 m3/h at 880/23 Pa; the stalling fan meets the
// heatsink first at 240/7 m3/h, 120/7 Pa.
INSTANTIATE_TEST_SUITE_P(
    Cases, FanChartDescription,
    ::testing::Values(
        FanCase{"one_crossing", testing::kFallingFan, testing::kSquareHeatsink,
                kPlates + "Operating point 247.0 m3/h at 38.3 Pa."},
        FanCase{"no_crossing", testing::kFanEndingAbove, testing::kHeatsinkEndingBelow,
                kPlates + "The fan curve does not cross the heatsink curve: no operating point."},
        FanCase{"three_crossings", testing::kStallingFan, testing::kHalfHeatsink,
                kPlates + "Operating point 34.3 m3/h at 17.1 Pa. The curves cross 3 times; the first along the fan "
                          "curve is the operating point."},
        FanCase{
            "empty_records", {}, {}, kPlates + "The fan curve does not cross the heatsink curve: no operating point."}),
    [](const ::testing::TestParamInfo<FanCase>& c) { return std::string(c.param.name); });

// With every name field empty, each record is called unnamed.
TEST(FanChartDescription, UnnamedRecordsSaySo) {
  EXPECT_EQ(fan_chart_description(fan_with(testing::kFallingFan), heatsink_with(testing::kSquareHeatsink)),
            "Fan unnamed against heatsink unnamed. Operating point 247.0 m3/h at 38.3 Pa.");
}

}  // namespace
}  // namespace morvid
