#pragma once

// The error every front-end reports about one of its inputs: the option of
// morvid-cli, the column of a batch, the argument of a Python function.

#include <stdexcept>
#include <string>

namespace morvid::api {

// A value the user gave that cannot be used: a usage error (exit code 2), or
// a failed row of a batch.  `field` names the input.  A value that can be
// read but on which the calculation fails (a width of 0 divides by zero) is
// no usage error: `usage` is false and the exit code is 1.
class InputError : public std::runtime_error {
 public:
  InputError(std::string field, const std::string& message, bool usage = true)
      : std::runtime_error(message), field_(std::move(field)), usage_(usage) {}
  const std::string& field() const { return field_; }
  bool usage() const { return usage_; }

 private:
  std::string field_;
  bool usage_;
};

}  // namespace morvid::api
