#pragma once

// The motor record: name plate and direct-on-line starting characteristic of
// an induction motor, its .mot file, and the quantities derived from it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/common/damaged_field.h"
#include "core/common/shortstring.h"

namespace morvid {

// Numbers are kept as the text the user typed (ratings) or as record number
// texts (curve values, see record_number.h).  A record built from scratch is
// all zero: empty texts, units 0 (percent), Poles 0, reserved bytes 0.
struct TMotorData {
  ShortString<7> RatedPower;                    // in the unit of PowerUnit
  ShortString<2> PowerUnit;                     // "KW" or "HP"
  std::int32_t Poles = 0;                       // 2, 4, ..., 12; 0 = never chosen
  ShortString<2> Frequency;                     // Hz
  ShortString<7> FullLoadCurrent;               // A
  std::int32_t CurrentUnits = 0;                // unit of StartCurrent (units.h)
  std::array<ShortString<7>, 10> StartCurrent;  // entry k: speed 10 k %
  std::int32_t TorqueUnits = 0;                 // unit of StartTorque (units.h)
  std::array<ShortString<7>, 10> StartTorque;   // entry k: speed 10 k %
  ShortString<10> Manufacturer;
  ShortString<12> Model;

  // Bytes of the file layout that carry no field.  Whatever the last file read
  // held there is written back unchanged.
  std::uint8_t Reserved11 = 0;
  std::uint8_t Reserved27 = 0;
  std::array<std::uint8_t, 8> Reserved112{};
  std::array<std::uint8_t, 60> Reserved228{};

  static constexpr std::size_t kFileSize = 288;
};

// The names of the plate's fields, as messages about a file name them.
inline constexpr const char* kRatedPowerField = "Rated power";
inline constexpr const char* kFrequencyField = "Line frequency";
inline constexpr const char* kFullLoadCurrentField = "Full load current";
inline constexpr const char* kPolesField = "Poles";

// The first field of the record that no editor can show: a number text that
// is not a number as the motor editor reads it (an empty or unfinished text
// reads as 0 and is no damage) in the rated power, frequency, full-load
// current, then the currents and torques by speed; then a pole count other
// than 0 (never chosen), 2, 4, ..., 12; then a torque unit outside its list.
// Nothing when every one is usable.
std::optional<DamagedField> damaged_field(const TMotorData& m);

// The 288-byte file image, little-endian, field by field.
std::array<std::uint8_t, TMotorData::kFileSize> encode_motor(const TMotorData& m);
TMotorData decode_motor(std::span<const std::uint8_t, TMotorData::kFileSize> bytes);

// The codec of its data file (read_record_file, write_record_file).
inline std::array<std::uint8_t, TMotorData::kFileSize> encode_record(const TMotorData& r) { return encode_motor(r); }
inline TMotorData decode_record(std::span<const std::uint8_t, TMotorData::kFileSize> bytes,
                                std::type_identity<TMotorData>) {
  return decode_motor(bytes);
}

// What the motor editor shows, as plain values; the window copies its fields
// into this (and back) and leaves the record rules to the functions below.
struct MotorEditorValues {
  std::array<long double, 10> current{};  // by speed, full precision
  std::array<long double, 10> torque{};   // by speed, full precision
  int current_units = 0;                  // index as in units.h
  int torque_units = 0;                   // index as in units.h
  std::string frequency = "50";           // Hz, as typed
  std::string full_load_current = "20";   // A, as typed
  std::string power = "10";               // as typed, in kW or hp
  bool kilowatts = true;                  // else horsepower
  int poles = 0;                          // 0: no pole count chosen
  std::string manufacturer;
  std::string model;
};

// Editor to record (UpdateMotorData): the ten currents and ten torques as
// record number texts, the two units, Frequency (cut to 2), FullLoadCurrent
// and RatedPower (cut to 7), PowerUnit "KW"/"HP", Poles (kept when no pole
// button is checked), Manufacturer (cut to 10) and Model (cut to 12).  A value
// that has no record text (record_number_text) throws before the record is
// touched.  The derived quantities are not recomputed.
void update_motor_record(const MotorEditorValues& ed, TMotorData& m);

// The editor cleared for new motor data (ZeroMotorData, before its
// update_motor_record): curve values 0, both units percent, names empty;
// power, its unit, frequency, full-load current and poles stay.
void zero_motor_editor(MotorEditorValues& ed);

// PowerUnit selects kilowatts only when it is exactly "KW"; anything else
// (lower case, empty) selects horsepower.
bool is_kilowatts(const ShortString<2>& power_unit);

// The pole count when it has a pole button (2, 4, 6, 8, 10, 12), else 0:
// a record's other values leave the pole buttons as they are.
int pole_button_count(std::int32_t poles);

// Quantities derived from the editor, recomputed together by
// calculate_motor_torque and kept beside the record.
struct MotorRatings {
  double FullLoadTorque = 0;       // N m
  double FullLoadAmps = 0;         // A
  std::int32_t LineFrequency = 0;  // Hz
};

// Full-load torque in N m of a motor of rated power `power` (kW, or HP when
// `kilowatts` is false) at `frequency` Hz: P x 9600 / f / 60 for kW,
// P x 9600 x 0.746 / f / 60 for HP, left to right in extended precision and
// rounded to double, then times poles / 2 for a pole count with a pole button
// (2 to 12); any other pole count (0 = none chosen) counts as 2 poles.
// A zero frequency throws FloatError (division by zero; invalid operation
// for zero power).
double full_load_torque(long double power, bool kilowatts, std::int32_t frequency, int poles);

// CalculateMotorTorque: reads the editor's texts and sets, in this order,
// LineFrequency (integer read from `frequency`), FullLoadTorque (from `power`
// and the rest) and FullLoadAmps (number read from `full_load_current`).  A
// failure throws ConvertError ("'%s' is not a valid integer value" / "'%s' is
// not a valid floating point value") or FloatError and leaves the quantities
// before the failing step with their new values, the rest as they were.
void calculate_motor_torque(std::string_view frequency, std::string_view power, bool kilowatts, int poles,
                            std::string_view full_load_current, MotorRatings& r);
inline void calculate_motor_torque(const MotorEditorValues& ed, MotorRatings& r) {
  calculate_motor_torque(ed.frequency, ed.power, ed.kilowatts, ed.poles, ed.full_load_current, r);
}

// The torque as OutTorque and the motor data plate show it: "32 NM".
std::string torque_label_text(double full_load_torque);

}  // namespace morvid
