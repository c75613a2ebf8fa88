#pragma once

// Every window of the program showing example data, for tests of how the
// windows look: results worked out, results over their limits on red, a
// warning line, red starter verdicts, a refused negative width, both charts
// with their curves.

#include <QAction>
#include <QApplication>
#include <QList>
#include <QWidget>

#include "gui/app/form1.h"
#include "gui/busbar/bb_rating.h"
#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation_window.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/number_edit.h"
#include "gui/common/window.h"
#include "gui/conversions/converter_window.h"
#include "gui/motorstart/start_current.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "gui/powerfactor/power_factor.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/app_fixture.h"

namespace morvid::testing {

inline QString exampleFile(const char* name) { return QStringLiteral(MORVID_EXAMPLES_DIR "/") + QLatin1String(name); }

// Puts example data into the windows of `f` and returns every window of the
// program, in the order the program made them (the main window first), each
// with its controls made but not shown.
inline QList<QWidget*> stageExampleScenes(AppFixture& f) {
  const AppWindows& w = f.w;
  QList<QWidget*> windows;
  for (QWidget* window : f.app->windows()) {
    if (auto* form = qobject_cast<TFormBase*>(window)) form->ensureBuilt();
    windows << window;
  }

  w.BBRating->prepareFromMenu();
  // A negative width is refused: the field keeps the bar it had.  The one
  // box that says so is meant, so it is not left for the tests to find.
  w.BBRating->bwidth->setValue(-5);
  if (f.services.errors == QStringList{QStringLiteral("Number out of range")}) f.services.errors.clear();
  // A current over both ratings: both results on red under the warning line.
  w.Dissipation->prepareFromMenu();
  w.Dissipation->ddcurrent->setValue(200);
  w.Dissipation->calculate_dissipation();
  w.bbVoltDrop->prepareFromMenu();
  w.CableRating->prepareFromMenu();
  w.CabVoltDrop->prepareFromMenu();

  w.PowerFactor->magcurrentExit();
  // A capacitor larger than needed: the corrected power factor on red.
  TBulkPowerFactor* bulk = w.BulkPowerFactor;
  bulk->SuppVolt->setValue(400);
  bulk->SuppCurrent->setValue(100);
  bulk->InitPwrFact->setValue(0.5);
  bulk->TargPwrFact->setValue(0.95);
  bulk->Cap_Used->setValue(80);
  bulk->CalculatePF();
  bulk->CalculateCorrectedPF();

  // The belt conveyor rules out star-delta starting: a red verdict.
  // Both are opened as a user would, from the windows the main menu shows.
  TStartCurrent* start = w.StartCurrent;
  f.services.openAnswers << exampleFile("motor-7.5kw-4-pole.mot") << exampleFile("belt-conveyor.lod");
  f.services.modalScripts << [start](QDialog&) {
    start->openMotorItem->trigger();
    start->openLoadItem->trigger();
  };
  w.Form1->startCurrentItem->trigger();

  TCoolingFan* fan = w.CoolingFan;
  f.services.openAnswers << exampleFile("axial-fan-120mm.fan") << exampleFile("finned-heatsink-200mm.hs");
  f.services.modalScripts << [fan](QDialog&) {
    fan->loadFanItem->trigger();
    fan->loadHeatsinkItem->trigger();
  };
  w.Form1->coolingFanItem->trigger();

  // Every converter shows the conversion of its starting value.
  for (QWidget* window : windows)
    if (auto* converter = qobject_cast<TConverterWindow*>(window)) converter->convert();
  QApplication::processEvents();
  return windows;
}

}  // namespace morvid::testing
