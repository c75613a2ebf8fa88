#pragma once

// The main menu's commands as one table: for each menu item, the help file it
// sets and the window it opens, modeless or modal.  What a window does as it
// opens and after it closes is the window's own (TFormBase::openFromMenu); the
// main window sets no other window's fields.

#include <QString>
#include <functional>
#include <vector>

#include "gui/app/app_windows.h"
#include "gui/common/window.h"

class QMainWindow;

namespace morvid {

template <class W>
std::function<void(QMainWindow&)> openWindow(W* AppWindows::*window, Showing showing) {
  return [window, showing](QMainWindow&) { (appWindows().*window)->openFromMenu(showing); };
}
// One row of the table.  The command sets the help file, then runs (given
// the main window); a row without `run` is an item that does nothing yet.
// The item is named by its object name, so the table needs nothing of the
// main window's class.
struct MenuCommand {
  const char* item = "";
  QString helpFile{};  // empty: the help file stays as it is
  std::function<void(QMainWindow&)> run{};
};

// Every command of the main menu, in menu order.
std::vector<MenuCommand> menuCommands();

}  // namespace morvid
