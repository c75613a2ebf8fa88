#pragma once

// The main menu as one command table: for each item its caption, the help
// file it sets and the window it opens, modeless or modal.  What a window
// does as it opens and after it closes is the window's own
// (TFormBase::openFromMenu); the main window sets no other window's fields.

#include "gui/common/command_table.h"

class QAction;
class QMainWindow;
class QMenu;

namespace morvid {

struct AppWindows;

// The main window's menus and items, as the table makes them.
struct MainMenuItems {
  QMenu* busbarMenu = nullptr;  // "&Busbar"
  QAction* busbarRatingItem = nullptr;
  QAction* dissipationItem = nullptr;
  QAction* busbarVoltDropItem = nullptr;
  QAction* busbarSeparator = nullptr;
  QAction* exitItem = nullptr;
  QMenu* cableMenu = nullptr;
  QAction* cableRatingItem = nullptr;
  QAction* cableVoltDropItem = nullptr;
  QMenu* powerFactorMenu = nullptr;
  QAction* staticCorrectionItem = nullptr;
  QMenu* bulkCorrectionMenu = nullptr;
  QAction* pfKnownItem = nullptr;
  QAction* kwKvaKnownItem = nullptr;
  QAction* aboutCorrectionItem = nullptr;
  QMenu* motorStartingMenu = nullptr;
  QAction* startCurrentItem = nullptr;
  QMenu* fanMenu = nullptr;
  QAction* coolingFanItem = nullptr;
  QAction* enclosureItem = nullptr;
  QMenu* conversionMenu = nullptr;
  QAction* areaItem = nullptr;
  QAction* flowItem = nullptr;
  QAction* linearItem = nullptr;
  QAction* massItem = nullptr;
  QAction* pressureItem = nullptr;
  QAction* torqueItem = nullptr;
  QAction* volumeItem = nullptr;
  QMenu* helpMenu = nullptr;
  QAction* contentsItem = nullptr;
  QAction* introductionItem = nullptr;
  QAction* helpSeparator = nullptr;
  QAction* aboutItem = nullptr;
};

// Every menu of the main window, in menu order, keeping what it makes in
// `items`; Exit closes `main`.  The windows are looked up when an item is
// chosen, so the table may be made before they exist.
CommandTable mainMenuCommands(QMainWindow& main, MainMenuItems& items, const AppWindows& windows);

}  // namespace morvid
