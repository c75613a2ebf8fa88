#pragma once

// The unit converters from the command line.

#include <string>
#include <vector>

#include "api/result_table.h"

namespace morvid::api {

// Every unit of the seven converters: converter, the unit's name as the
// window shows it, and the short names the command also accepts.
Table unit_list();

// The significant digits text shows at least of a conversion's value and
// result (see convert_value).
inline constexpr int kConvertDigits = 6;

// Converts `value` between two units of the same converter, each named by
// its caption or a short name, without regard to case ("pound-force foot",
// "ft lbs", "Nm").  InputError for an unknown unit or two units of different
// converters; FloatError when the value does not fit.  Text shows the value
// and result with the decimals of the converter's window, or more where
// those give fewer than kConvertDigits significant digits; below 1E-10 in
// size in exponent form.
Table convert_value(const std::string& value, const std::string& from, const std::string& to);

}  // namespace morvid::api
