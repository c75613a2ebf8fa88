#pragma once

// Units of the motor and load curve values and the conversions the editors
// make when the user changes a unit list and answers Yes to "Convert Units?".
//
// Unit indices are the positions in the editors' unit lists and are what the
// records store:
//   current:  0 = percent of full-load current, 1 = amperes
//   torque:   0 = percent of full-load torque, 1 = newton metres,
//             2 = foot pounds
// An index outside a list can only come from a damaged file.  A current unit
// other than percent is amperes (listed_current_unit); a torque unit outside
// its list makes the file damaged (damaged_field), so it never reaches a
// calculation from a file.

#include <array>
#include <cstdint>

namespace morvid {

inline constexpr int kUnitPercent = 0;
inline constexpr int kCurrentAmps = 1;
inline constexpr int kTorqueNewtonMetres = 1;
inline constexpr int kTorqueFootPounds = 2;

// Foot pounds in one newton metre, as every conversion of the program uses it.
inline constexpr long double kFootPoundsPerNewtonMetre = 0.738L;

// The list texts of the motor editor's current and torque lists and of the
// load editor's torque list, in index order.
inline constexpr std::array<const char*, 2> kMotorCurrentUnitNames = {"%", "Amps"};
inline constexpr std::array<const char*, 3> kMotorTorqueUnitNames = {"%", "NM", "ft lbs"};
inline constexpr std::array<const char*, 3> kLoadTorqueUnitNames = {"%", "NM", "ft lb"};

// The index to select for a stored unit: the index itself when it is one of
// the `count` list entries, else percent (0).
int listed_unit(std::int32_t index, int count);
// Any current unit but percent is amperes, as the start table reads it.
inline int listed_current_unit(std::int32_t index) { return index == kUnitPercent ? kUnitPercent : kCurrentAmps; }
inline int listed_torque_unit(std::int32_t index) { return listed_unit(index, 3); }
inline bool is_listed_torque_unit(std::int32_t index) { return index >= 0 && index < 3; }

// A torque value v from unit `from` to unit `to` against the full-load torque
// flt (N m), in extended precision:
//   % -> NM      v x flt / 100            % -> ft lbs   v x flt / 100 x 0.738
//   NM -> %      v x 100 / flt            ft lbs -> %   v x 100 / flt / 0.738
//   NM -> ft lbs and ft lbs -> NM go through percent (the intermediate kept at
//   full precision).  Same unit: v unchanged.
// Dividing by a zero flt throws FloatError ("Floating point division by zero",
// or "Invalid floating point operation" when v is 0 too); from percent a zero
// flt simply gives 0.
long double convert_torque(long double v, int from, int to, long double flt);

// A current value v: % -> Amps is v / 100 x flc, Amps -> % is v x 100 / flc
// (flc = full-load current in A).  Same failures as convert_torque.
long double convert_current(long double v, int from, int to, long double flc);

// The editors convert their ten fields in order; a failure stops at the
// failing field, leaving the fields before it converted.
void convert_torques(std::array<long double, 10>& values, int from, int to, long double flt);
void convert_currents(std::array<long double, 10>& values, int from, int to, long double flc);

}  // namespace morvid
