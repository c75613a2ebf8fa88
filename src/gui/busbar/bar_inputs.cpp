/*
 * Builds the bevelled input panel shared by the dissipation and voltage-drop windows, and wires
 * its fields to the owning window's calculation through calculate_. Through BarInputControls the
 * panel exposes its controls, so a window can copy the pointers. It also reads the inputs into
 * metric units for the calculation and empties the registered result fields on any edit. Edits
 * clear nothing until setResults has been called, because results_ starts empty.
 */
#include "gui/busbar/bar_inputs.h"

#include <QCheckBox>
#include <QLabel>

#include "core/common/checked.h"
#include "gui/busbar/ambient_units.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/field_limits.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/number_edit.h"
#include "gui/common/rows.h"
#include "gui/common/widgets.h"

namespace morvid {

TBarInputs::TBarInputs(QWidget* parent, const BarInputsLayout& layout, std::function<void()> calculate)
    : QFrame(parent), calculate_(std::move(calculate)) {
  setObjectName(QStringLiteral("Bevel1"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setLineWidth(1);
  setGeometry(layout.geometry);

  constexpr RowColumns columns{.captionX = 10, .captionWidth = 136, .fieldX = 150, .fieldWidth = 90};
  // clang-format off
  addFieldRow(this, columns, 12, {.caption = {"Label1", QStringLiteral("Width (mm)")}, .name = "ddwidth",
      .value = kSeedWidth, .decimals = 1, .hint = layout.widthHelp ? QStringLiteral("Busbar Width") : QString(),
      .helpContext = layout.widthHelp ? help_topic::kBusbarWidth : 0}).into(widthCaption, ddwidth);
  addFieldRow(this, columns, 42, {.caption = {"Label2", QStringLiteral("Thickness (mm)")}, .name = "ddthickness",
      .value = kSeedThickness, .decimals = 1, .hint = QStringLiteral("Busbar Thickness"), .helpContext = 3})
      .into(thicknessCaption, ddthickness);
  addFieldRow(this, columns, 72, {.caption = {"Label3", QStringLiteral("Length (M)")}, .name = "ddlength",
      .value = kSeedLength, .decimals = 2, .hint = QStringLiteral("Busbar Length"), .helpContext = 7})
      .into(lengthCaption, ddlength);
  addFieldRow(this, columns, 112, {.caption = {"Label4", QStringLiteral("Current (Amps)")}, .name = "ddcurrent",
      .value = kSeedCurrent, .decimals = 1, .hint = QStringLiteral("Current through Busbar"), .helpContext = 8})
      .into(currentCaption, ddcurrent);
  addFieldRow(this, columns, 152, {.caption = {"Label10", QStringLiteral("Ambient Temp (C)")}, .name = "ddAmbTemp",
      .value = 45, .decimals = 0, .hint = QStringLiteral("Ambient Temperature around Busbar"), .helpContext = 4})
      .into(ambientCaption, ddAmbTemp);
  // clang-format on
  ddAmbTemp->setLimits(0, 90);
  // Width, thickness and length share the bar-size limits, and the current takes the general
  // quantity limits.
  for (TNumberEdit* size : {ddwidth, ddthickness, ddlength}) setFieldLimits(*size, api::kBarSize);
  setFieldLimits(*ddcurrent, api::kQuantity);

  // Beside the width/thickness/length group and beside the ambient field.
  metricSection =
      makeCheckBox(this, QStringLiteral("MetricCheckBox1"), QStringLiteral("Metric"), QRect(252, 43, 80, 20));
  // Both toggles start ticked, to match the mm, M and C captions and the values given to the rows
  // above.
  metricSection->setChecked(true);
  metricAmbient =
      makeCheckBox(this, QStringLiteral("MetricCheckBox2"), QStringLiteral("Celcius"), QRect(252, 153, 80, 20));
  metricAmbient->setChecked(true);
  setHelpSection(metricSection, QStringLiteral("metric"));
  setHelpSection(metricAmbient, QStringLiteral("celsius"));

  overloadWarning = makeLabel(this, QStringLiteral("Label9"), QString(), layout.warning);
  makeWarningLabel(overloadWarning);

  // All five inputs share the same key and change handlers, so an edit of any one, the ambient
  // included, empties the results.
  for (TNumberEdit* f : {ddwidth, ddthickness, ddlength, ddcurrent, ddAmbTemp}) {
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TBarInputs::KeyUp);
    connectGuarded(f, &TNumberEdit::changed, this, &TBarInputs::ddwidthChange);
  }
  // The results as they were: those of the inputs before the refused entry.
  connectGuarded(ddAmbTemp, &TNumberEdit::entryRefused, this, [this] { calculate_(); });
  connectGuarded(metricSection, &QCheckBox::clicked, this, &TBarInputs::MetricCheckBox1Click);
  connectGuarded(metricAmbient, &QCheckBox::clicked, this, &TBarInputs::MetricCheckBox2Click);
}

// The panel keeps these pointers for its whole life, and ddwidthChange dereferences each of them.
void TBarInputs::setResults(std::vector<TNumberEdit*> results) { results_ = std::move(results); }

void TBarInputs::seed() {
  // Only the bar and current are reset; the ambient and both toggles keep the user's settings.
  // Nothing is converted, so with Metric unticked the width becomes 12 inches.
  ddwidth->setValue(kSeedWidth);
  ddthickness->setValue(kSeedThickness);
  ddlength->setValue(kSeedLength);
  ddcurrent->setValue(kSeedCurrent);
}

BarSize TBarInputs::barInMetric() const {
  // Qualified with morvid:: so that it calls the free function and not this member of the same
  // name.
  return morvid::barInMetric(*ddwidth, *ddthickness, *ddlength, metricSection->isChecked());
}

double TBarInputs::currentAmps() const { return to_double(ddcurrent->value()); }

// Not const, because ambientCelsius may write the raised floor back into ddAmbTemp.
double TBarInputs::ambientInCelsius() { return to_double(ambientCelsius(*ddAmbTemp, metricAmbient->isChecked())); }

void TBarInputs::showOverload(const BusbarOverload& overload, TNumberEdit& aluminium, TNumberEdit& copper) {
  morvid::showOverload(overload, aluminium, copper, *overloadWarning);
}

void TBarInputs::KeyUp(int key) {
  // Other keys do nothing here, so typed digits leave the results empty until Enter or Tab.
  if (key == kKeyEnter || key == kKeyTab) calculate_();
}

void TBarInputs::ddwidthChange() {
  // clearResult also drops the red background, but the warning line keeps its text until the next
  // calculation.
  for (TNumberEdit* r : results_) clearResult(*r);
}

void TBarInputs::MetricCheckBox1Click() {
  // Fields are converted first and the calculation runs after. It then reads numbers and units
  // that agree; reversed, it would read the old numbers as the new units.
  toggleBarUnits(metricSection->isChecked(), *widthCaption, *ddwidth, *thicknessCaption, *ddthickness, *lengthCaption,
                 *ddlength);
  calculate_();
}

void TBarInputs::MetricCheckBox2Click() {
  // As with the section, the unit switches first so the calculation reads the converted ambient.
  toggleAmbientUnit(*ddAmbTemp, *ambientCaption, metricAmbient->isChecked());
  calculate_();
}

}  // namespace morvid
