/*
 * Builds the static power factor window for one motor and wires up its three alternative methods.
 * makeControls lays out three groups, each with input rows and a sunken result panel, puts a note
 * beside each group and adds a radio button per method. method1Click enables only the chosen group
 * and repaints the fields so that its inputs stand out. A method recomputes when its fields are
 * left while this window is active, or when Enter or Tab is released in certain fields. It writes
 * its result as KVAR text into its own panel, and a method change leaves the panel text untouched.
 */
#include "gui/powerfactor/power_factor.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "core/common/checked.h"
#include "core/common/numtext.h"
#include "core/powerfactor/static_correction.h"
#include "gui/common/accessibility.h"
#include "gui/common/colours.h"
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

// All three result panels format KVAR identically through fixed_text with these arguments.
QString kvarText(long double kvar) { return QString::fromStdString(fixed_text(kvar, 4, 1)); }

// A field of the chosen method has the palette's colour for fields; the
// others take the button face, so the eye finds the inputs that count.
void paintField(TNumberEdit* field, bool input) {
  // clearColour gives the field back the palette's own Base colour; otherwise Base takes the
  // Button colour.
  if (input)
    clearColour(field, QPalette::Base);
  else
    setRoleColour(field, QPalette::Base, QPalette::Button);
}

// A sunken, centred label that stays empty until its method first computes.
QLabel* resultPanel(QWidget* parent, const char* name, const QRect& geometry) {
  QLabel* panel = makeLabel(parent, QLatin1String(name), QString(), geometry);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  return panel;
}

