/*
 * Tests the fan and heatsink record codecs, record files and editors against hand-built byte
 * images. Each image lays out fields at fixed offsets: 328 bytes of doubles, short strings and
 * reserved bytes for a fan, and 220 bytes of singles for a heatsink. Each image is decoded and
 * checked bit for bit, then encoded again and compared byte for byte. The later tests go through
 * files in a TempDir, damage detection, unit conversion and the editor values. They check that a
 * refused read or a failed update leaves the record exactly as it was.
 */
#include "core/ventilation/airflow_records.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/common/errors.h"
#include "core/common/recordfile.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using testing::TempDir;

// A record image built by hand from the file layout, so the codecs are
// checked against the layout rather than against themselves.
class Image {
 public:
  explicit Image(std::size_t size) : bytes_(size, 0) {}

  // Writes the value's bit pattern little-endian, lowest byte first: byte i of the pattern goes to
  // offset + i.
  Image& f64(std::size_t offset, double v) {
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
    return *this;
  }
  Image& f32(std::size_t offset, float v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
    return *this;
  }
  // A short string: length byte, text, then `fill` up to the capacity.
  Image& str(std::size_t offset, std::size_t capacity, const std::string& text, std::uint8_t fill = 0) {
    // The length byte is the text's own length and is not clamped. The capacity bytes after it
    // must lie inside the image, and text beyond the capacity is dropped.
    bytes_[offset] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < capacity; ++i)
      bytes_[offset + 1 + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : fill;
    return *this;
  }
  Image& byte(std::size_t offset, std::uint8_t v) {
    bytes_[offset] = v;
    return *this;
  }
  Image& fill(std::size_t offset, std::size_t count, std::uint8_t first) {
    // Counting bytes such as 0x20, 0x21, ... make each reserved byte differ from its neighbours,
    // so a byte read or written one place off shows.
    for (std::size_t i = 0; i < count; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(first + i);
    return *this;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::string text() const { return {bytes_.begin(), bytes_.end()}; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Values with no short decimal form, so a lost bit shows.
double fan_flow(int i) { return 0.1 + 37.3 * i; }
double fan_pressure(int i) { return -1.0 / 3.0 + 250.0 - 19.7 * i; }

// Layout: 11 flows at 0 to 87 and 11 pressures at 88 to 175. FanType takes 176 plus 12 bytes,
// FanMan 189 plus 24, FanSize 214 plus 12 and FanVolt 227 plus 12. The 88 reserved bytes run from
// 240 to 327. The 0xEE and 'x' fills after the text must survive the round trip.
Image fan_image() {
  Image im(328);
  for (int i = 0; i < 11; ++i) im.f64(8 * i, fan_flow(i)).f64(88 + 8 * i, fan_pressure(i));
  im.str(176, 12, "4412 FN", 0xEE)
      .str(189, 24, "ebm-papst Mulfingen")
      .str(214, 12, "119 mm")
      .str(227, 12, "24 V DC", 'x');
  im.fill(240, 88, 0x20);
  return im;
}

float hs_flow(int i) { return 0.1f + 21.7f * static_cast<float>(i); }
float hs_pressure(int i) { return 1.0f / 3.0f + 4.1f * static_cast<float>(i * i); }

// Layout: 11 single flows at 0 to 43 and 11 pressures at 44 to 87. HSType takes 88 plus 12 bytes,
// HSMan 101 plus 24 and HSSize 126 plus 12. The 81 reserved bytes run from 139 to 219.
Image heatsink_image() {
  Image im(220);
  for (int i = 0; i < 11; ++i) im.f32(4 * i, hs_flow(i)).f32(44 + 4 * i, hs_pressure(i));
  im.str(88, 12, "SK 89", 0x55).str(101, 24, "Fischer Elektronik").str(126, 12, "200 mm");
  im.fill(139, 81, 0x80);
  return im;
}

// The type_identity tag picks the codec by record type, and the fixed-extent span passes exactly
// the record's size.
TFanData decode(const Image& im, std::type_identity<TFanData>) {
  return decode_fan(std::span<const std::uint8_t, 328>(im.bytes().data(), 328));
}
THSData decode(const Image& im, std::type_identity<THSData>) {
  return decode_heatsink(std::span<const std::uint8_t, 220>(im.bytes().data(), 220));
}

TEST(FanRecord, DecodesEveryFieldAtItsOffsetBitForBitAndWritesBackByteForByte) {
  const Image im = fan_image();
  const TFanData f = decode(im, std::type_identity<TFanData>{});
  for (int i = 0; i < 11; ++i) {
    // Bit patterns are compared rather than values, so even a change in the last bit of a double
    // fails.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(f.AirFlow[i]), std::bit_cast<std::uint64_t>(fan_flow(i))) << i;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(f.AirPress[i]), std::bit_cast<std::uint64_t>(fan_pressure(i))) << i;
  }
  EXPECT_EQ(f.FanType.str(), "4412 FN");
  EXPECT_EQ(f.FanMan.str(), "ebm-papst Mulfingen");
  EXPECT_EQ(f.FanSize.str(), "119 mm");
  EXPECT_EQ(f.FanVolt.str(), "24 V DC");
  for (std::size_t k = 0; k < 88; ++k) EXPECT_EQ(f.Reserved[k], static_cast<std::uint8_t>(0x20 + k));
  const auto back = encode_fan(f);
  // Equality here also covers the padding bytes past each string's length and the reserved block.
  EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), im.bytes());
}

TEST(HeatsinkRecord, DecodesEveryFieldAtItsOffsetBitForBitAndWritesBackByteForByte) {
  const Image im = heatsink_image();
  const THSData h = decode(im, std::type_identity<THSData>{});
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(h.AirFlow[i]), std::bit_cast<std::uint32_t>(hs_flow(i))) << i;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(h.AirPress[i]), std::bit_cast<std::uint32_t>(hs_pressure(i))) << i;
  }
  EXPECT_EQ(h.HSType.str(), "SK 89");
  EXPECT_EQ(h.HSMan.str(), "Fischer Elektronik");
  EXPECT_EQ(h.HSSize.str(), "200 mm");
  for (std::size_t k = 0; k < 81; ++k) EXPECT_EQ(h.Reserved[k], static_cast<std::uint8_t>(0x80 + k));
  const auto back = encode_heatsink(h);
  EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), im.bytes());
}

