/*
 * Builds the busbar dissipation window and recalculates it from the bar size, the current and the
 * ambient. The constructor creates every control and wires each input's key release and change,
 * the two unit boxes and Exit. calculate_dissipation converts the fields to metric and Celsius,
 * runs dissipate_busbar, writes whatever stages were reached, then rethrows a floating-point
 * fault. Editing an input clears the two dissipations; Tab or Enter in an input or on Exit, or a
 * unit box click, computes them again.
 */
#include "gui/busbar/dissipation.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/busbar/dissipation.h"
#include "core/common/checked.h"
#include "gui/busbar/bar_drawing.h"
#include "gui/busbar/bar_fields.h"
#include "gui/busbar/units.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/widgets.h"

namespace morvid {

namespace {

// The centring is across the given width, so callers pass the panel's own width (322 here) for the
// title to sit in its middle; the title is 22 pixels high at y 8, in fixed navy.
QLabel* panelHeading(QWidget* parent, const QString& name, const QString& text, int width) {
  QLabel* heading = makeLabel(parent, name, text, QRect(0, 8, width, 22));
  heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  QFont f = heading->font();
  f.setPixelSize(16);
  f.setBold(true);
  f.setUnderline(true);
  heading->setFont(f);
  QPalette p = heading->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 128));
  heading->setPalette(p);
  return heading;
}

}  // namespace

TDissipation::TDissipation(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("Dissipation"));
  setWindowTitle(QStringLiteral("Busbar Dissipation"));
  setClientSize(678, 471);

  QFrame* panel = makePanel(client(), QStringLiteral("Panel1"), QRect(0, 0, 678, 471), QFrame::Raised);

  Image1 = new TBarDrawing(panel);
  Image1->setGeometry(12, 12, 300, 240);

  QFrame* bevel = makePanel(panel, QStringLiteral("Bevel1"), QRect(326, 8, 344, 250), QFrame::Sunken);

  // Lays out one input row on the bevel: the caption sits 3 pixels below the field's top so their
  // text lines up, and the field is at x 150. A zero help context leaves the field without one, as
  // for the width row.
  auto input = [&](TNumberEdit*& field, const char* name, QLabel*& label, const char* labelName, const QString& caption,
                   const QString& hint, int context, long double value, int decimals, int y) {
    label = makeLabel(bevel, QLatin1String(labelName), caption, QRect(10, y + 3, 136, 16));
    field = makeNumberEdit(bevel, QLatin1String(name), QRect(150, y, 90, 22), decimals, value);
    if (!hint.isEmpty()) field->setToolTip(hint);
    if (context) setHelpContext(field, context);
  };
  input(ddwidth, "ddwidth", Label1, "Label1", QStringLiteral("Width (mm)"), QString(), 0, 12, 1, 12);
  input(ddthickness, "ddthickness", Label2, "Label2", QStringLiteral("Thickness (mm)"),
        QStringLiteral("Busbar Thickness"), 3, 3, 1, 42);
  input(ddlength, "ddlength", Label3, "Label3", QStringLiteral("Length (M)"), QStringLiteral("Busbar Length"), 7, 1, 2,
        72);
  input(ddcurrent, "ddcurrent", Label4, "Label4", QStringLiteral("Current (Amps)"),
        QStringLiteral("Current through Busbar"), 8, 80, 1, 112);
  input(ddAmbTemp, "ddAmbTemp", Label10, "Label10", QStringLiteral("Ambient Temp (C)"),
        QStringLiteral("Ambient Temperature around Busbar"), 4, 45, 0, 152);
  // Only the ambient gets limits here, and 0 to 90 suits Celsius, the unit its box starts in.
  ddAmbTemp->setLimits(0, 90);

  // Beside the width/thickness/length group and beside the ambient field.
  MetricCheckBox1 =
      makeCheckBox(bevel, QStringLiteral("MetricCheckBox1"), QStringLiteral("Metric"), QRect(252, 43, 80, 20));
  MetricCheckBox1->setChecked(true);
  MetricCheckBox2 =
      makeCheckBox(bevel, QStringLiteral("MetricCheckBox2"), QStringLiteral("Celcius"), QRect(252, 153, 80, 20));
  MetricCheckBox2->setChecked(true);

  // Stays empty until showOverload writes the overload warning into it.
  Label9 = makeLabel(bevel, QStringLiteral("Label9"), QString(), QRect(10, 204, 324, 20));
  makeWarningLabel(Label9);

  // Unlike input rows, result rows are read-only, have two decimals, start at 0 and always get a
  // help context.
  auto result = [&](QWidget* box, TNumberEdit*& field, const char* name, QLabel*& label, const char* labelName,
                    const QString& caption, const QString& hint, int context, int y) {
    label = makeLabel(box, QLatin1String(labelName), caption, QRect(16, y + 3, 90, 16));
    field = makeNumberEdit(box, QLatin1String(name), QRect(110, y, 110, 22), 2, 0);
    makeResultField(field);
    if (!hint.isEmpty()) field->setToolTip(hint);
    setHelpContext(field, context);
  };

  // Bottom right: the dissipations, in watts.
  QFrame* power = makePanel(panel, QStringLiteral("Panel2"), QRect(348, 270, 322, 150), QFrame::Sunken);
  panelHeading(power, QStringLiteral("Label13"), QStringLiteral("Busbar Power Dissipation"), 322);
  result(power, AlDissipation, "AlDissipation", Label5, "Label5", QStringLiteral("Aluminium"),
         QStringLiteral("Power dissipated in Aluminium Busbar"), 9, 56);
  result(power, CuDissipation, "CuDissipation", Label6, "Label6", QStringLiteral("Copper"),
         QStringLiteral("Power Dissipated in Copper Busbar"), 10, 96);
  Label7 = makeLabel(power, QStringLiteral("Label7"), QStringLiteral("Watts"), QRect(228, 59, 60, 16));
  Label8 = makeLabel(power, QStringLiteral("Label8"), QStringLiteral("Watts"), QRect(228, 99, 60, 16));

  // Bottom left: the time constants, in seconds (no unit shown).
  QFrame* thermal = makePanel(panel, QStringLiteral("Panel3"), QRect(8, 270, 322, 150), QFrame::Sunken);
  panelHeading(thermal, QStringLiteral("Label14"), QStringLiteral("Thermal Time Constant"), 322);
  result(thermal, AlTimeConst, "AlTimeConst", Label11, "Label11", QStringLiteral("Aluminium"), QString(), 9, 56);
  result(thermal, CuTimeConst, "CuTimeConst", Label12, "Label12", QStringLiteral("Copper"), QString(), 10, 96);

  // The result fields open with these figures; they stay until a calculation reaches the stage
  // that writes each one.
  AlDissipation->setValue(4.7L);
  CuDissipation->setValue(3.1L);
  AlTimeConst->setValue(4.7L);
  CuTimeConst->setValue(3.1L);

  Button1 = makeButton(panel, QStringLiteral("Button1"), QStringLiteral("E&xit"), QRect(294, 430, 90, 28));

  // Tab from the last input lands on Exit, whose key release recalculates
  // like the inputs'; the unit boxes come after it.
  QWidget::setTabOrder(ddAmbTemp, Button1);
  QWidget::setTabOrder(Button1, MetricCheckBox1);
  QWidget::setTabOrder(MetricCheckBox1, MetricCheckBox2);

  // Every input, not just the width, clears the dissipations through ddwidthChange when it
  // changes. Each also recalculates through Button1KeyUp on Tab or Enter.
  for (TNumberEdit* f : {ddwidth, ddthickness, ddlength, ddcurrent, ddAmbTemp}) {
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TDissipation::Button1KeyUp);
    connectGuarded(f, &TNumberEdit::changed, this, &TDissipation::ddwidthChange);
  }
  // Exit's key release comes through onKeyUp rather than a signal, so the guard is written out
  // here: a FloatError from the calculation is reported by guard instead of leaving the event.
  onKeyUp(Button1, [this](int key) { guard([&] { Button1KeyUp(key); }); });
  connectGuarded(MetricCheckBox1, &QCheckBox::clicked, this, &TDissipation::MetricCheckBox1Click);
  connectGuarded(MetricCheckBox2, &QCheckBox::clicked, this, &TDissipation::MetricCheckBox2Click);
  connectGuarded(Button1, &QPushButton::clicked, this, &TDissipation::Button1Click);
}

