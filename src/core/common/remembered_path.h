#pragma once

// The data file last used of each kind (motor, load, fan, heatsink),
// remembered in the settings file under a section and key.  The path is kept
// whole: a cut path would name another file, or none, at the next opening.

#include <string>

#include "core/common/inifile.h"

namespace morvid {

struct RememberedPathKey {
  const char* section = "Default";
  const char* key = "";
};

inline constexpr RememberedPathKey kMotorFileKey{.section = "Default", .key = "Motor"};
inline constexpr RememberedPathKey kLoadFileKey{.section = "Default", .key = "Load"};
inline constexpr RememberedPathKey kFanFileKey{.section = "Default", .key = "fan"};
inline constexpr RememberedPathKey kHeatsinkFileKey{.section = "Default", .key = "heatsink"};
// The last report saved as PDF and the last chart exported: their folders
// are where the next save starts.
inline constexpr RememberedPathKey kReportFileKey{.section = "Default", .key = "report"};
inline constexpr RememberedPathKey kChartFileKey{.section = "Default", .key = "chart"};

// How a path is written as a value of the settings file, and read back.
std::string remembered_path_value(const std::string& path);
std::string remembered_path_of(const std::string& value);

// The remembered path, or "" when there is none.
std::string read_remembered_path(const IniFile& settings, const RememberedPathKey& where);
void write_remembered_path(const IniFile& settings, const RememberedPathKey& where, const std::string& path);

// The folder a file dialog starts in: that of the remembered file when it
// names one outside /proc, /sys and /dev (also through links), else
// `fallback`.
std::string dialog_folder(const std::string& remembered, const std::string& fallback);

}  // namespace morvid
