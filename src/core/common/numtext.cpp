#include "core/common/numtext.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/common/errors.h"

namespace morvid {

namespace {

// The significant digits of a Decimal, held inline: every number text goes
// through one, and a heap string per number was most of a batch's time.
class Digits {
 public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  char operator[](std::size_t i) const { return data_[i]; }
  char& operator[](std::size_t i) { return data_[i]; }
  char back() const { return data_[size_ - 1]; }
  void push_back(char c) { data_[size_++] = c; }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }
  void resize(std::size_t n) { size_ = n; }  // only ever shrinks
  void push_front(char c) {
    for (std::size_t i = size_; i > 0; --i) data_[i] = data_[i - 1];
    data_[0] = c;
    ++size_;
  }
  std::string_view view(std::size_t from = 0) const { return {data_ + from, size_ - from}; }

 private:
  // 30 digits from to_decimal, one more when rounding carries into a new one.
  char data_[32] = {};
  std::size_t size_ = 0;
};

// |v| = 0.d1d2d3... x 10^exp10; no digits for zero.
struct Decimal {
  bool negative = false;
  Digits digits;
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
  // "d.ddd...e+XX"
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p != '.') d.digits.push_back(*p);
  ++p;
  const bool negative_exponent = *p == '-';
  int e = 0;
  for (++p; p < res.ptr; ++p) e = e * 10 + (*p - '0');
  d.exp10 = (negative_exponent ? -e : e) + 1;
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
      d.digits.push_front('1');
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
    s += d.digits.view(1);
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

// Most number texts are short decimals ("12", "0.75", "1.5e3").  Their value
// is an integer of at most 19 digits times or divided by an exactly held
// power of ten, and one multiplication or division of exact operands rounds
// once, to nearest: the same value the general conversion gives, without its
// cost.  False when the text is not of that kind.
bool convert_short(const std::string& clean, long double& v) {
  if constexpr (std::numeric_limits<long double>::digits < 64 || std::numeric_limits<long double>::radix != 2) {
    return false;
  } else {
    // 10^k for k <= 27 has at most 64 significant bits (5^27 < 2^63).
    static constexpr long double kPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                              1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                              1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    constexpr int kMaxPower = 27;
    if (std::fegetround() != FE_TONEAREST) return false;
    std::uint64_t mantissa = 0;
    int significant = 0;  // digits in the mantissa from the first non-zero one
    int scale = 0;        // minus the digits after the point
    bool point = false;
    std::size_t i = 0;
    for (; i < clean.size() && clean[i] != 'e'; ++i) {
      const char c = clean[i];
      if (c == '.') {
        point = true;
        continue;
      }
      if (mantissa != 0 || c != '0') {
        if (++significant > 19) return false;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      }
      if (point) --scale;
    }
    if (i < clean.size()) {
      ++i;
      bool negative = false;
      if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) negative = clean[i++] == '-';
      int exponent = 0;
      for (; i < clean.size(); ++i) {
        exponent = exponent * 10 + (clean[i] - '0');
        if (exponent > 1000) return false;
      }
      scale += negative ? -exponent : exponent;
    }
    if (mantissa == 0) {
      v = 0.0L;
      return true;
    }
    if (scale > kMaxPower || scale < -kMaxPower) return false;
    const auto m = static_cast<long double>(mantissa);
    v = scale >= 0 ? m * kPowers[scale] : m / kPowers[-scale];
    return true;
  }
}

long double convert(const Scan& s) {
  long double v = 0.0L;
  if (convert_short(s.clean, v)) return s.negative ? -v : v;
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

// A whole number of at most `max_digits` digits, written as its digits: the
// plain text every form below gives it, without the decimal expansion.
bool whole_text(long double v, int max_digits, std::string& text) {
  static constexpr double kLimits[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                       1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
  if (max_digits < 1) return false;
  // Taken through double, whose conversions are cheap: a value that is no
  // double goes the general way.  NaN fails the second test.
  const auto d = static_cast<double>(v);
  if (static_cast<long double>(d) != v || !(std::fabs(d) < kLimits[std::min(max_digits, 18)])) return false;
  const auto whole = static_cast<long long>(d);
  if (static_cast<double>(whole) != d) return false;
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, whole);
  text.assign(buf, res.ptr);
  return true;
}

}  // namespace

std::string fixed_text(long double v, int precision, int decimals) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  if (std::string s; decimals >= 0 && whole_text(v, precision, s)) {
    if (decimals > 0) {
      s += '.';
      s.append(static_cast<std::size_t>(decimals), '0');
    }
    return s;
  }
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
  // With 30 digits or more the text keeps to_decimal's trailing zeros.
  if (std::string s; precision < 30 && whole_text(v, precision, s)) return s;
  const Decimal d = round_digits(to_decimal(v), precision);
  if (d.digits.empty()) return "0";
  const int e = d.exp10 - 1;
  if (e < -5 || d.exp10 > precision) return exponent_form(d);
  std::string s = d.negative ? "-" : "";
  if (d.exp10 <= 0) {
    s += "0.";
    s.append(static_cast<std::size_t>(-d.exp10), '0');
    s += d.digits.view();
    return s;
  }
  for (int p = 0; p < d.exp10; ++p) s += digit_at(d, p);
  if (static_cast<int>(d.digits.size()) > d.exp10) {
    s += '.';
    s += d.digits.view(static_cast<std::size_t>(d.exp10));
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
