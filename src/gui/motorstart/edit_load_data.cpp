/*
 * Builds and runs the load data editor. Four labelled text fields name the load, and a ten-row
 * point column holds its torque at 0% to 90% speed, with a list of torque units. edit() calls
 * ensureBuilt(), loads the values with showValues(), runs the window modally and returns
 * editorValues(). A change in the unit list can convert the ten torques in place through the
 * full-load torque callback stored by showValues(); PrevLoadTorqueUnits records the unit the
 * numbers are in. checkBeforeClosing() reports the fault that load_editor_fault() finds.
 */
#include "gui/motorstart/edit_load_data.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/motorstart/motor_data.h"
#include "core/motorstart/motor_start.h"
#include "core/motorstart/motor_units.h"
#include "core/motorstart/record_number.h"
#include "core/motorstart/start_faults.h"
#include "gui/common/accessibility.h"
#include "gui/common/connect.h"
#include "gui/common/field_limits.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/point_table.h"
#include "gui/common/record_text.h"
#include "gui/common/services.h"
#include "gui/common/widgets.h"
#include "gui/motorstart/unit_question.h"

namespace morvid {

namespace {

// Only y varies per row: the caption sits 4 pixels lower at x 12, and the 180-wide field sits at x
// 112. The field is then tied to its label through nameAfterCaption.
QLineEdit* labelledText(QWidget* parent, const char* labelName, const QString& caption, const char* name, int y) {
  QLabel* label = makeLabel(parent, QLatin1String(labelName), caption, QRect(12, y + 4, 100, 16));
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setGeometry(112, y, 180, 22);
  nameAfterCaption(field, label);
  return field;
}

}  // namespace

TEditLoadData::TEditLoadData(QWidget* parent) : TEditorWindow(parent) {
  setObjectName(QStringLiteral("EditLoadData"));
  setWindowTitle(QStringLiteral(" Edit Load Data"));
  setClientSize(485, 385);
  buildControls([this] { makeControls(); });
}

void TEditLoadData::makeControls() {
  QWidget* c = client();

  // Rows are 32 pixels apart, from y 16 down to 112.
  LoadType = labelledText(c, "Label1", QStringLiteral("Load Type"), "LoadType", 16);
  LoadManufact = labelledText(c, "Label2", QStringLiteral("Manufacturer"), "LoadManufact", 48);
  LoadModel = labelledText(c, "Label3", QStringLiteral("Model"), "LoadModel", 80);
  LoadRate = labelledText(c, "Label4", QStringLiteral("Rating"), "LoadRate", 112);

  PointColumnDesign torque;
  torque.name = QStringLiteral("TorqueColumn");
  torque.heading = QStringLiteral("Load\nTorque");
  torque.headingName = QStringLiteral("Label5");
  torque.fieldPrefix = QStringLiteral("LodTor");
  torque.decimals = 2;
  torque.rowLabels = QStringList{};
  // Visible row labels run from 0% to 90% in steps of 10; k = 3 gives "30%".
  for (int k = 0; k < 10; ++k) torque.rowLabels << QStringLiteral("%1%").arg(10 * k);
  torque.rowLabelPrefix = QStringLiteral("SpeedLabel");
  // Each row also gets a separate name; for k = 3 it is "30 % speed".
  for (int k = 0; k < 10; ++k) torque.rowNames << QStringLiteral("%1 % speed").arg(10 * k);
  torque.rowLabelWidth = 40;
  torque.unitListName = QStringLiteral("LTorqueUnits");
  for (const char* n : kLoadTorqueUnitNames) torque.units << QString::fromLatin1(n);
  torque.fieldWidth = 80;
  torque.rowHeight = 24;
  torqueColumn_ = new TPointColumn(c, torque, QPoint(320, 8));
  // Keeps the column's ten field pointers so the other methods can index them; row k is the torque
  // at 10·k % speed.
  for (int k = 0; k < 10; ++k) LodTor[k] = torqueColumn_->field(k);
  LTorqueUnits = torqueColumn_->unitList();
  LTorqueUnits->setToolTip(QStringLiteral("Load Torque Units."));
  // Its own topic: the load torque and its units (the cable size topic
  // would say nothing about them).
  setHelpContext(LTorqueUnits, kLoadTorqueHelpTopic);

  exitButton = makeButton(c, QStringLiteral("Button1"), QStringLiteral("Exit"), QRect(212, 345, 80, 28));

  // The rest of the editor opens the same topic, which covers the whole load.
  setHelpContext(this, kLoadTorqueHelpTopic);
  for (QWidget* w : {LoadType, LoadManufact, LoadModel, LoadRate}) setHelpSection(w, QStringLiteral("names"));
  setHelpSection(torqueColumn_, QStringLiteral("points"));
  setHelpSection(LTorqueUnits, QStringLiteral("units"));

  // A unit change in the column runs LTorqueUnitsClick, which may rewrite all ten torques.
  connectGuarded(torqueColumn_, &TPointColumn::unitChanged, this, &TEditLoadData::LTorqueUnitsClick);
  connectGuarded(exitButton, &QPushButton::clicked, this, &TEditLoadData::Button1Click);
}

LoadEditorValues TEditLoadData::editorValues() const {
  LoadEditorValues ed;
  // Reads the fields as they stand. After a failed conversion this includes the partly converted
  // numbers.
  for (int k = 0; k < 10; ++k) ed.torque[k] = LodTor[k]->value();
  ed.torque_units = torqueUnits();
  ed.load_type = recordText(LoadType->text());
  ed.manufacturer = recordText(LoadManufact->text());
  ed.model = recordText(LoadModel->text());
  ed.rating = recordText(LoadRate->text());
  return ed;
}

int TEditLoadData::torqueUnits() const { return torqueColumn_->unitIndex(); }

// The caller's values are never modified; the result is read from the fields only after the modal
// run ends.
LoadEditorValues TEditLoadData::edit(const LoadEditorValues& values, FullLoadTorque fullLoadTorque) {
  ensureBuilt();
  showValues(values, std::move(fullLoadTorque));
  showModal();
  return editorValues();
}

void TEditLoadData::showValues(const LoadEditorValues& values, FullLoadTorque fullLoadTorque) {
  fullLoadTorque_ = std::move(fullLoadTorque);
  torqueColumn_->setUnitIndex(values.torque_units);
  // Starts the recorded unit at the loaded one, so the first change converts from the unit the
  // torques were stored in.
  PrevLoadTorqueUnits = values.torque_units;
  for (int k = 0; k < 10; ++k) LodTor[k]->setValue(values.torque[k]);
  LoadType->setText(textFromRecord(values.load_type));
  LoadManufact->setText(textFromRecord(values.manufacturer));
  LoadModel->setText(textFromRecord(values.model));
  LoadRate->setText(textFromRecord(values.rating));
}

void TEditLoadData::LTorqueUnitsClick() {
  const int now = torqueUnits();
  // Choosing the unit already in use asks nothing and changes nothing.
  if (now == PrevLoadTorqueUnits) return;
  // When the user declines, the numbers stay as typed. PrevLoadTorqueUnits still moves to the new
  // unit below, so they are then read in that unit.
  if (services().yesNo(kConvertUnitsQuestion, kConvertUnitsCaption)) {
    // The full-load torque is requested only here, inside an accepted conversion; without a
    // callback it counts as 0.
    const long double flt = fullLoadTorque_ ? fullLoadTorque_() : 0.0L;
    std::array<long double, 10> values{};
    for (int k = 0; k < 10; ++k) values[k] = LodTor[k]->value();
    // The fields converted before a failure keep their new values; the
    // previous unit stays, so the next click asks again.
    auto writeBack = [&] {
      for (int k = 0; k < 10; ++k) LodTor[k]->setValue(values[k]);
    };
    try {
      convert_torques(values, PrevLoadTorqueUnits, now, flt);
    } catch (...) {
      writeBack();
      throw;
    }
    writeBack();
  }
  // Reached only after a declined question or a completed conversion, so the next change converts
  // from this unit.
  PrevLoadTorqueUnits = now;
}

void TEditLoadData::checkBeforeClosing() {
  // The values go over only when the record holds every one as its file
  // reads back and a start can take it.
  if (const std::optional<RecordFault> f = load_editor_fault(editorValues())) {
    // Only torque rows have a field to mark: a fault whose field equals at_speed("Torque", k) is
    // shown on row k.
    for (std::size_t k = 0; k < 10; ++k)
      if (f->field == at_speed("Torque", k)) refuseOnField(*LodTor[k], f->field + ": " + f->message);
    // Faults on the text fields or the unit reach only this throw, with no field marked.
    throw RunError(f->field + ": " + f->message);
  }
}

}  // namespace morvid
