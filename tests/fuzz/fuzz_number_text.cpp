// Every reader of number texts is held against one written here from the
// texts' description, over any bytes: which texts are numbers (strict, and
// with a field's thousands separators), which are the unfinished texts a
// user passes through while typing, which are whole numbers; the values come
// from the C library's strtold and strtoll on the text stripped of blanks,
// sign and separators.  A finite number written as general decimal text
// reads back as that number to the 15 significant digits promised.

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/errors.h"
#include "core/common/numtext.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view t) {
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  return t;
}

// A text read from its front, one part of the grammar at a time.
struct Cursor {
  std::string_view t;
  std::size_t at = 0;
  bool done() const { return at == t.size(); }
  bool take(char c) {
    if (at < t.size() && t[at] == c) return ++at, true;
    return false;
  }
  bool take_sign() { return take('+') || take('-'); }
  std::size_t digits() {
    const std::size_t from = at;
    while (at < t.size() && digit(t[at])) ++at;
    return at - from;
  }
};

// The integer part with separators: one to three digits, not starting with
// 0, then groups of "," and exactly three digits; or plain digits.
std::size_t integer_part(Cursor& c, bool thousands) {
  const std::size_t from = c.at;
  const std::size_t first = c.digits();
  if (!thousands || first == 0 || first > 3 || c.t[from] == '0') return first;
  std::size_t all = first;
  for (;;) {
    Cursor look = c;
    if (!look.take(',') || look.digits() != 3 || (look.at < look.t.size() && digit(look.t[look.at]))) break;
    c = look;
    all += 3;
  }
  return all;
}

// Digits with an optional point, at least one digit: the mantissa's digit
// count, or nothing when the text has no mantissa there.
std::optional<std::size_t> mantissa(Cursor& c, bool thousands) {
  std::size_t n = integer_part(c, thousands);
  if (c.take('.')) n += c.digits();
  if (n == 0) return std::nullopt;
  return n;
}

// sign? mantissa (e sign? digits)? with blanks around.
bool is_number(std::string_view text, bool thousands) {
  Cursor c{trim(text)};
  c.take_sign();
  if (!mantissa(c, thousands)) return false;
  if (c.take('e') || c.take('E')) {
    c.take_sign();
    if (c.digits() == 0) return false;
  }
  return c.done();
}

// What a user passes through while typing a number: nothing but blanks; a
// sign and a point with no digit yet; or a whole mantissa with an exponent
// letter and maybe its sign but no exponent digit yet.  Blanks may lead,
// never follow.
bool is_unfinished(std::string_view text) {
  if (trim(text).empty()) return true;
  std::string_view t = text;
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  Cursor c{t};
  c.take_sign();
  if (c.done()) return true;
  if (c.take('.') && c.done()) return true;
  c = Cursor{t};
  c.take_sign();
  if (!mantissa(c, true)) return false;
  if (!c.take('e') && !c.take('E')) return false;
  c.take_sign();
  return c.done();
}

std::string without_separators(std::string_view text) {
  std::string s;
  for (char c : trim(text))
    if (c != ',') s += c;
  return s;
}

void check(bool ok) {
  if (!ok) std::abort();
}

// A message is read as a C string: it ends at a NUL byte of the text.
std::string up_to_nul(const std::string& message) { return message.substr(0, message.find('\0')); }

// The value the text names, by the C library.
void same_value(std::string_view text, long double value) {
  const std::string plain = without_separators(text);
  char* end = nullptr;
  const long double expected = std::strtold(plain.c_str(), &end);
  check(end == plain.c_str() + plain.size());
  if (std::isinf(expected)) {
    check(std::isinf(value) && std::signbit(value) == std::signbit(expected));
  } else if (std::fabs(expected) < LDBL_MIN) {
    // Below the normal range the reader may round to zero.
    check(value == 0 || value == expected);
  } else {
    check(value == expected);
  }
}

void check_readers(std::string_view text) {
  using namespace morvid;
  for (const bool thousands : {false, true}) {
    long double value = 0;
    const bool number = is_number(text, thousands);
    check(parse_number(text, value, thousands) == number);
    if (number) same_value(text, value);
  }

  long double value = 0;
  const TextState state = classify_number_text(text, value);
  if (is_number(text, true)) {
    check(state == TextState::Number);
    same_value(text, value);
  } else {
    check(state == (is_unfinished(text) ? TextState::Incomplete : TextState::Invalid));
  }

  const bool number = is_number(text, false);
  try {
    const long double v = str_to_float(text);
    check(number);
    same_value(text, v);
  } catch (const ConvertError& e) {
    check(!number);
    check(e.what() == up_to_nul("'" + std::string(text) + "' is not a valid floating point value"));
  }

  // A whole number: sign? digits, blanks around, within an int.
  std::optional<long long> whole;
  Cursor c{trim(text)};
  c.take_sign();
  if (c.digits() > 0 && c.done()) {
    std::string plain(trim(text));
    const std::size_t first = plain.find_first_not_of("+-");
    const std::size_t nonzero = plain.find_first_not_of('0', first);
    const std::size_t length = nonzero == std::string::npos ? 0 : plain.size() - nonzero;
    if (length <= 12) {
      const long long v = std::strtoll(plain.c_str(), nullptr, 10);
      if (v >= INT_MIN && v <= INT_MAX) whole = v;
    }
  }
  try {
    const int v = str_to_int(text);
    check(whole && *whole == v);
  } catch (const ConvertError& e) {
    check(!whole);
    check(e.what() == up_to_nul("'" + std::string(text) + "' is not a valid integer value"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvid;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check_readers(text);

  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    if (std::isfinite(d)) {
      long double back = 0;
      check(parse_number(general_text(d), back));
      const long double tolerance = std::fabs(static_cast<long double>(d)) * 1e-14L;
      check(std::fabs(back - d) <= tolerance);
      long double fixed = 0;
      check(parse_number(fixed_text(d, 7, 2), fixed));
    }
  }
  return 0;
}
