#pragma once

#include "gui/common/window.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace morvid {

class TNumberEdit;
class TBarDrawing;

// Power dissipated in a rectangular aluminium or copper bar carrying a
// current, and the thermal time constant of each, with the overload warning.
class TDissipation : public TFormBase {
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

  TNumberEdit* ddwidth;
  TNumberEdit* ddthickness;
  TNumberEdit* ddlength;
  TNumberEdit* ddcurrent;
  TNumberEdit* ddAmbTemp;
  TNumberEdit* AlDissipation;
  TNumberEdit* CuDissipation;
  TNumberEdit* AlTimeConst;
  TNumberEdit* CuTimeConst;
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
  QLabel* Label11;
  QLabel* Label12;
  QCheckBox* MetricCheckBox1;
  QCheckBox* MetricCheckBox2;
  QPushButton* Button1;
  TBarDrawing* Image1;

  void Button1KeyUp(int key);
  void ddwidthChange();
  void MetricCheckBox1Click();
  void MetricCheckBox2Click();
  void Button1Click();
};

}  // namespace morvid
