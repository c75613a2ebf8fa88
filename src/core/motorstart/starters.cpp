/*
 * Turns a start table into three starter recommendations. The largest least current and the
 * largest least voltage, each multiplied by kStarterMargin, are compared with the soft-starter,
 * star/delta and autotransformer thresholds. Each verdict carries its text, a red flag when the
 * starter is unsuitable, and a percentage where one applies.
 */
#include "core/motorstart/starters.h"

#include "core/common/numtext.h"

namespace morvid {

double FindStartCurrent(const TStartTable& table) {
  double largest = 0;
  // Scans entries 0 to 8, speeds 0 to 80 %.
  for (int k = 0; k <= 8; ++k)
    if (table[k].MinCurrent > largest) largest = table[k].MinCurrent;
  return largest;
}

double FindStartVolt(const TStartTable& table) {
  double largest = 0;
  // Scans all ten entries, speeds 0 to 90 %.
  for (int k = 0; k <= 9; ++k)
    if (table[k].MinVoltage > largest) largest = table[k].MinVoltage;
  return largest;
}

StarterVerdicts starter_verdicts(long double current_limit, long double voltage) {
  StarterVerdicts v;
  v.soft_starter = {.text = "Constant Current Soft Starter at " + fixed_text(current_limit, 4, 0) + "%",
                    .red = false,
                    .percent = current_limit};
  // Above 100 % of line voltage no current limit helps, so the limit text is replaced.
  if (voltage > 100)
    v.soft_starter = {.text = "Constant Current Soft Starter not suitable", .red = true, .percent = {}};

  if (voltage >= 58)
    v.star_delta = {.text = "Star / Delta (Wye / Delta) starter not suitable", .red = true, .percent = {}};
  else
    v.star_delta = {.text = "Star / Delta (Wye / Delta) starter", .red = false, .percent = {}};

  // Picks the lowest tap at or above the voltage needed, so 60 gives 66 and 85 leaves 100, which
  // is unsuitable.
  int tap = 100;
  if (voltage < 50)
    tap = 50;
  else if (voltage < 66)
    tap = 66;
  else if (voltage < 80)
    tap = 80;
  if (tap >= 100)
    v.autotransformer = {.text = "Autotransformer not suitable", .red = true, .percent = {}};
  else
    v.autotransformer = {
        .text = "Auto Transformer on the " + fixed_text(tap, 4, 0) + "% tap", .red = false, .percent = tap};
  return v;
}

StarterVerdicts FindStarters(const TStartTable& table) {
  return starter_verdicts(FindStartCurrent(table) * kStarterMargin, FindStartVolt(table) * kStarterMargin);
}

}  // namespace morvid
