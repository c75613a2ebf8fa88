#pragma once

// The settings file: sections and keys in the usual "[Section]" / "key=value"
// form.  Section and key names match without regard to case.  Every read and
// every write opens the file afresh; a write changes or adds exactly one line
// and keeps every other byte, comments and line ends included.

#include <string>

namespace morvid {

class IniFile {
 public:
  // `path` is where the file lives; `name` is how messages call it.
  explicit IniFile(std::string path, std::string name = "MORVID.INI");

  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }

  // The key's value with surrounding blanks removed, or `fallback` when the
  // file, the section or the key is missing or the file cannot be read.
  std::string read_string(const std::string& section, const std::string& key, const std::string& fallback) const;

  // Stores the value at once, creating the folder, file, section or key as
  // needed.  The file is replaced atomically.  Throws RunError
  // "Unable to write to MORVID.INI" when it cannot be written, and refuses a
  // section, key or value that would break the file's line structure.
  void write_string(const std::string& section, const std::string& key, const std::string& value) const;

 private:
  std::string path_;
  std::string name_;
};

}  // namespace morvid
