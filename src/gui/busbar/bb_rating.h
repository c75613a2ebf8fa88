#pragma once

#include "gui/common/window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QAction;

namespace morvid {

class TNumberEdit;
class TBarDrawing;

// Current rating of a rectangular aluminium or copper bar.
class TBBRating : public TFormBase {
  Q_OBJECT

 public:
  explicit TBBRating(QWidget* parent = nullptr);

  // Reads the fields, converts to mm and degrees Celsius (raising the
  // ambient to its floor in the field), rates the bar and writes both ratings.
  void calc_rating();

  // Opened from the menu: the seed width and thickness (the ambient and the
  // units stay as the user left them), then the ratings.
  void prepareFromMenu();

  TNumberEdit* bwidth;
  TNumberEdit* bthickness;
  TNumberEdit* bAmbTemp;
  TNumberEdit* AlRating;
  TNumberEdit* CuRating;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QCheckBox* MetricCheckBox1;
  QCheckBox* MetricCheckBox2;
  QPushButton* Exit;
  QAction* Print1;
  QAction* Exit1;
  TBarDrawing* Image1;

  void KeyUp(int key);
  void bwidthChange();
  void MetricCheckBox1Click();
  void MetricCheckBox2Click();
  void ExitClick();
  void Print1Click() {}
};

}  // namespace morvid
