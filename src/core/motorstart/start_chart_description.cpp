/*
 * Turns a start table into one spoken sentence. It finds the required current limit and voltage,
 * applies the starter margin, takes the three starter verdicts from those values, and joins the
 * figures and verdicts after the trimmed title.
 */
#include "core/motorstart/start_chart_description.h"

#include "core/common/numtext.h"

namespace morvid {

std::string starting_chart_description(const std::string& title, const TStartTable& table) {
  // The margin is applied before the verdicts are taken, so the figures in the text are the same
  // ones the verdicts judged.
  const long double limit = FindStartCurrent(table) * kStarterMargin;
  const long double voltage = FindStartVolt(table) * kStarterMargin;
  const StarterVerdicts v = starter_verdicts(limit, voltage);
  const auto verdict = [](const char* starter, const StarterVerdict& s) {
    return std::string(" ") + starter + ": " + s.text + (s.red ? " (warning)." : ".");
  };
  const auto trimmed = [](const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // Leading and trailing spaces are removed; a title of only spaces becomes empty.
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
  };
  return trimmed(title) + ". The start needs a current limit of " + fixed_text(limit, 4, 0) +
         " % of full-load current and " + fixed_text(voltage, 4, 0) + " % of line voltage." +
         verdict("Soft starter", v.soft_starter) + verdict("Star/delta", v.star_delta) +
         verdict("Autotransformer", v.autotransformer);
}

}  // namespace morvid
