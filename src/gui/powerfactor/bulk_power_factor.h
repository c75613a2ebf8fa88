#pragma once

#include "core/powerfactor/bulk_model.h"
#include "gui/common/services.h"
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

  TNumberEdit* SuppVolt = nullptr;
  TNumberEdit* SuppCurrent = nullptr;
  TNumberEdit* InitPwrFact = nullptr;
  TNumberEdit* TargPwrFact = nullptr;
  TNumberEdit* Cap_Used = nullptr;
  TNumberEdit* AnnCostKVA = nullptr;
  TNumberEdit* PenCostKVA = nullptr;
  TNumberEdit* InsCostKVA = nullptr;
  TNumberEdit* PFCorrection = nullptr;
  TNumberEdit* CorrCurrent = nullptr;
  TNumberEdit* CorrLoad = nullptr;
  TNumberEdit* LoadPwr = nullptr;
  TNumberEdit* CorrPF = nullptr;
  TNumberEdit* CorrLineAmp = nullptr;
  TNumberEdit* capacitorCorrectedLoad = nullptr;
  TNumberEdit* AnnSaving = nullptr;
  TNumberEdit* PayBack = nullptr;
  QPushButton* exitButton = nullptr;  // "&Exit"
  QPushButton* Print = nullptr;

  void SuppVoltKeyUp(int key);
  void Cap_UsedChange();
  void Cap_UsedKeyUp(int key);
  void Button1Click();
  void PrintClick();
  // The report's page as the window shows the figures now; throws, before
  // anything is printed, on figures the report cannot print.
  ReportPageMaker reportPage();

 private:
  void openingFromMenu() override {
    LoadDefaultValues();
    prepareFromMenu();
  }
  void closedFromMenu() override { SaveDefaultValues(); }
  void makeControls();
  // The fields are where the user edits the inputs: the model takes each
  // edit as it is made, and starts from what the fields show when made.
  // The calculations and the report read the model alone.
  void bindToModel();
  void showInputs();

  BulkCorrectionModel model_;
  // The capacitor results were hidden by a failed calculation: they come
  // back as soon as the supply inputs let it succeed, not only at the next
  // key in a capacitor or cost field.
  bool capacitorResultsHidden_ = false;
};

}  // namespace morvid
