#pragma once

#include <array>
#include <optional>

#include "core/motorstart/motor_data.h"
#include "gui/common/editor_window.h"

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
// request.  It edits a copy of the motor handed to it (edit) and hands back
// what the user left; the motor itself lives in the motor-starting model.
class TEditMotorData : public TEditorWindow {
  Q_OBJECT

 public:
  explicit TEditMotorData(QWidget* parent = nullptr);

  struct Result {
    MotorEditorValues values;
    MotorRatings ratings;  // as the editor last computed them
  };
  // Shows the motor modally and returns what the user left in the editor.
  // Without ratings (they could not be derived) no full-load torque shows.
  Result edit(const MotorEditorValues& values, const std::optional<MotorRatings>& ratings);

  // The values into the fields, the torque shown from `ratings` (empty
  // without).
  void showValues(const MotorEditorValues& values, const std::optional<MotorRatings>& ratings);
  // What the editor shows, as plain values.
  MotorEditorValues editorValues() const;
  // The control a message about a motor field names ("Line frequency").
  QWidget& fieldNamed(const std::string& name) const;
  const MotorRatings& ratings() const { return ratings_; }

  // LineFrequency, FullLoadTorque, FullLoadAmps from the editor, in that
  // order (a failure leaves the later ones as they were); shows the torque.
  void CalculateMotorTorque();
  // Either unit list clicked (both run this): offers to convert the values
  // changed in unit.
  void MCurrentUnitsClick();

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
  QLineEdit* fullLoadCurrent = nullptr;
  QLabel* OutTorque = nullptr;
  QPushButton* exitButton = nullptr;

  int PrevTorqueUnits = 0;
  int PrevCurrentUnits = 0;

 protected:
  void checkBeforeClosing() override;

 private:
  void makeControls();
  MotorRatings ratings_;
  TPointColumn* currentColumn_ = nullptr;
  TPointColumn* torqueColumn_ = nullptr;
};

}  // namespace morvid
