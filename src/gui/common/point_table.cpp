/*
 * Builds a framed column of number fields at fixed pixel positions from a PointColumnDesign: a
 * heading, then one row per point with an optional label on its left, then an optional unit list.
 * The frame's size is the sum of these parts, so the caller gives only the top-left corner. Values
 * pass straight to and from the fields. The unit list reports user changes through unitChanged,
 * which setUnitIndex suppresses.
 */
#include "gui/common/point_table.h"

#include <QLabel>
#include <QListWidget>

#include "gui/common/accessibility.h"
#include "gui/common/number_edit.h"
#include "gui/common/widgets.h"

namespace morvid {

namespace {
constexpr int kMargin = 4;
constexpr int kLineHeight = 16;
constexpr int kUnitItemHeight = 16;
}  // namespace

TPointColumn::TPointColumn(QWidget* parent, const PointColumnDesign& d, QPoint topLeft) : QFrame(parent) {
  setObjectName(d.name);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);

  // One line plus one per line break: "Motor\nCurrent" gives two lines, a heading 32 px tall.
  const int headingLines = static_cast<int>(d.heading.count(QLatin1Char('\n'))) + 1;
  // rowLabelWidth counts only when labels exist; with labels 60 px wide and the default fieldWidth
  // 72, fieldX is 64 and the column is 64+72+4=140 wide.
  const int fieldX = kMargin + (d.rowLabels.isEmpty() ? 0 : d.rowLabelWidth);
  const int width = fieldX + d.fieldWidth + kMargin;
  heading_ = makeLabel(this, d.headingName, d.heading,
                       QRect(kMargin, kMargin, width - 2 * kMargin, headingLines * kLineHeight));
  heading_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  const QString columnName = captionAsName(d.heading);
  // The spoken row name comes from rowNames, else from the row label made into a name, else "point
  // N" counting from 1.
  const auto rowName = [&](int row) {
    if (row < d.rowNames.size()) return d.rowNames[row];
    if (row < d.rowLabels.size()) return captionAsName(d.rowLabels[row]);
    return QStringLiteral("point %1").arg(row + 1);
  };
  int y = kMargin + headingLines * kLineHeight + kMargin;
  for (int row = 0; row < d.rows; ++row) {
    // Rows past the last label get no label, so rows may outnumber labels; each label sits 3 px
    // below its field's top.
    if (row < d.rowLabels.size())
      makeLabel(this, d.rowLabelPrefix + QString::number(row), d.rowLabels[row],
                QRect(kMargin, y + 3, d.rowLabelWidth - 2, kLineHeight));
    fields_.push_back(makeNumberEdit(this, d.fieldPrefix + QString::number(row),
                                     QRect(fieldX, y, d.fieldWidth, d.rowHeight - 2), d.decimals, 0));
    setAccessibleCaption(fields_.back(), columnName + QStringLiteral(" at ") + rowName(row));
    y += d.rowHeight;
  }
  // Chains the fields so Tab goes down the column row by row.
  for (qsizetype i = 1; i < fields_.size(); ++i) setTabOrder(fields_[i - 1], fields_[i]);

  if (!d.unitListName.isEmpty()) {
    units_ = new QListWidget(this);
    units_->setObjectName(d.unitListName);
    setAccessibleCaption(units_, columnName + QStringLiteral(" units"));
    units_->addItems(d.units);
    // Sized to show every unit with no scrolling, which is why both scroll bars are off: 3 units
    // with a 1 px frame give 3*16+2=50 px.
    const int listHeight = static_cast<int>(d.units.size()) * kUnitItemHeight + 2 * units_->frameWidth();
    units_->setGeometry(fieldX, y + kMargin, d.fieldWidth, listHeight);
    units_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    units_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < units_->count(); ++i) units_->item(i)->setSizeHint(QSize(d.fieldWidth, kUnitItemHeight));
    // The first row is selected before the signal is connected, so this selection emits no
    // unitChanged.
    units_->setCurrentRow(0);
    connect(units_, &QListWidget::currentRowChanged, this, &TPointColumn::unitChanged);
    y += kMargin + listHeight;
  }
  // The height ends one margin below the last part, which is the unit list when there is one and
  // otherwise the last row.
  setGeometry(QRect(topLeft, QSize(width, y + kMargin)));
}

long double TPointColumn::value(int row) const { return fields_[row]->value(); }

void TPointColumn::setValue(int row, long double value) { fields_[row]->setValue(value); }

void TPointColumn::setAll(long double value) {
  for (TNumberEdit* f : fields_) f->setValue(value);
}

// No selection (-1) and the first unit both give 0.
int TPointColumn::unitIndex() const { return units_ && units_->currentRow() > 0 ? units_->currentRow() : 0; }

void TPointColumn::setUnitIndex(int index) {
  if (!units_) return;
  // Blocked so a selection made from code is not reported as the user's choice.
  const QSignalBlocker quiet(units_);
  units_->setCurrentRow(index);
}

}  // namespace morvid
