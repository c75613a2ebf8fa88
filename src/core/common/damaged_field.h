#pragma once

// A field of a record read from a data file that holds no usable number:
// bytes the program never wrote there, or a file of another kind.  Such a
// record is refused as a whole when it is read, like a file that is too
// short, so nothing shows or computes with it.

#include <concepts>
#include <optional>
#include <string>

#include "core/common/errors.h"
#include "core/common/recordfile.h"

namespace morvid {

struct DamagedField {
  std::string field;                      // as the editors label it: "Torque at 30 % speed"
  std::string text;                       // what the file holds there, as UTF-8
  std::string fault = "is not a number";  // said of the text
};

// A data file refused for a damaged field.  The message names the file and
// the field: "/data/pump.lod: Torque at 30 % speed: 'abc' is not a number".
class DamagedFileError : public RunError {
 public:
  DamagedFileError(std::string path, DamagedField field);
  const std::string& path() const noexcept { return path_; }
  const DamagedField& field() const noexcept { return field_; }

 private:
  std::string path_;
  DamagedField field_;
};

// A record kind whose fields can be checked (damaged_field found beside it).
template <class R>
concept CheckedRecord = FileRecord<R> && requires(const R& r) {
  { damaged_field(r) } -> std::same_as<std::optional<DamagedField>>;
};

// Reads the file as read_record_file does, then refuses a record with a
// damaged field (DamagedFileError).  `record` changes only when the file was
// read whole and every field holds a number.
template <CheckedRecord R>
void read_checked_record_file(const std::string& path, R& record) {
  R read = record;
  read_record_file(path, read);
  if (std::optional<DamagedField> d = damaged_field(read)) throw DamagedFileError(path, std::move(*d));
  record = read;
}

}  // namespace morvid
