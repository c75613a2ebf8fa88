#include "core/common/remembered_path.h"

#include <filesystem>

namespace morvid {

namespace {

// Values lose their surrounding blanks when read, so a path that begins or
// ends with one is kept between double quotes, as is one that begins with a
// quote (else it would lose it when read).  Every other path is written
// bare, as the files of earlier versions hold it.
bool needs_quotes(const std::string& path) {
  if (path.empty()) return false;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return blank(path.front()) || blank(path.back()) || path.front() == '"';
}

}  // namespace

std::string read_remembered_path(const IniFile& settings, const RememberedPathKey& where) {
  const std::string value = settings.read_string(where.section, where.key, "");
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

void write_remembered_path(const IniFile& settings, const RememberedPathKey& where, const std::string& path) {
  settings.write_string(where.section, where.key, needs_quotes(path) ? '"' + path + '"' : path);
}

std::string dialog_folder(const std::string& remembered, const std::string& fallback) {
  if (remembered.empty()) return fallback;
  const std::filesystem::path folder = std::filesystem::path(remembered).parent_path();
  return folder.empty() ? fallback : folder.string();
}

}  // namespace morvid
