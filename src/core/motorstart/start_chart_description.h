#pragma once

// The starting chart told in words, for a screen reader: the starter drawn,
// what the start needs and which starters suit it.

#include <string>

#include "core/motorstart/starters.h"

namespace morvid {

// "<title>. The start needs a current limit of <limit> % of full-load current
// and <voltage> % of line voltage. Soft starter: <verdict>. Star/delta:
// <verdict>. Autotransformer: <verdict>."  The limit and the voltage carry
// the starters' margin, as the verdicts do; a verdict that is a warning says
// so.
std::string starting_chart_description(const std::string& title, const TStartTable& table);

}  // namespace morvid
