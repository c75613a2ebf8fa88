/*
 * Creates menus, submenus, items and separators that carry object names, and gives each menu's
 * captions distinct access keys. The access-key pass works one menu at a time. It keeps the keys
 * that captions already mark, first come first kept. It strips the mark from a caption whose key
 * is already taken and queues that caption with the unmarked ones. Then it marks a free character
 * in each queued caption. Submenus are handled after their parent menu, each with a fresh taken
 * list, so keys need only be unique within one menu.
 */
#include "gui/common/menus.h"

#include <QMenu>
#include <QMenuBar>

namespace morvid {

// The menu's own action is named too (name plus "Action"), so the title in the bar can be found by
// name as well as the menu.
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

namespace {

// The key marked in a caption ("E&xit" has X), or a null character.
QChar markedKey(const QString& caption) {
  // Stops one short of the end, so a trailing "&" marks nothing; in "Save && E&xit" the "&&" is
  // skipped and X is returned.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;  // "&&" is a plain ampersand
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return {};
}

// The caption without its access key mark, plain ampersands kept doubled.
QString withoutMark(const QString& caption) {
  // Each "&" consumes the character after it: "E&xit" becomes "Exit", "A && B" keeps its "&&", and
  // a lone trailing "&" is copied as it is.
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
      if (caption[i + 1] == QLatin1Char('&')) plain += QLatin1Char('&');
      plain += caption[++i];
      continue;
    }
    plain += caption[i];
  }
  return plain;
}

// Where in `plain` the mark goes: a free word start first, else any free
// letter or digit; -1 when every one is taken.
qsizetype freeKeyAt(const QString& plain, const QList<QChar>& taken) {
  // A character is usable when it is a letter or digit, does not follow an "&", and its upper case
  // is not yet taken.
  const auto usable = [&](qsizetype i) {
    const QChar c = plain[i];
    return c.isLetterOrNumber() && (i == 0 || plain[i - 1] != QLatin1Char('&')) && !taken.contains(c.toUpper());
  };
  // First pass takes only word starts (index 0 or after a non-alphanumeric); "Save As" with S
  // taken gets its mark on the A of "As".
  for (qsizetype i = 0; i < plain.size(); ++i)
    if ((i == 0 || !plain[i - 1].isLetterOrNumber()) && usable(i)) return i;
  for (qsizetype i = 0; i < plain.size(); ++i)
    if (usable(i)) return i;
  return -1;
}

// Keys are compared in upper case, as markedKey returns them, so "&file" and "&File" clash.
void giveAccessKeys(const QList<QAction*>& actions) {
  QList<QChar> taken;
  QList<QAction*> unmarked;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    const QChar key = markedKey(a->text());
    // An action with no mark, or one that repeats an earlier key, is queued; a repeated mark is
    // removed first so the caption ends up with a single mark.
    if (!key.isNull() && !taken.contains(key)) {
      taken << key;
    } else {
      if (!key.isNull()) a->setText(withoutMark(a->text()));
      unmarked << a;
    }
  }
  for (QAction* a : unmarked) {
    const QString plain = a->text();
    const qsizetype at = freeKeyAt(plain, taken);
    // When every letter and digit is taken, the caption is left without an access key.
    if (at < 0) continue;
    taken << plain[at].toUpper();
    a->setText(plain.left(at) + QLatin1Char('&') + plain.mid(at));
  }
  for (QAction* a : actions)
    if (QMenu* sub = a->menu()) giveAccessKeys(sub->actions());
}

}  // namespace

void giveAccessKeys(QMenuBar* bar) { giveAccessKeys(bar->actions()); }

}  // namespace morvid