// The lines are joined with newlines and word wrap is off, so the given breaks are the only ones.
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
  // Adds one caption-panel-unit row whose middle widget is a result panel. The panel pointer is
  // taken by reference so that the member, such as methodOneKvar, is set from inside the factory
  // lambda that addRow calls.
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
  methodOneGroup = new QGroupBox(QStringLiteral("Method 1 (recommended)"), c);
  methodOneGroup->setObjectName(QStringLiteral("GroupBox1"));
  methodOneGroup->setGeometry(8, 8, 300, 130);
  magcurrent = addFieldRow(methodOneGroup, columns, 26, {.caption = {"Label1", QStringLiteral("Magnetising Current")},
      .name = "magcurrent", .value = 0, .decimals = 0, .unit = {"Label2", QStringLiteral("Amps")}}).field;
  QLabel* small =
      makeLabel(methodOneGroup, QStringLiteral("Label3"), QStringLiteral("(Open shaft current)"), QRect(10, 44, 140, 14));
  // The hint under the magnetising current caption is drawn at 0.8 of the label's font size.
  small->setFont(scaledFont(small->font(), 0.8));
  suppvolt = addFieldRow(methodOneGroup, columns, 64, {.caption = {"Label4", QStringLiteral("Supply Voltage")},
      .name = "suppvolt", .value = 400, .decimals = 0, .unit = {"Label5", QStringLiteral("Volts")}}).field;
  result(methodOneGroup, methodOneKvar, "KVAR_1", 98, "Label6", "Label7");
  magcurrent->setToolTip(QStringLiteral("Rated magnetising current of motor."));
  suppvolt->setToolTip(QStringLiteral("Rated supply voltage of motor."));

  methodTwoGroup = new QGroupBox(QStringLiteral("Method 2"), c);
  methodTwoGroup->setObjectName(QStringLiteral("GroupBox2"));
  methodTwoGroup->setGeometry(8, 146, 300, 156);
  motor_rate = addFieldRow(methodTwoGroup, columns, 26, {.caption = {"Label8", QStringLiteral("Motor Rating")},
      .name = "motor_rate", .value = 0, .decimals = 0, .unit = {"Label9", QStringLiteral("KW")}}).field;
  motor_eff = addFieldRow(methodTwoGroup, columns, 56, {.caption = {"Label10", QStringLiteral("1/2 Load Efficiency")},
      .name = "motor_eff", .value = 89, .decimals = 1, .unit = {"Label11", QStringLiteral("%")}}).field;
  motor_pf = addFieldRow(methodTwoGroup, columns, 86, {.caption = {"Label12", QStringLiteral("1/2 Load Power Factor")},
      .name = "motor_pf", .value = 0.75L, .decimals = 3}).field;
  result(methodTwoGroup, methodTwoKvar, "KVAR_2", 122, "Label13", "Label14");

  methodThreeGroup = new QGroupBox(QStringLiteral("Method 3 (table)"), c);
  methodThreeGroup->setObjectName(QStringLiteral("GroupBox3"));
  methodThreeGroup->setGeometry(8, 310, 300, 120);
  tableMotorRating = addFieldRow(methodThreeGroup, columns, 26, {.caption = {"Label15", QStringLiteral("Motor Rating")},
      .name = "MotorRate1", .value = 0, .decimals = 1, .unit = {"Label16", QStringLiteral("KW")}}).field;
  MotorPole = addFieldRow(methodThreeGroup, columns, 56, {.caption = {"Label17", QStringLiteral("Motor Poles")},
      .name = "MotorPole", .value = 2, .decimals = 0}).field;
  result(methodThreeGroup, methodThreeKvar, "KVAR_3", 88, "Label18", "Label19");
  // clang-format on
  MotorPole->setAllowNegative(false);
  MotorPole->setMaxDecimals(0);
  // Methods 2 and 3 both ask for the rating, and each method has its own
  // result: a screen reader hears which method a control belongs to.
  setAccessibleCaption(motor_rate, QStringLiteral("Motor Rating, method 2 (KW)"));
  setAccessibleCaption(tableMotorRating, QStringLiteral("Motor Rating, method 3 table (KW)"));
  makeAccessibleResult(methodOneKvar, QStringLiteral("Power Factor Correction, method 1"), QStringLiteral("KVAR"));
  makeAccessibleResult(methodTwoKvar, QStringLiteral("Power Factor Correction, method 2"), QStringLiteral("KVAR"));
  makeAccessibleResult(methodThreeKvar, QStringLiteral("Power Factor Correction, method 3 table"),
                       QStringLiteral("KVAR"));

  // Only the Method 1 and 2 fields act on Enter and get the field help context here; the two table
  // fields are left out.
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
  methodThreeNote =
      note(c, "Memo3",
           {QStringLiteral("This table is for guidance "), QStringLiteral("purposes only. Correct value "),
            QStringLiteral("dependant on individual motor "), QStringLiteral("characteristics. (Max 185 kW)")},
           QRect(316, 310, 212, 120), Qt::AlignLeft);

  useMethodOne = makeRadioButton(c, QStringLiteral("Method1"), QStringLiteral("Use Method 1"), QRect(12, 440, 110, 22));
  useMethodTwo =
      makeRadioButton(c, QStringLiteral("Method2"), QStringLiteral("Use Method 2"), QRect(126, 440, 110, 22));
  useTable = makeRadioButton(c, QStringLiteral("Method3"), QStringLiteral("Use Table"), QRect(240, 440, 100, 22));
  // Method 1 starts checked, which matches the group states and colours set further down.
  useMethodOne->setChecked(true);
  Exit = makeButton(c, QStringLiteral("Exit"), QStringLiteral("Exit"), QRect(438, 438, 90, 26));

  // The rest of the window opens the same topic, each method at its own
  // section: a field finds the section of its group.
  setHelpContext(this, help_topic::kPowerFactor, QStringLiteral("static"));
  // Pairs each group with its radio button and help section, so both open the same section.
  const struct {
    QGroupBox* group;
    QRadioButton* choice;
    QString section;
  } methods[] = {{methodOneGroup, useMethodOne, QStringLiteral("method-1")},
                 {methodTwoGroup, useMethodTwo, QStringLiteral("method-2")},
                 {methodThreeGroup, useTable, QStringLiteral("method-3")}};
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
  methodTwoGroup->setEnabled(false);
  // Method 3's fields are painted as inactive even though their group stays enabled, while Method
  // 2's group is disabled outright.
  for (TNumberEdit* f : {motor_rate, motor_eff, motor_pf, tableMotorRating, MotorPole}) paintField(f, false);
  for (TNumberEdit* f : {magcurrent, suppvolt}) paintField(f, true);

  // Leaving a field means moving to another control of this window.  The
  // focus also goes when another window takes over, the error box of this
  // very calculation among them; recomputing then would only repeat the box.
  auto onExit = [this](TNumberEdit* f, void (TPowerFactor::*handler)()) {
    connectGuarded(f, &TNumberEdit::focusLeft, this, [this, handler] {
      if (isActiveWindow()) (this->*handler)();
    });
  };
  // Method 1 recomputes both when either field is left and when Enter or Tab is released in either
  // of them.
  for (TNumberEdit* f : {magcurrent, suppvolt}) {
    onExit(f, &TPowerFactor::magcurrentExit);
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TPowerFactor::suppvoltKeyUp);
  }
  // Leaving any of the three Method 2 fields recomputes, but only motor_pf reacts to keys.
  for (TNumberEdit* f : {motor_rate, motor_eff, motor_pf}) onExit(f, &TPowerFactor::motor_rateExit);
  connectGuarded(motor_pf, &TNumberEdit::keyReleased, this, &TPowerFactor::motor_pfKeyUp);
  // Method 3 has no focus-left hook: it recomputes only on Enter or Tab in its two fields.
  for (TNumberEdit* f : {tableMotorRating, MotorPole})
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TPowerFactor::MotorRate1KeyUp);
  // All three radio buttons share one handler, which reads every checked state itself, so it does
  // not matter which button fired.
  for (QRadioButton* b : {useMethodOne, useMethodTwo, useTable})
    connectGuarded(b, &QRadioButton::clicked, this, &TPowerFactor::method1Click);
  connectGuarded(Exit, &QPushButton::clicked, this, &TPowerFactor::ExitClick);
}

