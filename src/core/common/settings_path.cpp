/*
 * Builds the settings path from XDG_CONFIG_HOME when it starts with a slash, else from HOME, else
 * from the current folder.
 */
#include "core/common/settings_path.h"

#include <cstdlib>

namespace morvid {

std::string settings_file_path() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::string(config) + "/morvid/MORVID.INI";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.config/morvid/MORVID.INI";
}

}  // namespace morvid
