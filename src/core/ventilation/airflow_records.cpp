/*
 * Converts fan and heatsink records between their fixed-size file images, the values an editor
 * shows and the units the records store. Encoding and decoding put each field at a fixed byte
 * offset: fan points are 8-byte doubles and heatsink points are 4-byte floats. The editor
 * functions hand points out in stored units (m³/h and Pa) and take them back after converting from
 * the chosen units. editor_fault checks each edited point as it would be stored, and damaged_field
 * checks a decoded record. Both rely on damaged_point, which reports the first value that is not
 * finite or lies out of range.
 */
#include "core/ventilation/airflow_records.h"

#include <cmath>
#include <utility>

#include "core/common/bytes.h"
#include "core/common/checked.h"
#include "core/common/numtext.h"

namespace morvid {

namespace {

// Offsets of the .fan layout.
constexpr std::size_t kFanAirFlow = 0;
// Each offset is the one before plus the width of that field. The flow doubles take 88 bytes
// before the pressures begin, and the text fields are spaced 13 and 25 bytes apart for their 12-
// and 24-character reads.
constexpr std::size_t kFanAirPress = 88;
constexpr std::size_t kFanType = 176;
constexpr std::size_t kFanMan = 189;
constexpr std::size_t kFanSize = 214;
constexpr std::size_t kFanVolt = 227;
constexpr std::size_t kFanReserved = 240;

// Offsets of the .hs layout.
constexpr std::size_t kHSAirFlow = 0;
// This is the fan layout with 4-byte floats, so the pressures start at 44 instead of 88, and there
// is no voltage field.
constexpr std::size_t kHSAirPress = 44;
constexpr std::size_t kHSType = 88;
constexpr std::size_t kHSMan = 101;
constexpr std::size_t kHSSize = 126;
constexpr std::size_t kHSReserved = 139;

template <std::size_t N>
void copy_to(std::span<const std::uint8_t> from, std::array<std::uint8_t, N>& to) {
  // Copies the first N bytes of `from`, which must hold at least N bytes; the callers pass the
  // tail of the record from the reserved offset.
  for (std::size_t i = 0; i < N; ++i) to[i] = from[i];
}

template <class Value>
void fill_points(AirflowEditorValues& ed, const std::array<Value, kAirflowPoints>& flow,
                 const std::array<Value, kAirflowPoints>& pressure) {
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    ed.flow[i] = flow[i];
    ed.pressure[i] = pressure[i];
  }
  // Record points are always in stored units, so the editor's units are reset to m³/h and Pa to
  // match them.
  ed.flow_unit = static_cast<int>(FlowUnit::CubicMetresPerHour);
  ed.pressure_unit = static_cast<int>(PressureUnit::Pascal);
}

}  // namespace

std::array<std::uint8_t, TFanData::kFileSize> encode_fan(const TFanData& f) {
  std::array<std::uint8_t, TFanData::kFileSize> out{};
  ByteWriter w(out);
  // Point i of each array sits at its base offset plus 8 i.
  for (std::size_t i = 0; i < kAirflowPoints; ++i) w.put_f64(kFanAirFlow + 8 * i, f.AirFlow[i]);
  for (std::size_t i = 0; i < kAirflowPoints; ++i) w.put_f64(kFanAirPress + 8 * i, f.AirPress[i]);
  w.put_str(kFanType, f.FanType);
  w.put_str(kFanMan, f.FanMan);
  w.put_str(kFanSize, f.FanSize);
  w.put_str(kFanVolt, f.FanVolt);
  w.put_bytes(kFanReserved, f.Reserved);
  return out;
}

TFanData decode_fan(std::span<const std::uint8_t, TFanData::kFileSize> bytes) {
  const ByteReader r(bytes);
  TFanData f;
  for (std::size_t i = 0; i < kAirflowPoints; ++i) f.AirFlow[i] = r.f64(kFanAirFlow + 8 * i);
  for (std::size_t i = 0; i < kAirflowPoints; ++i) f.AirPress[i] = r.f64(kFanAirPress + 8 * i);
  f.FanType = r.str<12>(kFanType);
  f.FanMan = r.str<24>(kFanMan);
  f.FanSize = r.str<12>(kFanSize);
  f.FanVolt = r.str<12>(kFanVolt);
  // The reserved bytes are carried into the record, so encoding it again writes them back
  // unchanged.
  copy_to(bytes.subspan(kFanReserved), f.Reserved);
  return f;
}

