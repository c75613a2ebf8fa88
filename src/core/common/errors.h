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
  explicit InOutError(int code);
  int code() const noexcept { return code_; }
  static std::string message_for(int code);

  // The codes that have their own message.
  static constexpr int kFileNotFound = 2;
  static constexpr int kTooManyOpenFiles = 4;
  static constexpr int kAccessDenied = 5;
  static constexpr int kInvalidFilename = 123;
  static constexpr int kReadBeyondEnd = 100;
  static constexpr int kDiskFull = 101;

 private:
  int code_;
};

}  // namespace morvid
