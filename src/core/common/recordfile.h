#pragma once

// Record files: a data file is the bare image of one fixed-size record.
// Failures raise InOutError with the program's classic messages ("File not
// found", "Read beyond end of file", ...).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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

// Maps an errno value to the program's input/output error code.
int io_code_from_errno(int err);

}  // namespace morvid
