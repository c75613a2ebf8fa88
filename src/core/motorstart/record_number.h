#pragma once

// The motor and load records keep their curve values as text of at most 7
// characters.  Files written by earlier versions hold the general decimal
// text of the value cut to 7 characters (1234.5678 is "1234.56"), and that is
// what is written whenever the cut keeps the number's magnitude.

#include <cstddef>
#include <optional>
#include <string>

#include "core/common/damaged_field.h"

namespace morvid {

inline constexpr int kRecordNumberWidth = 7;

// The largest size of a value of a motor or load record any calculation takes
// (as for the air flows and pressures): beyond it the start table's products
// and quotients leave double precision.
inline constexpr long double kRecordValueLimit = 1e9L;

inline constexpr const char* kTorqueUnitField = "Torque unit";

// The record text of v, at most 7 characters:
// - the general decimal text (15 digits) cut to 7 characters when that keeps
//   the whole integer part and at least one significant digit
//   (650 -> "650", 1234.5678 -> "1234.56", 33.333333 -> "33.3333");
// - otherwise the exponent form with as many digits as fit, which reads back
//   as the nearest value of the same magnitude (12345678 -> "1.23E+7",
//   1.2345E-6 -> "1.23E-6", -0.0000123 -> "-1.2E-5"), because a plain cut
//   would have stored a number ten or more times too small, or none at all.
// A negative value too tiny for any 7-character exponent form (below 1E-999
// in magnitude) is stored as "0".  Throws FloatError: overflow for an infinite
// value or a negative one beyond -1E+999, invalid operation for NaN.
std::string record_number_text(long double v);

// A record number text the editors cannot read: not a number, and not an
// empty or unfinished one either (those read as 0).  `field` names it.
std::optional<DamagedField> damaged_text(std::string field, const std::string& bytes);

// The name of a curve point: "Torque at 30 % speed" for point 3.
std::string at_speed(const char* what, std::size_t k);

}  // namespace morvid
