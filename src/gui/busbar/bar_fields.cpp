#include "gui/busbar/bar_fields.h"

#include <QLabel>

#include "core/busbar/overload.h"
#include "core/common/checked.h"
#include "core/common/numtext.h"
#include "gui/busbar/units.h"
#include "gui/common/accessibility.h"
#include "gui/common/number_edit.h"
#include "gui/common/widgets.h"

namespace morvid {

namespace {
QString padded(const char* text, int width) { return QString::fromLatin1(text).leftJustified(width); }
}  // namespace

BarSize sectionInMetric(const TNumberEdit& width, const TNumberEdit& thickness, bool metric) {
  const long double scale = metric ? 1.0L : kMmPerInch;
  return BarSize{to_double(width.value() * scale), to_double(thickness.value() * scale), 0.0};
}

BarSize barInMetric(const TNumberEdit& width, const TNumberEdit& thickness, const TNumberEdit& length, bool metric) {
  BarSize bar = sectionInMetric(width, thickness, metric);
  bar.length = to_double(metric ? length.value() : length.value() / kFeetPerMetre);
  return bar;
}

void toggleSectionUnits(bool metric, int labelWidth, QLabel& widthLabel, TNumberEdit& width, QLabel& thicknessLabel,
                        TNumberEdit& thickness) {
  if (metric) {
    setCaptionText(widthLabel, padded("Width (mm)", labelWidth));
    width.setDecimals(1);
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
    length.setValue(length.value() / kFeetPerMetre);
  } else {
    setCaptionText(lengthLabel, padded("Length (ft)", kLabelWidth));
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
