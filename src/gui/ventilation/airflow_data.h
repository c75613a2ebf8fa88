#pragma once

// The program-wide fan and heatsink records, shared by their editors and the
// cooling fan window.  Both start zero-filled and keep their contents for the
// whole run, also while the windows are closed.

#include <QString>
#include <string>

#include "core/ventilation/airflow_records.h"
#include "gui/common/help_topics.h"
#include "gui/common/record_text.h"

namespace morvid {

// Help topics of the cooling fan window and its two editors.
inline constexpr int kCoolingFanHelp = help_topic::kCoolingFan;
inline constexpr int kFanDataHelp = help_topic::kFanData;
inline constexpr int kHeatsinkDataHelp = help_topic::kHeatsinkData;

TFanData& FanData();
THSData& HSData();

// Both records zero-filled, as at program start.
void resetAirflowData();

// A path as the file functions take it (the platform's file-name encoding).
std::string toFilePath(const QString& path);

}  // namespace morvid
