// Any bytes parse as a settings file.  Writing the bulk values (several keys
// in one replacement) and a remembered path then reading them back gives
// what was written, every path character included; every other key reads as
// before; every line the writes do not own is still there, in order; and a
// leading byte-order mark stays.

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/common/errors.h"
#include "core/common/inifile.h"
#include "core/common/remembered_path.h"

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return lines;
}

// The section and key names the file holds, as written, found without the
// reader under test: a "[name]" line opens a section, a "key=" line inside
// one names a key.
std::vector<std::pair<std::string, std::string>> keys_of(const std::vector<std::string>& lines) {
  std::vector<std::pair<std::string, std::string>> keys;
  std::string section;
  bool in_section = false;
  for (std::string line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string t = trim(line);
    if (!t.empty() && t.front() == '[' && t.find(']') != std::string::npos) {
      section = trim(t.substr(1, t.find(']') - 1));
      in_section = true;
      continue;
    }
    if (!in_section || t.empty() || t.front() == ';' || t.front() == '#') continue;
    const auto eq = t.find('=');
    if (eq == std::string::npos || trim(t.substr(0, eq)).empty()) continue;
    keys.emplace_back(section, trim(t.substr(0, eq)));
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvid;
  static const std::string path = [] {
    // On a memory file system the saves' fsync costs nothing, so the fuzzer runs fast.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const auto dir = base / ("morvid-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / "MORVID.INI").string();
  }();
  const std::string before(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << before;
  }
  const IniFile ini(path);
  const std::vector<std::string> old_lines = lines_of(before);
  const auto keys = keys_of(old_lines);
  const std::string absent =
      "\x01"
      "absent";
  std::map<std::pair<std::string, std::string>, std::string> old_values;
  // Each read parses the whole file: a sample of the keys keeps a run quick
  // on long files.
  for (std::size_t i = 0; i < keys.size(); i += 1 + keys.size() / 64)
    old_values[{lower(keys[i].first), lower(keys[i].second)}] = ini.read_string(keys[i].first, keys[i].second, absent);

  const std::vector<IniEntry> bulk = {{.key = "Supply Voltage", .value = "415"},
                                      {.key = "Supply Current", .value = "1.25E+3"},
                                      {.key = "Installation Cost/KVA", .value = "12"}};
  const std::string remembered = " /home/u/motors/pump 7.5kW.mot ";
  try {
    ini.write_strings("Bulk Power Factor", bulk);
    write_remembered_path(ini, kMotorFileKey, remembered);
  } catch (const RunError&) {
    std::abort();  // names and values are sound: the write must succeed
  }
  for (const IniEntry& e : bulk)
    if (ini.read_string("Bulk Power Factor", e.key, absent) != e.value) std::abort();
  if (read_remembered_path(ini, kMotorFileKey) != remembered) std::abort();

  // Every other key reads as before.
  const auto owned = [&](const std::string& section, const std::string& key) {
    const std::string s = lower(section), k = lower(key);
    if (s == "default" && k == "motor") return true;
    if (s != "bulk power factor") return false;
    for (const IniEntry& e : bulk)
      if (k == lower(e.key)) return true;
    return false;
  };
  for (const auto& [k, value] : old_values)
    if (!owned(k.first, k.second) && ini.read_string(k.first, k.second, absent) != value) std::abort();

  // Every line the writes may not own is still there, in order, and the
  // mark too.
  const std::string after = slurp(path);
  if (before.starts_with("\xEF\xBB\xBF") != after.starts_with("\xEF\xBB\xBF")) std::abort();
  std::size_t from = 0;
  for (std::string line : old_lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string l = lower(line);
    if (trim(line).empty() || l.find("motor") != std::string::npos || l.find("supply") != std::string::npos ||
        l.find("installation") != std::string::npos)
      continue;  // a line the writes may own
    const std::size_t at = after.find(line, from);
    if (at == std::string::npos) std::abort();
    from = at + line.size();
  }
  return 0;
}
