#pragma once

// What the cooling fan window and its two editors share besides their data
// (which live in the ventilation model, core/ventilation/ventilation_model.h).

#include "gui/common/record_text.h"

namespace morvid {

// Help topics of the cooling fan window and its two editors.
inline constexpr int kCoolingFanHelp = 1801;
inline constexpr int kFanDataHelp = 1802;
inline constexpr int kHeatsinkDataHelp = 1803;

}  // namespace morvid
