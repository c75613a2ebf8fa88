#pragma once

#include "gui/common/window.h"

class QLabel;
class QPushButton;

namespace morvid {

class TNumberEdit;

// Power factor correction of a whole three-phase supply: the capacitor bank
// needed for a target power factor, and what the capacitor actually fitted
// achieves, with the saving and pay-back.  Its inputs are remembered in the
// settings file between runs, and it prints a one-page report.
class TBulkPowerFactor : public TFormBase {
  Q_OBJECT

 public:
  explicit TBulkPowerFactor(QWidget* parent = nullptr);

  // The required correction from the four supply inputs.
  void CalculatePF();
  // The effect of the capacitor used, with the saving and pay-back.
  void CalculateCorrectedPF();

  // Fills the inputs from the settings file; a value that is not a number is
  // reported and its default used.  Runs no calculation.
  void LoadDefaultValues();
  // Writes the inputs back to the settings file.
  void SaveDefaultValues();

  // Opened from the menu, after LoadDefaultValues: the required correction.
  // A remembered value the calculation cannot digest is reported, but the
  // window still opens so that the user can put it right.
  void prepareFromMenu();

  TNumberEdit* SuppVolt;
  TNumberEdit* SuppCurrent;
  TNumberEdit* InitPwrFact;
  TNumberEdit* TargPwrFact;
  TNumberEdit* Cap_Used;
  TNumberEdit* AnnCostKVA;
  TNumberEdit* PenCostKVA;
  TNumberEdit* InsCostKVA;
  TNumberEdit* PFCorrection;
  TNumberEdit* CorrCurrent;
  TNumberEdit* CorrLoad;
  TNumberEdit* LoadPwr;
  TNumberEdit* CorrPF;
  TNumberEdit* CorrLineAmp;
  TNumberEdit* CorrLoad1;
  TNumberEdit* AnnSaving;
  TNumberEdit* PayBack;
  QPushButton* Button1;  // "&Exit"
  QPushButton* Print;

  void SuppVoltKeyUp(int key);
  void Cap_UsedChange();
  void Cap_UsedKeyUp(int key);
  void Button1Click();
  void PrintClick();
};

}  // namespace morvid
