#include "gui/app/menu_commands.h"

#include <QMainWindow>

#include "gui/app/about_box.h"
#include "gui/busbar/bb_rating.h"
#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation.h"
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
      {.item = "Rating1", .helpFile = kHelp, .run = showWindow<TBBRating>(
           {.window = &A::BBRating, .showing = modeless, .before = {&TBBRating::prepareFromMenu}})},
      {.item = "Dissipation1", .helpFile = kHelp, .run = showWindow<TDissipation>(
           {.window = &A::Dissipation, .showing = modeless, .before = {&TDissipation::prepareFromMenu}})},
      {.item = "VoltageDrop1", .helpFile = kHelp, .run = showWindow<TbbVoltDrop>(
           {.window = &A::bbVoltDrop, .showing = modeless, .before = {&TbbVoltDrop::prepareFromMenu}})},
      {.item = "Exit1", .run = [](QMainWindow& main) { main.close(); }},

      {.item = "Cable_Rating", .helpFile = kHelp, .run = showWindow<TCableRating>(
           {.window = &A::CableRating, .showing = modal, .before = {&TCableRating::prepareFromMenu}})},
      {.item = "VoltageDrop2", .helpFile = kHelp, .run = showWindow<TCabVoltDrop>(
           {.window = &A::CabVoltDrop, .showing = modal, .before = {&TCabVoltDrop::prepareFromMenu}})},

      {.item = "Calculate2", .helpFile = kHelp, .run = showWindow<TPowerFactor>(
           {.window = &A::PowerFactor, .showing = modeless})},
      {.item = "PFKnown1", .helpFile = kHelp, .run = showWindow<TBulkPowerFactor>(
           {.window = &A::BulkPowerFactor, .showing = modal,
            .before = {&TBulkPowerFactor::LoadDefaultValues, &TBulkPowerFactor::prepareFromMenu},
            .after = {&TBulkPowerFactor::SaveDefaultValues}})},
      {.item = "About2", .helpFile = kHelpMenu, .run = [](QMainWindow&) { openHelpTopic(13); }},

      {.item = "Old1", .helpFile = kHelp,
       .run = showWindow<TStartCurrent>({.window = &A::StartCurrent, .showing = modal,
                                         .before = {&TStartCurrent::prepareFromMenu},
                                         .after = {&TStartCurrent::SaveDefaultMotor, &TStartCurrent::SaveDefaultLoad}})},
      // A failed fan save ends the command: the heatsink path is then not
      // written either.
      {.item = "CoolingFan1", .helpFile = kHelp,
       .run = showWindow<TCoolingFan>({.window = &A::CoolingFan, .showing = modal,
                                       .before = {&TCoolingFan::prepareFromMenu, &TCoolingFan::PlotFanCurve},
                                       .after = {&TCoolingFan::SaveDefaultFan, &TCoolingFan::SaveDefaultHS}})},

      {.item = "Area", .helpFile = kHelp,
       .run = showWindow<TAreaConvert>({.window = &A::AreaConvert, .showing = modeless})},
      {.item = "Flow1", .helpFile = kHelp,
       .run = showWindow<TFlowConvert>({.window = &A::FlowConvert, .showing = modal})},
      {.item = "Linear1", .helpFile = kHelp,
       .run = showWindow<TLinConvert>({.window = &A::LinConvert, .showing = modeless})},
      {.item = "Mass1", .helpFile = kHelp,
       .run = showWindow<TMassConvert>({.window = &A::MassConvert, .showing = modeless})},
      {.item = "Pressure1", .helpFile = kHelp,
       .run = showWindow<TPressureConvert>({.window = &A::PressureConvert, .showing = modal})},
      {.item = "Torque1", .helpFile = kHelp,
       .run = showWindow<TTorqueConvert>({.window = &A::TorqueConvert, .showing = modal})},
      {.item = "Volume", .helpFile = kHelp,
       .run = showWindow<TVolConvert>({.window = &A::VolConvert, .showing = modeless})},

      {.item = "Contents1", .helpFile = kHelpMenu,
       .run = [](QMainWindow&) { services().helpContents(helpFile()); }},
      {.item = "Introduction1", .helpFile = kHelpMenu, .run = [](QMainWindow&) { openHelpTopic(1); }},
      {.item = "About1", .helpFile = kHelp,
       .run = showWindow<TAboutBox>({.window = &A::AboutBox, .showing = modal})},
  };
  // clang-format on
}

}  // namespace morvid
