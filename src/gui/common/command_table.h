#pragma once

// Every menu of every window is described once, as data: each command's
// object name, caption (with its access key where the caption marks one),
// shortcut, help topic and what it does, next to each other in one table.
// One builder makes the menus and actions from it, runs each action inside
// the error guard and gives every caption an access key, so no window wires
// its items by hand or finds them again by name.

#include <QKeySequence>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace morvid {

// One entry of a menu: an item, a separator, or a submenu with entries of
// its own.
struct MenuEntry {
  const char* name = "";  // the action's (or submenu's) object name
  QString caption{};
  // Runs inside the error guard; empty: an item that does nothing (greyed
  // when its menu is).
  std::function<void()> run{};
  QKeySequence shortcut{};
  int helpTopic = 0;      // F1 on the highlighted item; 0: the window's own
  QString description{};  // said by screen readers and the status bar
  bool enabled = true;
  bool visible = true;
  bool separator = false;
  std::vector<MenuEntry> submenu{};
  // Where the window keeps the action or submenu made, when it needs it.
  QAction** action = nullptr;
  QMenu** menu = nullptr;
};

struct MenuDescription {
  const char* name = "";
  QString title{};
  std::vector<MenuEntry> entries{};
  bool enabled = true;
  QMenu** menu = nullptr;
};

using CommandTable = std::vector<MenuDescription>;

inline MenuEntry separatorEntry(const char* name, QAction** action = nullptr) {
  return MenuEntry{.name = name, .separator = true, .action = action};
}

// The groups' entries one after another, as a menu lists them.
std::vector<MenuEntry> joined(std::initializer_list<std::vector<MenuEntry>> groups);

// Makes the table's menus on `bar`, in order, with `owner` as the receiver
// of every action (its guard shows a fault in the error box).
void buildMenus(QMenuBar* bar, QWidget* owner, const CommandTable& table);

}  // namespace morvid
