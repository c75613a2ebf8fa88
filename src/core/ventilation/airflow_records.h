#pragma once

// The fan and heatsink records: eleven (air flow, pressure) points and the
// names of a cooling fan (.fan file) or of a heatsink (.hs file), and the
// unit conversions of their editors.  Flows are stored in m3/h, pressures in
// Pa.  A record built from scratch is all zero: points (0, 0), empty names,
// reserved bytes 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "core/common/damaged_field.h"
#include "core/common/shortstring.h"

namespace morvid {

inline constexpr std::size_t kAirflowPoints = 11;

// A cooling fan: the pressure it develops at each air flow, as doubles.
struct TFanData {
  std::array<double, kAirflowPoints> AirFlow{};   // m3/h
  std::array<double, kAirflowPoints> AirPress{};  // Pa
  ShortString<12> FanType;                        // shown as "Fan Model"
  ShortString<24> FanMan;
  ShortString<12> FanSize;
  ShortString<12> FanVolt;
  // Bytes of the file that carry no field: whatever the last file read held
  // there is written back unchanged.
  std::array<std::uint8_t, 88> Reserved{};

  static constexpr std::size_t kFileSize = 328;
};

// A heatsink: the pressure drop across it at each air flow, as singles.
struct THSData {
  std::array<float, kAirflowPoints> AirFlow{};   // m3/h
  std::array<float, kAirflowPoints> AirPress{};  // Pa
  ShortString<12> HSType;                        // shown as "Heat Sink Model"
  ShortString<24> HSMan;
  ShortString<12> HSSize;  // shown as "Heat Sink Length"
  std::array<std::uint8_t, 81> Reserved{};

  static constexpr std::size_t kFileSize = 220;
};

// The first air flow or pressure of the record that no curve can hold: not a
// number, infinite, or beyond kAirflowLimit in size, which only bytes that
// were never a value give (a file of another kind, random data).
inline constexpr double kAirflowLimit = 1e9;  // m3/h or Pa
std::optional<DamagedField> damaged_field(const TFanData& f);
std::optional<DamagedField> damaged_field(const THSData& h);

// The 328-byte .fan and 220-byte .hs images, little-endian, field by field.
std::array<std::uint8_t, TFanData::kFileSize> encode_fan(const TFanData& f);
TFanData decode_fan(std::span<const std::uint8_t, TFanData::kFileSize> bytes);
std::array<std::uint8_t, THSData::kFileSize> encode_heatsink(const THSData& h);
THSData decode_heatsink(std::span<const std::uint8_t, THSData::kFileSize> bytes);

// The codecs of their data files (read_record_file, write_record_file).
inline std::array<std::uint8_t, TFanData::kFileSize> encode_record(const TFanData& r) { return encode_fan(r); }
inline TFanData decode_record(std::span<const std::uint8_t, TFanData::kFileSize> bytes, std::type_identity<TFanData>) {
  return decode_fan(bytes);
}
inline std::array<std::uint8_t, THSData::kFileSize> encode_record(const THSData& r) { return encode_heatsink(r); }
inline THSData decode_record(std::span<const std::uint8_t, THSData::kFileSize> bytes, std::type_identity<THSData>) {
  return decode_heatsink(bytes);
}

// The units of the editors' lists, by their index in the list.
enum class FlowUnit { CubicMetresPerHour = 0, CubicFeetPerMinute = 1 };
enum class PressureUnit { Pascal = 0, MillimetresOfWater = 1, Millibar = 2 };  // mbar: heatsink only

inline constexpr long double kCubicFeetPerMinuteToCubicMetresPerHour = 1.699L;
inline constexpr long double kMillimetresOfWaterPerPascal = 0.101978L;  // water gauge
inline constexpr long double kPascalPerMillibar = 100.0L;

// A typed value in the unit of the list's item `unit` to m3/h or Pa, in
// extended precision.  An index outside the list converts by 1.
long double flow_to_stored(long double value, int unit);
long double pressure_to_stored(long double value, int unit);

// What an editor shows, as plain values: the two columns in the units of
// the two lists, and the names as typed (any length).
struct AirflowEditorValues {
  std::array<long double, kAirflowPoints> flow{};
  std::array<long double, kAirflowPoints> pressure{};
  int flow_unit = 0;      // AirFlowUnits selection
  int pressure_unit = 0;  // PressureUnits selection
};

struct FanEditorValues {
  AirflowEditorValues points;
  std::string fan_man, fan_type, fan_size, fan_volt;
};

struct HeatsinkEditorValues {
  AirflowEditorValues points;
  std::string hs_man, hs_type, hs_size;
};

// InitialiseData: the record in stored units, the first item of both lists.
FanEditorValues fan_editor_values(const TFanData& f);
HeatsinkEditorValues heatsink_editor_values(const THSData& h);

// What the fan or heatsink editor's Exit refuses, so that what it hands over
// the record holds and its file reads back: the first point, flows before
// pressures, with no double (fan) or single (heatsink) for it in the stored
// unit, or beyond kAirflowLimit there.  `message` names the field as
// damaged_field does: "Pressure of point 3: '1E+300' is beyond ...".
struct AirflowFault {
  bool pressure = false;  // else the air flow
  std::size_t point = 0;
  std::string message;
};
std::optional<AirflowFault> fan_editor_fault(const AirflowEditorValues& values);
std::optional<AirflowFault> heatsink_editor_fault(const AirflowEditorValues& values);

// UpDateData / UpdateData: every value converted to the stored unit and kept
// as a double (fan) or rounded to the nearest single (heatsink); names cut to
// their capacity.  The reserved bytes stay.  A value too large for its
// record number throws FloatError (overflow) before the record is touched.
void update_fan_record(const FanEditorValues& ed, TFanData& f);
void update_heatsink_record(const HeatsinkEditorValues& ed, THSData& h);

}  // namespace morvid
