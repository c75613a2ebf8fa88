/*
 * Builds the text each error carries: FloatError maps its kind to a fixed message, and InOutError
 * takes the classic message for its code, adding the system's wording only for codes without a
 * message of their own, or, for a failed save, names the file and the reason. reason() prefers a
 * stored reason, then the errno text, then the message itself.
 */
#include "core/common/errors.h"

#include <system_error>
#include <utility>

namespace morvid {

namespace {
const char* float_message(FloatError::Kind kind) {
  switch (kind) {
    case FloatError::Kind::DivideByZero:
      return "Floating point division by zero";
    case FloatError::Kind::Invalid:
      return "Invalid floating point operation";
    case FloatError::Kind::Overflow:
      return "Floating point overflow";
  }
  // Reached only for a value outside the enumerators, which a cast can produce; it reuses the
  // invalid-operation text.
  return "Invalid floating point operation";
}
}  // namespace

FloatError::FloatError(Kind kind) : RunError(float_message(kind)), kind_(kind) {}

namespace {

// A code without a classic message of its own says the system's reason too:
// "I/O error 40" alone tells the user nothing.
std::string message_with_reason(int code, int system_errno) {
  std::string message = InOutError::message_for(code);
  // Example: code 40 with a nonzero errno gives "I/O error 40: " followed by the system's text,
  // while code 5 stays "File access denied".
  if (system_errno != 0 && message.starts_with("I/O error "))
    message += ": " + std::error_code(system_errno, std::generic_category()).message();
  return message;
}

}  // namespace

InOutError::InOutError(int code, int system_errno)
    : RunError(message_with_reason(code, system_errno)), code_(code), errno_(system_errno) {}

// A save failure stores errno_ as 0, so reason() returns the stored reason rather than any system
// text.
InOutError::InOutError(int code, const std::string& path, std::string reason)
    : RunError(path + " was not saved: " + reason), code_(code), errno_(0), reason_(std::move(reason)) {}

std::string InOutError::reason() const {
  if (!reason_.empty()) return reason_;
  // With neither a stored reason nor an errno, the whole message stands as the reason.
  if (errno_ == 0) return what();
  return std::error_code(errno_, std::generic_category()).message();
}

std::string InOutError::message_for(int code) {
  switch (code) {
    case kFileNotFound:
      return "File not found";
    case kInvalidFilename:
      return "Invalid filename";
    case kTooManyOpenFiles:
      return "Too many open files";
    case kAccessDenied:
      return "File access denied";
    case kReadBeyondEnd:
      return "Read beyond end of file";
    case kDiskFull:
      return "Disk full";
    case kNotRegularFile:
      return "Not a data file: a device, FIFO or socket";
    case kFileTooLarge:
      return "File too large";
    case kNotLocked:
      return "File is being saved by another program";
    default:
      return "I/O error " + std::to_string(code);
  }
}

}  // namespace morvid
