#pragma once

// Builders for the named menus and items of the windows' menu bars: code and
// tests find each by its object name.

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace morvid {

// The menu's action is named after the menu with "Action" appended.
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& title);
QMenu* addSubmenu(QMenu* menu, const char* name, const QString& title);
QAction* addItem(QMenu* menu, const char* name, const QString& title);
QAction* addSeparator(QMenu* menu, const char* name);
// Gives every title and item of the bar's menus, down through submenus, an
// access key unique within its menu: a key the caption already marks stays
// (unless an earlier one in the same menu has it), the others take the first
// free letter that starts a word of the caption, else any free letter or
// digit of it.  The captions read as before; only the underline is new.
void giveAccessKeys(QMenuBar* bar);
}  // namespace morvid
