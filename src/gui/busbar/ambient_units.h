#pragma once

// Unit handling shared by the busbar windows.  The calculations run in
// millimetres, metres and degrees Celsius whatever the windows show.

#include "core/busbar/bar_units.h"

class QLabel;

namespace morvid {

class TNumberEdit;

// The ambient temperature in degrees Celsius.  A value below the floor is
// first raised in the field: 30 in Celsius, 77 in Fahrenheit (25 C).
long double ambientCelsius(TNumberEdit& field, bool celsius);

// Switches the ambient field to the unit now ticked: the label, then the
// maximum (90 C or 192 F), then the converted value (which the field may
// refuse, keeping the old number).
void toggleAmbientUnit(TNumberEdit& field, QLabel& label, bool celsius);

}  // namespace morvid
