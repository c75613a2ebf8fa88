#pragma once

// The settings file: sections and keys in the usual "[Section]" / "key=value"
// form.  Section and key names match without regard to case.  Lines may end
// in LF, CRLF or CR alone.  The reads of one IniFile share one reading of the
// file, made at the first of them, so a window's opening or a command reads
// it once however many keys it asks for; every write opens the file afresh.
// A write changes or adds exactly one line and keeps every other byte,
// comments, line ends and a leading byte-order mark included, and writes
// nothing when the keys already hold their values.  Writes by two running
// programs take turns under a lock, so neither loses the other's keys.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvid {

struct IniEntry {
  std::string key;
  std::string value;
};

// The rules of the file's text, apart from the file: the key's value in the
// whole text of a settings file, or nothing; and the text with the keys of
// one section set, every other byte kept.  The entries' names and values
// must be ones IniFile::write_strings accepts.
std::optional<std::string> ini_value(std::string_view text, const std::string& section, const std::string& key);
std::string ini_with_entries(const std::string& text, const std::string& section, const std::vector<IniEntry>& entries);

class IniFile {
 public:
  // `path` is where the file lives; `name` is how messages call it.
  explicit IniFile(std::string path, std::string name = "MORVID.INI");

  // No settings file of the program comes near this; a larger file is some
  // other file, refused unread and left as it is.
  static constexpr std::size_t kMaxSize = 1024 * 1024;

  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }

  // The key's value with surrounding blanks removed, or `fallback` when the
  // file, the section or the key is missing or the file cannot be read.
  std::string read_string(const std::string& section, const std::string& key, const std::string& fallback) const;

  // Why a file that is there cannot be read ("MORVID.INI cannot be read
  // (Permission denied); ..."), or nothing when it can or is not there.
  // Reads of such a file give the fallbacks and writes leave it alone.
  std::optional<std::string> read_problem() const;

  // Stores the value at once, creating the folder, file, section or key as
  // needed.  The file is replaced atomically.  Throws RunError
  // "Unable to write to MORVID.INI: " and the system's reason when it cannot
  // be written, and refuses a section, key or value that would break the
  // file's line structure.
  void write_string(const std::string& section, const std::string& key, const std::string& value) const;

  // Stores several keys of one section in one replacement of the file: after
  // a crash the file holds all of them or none.
  void write_strings(const std::string& section, const std::vector<IniEntry>& entries) const;

 private:
  struct Content;
  const Content& content() const;

  std::string path_;
  std::string name_;
  mutable std::shared_ptr<const Content> content_;
};

}  // namespace morvid
