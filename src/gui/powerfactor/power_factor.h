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

  QGroupBox* methodOneGroup = nullptr;    // "Method 1 (recommended)"
  QGroupBox* methodTwoGroup = nullptr;    // "Method 2"
  QGroupBox* methodThreeGroup = nullptr;  // "Method 3 (table)"
  TNumberEdit* magcurrent = nullptr;
  TNumberEdit* suppvolt = nullptr;
  QLabel* methodOneKvar = nullptr;
  TNumberEdit* motor_rate = nullptr;
  TNumberEdit* motor_eff = nullptr;
  TNumberEdit* motor_pf = nullptr;
  QLabel* methodTwoKvar = nullptr;
  TNumberEdit* tableMotorRating = nullptr;
  TNumberEdit* MotorPole = nullptr;
  QLabel* methodThreeKvar = nullptr;
  QLabel* methodOneNote = nullptr;
  QLabel* methodTwoNote = nullptr;
  QLabel* methodThreeNote = nullptr;
  QRadioButton* useMethodOne = nullptr;
  QRadioButton* useMethodTwo = nullptr;
  QRadioButton* useTable = nullptr;
  QPushButton* Exit = nullptr;

  void magcurrentExit();
  void suppvoltKeyUp(int key);
  void motor_rateExit();
  void motor_pfKeyUp(int key);
  void MotorRate1KeyUp(int key);
  void method1Click();
  void ExitClick();

 private:
  void makeControls();
};

}  // namespace morvid
