/*
 * Converts between Windows-1252 record bytes and UTF-8. Bytes below 0x80 and from 0xA0 up map to
 * the same code point, so only kHigh covers 0x80 to 0x9F, with 0 marking the bytes the page leaves
 * undefined. Decoding maps each byte and appends its UTF-8 form; encoding decodes each UTF-8
 * sequence by hand, then finds its byte by the direct range or by a linear search of kHigh.
 */
#include "core/common/codepage.h"

#include <array>

namespace morvid {

namespace {

// 0x80 to 0x9F, where the page differs from Latin-1.
// clang-format off
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

void append_utf8(std::string& out, char32_t c) {
  // Encodes one code point in one to four bytes chosen by its size: U+20AC takes three, E2 82 AC.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char32_t cp1252_code_point(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte; }

unsigned char cp1252_byte(char32_t code_point) {
  // Code points 0 to 0x7F and 0xA0 to 0xFF are their own byte; 0x80 to 0x9F as code points fall to
  // the search, which never finds them, so they give 0.
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) return static_cast<unsigned char>(code_point);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] != 0 && kHigh[i] == code_point) return static_cast<unsigned char>(0x80 + i);
  return 0;
}

std::string utf8_from_cp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const char32_t c = cp1252_code_point(static_cast<unsigned char>(b));
    // A 0 from the lookup means an undefined byte unless the byte itself was NUL, which stays
    // U+0000.
    append_utf8(out, c != 0 || b == 0 ? c : 0xFFFD);
  }
  return out;
}

std::string cp1252_from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: 110xxxxx two, 1110xxxx three, 11110xxx four; a stray
    // continuation byte or 0xF8 and above gives 0 and is rejected.
    std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // With length 0 the value set here is never used, because ok is false.
    char32_t c = len == 1 ? lead : len == 2 ? (lead & 0x1F) : len == 3 ? (lead & 0x0F) : (lead & 0x07);
    // A sequence cut short by the end of the input is rejected as well.
    bool ok = len != 0 && i + len <= utf8.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + k]);
      ok = (cont & 0xC0) == 0x80;
      c = (c << 6) | (cont & 0x3F);
    }
    // A bad lead or continuation byte becomes one '?' and the scan resumes at the next byte, so C3
    // 41 gives "?A".
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    const unsigned char byte = cp1252_byte(c);
    // U+0000 keeps its NUL byte; any other code point that maps to 0 has no byte in the page.
    out += byte != 0 || c == 0 ? static_cast<char>(byte) : '?';
    i += len;
  }
  return out;
}

}  // namespace morvid
