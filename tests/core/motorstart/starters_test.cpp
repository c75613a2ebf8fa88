/*
 * Checks how starters are chosen from a 10-row start table. FindStartCurrent and FindStartVolt
 * take the peak minimum current and voltage over part of the speed range. starter_verdicts turns a
 * current and voltage into a text, a red flag and a percent for the soft starter, star/delta and
 * autotransformer. FindStarters chains these, and the worked numbers show it adds a 1.05 margin
 * first.
 */
#include "core/motorstart/starters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace morvid {
namespace {

// Every row gets half of each peak, and then one row gets the full peak. A scan returns the peak
// only if that row lies inside its range; otherwise it returns the half.
TStartTable with_peaks(double min_current, int current_at, double min_voltage, int voltage_at) {
  TStartTable t{};
  for (int k = 0; k < 10; ++k) {
    t[k].MinCurrent = min_current / 2;
    t[k].MinVoltage = min_voltage / 2;
  }
  t[current_at].MinCurrent = min_current;
  t[voltage_at].MinVoltage = min_voltage;
  return t;
}

TEST(FindStarters, WorkedExample) {
  // 600 × √0.2 ≈ 268.33, and × 1.05 ≈ 281.7, shown as "282%". 100 × √0.2 ≈ 44.72, and × 1.05 ≈
  // 46.96, which is under 50 and takes the 50 % tap.
  const StarterVerdicts v = FindStarters(with_peaks(600 * std::sqrt(0.2), 0, 100 * std::sqrt(0.2), 0));
  EXPECT_EQ(v.soft_starter.text, "Constant Current Soft Starter at 282%");
  EXPECT_FALSE(v.soft_starter.red);
  EXPECT_EQ(v.star_delta.text, "Star / Delta (Wye / Delta) starter");
  EXPECT_FALSE(v.star_delta.red);
  EXPECT_EQ(v.autotransformer.text, "Auto Transformer on the 50% tap");
  EXPECT_FALSE(v.autotransformer.red);
  EXPECT_EQ(FindStarters(with_peaks(100, 3, 47.7, 3)).autotransformer.text, "Auto Transformer on the 66% tap");
}

TEST(FindStarters, ScansCurrentTo80PercentAndVoltageTo90) {
  // A peak in row 9 (90 % speed) is missed by the current scan, which gives the half, 250. The
  // voltage scan reaches row 9 and gives 60, and 60 × 1.05 = 63 is past the star/delta limit.
  TStartTable t = with_peaks(500, 9, 60, 9);
  EXPECT_EQ(FindStartCurrent(t), 250);
  EXPECT_EQ(FindStartVolt(t), 60);
  EXPECT_EQ(FindStarters(t).star_delta.text, "Star / Delta (Wye / Delta) starter not suitable");
  t = with_peaks(500, 8, 60, 8);
  EXPECT_EQ(FindStartCurrent(t), 500);
  // Chained assignment sets both minima to -5. The scans then give 0, so they start from 0 and
  // never return a negative value.
  for (auto& p : t) p.MinCurrent = p.MinVoltage = -5;
  EXPECT_EQ(FindStartCurrent(t), 0);
  EXPECT_EQ(FindStartVolt(t), 0);
}

TEST(StarterVerdicts, Boundaries) {
  // below(v) is the largest long double under v. Each pair of cases brackets one threshold: the
  // tap moves 50→66 at 50, 66→80 at 66, and none from 80; star/delta goes red from 58; the soft
  // starter goes red only above 100.
  const auto below = [](long double v) { return std::nextafter(v, 0.0L); };
  const struct {
    long double voltage;
    bool soft_red;
    bool star_delta_red;
    const char* autotransformer;
    int tap;  // 0: none
  } cases[] = {
      {below(50), false, false, "Auto Transformer on the 50% tap", 50},
      {50, false, false, "Auto Transformer on the 66% tap", 66},
      {below(58), false, false, "Auto Transformer on the 66% tap", 66},
      {58, false, true, "Auto Transformer on the 66% tap", 66},
      {below(66), false, true, "Auto Transformer on the 66% tap", 66},
      {66, false, true, "Auto Transformer on the 80% tap", 80},
      {below(80), false, true, "Auto Transformer on the 80% tap", 80},
      {80, false, true, "Autotransformer not suitable", 0},
      {100, false, true, "Autotransformer not suitable", 0},
      {std::nextafter(100.0L, 200.0L), true, true, "Autotransformer not suitable", 0},
  };
  for (const auto& c : cases) {
    const StarterVerdicts v = starter_verdicts(282, c.voltage);
    // Cast to double only so the failure message prints the voltage.
    const double shown = static_cast<double>(c.voltage);
    EXPECT_EQ(v.soft_starter.red, c.soft_red) << shown;
    EXPECT_EQ(v.soft_starter.text,
              c.soft_red ? "Constant Current Soft Starter not suitable" : "Constant Current Soft Starter at 282%")
        << shown;
    EXPECT_EQ(v.star_delta.red, c.star_delta_red) << shown;
    EXPECT_EQ(v.star_delta.text, c.star_delta_red ? "Star / Delta (Wye / Delta) starter not suitable"
                                                  : "Star / Delta (Wye / Delta) starter")
        << shown;
    EXPECT_EQ(v.autotransformer.text, c.autotransformer) << shown;
    EXPECT_EQ(v.autotransformer.red, std::string(c.autotransformer) == "Autotransformer not suitable") << shown;
    // The figures the texts name, as numbers; none where a starter does not suit.
    EXPECT_EQ(v.soft_starter.percent, c.soft_red ? std::nullopt : std::optional<long double>(282)) << shown;
    // Star/delta never has a percent, red or not.
    EXPECT_EQ(v.star_delta.percent, std::nullopt) << shown;
    EXPECT_EQ(v.autotransformer.percent, c.tap == 0 ? std::nullopt : std::optional<long double>(c.tap)) << shown;
  }
}

TEST(StarterVerdicts, MarginAndLargeLimits) {
  // 47.7 x 1.05 = 50.085 takes the 66 % tap; 100 / 1.05 is the last voltage a
  // soft starter can supply.
  EXPECT_EQ(FindStarters(with_peaks(0, 0, 95.2, 0)).soft_starter.red, false);
  // 95.3 × 1.05 = 100.065 is past 100, so all three go red, while 95.2 × 1.05 = 99.96 is not.
  const StarterVerdicts all_red = FindStarters(with_peaks(300, 0, 95.3, 0));
  EXPECT_TRUE(all_red.soft_starter.red && all_red.star_delta.red && all_red.autotransformer.red);
  // 9999.4 prints as 9999. 12345 has five digits, so it prints in exponent form with four
  // significant digits.
  EXPECT_EQ(starter_verdicts(9999.4L, 10).soft_starter.text, "Constant Current Soft Starter at 9999%");
  EXPECT_EQ(starter_verdicts(9999.4L, 10).soft_starter.percent, 9999.4L);  // in full, where the text rounds
  EXPECT_EQ(starter_verdicts(12345, 10).soft_starter.text, "Constant Current Soft Starter at 1.235E+4%");
}

}  // namespace
}  // namespace morvid
