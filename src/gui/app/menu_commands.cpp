/*
 * Builds the main menu's command table, one row per menu-bar title, each holding its entries and
 * an optional submenu, with the MainMenuItems member that is given the resulting menu or action.
 * Most entries open one of the program's windows, reached through a pointer to an AppWindows
 * member, either modeless or modal, after first choosing the help file. Help entries switch to the
 * lower-case help file name and then open a topic or the contents. The closures keep `windows` and
 * `main` by reference, so both must outlive the menu.
 */
#include "gui/app/menu_commands.h"

#include <QMainWindow>

#include "gui/app/about_box.h"
#include "gui/app/app_windows.h"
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
// Differs from kHelp only in the letter case of the extension.
const QString kHelpMenu = QStringLiteral("Morvid.Hlp");

}  // namespace

// `main` is closed by Exit, `items` receives the built menus and actions, and `windows` supplies
// the windows the entries open; TForm1 passes itself for both `main` and `items`.
CommandTable mainMenuCommands(QMainWindow& main, MainMenuItems& items, const AppWindows& windows) {
  using A = AppWindows;
  // Each command sets its help file first, then runs.
  auto opens = [&windows](auto A::*window, Showing showing, const QString& help = kHelp) {
    // The window pointer is dereferenced only when the entry is chosen, not when the table is
    // built. The main window is created before the others, so at build time every other AppWindows
    // pointer is still null. The member pointer, the showing mode and the help name are copied
    // into the closure.
    return [&windows, window, showing, help] {
      // Set before the window opens, so F1 inside it looks in this help file.
      setHelpFile(help);
      (windows.*window)->openFromMenu(showing);
    };
  };
  // The topic number is passed on unchanged.
  auto helpTopic = [](int topic) {
    return [topic] {
      setHelpFile(kHelpMenu);
      openHelpTopic(topic);
    };
  };
  constexpr Showing modeless = Showing::Modeless;
  constexpr Showing modal = Showing::Modal;
  // The .action and .menu fields below store addresses of this object's members, so it must live
  // as long as the menu does.
  MainMenuItems& m = items;
  // Two entries have no .run: "KW/KVA Known" is disabled and "Enclosure" is hidden. "Calculate
  // Bulk Correction" has a submenu in place of a command.
  return {
      {.name = "Calculate1",
       .title = QStringLiteral("&Busbar"),
       .entries = {{.name = "Rating1",
                    .caption = QStringLiteral("&Rating"),
                    .run = opens(&A::BBRating, modeless),
                    .action = &m.busbarRatingItem},
                   {.name = "Dissipation1",
                    .caption = QStringLiteral("&Dissipation/Time Constant"),
                    .run = opens(&A::Dissipation, modeless),
                    .action = &m.dissipationItem},
                   {.name = "VoltageDrop1",
                    .caption = QStringLiteral("&Voltage Drop"),
                    .run = opens(&A::bbVoltDrop, modeless),
                    .action = &m.busbarVoltDropItem},
                   separatorEntry("N1", &m.busbarSeparator),
                   {.name = "Exit1",
                    .caption = QStringLiteral("&Exit"),
                    .run = [&main] { main.close(); },
                    .action = &m.exitItem}},
       .menu = &m.busbarMenu},
      {.name = "Cable1",
       .title = QStringLiteral("&Cable"),
       .entries = {{.name = "Cable_Rating",
                    .caption = QStringLiteral("Rating"),
                    .run = opens(&A::CableRating, modal),
                    .action = &m.cableRatingItem},
                   {.name = "VoltageDrop2",
                    .caption = QStringLiteral("Voltage Drop"),
                    .run = opens(&A::CabVoltDrop, modal),
                    .action = &m.cableVoltDropItem}},
       .menu = &m.cableMenu},
      {.name = "PowerFactor1",
       .title = QStringLiteral("PowerFactor"),
       .entries = {{.name = "Calculate2",
                    .caption = QStringLiteral("Calculate &Static correction"),
                    .run = opens(&A::PowerFactor, modeless),
                    .action = &m.staticCorrectionItem},
                   {.name = "CalculateBulkCorrection1",
                    .caption = QStringLiteral("Calculate &Bulk Correction"),
                    .submenu = {{.name = "PFKnown1",
                                 .caption = QStringLiteral("PF Known"),
                                 .run = opens(&A::BulkPowerFactor, modal),
                                 .action = &m.pfKnownItem},
                                {.name = "KWKVAKnown1",
                                 .caption = QStringLiteral("KW/KVA Known"),
                                 .enabled = false,
                                 .action = &m.kwKvaKnownItem}},
                    .menu = &m.bulkCorrectionMenu},
                   {.name = "About2",
                    .caption = QStringLiteral("About &pf correction"),
                    .run = helpTopic(13),
                    .action = &m.aboutCorrectionItem}},
       .menu = &m.powerFactorMenu},
      {.name = "MotorStarting1",
       .title = QStringLiteral("Motor Starting"),
       .entries = {{.name = "Old1",
                    .caption = QStringLiteral("Start Current"),
                    .run = opens(&A::StartCurrent, modal),
                    .action = &m.startCurrentItem}},
       .menu = &m.motorStartingMenu},
      {.name = "Fan1",
       .title = QStringLiteral("Ventilation"),
       .entries = {{.name = "CoolingFan1",
                    .caption = QStringLiteral("Cooling Fan"),
                    .run = opens(&A::CoolingFan, modal),
                    .action = &m.coolingFanItem},
                   {.name = "Enclosure1",
                    .caption = QStringLiteral("Enclosure"),
                    .visible = false,
                    .action = &m.enclosureItem}},
       .menu = &m.fanMenu},
      {.name = "Conversion",
       .title = QStringLiteral("Conversions"),
       .entries = {{.name = "Area",
                    .caption = QStringLiteral("Area"),
                    .run = opens(&A::AreaConvert, modeless),
                    .action = &m.areaItem},
                   {.name = "Flow1",
                    .caption = QStringLiteral("Flow"),
                    .run = opens(&A::FlowConvert, modal),
                    .action = &m.flowItem},
                   {.name = "Linear1",
                    .caption = QStringLiteral("Length"),
                    .run = opens(&A::LinConvert, modeless),
                    .action = &m.linearItem},
                   {.name = "Mass1",
                    .caption = QStringLiteral("Mass"),
                    .run = opens(&A::MassConvert, modeless),
                    .action = &m.massItem},
                   {.name = "Pressure1",
                    .caption = QStringLiteral("Pressure"),
                    .run = opens(&A::PressureConvert, modal),
                    .action = &m.pressureItem},
                   {.name = "Torque1",
                    .caption = QStringLiteral("Torque"),
                    .run = opens(&A::TorqueConvert, modal),
                    .action = &m.torqueItem},
                   {.name = "Volume",
                    .caption = QStringLiteral("Volume"),
                    .run = opens(&A::VolConvert, modeless),
                    .action = &m.volumeItem}},
       .menu = &m.conversionMenu},
      {.name = "Help1",
       .title = QStringLiteral("&Help"),
       .entries = {{.name = "Contents1",
                    .caption = QStringLiteral("Contents"),
                    .run =
                        [] {
                          // Sets the file first, then reads it back through helpFile(), so
                          // Contents always opens the menu's spelling of the file whichever
                          // calculator ran last.
                          setHelpFile(kHelpMenu);
                          services().helpContents(helpFile());
                        },
                    .action = &m.contentsItem},
                   {.name = "Introduction1",
                    .caption = QStringLiteral("Introduction"),
                    .run = helpTopic(1),
                    .action = &m.introductionItem},
                   separatorEntry("N2", &m.helpSeparator),
                   {.name = "About1",
                    .caption = QStringLiteral("&About"),
                    .run = opens(&A::AboutBox, modal),
                    .action = &m.aboutItem}},
       .menu = &m.helpMenu},
  };
}

}  // namespace morvid
