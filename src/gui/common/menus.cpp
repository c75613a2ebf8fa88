#include "gui/common/menus.h"

#include <QMenu>
#include <QMenuBar>

namespace morvid {

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& title) {
  QMenu* m = bar->addMenu(title);
  m->setObjectName(QLatin1String(name));
  m->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
  return m;
}

QMenu* addSubmenu(QMenu* menu, const char* name, const QString& title) {
  QMenu* m = menu->addMenu(title);
  m->setObjectName(QLatin1String(name));
  m->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
  return m;
}

QAction* addItem(QMenu* menu, const char* name, const QString& title) {
  QAction* a = menu->addAction(title);
  a->setObjectName(QLatin1String(name));
  return a;
}

QAction* addSeparator(QMenu* menu, const char* name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(QLatin1String(name));
  return a;
}

QMenu* addDisabledMenu(QMenuBar* bar, const char* name, const QString& title,
                       std::initializer_list<std::pair<const char*, const char*>> items) {
  QMenu* m = addMenu(bar, name, title);
  for (const auto& [itemName, caption] : items) addItem(m, itemName, QLatin1String(caption));
  m->setEnabled(false);
  m->menuAction()->setEnabled(false);
  return m;
}

}  // namespace morvid
