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

// Lines end in LF, CRLF or a CR alone (as old Macintosh editors wrote
// them); each keeps its own end.
std::vector<Line> split_lines(const std::string& data) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < data.size()) {
    const auto end = data.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back({data.substr(pos), ""});
      break;
    }
    const std::size_t eol_size = data.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back({data.substr(pos, end - pos), data.substr(end, eol_size)});
    pos = end + eol_size;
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

std::string reason_of(const std::exception& e) {
  if (const auto* io = dynamic_cast<const InOutError*>(&e)) {
    if (io->code() == InOutError::kFileTooLarge)
      return "it is larger than " + std::to_string(IniFile::kMaxSize / (1024 * 1024)) +
             " MB, far more than settings take";
    return io->reason();
  }
  if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) return fs->code().message();
  return e.what();
}

// Ends the file's last line, when it has no end yet, before another line is
// written after it.  Outside a file of lone CR ends, a last line ending in a
// lone CR was cut off after its return, and gets its LF back.  Every other
// line keeps its end as it is.
void end_last_line(std::vector<Line>& lines, std::size_t at, const std::string& eol) {
  if (at + 1 != lines.size()) return;
  Line& line = lines[at];
  if (line.eol.empty())
    line.eol = eol;
  else if (line.eol == "\r" && eol != "\r")
    line.eol = "\r\n";
}

bool has_break(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace

struct IniFile::Content {
  // Nothing when there is no file or it cannot be read.
  std::optional<std::string> data;
  // Why a file that is there cannot be read.
  std::optional<std::string> problem;
};

IniFile::IniFile(std::string path, std::string name) : path_(std::move(path)), name_(std::move(name)) {}

const IniFile::Content& IniFile::content() const {
  if (!content_) {
    auto c = std::make_shared<Content>();
    try {
      c->data = read_whole_file(path_, kMaxSize);
    } catch (const InOutError& e) {
      if (e.code() != InOutError::kFileNotFound)
        c->problem = name_ + " cannot be read (" + reason_of(e) +
                     "); the settings it holds are not used, and it is left as it is";
    } catch (const std::exception& e) {
      c->problem =
          name_ + " cannot be read (" + reason_of(e) + "); the settings it holds are not used, and it is left as it is";
    }
    content_ = std::move(c);
  }
  return *content_;
}

namespace {

std::string_view trim_view(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// Compares without regard to the case of ASCII letters; `want` is lower case.
bool same_name(std::string_view name, std::string_view want) {
  if (name.size() != want.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    if (c != want[i]) return false;
  }
  return true;
}

}  // namespace

// Reads in place, line by line, as section_of and key_of see the lines:
// a window's opening asks for a few keys of a small file, a fuzzer for
// thousands of a large one.
std::optional<std::string> ini_value(std::string_view text, const std::string& section, const std::string& key) {
  const std::string want_section = lower(trim(section));
  const std::string want_key = lower(trim(key));
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  bool in_section = false;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view t = trim_view(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (t.size() >= 2 && t.front() == '[') {
      if (const auto close = t.find(']'); close != std::string_view::npos) {
        in_section = same_name(trim_view(t.substr(1, close - 1)), want_section);
        continue;
      }
    }
    if (!in_section || t.empty() || t.front() == ';' || t.front() == '#') continue;
    const auto eq = t.find('=');
    if (eq != std::string_view::npos && same_name(trim_view(t.substr(0, eq)), want_key))
      return std::string(trim_view(t.substr(eq + 1)));
  }
  return std::nullopt;
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  const auto& data = content().data;
  if (!data) return fallback;
  return ini_value(*data, section, key).value_or(fallback);
}

std::optional<std::string> IniFile::read_problem() const { return content().problem; }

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
    end_last_line(lines, at, eol);
    // A lone CR before an empty line that ends in LF would read back as one
    // CRLF, and the empty line would be lost.
    const bool joins_next =
        eol == "\r" && at + 1 < lines.size() && lines[at + 1].text.empty() && lines[at + 1].eol.starts_with('\n');
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at + 1), Line{new_line, joins_next ? "\r\n" : eol});
  } else {
    if (!lines.empty()) end_last_line(lines, lines.size() - 1, eol);
    lines.push_back({"[" + section + "]", eol});
    lines.push_back({new_line, eol});
  }
}

}  // namespace

std::string ini_with_entries(const std::string& text, const std::string& section,
                             const std::vector<IniEntry>& entries) {
  const bool marked = text.starts_with(kByteOrderMark);
  std::vector<Line> lines = split_lines(marked ? text.substr(kByteOrderMark.size()) : text);
  // New lines end as the file's first line does; a file of one line may
  // have lost the end of it, so LF is then the choice.
  const std::string eol = lines.size() >= 2 ? lines.front().eol : "\n";
  for (const IniEntry& e : entries) set_key(lines, section, e.key, e.value, eol);
  std::string out(marked ? kByteOrderMark : std::string_view());
  out.reserve(text.size() + 64 * entries.size());
  for (const Line& l : lines) out += l.text + l.eol;
  return out;
}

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
    content_.reset();
    update_file(
        path_,
        [&](const std::optional<std::string>& old) { return ini_with_entries(old.value_or(""), section, entries); },
        kMaxSize);
  } catch (const std::exception& e) {
    throw RunError("Unable to write to " + name_ + ": " + reason_of(e));
  }
}

}  // namespace morvid
