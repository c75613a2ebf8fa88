#pragma once

// Capacitor for the permanent (static) power factor correction of one
// three-phase induction motor, by three alternative methods.

namespace morvid {

// Method 1: 80 per cent of the motor's magnetising kVA, from the magnetising
// (open-shaft) current I0 in A and the line voltage V.  Correcting a little
// below the no-load kVAR keeps the motor from self-exciting when it is
// switched off while still turning.
long double MagnetisingKVAR(long double I0, long double V);

// Method 2: from the rating P in kW and the efficiency E (percent) and power
// factor pf at half load, the kVAR that brings the half-load phase angle down
// to a tangent of 0.33.  pf of 0 or E of 0 divide by zero and |pf| > 1 takes
// the square root of a negative number (FloatError).
double Calc_KVAR(double P, double E, double pf);

// Method 3: the guidance table.  Rows are ratings in horsepower, strictly
// ascending from 0 to 250; columns 1 to 6 hold the kVAR for 2, 4, 6, 8, 10 and
// 12 poles.  Entries that break their column's run are as published.
inline constexpr int kKvarRows = 102;
inline constexpr int kKvarColumns = 7;
extern const double KvarTable[kKvarRows][kKvarColumns];

// kW per horsepower, and the rating that stands for "beyond the table".
inline constexpr long double kKwPerHp = 0.746L;
inline constexpr long double kTableMaxKw = 0.746L * 250;

struct TableLookup {
  bool valid_poles = false;   // false: no column for this number of poles
  bool beyond_table = false;  // the rating lay above the 245 hp row
  int row = 0;
  int column = 0;
  double kvar = 0;
};

// The table entry for a motor of P kW and n poles: the first row whose rating
// is at least P in horsepower (rounding up to the next listed rating), or the
// 250 hp row when P lies beyond the 245 hp row.  Poles must be exactly 2, 4,
// 6, 8, 10 or 12.
TableLookup TableKVAR(long double P, long double n);

}  // namespace morvid
