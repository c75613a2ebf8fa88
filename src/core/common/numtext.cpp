#include "core/common/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/common/errors.h"

namespace morvid {

namespace {

// |v| = 0.d1d2d3... x 10^exp10; no digits for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exp10 = 0;
};

Decimal to_decimal(long double v) {
  Decimal d;
  d.negative = std::signbit(v);
  const long double a = std::fabs(v);
  if (a == 0.0L) return d;
  // 30 significant digits are more than an 80-bit value carries (about 20),
  // so the later rounding to at most 19 digits sees the value's own digits.
  // Values that are exactly doubles (most results) take the much faster
  // double conversion; the digits are those of the same value.
  char buf[96];
  const auto as_double = static_cast<double>(a);
  const auto res = static_cast<long double>(as_double) == a
                       ? std::to_chars(buf, buf + sizeof buf, as_double, std::chars_format::scientific, 29)
                       : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 29);
  const std::string s(buf, res.ptr);
  const auto e = s.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits.push_back(s[i]);
  d.exp10 = std::stoi(s.substr(e + 1)) + 1;
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
Decimal round_digits(Decimal d, int keep) {
  if (d.digits.empty()) return d;
  if (keep < 0) {
    d.digits.clear();
    return d;
  }
  if (static_cast<std::size_t>(keep) >= d.digits.size()) return d;
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exp10;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

char digit_at(const Decimal& d, int pos) {  // pos 0 = first digit
  if (pos < 0 || static_cast<std::size_t>(pos) >= d.digits.size()) return '0';
  return d.digits[pos];
}

std::string exponent_form(const Decimal& d) {
  std::string s = d.negative ? "-" : "";
  s += d.digits[0];
  if (d.digits.size() > 1) {
    s += '.';
    s.append(d.digits, 1);
  }
  const int e = d.exp10 - 1;
  s += e < 0 ? "E-" : "E+";
  s += std::to_string(e < 0 ? -e : e);
  return s;
}

std::string_view trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

struct Scan {
  std::string clean;  // text for from_chars: no sign, no blanks, no commas
  bool negative = false;
  bool complete = false;  // a whole number text
  bool prefix = false;    // could still become one
};

// One scanner serves both the strict parse and the typing classification.
Scan scan(std::string_view text, bool allow_thousands) {
  Scan s;
  std::string_view t = text;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    s.negative = t[i] == '-';
    ++i;
  }
  int int_digits = 0, frac_digits = 0, exp_digits = 0;
  bool seen_point = false, seen_exp = false;
  // A "," is taken only where a field writes one: between groups of three
  // digits after a first group of one to three ("1,445.0").  Anywhere else it
  // is no number at all, so "1,5" (a decimal comma) is never read as 15.
  int group_digits = -1;  // digits since the last ",", -1 before the first
  const auto groups_whole = [&] { return group_digits < 0 || group_digits == 3; };
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (is_digit(c)) {
      s.clean.push_back(c);
      if (seen_exp) {
        ++exp_digits;
      } else if (seen_point) {
        ++frac_digits;
      } else {
        ++int_digits;
        if (group_digits >= 0 && ++group_digits > 3) return s;
      }
    } else if (c == ',' && allow_thousands && !seen_point && !seen_exp && int_digits > 0) {
      const bool first = group_digits < 0;
      if (first ? int_digits > 3 || s.clean.front() == '0' : group_digits != 3) return s;
      group_digits = 0;
    } else if (c == '.' && !seen_point && !seen_exp) {
      if (!groups_whole()) return s;
      seen_point = true;
      s.clean.push_back('.');
    } else if ((c == 'e' || c == 'E') && !seen_exp && int_digits + frac_digits > 0) {
      if (!groups_whole()) return s;
      seen_exp = true;
      s.clean.push_back('e');
      if (i + 1 < t.size() && (t[i + 1] == '+' || t[i + 1] == '-')) {
        s.clean.push_back(t[i + 1]);
        ++i;
      }
    } else {
      break;
    }
  }
  std::string_view rest = t.substr(i);
  const bool only_blanks = trim(rest).empty();
  const bool mantissa = int_digits + frac_digits > 0;
  if (!seen_point && !seen_exp && !groups_whole()) return s;
  s.complete = only_blanks && mantissa && (!seen_exp || exp_digits > 0);
  s.prefix = rest.empty() && !s.complete;
  return s;
}

