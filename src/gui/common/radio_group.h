#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;

namespace morvid {

// A framed group of radio buttons of which exactly one is chosen (or none
// before the first choice), addressed by item index.  `clicked` is emitted
// when the user picks an item, by mouse or keyboard, also when it was already
// chosen; choosing from code with setItemIndex emits nothing.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  // The items are laid out top to bottom in `columns` columns.  An empty
  // caption gives a frame without a title.
  TRadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items,
              const QRect& geometry, int columns = 1);

  int count() const { return static_cast<int>(buttons_.size()); }
  // The chosen item, -1 when none.
  int itemIndex() const;
  void setItemIndex(int index);
  QRadioButton* button(int index) const { return buttons_.at(index); }

 signals:
  void clicked();

 private:
  QButtonGroup* group_;
  QList<QRadioButton*> buttons_;
};

// Keeps the Tab stop of a set of mutually exclusive radio buttons on the
// chosen one (on the first when none is chosen), as desktop programs do:
// Tab into the set lands on the choice, Tab out of it leaves the set, and
// the arrow keys move the choice.  The other buttons keep click focus.
void keepTabStopOnChoice(const QList<QAbstractButton*>& buttons);

// The same for the auto-exclusive radio buttons that are direct children of
// `parent` and in no button group; called again as buttons are added.
void keepTabStopOnChoice(QWidget* parent);

}  // namespace morvid
