#include "core/common/errors.h"

#include <system_error>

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
  return "Invalid floating point operation";
}
}  // namespace

FloatError::FloatError(Kind kind) : RunError(float_message(kind)), kind_(kind) {}

InOutError::InOutError(int code, int system_errno) : RunError(message_for(code)), code_(code), errno_(system_errno) {}

std::string InOutError::reason() const {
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
    default:
      return "I/O error " + std::to_string(code);
  }
}

}  // namespace morvid
