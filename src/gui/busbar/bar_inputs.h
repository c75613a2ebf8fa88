#pragma once

#include <QFrame>
#include <QRect>
#include <functional>
#include <vector>

#include "gui/busbar/bar_fields.h"

class QCheckBox;
class QLabel;

namespace morvid {

class TNumberEdit;

// What differs between the windows that use the bar inputs.
struct BarInputsLayout {
  QRect geometry{};  // of the panel in its window
  QRect warning{};   // of the warning line in the panel
  // Whether the width field has the "Busbar Width" hint and help topic 2, as
  // the other dimensions have theirs.  Without, F1 there opens the window's
  // topic.
  bool widthHelp = true;
};

// The controls of the bar inputs, under the names the windows give them.  A
// window that uses the panel takes them over as its own members.
struct BarInputControls {
  TNumberEdit* ddwidth = nullptr;
  TNumberEdit* ddthickness = nullptr;
  TNumberEdit* ddlength = nullptr;
  TNumberEdit* ddcurrent = nullptr;
  TNumberEdit* ddAmbTemp = nullptr;
  QLabel* widthCaption = nullptr;
  QLabel* thicknessCaption = nullptr;
  QLabel* lengthCaption = nullptr;
  QLabel* currentCaption = nullptr;
  QLabel* ambientCaption = nullptr;
  QLabel* overloadWarning = nullptr;
  QCheckBox* metricSection = nullptr;
  QCheckBox* metricAmbient = nullptr;
};

// The bevelled panel of inputs of the dissipation and voltage-drop windows:
// width, thickness, length, current and ambient temperature with their
// labels, the "Metric" and "Celcius" toggles and the overload warning line.
// It keeps the controls' names (`ddwidth`, `MetricCheckBox1`, `Label9`, ...).
// Enter or Tab released in an input, and each toggle after converting the
// fields, run the window's calculation; any edit of an input empties the
// window's result fields.
class TBarInputs : public QFrame, public BarInputControls {
  Q_OBJECT

 public:
  TBarInputs(QWidget* parent, const BarInputsLayout& layout, std::function<void()> calculate);

  // The fields a change of an input empties (back to the window colour).
  void setResults(std::vector<TNumberEdit*> results);

  // The seed bar and current of the menu commands, in the units shown.
  void seed();

  // The bar in mm and m, the current in amperes, and the ambient in degrees
  // Celsius, first raised to its floor in the field.
  BarSize barInMetric() const;
  double currentAmps() const;
  double ambientInCelsius();

  // The overload display, on the window's two result fields.
  void showOverload(const BusbarOverload& overload, TNumberEdit& aluminium, TNumberEdit& copper);

  // Recalculates on Enter or Tab.
  void KeyUp(int key);
  void ddwidthChange();
  void MetricCheckBox1Click();
  void MetricCheckBox2Click();

 private:
  std::function<void()> calculate_;
  std::vector<TNumberEdit*> results_;
};

}  // namespace morvid
