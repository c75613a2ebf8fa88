#pragma once

// Where the settings file is, for the windows and morvid-cli alike:
// $XDG_CONFIG_HOME/morvid/MORVID.INI, else ~/.config/morvid/MORVID.INI (an
// XDG_CONFIG_HOME that is not an absolute path is ignored, as the XDG rules
// say).

#include <string>

namespace morvid {

std::string settings_file_path();

}  // namespace morvid
