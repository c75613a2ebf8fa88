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

  QGroupBox* GroupBox1;  // "Method 1 (recommended)"
  QGroupBox* GroupBox2;  // "Method 2"
  QGroupBox* GroupBox3;  // "Method 3 (table)"
  TNumberEdit* magcurrent;
  TNumberEdit* suppvolt;
  QLabel* KVAR_1;
  TNumberEdit* motor_rate;
  TNumberEdit* motor_eff;
  TNumberEdit* motor_pf;
  QLabel* KVAR_2;
  TNumberEdit* MotorRate1;
  TNumberEdit* MotorPole;
  QLabel* KVAR_3;
  QLabel* Memo1;
  QLabel* Memo2;
  QLabel* Memo3;
  QRadioButton* Method1;
  QRadioButton* Method2;
  QRadioButton* Method3;
  QPushButton* Exit;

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
};

}  // namespace morvid
