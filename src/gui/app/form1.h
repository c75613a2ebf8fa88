#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

namespace morvid {

// The main window: a title panel and the menu that opens every calculator.
// Closing it ends the program.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  QMenu* Calculate1;  // "&Busbar"
  QAction* Rating1;
  QAction* Dissipation1;
  QAction* VoltageDrop1;
  QAction* N1;
  QAction* Exit1;
  QMenu* Cable1;
  QAction* Cable_Rating;
  QAction* VoltageDrop2;
  QMenu* PowerFactor1;
  QAction* Calculate2;
  QMenu* CalculateBulkCorrection1;
  QAction* PFKnown1;
  QAction* KWKVAKnown1;
  QAction* About2;
  QMenu* MotorStarting1;
  QAction* Old1;
  QMenu* Fan1;
  QAction* CoolingFan1;
  QAction* Enclosure1;
  QMenu* Conversion;
  QAction* Area;
  QAction* Flow1;
  QAction* Linear1;
  QAction* Mass1;
  QAction* Pressure1;
  QAction* Torque1;
  QAction* Volume;
  QMenu* Help1;
  QAction* Contents1;
  QAction* Introduction1;
  QAction* N2;
  QAction* About1;

  // Menu commands.
  void Rating1Click();
  void Dissipation1Click();
  void VoltageDrop1Click();
  void Exit1Click();
  void Calculate2Click();
  void PFKnown1Click();
  void About2Click();
  void Contents1Click();
  void Introduction1Click();
  void About1Click();
  void Cable_RatingClick();
  void VoltageDrop2Click();
  void AreaClick();
  void Flow1Click();
  void Linear1Click();
  void Mass1Click();
  void Pressure1Click();
  void Torque1Click();
  void VolumeClick();
  void Old1Click();  // "Motor Starting" > "Start Current"

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Wires a menu item to its command; every command runs inside the guard.
  void wire(QAction* item, void (TForm1::*command)());
  bool placed_ = false;
};

}  // namespace morvid
