#include "gui/app/menu_commands.h"

#include <QMainWindow>

#include "gui/app/about_box.h"
#include "gui/busbar/bb_rating.h"
#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation_window.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/help.h"
#include "gui/common/services.h"
#include "gui/conversions/converter_windows.h"
#include "gui/motorstart/start_current.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "gui/powerfactor/power_factor.h"
#include "gui/ventilation/cooling_fan.h"

namespace morvid {

namespace {

// The help file names are bare names, which the help system looks for by its
// own rules; the help menu spells the extension in lower case.
const QString kHelp = QStringLiteral("Morvid.HLP");
const QString kHelpMenu = QStringLiteral("Morvid.Hlp");

}  // namespace

std::vector<MenuCommand> menuCommands() {
  using A = AppWindows;
  constexpr Showing modeless = Showing::Modeless;
  constexpr Showing modal = Showing::Modal;
  // clang-format off
  return {
      {.item = "Rating1", .helpFile = kHelp, .run = openWindow(&A::BBRating, modeless)},
      {.item = "Dissipation1", .helpFile = kHelp, .run = openWindow(&A::Dissipation, modeless)},
      {.item = "VoltageDrop1", .helpFile = kHelp, .run = openWindow(&A::bbVoltDrop, modeless)},
      {.item = "Exit1", .run = [](QMainWindow& main) { main.close(); }},

      {.item = "Cable_Rating", .helpFile = kHelp, .run = openWindow(&A::CableRating, modal)},
      {.item = "VoltageDrop2", .helpFile = kHelp, .run = openWindow(&A::CabVoltDrop, modal)},

      {.item = "Calculate2", .helpFile = kHelp, .run = openWindow(&A::PowerFactor, modeless)},
      {.item = "PFKnown1", .helpFile = kHelp, .run = openWindow(&A::BulkPowerFactor, modal)},
      {.item = "About2", .helpFile = kHelpMenu, .run = [](QMainWindow&) { openHelpTopic(13); }},

      {.item = "Old1", .helpFile = kHelp, .run = openWindow(&A::StartCurrent, modal)},
      {.item = "CoolingFan1", .helpFile = kHelp, .run = openWindow(&A::CoolingFan, modal)},

      {.item = "Area", .helpFile = kHelp, .run = openWindow(&A::AreaConvert, modeless)},
      {.item = "Flow1", .helpFile = kHelp, .run = openWindow(&A::FlowConvert, modal)},
      {.item = "Linear1", .helpFile = kHelp, .run = openWindow(&A::LinConvert, modeless)},
      {.item = "Mass1", .helpFile = kHelp, .run = openWindow(&A::MassConvert, modeless)},
      {.item = "Pressure1", .helpFile = kHelp, .run = openWindow(&A::PressureConvert, modal)},
      {.item = "Torque1", .helpFile = kHelp, .run = openWindow(&A::TorqueConvert, modal)},
      {.item = "Volume", .helpFile = kHelp, .run = openWindow(&A::VolConvert, modeless)},

      {.item = "Contents1", .helpFile = kHelpMenu,
       .run = [](QMainWindow&) { services().helpContents(helpFile()); }},
      {.item = "Introduction1", .helpFile = kHelpMenu, .run = [](QMainWindow&) { openHelpTopic(1); }},
      {.item = "About1", .helpFile = kHelp, .run = openWindow(&A::AboutBox, modal)},
  };
  // clang-format on
}

}  // namespace morvid