long double convert(const Scan& s) {
  long double v = 0.0L;
  const char* first = s.clean.data();
  const char* last = first + s.clean.size();
  const auto res = std::from_chars(first, last, v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small underflows to zero; too large becomes infinity, which the
    // checked arithmetic reports as an overflow where it is used.
    const bool huge = s.clean.find("e-") == std::string::npos;
    v = huge ? std::numeric_limits<long double>::infinity() : 0.0L;
  }
  return s.negative ? -v : v;
}

}  // namespace

std::string fixed_text(long double v, int precision, int decimals) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  const Decimal exact = to_decimal(v);
  Decimal d = round_digits(exact, std::min(precision, decimals + exact.exp10));
  if (!d.digits.empty() && d.exp10 > precision) return general_text(v, precision);
  std::string s;
  if (!d.digits.empty() && d.negative) s += '-';
  if (d.exp10 <= 0 || d.digits.empty()) {
    s += '0';
  } else {
    for (int p = 0; p < d.exp10; ++p) s += digit_at(d, p);
  }
  if (decimals > 0) {
    s += '.';
    for (int k = 0; k < decimals; ++k) s += d.digits.empty() ? '0' : digit_at(d, d.exp10 + k);
  }
  return s;
}

std::string general_text(long double v, int precision) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  const Decimal d = round_digits(to_decimal(v), precision);
  if (d.digits.empty()) return "0";
  const int e = d.exp10 - 1;
  if (e < -5 || d.exp10 > precision) return exponent_form(d);
  std::string s = d.negative ? "-" : "";
  if (d.exp10 <= 0) {
    s += "0.";
    s.append(static_cast<std::size_t>(-d.exp10), '0');
    s += d.digits;
    return s;
  }
  for (int p = 0; p < d.exp10; ++p) s += digit_at(d, p);
  if (static_cast<int>(d.digits.size()) > d.exp10) {
    s += '.';
    s.append(d.digits, d.exp10);
  }
  return s;
}

std::string exponent_text(long double v, int precision) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  const Decimal d = round_digits(to_decimal(v), precision);
  if (d.digits.empty()) return "0";
  return exponent_form(d);
}

std::string field_text(long double v, int decimals) {
  // Enough digits for any long double, so only the decimals round.
  constexpr int kAllDigits = 19;
  const std::string plain = fixed_text(v, kAllDigits, decimals);
  if (plain.find('E') != std::string::npos) return plain;
  const std::size_t start = plain[0] == '-' ? 1 : 0;
  std::size_t end = plain.find('.');
  if (end == std::string::npos) end = plain.size();
  std::string out = plain.substr(0, start);
  for (std::size_t i = start; i < end; ++i) {
    out += plain[i];
    const std::size_t left = end - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  out += plain.substr(end);
  return out;
}

bool parse_number(std::string_view text, long double& value, bool allow_thousands) {
  const Scan s = scan(text, allow_thousands);
  if (!s.complete) return false;
  value = convert(s);
  return true;
}

TextState classify_number_text(std::string_view text, long double& value) {
  const Scan s = scan(text, true);
  if (s.complete) {
    value = convert(s);
    return TextState::Number;
  }
  if (s.prefix || trim(text).empty()) return TextState::Incomplete;
  return TextState::Invalid;
}

long double str_to_float(std::string_view text) {
  long double v = 0.0L;
  if (!parse_number(text, v)) {
    throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
  }
  return v;
}

int str_to_int(std::string_view text) {
  auto fail = [&]() -> int { throw ConvertError("'" + std::string(text) + "' is not a valid integer value"); };
  std::string_view t = trim(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return fail();
  std::int64_t v = 0;
  for (char c : t) {
    if (!is_digit(c)) return fail();
    v = v * 10 + (c - '0');
    if (v > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return fail();
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return fail();
  return static_cast<int>(v);
}

}  // namespace morvid
