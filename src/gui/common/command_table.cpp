/*
 * Turns a command table into real menus: buildMenus makes each top-level menu on the bar,
 * addEntries fills it, and addEntry calls back into addEntries for a submenu, so menus nest to any
 * depth. Every menu made, on the bar or nested, gets its own F1 filter, and each plain item keeps
 * its help topic as a property that the filter reads back when F1 is pressed. Access keys are
 * given once the whole bar is built.
 */
#include "gui/common/command_table.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "gui/common/connect.h"
#include "gui/common/help.h"
#include "gui/common/menus.h"

namespace morvid {

namespace {

// The help topic is stored on the action under this property name. An item without it reads back
// as 0 through toInt, which means the window's own help.
const char* const kItemHelpTopic = "morvidHelpTopic";

// An open menu has the keyboard: F1 there answers for the highlighted item
// when the table gives it a topic.
class MenuHelpKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  // The filter eats F1 only when a topic was opened. Any other key passes on, and so does F1 on an
  // item with topic 0, a separator or a submenu.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    const QAction* active = menu ? menu->activeAction() : nullptr;
    const int topic = active ? active->property(kItemHelpTopic).toInt() : 0;
    if (!topic) return false;
    menu->close();
    openHelpTopic(topic);
    return true;
  }
};

// Declared ahead because addEntry and addEntries call each other for submenus.
void addEntries(QMenu* menu, QWidget* owner, const std::vector<MenuEntry>& entries);

// Separators and submenus return early, so shortcut, help topic, description and run apply only to
// plain items. A separator still hands its action to the entry's pointer.
void addEntry(QMenu* menu, QWidget* owner, const MenuEntry& entry) {
  if (entry.separator) {
    QAction* separator = addSeparator(menu, entry.name);
    if (entry.action) *entry.action = separator;
    return;
  }
  if (!entry.submenu.empty()) {
    QMenu* sub = addSubmenu(menu, entry.name, entry.caption);
    sub->setEnabled(entry.enabled);
    sub->menuAction()->setVisible(entry.visible);
    addEntries(sub, owner, entry.submenu);
    if (entry.menu) *entry.menu = sub;
    if (entry.action) *entry.action = sub->menuAction();
    return;
  }
  QAction* action = addItem(menu, entry.name, entry.caption);
  if (!entry.shortcut.isEmpty()) action->setShortcut(entry.shortcut);
  if (entry.helpTopic) action->setProperty(kItemHelpTopic, entry.helpTopic);
  if (!entry.description.isEmpty()) {
    action->setToolTip(entry.description);
    action->setStatusTip(entry.description);
  }
  action->setEnabled(entry.enabled);
  action->setVisible(entry.visible);
  // The callable is copied into the lambda, so the table may go away after the build. Owner is the
  // connection's context, so the item stops running it once owner is destroyed.
  if (entry.run) connectGuarded(action, &QAction::triggered, owner, [run = entry.run] { run(); });
  if (entry.action) *entry.action = action;
}

void addEntries(QMenu* menu, QWidget* owner, const std::vector<MenuEntry>& entries) {
  // The filter is parented to the menu and is deleted with it.
  menu->installEventFilter(new MenuHelpKey(menu));
  for (const MenuEntry& entry : entries) addEntry(menu, owner, entry);
}

}  // namespace

// Copies the groups in order. For example, groups of 2 and 3 entries give 5, with the first
// group's two entries first.
std::vector<MenuEntry> joined(std::initializer_list<std::vector<MenuEntry>> groups) {
  std::vector<MenuEntry> all;
  for (const std::vector<MenuEntry>& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

void buildMenus(QMenuBar* bar, QWidget* owner, const CommandTable& table) {
  for (const MenuDescription& description : table) {
    QMenu* menu = addMenu(bar, description.name, description.title);
    menu->setEnabled(description.enabled);
    // Enabled is set on the menu and also on its action in the bar.
    menu->menuAction()->setEnabled(description.enabled);
    addEntries(menu, owner, description.entries);
    if (description.menu) *description.menu = menu;
  }
  // Runs after every menu and item has been added, so it sees the whole bar.
  giveAccessKeys(bar);
}

}  // namespace morvid
