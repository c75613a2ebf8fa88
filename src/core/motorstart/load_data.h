#pragma once

// The load record: the torque the driven machine demands at the ten data
// speeds, four lines of free text, and its .lod file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "core/common/damaged_field.h"
#include "core/common/shortstring.h"

namespace morvid {

// A record built from scratch is all zero: unit 0 (percent), empty texts,
// reserved bytes 0.
struct TLoadData {
  std::int32_t DemandTorqueUnits = 0;           // unit of DemandTorque (units.h)
  std::array<ShortString<7>, 10> DemandTorque;  // entry k: speed 10 k %, record number text
  ShortString<10> Manufacturer;
  ShortString<12> Model;
  ShortString<20> LoadType;
  ShortString<12> LoadRating;

  // Bytes of the file layout that carry no field, written back as last read.
  std::array<std::uint8_t, 26> Reserved142{};

  static constexpr std::size_t kFileSize = 168;
};

// The first demand torque text that is not a number as the load editor
// reads it (an empty or unfinished text reads as 0 and is no damage).
std::optional<DamagedField> damaged_field(const TLoadData& l);

// The 168-byte file image, little-endian, field by field.
std::array<std::uint8_t, TLoadData::kFileSize> encode_load(const TLoadData& l);
TLoadData decode_load(std::span<const std::uint8_t, TLoadData::kFileSize> bytes);

// The codec of its data file (read_record_file, write_record_file).
inline std::array<std::uint8_t, TLoadData::kFileSize> encode_record(const TLoadData& r) { return encode_load(r); }
inline TLoadData decode_record(std::span<const std::uint8_t, TLoadData::kFileSize> bytes,
                               std::type_identity<TLoadData>) {
  return decode_load(bytes);
}

// What the load editor shows, as plain values.
struct LoadEditorValues {
  std::array<long double, 10> torque{};  // LodTor0..9, full precision
  int torque_units = 0;                  // LTorqueUnits selection
  std::string load_type;                 // LoadType
  std::string manufacturer;              // LoadManufact
  std::string model;                     // LoadModel
  std::string rating;                    // LoadRate
};

// Editor to record (UpdateLoadData): the unit, the ten torques as record
// number texts, LoadType (cut to 20), Manufacturer (10), Model (12),
// LoadRating (12).  A value without a record text throws before the record is
// touched.
void update_load_record(const LoadEditorValues& ed, TLoadData& l);

// The editor cleared for new load data (ZeroLoadData, before its
// update_load_record): newton metres, torques 0, texts empty.
void zero_load_editor(LoadEditorValues& ed);

}  // namespace morvid
