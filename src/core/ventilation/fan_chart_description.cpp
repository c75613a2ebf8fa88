/*
 * Builds the sentence a screen reader speaks for the fan chart, from the record names and the
 * crossings find_operating_point reports.
 */
#include "core/ventilation/fan_chart_description.h"

#include <initializer_list>

#include "core/common/numtext.h"
#include "core/ventilation/operating_point.h"

namespace morvid {

namespace {

// The non-empty texts joined by single blanks; "unnamed" when all are empty.
std::string plate(std::initializer_list<std::string> texts) {
  std::string out;
  for (const std::string& t : texts) {
    // Each text is trimmed of blanks at both ends, and an empty or all-blank text is left out, so
    // {" AB ", "", "X1"} gives "AB X1".
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const auto last = t.find_last_not_of(' ');
    if (!out.empty()) out += ' ';
    out += t.substr(first, last - first + 1);
  }
  return out.empty() ? std::string("unnamed") : out;
}

}  // namespace

std::string fan_chart_description(const TFanData& fan, const THSData& heatsink) {
  std::string text = "Fan " + plate({fan.FanMan.str(), fan.FanType.str(), fan.FanSize.str(), fan.FanVolt.str()}) +
                     " against heatsink " +
                     plate({heatsink.HSMan.str(), heatsink.HSType.str(), heatsink.HSSize.str()}) + ". ";
  const OperatingPoint op = find_operating_point(fan, heatsink);
  if (op.crossings.empty()) return text + "The fan curve does not cross the heatsink curve: no operating point.";
  const CurveCrossing& first = op.crossings.front();
  // Only the first crossing is given as the operating point. When there are several, the sentence
  // also gives their count.
  text += "Operating point " + fixed_text(first.flow, 6, 1) + " m3/h at " + fixed_text(first.pressure, 6, 1) + " Pa.";
  if (op.crossings.size() > 1)
    text += " The curves cross " + std::to_string(op.crossings.size()) +
            " times; the first along the fan curve is the operating point.";
  return text;
}

}  // namespace morvid
