#pragma once

#include "gui/busbar/bar_inputs.h"
#include "gui/common/window.h"

class QLabel;
class QPushButton;

namespace morvid {

class TNumberEdit;
class TBarDrawing;

// Power dissipated in a rectangular aluminium or copper bar carrying a
// current, and the thermal time constant of each, with the overload warning.
class TDissipation : public TFormBase, public BarInputControls {
  Q_OBJECT

 public:
  explicit TDissipation(QWidget* parent = nullptr);

  // Reads the fields, converts to mm, m and degrees Celsius (raising the
  // ambient to its floor in the field), shows the overload warning, then the
  // two dissipations and the two time constants.  A floating-point fault
  // ends it with the results written so far left in place.
  void calculate_dissipation();

  // Opened from the menu: the seed bar and current (the ambient, the units
  // and the rest stay as the user left them), then the calculation.  A fault
  // in it is reported, but the window still opens: the ambient that may cause
  // it is kept between showings and must stay editable.
  void prepareFromMenu();

  TNumberEdit* AlDissipation = nullptr;
  TNumberEdit* CuDissipation = nullptr;
  TNumberEdit* AlTimeConst = nullptr;
  TNumberEdit* CuTimeConst = nullptr;
  QLabel* aluminiumPowerCaption = nullptr;
  QLabel* copperPowerCaption = nullptr;
  QLabel* aluminiumPowerUnit = nullptr;
  QLabel* copperPowerUnit = nullptr;
  QLabel* aluminiumTimeCaption = nullptr;
  QLabel* copperTimeCaption = nullptr;
  QPushButton* exitButton = nullptr;
  TBarDrawing* barDrawing = nullptr;
  // The bar inputs; their controls are this window's members too.
  TBarInputs* inputs = nullptr;

  void Button1Click();

 private:
  void openingFromMenu() override { prepareFromMenu(); }
  void makeControls();
};

}  // namespace morvid
