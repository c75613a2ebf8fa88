// Any bytes parse as a settings file.  A model of the file written here from
// its description, apart from the reader under test, says what every key
// holds: the reader must agree with it on every key, before and after
// writes.  Writing the bulk values (several keys in one replacement) and a
// remembered path then gives what was written, every path character
// included; every other key reads as before; every line the writes do not
// own is still there, in order, with its own line end; and a leading
// byte-order mark stays.  The text rules run without the file, so a run
// takes microseconds; the file itself is the record and settings tests'.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/common/inifile.h"
#include "core/common/remembered_path.h"

namespace {

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

const std::string kMark = "\xEF\xBB\xBF";

struct Line {
  std::string text;
  std::string end;
};

// A line ends at LF, at CRLF, or at a CR not followed by LF.
std::vector<Line> lines_of(const std::string& file) {
  const std::string text = file.starts_with(kMark) ? file.substr(kMark.size()) : file;
  std::vector<Line> lines;
  Line line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      line.end = c;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        line.end = "\r\n";
        ++i;
      }
      lines.push_back(std::move(line));
      line = {};
    } else {
      line.text += c;
    }
  }
  if (!line.text.empty()) lines.push_back(std::move(line));
  return lines;
}

// What a line is: "[name]" (blanks around allowed, anything after the
// bracket ignored) opens a section; "key=value" inside one, not a comment,
// holds a key.  Names compare in lower case, keys and values lose their
// blanks.
struct Meaning {
  std::optional<std::string> section;
  std::optional<std::pair<std::string, std::string>> key_value;
};

Meaning meaning_of(const std::string& text) {
  const std::string t = trim(text);
  Meaning m;
  if (t.size() >= 2 && t[0] == '[' && t.find(']') != std::string::npos) {
    m.section = lower(trim(t.substr(1, t.find(']') - 1)));
  } else if (!t.empty() && t[0] != ';' && t[0] != '#' && t.find('=') != std::string::npos) {
    m.key_value.emplace(lower(trim(t.substr(0, t.find('=')))), trim(t.substr(t.find('=') + 1)));
  }
  return m;
}

using Key = std::pair<std::string, std::string>;

// Every key of the file with the value a read gives: the first line naming
// it in any section of its name.
std::map<Key, std::string> values_of(const std::vector<Line>& lines) {
  std::map<Key, std::string> values;
  std::optional<std::string> section;
  for (const Line& l : lines) {
    const Meaning m = meaning_of(l.text);
    if (m.section) section = m.section;
    if (m.key_value && section) values.emplace(Key{*section, m.key_value->first}, m.key_value->second);
  }
  return values;
}

// The lines a write of `keys` into `section` replaces: in the first section
// of that name, the first line of each key.
std::set<std::size_t> owned_lines(const std::vector<Line>& lines, const std::string& section,
                                  const std::set<std::string>& keys) {
  std::set<std::size_t> owned;
  std::set<std::string> seen;
  bool in_first = false, passed = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Meaning m = meaning_of(lines[i].text);
    if (m.section) {
      if (in_first) passed = true;
      in_first = !passed && *m.section == section;
      continue;
    }
    if (in_first && m.key_value && keys.contains(m.key_value->first) && seen.insert(m.key_value->first).second)
      owned.insert(i);
  }
  return owned;
}

void check(bool ok) {
  if (!ok) std::abort();
}

// The reader under test agrees with the model on the keys of the file: all
// of them in a file of a few, else a spread of them that moves with the
// file, so that each run stays quick and the runs together reach every key.
void reader_agrees(const std::string& file, const std::map<Key, std::string>& values) {
  constexpr std::size_t kChecked = 16;
  const std::size_t step = std::max<std::size_t>(1, values.size() / kChecked);
  std::size_t at = std::hash<std::string>{}(file) % step;
  auto it = values.begin();
  std::advance(it, static_cast<std::ptrdiff_t>(std::min(at, values.size())));
  while (at < values.size()) {
    check(morvid::ini_value(file, it->first.first, it->first.second) == it->second);
    const std::size_t next = std::min(step, values.size() - at);
    std::advance(it, static_cast<std::ptrdiff_t>(next));
    at += next;
  }
}

// The write keeps every line it does not own, in order, each with its own
// end; only a last line may gain an end it lacked.
void lines_kept(const std::vector<Line>& before, const std::set<std::size_t>& owned, const std::vector<Line>& after) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (owned.contains(i)) continue;
    while (at < after.size() && after[at].text != before[i].text) ++at;
    check(at < after.size());
    const bool last = i + 1 == before.size();
    check(after[at].end == before[i].end || (last && (before[i].end.empty() || before[i].end == "\r")));
    ++at;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using morvid::IniEntry;
  const std::string before(reinterpret_cast<const char*>(data), size);
  const std::vector<Line> old_lines = lines_of(before);
  const std::map<Key, std::string> old_values = values_of(old_lines);
  reader_agrees(before, old_values);

  const std::vector<IniEntry> bulk = {{.key = "Supply Voltage", .value = "415"},
                                      {.key = "Supply Current", .value = "1.25E+3"},
                                      {.key = "Installation Cost/KVA", .value = "12"}};
  const std::string remembered = " /home/u/motors/pump 7.5kW.mot ";
  const std::string middle = morvid::ini_with_entries(before, "Bulk Power Factor", bulk);
  const std::vector<IniEntry> path = {{.key = "Motor", .value = morvid::remembered_path_value(remembered)}};
  const std::string after = morvid::ini_with_entries(middle, "Default", path);

  for (const IniEntry& e : bulk) check(morvid::ini_value(after, "Bulk Power Factor", e.key) == e.value);
  check(morvid::remembered_path_of(morvid::ini_value(after, "Default", "Motor").value_or("")) == remembered);

  const std::vector<Line> middle_lines = lines_of(middle);
  const std::vector<Line> new_lines = lines_of(after);
  std::map<Key, std::string> expected = old_values;
  for (const IniEntry& e : bulk) expected[{"bulk power factor", lower(e.key)}] = e.value;
  expected[{"default", "motor"}] = path[0].value;
  check(values_of(new_lines) == expected);
  reader_agrees(after, expected);

  lines_kept(old_lines,
             owned_lines(old_lines, "bulk power factor", {"supply voltage", "supply current", "installation cost/kva"}),
             middle_lines);
  lines_kept(middle_lines, owned_lines(middle_lines, "default", {"motor"}), new_lines);
  check(before.starts_with(kMark) == after.starts_with(kMark));

  // Writing the same values again changes nothing.
  check(morvid::ini_with_entries(morvid::ini_with_entries(after, "Bulk Power Factor", bulk), "Default", path) == after);
  return 0;
}
