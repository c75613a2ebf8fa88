#pragma once

// The main menu as one command table: for each item its caption, the help
// file it sets and the window it opens, modeless or modal.  What a window
// does as it opens and after it closes is the window's own
// (TFormBase::openFromMenu); the main window sets no other window's fields.

#include "gui/common/command_table.h"

namespace morvid {

struct AppWindows;
class TForm1;

// Every menu of the main window, in menu order.  The windows are looked up
// when an item is chosen, so the table may be made before they exist.
CommandTable mainMenuCommands(TForm1& main, const AppWindows& windows);

}  // namespace morvid