TEST(AirflowRecords, RecordsBuiltFromScratchAreAllZero) {
  // A default record encodes to all-zero bytes, padding and reserved bytes included.
  const auto fan = encode_fan(TFanData{});
  const auto hs = encode_heatsink(THSData{});
  EXPECT_EQ(std::vector<std::uint8_t>(fan.begin(), fan.end()), std::vector<std::uint8_t>(328, 0));
  EXPECT_EQ(std::vector<std::uint8_t>(hs.begin(), hs.end()), std::vector<std::uint8_t>(220, 0));
}

TEST(AirflowRecords, LengthBytesAboveTheCapacityAreClamped) {
  Image fan = fan_image();
  // A length of 200 in a 12-byte field gives size 12: "4412 FN" is 7 bytes, so the next 5 bytes of
  // 0xEE padding become text.
  fan.byte(176, 200).byte(189, 25);
  const TFanData f = decode(fan, std::type_identity<TFanData>{});
  EXPECT_EQ(f.FanType.size(), 12u);
  EXPECT_EQ(f.FanType.str(), std::string("4412 FN") + std::string(5, '\xEE'));
  EXPECT_EQ(f.FanMan.size(), 24u);

  Image hs = heatsink_image();
  hs.byte(126, 13);
  EXPECT_EQ(decode(hs, std::type_identity<THSData>{}).HSSize.size(), 12u);
}

