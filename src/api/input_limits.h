#pragma once

// The values each number input of the calculators takes, described once: the
// windows' fields, morvid-cli's options and batch columns and the Python
// arguments all ask these limits, so no front-end computes with a value
// another refuses.

#include <limits>
#include <string>

namespace morvid::api {

struct Limits {
  long double low = -std::numeric_limits<long double>::infinity();
  long double high = std::numeric_limits<long double>::infinity();
  bool low_open = false;  // `low` itself is refused: a size of 0 only divides

  bool admits(long double v) const;
  // The least value admitted: `low`, or the next value above it when open.
  long double least() const;
  // As --help, the docstrings and the help topics write them: "more than 0",
  // "0 or more", "0 to 90", "none".
  std::string text() const;
};

inline constexpr long double kNoEnd = std::numeric_limits<long double>::infinity();

// A width, thickness or length of a bar: a negative size gives a meaningless
// rating, and 0 divides in the dissipation.
inline constexpr Limits kBarSize{.low = 0, .high = kNoEnd, .low_open = true};
// A current, or the length of a cable: 0 gives 0, below 0 means nothing.
inline constexpr Limits kQuantity{.low = 0, .high = kNoEnd, .low_open = false};

// The message a value outside `limits` is refused with: "Number out of range
// (more than 0)"; the windows say "Number out of range" beside the field.
std::string out_of_range(const Limits& limits);

}  // namespace morvid::api
