/*
 * Builds and runs the motor data editor. It holds names, rated power in kW or HP, line frequency,
 * pole count, full-load current, and two ten-row point columns of DOL current and torque, each
 * with its own unit list. edit() shows the values and any ratings given, runs the window modally,
 * and returns the fields together with ratings_, which CalculateMotorTorque updates on each unit
 * change. MCurrentUnitsClick serves both unit lists: it recalculates the full-load torque, then
 * offers to convert each column whose unit differs from PrevTorqueUnits or PrevCurrentUnits.
 * checkBeforeClosing() refuses the fault motor_editor_fault() reports, on the field it names.
 */
#include "gui/motorstart/edit_motor_data.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>

#include "core/motorstart/motor_units.h"
#include "core/motorstart/record_number.h"
#include "core/motorstart/start_faults.h"
#include "gui/common/accessibility.h"
#include "gui/common/connect.h"
#include "gui/common/field_limits.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/number_edit.h"
#include "gui/common/point_table.h"
#include "gui/common/record_text.h"
#include "gui/common/services.h"
#include "gui/common/widgets.h"
#include "gui/motorstart/unit_question.h"

namespace morvid {

namespace {

// Button SelectPole[i] stands for kPoleCounts[i] poles; editorValues and showValues both map
// through this table.
constexpr std::array<int, 6> kPoleCounts = {2, 4, 6, 8, 10, 12};

// Accepts any range of C strings, such as the unit name tables, and reads each as Latin-1.
QStringList unitNames(const auto& names) {
  QStringList out;
  for (const char* n : names) out << QString::fromLatin1(n);
  return out;
}

QLineEdit* makeTextField(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(QLatin1String(name));
  field->setGeometry(geometry);
  return field;
}

}  // namespace

TEditMotorData::TEditMotorData(QWidget* parent) : TEditorWindow(parent) {
  setObjectName(QStringLiteral("EditMotorData"));
  setWindowTitle(QStringLiteral(" Edit Motor Data"));
  setClientSize(500, 525);
  buildControls([this] { makeControls(); });
}

void TEditMotorData::makeControls() {
  QWidget* c = client();

  QLabel* manufacturer =
      makeLabel(c, QStringLiteral("Label1"), QStringLiteral("Motor Manufacturer"), QRect(8, 12, 120, 16));
  MotorMan = makeTextField(c, "MotorMan", QString(), QRect(130, 8, 120, 22));
  nameAfterCaption(MotorMan, manufacturer);
  QLabel* model = makeLabel(c, QStringLiteral("Label2"), QStringLiteral("Model"), QRect(8, 40, 120, 16));
  MotorMod = makeTextField(c, "MotorMod", QString(), QRect(130, 36, 120, 22));
  nameAfterCaption(MotorMod, model);

  QFrame* capacity = makePanel(c, QStringLiteral("Panel1"), QRect(8, 68, 242, 60), QFrame::Sunken);
  QLabel* capacityCaption =
      makeLabel(capacity, QStringLiteral("Label3"), QStringLiteral("Motor Capacity"), QRect(8, 4, 200, 16));
  // Starting text before showValues runs: 10 kW, 50 Hz, 20 A, with OutTorque showing "32.0 NM".
  Power = makeTextField(capacity, "Power", QStringLiteral("10"), QRect(8, 26, 70, 22));
  nameAfterCaption(Power, capacityCaption);
  SelectKW = makeRadioButton(capacity, QStringLiteral("SelectKW"), QStringLiteral("KW"), QRect(96, 28, 50, 18));
  SelectHP = makeRadioButton(capacity, QStringLiteral("SelectHP"), QStringLiteral("HP"), QRect(156, 28, 50, 18));
  SelectKW->setChecked(true);
  for (QWidget* w : {static_cast<QWidget*>(Power), static_cast<QWidget*>(SelectKW), static_cast<QWidget*>(SelectHP)})
    setHelpContext(w, help_topic::kStartCurrent, QStringLiteral("power"));

  QLabel* frequency = makeLabel(c, QStringLiteral("Label4"), QStringLiteral("Line Frequency"), QRect(8, 144, 120, 16));
  freq = makeTextField(c, "freq", QStringLiteral("50"), QRect(130, 140, 40, 22));
  freq->setToolTip(QStringLiteral("50/60Hz"));
  setHelpContext(freq, 1702);
  nameAfterCaption(freq, frequency,
                   makeLabel(c, QStringLiteral("Label5"), QStringLiteral("Hz"), QRect(176, 144, 30, 16)));

  auto* speed = new QGroupBox(QStringLiteral("Motor Speed"), c);
  speed->setObjectName(QStringLiteral("GroupBox1"));
  speed->setGeometry(8, 174, 242, 100);
  for (std::size_t i = 0; i < kPoleCounts.size(); ++i) {
    const int n = kPoleCounts[i];
    // Buttons fill two columns of three. For i = 4 (10 poles), column is 4/3 = 1 and row is 4%3 =
    // 1, giving x 12+116 = 128 and y 22+24 = 46.
    const int column = static_cast<int>(i) / 3, row = static_cast<int>(i) % 3;
    SelectPole[i] = makeRadioButton(speed, QStringLiteral("Select%1Pole").arg(n), QStringLiteral("%1 Pole").arg(n),
                                    QRect(12 + 116 * column, 22 + 24 * row, 100, 18));
  }

  QLabel* fullLoadCurrentCaption =
      makeLabel(c, QStringLiteral("Label6"), QStringLiteral("Motor Full Load Current"), QRect(8, 294, 150, 16));
  fullLoadCurrent = makeTextField(c, "Edit1", QStringLiteral("20"), QRect(160, 290, 60, 22));
  fullLoadCurrent->setToolTip(QStringLiteral("Rated Motor Current"));
  setHelpContext(fullLoadCurrent, 1703);
  nameAfterCaption(fullLoadCurrent, fullLoadCurrentCaption,
                   makeLabel(c, QStringLiteral("Label7"), QStringLiteral("Amp"), QRect(226, 294, 30, 16)));

  makeLabel(c, QStringLiteral("Label8"), QStringLiteral("Full Load Torque"), QRect(8, 328, 150, 16));
  OutTorque = makeLabel(c, QStringLiteral("OutTorque"), QStringLiteral("32.0 NM"), QRect(160, 328, 120, 16));

  // The speed of each row, left of the two columns.
  const int top = 8;
  auto* speedHeading = makeLabel(c, QStringLiteral("Label9"), QStringLiteral("Motor\nSpeed"), QRect(262, top, 50, 36));
  speedHeading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Row k's label is placed at top + 40 + 24·k + 3; k = 2 gives 8+40+48+3 = 99.
  for (int k = 0; k < 10; ++k)
    makeLabel(c, QStringLiteral("SpeedLabel%1").arg(k), QStringLiteral("%1%").arg(10 * k),
              QRect(270, top + 40 + 24 * k + 3, 40, 16));

  PointColumnDesign current;
  current.name = QStringLiteral("CurrentColumn");
  current.heading = QStringLiteral("DOL\nCurrent");
  current.headingName = QStringLiteral("Label10");
  current.fieldPrefix = QStringLiteral("MotCur");
  current.decimals = 1;
  current.unitListName = QStringLiteral("MCurrentUnits");
  current.units = unitNames(kMotorCurrentUnitNames);
  // The speeds stand left of both columns, outside them.
  for (int k = 0; k < 10; ++k) current.rowNames << QStringLiteral("%1 % speed").arg(10 * k);
  currentColumn_ = new TPointColumn(c, current, QPoint(318, top));

  // Copied from the current design, so it keeps one decimal and the row names; only the name,
  // heading, field prefix and units change.
  PointColumnDesign torque = current;
  torque.name = QStringLiteral("TorqueColumn");
  torque.heading = QStringLiteral("DOL\nTorque");
  torque.headingName = QStringLiteral("Label11");
  torque.fieldPrefix = QStringLiteral("MotTor");
  torque.unitListName = QStringLiteral("MTorqueUnits");
  torque.units = unitNames(kMotorTorqueUnitNames);
  // 88 pixels right of the current column, with the same top.
  torqueColumn_ = new TPointColumn(c, torque, QPoint(406, top));

  for (int k = 0; k < 10; ++k) {
    MotCur[k] = currentColumn_->field(k);
    MotTor[k] = torqueColumn_->field(k);
  }
  MCurrentUnits = currentColumn_->unitList();
  MTorqueUnits = torqueColumn_->unitList();
  MCurrentUnits->setToolTip(QStringLiteral("Full Voltage Start Current Units."));
  MTorqueUnits->setToolTip(QStringLiteral("Full Voltage Start Torque Units."));
  setHelpContext(MCurrentUnits, 1704);
  setHelpContext(MTorqueUnits, 1705);

  exitButton = makeButton(c, QStringLiteral("Button1"), QStringLiteral("Exit"), QRect(406, 485, 80, 28));

  // The controls without a long-standing topic open the editor's own.
  setHelpContext(this, help_topic::kMotorData);
  for (QWidget* w : {static_cast<QWidget*>(MotorMan), static_cast<QWidget*>(MotorMod)})
    setHelpSection(w, QStringLiteral("names"));
  setHelpSection(speed, QStringLiteral("poles"));
  setHelpSection(currentColumn_, QStringLiteral("points"));
  setHelpSection(torqueColumn_, QStringLiteral("points"));

  // Both lists call the same handler. It compares each column with its own recorded unit, so it
  // offers to convert any column whose unit differs.
  connectGuarded(currentColumn_, &TPointColumn::unitChanged, this, &TEditMotorData::MCurrentUnitsClick);
  connectGuarded(torqueColumn_, &TPointColumn::unitChanged, this, &TEditMotorData::MCurrentUnitsClick);
  connectGuarded(exitButton, &QPushButton::clicked, this, &TEditMotorData::Button1Click);
}

// ratings_ is returned as it stands after the modal run. When no ratings were given and no
// calculation succeeded, it still holds what an earlier edit left.
TEditMotorData::Result TEditMotorData::edit(const MotorEditorValues& values,
                                            const std::optional<MotorRatings>& ratings) {
  ensureBuilt();
  showValues(values, ratings);
  showModal();
  return {.values = editorValues(), .ratings = ratings_};
}

MotorEditorValues TEditMotorData::editorValues() const {
  MotorEditorValues ed;
  for (int k = 0; k < 10; ++k) {
    ed.current[k] = MotCur[k]->value();
    ed.torque[k] = MotTor[k]->value();
  }
  ed.current_units = currentUnits();
  ed.torque_units = torqueUnits();
  ed.frequency = recordText(freq->text());
  ed.full_load_current = recordText(fullLoadCurrent->text());
  ed.power = recordText(Power->text());
  ed.kilowatts = SelectKW->isChecked();
  // Stays 0 when no button is checked, which is what showValues produces for a pole count missing
  // from kPoleCounts.
  ed.poles = 0;
  // The first checked button in table order decides.
  for (std::size_t i = 0; i < kPoleCounts.size(); ++i)
    if (SelectPole[i]->isChecked()) {
      ed.poles = kPoleCounts[i];
      break;
    }
  ed.manufacturer = recordText(MotorMan->text());
  ed.model = recordText(MotorMod->text());
  return ed;
}

int TEditMotorData::currentUnits() const { return currentColumn_->unitIndex(); }
int TEditMotorData::torqueUnits() const { return torqueColumn_->unitIndex(); }

void TEditMotorData::showValues(const MotorEditorValues& values, const std::optional<MotorRatings>& ratings) {
  for (int k = 0; k < 10; ++k) {
    MotCur[k]->setValue(values.current[k]);
    MotTor[k]->setValue(values.torque[k]);
  }
  // Unit indices and both recorded units follow the loaded values, so the first change converts
  // from the units the numbers were stored in.
  currentColumn_->setUnitIndex(values.current_units);
  torqueColumn_->setUnitIndex(values.torque_units);
  PrevTorqueUnits = values.torque_units;
  PrevCurrentUnits = values.current_units;
  freq->setText(textFromRecord(values.frequency));
  fullLoadCurrent->setText(textFromRecord(values.full_load_current));
  Power->setText(textFromRecord(values.power));
  if (values.kilowatts)
    SelectKW->setChecked(true);
  else
    SelectHP->setChecked(true);
  // No pole count chosen shows no button checked, so the editor computes the
  // 2-pole torque the plate and morvid-cli compute, not another motor's.
  for (std::size_t i = 0; i < kPoleCounts.size(); ++i) {
    // An auto-exclusive button cannot be unchecked by setChecked(false) while it is the checked
    // one, so exclusivity is switched off around the call. For example, poles 0 leaves all six
    // buttons clear.
    SelectPole[i]->setAutoExclusive(false);
    SelectPole[i]->setChecked(kPoleCounts[i] == values.poles);
    SelectPole[i]->setAutoExclusive(true);
  }
  MotorMan->setText(textFromRecord(values.manufacturer));
  MotorMod->setText(textFromRecord(values.model));
  // A torque that could not be derived shows as nothing rather than as a
  // value from another motor.
  if (ratings) ratings_ = *ratings;
  OutTorque->setText(ratings ? QString::fromStdString(torque_label_text(ratings_.FullLoadTorque)) : QString());
}

void TEditMotorData::CalculateMotorTorque() {
  // The torque shown is the one derived now, or none when its step failed
  // (a fault in the later full-load current leaves it derived).
  const double before = ratings_.FullLoadTorque;
  // NaN marks the torque as not yet derived, so the catch can tell whether calculate_motor_torque
  // reached the torque step before failing.
  ratings_.FullLoadTorque = std::numeric_limits<double>::quiet_NaN();
  try {
    // Works from the fields as they are now, so the torque reflects edits not yet returned.
    calculate_motor_torque(editorValues(), ratings_);
  } catch (...) {
    const bool derived = !std::isnan(ratings_.FullLoadTorque);
    // If the torque step never ran, the previous torque is restored in ratings_, while the label
    // below is cleared.
    if (!derived) ratings_.FullLoadTorque = before;
    OutTorque->setText(derived ? QString::fromStdString(torque_label_text(ratings_.FullLoadTorque)) : QString());
    // Rethrowing stops MCurrentUnitsClick before any conversion, and both recorded units stay as
    // they were.
    throw;
  }
  OutTorque->setText(QString::fromStdString(torque_label_text(ratings_.FullLoadTorque)));
}

namespace {

// Converts the ten fields in place; those converted before a failure keep
// their new values.
template <class Convert>
void convertFields(const std::array<TNumberEdit*, 10>& fields, Convert convert) {
  // The fields are read into a copy and written back once. Convert must take the array by
  // reference, as the generic lambdas' auto& parameters do.
  std::array<long double, 10> values{};
  for (int k = 0; k < 10; ++k) values[k] = fields[k]->value();
  try {
    convert(values);
  } catch (...) {
    for (int k = 0; k < 10; ++k) fields[k]->setValue(values[k]);
    throw;
  }
  for (int k = 0; k < 10; ++k) fields[k]->setValue(values[k]);
}

}  // namespace

void TEditMotorData::MCurrentUnitsClick() {
  // Runs first, so both conversions below use the torque and current just derived from the fields.
  CalculateMotorTorque();
  const int torqueNow = torqueUnits();
  if (torqueNow != PrevTorqueUnits && services().yesNo(kConvertUnitsQuestion, kConvertUnitsCaption)) {
    // If the torque step failed, CalculateMotorTorque has already thrown, so this value is always
    // freshly derived.
    const long double flt = ratings_.FullLoadTorque;
    convertFields(MotTor, [&](auto& v) { convert_torques(v, PrevTorqueUnits, torqueNow, flt); });
  }
  const int currentNow = currentUnits();
  if (currentNow != PrevCurrentUnits && services().yesNo(kConvertUnitsQuestion, kConvertUnitsCaption)) {
    // The full-load current comes from the same calculate_motor_torque run as the torque.
    const long double flc = ratings_.FullLoadAmps;
    convertFields(MotCur, [&](auto& v) { convert_currents(v, PrevCurrentUnits, currentNow, flc); });
  }
  // Updated only when nothing threw. A failed torque conversion therefore skips the current
  // question and leaves both recorded units unchanged. A declined question still moves them, so
  // the numbers are then read in the new unit.
  PrevTorqueUnits = torqueUnits();
  PrevCurrentUnits = currentUnits();
}

// Maps a fault's field name to its control: the ten current and ten torque rows, then power,
// frequency and full-load current.
QWidget& TEditMotorData::fieldNamed(const std::string& name) const {
  for (std::size_t k = 0; k < 10; ++k) {
    if (name == at_speed("Current", k)) return *MotCur[k];
    if (name == at_speed("Torque", k)) return *MotTor[k];
  }
  if (name == kRatedPowerField) return *Power;
  if (name == kFrequencyField) return *freq;
  if (name == kFullLoadCurrentField) return *fullLoadCurrent;
  // Any other name, the torque unit included, falls back to the torque unit list, so every fault
  // has a control to be shown on.
  return *MTorqueUnits;
}

void TEditMotorData::checkBeforeClosing() {
  // The values go over only when the record holds every one as it reads
  // back from its file, and they give a motor: what the reader or the start
  // would refuse is refused here, on its field.
  if (const std::optional<RecordFault> f = motor_editor_fault(editorValues()))
    refuseOnField(fieldNamed(f->field), f->field + ": " + f->message);
}

}  // namespace morvid
