#include "gui/app/menu_commands.h"

#include "gui/app/about_box.h"
#include "gui/app/form1.h"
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
  using M = TForm1;
  using A = AppWindows;
  constexpr Showing modeless = Showing::Modeless;
  constexpr Showing modal = Showing::Modal;
  // clang-format off
  return {
      {.item = &M::Rating1, .helpFile = kHelp, .run = showWindow<TBBRating>(
           {.window = &A::BBRating, .showing = modeless, .before = {&TBBRating::prepareFromMenu}})},
      {.item = &M::Dissipation1, .helpFile = kHelp, .run = showWindow<TDissipation>(
           {.window = &A::Dissipation, .showing = modeless, .before = {&TDissipation::prepareFromMenu}})},
      {.item = &M::VoltageDrop1, .helpFile = kHelp, .run = showWindow<TbbVoltDrop>(
           {.window = &A::bbVoltDrop, .showing = modeless, .before = {&TbbVoltDrop::prepareFromMenu}})},
      {.item = &M::Exit1, .run = [](TForm1& main) { main.close(); }},

      {.item = &M::Cable_Rating, .helpFile = kHelp, .run = showWindow<TCableRating>(
           {.window = &A::CableRating, .showing = modal, .before = {&TCableRating::prepareFromMenu}})},
      {.item = &M::VoltageDrop2, .helpFile = kHelp, .run = showWindow<TCabVoltDrop>(
           {.window = &A::CabVoltDrop, .showing = modal, .before = {&TCabVoltDrop::prepareFromMenu}})},

      {.item = &M::Calculate2, .helpFile = kHelp, .run = showWindow<TPowerFactor>(
           {.window = &A::PowerFactor, .showing = modeless})},
      {.item = &M::PFKnown1, .helpFile = kHelp, .run = showWindow<TBulkPowerFactor>(
           {.window = &A::BulkPowerFactor, .showing = modal,
            .before = {&TBulkPowerFactor::LoadDefaultValues, &TBulkPowerFactor::prepareFromMenu},
            .after = {&TBulkPowerFactor::SaveDefaultValues}})},
      {.item = &M::About2, .helpFile = kHelpMenu, .run = [](TForm1&) { openHelpTopic(13); }},

      {.item = &M::Old1, .helpFile = kHelp,
       .run = showWindow<TStartCurrent>({.window = &A::StartCurrent, .showing = modal,
                                         .before = {&TStartCurrent::prepareFromMenu},
                                         .after = {&TStartCurrent::SaveDefaultMotor, &TStartCurrent::SaveDefaultLoad}})},
      // A failed fan save ends the command: the heatsink path is then not
      // written either.
      {.item = &M::CoolingFan1, .helpFile = kHelp,
       .run = showWindow<TCoolingFan>({.window = &A::CoolingFan, .showing = modal,
                                       .before = {&TCoolingFan::LoadDefaultFan, &TCoolingFan::LoadDefaultHS,
                                                  &TCoolingFan::PlotFanCurve},
                                       .after = {&TCoolingFan::SaveDefaultFan, &TCoolingFan::SaveDefaultHS}})},

      {.item = &M::Area, .helpFile = kHelp,
       .run = showWindow<TAreaConvert>({.window = &A::AreaConvert, .showing = modeless})},
      {.item = &M::Flow1, .helpFile = kHelp,
       .run = showWindow<TFlowConvert>({.window = &A::FlowConvert, .showing = modal})},
      {.item = &M::Linear1, .helpFile = kHelp,
       .run = showWindow<TLinConvert>({.window = &A::LinConvert, .showing = modeless})},
      {.item = &M::Mass1, .helpFile = kHelp,
       .run = showWindow<TMassConvert>({.window = &A::MassConvert, .showing = modeless})},
      {.item = &M::Pressure1, .helpFile = kHelp,
       .run = showWindow<TPressureConvert>({.window = &A::PressureConvert, .showing = modal})},
      {.item = &M::Torque1, .helpFile = kHelp,
       .run = showWindow<TTorqueConvert>({.window = &A::TorqueConvert, .showing = modal})},
      {.item = &M::Volume, .helpFile = kHelp,
       .run = showWindow<TVolConvert>({.window = &A::VolConvert, .showing = modeless})},

      {.item = &M::Contents1, .helpFile = kHelpMenu,
       .run = [](TForm1&) { services().helpContents(helpFile()); }},
      {.item = &M::Introduction1, .helpFile = kHelpMenu, .run = [](TForm1&) { openHelpTopic(1); }},
      {.item = &M::About1, .helpFile = kHelp,
       .run = showWindow<TAboutBox>({.window = &A::AboutBox, .showing = modal})},
  };
  // clang-format on
}

}  // namespace morvid
