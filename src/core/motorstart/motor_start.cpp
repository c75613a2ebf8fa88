/*
 * Loads a motor and a load record into editor values, derives the motor's full-load ratings, and
 * runs the start calculation over them. Loading from a record fills a copy of the current values
 * and moves it into place only at the end, so a throw part way leaves the model as it was. When
 * the ratings cannot be derived, the exception is kept in ratings_fault instead of being thrown;
 * full_load_torque and rebuild_table throw it again later. analyse builds the start table and then
 * the curves without changing the model, and recalculate stores that result or clears it.
 */
#include "core/motorstart/motor_start.h"

#include "core/common/numtext.h"
#include "core/motorstart/motor_units.h"
#include "core/motorstart/start_faults.h"

namespace morvid {

namespace {

// A record number text as a numeric field takes it: the texts one passes
// through while typing ("", "-", "1e") hold 0; text that is no number is
// the program's conversion error.
long double curve_value(const std::string& text) {
  long double v = 0;
  // classify_number_text sets v only for a complete number; empty or partly typed text counts as
  // 0.
  switch (classify_number_text(text, v)) {
    case TextState::Number:
      return v;
    case TextState::Incomplete:
      return 0;
    case TextState::Invalid:
      break;
  }
  // Text that is no number goes to str_to_float, so the error raised is that conversion's own.
  return str_to_float(text);
}

template <std::size_t N>
std::array<long double, 10> curve_values(const std::array<ShortString<N>, 10>& texts) {
  // Value-initialised, so every entry starts at 0 before the ten texts are read.
  std::array<long double, 10> v{};
  for (std::size_t k = 0; k < 10; ++k) v[k] = curve_value(texts[k].str());
  return v;
}

// The torques are read again from the record texts by the start table, which
// reports a text that is no number there; here such a text keeps the value
// before, as a numeric field refuses it.
template <std::size_t N>
void keep_curve_values(const std::array<ShortString<N>, 10>& texts, std::array<long double, 10>& v) {
  for (std::size_t k = 0; k < 10; ++k) {
    long double x = 0;
    // The loop starts from the values already in v, so an Invalid text leaves the torque at that
    // index as it was.
    switch (classify_number_text(texts[k].str(), x)) {
      case TextState::Number:
        v[k] = x;
        break;
      case TextState::Incomplete:
        v[k] = 0;
        break;
      case TextState::Invalid:
        break;
    }
  }
}

}  // namespace

void MotorStartModel::motor_values_from_record() {
  // Working on a copy means a ConvertError from the current texts leaves motor_values untouched.
  MotorEditorValues v = motor_values;
  v.current = curve_values(motor.StartCurrent);
  // v.torque still holds the previous torques here, and a text that is no number keeps that value.
  keep_curve_values(motor.StartTorque, v.torque);
  v.current_units = listed_current_unit(motor.CurrentUnits);
  v.torque_units = listed_torque_unit(motor.TorqueUnits);
  v.frequency = motor.Frequency.str();
  v.full_load_current = motor.FullLoadCurrent.str();
  v.power = motor.RatedPower.str();
  v.kilowatts = is_kilowatts(motor.PowerUnit);
  // No pole count chosen (0) computes as no pole button checked, in the
  // window, morvid-cli and Python alike.
  v.poles = pole_button_count(motor.Poles);
  v.manufacturer = motor.Manufacturer.str();
  v.model = motor.Model.str();
  motor_values = std::move(v);
  // The ratings are derived only after the move, so they are computed from the values just stored.
  derive_ratings();
}

void MotorStartModel::derive_ratings() {
  try {
    // A failure is caught so that a bad name plate still lets the motor be shown and edited; the
    // stored fault is replaced on the next successful derivation.
    calculate_motor_torque(motor_values, ratings);
    ratings_fault = nullptr;
  } catch (const std::exception&) {
    ratings_fault = std::current_exception();
  }
}

long double MotorStartModel::full_load_torque() const {
  if (ratings_fault) std::rethrow_exception(ratings_fault);
  return ratings.FullLoadTorque;
}

void MotorStartModel::load_values_from_record() {
  // Loading the load derives no ratings; only the torques, their unit and the texts are refreshed.
  LoadEditorValues v = load_values;
  keep_curve_values(load.DemandTorque, v.torque);
  v.torque_units = listed_torque_unit(load.DemandTorqueUnits);
  v.load_type = load.LoadType.str();
  v.manufacturer = load.Manufacturer.str();
  v.model = load.Model.str();
  v.rating = load.LoadRating.str();
  load_values = std::move(v);
}

void MotorStartModel::accept_motor(const MotorEditorValues& values) {
  // The record is written first, so if it refuses a value, motor_values and ratings keep their old
  // contents.
  update_motor_record(values, motor);
  motor_values = values;
  derive_ratings();
}

void MotorStartModel::accept_load(const LoadEditorValues& values) {
  update_load_record(values, load);
  load_values = values;
}

void MotorStartModel::clear_motor() {
  // Ratings are not derived again here; ratings and ratings_fault stay as they were.
  zero_motor_editor(motor_values);
  update_motor_record(motor_values, motor);
}

void MotorStartModel::clear_load() {
  zero_load_editor(load_values);
  update_load_record(load_values, load);
}

StarterVerdicts MotorStartModel::rebuild_table(TStartTable& table) const {
  // Record faults are checked before the ratings fault, and the path reported is that of whichever
  // record the fault names.
  if (std::optional<RecordFault> f = start_fault(motor, load))
    throw StartFaultError(f->record == RecordFault::Record::Motor ? motor_path : load_path, std::move(*f));
  if (ratings_fault) std::rethrow_exception(ratings_fault);
  const StartUnits units{.current = motor_values.current_units,
                         .motor_torque = motor_values.torque_units,
                         .load_torque = load_values.torque_units};
  return UpdateDataTable(table, motor_values.current, motor, load, units, ratings.FullLoadAmps, ratings.FullLoadTorque);
}

StartAnalysis MotorStartModel::analyse() const {
  StartAnalysis a;
  a.verdicts = rebuild_table(a.start_table);
  a.ended =
      static_cast<Starter>(ComputeStartCurves(a.start_table, starter_mode(starter), a.dol_curve, a.starter_curve));
  return a;
}

void MotorStartModel::recalculate() {
  try {
    // analysis is assigned only after analyse returns; on any exception it is reset to an empty
    // analysis and the same exception is passed on.
    analysis = analyse();
  } catch (...) {
    analysis = {};
    throw;
  }
}

MotorStartModel model_of_records(const TMotorData& motor, const TLoadData& load, Starter starter) {
  MotorStartModel model;
  model.motor = motor;
  model.load = load;
  model.starter = starter;
  // Motor values are loaded first, and a ConvertError from a current text stops before the load
  // values are read.
  model.motor_values_from_record();
  model.load_values_from_record();
  return model;
}

StartAnalysis analyse_records(const TMotorData& motor, const TLoadData& load, Starter starter) {
  return model_of_records(motor, load, starter).analyse();
}

}  // namespace morvid