std::array<std::uint8_t, THSData::kFileSize> encode_heatsink(const THSData& h) {
  std::array<std::uint8_t, THSData::kFileSize> out{};
  ByteWriter w(out);
  // Here point i sits at 4 i, because each point is a 4-byte float.
  for (std::size_t i = 0; i < kAirflowPoints; ++i) w.put_f32(kHSAirFlow + 4 * i, h.AirFlow[i]);
  for (std::size_t i = 0; i < kAirflowPoints; ++i) w.put_f32(kHSAirPress + 4 * i, h.AirPress[i]);
  w.put_str(kHSType, h.HSType);
  w.put_str(kHSMan, h.HSMan);
  w.put_str(kHSSize, h.HSSize);
  w.put_bytes(kHSReserved, h.Reserved);
  return out;
}

THSData decode_heatsink(std::span<const std::uint8_t, THSData::kFileSize> bytes) {
  const ByteReader r(bytes);
  THSData h;
  for (std::size_t i = 0; i < kAirflowPoints; ++i) h.AirFlow[i] = r.f32(kHSAirFlow + 4 * i);
  for (std::size_t i = 0; i < kAirflowPoints; ++i) h.AirPress[i] = r.f32(kHSAirPress + 4 * i);
  h.HSType = r.str<12>(kHSType);
  h.HSMan = r.str<24>(kHSMan);
  h.HSSize = r.str<12>(kHSSize);
  copy_to(bytes.subspan(kHSReserved), h.Reserved);
  return h;
}

long double flow_to_stored(long double value, int unit) {
  // Only cubic feet per minute is converted; any other unit value is taken as m³/h already.
  if (unit == static_cast<int>(FlowUnit::CubicFeetPerMinute)) return value * kCubicFeetPerMinuteToCubicMetresPerHour;
  return value;
}

long double pressure_to_stored(long double value, int unit) {
  // Millimetres of water are divided by their per-pascal factor and millibar are multiplied.
  // Pascal, and any value outside the enum, pass through unchanged.
  switch (static_cast<PressureUnit>(unit)) {
    case PressureUnit::MillimetresOfWater:
      return value / kMillimetresOfWaterPerPascal;
    case PressureUnit::Millibar:
      return value * kPascalPerMillibar;
    case PressureUnit::Pascal:
      break;
  }
  return value;
}

FanEditorValues fan_editor_values(const TFanData& f) {
  FanEditorValues ed;
  fill_points(ed.points, f.AirFlow, f.AirPress);
  ed.fan_man = f.FanMan.str();
  ed.fan_type = f.FanType.str();
  ed.fan_size = f.FanSize.str();
  ed.fan_volt = f.FanVolt.str();
  return ed;
}

HeatsinkEditorValues heatsink_editor_values(const THSData& h) {
  HeatsinkEditorValues ed;
  fill_points(ed.points, h.AirFlow, h.AirPress);
  ed.hs_man = h.HSMan.str();
  ed.hs_type = h.HSType.str();
  ed.hs_size = h.HSSize.str();
  return ed;
}

void update_fan_record(const FanEditorValues& ed, TFanData& f) {
  const AirflowEditorValues& p = ed.points;
  // The points are converted into local arrays first, so if a narrowing throws, the record keeps
  // its old points and texts.
  std::array<double, kAirflowPoints> flow{}, pressure{};
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    flow[i] = to_double(flow_to_stored(p.flow[i], p.flow_unit));
    pressure[i] = to_double(pressure_to_stored(p.pressure[i], p.pressure_unit));
  }
  f.AirFlow = flow;
  f.AirPress = pressure;
  f.FanType = ed.fan_type;
  f.FanMan = ed.fan_man;
  f.FanSize = ed.fan_size;
  f.FanVolt = ed.fan_volt;
}

