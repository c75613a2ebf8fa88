// Parsing any text never faults; a finite number written as general decimal
// text reads back as that number to the 15 significant digits promised.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/common/errors.h"
#include "core/common/numtext.h"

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
