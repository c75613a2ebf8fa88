/*
 * Checks the conversion between UTF-8 text and single Windows-1252 bytes. Each character the page
 * lacks becomes one question mark, as does each cut or stray sequence, including a four-byte
 * character. Bytes read back as UTF-8, where an undefined byte shows as U+FFFD and an embedded NUL
 * stays.
 */
#include "core/common/codepage.h"

#include <gtest/gtest.h>

namespace morvid {
namespace {

struct ToRecordCase {
  const char* name;
  std::string utf8;
  std::string bytes;
};

TEST(CodePage, TypedTextBecomesWindows1252Bytes) {
  const ToRecordCase cases[] = {
      {"plain", "ABB M3BP", "ABB M3BP"},
      {"Latin-1 letters", "M\u00fcller", "M\xfcller"},
      {"the page's own high characters", "\u20ac 5 \u2013 \u0152", "\x80 5 \x96 \x8c"},
      {"letters outside the page", "\u0141\u00f3d\u017a", std::string("?\xf3") + "d?"},
      {"Chinese", "\u7535\u673a", "??"},
      {"a character beyond the basic plane", "\U0001F600x", "?x"},
      {"a cut sequence", std::string("ab\xc3"), "ab?"},
      {"a stray continuation byte", std::string("a\x80z"), "a?z"},
  };
  for (const ToRecordCase& c : cases) EXPECT_EQ(cp1252_from_utf8(c.utf8), c.bytes) << c.name;
}

TEST(CodePage, BytesOfOldFilesShowAsTheyWereTyped) {
  EXPECT_EQ(utf8_from_cp1252("M\xfcller"), "M\u00fcller");
  EXPECT_EQ(utf8_from_cp1252("\x80\x93x\x94\x9f"), "\u20ac\u201cx\u201d\u0178");
  EXPECT_EQ(utf8_from_cp1252("\x81"), "\ufffd");
  EXPECT_EQ(utf8_from_cp1252(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CodePage, EveryDefinedByteRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    // A byte for which cp1252_code_point returns 0 is undefined in the page and reads back as
    // U+FFFD, which the page cannot hold, so it is skipped.
    if (cp1252_code_point(static_cast<unsigned char>(b)) == 0) continue;
    EXPECT_EQ(cp1252_from_utf8(utf8_from_cp1252(one)), one) << b;
  }
}

}  // namespace
}  // namespace morvid