// Values no curve holds, which only bytes that were never a value give, make
// the record damaged; negative and zero values are curves the user may draw.
TEST(AirflowRecords, AValueNoCurveHoldsIsNamed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::size_t point;
    bool pressure;
    double value;
    const char* field;  // nullptr: no damage
    const char* text;
  } cases[] = {
      {"Negative", 3, true, -20, nullptr, ""},
      {"AtTheLimit", 10, false, 1e9, nullptr, ""},
      {"NotANumber", 5, true, nan, "Pressure of point 5", "NaN"},
      {"Infinite", 0, false, -inf, "Air flow of point 0", "-Inf"},
      {"Huge", 7, false, -0x1p60, "Air flow of point 7", "-1.15292150460685E+18"},  // exact as a single too
  };
  // Each case writes one value into both a fan and a heatsink record, and both must report the
  // same field name and text. 1e9 is accepted, while NaN, infinity and -2^60 are named.
  for (const auto& c : cases) {
    TFanData f;
    THSData h;
    (c.pressure ? f.AirPress : f.AirFlow)[c.point] = c.value;
    (c.pressure ? h.AirPress : h.AirFlow)[c.point] = static_cast<float>(c.value);
    for (const std::optional<DamagedField>& d : {damaged_field(f), damaged_field(h)}) {
      if (c.field == nullptr) {
        EXPECT_FALSE(d.has_value()) << c.name;
        continue;
      }
      ASSERT_TRUE(d.has_value()) << c.name;
      EXPECT_EQ(d->field, c.field) << c.name;
      EXPECT_EQ(d->text, c.text) << c.name;
    }
  }
}

TEST(AirflowRecords, FilesRoundTripWithTheirReservedBytes) {
  TempDir dir;
  TFanData f = decode(fan_image(), std::type_identity<TFanData>{});
  THSData h = decode(heatsink_image(), std::type_identity<THSData>{});
  write_record_file(dir.file("a.fan"), f);
  write_record_file(dir.file("a.hs"), h);
  // The file must be the raw record image, reserved bytes included.
  EXPECT_EQ(testing::slurp(dir.file("a.fan")), fan_image().text());
  EXPECT_EQ(testing::slurp(dir.file("a.hs")), heatsink_image().text());
  TFanData f2;
  THSData h2;
  read_record_file(dir.file("a.fan"), f2);
  read_record_file(dir.file("a.hs"), h2);
  // The records read back are compared through their encodings.
  EXPECT_EQ(encode_fan(f2), encode_fan(f));
  EXPECT_EQ(encode_heatsink(h2), encode_heatsink(h));
}

TEST(AirflowRecords, LongerFilesAreReadFromTheirFirstBytes) {
  TempDir dir;
  // 72 and 5 trailing bytes are ignored: the last field and last reserved byte still come from the
  // record's own bytes.
  testing::spit(dir.file("long.fan"), fan_image().text() + std::string(72, 'z'));
  testing::spit(dir.file("long.hs"), heatsink_image().text() + std::string(5, 'z'));
  TFanData f;
  THSData h;
  read_record_file(dir.file("long.fan"), f);
  read_record_file(dir.file("long.hs"), h);
  EXPECT_EQ(f.FanVolt.str(), "24 V DC");
  EXPECT_EQ(f.Reserved[87], 0x20 + 87);
  EXPECT_EQ(h.HSSize.str(), "200 mm");
  EXPECT_EQ(h.Reserved[80], 0x80 + 80);
}

