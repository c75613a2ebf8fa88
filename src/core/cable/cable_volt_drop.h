#pragma once

namespace morvid {

// How many conductors of the circuit carry the drop.
enum class CableCircuit { SingleCable, SinglePhase, ThreePhase };

// Circuit factors: the go and return conductors of a single-phase circuit,
// and 1.732 (the rounded root of 3, as the drop tables are used in practice)
// for the line-to-line drop of a three-phase circuit.
constexpr long double kSinglePhaseFactor = 2;
constexpr long double kThreePhaseFactor = 1.732L;

// Voltage drop in millivolts along the copper cable of table row `row` (0 to
// 25), `length` metres long, carrying `current` amperes.  Length and current
// may be negative (a negative drop results).  A row outside the table raises
// a range error (RunError); a drop too large to hold raises
// "Floating point overflow".
long double CableDrop(int row, long double length, long double current, CableCircuit circuit);

}  // namespace morvid
