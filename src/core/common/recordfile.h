#pragma once

// Record files: a data file is the bare image of one fixed-size record.
// Failures raise InOutError with the program's classic messages ("File not
// found", "Read beyond end of file", ...).

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace morvid {

// Reads the first `size` bytes of the file.  A longer file is fine; a shorter
// one is "Read beyond end of file".  Nothing is returned on failure, so a
// caller that decodes only a successful read never holds a half record.
std::vector<std::uint8_t> read_record(const std::string& path, std::size_t size);

// Replaces the file with `bytes`.  The data are written to a temporary file
// beside the target, flushed, and renamed over it, so a failed save leaves the
// old file whole.
void write_record(const std::string& path, std::span<const std::uint8_t> bytes);

// A data file holding one record of type R.  R gives its file size as
// `R::kFileSize`, and two functions found beside it:
//   std::array<std::uint8_t, R::kFileSize> encode_record(const R&);
//   R decode_record(std::span<const std::uint8_t, R::kFileSize>, std::type_identity<R>);
template <class R>
concept FileRecord = requires(const R& r, std::span<const std::uint8_t, R::kFileSize> bytes) {
  { encode_record(r) } -> std::same_as<std::array<std::uint8_t, R::kFileSize>>;
  { decode_record(bytes, std::type_identity<R>{}) } -> std::same_as<R>;
};

// Reads the first R::kFileSize bytes of the file into `record`.  The record
// changes only when the whole read succeeded; otherwise InOutError ("File not
// found", "Read beyond end of file" for a shorter file, ...) and `record` is
// as it was, reserved bytes included.
template <FileRecord R>
void read_record_file(const std::string& path, R& record) {
  const std::vector<std::uint8_t> bytes = read_record(path, R::kFileSize);
  record =
      decode_record(std::span<const std::uint8_t, R::kFileSize>(bytes.data(), R::kFileSize), std::type_identity<R>{});
}

// Replaces the file with the record's bytes; a failed save (InOutError)
// leaves the old file whole.
template <FileRecord R>
void write_record_file(const std::string& path, const R& record) {
  write_record(path, encode_record(record));
}

// Maps an errno value to the program's input/output error code.
int io_code_from_errno(int err);

}  // namespace morvid
