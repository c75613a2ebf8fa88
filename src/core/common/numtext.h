#pragma once

// Number texts.  Every number the program writes (results, settings file,
// records, reports) goes through these, so they use "." as the decimal point
// whatever the locale, round half away from zero on the exact decimal value,
// and share one exponent form: mantissa, "E", sign, exponent without leading
// zeros ("1.445E+4", "2.5E-7"), which reads back as the same number.

#include <string>
#include <string_view>

namespace morvid {

// Fixed-point text (P, D): rounded to at most P significant digits and to D
// decimals, written with exactly D decimals and no thousands separator.  A
// value with more than P integer digits is written as general_text(v, P).
std::string fixed_text(long double v, int precision, int decimals);

// The text a numeric field shows for v with D decimals: the value rounded to
// D decimals only, "," between thousands ("1,445.0", "-12,345.68").  A value
// too large for a plain text keeps its exponent form.
std::string field_text(long double v, int decimals);

// General decimal text: at most P significant digits, no trailing zeros;
// exponent form only for non-zero values below 0.00001 in magnitude or with
// more than P integer digits.
std::string general_text(long double v, int precision = 15);

// Always the exponent form of general_text, at most P significant digits
// ("1.5E-6", "-1.23E+7"); zero is "0".  For texts that must fit a narrow
// field without losing the number's magnitude.
std::string exponent_text(long double v, int precision);

// Strict parse of a whole number text: optional blanks around, optional sign,
// digits with an optional ".", optional exponent.  When allow_thousands is
// set, "," may separate the integer part into groups of three digits exactly
// as a numeric field shows it ("12,345.0"); a comma anywhere else ("1,5",
// "0,87", "1,2345") makes the text no number.  Returns false when the text is
// not a number.
bool parse_number(std::string_view text, long double& value, bool allow_thousands = false);

enum class TextState { Number, Incomplete, Invalid };

// Classifies text typed into a numeric field.  Incomplete texts are the ones a
// user passes through while typing a number ("", "-", ".", "-.", "1e", "1e-");
// they hold 0.  A comma counts as in parse_number with thousands allowed;
// "1," is no number rather than the start of "1,000", so that a decimal comma
// is refused as soon as it is typed.  value is set only for Number.
TextState classify_number_text(std::string_view text, long double& value);

// Conversions that fail with the run-time messages of the program:
// "'%s' is not a valid floating point value" and
// "'%s' is not a valid integer value".
long double str_to_float(std::string_view text);
int str_to_int(std::string_view text);

}  // namespace morvid
