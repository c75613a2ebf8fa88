#pragma once

#include <array>

#include "core/motorstart/motordata.h"
#include "gui/common/window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QListWidget;

namespace morvid {

class TNumberEdit;
class TPointColumn;

// The motor data editor: name plate and the direct-on-line starting current
// and torque at ten speeds, with unit lists that convert the values on
// request.  It owns the program's one motor record and the quantities derived
// from it; the start current window shows it modally and reads both.
class TEditMotorData : public TFormBase {
  Q_OBJECT

 public:
  explicit TEditMotorData(QWidget* parent = nullptr);

  // The motor record and its derived quantities, alive for the whole run.
  TMotorData MotorData;
  MotorRatings Ratings;

  // Record to editor, then CalculateMotorTorque.
  void InitializeMotorData();
  // Editor to record; the derived quantities are not recomputed.
  void UpdateMotorData();
  // Curve values 0 in percent, names empty, then UpdateMotorData.
  void ZeroMotorData();
  // LineFrequency, FullLoadTorque, FullLoadAmps from the editor, in that
  // order (a failure leaves the later ones as they were); shows the torque.
  void CalculateMotorTorque();
  // Either unit list clicked: offers to convert the values changed in unit.
  void MCurrentUnitsClick();
  void MTorqueUnitsClick() {}
  void Button1Click();

  // What the editor shows, as plain values.
  MotorEditorValues editorValues() const;
  // The DOL currents at full precision (the start table reads these).
  std::array<long double, 10> currentValues() const;
  int currentUnits() const;
  int torqueUnits() const;

  QLineEdit* MotorMan = nullptr;
  QLineEdit* MotorMod = nullptr;
  QLineEdit* Power = nullptr;
  QRadioButton* SelectKW = nullptr;
  QRadioButton* SelectHP = nullptr;
  QLineEdit* freq = nullptr;
  std::array<QRadioButton*, 6> SelectPole{};  // Select2Pole ... Select12Pole
  std::array<TNumberEdit*, 10> MotCur{};
  std::array<TNumberEdit*, 10> MotTor{};
  QListWidget* MCurrentUnits = nullptr;
  QListWidget* MTorqueUnits = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* OutTorque = nullptr;
  QPushButton* Button1 = nullptr;

  int PrevTorqueUnits = 0;
  int PrevCurrentUnits = 0;

 private:
  void makeControls();
  TPointColumn* currentColumn_ = nullptr;
  TPointColumn* torqueColumn_ = nullptr;
};

}  // namespace morvid
