#pragma once

// Which starters can start the load: the three lines of the "Suitable
// Starters" group, decided from the start table's least currents and least
// voltages.

#include <optional>
#include <string>

#include "core/motorstart/startpoint.h"

namespace morvid {

struct StarterVerdict {
  std::string text;
  bool red = false;  // a warning; else an ordinary text
  // The figure the text names, for programs that read it: the soft
  // starter's current limit in % of full-load current (in full, where the
  // text rounds it), the autotransformer's tap in % of line voltage.  None
  // for star/delta and for a starter that does not suit.
  std::optional<long double> percent;
};

struct StarterVerdicts {
  StarterVerdict soft_starter;
  StarterVerdict star_delta;
  StarterVerdict autotransformer;
};

// The margin applied to both scanned maxima.
inline constexpr long double kStarterMargin = 1.05L;

// FindStartCurrent: the largest MinCurrent of entries 0..8 (speeds 0 to 80 %,
// not 90 %), starting from 0, so never negative.
double FindStartCurrent(const TStartTable& table);

// FindStartVolt: the largest MinVoltage of all ten entries, starting from 0.
double FindStartVolt(const TStartTable& table);

// The verdicts for a soft-starter current limit and a needed voltage that
// already carry the 1.05 margin (percent of full-load current and of line
// voltage):
//   soft starter: "Constant Current Soft Starter at <limit>%" (limit as
//     fixed-point text, 4 digits, 0 decimals; percent: the limit), or red "Constant Current Soft
//     Starter not suitable" when voltage > 100;
//   star/delta: red "Star / Delta (Wye / Delta) starter not suitable" when
//     voltage >= 58, else "Star / Delta (Wye / Delta) starter";
//   autotransformer: the 50, 66 or 80 % tap for a voltage below 50, 66, 80:
//     "Auto Transformer on the <tap>% tap" (percent: the tap), else red "Autotransformer not
//     suitable".
StarterVerdicts starter_verdicts(long double current_limit, long double voltage);

// FindStarters: starter_verdicts(FindStartCurrent x 1.05, FindStartVolt x 1.05).
StarterVerdicts FindStarters(const TStartTable& table);

}  // namespace morvid
