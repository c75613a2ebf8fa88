#include "gui/busbar/bb_volt_drop.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/busbar/volt_drop.h"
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

TbbVoltDrop::TbbVoltDrop(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("bbVoltDrop"));
  setWindowTitle(QStringLiteral(" Busbar Calculated Voltage Drop"));
  // An ordinary window: the user may resize or maximise it.
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setSizeable(true);
  setClientSize(638, 375);

  QFrame* panel = makePanel(client(), QStringLiteral("Panel1"), QRect(0, 0, 638, 375), QFrame::Raised);
  auto* fill = new QVBoxLayout(client());
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(panel);

  Image1 = new TBarDrawing(panel);
  Image1->setGeometry(10, 12, 250, 210);

  QFrame* bevel = makePanel(panel, QStringLiteral("Bevel1"), QRect(272, 8, 358, 232), QFrame::Sunken);

  auto input = [&](TNumberEdit*& field, const char* name, QLabel*& label, const char* labelName, const QString& caption,
                   const QString& hint, int context, long double value, int decimals, int y) {
    label = makeLabel(bevel, QLatin1String(labelName), caption, QRect(10, y + 3, 136, 16));
    field = makeNumberEdit(bevel, QLatin1String(name), QRect(150, y, 90, 22), decimals, value);
    field->setToolTip(hint);
    setHelpContext(field, context);
  };
  input(ddwidth, "ddwidth", Label1, "Label1", QStringLiteral("Width (mm)"), QStringLiteral("Busbar Width"), 2, 12, 1,
        12);
  input(ddthickness, "ddthickness", Label2, "Label2", QStringLiteral("Thickness (mm)"),
        QStringLiteral("Busbar Thickness"), 3, 3, 1, 42);
  input(ddlength, "ddlength", Label3, "Label3", QStringLiteral("Length (M)"), QStringLiteral("Busbar Length"), 7, 1, 2,
        72);
  input(ddcurrent, "ddcurrent", Label4, "Label4", QStringLiteral("Current (Amps)"),
        QStringLiteral("Current through Busbar"), 8, 80, 1, 112);
  input(ddAmbTemp, "ddAmbTemp", Label10, "Label10", QStringLiteral("Ambient Temp (C)"),
        QStringLiteral("Ambient Temperature around Busbar"), 4, 45, 0, 152);
  ddAmbTemp->setLimits(0, 90);

  // Beside the thickness field and beside the ambient field.
  MetricCheckBox1 =
      makeCheckBox(bevel, QStringLiteral("MetricCheckBox1"), QStringLiteral("Metric"), QRect(252, 43, 80, 20));
  MetricCheckBox1->setChecked(true);
  MetricCheckBox2 =
      makeCheckBox(bevel, QStringLiteral("MetricCheckBox2"), QStringLiteral("Celcius"), QRect(252, 153, 80, 20));
  MetricCheckBox2->setChecked(true);

  Label9 = makeLabel(bevel, QStringLiteral("Label9"), QString(), QRect(10, 198, 338, 20));
  makeWarningLabel(Label9);

  auto result = [&](TNumberEdit*& field, const char* name, QLabel*& label, const char* labelName,
                    const QString& caption, QLabel*& unit, const char* unitName, const QString& hint, int context,
                    long double value, int y) {
    label = makeLabel(panel, QLatin1String(labelName), caption, QRect(300, y + 3, 90, 16));
    field = makeNumberEdit(panel, QLatin1String(name), QRect(400, y, 110, 22), 3, value);
    makeResultField(field);
    field->setToolTip(hint);
    setHelpContext(field, context);
    unit = makeLabel(panel, QLatin1String(unitName), QStringLiteral("Volts"), QRect(518, y + 3, 60, 16));
  };
  result(AlDissipation, "AlDissipation", Label5, "Label5", QStringLiteral("Aluminium"), Label7, "Label7",
         QStringLiteral("Votage Drop in Aluminium Busbar"), 9, 4.7L, 252);
  result(CuDissipation, "CuDissipation", Label6, "Label6", QStringLiteral("Copper"), Label8, "Label8",
         QStringLiteral("Voltage Drop in Copper Busbar"), 10, 3.1L, 284);

  // The circuit, in one row along the bottom left.
  SingleBar =
      makeRadioButton(panel, QStringLiteral("SingleBar"), QStringLiteral("Single Bar"), QRect(16, 336, 110, 22));
  SingleBar->setToolTip(QStringLiteral("Voltage Drop on Single bar"));
  SingleBar->setChecked(true);
  SinglePhase =
      makeRadioButton(panel, QStringLiteral("SinglePhase"), QStringLiteral("Single Phase"), QRect(136, 336, 120, 22));
  SinglePhase->setToolTip(QStringLiteral("Voltage Drop on Single Phase circuit"));
  ThreePhase =
      makeRadioButton(panel, QStringLiteral("ThreePhase"), QStringLiteral("Three Phase"), QRect(266, 336, 120, 22));
  ThreePhase->setToolTip(QStringLiteral("Voltage Drop on Three phase circuit."));

  Button1 = makeButton(panel, QStringLiteral("Button1"), QStringLiteral("E&xit"), QRect(530, 334, 90, 28));

  for (TNumberEdit* f : {ddwidth, ddthickness, ddlength, ddcurrent, ddAmbTemp}) {
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TbbVoltDrop::edit1KeyUp);
    connectGuarded(f, &TNumberEdit::changed, this, &TbbVoltDrop::ddwidthChange);
  }
  connectGuarded(MetricCheckBox1, &QCheckBox::clicked, this, &TbbVoltDrop::MetricCheckBox1Click);
  connectGuarded(MetricCheckBox2, &QCheckBox::clicked, this, &TbbVoltDrop::MetricCheckBox2Click);
  for (QRadioButton* b : {SingleBar, SinglePhase, ThreePhase})
    connectGuarded(b, &QRadioButton::clicked, this, &TbbVoltDrop::ThreePhaseClick);
  connectGuarded(Button1, &QPushButton::clicked, this, &TbbVoltDrop::Button1Click);
}

