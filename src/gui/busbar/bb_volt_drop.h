#pragma once

#include "gui/common/window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace morvid {

class TNumberEdit;
class TBarDrawing;

// Voltage drop along a rectangular aluminium or copper bar for a single bar,
// a single-phase or a three-phase circuit, with the overload warning.
class TbbVoltDrop : public TFormBase {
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

  TNumberEdit* ddwidth;
  TNumberEdit* ddthickness;
  TNumberEdit* ddlength;
  TNumberEdit* ddcurrent;
  TNumberEdit* ddAmbTemp;
  // They show voltage drops; the names are the dissipation window's.
  TNumberEdit* AlDissipation;
  TNumberEdit* CuDissipation;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;  // the warning line
  QLabel* Label10;
  QCheckBox* MetricCheckBox1;
  QCheckBox* MetricCheckBox2;
  QRadioButton* SingleBar;
  QRadioButton* SinglePhase;
  QRadioButton* ThreePhase;
  QPushButton* Button1;
  TBarDrawing* Image1;

  void edit1KeyUp(int key);
  void ddwidthChange();
  void MetricCheckBox1Click();
  void MetricCheckBox2Click();
  void ThreePhaseClick();
  void Button1Click();
};

}  // namespace morvid
