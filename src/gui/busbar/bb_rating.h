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

  TNumberEdit* bwidth = nullptr;
  TNumberEdit* bthickness = nullptr;
  TNumberEdit* bAmbTemp = nullptr;
  TNumberEdit* AlRating = nullptr;
  TNumberEdit* CuRating = nullptr;
  QLabel* widthCaption = nullptr;
  QLabel* thicknessCaption = nullptr;
  QLabel* aluminiumCaption = nullptr;
  QLabel* copperCaption = nullptr;
  QLabel* ambientCaption = nullptr;
  QCheckBox* metricSection = nullptr;
  QCheckBox* metricAmbient = nullptr;
  QPushButton* Exit = nullptr;
  QAction* printItem = nullptr;
  QAction* exitItem = nullptr;
  TBarDrawing* barDrawing = nullptr;

  void KeyUp(int key);
  void bwidthChange();
  void MetricCheckBox1Click();
  void MetricCheckBox2Click();
  void ExitClick();

 private:
  void openingFromMenu() override { prepareFromMenu(); }
  void makeControls();
};

}  // namespace morvid
