#pragma once

#include "gui/common/window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace morvid {

class TRadioGroup;

// Current rating of a PVC-insulated cable from the built-in table, for a
// conductor size, an ambient temperature and free air or enclosed.
class TCableRating : public TFormBase {
  Q_OBJECT

 public:
  explicit TCableRating(QWidget* parent = nullptr);

  // Fills the size list with the table's sizes; only the first call does.
  void InitList();
  // Rates the selected size for the chosen ambient and installation and
  // writes the rating, in whole amperes, to Current_rate.
  void CalculateRating();

  // Opened from the menu: the list filled, " 6 mm" selected whatever was
  // chosen last time (the other choices stay), then the calculation.
  void prepareFromMenu();

  QLabel* sizeCaption = nullptr;
  QListWidget* CableSize = nullptr;
  TRadioGroup* amb_temp = nullptr;
  TRadioGroup* enviro = nullptr;
  QLabel* ratingCaption = nullptr;
  QLineEdit* Current_rate = nullptr;
  QPushButton* ExitButton = nullptr;

  void CableSizeClick();
  void ExitButtonClick();

 private:
  void openingFromMenu() override { prepareFromMenu(); }
  void makeControls();
};

}  // namespace morvid