void TPowerFactor::calculateMethod1() {
  // The field values go to MagnetisingKVAR directly, without the to_double conversion that Method
  // 2 needs.
  methodOneKvar->setText(kvarText(MagnetisingKVAR(magcurrent->value(), suppvolt->value())));
}

void TPowerFactor::calculateMethod2() {
  // Calc_KVAR works in double, so each field value is converted first.
  const double kvar =
      Calc_KVAR(to_double(motor_rate->value()), to_double(motor_eff->value()), to_double(motor_pf->value()));
  methodTwoKvar->setText(kvarText(kvar));
}

void TPowerFactor::calculateMethod3() {
  const TableLookup t = TableKVAR(tableMotorRating->value(), MotorPole->value());
  // When the pole count is not one the table knows, the field is reset to 2 and the panel shows
  // "0", so no stale result remains.
  if (!t.valid_poles) {
    MotorPole->setValue(2);
    methodThreeKvar->setText(QStringLiteral("0"));
    return;
  }
  // When the rating is beyond the table, the field is rewritten to kTableMaxKw and the panel shows
  // the kvar that the lookup returned.
  if (t.beyond_table) tableMotorRating->setValue(kTableMaxKw);
  methodThreeKvar->setText(kvarText(t.kvar));
}

void TPowerFactor::magcurrentExit() { calculateMethod1(); }

void TPowerFactor::suppvoltKeyUp(int key) {
  // Only Enter and Tab trigger a recompute, so typing digits does not recompute on every key.
  if (key == kKeyEnter || key == kKeyTab) calculateMethod1();
}

void TPowerFactor::motor_rateExit() { calculateMethod2(); }

void TPowerFactor::motor_pfKeyUp(int key) {
  if (key == kKeyEnter || key == kKeyTab) calculateMethod2();
}

void TPowerFactor::MotorRate1KeyUp(int key) {
  if (key == kKeyEnter || key == kKeyTab) calculateMethod3();
}

// Disables every group and paints every field inactive, then re-enables the group of the checked
// button. Radio buttons sharing a parent are exclusive, so at most one block runs. Unlike the
// initial state, choosing Method 1 here leaves the Method 3 group disabled.
void TPowerFactor::method1Click() {
  for (QGroupBox* g : {methodOneGroup, methodTwoGroup, methodThreeGroup}) g->setEnabled(false);
  for (TNumberEdit* f : {magcurrent, suppvolt, motor_rate, tableMotorRating, MotorPole, motor_eff, motor_pf})
    paintField(f, false);
  if (useMethodOne->isChecked()) {
    methodOneGroup->setEnabled(true);
    for (TNumberEdit* f : {magcurrent, suppvolt}) paintField(f, true);
  }
  if (useMethodTwo->isChecked()) {
    methodTwoGroup->setEnabled(true);
    for (TNumberEdit* f : {motor_rate, motor_eff, motor_pf}) paintField(f, true);
  }
  if (useTable->isChecked()) {
    methodThreeGroup->setEnabled(true);
    for (TNumberEdit* f : {tableMotorRating, MotorPole}) paintField(f, true);
  }
}

// Closing goes through the window's normal close path.
void TPowerFactor::ExitClick() { close(); }

}  // namespace morvid
