#pragma once

// Every window of the program showing example data, for tests of how the
// windows look: results worked out, results over their limits on red, a
// warning line, red starter verdicts, a negative number, both charts with
// their curves.

#include <QAction>
#include <QApplication>
#include <QList>
#include <QWidget>

#include "gui/app/about_box.h"
#include "gui/app/form1.h"
#include "gui/busbar/bb_rating.h"
#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/number_edit.h"
#include "gui/conversions/converter_windows.h"
#include "gui/motorstart/edit_load_data.h"
#include "gui/motorstart/edit_motor_data.h"
#include "gui/motorstart/start_current.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "gui/powerfactor/power_factor.h"
#include "gui/ventilation/airflow_editors.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/app_fixture.h"

namespace morvid::testing {

inline QString exampleFile(const char* name) { return QStringLiteral(MORVID_EXAMPLES_DIR "/") + QLatin1String(name); }

// Puts example data into every window of `f` and returns the windows, the
// main window first, each built but not shown.
inline QList<QWidget*> stageExampleScenes(AppFixture& f) {
  AppWindows& w = f.w;
  QList<QWidget*> windows{w.Form1};
  auto add = [&](auto* window) {
    window->ensureBuilt();
    windows << window;
    return window;
  };

  add(w.BBRating)->prepareFromMenu();
  // A current over both ratings: both results on red under the warning line.
  TDissipation* dissipation = add(w.Dissipation);
  dissipation->prepareFromMenu();
  dissipation->ddcurrent->setValue(200);
  dissipation->calculate_dissipation();
  add(w.bbVoltDrop)->prepareFromMenu();
  add(w.CableRating)->prepareFromMenu();
  add(w.CabVoltDrop)->prepareFromMenu();

  TPowerFactor* staticCorrection = add(w.PowerFactor);
  staticCorrection->magcurrentExit();
  // A capacitor larger than needed: the corrected power factor on red.
  TBulkPowerFactor* bulk = add(w.BulkPowerFactor);
  bulk->SuppVolt->setValue(400);
  bulk->SuppCurrent->setValue(100);
  bulk->InitPwrFact->setValue(0.5);
  bulk->TargPwrFact->setValue(0.95);
  bulk->Cap_Used->setValue(80);
  bulk->CalculatePF();
  bulk->CalculateCorrectedPF();

  // The belt conveyor rules out star-delta starting: a red verdict.
  // Both are opened as a user would, from the windows the main menu shows.
  TStartCurrent* start = add(w.StartCurrent);
  f.services.openAnswers << exampleFile("motor-7.5kw-4-pole.mot") << exampleFile("belt-conveyor.lod");
  f.services.modalScripts << [start](QDialog&) {
    start->OpenMotor1->trigger();
    start->OpenLoad1->trigger();
  };
  w.Form1->Old1->trigger();
  add(w.EditMotorData);
  add(w.EditLoadData);

  TCoolingFan* fan = add(w.CoolingFan);
  f.services.openAnswers << exampleFile("axial-fan-120mm.fan") << exampleFile("finned-heatsink-200mm.hs");
  f.services.modalScripts << [fan](QDialog&) {
    fan->LoadFanData1->trigger();
    fan->LoadHeatsink1->trigger();
  };
  w.Form1->CoolingFan1->trigger();
  add(w.EditFanData);
  add(w.EditHSData);

  add(w.LinConvert)->convert();
  add(w.AreaConvert)->convert();
  add(w.VolConvert)->convert();
  add(w.MassConvert)->convert();
  add(w.TorqueConvert)->convert();
  add(w.PressureConvert)->convert();
  add(w.FlowConvert)->convert();
  add(w.AboutBox);

  // A negative number, in the first field that takes one.
  for (QWidget* window : windows) {
    bool done = false;
    for (TNumberEdit* field : window->findChildren<TNumberEdit*>()) {
      if (field->isReadOnly() || !field->allowNegative()) continue;
      field->setValue(-5);
      done = true;
      break;
    }
    if (done) break;
  }
  QApplication::processEvents();
  return windows;
}

}  // namespace morvid::testing
