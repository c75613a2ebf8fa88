/*
 * Converts the load record to and from its fixed 168-byte file image, copies editor values into a
 * record, clears the editor, and finds the first field of a decoded record the editor cannot show.
 * Each field sits at a fixed offset, and the reserved bytes are carried through unchanged, so a
 * record read and written back keeps them.
 */
#include "core/motorstart/load_data.h"

#include "core/common/bytes.h"
#include "core/common/codepage.h"
#include "core/common/numtext.h"
#include "core/common/recordfile.h"
#include "core/motorstart/motor_units.h"
#include "core/motorstart/record_number.h"

namespace morvid {

namespace {

// Offsets of the .lod layout.
constexpr std::size_t kDemandTorqueUnits = 0;
constexpr std::size_t kDemandTorque = 4;
constexpr std::size_t kManufacturer = 84;
constexpr std::size_t kModel = 95;
constexpr std::size_t kLoadType = 108;
constexpr std::size_t kLoadRating = 129;
constexpr std::size_t kReserved142 = 142;
constexpr std::size_t kEntrySize = 8;

}  // namespace

std::array<std::uint8_t, TLoadData::kFileSize> encode_load(const TLoadData& l) {
  std::array<std::uint8_t, TLoadData::kFileSize> out{};
  ByteWriter w(out);
  w.put_i32(kDemandTorqueUnits, l.DemandTorqueUnits);
  // Entry k starts at 4 + 8 k, so entry 9 starts at 76 and the ten end at 84, where the
  // manufacturer begins.
  for (std::size_t k = 0; k < 10; ++k) w.put_str(kDemandTorque + kEntrySize * k, l.DemandTorque[k]);
  w.put_str(kManufacturer, l.Manufacturer);
  w.put_str(kModel, l.Model);
  w.put_str(kLoadType, l.LoadType);
  w.put_str(kLoadRating, l.LoadRating);
  w.put_bytes(kReserved142, l.Reserved142);
  return out;
}

TLoadData decode_load(std::span<const std::uint8_t, TLoadData::kFileSize> bytes) {
  const ByteReader r(bytes);
  TLoadData l;
  l.DemandTorqueUnits = r.i32(kDemandTorqueUnits);
  for (std::size_t k = 0; k < 10; ++k) l.DemandTorque[k] = r.str<7>(kDemandTorque + kEntrySize * k);
  l.Manufacturer = r.str<10>(kManufacturer);
  l.Model = r.str<12>(kModel);
  l.LoadType = r.str<20>(kLoadType);
  l.LoadRating = r.str<12>(kLoadRating);
  // The reserved bytes are copied raw: 26 bytes from 142, ending at the file size of 168.
  for (std::size_t i = 0; i < l.Reserved142.size(); ++i) l.Reserved142[i] = bytes[kReserved142 + i];
  return l;
}

void update_load_record(const LoadEditorValues& ed, TLoadData& l) {
  std::array<std::string, 10> torques;
  // All ten texts are converted into a local array first, which is what leaves the record
  // untouched when a later value throws.
  for (std::size_t k = 0; k < 10; ++k) torques[k] = record_number_text(ed.torque[k]);
  l.DemandTorqueUnits = ed.torque_units;
  for (std::size_t k = 0; k < 10; ++k) l.DemandTorque[k] = torques[k];
  l.LoadType = ed.load_type;
  l.Manufacturer = ed.manufacturer;
  l.Model = ed.model;
  l.LoadRating = ed.rating;
}

void zero_load_editor(LoadEditorValues& ed) {
  // New load data starts in newton metres, not percent as in the motor editor.
  ed.torque_units = kTorqueNewtonMetres;
  ed.torque.fill(0);
  ed.load_type.clear();
  ed.manufacturer.clear();
  ed.model.clear();
  ed.rating.clear();
}

std::optional<DamagedField> damaged_field(const TLoadData& l) {
  // The unit is checked before the torque texts, so a bad unit is reported even when a torque text
  // is damaged too.
  if (!is_listed_torque_unit(l.DemandTorqueUnits))
    return DamagedField{.field = kTorqueUnitField,
                        .text = std::to_string(l.DemandTorqueUnits),
                        .fault = "is not a torque unit: 0 (%), 1 (NM) or 2 (ft lb)"};
  // Entries are checked by speed from entry 0, and the first damaged one is returned.
  for (std::size_t k = 0; k < l.DemandTorque.size(); ++k)
    if (auto d = damaged_text(at_speed("Torque", k), l.DemandTorque[k].str())) return d;
  return std::nullopt;
}

}  // namespace morvid