void TDissipation::calculate_dissipation() {
  // Each conversion reads its own unit box. For example, with Celsius unticked and 50 in the
  // field, ambientCelsius raises the field to 77 and T becomes (77 − 32) × 5 / 9 = 25.
  const BarSize bar = barInMetric(*ddwidth, *ddthickness, *ddlength, MetricCheckBox1->isChecked());
  const double I = to_double(ddcurrent->value());
  const double T = to_double(ambientCelsius(*ddAmbTemp, MetricCheckBox2->isChecked()));

  using Stage = BusbarDissipation::Stage;
  const BusbarDissipation d = dissipate_busbar(bar.width, bar.thickness, bar.length, I, T);
  // What was known before a fault is shown, in the order it was found.
  if (d.reached >= Stage::Overload) showOverload(d.overload, *AlDissipation, *CuDissipation, *Label9);
  if (d.reached >= Stage::AluminiumWatts) writeResult(*AlDissipation, d.aluminium_watts, 1);
  if (d.reached >= Stage::All) {
    writeResult(*CuDissipation, d.copper_watts, 1);
    writeResult(*AlTimeConst, d.aluminium_time_constant, 1);
    writeResult(*CuTimeConst, d.copper_time_constant, 1);
  }
  // The throw comes only after the partial results are written, so the caller's guard reports the
  // fault with those results on screen.
  if (d.fault) throw FloatError(*d.fault);
}

// The guard wraps only the calculation, so seeding always finishes before a fault can be reported.
void TDissipation::prepareFromMenu() {
  ddwidth->setValue(kSeedWidth);
  ddthickness->setValue(kSeedThickness);
  ddlength->setValue(kSeedLength);
  ddcurrent->setValue(kSeedCurrent);
  guard([this] { calculate_dissipation(); });
}

// Every other key is ignored, so typing alone never recalculates. Tab and Enter do, whether they
// come from an input or from Exit.
void TDissipation::Button1KeyUp(int key) {
  if (key == kKeyTab || key == kKeyEnter) calculate_dissipation();
}

void TDissipation::ddwidthChange() {
  // The time constants and the warning stay until the next calculation.
  clearResult(*AlDissipation);
  clearResult(*CuDissipation);
}

// The recalculation runs after toggleBarUnits, so barInMetric reads the fields with
// MetricCheckBox1's new state.
void TDissipation::MetricCheckBox1Click() {
  toggleBarUnits(MetricCheckBox1->isChecked(), *Label1, *ddwidth, *Label2, *ddthickness, *Label3, *ddlength);
  calculate_dissipation();
}

// toggleAmbientUnit rewrites the field in the new unit; for example, 45 C becomes 45 × 9 / 5 + 32
// = 113 F. The recalculation then reads that back as 45 C.
void TDissipation::MetricCheckBox2Click() {
  toggleAmbientUnit(*ddAmbTemp, *Label10, MetricCheckBox2->isChecked());
  calculate_dissipation();
}

// A click only closes the window; Exit recalculates only on a key release.
void TDissipation::Button1Click() { close(); }

}  // namespace morvid
