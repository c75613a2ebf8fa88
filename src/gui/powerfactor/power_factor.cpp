#include "gui/powerfactor/power_factor.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "core/common/checked.h"
#include "core/common/numtext.h"
#include "core/powerfactor/static_correction.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/number_edit.h"
#include "gui/common/rows.h"
#include "gui/common/widgets.h"

namespace morvid {

namespace {

QString kvarText(long double kvar) { return QString::fromStdString(fixed_text(kvar, 4, 1)); }

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

// A field of the chosen method is white; the others take the button face,
// so the eye finds the inputs that count.
void paintField(TNumberEdit* field, bool input) {
  QPalette p = field->palette();
  p.setColor(QPalette::Base, input ? QColor(Qt::white) : buttonFace());
  field->setPalette(p);
}

QLabel* resultPanel(QWidget* parent, const char* name, const QRect& geometry) {
  QLabel* panel = makeLabel(parent, QLatin1String(name), QString(), geometry);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  return panel;
}

QLabel* note(QWidget* parent, const char* name, const QStringList& lines, const QRect& geometry,
             Qt::Alignment alignment) {
  QLabel* label = makeLabel(parent, QLatin1String(name), lines.join(QLatin1Char('\n')), geometry);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setWordWrap(false);
  return label;
}

}  // namespace

TPowerFactor::TPowerFactor(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("PowerFactor"));
  setWindowTitle(QStringLiteral("Power Factor Correction Calculations."));
  setClientSize(536, 472);

  buildControls([this] { makeControls(); });
}

