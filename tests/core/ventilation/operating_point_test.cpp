#include "core/ventilation/operating_point.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/airflow_curves.h"

namespace morvid {
namespace {

using testing::AirflowPoints;
using testing::fan_with;
using testing::heatsink_with;
using testing::kFallingFan;
using testing::kSquareHeatsink;

struct Meeting {
  double flow = 0;
  double pressure = 0;
  std::size_t fan_from = 0;
  std::size_t heatsink_from = 0;
  std::size_t heatsink_to = 0;
};

struct Case {
  const char* name;
  AirflowPoints fan;
  AirflowPoints heatsink;
  std::size_t heatsink_points = 0;  // joined
  std::vector<Meeting> meetings;    // in order along the fan curve
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class OperatingPointCases : public ::testing::TestWithParam<Case> {};

TEST_P(OperatingPointCases, WhereTheCurvesMeet) {
  const Case& c = GetParam();
  const OperatingPoint op = find_operating_point(fan_with(c.fan), heatsink_with(c.heatsink));
  EXPECT_EQ(op.fan_points, 11u);
  EXPECT_EQ(op.heatsink_points, c.heatsink_points);
  ASSERT_EQ(op.crossings.size(), c.meetings.size());
  for (std::size_t k = 0; k < c.meetings.size(); ++k) {
    const Meeting& m = c.meetings[k];
    const CurveCrossing& got = op.crossings[k];
    EXPECT_NEAR(static_cast<double>(got.flow), m.flow, 1e-12) << k;
    EXPECT_NEAR(static_cast<double>(got.pressure), m.pressure, 1e-12) << k;
    EXPECT_EQ(got.fan_from, m.fan_from) << k;
    EXPECT_EQ(got.heatsink_from, m.heatsink_from) << k;
    EXPECT_EQ(got.heatsink_to, m.heatsink_to) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Curves, OperatingPointCases,
    ::testing::Values(
        Case{"TwoCrossingCurves", kFallingFan, kSquareHeatsink, 11, {{5680.0 / 23, 880.0 / 23, 6, 6, 7}}},
        Case{"CrossingOnlyBeyondThePoints", testing::kFanEndingAbove, testing::kHeatsinkEndingBelow, 11, {}},
        Case{"HeatsinkWithSkippedPoints",
             kFallingFan,
             testing::kHeatsinkWithSkippedRows,
             4,
             {{2400.0 / 13, 700.0 / 13, 4, 1, 3}}},
        Case{"ThreeCrossingsInOrderAlongTheFan",
             testing::kStallingFan,
             testing::kHalfHeatsink,
             6,
             {{240.0 / 7, 120.0 / 7, 0, 0, 1}, {50, 25, 1, 1, 2}, {680.0 / 7, 340.0 / 7, 2, 2, 3}}},
        // Both curves have a corner at (200, 50): four segment pairs reach
        // it, listed once, from the first fan segment that reaches it.
        Case{"ASharedCornerIsOneMeeting",
             kFallingFan,
             {{0, 0},
              {40, 10},
              {80, 20},
              {120, 30},
              {160, 40},
              {200, 50},
              {240, 60},
              {280, 70},
              {320, 80},
              {360, 90},
              {400, 100}},
             11,
             {{200, 50, 4, 4, 5}}},
        // Unfilled fan rows draw a line from (200, 50) back to the origin,
        // where the heatsink starts: they meet there, and the zero-length
        // segments that follow add nothing.
        Case{"UnfilledFanRowsMeetTheHeatsinkAtTheOrigin",
             {{0, 100}, {40, 90}, {80, 80}, {120, 70}, {160, 60}, {200, 50}},
             kSquareHeatsink,
             11,
             {{0, 0, 5, 0, 1}}},
        // The heatsink segment 1-2 lies on the fan's first segment (p = 60 -
        // f/2) from 20 to 30 m3/h: the curves meet at (20, 50), where the
        // shared stretch starts, and part at (30, 45).
        Case{"ASharedStretch",
             {{0, 60},
              {40, 40},
              {80, 30},
              {120, 20},
              {160, 10},
              {200, 0},
              {240, 0},
              {280, 0},
              {320, 0},
              {360, 0},
              {400, 0}},
             {{0, 0}, {20, 50}, {30, 45}, {60, 90}},
             4,
             {{20, 50, 0, 0, 1}, {30, 45, 0, 2, 3}}},
        // A fan segment 1e20 m3/h long, from its far end back to (0, 50):
        // the meeting with 49 + 0.4 (f - 280) lies a hair from the segment's
        // end in its parameter, yet at 282.5 m3/h (less 4e-16), 50 Pa.
        Case{"AVeryLongFanSegment", {{1e20, 0}, {0, 50}}, {{280, 49}, {320, 65}}, 2, {{282.5, 50, 0, 0, 1}}},
        // The fan runs level at 1 Pa from 1e20 down to 1e7 m3/h; the
        // heatsink p = f/20 would reach 1 Pa at 20 m3/h, 1e-13 of the fan
        // segment's length beyond its end: no meeting.
        Case{"JustBeyondTheEndOfAVeryLongSegment", {{1e20, 1}, {1e7, 1}}, {{10, 0.5}, {40, 2}}, 2, {}},
        // Parallel lines 10 Pa apart never meet.
        Case{"ParallelSegments",
             {{0, 10},
              {400, 210},
              {400, 210},
              {400, 210},
              {400, 210},
              {400, 210},
              {400, 210},
              {400, 210},
              {400, 210},
              {400, 210},
              {400, 210}},
             {{0, 0}, {400, 200}},
             2,
             {}}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(OperatingPoint, AHeatsinkOfOnePointHasNoCurveToCross) {
  // All zero: the heatsink curve is its point 0 alone, which the all-zero
  // fan passes through; with no segment there is nothing to cross.
  const OperatingPoint op = find_operating_point(TFanData{}, THSData{});
  EXPECT_EQ(op.fan_points, 11u);
  EXPECT_EQ(op.heatsink_points, 1u);
  EXPECT_TRUE(op.crossings.empty());
}

TEST(CurvePoints, TheRowsEachCurveJoins) {
  const struct {
    const char* name;
    AirflowPoints points;
    std::size_t nan_row;  // 11: none
    std::vector<std::size_t> fan_rows;
    std::vector<std::size_t> heatsink_rows;
  } cases[] = {
      {"AllZero", {}, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0}},
      // Point 0 starts the heatsink whatever its flow; negative and zero
      // flows later are passed over.
      {"NegativeAndZeroFlows",
       {{-5, 1}, {10, 2}, {-1, 3}, {0, 4}, {20, 5}},
       11,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {0, 1, 4}},
      // A point that is not a number ends both curves before it, passed
      // over or not.
      {"NotANumberEndsTheCurve", {{0, 0}, {10, 2}, {0, 0}, {20, 5}, {30, 6}}, 3, {0, 1, 2}, {0, 1}},
  };
  for (const auto& c : cases) {
    TFanData fan = fan_with(c.points);
    THSData hs = heatsink_with(c.points);
    if (c.nan_row < kAirflowPoints) {
      fan.AirPress[c.nan_row] = std::numeric_limits<double>::quiet_NaN();
      hs.AirPress[c.nan_row] = std::numeric_limits<float>::infinity();
    }
    std::vector<std::size_t> fan_rows;
    for (const CurvePoint& p : fan_curve_points(fan)) fan_rows.push_back(p.row);
    std::vector<std::size_t> hs_rows;
    for (const CurvePoint& p : heatsink_curve_points(hs)) hs_rows.push_back(p.row);
    EXPECT_EQ(fan_rows, c.fan_rows) << c.name;
    EXPECT_EQ(hs_rows, c.heatsink_rows) << c.name;
  }
  // The heatsink's single-precision values are taken as they are stored.
  const std::vector<CurvePoint> hs = heatsink_curve_points(heatsink_with({{0, 0}, {0.1, 0.2}}));
  ASSERT_EQ(hs.size(), 2u);
  EXPECT_EQ(hs[1].flow, static_cast<long double>(0.1f));
  EXPECT_EQ(hs[1].pressure, static_cast<long double>(0.2f));
}

}  // namespace
}  // namespace morvid
