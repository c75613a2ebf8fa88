#pragma once

// Builders for the named menus and items of the windows' menu bars: code and
// tests find each by its object name.

#include <QString>
#include <initializer_list>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;

namespace morvid {

// The menu's action is named after the menu with "Action" appended.
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& title);
QMenu* addSubmenu(QMenu* menu, const char* name, const QString& title);
QAction* addItem(QMenu* menu, const char* name, const QString& title);
QAction* addSeparator(QMenu* menu, const char* name);
// A menu shown greyed with its items (name, caption), which do nothing.
QMenu* addDisabledMenu(QMenuBar* bar, const char* name, const QString& title,
                       std::initializer_list<std::pair<const char*, const char*>> items);

}  // namespace morvid
