/*
 * Finds the first field of a motor or load record that reads as text but would make a start
 * calculation fail, and reports it as a RecordFault with a user-facing message. motor_fault and
 * load_fault walk the fields in a fixed order and return at the first fault; start_fault chains
 * the two. The editor checks test text widths and curve values before building a record and
 * passing it to the same checks. number_fault is the shared test for one number text.
 * StartFaultError turns a RecordFault into a RunError message prefixed with the file path.
 */
#include "core/motorstart/start_faults.h"

#include <cmath>

#include "core/common/codepage.h"
#include "core/common/errors.h"
#include "core/common/numtext.h"
#include "core/motorstart/motor_units.h"
#include "core/motorstart/record_number.h"

namespace morvid {

namespace {

// Record texts are held in code page 1252 and converted to UTF-8 for messages.
std::string quoted(const std::string& record_text) { return "'" + utf8_from_cp1252(record_text) + "'"; }

// Built once, at static initialisation, from kRecordValueLimit.
const std::string kBeyondRange =
    " is beyond " + exponent_text(kRecordValueLimit, 15) + ", the largest value a start takes";

RecordFault fault(RecordFault::Record record, std::string field, std::string message) {
  return RecordFault{.record = record, .field = std::move(field), .message = std::move(message)};
}

// A number text of the record: its value, or the fault that it holds none a
// calculation can take (`what` names what it should hold).
std::optional<RecordFault> number_fault(RecordFault::Record record, const std::string& field, const std::string& text,
                                        const char* what, long double& value) {
  // A parsed number above the limit in magnitude is refused as beyond range. Incomplete text holds
  // no `what`, and invalid text falls through to "is not a number".
  switch (classify_number_text(text, value)) {
    case TextState::Number:
      if (std::fabs(value) > kRecordValueLimit) return fault(record, field, quoted(text) + kBeyondRange);
      return std::nullopt;
    case TextState::Incomplete:
      return fault(record, field, quoted(text) + " holds no " + what);
    case TextState::Invalid:
      break;
  }
  return fault(record, field, quoted(text) + " is not a number");
}

constexpr auto kMotor = RecordFault::Record::Motor;
constexpr auto kLoad = RecordFault::Record::Load;

}  // namespace

// With an empty path the message starts at the field, for example "Line frequency: '0' gives no
// full-load torque".
StartFaultError::StartFaultError(std::string path, RecordFault fault)
    : RunError((path.empty() ? "" : path + ": ") + fault.field + ": " + fault.message),
      path_(std::move(path)),
      fault_(std::move(fault)) {}

// The checks run in order: damaged fields, rated power, frequency, full-load current, the starting
// currents, the torques, and last the zero-power check. Only the first fault is returned.
std::optional<RecordFault> motor_fault(const TMotorData& m) {
  // A record a script built is checked as a file is when read.
  if (const std::optional<DamagedField> d = damaged_field(m))
    return fault(kMotor, d->field, "'" + d->text + "' " + d->fault);
  long double power = 0;
  if (auto f = number_fault(kMotor, kRatedPowerField, m.RatedPower.str(), "rated power", power)) return f;

  int frequency = 0;
  try {
    // Only ConvertError is turned into a fault; any other exception from str_to_int propagates.
    frequency = str_to_int(m.Frequency.str());
  } catch (const ConvertError&) {
    return fault(kMotor, kFrequencyField, quoted(m.Frequency.str()) + " is not a whole number of hertz");
  }
  // A frequency of zero or below is refused, as are texts that do not parse as whole numbers.
  if (frequency <= 0) return fault(kMotor, kFrequencyField, quoted(m.Frequency.str()) + " gives no full-load torque");

  long double amps = 0;
  if (auto f = number_fault(kMotor, kFullLoadCurrentField, m.FullLoadCurrent.str(), "full-load current", amps))
    return f;
  const bool in_amperes = listed_current_unit(m.CurrentUnits) == kCurrentAmps;
  // A zero full-load current matters only when the currents are in amperes, because turning them
  // into percent divides by it.
  if (amps == 0 && in_amperes)
    return fault(kMotor, kFullLoadCurrentField,
                 quoted(m.FullLoadCurrent.str()) + " leaves the currents in amperes without a percentage");

  for (std::size_t k = 0; k < m.StartCurrent.size(); ++k) {
    long double v = 0;
    // An empty current reads as 0, as its field shows it.
    if (classify_number_text(m.StartCurrent[k].str(), v) == TextState::Number && std::fabs(v) > kRecordValueLimit)
      return fault(kMotor, at_speed("Current", k), quoted(m.StartCurrent[k].str()) + kBeyondRange);
  }
  bool torque_to_scale = false;
  for (std::size_t k = 0; k < m.StartTorque.size(); ++k) {
    long double v = 0;
    if (auto f = number_fault(kMotor, at_speed("Torque", k), m.StartTorque[k].str(), "torque", v)) return f;
    // Records whether any torque is non-zero. Zero torques skip conversion (torque_percent), so a
    // zero power is harmless when every torque is zero or the unit is percent.
    torque_to_scale = torque_to_scale || v != 0;
  }
  if (power == 0 && torque_to_scale && listed_torque_unit(m.TorqueUnits) != kUnitPercent)
    return fault(kMotor, kRatedPowerField,
                 quoted(m.RatedPower.str()) + " gives a full-load torque of 0: the torques have no percentage");
  return std::nullopt;
}

std::optional<RecordFault> load_fault(const TMotorData& m, const TLoadData& l) {
  if (const std::optional<DamagedField> d = damaged_field(l))
    return fault(kLoad, d->field, "'" + d->text + "' " + d->fault);
  for (std::size_t k = 0; k < l.DemandTorque.size(); ++k) {
    long double v = 0;
    // Range is checked first for each load torque, before the full-load torque is worked out.
    if (auto f = number_fault(kLoad, at_speed("Torque", k), l.DemandTorque[k].str(), "torque", v)) return f;
  }
  MotorRatings ratings;
  MotorEditorValues plate;
  plate.frequency = m.Frequency.str();
  plate.power = m.RatedPower.str();
  plate.kilowatts = is_kilowatts(m.PowerUnit);
  plate.poles = pole_button_count(m.Poles);
  plate.full_load_current = m.FullLoadCurrent.str();
  try {
    // The full-load torque is recomputed from the plate texts, as the motor editor would compute
    // it.
    calculate_motor_torque(plate, ratings);
  } catch (const RunError&) {
    // This check's precondition is a motor without a motor_fault, so a failure here is left to the
    // motor check.
    return std::nullopt;  // the motor's own fault
  }
  const long double flt = ratings.FullLoadTorque;
  const int motor_unit = listed_torque_unit(m.TorqueUnits);
  const int load_unit = listed_torque_unit(l.DemandTorqueUnits);
  for (std::size_t k = 0; k < l.DemandTorque.size(); ++k) {
    const std::string& text = l.DemandTorque[k].str();
    long double load = 0;
    // A zero or non-number load torque is never converted, so it cannot fail.
    if (classify_number_text(text, load) != TextState::Number || load == 0) continue;
    // A non-percent load torque needs a non-zero full-load torque to become a percentage.
    if (flt == 0 && load_unit != kUnitPercent)
      return fault(kMotor, kRatedPowerField,
                   quoted(m.RatedPower.str()) + " gives a full-load torque of 0: the load torques have no percentage");
    long double motor = 0;
    // A zero motor torque gives no least current in ComputeStartPoint, so a negative load torque
    // at that speed does no harm.
    if (classify_number_text(m.StartTorque[k].str(), motor) != TextState::Number || motor == 0) continue;
    // Compared in percent, as the start table compares them.
    try {
      const long double motor_percent = convert_torque(motor, motor_unit, kUnitPercent, flt);
      const long double load_percent = convert_torque(load, load_unit, kUnitPercent, flt);
      // A negative ratio would make the square root in ComputeStartPoint invalid. For example,
      // motor 150 % with load -10 % gives -0.067.
      if (motor_percent > 0 && load_percent < 0)
        return fault(kLoad, at_speed("Torque", k),
                     quoted(text) + " is below 0 where the motor gives torque: there is no least starting current");
    } catch (const FloatError&) {
      continue;  // reported for the motor
    }
  }
  return std::nullopt;
}

namespace {

// N is the width of the field in the data file. too_long<2> on frequency "100", for example, is
// refused.
template <std::size_t N>
std::optional<RecordFault> too_long(const char* field, const std::string& text) {
  if (text.size() <= N) return std::nullopt;
  return fault(kMotor, field,
               quoted(text) + " is longer than the " + std::to_string(N) + " characters the data file holds");
}

// The ten curve values as record texts; the first without one is refused
// with its fault.
std::optional<RecordFault> curve_fault(RecordFault::Record record, const char* what,
                                       const std::array<long double, 10>& values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    try {
      // The text itself is discarded; only the FloatError thrown for a value with no record text
      // matters, and its message becomes the fault.
      record_number_text(values[k]);
    } catch (const FloatError& e) {
      return fault(record, at_speed(what, k), e.what());
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<RecordFault> motor_editor_fault(const MotorEditorValues& ed) {
  // Widths and curve values are checked on the editor values, because update_motor_record only
  // runs after both checks pass.
  if (auto f = too_long<7>(kRatedPowerField, ed.power)) return f;
  if (auto f = too_long<2>(kFrequencyField, ed.frequency)) return f;
  if (auto f = too_long<7>(kFullLoadCurrentField, ed.full_load_current)) return f;
  if (auto f = curve_fault(kMotor, "Current", ed.current)) return f;
  if (auto f = curve_fault(kMotor, "Torque", ed.torque)) return f;
  TMotorData record;
  update_motor_record(ed, record);
  if (const std::optional<DamagedField> d = damaged_field(record))
    return fault(kMotor, d->field, "'" + d->text + "' " + d->fault);
  return motor_fault(record);
}

// No motor is available here, so the load is checked only against the record's own range, without
// load_fault's comparison with the motor.
std::optional<RecordFault> load_editor_fault(const LoadEditorValues& ed) {
  if (auto f = curve_fault(kLoad, "Torque", ed.torque)) return f;
  TLoadData record;
  update_load_record(ed, record);
  for (std::size_t k = 0; k < record.DemandTorque.size(); ++k) {
    long double v = 0;
    if (auto f = number_fault(kLoad, at_speed("Torque", k), record.DemandTorque[k].str(), "torque", v)) return f;
  }
  return std::nullopt;
}

std::optional<RecordFault> start_fault(const TMotorData& motor, const TLoadData& load) {
  // The motor comes first because load_fault needs a motor without a motor_fault.
  if (auto f = motor_fault(motor)) return f;
  return load_fault(motor, load);
}

}  // namespace morvid
