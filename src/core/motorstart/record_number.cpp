/*
 * Produces the record text of a curve value within seven characters. The full decimal form is used
 * if it fits, a plain cut is used while it keeps the magnitude, and otherwise the most precise
 * exponent form that fits. It also names unreadable record texts and curve points.
 */
#include "core/motorstart/record_number.h"

#include <cmath>
#include <utility>

#include "core/common/codepage.h"
#include "core/common/errors.h"
#include "core/common/numtext.h"

namespace morvid {

namespace {

bool has_nonzero_digit(const std::string& s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return true;
  return false;
}

}  // namespace

std::string record_number_text(long double v) {
  if (std::isnan(v)) throw FloatError(FloatError::Kind::Invalid);
  if (std::isinf(v)) throw FloatError(FloatError::Kind::Overflow);

  const std::string full = general_text(v, 15);
  // A text already within seven characters, such as "650", is stored as it is.
  if (full.size() <= static_cast<std::size_t>(kRecordNumberWidth)) return full;

  if (full.find('E') == std::string::npos) {
    const std::size_t point = full.find('.');
    const std::size_t int_len = point == std::string::npos ? full.size() : point;
    std::string cut = full.substr(0, kRecordNumberWidth);
    // The cut is used only when the whole integer part survives and a significant digit remains.
    // 12345678 has eight integer digits, so it goes on to the exponent form instead.
    if (int_len <= static_cast<std::size_t>(kRecordNumberWidth) && has_nonzero_digit(cut)) return cut;
  }

  // The most precise exponent form that fits is the nearest value.
  for (int p = 15; p >= 1; --p) {
    std::string t = exponent_text(v, p);
    if (t.size() <= static_cast<std::size_t>(kRecordNumberWidth)) return t;
  }
  // Only a negative value with a four-digit exponent gets here.
  if (std::fabs(v) < 1.0L) return "0";
  throw FloatError(FloatError::Kind::Overflow);
}

std::optional<DamagedField> damaged_text(std::string field, const std::string& bytes) {
  long double value = 0;
  // Empty or unfinished texts count as 0 rather than as damage, so only Invalid text produces a
  // DamagedField.
  if (classify_number_text(bytes, value) != TextState::Invalid) return std::nullopt;
  return DamagedField{.field = std::move(field), .text = utf8_from_cp1252(bytes)};
}

std::string at_speed(const char* what, std::size_t k) {
  // k counts tenths of speed, so k = 3 gives "... at 30 % speed".
  return std::string(what) + " at " + std::to_string(10 * k) + " % speed";
}

}  // namespace morvid