// A short file is refused and the record stays as it was, whole.
TEST(AirflowRecords, ShortFilesAreRefusedWithTheRecordUnchanged) {
  TempDir dir;
  testing::spit(dir.file("short.fan"), fan_image().text().substr(0, 327));
  testing::spit(dir.file("short.hs"), heatsink_image().text().substr(0, 219));
  TFanData f;
  // Values set before each failed read, to prove the read writes nothing.
  f.FanMan = "kept";
  f.AirFlow[0] = 12.5;
  f.Reserved[3] = 9;
  THSData h;
  h.HSMan = "kept";
  h.AirPress[10] = 7.25f;
  try {
    read_record_file(dir.file("short.fan"), f);
    ADD_FAILURE() << "a 327-byte fan file was read";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file");
  }
  try {
    read_record_file(dir.file("short.hs"), h);
    ADD_FAILURE() << "a 219-byte heatsink file was read";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file");
  }
  try {
    read_record_file(dir.file("missing.fan"), f);
    ADD_FAILURE() << "a missing fan file was read";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  EXPECT_EQ(f.FanMan.str(), "kept");
  EXPECT_EQ(f.AirFlow[0], 12.5);
  // Row 1 stays 0, so no part of the short file's bytes was copied in.
  EXPECT_EQ(f.AirFlow[1], 0.0);
  EXPECT_EQ(f.Reserved[3], 9);
  EXPECT_EQ(h.HSMan.str(), "kept");
  EXPECT_EQ(h.AirPress[10], 7.25f);
  EXPECT_EQ(h.AirFlow[0], 0.0f);
}

// unit indexes the editor's choice: flow 0 is m3/h and 1 is ft3/min, and pressure 0 is Pa, 1 is mm
// of water and 2 is mbar.
struct ConversionCase {
  const char* name;
  bool pressure;
  int unit;
  long double typed;
  long double stored;
};

class UnitConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversion, ToTheStoredUnit) {
  const ConversionCase& c = GetParam();
  const long double got = c.pressure ? pressure_to_stored(c.typed, c.unit) : flow_to_stored(c.typed, c.unit);
  // The tolerance matches the four decimals of the stored values, e.g. 10 mm of water gives 10 /
  // 0.101978 = 98.0604 Pa.
  EXPECT_NEAR(static_cast<double>(got), static_cast<double>(c.stored), 5e-5) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Editors, UnitConversion,
    ::testing::Values(ConversionCase{"CuMPerHr", false, 0, 100, 100},
                      ConversionCase{"CuFtPerMin", false, 1, 100, 169.9L}, ConversionCase{"Pa", true, 0, 10, 10},
                      ConversionCase{"MmWater", true, 1, 10, 98.0604L}, ConversionCase{"Mbar", true, 2, 2, 200},
                      ConversionCase{"NegativeMmWater", true, 1, -1, -9.80604L}),
    [](const ::testing::TestParamInfo<ConversionCase>& param) { return std::string(param.param.name); });

TEST(FanEditor, CloseWithCuFtPerMinMultipliesEveryFlowBy1699) {
  TFanData f;
  for (std::size_t i = 0; i < 11; ++i) f.AirFlow[i] = 100.0 * static_cast<double>(i);
  f.Reserved[0] = 0x5A;
  // fan_editor_values starts both units at index 0, so typed values equal stored ones until a unit
  // is changed.
  FanEditorValues ed = fan_editor_values(f);
  EXPECT_EQ(ed.points.flow_unit, 0);
  EXPECT_EQ(ed.points.pressure_unit, 0);
  ed.points.flow_unit = static_cast<int>(FlowUnit::CubicFeetPerMinute);
  update_fan_record(ed, f);
  EXPECT_EQ(f.AirFlow[1], 169.9);  // 100 x 1.699 in extended, rounded to double
  for (std::size_t i = 0; i < 11; ++i)
    EXPECT_EQ(f.AirFlow[i], static_cast<double>(100.0L * static_cast<long double>(i) * 1.699L)) << i;
  // Updating from the editor does not touch the reserved bytes.
  EXPECT_EQ(f.Reserved[0], 0x5A);
}

TEST(FanEditor, MmWaterAndNameCuts) {
  TFanData f;
  FanEditorValues ed;
  ed.points.pressure[0] = 10;
  ed.points.pressure_unit = static_cast<int>(PressureUnit::MillimetresOfWater);
  ed.fan_man = "A manufacturer of thirty chars";
  ed.fan_type = "Model 1234567";
  ed.fan_size = "120 x 120 x 38 mm";
  ed.fan_volt = "230 V 50/60 Hz";
  update_fan_record(ed, f);
  EXPECT_NEAR(f.AirPress[0], 98.06037, 5e-6);
  EXPECT_EQ(f.AirPress[0], static_cast<double>(10.0L / 0.101978L));
  // Each name is cut to its field's capacity: 30 characters to 24, and 13, 17 and 14 to 12.
  EXPECT_EQ(f.FanMan.str(), "A manufacturer of thirty");
  EXPECT_EQ(f.FanMan.str().size(), 24u);
  EXPECT_EQ(f.FanType.str(), "Model 123456");
  EXPECT_EQ(f.FanSize.str(), "120 x 120 x ");
  EXPECT_EQ(f.FanVolt.str(), "230 V 50/60 ");
}

