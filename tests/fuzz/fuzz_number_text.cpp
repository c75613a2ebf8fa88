// Parsing any text never faults; a finite number written as general decimal
// text reads back as that number to the 15 significant digits promised; and
// the strict parse agrees with the C library's own (strtold) on which texts
// of digits, point, exponent, signs and blanks are numbers, and on their
// values.

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/common/errors.h"
#include "core/common/numtext.h"

namespace {

// Compares the strict parse with strtold, on texts made only of what a
// number text may hold, so that the two must agree.
void compare_with_strtold(std::string_view text) {
  if (text.find_first_not_of("0123456789.eE+- \t") != std::string_view::npos) return;
  const auto b = text.find_first_not_of(" \t");
  const auto e = text.find_last_not_of(" \t");
  const std::string core = b == std::string_view::npos ? std::string() : std::string(text.substr(b, e - b + 1));
  char* end = nullptr;
  errno = 0;
  const long double expected = core.empty() ? 0.0L : std::strtold(core.c_str(), &end);
  const bool number = !core.empty() && end == core.c_str() + core.size();

  long double value = 0;
  const bool accepted = morvid::parse_number(text, value);
  if (accepted != number) std::abort();
  if (!accepted) return;
  if (std::isinf(expected)) {
    // Too large: both give an infinity of the sign written.
    if (!std::isinf(value) || std::signbit(value) != std::signbit(expected)) std::abort();
  } else if (std::fabs(expected) < LDBL_MIN) {
    // Below the normal range the parse may round to zero.
    if (value != 0 && value != expected) std::abort();
  } else if (value != expected) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvid;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  long double value = 0;
  parse_number(text, value, true);
  classify_number_text(text, value);
  try {
    str_to_float(text);
  } catch (const ConvertError&) {
  }
  try {
    str_to_int(text);
  } catch (const ConvertError&) {
  }
  compare_with_strtold(text);

  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    if (std::isfinite(d)) {
      long double back = 0;
      if (!parse_number(general_text(d), back)) std::abort();
      const long double tolerance = std::fabs(static_cast<long double>(d)) * 1e-14L;
      if (std::fabs(back - d) > tolerance) std::abort();
      long double fixed = 0;
      if (!parse_number(fixed_text(d, 7, 2), fixed)) std::abort();
    }
  }
  return 0;
}
