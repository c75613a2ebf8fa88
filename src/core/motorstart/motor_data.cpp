/*
 * Converts the motor record to and from its fixed 288-byte file image, copies editor values into a
 * record, clears the editor, derives full-load torque, amps and line frequency from the editor's
 * texts, and finds the first field of a decoded record the editor cannot show. Fields sit at fixed
 * offsets, with the ten start currents and ten start torques at 8-byte strides. The reserved bytes
 * between and after fields are copied through unchanged, so a file read and written back keeps
 * them. MotorRatings is filled from the editor, not from the record.
 */
#include "core/motorstart/motor_data.h"

#include "core/common/bytes.h"
#include "core/common/checked.h"
#include "core/common/codepage.h"
#include "core/common/numtext.h"
#include "core/common/recordfile.h"
#include "core/motorstart/motor_units.h"
#include "core/motorstart/record_number.h"

namespace morvid {

namespace {

// Offsets of the .mot layout.
constexpr std::size_t kRatedPower = 0;
constexpr std::size_t kPowerUnit = 8;
constexpr std::size_t kReserved11 = 11;
constexpr std::size_t kPoles = 12;
constexpr std::size_t kFrequency = 16;
constexpr std::size_t kFullLoadCurrent = 19;
constexpr std::size_t kReserved27 = 27;
constexpr std::size_t kCurrentUnits = 28;
constexpr std::size_t kStartCurrent = 32;
constexpr std::size_t kReserved112 = 112;
constexpr std::size_t kTorqueUnits = 120;
constexpr std::size_t kStartTorque = 124;
constexpr std::size_t kManufacturer = 204;
constexpr std::size_t kModel = 215;
constexpr std::size_t kReserved228 = 228;
constexpr std::size_t kEntrySize = 8;

// Copies the first N bytes of `from`, which must hold at least N: 8 bytes from 112 for
// Reserved112, and 60 bytes from 228, ending at 288, for Reserved228.
template <std::size_t N>
void copy_to(std::span<const std::uint8_t> from, std::array<std::uint8_t, N>& to) {
  for (std::size_t i = 0; i < N; ++i) to[i] = from[i];
}

}  // namespace

std::array<std::uint8_t, TMotorData::kFileSize> encode_motor(const TMotorData& m) {
  std::array<std::uint8_t, TMotorData::kFileSize> out{};
  ByteWriter w(out);
  w.put_str(kRatedPower, m.RatedPower);
  w.put_str(kPowerUnit, m.PowerUnit);
  // Single reserved bytes are written straight into the image between the typed fields.
  out[kReserved11] = m.Reserved11;
  w.put_i32(kPoles, m.Poles);
  w.put_str(kFrequency, m.Frequency);
  w.put_str(kFullLoadCurrent, m.FullLoadCurrent);
  out[kReserved27] = m.Reserved27;
  w.put_i32(kCurrentUnits, m.CurrentUnits);
  // Current entry k starts at 32 + 8 k; the ten end at 112, where eight reserved bytes run up to
  // the torque unit at 120.
  for (std::size_t k = 0; k < 10; ++k) w.put_str(kStartCurrent + kEntrySize * k, m.StartCurrent[k]);
  w.put_bytes(kReserved112, m.Reserved112);
  w.put_i32(kTorqueUnits, m.TorqueUnits);
  // Torque entry k starts at 124 + 8 k, so the ten end at 204, the manufacturer's offset.
  for (std::size_t k = 0; k < 10; ++k) w.put_str(kStartTorque + kEntrySize * k, m.StartTorque[k]);
  w.put_str(kManufacturer, m.Manufacturer);
  w.put_str(kModel, m.Model);
  w.put_bytes(kReserved228, m.Reserved228);
  return out;
}

TMotorData decode_motor(std::span<const std::uint8_t, TMotorData::kFileSize> bytes) {
  const ByteReader r(bytes);
  TMotorData m;
  m.RatedPower = r.str<7>(kRatedPower);
  m.PowerUnit = r.str<2>(kPowerUnit);
  m.Reserved11 = bytes[kReserved11];
  m.Poles = r.i32(kPoles);
  m.Frequency = r.str<2>(kFrequency);
  m.FullLoadCurrent = r.str<7>(kFullLoadCurrent);
  m.Reserved27 = bytes[kReserved27];
  m.CurrentUnits = r.i32(kCurrentUnits);
  for (std::size_t k = 0; k < 10; ++k) m.StartCurrent[k] = r.str<7>(kStartCurrent + kEntrySize * k);
  copy_to(bytes.subspan(kReserved112), m.Reserved112);
  m.TorqueUnits = r.i32(kTorqueUnits);
  for (std::size_t k = 0; k < 10; ++k) m.StartTorque[k] = r.str<7>(kStartTorque + kEntrySize * k);
  m.Manufacturer = r.str<10>(kManufacturer);
  m.Model = r.str<12>(kModel);
  copy_to(bytes.subspan(kReserved228), m.Reserved228);
  return m;
}

void update_motor_record(const MotorEditorValues& ed, TMotorData& m) {
  // Both arrays are filled before the record is touched, so a throw from record_number_text leaves
  // every field unchanged.
  std::array<std::string, 10> currents, torques;
  for (std::size_t k = 0; k < 10; ++k) {
    currents[k] = record_number_text(ed.current[k]);
    torques[k] = record_number_text(ed.torque[k]);
  }
  for (std::size_t k = 0; k < 10; ++k) m.StartCurrent[k] = currents[k];
  for (std::size_t k = 0; k < 10; ++k) m.StartTorque[k] = torques[k];
  m.CurrentUnits = ed.current_units;
  m.TorqueUnits = ed.torque_units;
  m.Frequency = ed.frequency;
  m.FullLoadCurrent = ed.full_load_current;
  m.RatedPower = ed.power;
  // Writing exactly "KW" or "HP" keeps the stored unit readable by is_kilowatts, which takes only
  // "KW" as kilowatts.
  m.PowerUnit = ed.kilowatts ? "KW" : "HP";
  // A pole count without a pole button, such as 0, leaves the stored Poles as it was.
  if (pole_button_count(ed.poles) != 0) m.Poles = ed.poles;
  m.Manufacturer = ed.manufacturer;
  m.Model = ed.model;
}

void zero_motor_editor(MotorEditorValues& ed) {
  ed.current.fill(0);
  ed.torque.fill(0);
  ed.current_units = kUnitPercent;
  ed.torque_units = kUnitPercent;
  ed.manufacturer.clear();
  ed.model.clear();
}

bool is_kilowatts(const ShortString<2>& power_unit) { return power_unit.str() == "KW"; }

int pole_button_count(std::int32_t poles) {
  switch (poles) {
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
    case 12:
      return poles;
    default:
      return 0;
  }
}

double full_load_torque(long double power, bool kilowatts, std::int32_t frequency, int poles) {
  // Worked: 10 kW at 50 Hz gives 10 x 9600 = 96000, then / 50 = 1920, then / 60 = 32 N m; with 4
  // poles that becomes 32 x 2 = 64.
  long double t = power * 9600;
  // For horsepower the 0.746 factor is applied before either division, still in long double.
  if (!kilowatts) t = t * 0.746L;
  t = fdiv(fcheck(t), frequency);
  t = t / 60;
  double torque = to_double(t);
  const int buttons = pole_button_count(poles);
  // For a pole-button count, buttons / 2 is an exact integer: 2 poles keep the torque, 12 poles
  // multiply it by 6; a count of 0 skips this step and keeps the 2-pole value.
  if (buttons != 0) torque = to_double(static_cast<long double>(torque) * (buttons / 2));
  return torque;
}

void calculate_motor_torque(std::string_view frequency, std::string_view power, bool kilowatts, int poles,
                            std::string_view full_load_current, MotorRatings& r) {
  // LineFrequency is set first, so if the power text then fails to convert, the frequency already
  // holds its new value while torque and amps keep their old ones.
  r.LineFrequency = str_to_int(frequency);
  const long double p = str_to_float(power);
  r.FullLoadTorque = full_load_torque(p, kilowatts, r.LineFrequency, poles);
  r.FullLoadAmps = to_double(str_to_float(full_load_current));
}

std::string torque_label_text(double full_load_torque) { return general_text(full_load_torque) + " NM"; }

std::optional<DamagedField> damaged_field(const TMotorData& m) {
  // The plate texts are checked in this order, so of power, frequency and full-load current the
  // first damaged one is reported.
  const std::pair<const char*, std::string> plate[] = {{kRatedPowerField, m.RatedPower.str()},
                                                       {kFrequencyField, m.Frequency.str()},
                                                       {kFullLoadCurrentField, m.FullLoadCurrent.str()}};
  for (const auto& [name, text] : plate)
    if (auto d = damaged_text(name, text)) return d;
  // A plate never shows one pole count while the calculation uses another.
  if (m.Poles != 0 && pole_button_count(m.Poles) == 0)
    return DamagedField{.field = kPolesField, .text = std::to_string(m.Poles), .fault = "is not 2, 4, 6, 8, 10 or 12"};
  // Coming after the pole check, a record with both a bad pole count and a bad torque unit reports
  // the poles.
  if (!is_listed_torque_unit(m.TorqueUnits))
    return DamagedField{.field = kTorqueUnitField,
                        .text = std::to_string(m.TorqueUnits),
                        .fault = "is not a torque unit: 0 (%), 1 (NM) or 2 (ft lbs)"};
  // Currents are scanned before torques, each by speed from entry 0, and the first damaged text
  // found is returned.
  for (std::size_t k = 0; k < m.StartCurrent.size(); ++k)
    if (auto d = damaged_text(at_speed("Current", k), m.StartCurrent[k].str())) return d;
  for (std::size_t k = 0; k < m.StartTorque.size(); ++k)
    if (auto d = damaged_text(at_speed("Torque", k), m.StartTorque[k].str())) return d;
  return std::nullopt;
}

}  // namespace morvid
