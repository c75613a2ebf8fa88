#include "core/common/inifile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>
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
      // A last line cut off after its carriage return still ends there: the
      // return is not part of its value, whether or not a write later
      // follows it with more lines.
      std::string text = data.substr(pos);
      std::string eol;
      if (text.ends_with('\r')) {
        text.pop_back();
        eol = "\r";
      }
      lines.push_back({std::move(text), std::move(eol)});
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

// A text editor may start the file with the UTF-8 byte-order mark; it is not
// part of the first line, and a write keeps it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<std::string> load(const std::string& path) {
  try {
    return read_whole_file(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string without_mark(const std::string& data) {
  return data.starts_with(kByteOrderMark) ? data.substr(kByteOrderMark.size()) : data;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

std::string reason_of(const std::exception& e) {
  if (const auto* io = dynamic_cast<const InOutError*>(&e)) return io->reason();
  if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) return fs->code().message();
  return e.what();
}

// Ends a line that has no end yet, or only the carriage return of one,
// before another line is written after it.
void end_line(Line& line, const std::string& eol) {
  if (line.eol.empty())
    line.eol = eol;
  else if (line.eol == "\r")
    line.eol = "\r\n";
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
  for (const Line& line : split_lines(without_mark(*data))) {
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

std::optional<std::string> IniFile::read_problem() const {
  if (!exists(path_)) return std::nullopt;
  try {
    read_whole_file(path_);
  } catch (const std::exception& e) {
    return name_ + " cannot be read (" + reason_of(e) +
           "); the settings it holds are not used, and it is left as it is";
  }
  return std::nullopt;
}

void IniFile::write_string(const std::string& section, const std::string& key, const std::string& value) const {
  write_strings(section, {{.key = key, .value = value}});
}

namespace {

// Sets one key in the lines of the file, in place when it is there, else at
// the end of its section, else in a new section at the end.
void set_key(std::vector<Line>& lines, const std::string& section, const std::string& key, const std::string& value,
             const std::string& eol) {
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
    end_line(lines[at], eol);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at + 1), Line{new_line, eol});
  } else {
    if (!lines.empty()) end_line(lines.back(), eol);
    lines.push_back({"[" + section + "]", eol});
    lines.push_back({new_line, eol});
  }
}

}  // namespace

void IniFile::write_strings(const std::string& section, const std::vector<IniEntry>& entries) const {
  for (const IniEntry& e : entries) {
    if (has_break(section) || has_break(e.key) || has_break(e.value)) {
      throw RunError("Cannot write to " + name_ + ": a line break in the value of " + section + "/" + e.key +
                     " would corrupt the file");
    }
    if (trim(e.key).empty() || e.key.find('=') != std::string::npos || section.find(']') != std::string::npos) {
      throw RunError("Cannot write to " + name_ + ": invalid section or key name");
    }
  }
  try {
    const auto folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    // Read, change and replace under the folder's lock: another running copy
    // of the program saving at the same moment neither loses these keys nor
    // has its own lost.  A file that exists but cannot be read is never
    // replaced by one holding only the new keys.
    update_file(path_, [&](const std::optional<std::string>& old) {
      const std::string existing = old.value_or(std::string());
      const bool marked = existing.starts_with(kByteOrderMark);
      std::vector<Line> lines = split_lines(marked ? existing.substr(kByteOrderMark.size()) : existing);
      const std::string eol =
          lines.empty() || lines.front().eol.find('\n') == std::string::npos ? "\n" : lines.front().eol;
      for (const IniEntry& e : entries) set_key(lines, section, e.key, e.value, eol);
      std::string out(marked ? kByteOrderMark : std::string_view());
      out.reserve(existing.size() + 64 * entries.size());
      for (const Line& l : lines) out += l.text + l.eol;
      return out;
    });
  } catch (const std::exception& e) {
    throw RunError("Unable to write to " + name_ + ": " + reason_of(e));
  }
}

}  // namespace morvid
