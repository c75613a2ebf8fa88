/*
 * Tests how flow and pressure values map to pixels on the screen and report frames, and how
 * fan_chart_curves turns both records into point lists. Mapping cuts toward zero, refuses values
 * that do not fit an int, and makes fan_chart_curves stop.
 */
#include "core/ventilation/fan_chart.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/airflow_curves.h"

namespace morvid {
namespace {

TEST(FanScreenFrame, TheWindowsDrawingArea) {
  // A 489 x 453 area gives 440 pixels for 0 to 400 m3/h and 407 for 0 to 200 Pa. So (200, 100)
  // maps to x = 48 + 220 and y = 407 - 203.5, cut to 203, which gives 204.
  const FanScreenFrame f = fan_screen_frame(489, 453);
  EXPECT_EQ(f.left, 48);
  EXPECT_EQ(f.right, 488);
  EXPECT_EQ(f.top, 0);
  EXPECT_EQ(f.bottom, 407);
  EXPECT_EQ(f.pressure_step, 40);
  EXPECT_EQ(f.flow_step, 44);
  ChartPixel p;
  ASSERT_TRUE(map_chart_point(f.mapping(), 200, 100, p));
  EXPECT_EQ(p, (ChartPixel{268, 204}));
  ASSERT_TRUE(map_chart_point(f.mapping(), 400, 200, p));
  EXPECT_EQ(p, (ChartPixel{488, 0}));
  ASSERT_TRUE(map_chart_point(f.mapping(), 0, 0, p));
  EXPECT_EQ(p, (ChartPixel{48, 407}));
  // Beyond the scales: outside the frame, clipped only by the area's edges.
  ASSERT_TRUE(map_chart_point(f.mapping(), 1000, -10, p));
  EXPECT_EQ(p, (ChartPixel{48 + 1100, 407 + 20}));
}

TEST(FanScreenFrame, CutsTowardZero) {
  const FanChartMapping m = fan_screen_frame(489, 453).mapping();
  ChartPixel p;
  // 440 x -1 / 400 = -1.1 cuts to -1; 407 x 0.5 / 200 = 1.0175 cuts to 1.
  ASSERT_TRUE(map_chart_point(m, -1, 0.5L, p));
  EXPECT_EQ(p, (ChartPixel{47, 406}));
  // 440 x 0.9 / 400 = 0.99 cuts to 0; 407 x -0.4 / 200 = -0.814 cuts to 0.
  ASSERT_TRUE(map_chart_point(m, 0.9L, -0.4L, p));
  EXPECT_EQ(p, (ChartPixel{48, 407}));
}

TEST(FanReportFrame, APortraitPage) {
  // Margins are a tenth of the page at the top and left, and the right edge is at 0.95 of the
  // width. The steps are a tenth of each span: 3840 / 10 = 384 and 4080 / 10 = 408.
  const FanReportFrame f = fan_report_frame(4800, 6600);
  EXPECT_EQ(f.line_unit, 110);
  EXPECT_EQ(f.top, 660);
  EXPECT_EQ(f.bottom, 4500);
  EXPECT_EQ(f.left, 480);
  EXPECT_EQ(f.right, 4560);
  EXPECT_EQ(f.pressure_step, 384);
  EXPECT_EQ(f.flow_step, 408);
  ChartPixel p;
  ASSERT_TRUE(map_chart_point(f.mapping(), 200, 100, p));
  EXPECT_EQ(p, (ChartPixel{2520, 2580}));
  ASSERT_TRUE(map_chart_point(f.mapping(), 400, 200, p));
  EXPECT_EQ(p, (ChartPixel{4560, 660}));
}

TEST(FanReportFrame, TheFlowSpanIsNotCutToWholePixels) {
  // 0.95 x 4999 = 4749.05: right is 4749 but the flow span 4749.05 - 499.
  const FanReportFrame f = fan_report_frame(4999, 6600);
  EXPECT_EQ(f.right, 4749);
  ChartPixel p;
  ASSERT_TRUE(map_chart_point(f.mapping(), 400, 0, p));
  EXPECT_EQ(p.x, 4749);
  // 4250.05 x 100 / 400 = 1062.5125 cuts to 1062.
  ASSERT_TRUE(map_chart_point(f.mapping(), 100, 0, p));
  EXPECT_EQ(p.x, 499 + 1062);
}

TEST(FanChartMapping, ACoordinateThatDoesNotFitIsRefused) {
  const FanChartMapping m = fan_screen_frame(489, 453).mapping();
  ChartPixel p{1, 2};
  EXPECT_FALSE(map_chart_point(m, 1e10L, 0, p));
  EXPECT_FALSE(map_chart_point(m, 0, -1e10L, p));
  EXPECT_FALSE(map_chart_point(m, std::numeric_limits<double>::quiet_NaN(), 0, p));
  EXPECT_FALSE(map_chart_point(m, 0, std::numeric_limits<double>::infinity(), p));
  // A refused point leaves the pixel as it was.
  EXPECT_EQ(p, (ChartPixel{1, 2}));
  // The sum must fit too: left + a cut that fits on its own.
  const FanChartMapping edge{.left = 10, .flow_span = 400, .bottom = 0, .pressure_span = 200};
  EXPECT_FALSE(map_chart_point(edge, 2147483647.0L, 0, p));
  EXPECT_TRUE(map_chart_point(edge, 2147483637.0L, 0, p));
  EXPECT_EQ(p.x, 2147483647);
}

using testing::AirflowPoints;
using testing::fan_with;
using testing::heatsink_with;

const FanChartMapping kScreen = fan_screen_frame(489, 453).mapping();

TEST(FanChartCurves, AllZeroDataCollapsesOntoTheOrigin) {
  const FanChartCurves c = fan_chart_curves(kScreen, TFanData{}, THSData{});
  EXPECT_FALSE(c.stopped);
  // All-zero data maps every fan row to the origin, and only heatsink point 0 is drawn.
  EXPECT_EQ(c.fan, std::vector<ChartPixel>(11, ChartPixel{48, 407}));
  EXPECT_EQ(c.heatsink, std::vector<ChartPixel>(1, ChartPixel{48, 407}));
}

TEST(FanChartCurves, UnfilledRowsReturnTheFanToTheOriginAndStopTheHeatsink) {
  const AirflowPoints fan = {{0, 200}, {40, 190}, {80, 170}, {120, 140}, {160, 100}, {200, 50}};
  const AirflowPoints hs = {{0, 0}, {40, 5}, {80, 15}, {120, 30}, {160, 55}, {200, 90}};
  const FanChartCurves c = fan_chart_curves(kScreen, fan_with(fan), heatsink_with(hs));
  ASSERT_EQ(c.fan.size(), 11u);
  // (200, 50) gives y = 407 x 50 / 200 = 101.75, cut to 101. Rows 6 to 10 stay at (0, 0) and map
  // to the origin.
  EXPECT_EQ(c.fan[5], (ChartPixel{48 + 220, 407 - 101}));
  for (std::size_t i = 6; i < 11; ++i) EXPECT_EQ(c.fan[i], (ChartPixel{48, 407})) << i;
  ASSERT_EQ(c.heatsink.size(), 6u);
  EXPECT_EQ(c.heatsink[0], (ChartPixel{48, 407}));
  EXPECT_EQ(c.heatsink[5], (ChartPixel{268, 407 - 183}));
}

TEST(FanChartCurves, ANegativeFlowIsJoinedOnTheFanAndPassedOverOnTheHeatsink) {
  const FanChartCurves c = fan_chart_curves(kScreen, fan_with({{10, 100}, {-40, 100}, {40, 20}}),
                                            heatsink_with({{-40, 10}, {40, 10}, {-20, 30}, {80, 40}}));
  // A flow of -40 maps 44 pixels left of the frame, and 407 x 100 / 200 = 203.5 cuts to 203.
  EXPECT_EQ(c.fan[1], (ChartPixel{48 - 44, 407 - 203}));
  // Point 0 always starts the heatsink curve, whatever its flow.
  ASSERT_EQ(c.heatsink.size(), 3u);
  EXPECT_EQ(c.heatsink[0], (ChartPixel{48 - 44, 407 - 20}));
  // The point at flow -20 is passed over, while flow 80 and 40 Pa give 48 + 88 and 81.4 cut to 81.
  EXPECT_EQ(c.heatsink[1], (ChartPixel{48 + 44, 407 - 20}));
  EXPECT_EQ(c.heatsink[2], (ChartPixel{48 + 88, 407 - 81}));
}

TEST(FanChartCurves, AnOverflowingFanPointStopsBothCurvesThere) {
  const FanChartCurves c = fan_chart_curves(kScreen, fan_with({{0, 200}, {100, 150}, {1e300, 100}, {300, 50}}),
                                            heatsink_with({{0, 0}, {100, 20}}));
  // The flow 1e300 cannot be mapped: the fan keeps only its first two points and no heatsink point
  // is drawn.
  EXPECT_TRUE(c.stopped);
  EXPECT_EQ(c.fan.size(), 2u);
  EXPECT_TRUE(c.heatsink.empty());
}

TEST(FanChartCurves, APassedOverHeatsinkPointThatCannotBeMappedStillStops) {
  THSData h = heatsink_with({{0, 0}, {100, 20}, {0, 0}, {200, 60}});
  h.AirPress[2] = std::numeric_limits<float>::quiet_NaN();  // flow 0: passed over, yet mapped
  const FanChartCurves c = fan_chart_curves(kScreen, TFanData{}, h);
  EXPECT_TRUE(c.stopped);
  EXPECT_EQ(c.fan.size(), 11u);
  // The fan's 11 points are all kept, but the heatsink stops after its first two points.
  EXPECT_EQ(c.heatsink.size(), 2u);
}

}  // namespace
}  // namespace morvid
