#include "core/common/inifile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <vector>

#include "core/common/errors.h"
#include "core/common/recordfile.h"

namespace morvid {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return s;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// One line of the file, with its own line end kept apart so that an edit
// can rebuild the file byte for byte.
struct Line {
  std::string text;
  std::string eol;
};

std::vector<Line> split_lines(const std::string& data) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < data.size()) {
    const auto nl = data.find('\n', pos);
    if (nl == std::string::npos) {
      lines.push_back({data.substr(pos), ""});
      break;
    }
    std::size_t end = nl;
    std::string eol = "\n";
    if (end > pos && data[end - 1] == '\r') {
      --end;
      eol = "\r\n";
    }
    lines.push_back({data.substr(pos, end - pos), eol});
    pos = nl + 1;
  }
  return lines;
}

std::optional<std::string> section_of(const std::string& text) {
  const std::string t = trim(text);
  if (t.size() >= 2 && t.front() == '[') {
    const auto close = t.find(']');
    if (close != std::string::npos) return lower(trim(t.substr(1, close - 1)));
  }
  return std::nullopt;
}

// The key of a "key=value" line, lower-cased; nothing for comments.
std::optional<std::string> key_of(const std::string& text) {
  const std::string t = trim(text);
  if (t.empty() || t.front() == ';' || t.front() == '#') return std::nullopt;
  const auto eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return lower(trim(t.substr(0, eq)));
}

std::optional<std::string> load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool has_break(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace

IniFile::IniFile(std::string path, std::string name) : path_(std::move(path)), name_(std::move(name)) {}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  const auto data = load(path_);
  if (!data) return fallback;
  const std::string want_section = lower(trim(section));
  const std::string want_key = lower(trim(key));
  bool in_section = false;
  for (const Line& line : split_lines(*data)) {
    if (auto s = section_of(line.text)) {
      in_section = *s == want_section;
      continue;
    }
    if (!in_section) continue;
    if (auto k = key_of(line.text); k && *k == want_key) {
      return trim(line.text.substr(line.text.find('=') + 1));
    }
  }
  return fallback;
}

void IniFile::write_string(const std::string& section, const std::string& key, const std::string& value) const {
  if (has_break(section) || has_break(key) || has_break(value)) {
    throw RunError("Cannot write to " + name_ + ": a line break in the value of " + section + "/" + key +
                   " would corrupt the file");
  }
  if (trim(key).empty() || key.find('=') != std::string::npos || section.find(']') != std::string::npos) {
    throw RunError("Cannot write to " + name_ + ": invalid section or key name");
  }
  // A file that exists but cannot be read must not be replaced by one holding
  // only the new key.
  std::error_code ec;
  const bool exists = std::filesystem::exists(path_, ec);
  const auto loaded = load(path_);
  if (exists && !loaded) throw RunError("Unable to write to " + name_);
  const std::string existing = loaded.value_or(std::string());
  std::vector<Line> lines = split_lines(existing);
  const std::string eol = lines.empty() || lines.front().eol.empty() ? "\n" : lines.front().eol;

  const std::string want_section = lower(trim(section));
  const std::string want_key = lower(trim(key));
  const std::string new_line = key + "=" + value;
  std::optional<std::size_t> section_line, last_in_section, key_line;
  bool in_section = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (auto s = section_of(lines[i].text)) {
      in_section = !section_line && *s == want_section;
      if (in_section) {
        section_line = i;
        last_in_section = i;
      }
      continue;
    }
    if (!in_section) continue;
    if (!trim(lines[i].text).empty()) last_in_section = i;
    if (auto k = key_of(lines[i].text); k && *k == want_key) {
      key_line = i;
      break;
    }
  }

  if (key_line) {
    lines[*key_line].text = new_line;
  } else if (last_in_section) {
    const std::size_t at = *last_in_section;
    if (lines[at].eol.empty()) lines[at].eol = eol;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at + 1), Line{new_line, eol});
  } else {
    if (!lines.empty() && lines.back().eol.empty()) lines.back().eol = eol;
    lines.push_back({"[" + section + "]", eol});
    lines.push_back({new_line, eol});
  }

  std::string out;
  out.reserve(existing.size() + new_line.size() + 16);
  for (const Line& l : lines) out += l.text + l.eol;

  try {
    const auto folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const auto* p = reinterpret_cast<const std::uint8_t*>(out.data());
    write_record(path_, std::span<const std::uint8_t>(p, out.size()));
  } catch (const std::exception&) {
    throw RunError("Unable to write to " + name_);
  }
}

}  // namespace morvid
