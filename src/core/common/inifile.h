#pragma once

// The settings file: sections and keys in the usual "[Section]" / "key=value"
// form.  Section and key names match without regard to case.  Every read and
// every write opens the file afresh; a write changes or adds exactly one line
// and keeps every other byte, comments, line ends and a leading byte-order
// mark included.  Writes by two running programs take turns under a lock, so
// neither loses the other's keys.

#include <optional>
#include <string>
#include <vector>

namespace morvid {

struct IniEntry {
  std::string key;
  std::string value;
};

class IniFile {
 public:
  // `path` is where the file lives; `name` is how messages call it.
  explicit IniFile(std::string path, std::string name = "MORVID.INI");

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
  std::string path_;
  std::string name_;
};

}  // namespace morvid
