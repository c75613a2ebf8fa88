#pragma once

// The motor-starting calculator as one model: the motor and load records,
// the files they came from, the chosen starter, and the start table, curves
// and verdicts computed from them.  The window, its report, the command-line
// tool and the Python module all read and change this model; none keeps a
// copy of the calculation.
//
// The calculation reads the motor "as edited": the full-precision values the
// user last typed (a record keeps only seven-character number texts), the
// unit selections, and the full-load values derived from the name plate.
// They start from the record (values_from_record) and are replaced when an
// editor hands its values back (accept_*).

#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/motorstart/start_curves.h"
#include "core/motorstart/starters.h"
#include "core/motorstart/startpoint.h"

namespace morvid {

// The starters the user can choose; the values are the record of the chosen
// mode as the curve functions take it (start_curves.h).
enum class Starter : std::int32_t {
  Stalled = kStarterStalled,  // only ever a result: a soft start that stalled
  DirectOnLine = kStarterDirectOnLine,
  Soft200 = kStarterSoft200,
  Soft250,
  Soft300,
  Soft350,
  Soft400,
  Soft450,
  Soft500,
  Soft550,
  Soft600 = kStarterSoft600,
  Auto50 = kStarterAuto50,
  Auto65 = kStarterAuto65,
  Auto80 = kStarterAuto80,
  StarDelta = kStarterStarDelta,
};

// Every opening of the window starts with this starter's chart.
inline constexpr Starter kDefaultStarter = Starter::StarDelta;

constexpr std::int32_t starter_mode(Starter s) { return static_cast<std::int32_t>(s); }

// The soft starter limited to `limit` % of full-load current (200, 250, ...,
// 600).
constexpr Starter soft_starter(int limit) { return static_cast<Starter>(kStarterSoft200 + (limit - 200) / 50); }

// The starters in the order of the window's Starter menu.
inline constexpr std::array<Starter, 14> kMenuStarters = {
    Starter::DirectOnLine, Starter::Soft200, Starter::Soft250, Starter::Soft300,  Starter::Soft350,
    Starter::Soft400,      Starter::Soft450, Starter::Soft500, Starter::Soft550,  Starter::Soft600,
    Starter::Auto50,       Starter::Auto65,  Starter::Auto80,  Starter::StarDelta};

// What one analysis gives: the start table at the ten data speeds, the
// direct-on-line curves and those reshaped for the starter at every percent
// of speed from 1 to 90, the three verdicts, and the state the starter ended
// in at 90 % speed (Stalled, DirectOnLine after a handover, else the
// starter itself).
struct StartAnalysis {
  TStartTable start_table{};
  StarterVerdicts verdicts;
  TStartCurve dol_curve{};
  TStartCurve starter_curve{};
  Starter ended = kDefaultStarter;
};

class MotorStartModel {
 public:
  TMotorData motor;
  TLoadData load;
  // The data files the records were last read from or written to; empty
  // until one was.  Kept whole.
  std::string motor_path;
  std::string load_path;

  // The motor and load as last edited, and the motor's full-load values.
  MotorEditorValues motor_values;
  LoadEditorValues load_values;
  MotorRatings ratings;
  // Why the full-load values could not be derived from the motor as edited
  // (a zero line frequency, a rated power that is no number, ...); null when
  // they were.  While it is set `ratings` are not the motor's: no full-load
  // torque is shown and every calculation throws this fault again.
  std::exception_ptr ratings_fault;

  Starter starter = kDefaultStarter;

  // The last analysis of the records held, as every view shows it; cleared
  // (no table, verdict or curve) when the last one failed, so nothing shown
  // describes other records than these.
  StartAnalysis analysis{};

  // The motor as its record holds it: values, units and names from the
  // record, the full-load values derived again (a failure is kept in
  // ratings_fault, not thrown, so the motor can still be shown and edited).
  // A current text that is no number throws ConvertError before anything
  // changes; a torque text that is no number keeps the value before (the
  // start table reports it); a pole count without a pole button (0, never
  // chosen) computes as none checked, the 2-pole value.
  void motor_values_from_record();
  void load_values_from_record();

  // An editor's values become the record (update_motor_record; a value the
  // record cannot hold throws and changes nothing), and the full-load values
  // are derived from them as motor_values_from_record does.
  void accept_motor(const MotorEditorValues& values);

  // The motor's full-load torque; throws ratings_fault when it could not be
  // derived, so nothing is converted with a torque that is not the motor's.
  long double full_load_torque() const;
  void accept_load(const LoadEditorValues& values);

  // The record brought up to date with the values as edited (its number
  // texts rewritten), as before a save.
  void store_motor_values() { update_motor_record(motor_values, motor); }
  void store_load_values() { update_load_record(load_values, load); }

  // New data: the curve values zero in percent and the names empty; the
  // name plate stays (the motor's power, frequency, current and poles).
  void clear_motor();
  void clear_load();

  // The whole calculation at once, leaving the model unchanged: the table
  // rebuilt, then the curves of the chosen starter.  Throws the program's
  // RunError family on a fault: first StartFaultError for a record that
  // gives no start (start_faults.h), named by its path, then ratings_fault.
  StartAnalysis analyse() const;

  // `analysis` from analyse(); when that fails it is cleared before the
  // fault is thrown.
  void recalculate();

 private:
  StarterVerdicts rebuild_table(TStartTable& table) const;
  void derive_ratings();
};

// A motor against a load as read from their records, with their values
// loaded as the window loads them (what the command-line tool computes from
// two files).
MotorStartModel model_of_records(const TMotorData& motor, const TLoadData& load, Starter starter);
StartAnalysis analyse_records(const TMotorData& motor, const TLoadData& load, Starter starter);

}  // namespace morvid
