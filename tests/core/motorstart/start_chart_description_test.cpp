/*
 * Checks the text that starting_chart_description builds from a starter name and a start table:
 * the needed current limit and voltage, then a verdict for the soft starter, star/delta and the
 * autotransformer. Each case puts one peak in an otherwise half-height table, so the figures come
 * from the peak entry. The name is passed with surrounding spaces and appears trimmed, followed by
 * a period.
 */
#include "core/motorstart/start_chart_description.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace morvid {
namespace {

// Every entry at half its peak, one entry at the peak.
TStartTable with_peaks(double min_current, int current_at, double min_voltage, int voltage_at) {
  // Every entry but the peak holds half its value, so figures taken from any other entry would
  // differ from the expected text.
  TStartTable t{};
  for (auto& p : t) {
    p.MinCurrent = min_current / 2;
    p.MinVoltage = min_voltage / 2;
  }
  t[current_at].MinCurrent = min_current;
  t[voltage_at].MinVoltage = min_voltage;
  return t;
}

struct StartCase {
  const char* name;
  TStartTable table;
  std::string expected;
};

class StartingChartDescription : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartingChartDescription, TellsTheStarterTheFiguresAndTheVerdicts) {
  EXPECT_EQ(starting_chart_description(" Star Delta Starter ", GetParam().table), GetParam().expected);
}

// 600 x sqrt(0.2) x 1.05 = 281.7 % of full-load current and 100 x sqrt(0.2)
// x 1.05 = 46.96 % of line voltage; 500 and 100 at 80 % speed give 525 and
// 105 %, which no starter can give.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartingChartDescription,
    ::testing::Values(
        StartCase{"every_starter_suits", with_peaks(600 * std::sqrt(0.2), 0, 100 * std::sqrt(0.2), 0),
                  "Star Delta Starter. The start needs a current limit of 282 % of full-load current and 47 % of "
                  "line voltage. Soft starter: Constant Current Soft Starter at 282%. Star/delta: Star / Delta "
                  "(Wye / Delta) starter. Autotransformer: Auto Transformer on the 50% tap."},
        StartCase{"no_starter_suits", with_peaks(500, 8, 100, 8),
                  "Star Delta Starter. The start needs a current limit of 525 % of full-load current and 105 % of "
                  "line voltage. Soft starter: Constant Current Soft Starter not suitable (warning). Star/delta: "
                  "Star / Delta (Wye / Delta) starter not suitable (warning). Autotransformer: Autotransformer not "
                  "suitable (warning)."}),
    [](const ::testing::TestParamInfo<StartCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace morvid
