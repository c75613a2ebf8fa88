#include "core/common/errors.h"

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

InOutError::InOutError(int code) : RunError(message_for(code)), code_(code) {}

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
    default:
      return "I/O error " + std::to_string(code);
  }
}

}  // namespace morvid
