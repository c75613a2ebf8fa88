/*
 * Checks the motor and load record codecs, reading and writing record files, damage detection, the
 * seven-character number text and the editor-to-record updates. The Image helper lays records out
 * independently of the codecs, so a decode followed by an encode must give back every byte,
 * including reserved bytes and filler past a string's length. The file tests use a temporary
 * directory. Short, missing or unwritable files must throw InOutError and leave both the in-memory
 * record and the old file as they were. The editor tests show that text too long for a field is
 * cut to the field's capacity, not refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/errors.h"
#include "core/common/numtext.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/motorstart/record_number.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using testing::TempDir;

// A record image built by hand from the file layout, so the codecs are
// checked against the layout rather than against themselves.
class Image {
 public:
  // Starts all zero, so any byte a test does not set is expected to be 0 in the encoded record.
  explicit Image(std::size_t size) : bytes_(size, 0) {}

  // A short string: length byte, text, then `fill` up to the capacity (bytes
  // past the length carry no meaning but must survive a round trip).
  Image& str(std::size_t offset, std::size_t capacity, const std::string& text, std::uint8_t fill = 0) {
    // Writes text.size() into the length byte and then exactly `capacity` bytes after it, so a
    // field takes capacity + 1 bytes. For example, str(0, 7, "7.5", 0xEE) fills bytes 0..7 with 3,
    // '7', '.', '5' and then four 0xEE.
    bytes_[offset] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < capacity; ++i)
      bytes_[offset + 1 + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : fill;
    return *this;
  }
  Image& i32(std::size_t offset, std::uint32_t v) {
    // Little-endian: i32(12, 6) stores 06 00 00 00 at bytes 12..15, and 0xFFFFFFFE stores FE FF FF
    // FF, which the decoder reads as the signed value -2.
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
    return *this;
  }
  Image& fill(std::size_t offset, std::size_t count, std::uint8_t first) {
    // Writes a counting run first, first+1, ..., so each reserved byte differs and a test can
    // check one index; fill(112, 8, 0xB0) puts 0xB7 at offset 119.
    for (std::size_t i = 0; i < count; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(first + i);
    return *this;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // The same bytes as a std::string, used to write and compare whole files.
  std::string text() const { return {bytes_.begin(), bytes_.end()}; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Motor layout, 288 bytes: rated power at 0, power unit at 8, poles at 12, frequency at 16,
// full-load current at 19, current units at 28, ten 8-byte start currents from 32, torque units at
// 120, ten start torques from 124, manufacturer at 204 and model at 215. Reserved bytes sit at 11,
// 27, 112..119 and 228..287.
Image motor_image() {
  Image im(288);
  // The 0xEE and 'x' filler past the texts of rated power and full-load current must come back
  // from encode_motor unchanged.
  im.str(0, 7, "7.5", 0xEE).str(8, 2, "HP").fill(11, 1, 0xA1).i32(12, 6);
  im.str(16, 2, "60").str(19, 7, "14.2", 'x').fill(27, 1, 0xA2).i32(28, 1);
  for (int k = 0; k < 10; ++k) im.str(32 + 8 * k, 7, std::to_string(100 * k + 1));
  im.fill(112, 8, 0xB0).i32(120, 0xFFFFFFFEu);  // a damaged unit: -2
  for (int k = 0; k < 10; ++k) im.str(124 + 8 * k, 7, "-" + std::to_string(k) + ".5");
  im.str(204, 10, "Brook").str(215, 12, "W-DF 132M");
  im.fill(228, 60, 0x10);
  return im;
}

// Load layout, 168 bytes: torque units at 0, ten torques from 4, manufacturer at 84, model at 95,
// load type (20 characters) at 108, rating at 129 and 26 reserved bytes from 142.
Image load_image() {
  Image im(168);
  im.i32(0, 2);
  for (int k = 0; k < 10; ++k) im.str(4 + 8 * k, 7, std::to_string(1500 + k), 0x55);
  im.str(84, 10, "Ajax").str(95, 12, "P-200").str(108, 20, "Centrifugal pump").str(129, 12, "30 kW");
  im.fill(142, 26, 0xC0);
  return im;
}

TEST(MotorRecord, DecodesEveryFieldAtItsOffsetAndWritesBackByteForByte) {
  const Image im = motor_image();
  // The fixed-extent span makes the record size part of the argument's type.
  const TMotorData m = decode_motor(std::span<const std::uint8_t, 288>(im.bytes().data(), 288));
  EXPECT_EQ(m.RatedPower.str(), "7.5");
  EXPECT_EQ(m.PowerUnit.str(), "HP");
  EXPECT_EQ(m.Poles, 6);
  EXPECT_EQ(m.Frequency.str(), "60");
  EXPECT_EQ(m.FullLoadCurrent.str(), "14.2");
  EXPECT_EQ(m.CurrentUnits, 1);
  EXPECT_EQ(m.TorqueUnits, -2);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(m.StartCurrent[k].str(), std::to_string(100 * k + 1));
    EXPECT_EQ(m.StartTorque[k].str(), "-" + std::to_string(k) + ".5");
  }
  EXPECT_EQ(m.Manufacturer.str(), "Brook");
  EXPECT_EQ(m.Model.str(), "W-DF 132M");
  EXPECT_EQ(m.Reserved11, 0xA1);
  EXPECT_EQ(m.Reserved27, 0xA2);
  // Reserved112[7] is at offset 119, the eighth byte of the run that starts at 0xB0.
  EXPECT_EQ(m.Reserved112[7], 0xB7);
  EXPECT_EQ(m.Reserved228[59], 0x10 + 59);
  // The round trip is compared with the source image, so a lost filler byte or a shifted offset
  // anywhere fails here.
  const auto back = encode_motor(m);
  EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), im.bytes());
}

TEST(MotorRecord, ARecordBuiltFromScratchIsAllZeroExceptWhatWasSet) {
  TMotorData m;
  m.PowerUnit = "KW";
  m.Poles = 4;
  const auto bytes = encode_motor(m);
  Image expected(288);
  // Only PowerUnit's length byte and text and the poles integer are non-zero; every other field of
  // a fresh TMotorData encodes as zeros.
  expected.str(8, 2, "KW").i32(12, 4);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected.bytes());
}

TEST(LoadRecord, DecodesEveryFieldAtItsOffsetAndWritesBackByteForByte) {
  const Image im = load_image();
  const TLoadData l = decode_load(std::span<const std::uint8_t, 168>(im.bytes().data(), 168));
  EXPECT_EQ(l.DemandTorqueUnits, 2);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(l.DemandTorque[k].str(), std::to_string(1500 + k));
  EXPECT_EQ(l.Manufacturer.str(), "Ajax");
  EXPECT_EQ(l.Model.str(), "P-200");
  EXPECT_EQ(l.LoadType.str(), "Centrifugal pump");
  EXPECT_EQ(l.LoadRating.str(), "30 kW");
  EXPECT_EQ(l.Reserved142[0], 0xC0);
  EXPECT_EQ(l.Reserved142[25], 0xC0 + 25);
  const auto back = encode_load(l);
  EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), im.bytes());
  // A default TLoadData encodes as 168 zero bytes.
  EXPECT_EQ(encode_load(TLoadData{}), (std::array<std::uint8_t, 168>{}));
}

TEST(RecordFiles, ReadCarriesReservedBytesThroughAnEditAndSave) {
  TempDir dir;
  // The file holds more than 288 bytes; reading takes only one record's worth from the start.
  testing::spit(dir.file("a.mot"), motor_image().text() + "trailing bytes are ignored");
  TMotorData m;
  read_record_file(dir.file("a.mot"), m);
  // The manufacturer field holds 10 characters, so assignment keeps "Another ma". The expected
  // image changes only that field; the reserved bytes read from a.mot must reach b.mot unchanged.
  m.Manufacturer = "Another maker, too long";
  write_record_file(dir.file("b.mot"), m);
  Image expected = motor_image();
  expected.str(204, 10, "Another ma");
  EXPECT_EQ(testing::slurp(dir.file("b.mot")), expected.text());

  testing::spit(dir.file("a.lod"), load_image().text());
  TLoadData l;
  read_record_file(dir.file("a.lod"), l);
  write_record_file(dir.file("b.lod"), l);
  EXPECT_EQ(testing::slurp(dir.file("b.lod")), load_image().text());
}

TEST(RecordFiles, AShortFileIsRefusedAndTheRecordIsUnchanged) {
  TempDir dir;
  // Each file is one byte short of its record size, so the read must fail with the end-of-file
  // message.
  testing::spit(dir.file("short.mot"), motor_image().text().substr(0, 287));
  testing::spit(dir.file("short.lod"), load_image().text().substr(0, 167));
  TMotorData m;
  m.Model = "kept";
  m.Reserved228[0] = 9;
  TLoadData l;
  l.LoadType = "kept";
  try {
    read_record_file(dir.file("short.mot"), m);
    ADD_FAILURE() << "a 287-byte motor file was read";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file");
  }
  try {
    read_record_file(dir.file("short.lod"), l);
    ADD_FAILURE() << "a 167-byte load file was read";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file");
  }
  // A missing file also throws InOutError.
  EXPECT_THROW(read_record_file(dir.file("missing.mot"), m), InOutError);
  // The failed reads left every field as it was. Set values stay, and RatedPower is still empty,
  // so no bytes from the short file were copied in.
  EXPECT_EQ(m.Model.str(), "kept");
  EXPECT_EQ(m.Reserved228[0], 9);
  EXPECT_EQ(m.RatedPower.str(), "");
  EXPECT_EQ(l.LoadType.str(), "kept");
}

TEST(RecordFiles, AFailedSaveLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string p = dir.file("m.mot");
  testing::spit(p, motor_image().text());
  TMotorData m;
  m.Model = "new";
  {
    // While this object lives, both writes are expected to throw. Afterwards the motor file
    // written before this scope must still hold its original bytes, so a failed save neither
    // truncates nor partly overwrites it.
    testing::FileSizeLimit limit(100);
    EXPECT_THROW(write_record_file(p, m), InOutError);
    EXPECT_THROW(write_record_file(dir.file("m.lod"), TLoadData{}), InOutError);
  }
  EXPECT_EQ(testing::slurp(p), motor_image().text());
}

// A number field holding no number makes the record damaged, named after
// the field; empty and unfinished texts read as 0 and are no damage.
TEST(DamagedRecords, TheFirstFieldThatIsNoNumberIsNamed) {
  // Each case has a name, a change that damages a sound record, and the expected field name and
  // text; the field is nullptr when damaged_field should report nothing.
  const struct {
    const char* name;
    void (*damage)(TMotorData&);
    const char* field;  // nullptr: no damage
    const char* text;
  } motors[] = {
      {"Sound", [](TMotorData&) {}, nullptr, ""},
      {"EmptyAndUnfinishedTexts",
       [](TMotorData& m) {
         m.StartCurrent[0] = "";
         m.StartTorque[9] = "-";
         m.RatedPower = "1e";
       },
       nullptr, ""},
      {"RatedPower", [](TMotorData& m) { m.RatedPower = "7.5kW"; }, "Rated power", "7.5kW"},
      {"Frequency", [](TMotorData& m) { m.Frequency = "5O"; }, "Line frequency", "5O"},
      {"FullLoadCurrent", [](TMotorData& m) { m.FullLoadCurrent = "x"; }, "Full load current", "x"},
      // A plate never shows one pole count while the calculation uses
      // another; 0 is a pole count never chosen.
      {"PolesSeven", [](TMotorData& m) { m.Poles = 7; }, "Poles", "7"},
      {"PolesNeverChosen", [](TMotorData& m) { m.Poles = 0; }, nullptr, ""},
      {"TorqueUnitOutsideTheList", [](TMotorData& m) { m.TorqueUnits = 3; }, "Torque unit", "3"},
      // Any current unit but percent is amperes: no damage.
      {"CurrentUnitSeven", [](TMotorData& m) { m.CurrentUnits = 7; }, nullptr, ""},
      {"Current", [](TMotorData& m) { m.StartCurrent[4] = "\xEE\x02"; }, "Current at 40 % speed", "\xC3\xAE\x02"},
      {"TorqueAfterCurrent",
       [](TMotorData& m) {
         // Both a torque and a current are bad, and the current at 90 % is reported. Currents are
         // therefore checked before torques, even when the torque has the lower index.
         m.StartTorque[1] = "abc";
         m.StartCurrent[9] = "def";
       },
       "Current at 90 % speed", "def"},
  };
  // The base record has numeric rated power, frequency, full-load current and torques, and its
  // currents stay empty, so the only damage is what the case adds.
  for (const auto& c : motors) {
    TMotorData m;
    m.RatedPower = "10";
    m.Frequency = "50";
    m.FullLoadCurrent = "20";
    for (auto& t : m.StartTorque) t = "150";
    c.damage(m);
    const std::optional<DamagedField> d = damaged_field(m);
    if (c.field == nullptr) {
      EXPECT_FALSE(d.has_value()) << c.name;
      continue;
    }
    ASSERT_TRUE(d.has_value()) << c.name;
    // Field names follow the index in ten-percent steps: StartCurrent[4] is "Current at 40 %
    // speed".
    EXPECT_EQ(d->field, c.field) << c.name;
    EXPECT_EQ(d->text, c.text) << c.name;
  }
  TLoadData l;
  EXPECT_FALSE(damaged_field(l).has_value());
  // For loads, -1 is outside the torque unit list, while 2 is accepted.
  l.DemandTorqueUnits = -1;
  ASSERT_TRUE(damaged_field(l).has_value());
  EXPECT_EQ(damaged_field(l)->field, "Torque unit");
  l.DemandTorqueUnits = 2;
  EXPECT_FALSE(damaged_field(l).has_value());
  // DemandTorque[7] is named "Torque at 70 % speed", in the same ten-percent steps.
  l.DemandTorque[7] = "1x5";
  ASSERT_TRUE(damaged_field(l).has_value());
  EXPECT_EQ(damaged_field(l)->field, "Torque at 70 % speed");
}

TEST(RecordNumberText, CutsTheGeneralTextToSevenCharacters) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {650.0L, "650"},
      {1234.5678L, "1234.56"},
      {33.333333L, "33.3333"},
      {1500.0L, "1500"},
      {0.0L, "0"},
      {-1234.5678L, "-1234.5"},
      {1234567.8L, "1234567"},
      {-123456.7L, "-123456"},
      {0.000012345L, "0.00001"},
      {-0.00012345L, "-0.0001"},
      {1.5e-6L, "1.5E-6"},
      {1.2e16L, "1.2E+16"},
  };
  // The value is cut, not rounded: 1234.5678 keeps its first seven characters, "1234.56", although
  // the next digit is 7. The cast to double is only for the failure message.
  for (const auto& c : cases) EXPECT_EQ(record_number_text(c.value), c.text) << static_cast<double>(c.value);
}

TEST(RecordNumberText, NeverStoresANumberOfTheWrongMagnitude) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {12345678.0L, "1.23E+7"},                           // cut would be 1234567
      {-1234567.0L, "-1.2E+6"},                           // cut would be -123456
      {99999999.6L, "1E+8"},    {1.2345e-6L, "1.23E-6"},  // cut would be "1.2345E", not a number
      {1.2345e16L, "1.2E+16"},                            // cut would be 1.2345E+1
      {-1.4e-10L, "-1E-10"},                              // cut would be -1.4E-1
      {-0.0000123L, "-1.2E-5"},                           // cut would be -0.0000, no digit left
  };
  // When cutting the general text would drop digits before the point or split the exponent, the
  // exponent form is used with as many mantissa digits as fit in seven characters. For example,
  // 12345678 becomes "1.23E+7" instead of "1234567".
  for (const auto& c : cases) {
    const std::string t = record_number_text(c.value);
    EXPECT_EQ(t, c.text) << static_cast<double>(c.value);
    long double back = 0;
    ASSERT_TRUE(parse_number(t, back)) << t;
    // Off by the rounding of the last digit kept, never by a power of ten.
    const double ratio = static_cast<double>(back / c.value);
    // For example, -1.4e-10 is stored as "-1E-10", a ratio of 1/1.4 ≈ 0.714, inside the bound; a
    // wrong power of ten would give 0.1 or 10.
    EXPECT_TRUE(ratio > 0.7 && ratio < 1.4) << t;
  }
  // A magnitude that is too large throws FloatError. A tiny positive value prints as "1E-1200",
  // but "-1E-1200" would need eight characters, and the negative case is expected as "0".
  EXPECT_THROW(record_number_text(-1e1200L), FloatError);
  EXPECT_EQ(record_number_text(-1e-1200L), "0");
  EXPECT_EQ(record_number_text(1e-1200L), "1E-1200");
}

TEST(MotorEditor, UpdateWritesTheEditorIntoTheRecord) {
  TMotorData m;
  m.Poles = 8;
  MotorEditorValues ed;
  ed.current[0] = 1234.5678L;
  ed.current[9] = 650;
  ed.torque[3] = 33.333333L;
  ed.current_units = 1;
  ed.torque_units = 2;
  ed.frequency = "400";
  ed.full_load_current = "123.45678";
  ed.power = "7.5";
  ed.kilowatts = false;
  ed.manufacturer = "A very long maker";
  ed.model = "Model 1234567890";
  // Each text is cut to its field's capacity: frequency "400" to 2 characters, full-load current
  // to 7, manufacturer to 10 and model to 12. Numbers follow the seven-character rule, and unset
  // entries such as current[5] are written as "0".
  update_motor_record(ed, m);
  EXPECT_EQ(m.StartCurrent[0].str(), "1234.56");
  EXPECT_EQ(m.StartCurrent[9].str(), "650");
  EXPECT_EQ(m.StartCurrent[5].str(), "0");
  EXPECT_EQ(m.StartTorque[3].str(), "33.3333");
  EXPECT_EQ(m.CurrentUnits, 1);
  EXPECT_EQ(m.TorqueUnits, 2);
  EXPECT_EQ(m.Frequency.str(), "40");
  EXPECT_EQ(m.FullLoadCurrent.str(), "123.456");
  EXPECT_EQ(m.RatedPower.str(), "7.5");
  EXPECT_EQ(m.PowerUnit.str(), "HP");
  EXPECT_EQ(m.Poles, 8) << "no pole button checked keeps the record's poles";
  EXPECT_EQ(m.Manufacturer.str(), "A very lon");
  EXPECT_EQ(m.Model.str(), "Model 123456");
  // Once the editor has a pole count and kilowatts set, the update overwrites the poles and writes
  // "KW" as the power unit.
  ed.poles = 4;
  ed.kilowatts = true;
  update_motor_record(ed, m);
  EXPECT_EQ(m.Poles, 4);
  EXPECT_EQ(m.PowerUnit.str(), "KW");
}

TEST(MotorEditor, ZeroKeepsTheRatingsAndClearsTheCurves) {
  MotorEditorValues ed;
  ed.current.fill(600);
  ed.torque.fill(150);
  ed.current_units = 1;
  ed.torque_units = 2;
  ed.power = "15";
  ed.poles = 6;
  ed.manufacturer = "X";
  // Zeroing clears both curves, both units and the manufacturer but keeps power and poles. The
  // record then shows frequency "50" and full-load current "20", although the editor set neither
  // before zeroing.
  zero_motor_editor(ed);
  TMotorData m;
  update_motor_record(ed, m);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(m.StartCurrent[k].str() + m.StartTorque[k].str(), "00");
  EXPECT_EQ(m.CurrentUnits + m.TorqueUnits, 0);
  EXPECT_EQ(m.RatedPower.str(), "15");
  EXPECT_EQ(m.Poles, 6);
  EXPECT_EQ(m.Frequency.str(), "50");
  EXPECT_EQ(m.FullLoadCurrent.str(), "20");
  EXPECT_EQ(m.Manufacturer.str(), "");
}

TEST(MotorEditor, RecordValuesShownInTheEditor) {
  // Only the exact upper-case "KW" counts as kilowatts; lower-case, partial, empty and "HP" units
  // do not.
  EXPECT_TRUE(is_kilowatts(ShortString<2>("KW")));
  for (const char* unit : {"kW", "kw", "", "K", "HP"}) EXPECT_FALSE(is_kilowatts(ShortString<2>(unit))) << unit;
  // Pole counts 0, 3 and 14 give 0, while 12 gives 12.
  EXPECT_EQ(pole_button_count(12), 12);
  EXPECT_EQ(pole_button_count(0), 0);
  EXPECT_EQ(pole_button_count(3), 0);
  EXPECT_EQ(pole_button_count(14), 0);
}

TEST(LoadEditor, UpdateAndZero) {
  LoadEditorValues ed;
  ed.torque[0] = 1500;
  ed.torque[1] = 33.333333L;
  ed.torque_units = 2;
  ed.load_type = "Reciprocating compressor";
  ed.manufacturer = "Ajax";
  ed.model = "P-200";
  ed.rating = "30 kW at 1500 rpm";
  TLoadData l;
  // Load type is cut to 20 characters and rating to 12.
  update_load_record(ed, l);
  EXPECT_EQ(l.DemandTorqueUnits, 2);
  EXPECT_EQ(l.DemandTorque[0].str(), "1500");
  EXPECT_EQ(l.DemandTorque[1].str(), "33.3333");
  EXPECT_EQ(l.LoadType.str(), "Reciprocating compre");
  EXPECT_EQ(l.LoadRating.str(), "30 kW at 150");
  // After zeroing, the units become 1 and every text is empty.
  zero_load_editor(ed);
  update_load_record(ed, l);
  EXPECT_EQ(l.DemandTorqueUnits, 1) << "a cleared load is in newton metres";
  EXPECT_EQ(l.DemandTorque[0].str(), "0");
  EXPECT_EQ(l.Manufacturer.str() + l.Model.str() + l.LoadType.str() + l.LoadRating.str(), "");
}

}  // namespace
}  // namespace morvid
