#pragma once

// The start table (current, torques, least current and least voltage at the
// ten data speeds, in percent of the motor's full-load values) and the
// starting curves at every whole percent of speed from 1 to 90, reshaped for
// the chosen starter.
//
// One start is worked out in two steps: UpdateDataTable fills the table from
// the motor's currents, the two records and their units and returns the
// starters' verdicts (starters.h), whenever the motor or the load changes;
// ComputeStartCurves then reshapes the direct-on-line curves for a starter
// mode, whenever the starter changes.  Drawing the curves again needs neither.
// Every function throws the program's RunError family on a fault and leaves
// the tables as documented below.

#include <array>
#include <cstdint>
#include <string>

#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/motorstart/starters.h"
#include "core/motorstart/startpoint.h"

namespace morvid {

// StarterMode values.
inline constexpr std::int32_t kStarterStalled = 0;       // soft start stalled: no current, no torque
inline constexpr std::int32_t kStarterDirectOnLine = 1;  // also: full voltage after a handover
inline constexpr std::int32_t kStarterSoft200 = 2;       // 2..10: current limit 200..600 %
inline constexpr std::int32_t kStarterSoft600 = 10;
inline constexpr std::int32_t kStarterAuto50 = 20;
inline constexpr std::int32_t kStarterAuto65 = 21;
inline constexpr std::int32_t kStarterAuto80 = 22;
inline constexpr std::int32_t kStarterStarDelta = 25;

// Current limit (% FLC) of soft-starter modes 2..10: 200, 250, ..., 600.
int soft_starter_limit(std::int32_t mode);

// Voltage (% of line voltage) of a reduced-voltage mode: 20 -> 50, 21 -> 65,
// 22 -> 80, 25 -> 58; 0 for any other mode.
int reduced_voltage(std::int32_t mode);

// The chart title of a starter mode, two leading blanks included
// ("  Star / Delta Starter"); empty for a mode no menu item sets.
std::string starter_title(std::int32_t mode);

// The units the start table reads its values in: the motor's currents and
// torques and the load's torques; indices as in units.h, any index outside a
// list counts as percent.
struct StartUnits {
  int current = 0;
  int motor_torque = 0;
  int load_torque = 0;
};

// ComputeStartPoint: start table entry k (speed 10 k %) from one DOL current,
// DOL torque and load torque value in their units, with FLC = full-load
// current (A) and FLT = full-load torque (N m):
//   Current in % (amperes x 100 / FLC);
//   MotorTorque and LoadTorque in % of FLT (0 stays 0; N m x 100 / FLT;
//   ft lb x 100 / FLT / 0.738);
//   with MotorTorque > 0: MinCurrent = sqrt(LoadTorque / MotorTorque) x
//   Current, MinVoltage = MinCurrent x 100 / Current when Current > 0, else 0;
//   otherwise both 0.
// Extended precision, every field stored as double.  Throws FloatError for a
// division by a zero FLC or FLT, a negative load-to-motor torque ratio
// (invalid operation) or a value too large for a double (overflow); the
// entry is then unchanged.
void ComputeStartPoint(TStartTable& table, int k, long double current, long double torque, long double load_torque,
                       const StartUnits& units, double flc, double flt);

// UpdateDataTable: rebuilds the start table, k = 0..9 in order, from the DOL
// currents as the motor editor holds them (full precision, not the record
// texts), the motor record's StartTorque texts and the load record's
// DemandTorque texts read as numbers, then returns the starter verdicts of
// the new table (FindStarters).  A torque text that is not a number throws
// ConvertError "'%s' is not a valid floating point value"; that and any
// FloatError of ComputeStartPoint stop the loop with the entries before the
// failing one rebuilt and the rest as they were, and no verdicts.
StarterVerdicts UpdateDataTable(TStartTable& table, const std::array<long double, 10>& dol_current,
                                const TMotorData& motor, const TLoadData& load, const StartUnits& units, double flc,
                                double flt);

// BuildDolCurves: natural cubic splines through the table's ten points for
// Current, MotorTorque and LoadTorque, evaluated at speeds 1..90; entry i
// gets Speed i + 1 and MinCurrent = MinVoltage = 0.  A curve value too large
// for a double throws FloatError (overflow).
void BuildDolCurves(const TStartTable& table, TStartCurve& dol);

// ConstCurStart: a constant-current soft starter limited to L % FLC reshapes
// point p.  Above the limit the torque falls with the square of the current
// (MotorTorque x L x L / Current / Current) and the current is L; if the
// torque is then not above the load torque the motor stalls: current and
// torque 0 and mode = kStarterStalled.  At or below the limit p is unchanged.
void ConstCurStart(TStartPoint& p, int limit, std::int32_t& mode);

// ConstVoltStart: a reduced-voltage starter at V % of line voltage scales
// torque and current of p by V x V / 10000.  Once the torque is not above the
// load torque it hands over to full voltage (mode = kStarterDirectOnLine); a
// star/delta starter's handover point becomes the changeover peak, Current
// 900 and MotorTorque 300; an autotransformer's keeps its reduced values.
void ConstVoltStart(TStartPoint& p, int voltage, std::int32_t& mode);

// CreateGraphData: starter curve point i from DOL curve point i, i = 0..89 in
// order, by the mode as it stands at that point: 0 zero current and torque,
// 2..10 ConstCurStart, 20, 21, 22, 25 ConstVoltStart, any other mode (1)
// the DOL point.  A change of mode while reshaping point i (stall, handover)
// applies from point i + 1.
void CreateGraphData(const TStartCurve& dol, TStartCurve& starter, std::int32_t& mode);

// The calculation of one chart (DrawGraph without the drawing): DOL curves
// from the table, then the starter curves for `starter_mode`.  The caller's
// mode is not changed, so choosing the same starter again recomputes from the
// start; the mode the reshaping ended in (0 after a stall, 1 after a
// handover, else `starter_mode`) is returned for information.
std::int32_t ComputeStartCurves(const TStartTable& table, std::int32_t starter_mode, TStartCurve& dol,
                                TStartCurve& starter);

}  // namespace morvid
