#pragma once

// Record files: a data file is the bare image of one fixed-size record.
// Failures raise InOutError with the program's classic messages ("File not
// found", "Read beyond end of file", ...).

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace morvid {

// Reads the first `size` bytes of the file.  A longer file is fine; a shorter
// one is "Read beyond end of file".  Nothing is returned on failure, so a
// caller that decodes only a successful read never holds a half record.
// Only a regular file is read: a FIFO, device or socket is refused at once
// (kNotRegularFile) rather than waited on, a folder is "File access denied".
std::vector<std::uint8_t> read_record(const std::string& path, std::size_t size);

// The whole content of a regular file, refused as read_record refuses; a
// file past `max_size` bytes is refused unread (kFileTooLarge).
std::string read_whole_file(const std::string& path, std::size_t max_size = SIZE_MAX);

// Replaces the file with `bytes`.  The data are written to a temporary file
// in the same folder, flushed, renamed over the file and the folder flushed,
// so a failed or killed save leaves the old file whole and a finished one
// survives a power cut.  A symbolic link is kept: the file it points to is
// replaced, keeping its permissions and, where the process may, its owner
// and group.  Saves of one file by this and other running programs take
// turns; a save that waits more than a few seconds for its turn, or can take
// no turn at all, fails (kNotLocked) naming the file.  A save removes the
// temporary files of earlier killed saves, and no other file.
void write_record(const std::string& path, std::span<const std::uint8_t> bytes);

// Read-modify-write of a whole file as one step: `update` gets the current
// content (nothing when there is no file) and returns the new one, while no
// other save of the file can come in between, so no update is lost.  A file
// that exists but cannot be read, or is past `max_size`, is an InOutError and
// stays as it is.  Returning nothing, or the content unchanged, writes
// nothing.
using FileUpdate = std::function<std::optional<std::string>(const std::optional<std::string>& old)>;
void update_file(const std::string& path, const FileUpdate& update, std::size_t max_size = SIZE_MAX);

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
