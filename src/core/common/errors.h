#pragma once

#include <stdexcept>
#include <string>

namespace morvid {

// Every failure the user may see carries the exact text the error box shows.
// Event handlers catch RunError (and any std::exception) in one place, see
// gui/common/guard.h, so a fault ends the handler but never the program.
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The three floating-point faults the calculators check for explicitly.
class FloatError : public RunError {
 public:
  enum class Kind { DivideByZero, Invalid, Overflow };
  explicit FloatError(Kind kind);
  Kind kind() const noexcept { return kind_; }

 private:
  Kind kind_;
};

// Text that is not the number it should be ("'x' is not a valid integer value").
class ConvertError : public RunError {
 public:
  using RunError::RunError;
};

// Data-file input/output failure with its classic code and message.
class InOutError : public RunError {
 public:
  // `system_errno`, when the failure came from the system, gives the
  // system's own wording of the reason, see reason().
  explicit InOutError(int code, int system_errno = 0);
  // A save of `path` that failed for `reason`, where the message must name
  // the file: "PATH was not saved: REASON".
  InOutError(int code, const std::string& path, std::string reason);
  int code() const noexcept { return code_; }
  int system_errno() const noexcept { return errno_; }
  // The system's reason ("Permission denied", "No space left on device"),
  // or the classic message when the failure did not come from the system.
  std::string reason() const;
  static std::string message_for(int code);

  // The codes that have their own message.
  static constexpr int kFileNotFound = 2;
  static constexpr int kTooManyOpenFiles = 4;
  static constexpr int kAccessDenied = 5;
  static constexpr int kInvalidFilename = 123;
  static constexpr int kReadBeyondEnd = 100;
  static constexpr int kDiskFull = 101;
  // A FIFO, device or socket where a data file was expected.
  static constexpr int kNotRegularFile = 1000;
  // A file past the size its reader accepts.
  static constexpr int kFileTooLarge = 1001;
  // A save that could not take its turn: another save held the folder too
  // long, or no lock could be had at all.
  static constexpr int kNotLocked = 1002;

 private:
  int code_;
  int errno_;
  std::string reason_;
};

}  // namespace morvid
