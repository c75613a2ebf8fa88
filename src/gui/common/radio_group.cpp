/*
 * Builds the framed radio-button group and keeps a set's Tab stop on its choice. Each button gets
 * one toggled connection, marked by a dynamic property, that reruns placeTabStop over the set.
 * placeTabStop gives strong focus to one button and click focus to the rest. TRadioGroup passes
 * its own buttons through the list form. The parent form rescans the parent's ungrouped
 * auto-exclusive radio children at every toggle, so buttons added later join once it is called
 * again.
 */
#include "gui/common/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace morvid {

namespace {

// Picks the first enabled checked button, else the first enabled one. When every button is
// disabled, none gets strong focus and Tab passes the set by.
void placeTabStop(const QList<QAbstractButton*>& buttons) {
  QAbstractButton* stop = nullptr;
  for (QAbstractButton* b : buttons) {
    if (!b->isEnabled()) continue;
    if (!stop) stop = b;
    if (b->isChecked()) {
      stop = b;
      break;
    }
  }
  for (QAbstractButton* b : buttons) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

QList<QAbstractButton*> exclusiveChildren(QWidget* parent) {
  QList<QAbstractButton*> buttons;
  for (QRadioButton* b : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
    // Buttons already in a QButtonGroup are left to that group.
    if (b->autoExclusive() && !b->group()) buttons << b;
  }
  return buttons;
}

}  // namespace

void keepTabStopOnChoice(const QList<QAbstractButton*>& buttons) {
  for (QAbstractButton* b : buttons) {
    // One connection per button, however often the set is redone.
    if (b->property("tabStopKept").toBool()) continue;
    b->setProperty("tabStopKept", true);
    // The lambda holds a copy of the list as it is now, so a button added to the set later is not
    // placed by earlier connections.
    QObject::connect(b, &QAbstractButton::toggled, b, [buttons] { placeTabStop(buttons); });
  }
  placeTabStop(buttons);
}

void keepTabStopOnChoice(QWidget* parent) {
  for (QAbstractButton* b : exclusiveChildren(parent)) {
    if (b->property("tabStopKept").toBool()) continue;
    b->setProperty("tabStopKept", true);
    // The parent is the context object, and the children are listed afresh at each toggle, so
    // later buttons count.
    QObject::connect(b, &QAbstractButton::toggled, parent, [parent] { placeTabStop(exclusiveChildren(parent)); });
  }
  placeTabStop(exclusiveChildren(parent));
}

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items,
                         const QRect& geometry, int columns)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  setObjectName(name);
  setGeometry(geometry);
  group_->setExclusive(true);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, caption.isEmpty() ? 4 : 2, 8, 4);
  layout->setVerticalSpacing(0);
  // Rows per column, rounded up: 7 items in 3 columns give 3 rows, and item 4 goes to row 1,
  // column 1. With one column, every item stays in column 0.
  const int rows =
      columns > 1 ? (static_cast<int>(items.size()) + columns - 1) / columns : static_cast<int>(items.size());
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    b->setObjectName(name + QStringLiteral("Item%1").arg(i));
    group_->addButton(b, i);
    layout->addWidget(b, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
    buttons_ << b;
  }
  // The id is dropped; listeners read itemIndex().
  connect(group_, &QButtonGroup::idClicked, this, [this](int) { emit clicked(); });
  keepTabStopOnChoice(group_->buttons());
}

// Ids were given as item indexes when the buttons were added, and checkedId is -1 with nothing
// checked.
int TRadioGroup::itemIndex() const { return group_->checkedId(); }

void TRadioGroup::setItemIndex(int index) {
  // An index out of range, such as -1, clears the choice instead.
  if (index >= 0 && index < count()) {
    buttons_[index]->setChecked(true);
  } else if (QAbstractButton* checked = group_->checkedButton()) {
    // An exclusive group cannot uncheck its last button by itself.
    group_->setExclusive(false);
    checked->setChecked(false);
    // Exclusivity is restored at once, so later clicks still swap the choice.
    group_->setExclusive(true);
  }
}

}  // namespace morvid
