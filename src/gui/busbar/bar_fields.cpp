/*
 * Holds the helpers the busbar windows share. They read the dimension fields into millimetres and
 * metres, switch those fields between metric and imperial with new captions, show the overload
 * state, and write or clear result texts. The toggles convert the number already in each field, so
 * each must run once, after its check box has changed: a second run would convert the value twice.
 */
#include "gui/busbar/bar_fields.h"

#include <QLabel>

#include "core/busbar/bar_units.h"
#include "core/busbar/overload.h"
#include "core/common/checked.h"
#include "core/common/numtext.h"
#include "gui/busbar/ambient_units.h"
#include "gui/common/accessibility.h"
#include "gui/common/number_edit.h"
#include "gui/common/widgets.h"

namespace morvid {

namespace {
// Pads a caption with trailing spaces to a fixed character count, so "Width (mm)" padded to 19
// becomes 10 letters plus 9 spaces.
QString padded(const char* text, int width) { return QString::fromLatin1(text).leftJustified(width); }
}  // namespace

BarSize sectionInMetric(const TNumberEdit& width, const TNumberEdit& thickness, bool metric) {
  // A zero length is passed because only the section is wanted, and the returned length is dropped
  // anyway.
  const BarSizeMetric bar = bar_in_metric(width.value(), thickness.value(), 0, metric);
  return BarSize{bar.width, bar.thickness, 0.0};
}

BarSize barInMetric(const TNumberEdit& width, const TNumberEdit& thickness, const TNumberEdit& length, bool metric) {
  const BarSizeMetric bar = bar_in_metric(width.value(), thickness.value(), length.value(), metric);
  return BarSize{bar.width, bar.thickness, bar.length};
}

void toggleSectionUnits(bool metric, int labelWidth, QLabel& widthLabel, TNumberEdit& width, QLabel& thicknessLabel,
                        TNumberEdit& thickness) {
  if (metric) {
    setCaptionText(widthLabel, padded("Width (mm)", labelWidth));
    width.setDecimals(1);
    // Inches to millimetres: the field's number is multiplied by kMmPerInch and shown with one
    // decimal.
    width.setValue(width.value() * kMmPerInch);
    setCaptionText(thicknessLabel, padded("Thickness (mm)", labelWidth));
    thickness.setDecimals(1);
    thickness.setValue(thickness.value() * kMmPerInch);
  } else {
    setCaptionText(widthLabel, padded("Width (inches)", labelWidth));
    width.setDecimals(3);
    width.setValue(width.value() / kMmPerInch);
    setCaptionText(thicknessLabel, padded("Thickness (inches)", labelWidth));
    thickness.setDecimals(3);
    thickness.setValue(thickness.value() / kMmPerInch);
  }
}

void toggleBarUnits(bool metric, QLabel& widthLabel, TNumberEdit& width, QLabel& thicknessLabel, TNumberEdit& thickness,
                    QLabel& lengthLabel, TNumberEdit& length) {
  constexpr int kLabelWidth = 19;
  toggleSectionUnits(metric, kLabelWidth, widthLabel, width, thicknessLabel, thickness);
  if (metric) {
    setCaptionText(lengthLabel, padded("Length (M)", kLabelWidth));
    length.setDecimals(1);
    // The length converts the opposite way to the section: metres times kFeetPerMetre give feet,
    // and feet divided by it give metres.
    length.setValue(length.value() / kFeetPerMetre);
  } else {
    setCaptionText(lengthLabel, padded("Length (ft)", kLabelWidth));
    length.setDecimals(2);
    length.setValue(length.value() * kFeetPerMetre);
  }
}

void showOverload(const BusbarOverload& overload, TNumberEdit& aluminium, TNumberEdit& copper, QLabel& warning) {
  setFieldBackground(&aluminium, overload.aluminium);
  setFieldBackground(&copper, overload.copper);
  const char* text = overload_warning(overload);
  // With no overload the line is set to 40 spaces, which overwrites any earlier warning.
  warning.setText(*text != '\0' ? QString::fromLatin1(text) : QString(40, QLatin1Char(' ')));
}

void writeResult(TNumberEdit& field, double value, int decimals) {
  // fixed_text limits the text to 4 significant digits, so 168.43 written with 1 decimal shows as
  // 168.4.
  field.setNumberText(QString::fromStdString(fixed_text(value, 4, decimals)));
}

void clearResult(TNumberEdit& field) {
  // Also resets the red overload background that showOverload may have set, not just the number.
  setFieldBackground(&field, false);
  field.setNumberText(QString());
}

}  // namespace morvid
