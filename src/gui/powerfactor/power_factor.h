#pragma once

#include "gui/common/window.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace morvid {

class TNumberEdit;

// Static power factor correction of one induction motor: the capacitor by
// three alternative methods, each in its own group, chosen by radio button.
// Each method recomputes its own result when one of its inputs is left or
// confirmed; the result panels keep their text across method changes.
class TPowerFactor : public TFormBase {
  Q_OBJECT

 public:
  explicit TPowerFactor(QWidget* parent = nullptr);

  // The three calculations, each writing its own result panel.
  void calculateMethod1();
  void calculateMethod2();
  void calculateMethod3();

  QGroupBox* GroupBox1 = nullptr;  // "Method 1 (recommended)"
  QGroupBox* GroupBox2 = nullptr;  // "Method 2"
  QGroupBox* GroupBox3 = nullptr;  // "Method 3 (table)"
  TNumberEdit* magcurrent = nullptr;
  TNumberEdit* suppvolt = nullptr;
  QLabel* KVAR_1 = nullptr;
  TNumberEdit* motor_rate = nullptr;
  TNumberEdit* motor_eff = nullptr;
  TNumberEdit* motor_pf = nullptr;
  QLabel* KVAR_2 = nullptr;
  TNumberEdit* MotorRate1 = nullptr;
  TNumberEdit* MotorPole = nullptr;
  QLabel* KVAR_3 = nullptr;
  QLabel* methodOneNote = nullptr;
  QLabel* methodTwoNote = nullptr;
  QLabel* Memo3 = nullptr;
  QRadioButton* Method1 = nullptr;
  QRadioButton* Method2 = nullptr;
  QRadioButton* Method3 = nullptr;
  QPushButton* Exit = nullptr;

  void magcurrentExit();
  void suppvoltKeyUp(int key);
  void motor_rateExit();
  void motor_pfKeyUp(int key);
  void MotorRate1KeyUp(int key);
  void method1Click();
  void ExitClick();

  // Whether a field is painted in the window colour (white) rather than the
  // button face of a method not chosen.
  static bool paintedAsInput(const TNumberEdit* field);

 private:
  void makeControls();
};

}  // namespace morvid
