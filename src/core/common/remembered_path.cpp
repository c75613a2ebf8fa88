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

std::string remembered_path_value(const std::string& path) { return needs_quotes(path) ? '"' + path + '"' : path; }

std::string remembered_path_of(const std::string& value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

std::string read_remembered_path(const IniFile& settings, const RememberedPathKey& where) {
  return remembered_path_of(settings.read_string(where.section, where.key, ""));
}

void write_remembered_path(const IniFile& settings, const RememberedPathKey& where, const std::string& path) {
  settings.write_string(where.section, where.key, remembered_path_value(path));
}

namespace {

// The kernel's and the devices' file systems: a file dialog listing them
// reads files such as /proc/kmsg that block for ever.
bool inside_system_tree(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, ec);
  if (ec) resolved = folder;
  for (const std::filesystem::path& p : {folder.lexically_normal(), resolved.lexically_normal()}) {
    auto first = p.begin();
    if (first == p.end() || *first != "/") continue;
    if (++first == p.end()) continue;
    if (*first == "proc" || *first == "sys" || *first == "dev") return true;
  }
  return false;
}

}  // namespace

std::string dialog_folder(const std::string& remembered, const std::string& fallback) {
  if (remembered.empty()) return fallback;
  const std::filesystem::path folder = std::filesystem::path(remembered).parent_path();
  if (folder.empty() || inside_system_tree(folder)) return fallback;
  return folder.string();
}

}  // namespace morvid
