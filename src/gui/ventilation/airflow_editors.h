#pragma once

// The fan and heatsink data editors: the names on the left, the eleven
// (air flow, pressure) points in two framed columns on the right, each with
// the list of units its numbers are typed in.  The two editors differ only
// in data (caption, size, border, names, pressure units), so one design
// builds both.  Each edits a copy of a record handed to it (edit) and hands
// back what the user left; neither has a Cancel: whatever they show when
// they close is what the cooling fan window stores.

#include <QString>
#include <QStringList>
#include <QVector>

#include "core/ventilation/airflow_records.h"
#include "gui/common/editor_window.h"

class QLineEdit;
class QPushButton;

namespace morvid {

class TPointColumn;

struct AirflowNameRow {
  QString labelName{};
  QString caption{};
  QString fieldName{};
};

struct AirflowEditorDesign {
  QString objectName{};
  QString caption{};
  int clientWidth = 0;
  int clientHeight = 0;
  bool sizeable = false;
  QVector<AirflowNameRow> names{};  // top to bottom
  QStringList pressureUnits{};
  int helpContext = 0;
};

class TAirflowEditor : public TEditorWindow {
  Q_OBJECT

 public:
  TAirflowEditor(const AirflowEditorDesign& design, QWidget* parent);

  // The two columns of points.
  TPointColumn* flowColumn() { return flow_; }
  TPointColumn* pressureColumn() { return pressure_; }
  QPushButton* exitButton = nullptr;  // "Exit"

 protected:
  // A point the record cannot hold so that its file reads back (beyond a
  // double, or a single for the heatsink, or beyond what the reader takes)
  // keeps the editor open, with the focus on its field.
  void checkBeforeClosing() override;
  // The first point the record cannot hold so that its file reads back.
  virtual std::optional<AirflowFault> editorFault(const AirflowEditorValues& values) const = 0;
  QLineEdit* nameField(int row) const { return names_[row]; }
  // The two columns and their unit lists as plain values, and back.
  AirflowEditorValues points();
  void showPoints(const AirflowEditorValues& values);
  // The names, the columns and Exit; the two editors call it from their
  // builders, then take their name fields.
  void makeControls();

 private:
  AirflowEditorDesign design_;
  QVector<QLineEdit*> names_;
  TPointColumn* flow_ = nullptr;
  TPointColumn* pressure_ = nullptr;
};

// " Edit Fan Data".
class TEditFanData : public TAirflowEditor {
  Q_OBJECT

 public:
  explicit TEditFanData(QWidget* parent = nullptr);

  QLineEdit* FanManStr = nullptr;
  QLineEdit* FanTypeStr = nullptr;
  QLineEdit* FanSizeStr = nullptr;
  QLineEdit* FanVoltStr = nullptr;

  // Shows the record modally and returns it with what the user left in the
  // window (the bytes that carry no field stay).
  TFanData edit(const TFanData& record);
  // The record into the window, in stored units, "CuM/hr" and "Pa" selected.
  void showRecord(const TFanData& record);
  // The window into the record, converted from the selected units.
  void storeInto(TFanData& record);

 protected:
  std::optional<AirflowFault> editorFault(const AirflowEditorValues& values) const override;
};

// " Edit Heat Sink Data".
class TEditHSData : public TAirflowEditor {
  Q_OBJECT

 public:
  explicit TEditHSData(QWidget* parent = nullptr);

  QLineEdit* HSManStr = nullptr;
  QLineEdit* HSTypeStr = nullptr;
  QLineEdit* HSSizeStr = nullptr;

  THSData edit(const THSData& record);
  void showRecord(const THSData& record);
  void storeInto(THSData& record);

 protected:
  std::optional<AirflowFault> editorFault(const AirflowEditorValues& values) const override;
};

}  // namespace morvid
