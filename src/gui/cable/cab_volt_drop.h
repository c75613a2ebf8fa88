#pragma once

#include "gui/common/window.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace morvid {

class TNumberEdit;

// Voltage drop along a copper cable from the built-in table of millivolts
// per ampere per metre, for a single cable, a single-phase or a three-phase
// circuit.  Typing alone does not update the drop: the list, the fields'
// focus and clicks, Enter or Tab and the circuit buttons do.
class TCabVoltDrop : public TFormBase {
  Q_OBJECT

 public:
  explicit TCabVoltDrop(QWidget* parent = nullptr);

  // Fills the size list with the table's sizes; only the first call does.
  void InitList();
  // Writes the drop in millivolts for the selected size, the length, the
  // current and the circuit to VoltDrop.
  void CalculateVoltDrop();

  // Opened from the menu: the list filled, " 6 mm" selected whatever was
  // chosen last time (the other choices stay), then the calculation.
  void prepareFromMenu();

  QLabel* sizeCaption = nullptr;
  QListWidget* CableSize = nullptr;
  QLabel* lengthCaption = nullptr;
  TNumberEdit* cablength = nullptr;
  QLabel* currentCaption = nullptr;
  TNumberEdit* cabCurrent = nullptr;
  QLabel* dropCaption = nullptr;
  TNumberEdit* VoltDrop = nullptr;
  QRadioButton* SingleBar = nullptr;
  QRadioButton* SinglePhase = nullptr;
  QRadioButton* ThreePhase = nullptr;
  QPushButton* ExitButton = nullptr;

  void CableSizeClick();
  void CableSizeKeyUp(int key);
  void ExitButtonClick();

 private:
  void openingFromMenu() override { prepareFromMenu(); }
  void makeControls();
};

}  // namespace morvid