void TbbVoltDrop::calculate_vdrop() {
  const BarSize bar = barInMetric(*ddwidth, *ddthickness, *ddlength, MetricCheckBox1->isChecked());
  const double I = to_double(ddcurrent->value());
  const double T = to_double(ambientCelsius(*ddAmbTemp, MetricCheckBox2->isChecked()));
  BusbarCircuit circuit = BusbarCircuit::SingleBar;
  if (SinglePhase->isChecked()) {
    circuit = BusbarCircuit::SinglePhase;
  } else if (ThreePhase->isChecked()) {
    circuit = BusbarCircuit::ThreePhase;
  }

  using Stage = BusbarDrop::Stage;
  const BusbarDrop d = drop_busbar(bar.width, bar.thickness, bar.length, I, T, circuit);
  if (d.reached >= Stage::Overload) showOverload(d.overload, *AlDissipation, *CuDissipation, *Label9);
  if (d.reached >= Stage::All) {
    writeResult(*AlDissipation, d.aluminium_volts, 3);
    writeResult(*CuDissipation, d.copper_volts, 3);
  }
  if (d.fault) throw FloatError(*d.fault);
}

void TbbVoltDrop::prepareFromMenu() {
  ddwidth->setValue(kSeedWidth);
  ddthickness->setValue(kSeedThickness);
  ddlength->setValue(kSeedLength);
  ddcurrent->setValue(kSeedCurrent);
  guard([this] { calculate_vdrop(); });
}

void TbbVoltDrop::edit1KeyUp(int key) {
  if (key == kKeyEnter || key == kKeyTab) calculate_vdrop();
}

void TbbVoltDrop::ddwidthChange() {
  // The warning line keeps its text until the next calculation.
  clearResult(*AlDissipation);
  clearResult(*CuDissipation);
}

void TbbVoltDrop::MetricCheckBox1Click() {
  toggleBarUnits(MetricCheckBox1->isChecked(), *Label1, *ddwidth, *Label2, *ddthickness, *Label3, *ddlength);
  calculate_vdrop();
}

void TbbVoltDrop::MetricCheckBox2Click() {
  toggleAmbientUnit(*ddAmbTemp, *Label10, MetricCheckBox2->isChecked());
  calculate_vdrop();
}

void TbbVoltDrop::ThreePhaseClick() { calculate_vdrop(); }

void TbbVoltDrop::Button1Click() { close(); }

}  // namespace morvid
