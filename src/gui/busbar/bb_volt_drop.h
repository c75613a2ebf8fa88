#pragma once

#include "gui/busbar/bar_inputs.h"
#include "gui/common/window.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace morvid {

class TNumberEdit;
class TBarDrawing;

// Voltage drop along a rectangular aluminium or copper bar for a single bar,
// a single-phase or a three-phase circuit, with the overload warning.
class TbbVoltDrop : public TFormBase, public BarInputControls {
  Q_OBJECT

 public:
  explicit TbbVoltDrop(QWidget* parent = nullptr);

  // Reads the fields, converts to mm, m and degrees Celsius (raising the
  // ambient to its floor in the field), shows the overload warning, then the
  // two drops.  A floating-point fault ends it after the warning.
  void calculate_vdrop();

  // Opened from the menu: the seed bar and current (the ambient, the units
  // and the rest stay as the user left them), then the calculation.  A fault
  // in it is reported, but the window still opens: the ambient that may cause
  // it is kept between showings and must stay editable.
  void prepareFromMenu();

  // They show voltage drops; the names are the dissipation window's.
  TNumberEdit* AlDissipation = nullptr;
  TNumberEdit* CuDissipation = nullptr;
  QLabel* aluminiumCaption = nullptr;
  QLabel* copperCaption = nullptr;
  QLabel* aluminiumUnit = nullptr;
  QLabel* copperUnit = nullptr;
  QRadioButton* SingleBar = nullptr;
  QRadioButton* SinglePhase = nullptr;
  QRadioButton* ThreePhase = nullptr;
  QPushButton* exitButton = nullptr;
  TBarDrawing* barDrawing = nullptr;
  // The bar inputs; their controls are this window's members too.
  TBarInputs* inputs = nullptr;

  void ThreePhaseClick();
  void Button1Click();

 private:
  void openingFromMenu() override { prepareFromMenu(); }
  void makeControls();
};

}  // namespace morvid