TEST(HeatsinkEditor, ValuesAreRoundedToSingles) {
  THSData h;
  HeatsinkEditorValues ed;
  ed.points.flow[0] = 100;
  ed.points.flow[1] = 169.9L;
  ed.points.flow_unit = static_cast<int>(FlowUnit::CubicFeetPerMinute);
  ed.points.pressure[0] = 2;
  ed.points.pressure[1] = 10;
  ed.points.pressure_unit = static_cast<int>(PressureUnit::Millibar);
  ed.hs_type = "A model name15";
  update_heatsink_record(ed, h);
  // 100 ft3/min gives 169.9, which is stored as the nearest single. Millibar multiplies by 100: 2
  // gives 200 and 10 gives 1000.
  EXPECT_EQ(h.AirFlow[0], 169.9f);
  EXPECT_EQ(static_cast<double>(h.AirFlow[0]), 169.899993896484375);  // 169.9 stored as 169.899994
  EXPECT_EQ(h.AirPress[0], 200.0f);
  EXPECT_EQ(h.AirPress[1], 1000.0f);
  EXPECT_EQ(h.HSType.str(), "A model name");

  ed.points.pressure_unit = static_cast<int>(PressureUnit::MillimetresOfWater);
  // The editor keeps the typed values, so a second update with another unit converts them afresh:
  // 10 mm of water gives 98.06 Pa.
  update_heatsink_record(ed, h);
  EXPECT_EQ(h.AirPress[1], static_cast<float>(10.0L / 0.101978L));
  EXPECT_NEAR(h.AirPress[1], 98.06037f, 1e-5f);
}

TEST(HeatsinkEditor, InitialiseShowsStoredValuesAndTheFirstUnits) {
  THSData h;
  h.AirFlow[3] = 169.9f;
  h.AirPress[3] = -4.5f;
  h.HSMan = "Aavid";
  const HeatsinkEditorValues ed = heatsink_editor_values(h);
  // Stored singles are widened to long double unchanged, and both units reset to index 0.
  EXPECT_EQ(ed.points.flow[3], static_cast<long double>(169.9f));
  EXPECT_EQ(ed.points.pressure[3], -4.5L);
  EXPECT_EQ(ed.points.flow_unit, 0);
  EXPECT_EQ(ed.points.pressure_unit, 0);
  EXPECT_EQ(ed.hs_man, "Aavid");
}

TEST(AirflowEditors, AValueTooLargeForItsNumberLeavesTheRecordUntouched) {
  THSData h;
  h.AirFlow[0] = 5;
  HeatsinkEditorValues ed;
  // 1e39 exceeds the largest single, about 3.4e38, and 1e400 exceeds the largest double, about
  // 1.8e308.
  ed.points.flow[1] = 1e39L;  // beyond a single
  EXPECT_THROW(update_heatsink_record(ed, h), FloatError);
  // AirFlow[0] keeps 5 even though the editor's own point 0 comes before the failing point 1, so
  // nothing is stored unless every point converts.
  EXPECT_EQ(h.AirFlow[0], 5.0f);

  TFanData f;
  f.AirPress[0] = 5;
  FanEditorValues fe;
  fe.points.pressure[4] = 1e400L;  // beyond a double
  EXPECT_THROW(update_fan_record(fe, f), FloatError);
  EXPECT_EQ(f.AirPress[0], 5.0);
}

}  // namespace
}  // namespace morvid