void TPowerFactor::makeControls() {
  QWidget* c = client();
  // One row: caption, field, unit.
  constexpr RowColumns columns{
      .captionX = 10, .captionWidth = 156, .fieldX = 166, .fieldWidth = 68, .unitX = 238, .unitWidth = 50};
  const auto result = [&](QGroupBox* group, QLabel*& panel, const char* name, int y, const char* captionName,
                          const char* unitName) {
    addRow(group, columns, y, {captionName, QStringLiteral("Power Factor Correction")},
           [&](const QRect& geometry) {
             panel = resultPanel(group, name, geometry);
             return panel;
           },
           {unitName, QStringLiteral("KVAR")});
  };

  // clang-format off
  GroupBox1 = new QGroupBox(QStringLiteral("Method 1 (recommended)"), c);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 300, 130);
  magcurrent = addFieldRow(GroupBox1, columns, 26, {.caption = {"Label1", QStringLiteral("Magnetising Current")},
      .name = "magcurrent", .value = 0, .decimals = 0, .unit = {"Label2", QStringLiteral("Amps")}}).field;
  QLabel* small =
      makeLabel(GroupBox1, QStringLiteral("Label3"), QStringLiteral("(Open shaft current)"), QRect(10, 44, 140, 14));
  small->setFont(scaledFont(small->font(), 0.8));
  suppvolt = addFieldRow(GroupBox1, columns, 64, {.caption = {"Label4", QStringLiteral("Supply Voltage")},
      .name = "suppvolt", .value = 400, .decimals = 0, .unit = {"Label5", QStringLiteral("Volts")}}).field;
  result(GroupBox1, KVAR_1, "KVAR_1", 98, "Label6", "Label7");
  magcurrent->setToolTip(QStringLiteral("Rated magnetising current of motor."));
  suppvolt->setToolTip(QStringLiteral("Rated supply voltage of motor."));

  GroupBox2 = new QGroupBox(QStringLiteral("Method 2"), c);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(8, 146, 300, 156);
  motor_rate = addFieldRow(GroupBox2, columns, 26, {.caption = {"Label8", QStringLiteral("Motor Rating")},
      .name = "motor_rate", .value = 0, .decimals = 0, .unit = {"Label9", QStringLiteral("KW")}}).field;
  motor_eff = addFieldRow(GroupBox2, columns, 56, {.caption = {"Label10", QStringLiteral("1/2 Load Efficiency")},
      .name = "motor_eff", .value = 89, .decimals = 1, .unit = {"Label11", QStringLiteral("%")}}).field;
  motor_pf = addFieldRow(GroupBox2, columns, 86, {.caption = {"Label12", QStringLiteral("1/2 Load Power Factor")},
      .name = "motor_pf", .value = 0.75L, .decimals = 3}).field;
  result(GroupBox2, KVAR_2, "KVAR_2", 122, "Label13", "Label14");

  GroupBox3 = new QGroupBox(QStringLiteral("Method 3 (table)"), c);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setGeometry(8, 310, 300, 120);
  MotorRate1 = addFieldRow(GroupBox3, columns, 26, {.caption = {"Label15", QStringLiteral("Motor Rating")},
      .name = "MotorRate1", .value = 0, .decimals = 1, .unit = {"Label16", QStringLiteral("KW")}}).field;
  MotorPole = addFieldRow(GroupBox3, columns, 56, {.caption = {"Label17", QStringLiteral("Motor Poles")},
      .name = "MotorPole", .value = 2, .decimals = 0}).field;
  result(GroupBox3, KVAR_3, "KVAR_3", 88, "Label18", "Label19");
  // clang-format on
  MotorPole->setAllowNegative(false);
  MotorPole->setMaxDecimals(0);

  for (TNumberEdit* f : {magcurrent, suppvolt, motor_rate, motor_eff, motor_pf}) {
    f->setActOnEnter(true);
    setHelpContext(f, help_topic::kPowerFactor);
  }

  methodOneNote =
      note(c, "Memo1",
           {QStringLiteral("Use method 1 if you know the "), QStringLiteral("magnetising current of the motor, "),
            QStringLiteral("or if you can measure the open "), QStringLiteral("shaft current of the motor.")},
           QRect(316, 8, 212, 130), Qt::AlignHCenter);
  methodTwoNote =
      note(c, "Memo2",
           {QStringLiteral("Only use method 2 if you are "), QStringLiteral("unable to use method 1. Values "),
            QStringLiteral("used must come from the motor "), QStringLiteral("data sheets,  DO NOT GUESS "),
            QStringLiteral("or use estimations.")},
           QRect(316, 146, 212, 156), Qt::AlignHCenter);
  Memo3 = note(c, "Memo3",
               {QStringLiteral("This table is for guidance "), QStringLiteral("purposes only. Correct value "),
                QStringLiteral("dependant on individual motor "), QStringLiteral("characteristics. (Max 185 kW)")},
               QRect(316, 310, 212, 120), Qt::AlignLeft);

  Method1 = makeRadioButton(c, QStringLiteral("Method1"), QStringLiteral("Use Method 1"), QRect(12, 440, 110, 22));
  Method2 = makeRadioButton(c, QStringLiteral("Method2"), QStringLiteral("Use Method 2"), QRect(126, 440, 110, 22));
  Method3 = makeRadioButton(c, QStringLiteral("Method3"), QStringLiteral("Use Table"), QRect(240, 440, 100, 22));
  Method1->setChecked(true);
  Exit = makeButton(c, QStringLiteral("Exit"), QStringLiteral("Exit"), QRect(438, 438, 90, 26));

  // The rest of the window opens the same topic, each method at its own
  // section: a field finds the section of its group.
  setHelpContext(this, help_topic::kPowerFactor, QStringLiteral("static"));
  const struct {
    QGroupBox* group;
    QRadioButton* choice;
    QString section;
  } methods[] = {{GroupBox1, Method1, QStringLiteral("method-1")},
                 {GroupBox2, Method2, QStringLiteral("method-2")},
                 {GroupBox3, Method3, QStringLiteral("method-3")}};
  for (const auto& m : methods) {
    setHelpSection(m.group, m.section);
    setHelpSection(m.choice, m.section);
  }
  // Fields with a topic of their own stop the search for a section there.
  for (TNumberEdit* f : {magcurrent, suppvolt}) setHelpSection(f, QStringLiteral("method-1"));
  for (TNumberEdit* f : {motor_rate, motor_eff, motor_pf}) setHelpSection(f, QStringLiteral("method-2"));

  // The initial state: Method 1 chosen; the Method 2 group disabled; the
  // Method 3 group enabled though its fields wear the button face, so they
  // take input before Method 3 is chosen.
  GroupBox2->setEnabled(false);
  for (TNumberEdit* f : {motor_rate, motor_eff, motor_pf, MotorRate1, MotorPole}) paintField(f, false);
  for (TNumberEdit* f : {magcurrent, suppvolt}) paintField(f, true);

  // Leaving a field means moving to another control of this window.  The
  // focus also goes when another window takes over, the error box of this
  // very calculation among them; recomputing then would only repeat the box.
  auto onExit = [this](TNumberEdit* f, void (TPowerFactor::*handler)()) {
    connectGuarded(f, &TNumberEdit::focusLeft, this, [this, handler] {
      if (isActiveWindow()) (this->*handler)();
    });
  };
  for (TNumberEdit* f : {magcurrent, suppvolt}) {
    onExit(f, &TPowerFactor::magcurrentExit);
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TPowerFactor::suppvoltKeyUp);
  }
  for (TNumberEdit* f : {motor_rate, motor_eff, motor_pf}) onExit(f, &TPowerFactor::motor_rateExit);
  connectGuarded(motor_pf, &TNumberEdit::keyReleased, this, &TPowerFactor::motor_pfKeyUp);
  for (TNumberEdit* f : {MotorRate1, MotorPole})
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TPowerFactor::MotorRate1KeyUp);
  for (QRadioButton* b : {Method1, Method2, Method3})
    connectGuarded(b, &QRadioButton::clicked, this, &TPowerFactor::method1Click);
  connectGuarded(Exit, &QPushButton::clicked, this, &TPowerFactor::ExitClick);
}

