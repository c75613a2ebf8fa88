/*
 * Checks that ShortString<N> cuts text past its capacity, and that ByteWriter and ByteReader store
 * it as a length byte followed by N character bytes. Tests also check that a length byte above N
 * is clamped, that bytes past the length survive a round trip, and that integers and doubles are
 * stored little-endian.
 */
#include "core/common/shortstring.h"

#include <gtest/gtest.h>

#include "core/common/bytes.h"

namespace morvid {
namespace {

TEST(ShortString, CutsLongTextSilently) {
  ShortString<7> s("1234.5678");
  EXPECT_EQ(s.str(), "1234.56");
  EXPECT_EQ(s.size(), 7u);
  s = "650";
  EXPECT_EQ(s.str(), "650");
}

TEST(ShortString, EncodesLengthAndAllCharacterBytes) {
  std::array<std::uint8_t, 9> buf{};
  buf.fill(0xEE);
  // Capacity 7 at offset 1 makes the field bytes 1 to 8, so buf[4] being zero shows unused
  // character bytes are overwritten with zeros, not left as 0xEE.
  ByteWriter(buf).put_str(1, ShortString<7>("KW"));
  EXPECT_EQ(buf[0], 0xEE);  // untouched before the field
  EXPECT_EQ(buf[1], 2);
  EXPECT_EQ(buf[2], 'K');
  EXPECT_EQ(buf[3], 'W');
  EXPECT_EQ(buf[4], 0);  // never-written bytes are zero
}

TEST(ShortString, LengthByteAboveCapacityIsClamped) {
  const std::array<std::uint8_t, 4> raw{200, 'a', 'b', 'c'};
  EXPECT_EQ(ByteReader(raw).str<3>(0).str(), "abc");
}

TEST(ShortString, BytesPastTheLengthRoundTrip) {
  const std::array<std::uint8_t, 6> raw{2, 'o', 'k', 'x', 'y', 0xE9};
  // The bytes past the length ('x', 'y', 0xE9) stay in the string's storage, so writing it back
  // reproduces all six raw bytes.
  const auto s = ByteReader(raw).str<5>(0);
  EXPECT_EQ(s.str(), "ok");
  std::array<std::uint8_t, 6> out{};
  ByteWriter(out).put_str(0, s);
  EXPECT_EQ(out, raw);
}

TEST(Bytes, LittleEndianIntegersAndDoubles) {
  std::array<std::uint8_t, 16> buf{};
  ByteWriter w(buf);
  w.put_i32(0, -2);
  w.put_i16(4, 0x1234);
  w.put_f64(8, 1.0);
  // -2 as a 32-bit value is 0xFFFFFFFE, lowest byte first; 1.0 as an IEEE double is
  // 0x3FF0000000000000, so its top two bytes land at 15 and 14.
  EXPECT_EQ(buf[0], 0xFE);
  EXPECT_EQ(buf[3], 0xFF);
  EXPECT_EQ(buf[4], 0x34);
  EXPECT_EQ(buf[5], 0x12);
  EXPECT_EQ(buf[15], 0x3F);
  EXPECT_EQ(buf[14], 0xF0);
  ByteReader r(buf);
  EXPECT_EQ(r.i32(0), -2);
  EXPECT_EQ(r.i16(4), 0x1234);
  EXPECT_EQ(r.f64(8), 1.0);
}

}  // namespace
}  // namespace morvid
