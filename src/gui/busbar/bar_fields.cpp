#include "gui/busbar/bar_fields.h"

#include <QLabel>

#include "core/busbar/overload.h"
#include "core/common/checked.h"
#include "core/common/numtext.h"
#include "gui/busbar/units.h"
#include "gui/common/number_edit.h"
#include "gui/common/widgets.h"

namespace morvid {

namespace {
constexpr int kLabelWidth = 19;
QString padded(const char* text) { return QString::fromLatin1(text).leftJustified(kLabelWidth); }
}  // namespace

BarSize barInMetric(const TNumberEdit& width, const TNumberEdit& thickness, const TNumberEdit& length, bool metric) {
  long double L = length.value();
  long double w = width.value();
  long double t = thickness.value();
  if (!metric) {
    L = L / kFeetPerMetre;
    w = w * kMmPerInch;
    t = t * kMmPerInch;
  }
  return BarSize{to_double(w), to_double(t), to_double(L)};
}

void toggleBarUnits(bool metric, QLabel& widthLabel, TNumberEdit& width, QLabel& thicknessLabel,
                    TNumberEdit& thickness, QLabel& lengthLabel, TNumberEdit& length) {
  if (metric) {
    widthLabel.setText(padded("Width (mm)"));
    width.setDecimals(1);
    width.setValue(width.value() * kMmPerInch);
    thicknessLabel.setText(padded("Thickness (mm)"));
    thickness.setDecimals(1);
    thickness.setValue(thickness.value() * kMmPerInch);
    lengthLabel.setText(padded("Length (M)"));
    length.setDecimals(1);
    length.setValue(length.value() / kFeetPerMetre);
  } else {
    widthLabel.setText(padded("Width (inches)"));
    width.setDecimals(3);
    width.setValue(width.value() / kMmPerInch);
    thicknessLabel.setText(padded("Thickness (inches)"));
    thickness.setDecimals(3);
    thickness.setValue(thickness.value() / kMmPerInch);
    lengthLabel.setText(padded("Length (ft)"));
    length.setDecimals(2);
    length.setValue(length.value() * kFeetPerMetre);
  }
}

void showOverload(const BusbarOverload& overload, TNumberEdit& aluminium, TNumberEdit& copper, QLabel& warning) {
  setFieldBackground(&aluminium, overload.aluminium);
  warning.setText(overload.aluminium ? QStringLiteral("Current Too High for Aluminium")
                                     : QString(40, QLatin1Char(' ')));
  setFieldBackground(&copper, overload.copper);
  if (overload.copper) warning.setText(QStringLiteral("Current Too high for Alum. or Copper"));
}

void writeResult(TNumberEdit& field, double value, int decimals) {
  field.setNumberText(QString::fromStdString(fixed_text(value, 4, decimals)));
}

void clearResult(TNumberEdit& field) {
  setFieldBackground(&field, false);
  field.setNumberText(QString());
}

}  // namespace morvid
