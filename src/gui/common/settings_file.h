#pragma once

#include <QString>

#include "core/common/inifile.h"

namespace morvid {

// Where MORVID.INI lives: $XDG_CONFIG_HOME/morvid/MORVID.INI (normally
// ~/.config/morvid/MORVID.INI).  The folder is made on the first write.
QString settingsFilePath();

// A fresh handle on the settings file, for one read or write sequence.
IniFile settingsFile();

}  // namespace morvid
