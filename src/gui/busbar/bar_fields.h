#pragma once

// The bar inputs and results shared by the dissipation and voltage-drop
// windows: both take width, thickness and length in the units shown, warn
// the same way when the current exceeds the bar's ratings, and write their
// results as four-figure texts.

class QLabel;

namespace morvid {

class TNumberEdit;
struct BusbarOverload;

// The bar the busbar menu commands put into a window each time it opens:
// plain numbers in whatever units the window shows, never converted.
inline constexpr long double kSeedWidth = 12.0L;
inline constexpr long double kSeedThickness = 3.0L;
inline constexpr long double kSeedLength = 1.0L;
inline constexpr long double kSeedCurrent = 80.0L;

// Width and thickness in mm, length in m.
struct BarSize {
  double width = 0;
  double thickness = 0;
  double length = 0;
};

// The section as the fields hold it, in mm (inches with `metric` unticked);
// the length is left 0.
BarSize sectionInMetric(const TNumberEdit& width, const TNumberEdit& thickness, bool metric);

// The bar as the fields hold it, in mm and m: with `metric` unticked the
// fields are read as inches and feet.
BarSize barInMetric(const TNumberEdit& width, const TNumberEdit& thickness, const TNumberEdit& length, bool metric);

// Switches width and thickness to the units now ticked (metric: mm;
// otherwise inches, 3 decimals), labels padded to `labelWidth` characters.
void toggleSectionUnits(bool metric, int labelWidth, QLabel& widthLabel, TNumberEdit& width, QLabel& thicknessLabel,
                        TNumberEdit& thickness);

// Switches the three dimension fields to the units now ticked (metric: mm
// and m; otherwise inches and feet), labels padded to 19 characters.  The
// length goes back to metres with one decimal, not the two it starts with.
void toggleBarUnits(bool metric, QLabel& widthLabel, TNumberEdit& width, QLabel& thicknessLabel, TNumberEdit& thickness,
                    QLabel& lengthLabel, TNumberEdit& length);

// The overload display, aluminium first: each result field turns red when
// the current exceeds that material's rating, and the warning line names the
// worse case (a copper overload replaces the aluminium warning).
void showOverload(const BusbarOverload& overload, TNumberEdit& aluminium, TNumberEdit& copper, QLabel& warning);

// Writes a result as fixed-point text with `decimals` decimals and at most 4
// significant digits; the field shows it with its own decimals.
void writeResult(TNumberEdit& field, double value, int decimals);

// A result field back to the window colour and empty, as after an edit.
void clearResult(TNumberEdit& field);

}  // namespace morvid
