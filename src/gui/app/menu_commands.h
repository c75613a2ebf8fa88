#pragma once

// The main menu's commands as one table: for each menu item, the help file it
// sets, the window it shows, modeless or modal, and the window's own routines
// that run before and after the showing.  A command needs only its window;
// the main window sets no other window's fields.

#include <QString>
#include <functional>
#include <vector>

#include "gui/app/app_windows.h"

class QMainWindow;

namespace morvid {

enum class Showing { Modeless, Modal };

// Showing one window from the menu.  `before` runs in order, then the window
// is shown, then `after` runs in order: for a modal window once it has been
// closed, however it was closed.
template <class W>
struct WindowCommand {
  W* AppWindows::*window = nullptr;
  Showing showing = Showing::Modeless;
  std::vector<void (W::*)()> before{};
  std::vector<void (W::*)()> after{};
};

template <class W>
std::function<void(QMainWindow&)> showWindow(WindowCommand<W> command) {
  return [command](QMainWindow&) {
    W& w = *(appWindows().*command.window);
    for (auto hook : command.before) (w.*hook)();
    if (command.showing == Showing::Modal)
      w.showModal();
    else
      w.showModeless();
    for (auto hook : command.after) (w.*hook)();
  };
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
