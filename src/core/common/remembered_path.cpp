#include "core/common/remembered_path.h"

#include <filesystem>

namespace morvid {

std::string read_remembered_path(const IniFile& settings, const RememberedPathKey& where) {
  return settings.read_string(where.section, where.key, "");
}

void write_remembered_path(const IniFile& settings, const RememberedPathKey& where, const std::string& path) {
  settings.write_string(where.section, where.key, path);
}

std::string dialog_folder(const std::string& remembered, const std::string& fallback) {
  if (remembered.empty()) return fallback;
  const std::filesystem::path folder = std::filesystem::path(remembered).parent_path();
  return folder.empty() ? fallback : folder.string();
}

}  // namespace morvid