bool TPowerFactor::paintedAsInput(const TNumberEdit* field) {
  return field->palette().color(QPalette::Base) == QColor(Qt::white);
}

void TPowerFactor::calculateMethod1() {
  ensureBuilt();
  KVAR_1->setText(kvarText(MagnetisingKVAR(magcurrent->value(), suppvolt->value())));
}

void TPowerFactor::calculateMethod2() {
  ensureBuilt();
  const double kvar =
      Calc_KVAR(to_double(motor_rate->value()), to_double(motor_eff->value()), to_double(motor_pf->value()));
  KVAR_2->setText(kvarText(kvar));
}

void TPowerFactor::calculateMethod3() {
  ensureBuilt();
  const TableLookup t = TableKVAR(MotorRate1->value(), MotorPole->value());
  if (!t.valid_poles) {
    MotorPole->setValue(2);
    KVAR_3->setText(QStringLiteral("0"));
    return;
  }
  if (t.beyond_table) MotorRate1->setValue(kTableMaxKw);
  KVAR_3->setText(kvarText(t.kvar));
}

void TPowerFactor::magcurrentExit() { calculateMethod1(); }

void TPowerFactor::suppvoltKeyUp(int key) {
  ensureBuilt();
  if (key == kKeyEnter || key == kKeyTab) calculateMethod1();
}

void TPowerFactor::motor_rateExit() { calculateMethod2(); }

void TPowerFactor::motor_pfKeyUp(int key) {
  ensureBuilt();
  if (key == kKeyEnter || key == kKeyTab) calculateMethod2();
}

void TPowerFactor::MotorRate1KeyUp(int key) {
  ensureBuilt();
  if (key == kKeyEnter || key == kKeyTab) calculateMethod3();
}

void TPowerFactor::method1Click() {
  ensureBuilt();
  for (QGroupBox* g : {GroupBox1, GroupBox2, GroupBox3}) g->setEnabled(false);
  for (TNumberEdit* f : {magcurrent, suppvolt, motor_rate, MotorRate1, MotorPole, motor_eff, motor_pf})
    paintField(f, false);
  if (Method1->isChecked()) {
    GroupBox1->setEnabled(true);
    for (TNumberEdit* f : {magcurrent, suppvolt}) paintField(f, true);
  }
  if (Method2->isChecked()) {
    GroupBox2->setEnabled(true);
    for (TNumberEdit* f : {motor_rate, motor_eff, motor_pf}) paintField(f, true);
  }
  if (Method3->isChecked()) {
    GroupBox3->setEnabled(true);
    for (TNumberEdit* f : {MotorRate1, MotorPole}) paintField(f, true);
  }
}

void TPowerFactor::ExitClick() { close(); }

}  // namespace morvid