void update_heatsink_record(const HeatsinkEditorValues& ed, THSData& h) {
  const AirflowEditorValues& p = ed.points;
  std::array<float, kAirflowPoints> flow{}, pressure{};
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    // Narrowing to float can fail for values a double still holds. heatsink_editor_fault uses the
    // same narrowing, so it catches these before this update runs.
    flow[i] = to_single(flow_to_stored(p.flow[i], p.flow_unit));
    pressure[i] = to_single(pressure_to_stored(p.pressure[i], p.pressure_unit));
  }
  h.AirFlow = flow;
  h.AirPress = pressure;
  h.HSType = ed.hs_type;
  h.HSMan = ed.hs_man;
  h.HSSize = ed.hs_size;
}

namespace {

template <class Value>
std::optional<DamagedField> damaged_point(const std::array<Value, kAirflowPoints>& flow,
                                          const std::array<Value, kAirflowPoints>& pressure) {
  // A value is unusable when it is NaN, infinite, or larger in size than kAirflowLimit.
  const auto unusable = [](double v) { return !std::isfinite(v) || std::fabs(v) > kAirflowLimit; };
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    // At each point the flow is checked before the pressure, so the report is the first bad value
    // in point order.
    const std::pair<const char*, double> values[] = {{"Air flow", flow[i]}, {"Pressure", pressure[i]}};
    for (const auto& [name, v] : values)
      if (unusable(v))
        return DamagedField{
            .field = std::string(name) + " of point " + std::to_string(i),
            .text = std::isnan(v)   ? "NaN"
                    : std::isinf(v) ? (v < 0 ? "-Inf" : "Inf")
                                    : general_text(v),
            .fault = std::isfinite(v) ? "is beyond any air flow or pressure (1E+9)" : "is not a number"};
  }
  return std::nullopt;
}

}  // namespace

namespace {

template <class Value>
std::optional<AirflowFault> editor_fault(const AirflowEditorValues& ed, Value (*stored)(long double)) {
  // All flow points are checked first and then all pressure points, which differs from the
  // point-by-point order of damaged_point.
  for (const bool pressure : {false, true})
    for (std::size_t i = 0; i < kAirflowPoints; ++i) {
      const std::string field = std::string(pressure ? "Pressure" : "Air flow") + " of point " + std::to_string(i);
      const auto refuse = [&](const std::string& why) {
        return AirflowFault{.pressure = pressure, .point = i, .message = field + ": " + why};
      };
      Value v = 0;
      try {
        v = stored(pressure ? pressure_to_stored(ed.pressure[i], ed.pressure_unit)
                            : flow_to_stored(ed.flow[i], ed.flow_unit));
      } catch (const FloatError& e) {
        // A narrowing that fails becomes the message for that field.
        return refuse(e.what());
      }
      // The value is placed alone in an array of zeros, and zeros pass the check, so damaged_point
      // can report only this point. For example, a pressure of 2E9 Pa at point 3 is refused as
      // "Pressure of point 3: '...' is beyond any air flow or pressure (1E+9)".
      std::array<Value, kAirflowPoints> one{}, none{};
      one[i] = v;
      if (const std::optional<DamagedField> d = pressure ? damaged_point(none, one) : damaged_point(one, none))
        return refuse("'" + d->text + "' " + d->fault);
    }
  return std::nullopt;
}

}  // namespace

// Each record is checked with the narrowing it stores with: double for a fan, float for a
// heatsink.
std::optional<AirflowFault> fan_editor_fault(const AirflowEditorValues& values) {
  return editor_fault<double>(values, &to_double);
}

std::optional<AirflowFault> heatsink_editor_fault(const AirflowEditorValues& values) {
  return editor_fault<float>(values, &to_single);
}

// Returns the first unusable value of a decoded record, in the order damaged_point uses.
std::optional<DamagedField> damaged_field(const TFanData& f) { return damaged_point(f.AirFlow, f.AirPress); }
std::optional<DamagedField> damaged_field(const THSData& h) { return damaged_point(h.AirFlow, h.AirPress); }

}  // namespace morvid
