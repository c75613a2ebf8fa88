#pragma once

// The colours this program fixes (a heading's navy, a curve's red, a field
// over its limit) and how they show under the palette in force.
//
// Under a light palette (the window lighter than its text) a fixed colour
// shows exactly as given, so the default look never changes.  Under a dark
// one the same hue is drawn at the nearest lightness that stands out from
// its background by the readable contrast: lighter on a dark window, darker
// for a fixed background behind light text.  Everything without a fixed
// colour follows the palette's roles.
//
// Paper is always light: printed and PDF reports draw the fixed colours as
// given and never ask here.

#include <QColor>
#include <QPalette>

class QWidget;

namespace morvid {

// The least contrast of a text or curve against what it stands on (WCAG AA
// for normal text).
inline constexpr double kReadableContrast = 4.5;

// Relative luminance after WCAG 2: 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05), from 1 (same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// A palette is dark when its window is darker than its window text.
bool isDarkPalette(const QPalette& palette);

// `fixed` as drawn on `background` under `palette`: itself under a light
// palette, or where it already reaches the readable contrast; otherwise the
// same hue and saturation at the lightness nearest to its own that does
// (white or black when none does).
QColor shownColour(const QColor& fixed, const QColor& background, const QPalette& palette);

// The fixed colours of the windows and charts.
namespace fixed_colour {
inline const QColor black = QColor(0, 0, 0);
inline const QColor red = QColor(255, 0, 0);
inline const QColor blue = QColor(0, 0, 255);
inline const QColor navy = QColor(0, 0, 128);
inline const QColor darkGreen = QColor(0, 128, 0);
}  // namespace fixed_colour

// A widget's own colours.  A role given a fixed colour shows it through
// shownColour() against the role it stands with (text on its base, window
// text on the window, a base behind its text); a role given another role
// shows that role's colour; every other role follows the widget's palette.
// The widget follows a later change of the application's palette.
void setFixedColour(QWidget* widget, QPalette::ColorRole role, const QColor& fixed);
void setRoleColour(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole from);
// The role follows the palette again.
void clearColour(QWidget* widget, QPalette::ColorRole role);
// Whether the role has a colour of the widget's own.
bool hasOwnColour(const QWidget* widget, QPalette::ColorRole role);

}  // namespace morvid
