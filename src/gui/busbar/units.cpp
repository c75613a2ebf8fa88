/*
 * Converts the ambient field between Celsius and Fahrenheit and reads it as Celsius, raising it to
 * a floor first.
 */
#include "gui/busbar/units.h"

#include <QLabel>

#include "gui/common/number_edit.h"

namespace morvid {

// The floors are 30 in Celsius and 77 in Fahrenheit. For example, 60 F becomes 77, which is read
// as (77 − 32) × 5 / 9 = 25 C.
long double ambientCelsius(TNumberEdit& field, bool celsius) {
  if (celsius) {
    if (field.value() < 30) field.setValue(30);
    return field.value();
  }
  if (field.value() < 77) field.setValue(77);
  return (field.value() - 32) * 5 / 9;
}

void toggleAmbientUnit(TNumberEdit& field, QLabel& label, bool celsius) {
  if (celsius) {
    label.setText(QStringLiteral("Ambient Temp (C)"));
    field.setMaximum(90);
    field.setValue((field.value() - 32) * 5 / 9);
  } else {
    label.setText(QStringLiteral("Ambient Temp (F)"));
    field.setMaximum(192);
    field.setValue(field.value() * 9 / 5 + 32);
  }
}

}  // namespace morvid
