/*
 * Reads and converts the busbar windows' ambient temperature field, raising it to its floor before
 * converting it to Celsius.
 */
#include "gui/busbar/ambient_units.h"

#include <QLabel>

#include "gui/common/accessibility.h"
#include "gui/common/number_edit.h"

namespace morvid {

long double ambientCelsius(TNumberEdit& field, bool celsius) {
  // The raised value is written back into the field, so the user sees it: 20 typed in Celsius
  // becomes 30.
  if (field.value() < ambient_floor(celsius)) field.setValue(ambient_floor(celsius));
  return ambient_celsius(field.value(), celsius);
}

void toggleAmbientUnit(TNumberEdit& field, QLabel& label, bool celsius) {
  if (celsius) {
    setCaptionText(label, QStringLiteral("Ambient Temp (C)"));
    field.setMaximum(ambient_maximum(true));
    // Fahrenheit to Celsius: 113 F gives (113 - 32) * 5 / 9 = 45 C.
    field.setValue((field.value() - 32) * 5 / 9);
  } else {
    setCaptionText(label, QStringLiteral("Ambient Temp (F)"));
    field.setMaximum(ambient_maximum(false));
    field.setValue(field.value() * 9 / 5 + 32);
  }
}

}  // namespace morvid
