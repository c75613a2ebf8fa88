#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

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

}  // namespace morvid
