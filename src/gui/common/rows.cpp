/*
 * Builds one form row left to right: the caption label, the field from a caller-supplied maker,
 * then the unit label, all at the shared column positions and the row's top y. addFieldRow wraps
 * addRow with a maker that makes a numeric field and attaches its tool tip and help, then returns
 * that field in the row as well.
 */
#include "gui/common/rows.h"

#include <QLabel>
#include <QRect>

#include "gui/common/accessibility.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/widgets.h"

namespace morvid {

namespace {

// Labels start this many pixels below the row's top, so their 16-pixel text lines up inside the
// 22-pixel field.
constexpr int kLabelDrop = 3;
constexpr int kLabelHeight = 16;
constexpr int kFieldHeight = 22;

QLabel* rowLabel(QWidget* parent, const RowLabel& label, int x, int width, int y) {
  // A label without a name is never made, so a row given the default RowLabel for its unit gets a
  // null unit.
  if (!label.name) return nullptr;
  return makeLabel(parent, QLatin1String(label.name), label.text, QRect(x, y + kLabelDrop, width, kLabelHeight));
}

}  // namespace

RowWidgets addRow(QWidget* parent, const RowColumns& columns, int y, const RowLabel& caption,
                  const std::function<QWidget*(const QRect&)>& makeField, const RowLabel& unit) {
  RowWidgets row;
  row.caption = rowLabel(parent, caption, columns.captionX, columns.captionWidth, y);
  QWidget* field = makeField(QRect(columns.fieldX, y, columns.fieldWidth, kFieldHeight));
  row.unit = rowLabel(parent, unit, columns.unitX, columns.unitWidth, y);
  // Either label may be null here, for example when the row has no unit.
  nameAfterCaption(field, row.caption, row.unit);
  return row;
}

RowWidgets addFieldRow(QWidget* parent, const RowColumns& columns, int y, const FieldRow& row) {
  TNumberEdit* field = nullptr;
  // addRow keeps the field only as a QWidget*, so the lambda records the typed pointer in `field`
  // by reference, and the row hands it back as a TNumberEdit*.
  RowWidgets widgets = addRow(
      parent, columns, y, row.caption,
      [&](const QRect& geometry) {
        field = makeNumberEdit(parent, QLatin1String(row.name), geometry, row.decimals, row.value);
        if (!row.hint.isEmpty()) field->setToolTip(row.hint);
        if (row.helpContext) setHelpContext(field, row.helpContext);
        if (!row.helpSection.isEmpty()) setHelpSection(field, row.helpSection);
        return field;
      },
      row.unit);
  widgets.field = field;
  return widgets;
}

}  // namespace morvid
