#pragma once

// What the cooling fan window and its two editors share besides their data
// (which live in the ventilation model, core/ventilation/ventilation_model.h).

#include "gui/common/help_topics.h"
#include "gui/common/record_text.h"

namespace morvid {

// Help topics of the cooling fan window and its two editors.
inline constexpr int kCoolingFanHelp = help_topic::kCoolingFan;
inline constexpr int kFanDataHelp = help_topic::kFanData;
inline constexpr int kHeatsinkDataHelp = help_topic::kHeatsinkData;

}  // namespace morvid
