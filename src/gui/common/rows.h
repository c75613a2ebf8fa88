#pragma once

// A row of a form: a caption, a field and an optional unit, at fixed
// columns.  Every label gets the object name it is given, never a running
// number, so adding a label renames no other.

#include <QString>
#include <functional>

class QLabel;
class QRect;
class QWidget;

namespace morvid {

class TNumberEdit;

// The x positions and widths of a row's three columns.  The caption and the
// unit stand 3 pixels lower than the field, so their text lines up with the
// field's.
struct RowColumns {
  int captionX = 0;
  int captionWidth = 0;
  int fieldX = 0;
  int fieldWidth = 0;
  int unitX = 0;
  int unitWidth = 0;
};

// A label of a row: its object name and text; no name, no label.
struct RowLabel {
  const char* name = nullptr;
  QString text{};
};

// A row with a numeric field.
struct FieldRow {
  RowLabel caption{};
  const char* name = nullptr;  // the field's
  long double value = 0;
  int decimals = 0;
  RowLabel unit{};
  QString hint{};         // the field's tool tip
  int helpContext = 0;    // the field's help topic (0: none)
  QString helpSection{};  // the anchor F1 opens in the topic (empty: its top)
};

struct RowWidgets {
  QLabel* caption = nullptr;
  TNumberEdit* field = nullptr;
  QLabel* unit = nullptr;

  // Hands the controls to the members a window keeps them in.
  void into(QLabel*& captionOut, TNumberEdit*& fieldOut) const {
    captionOut = caption;
    fieldOut = field;
  }
  void into(QLabel*& captionOut, TNumberEdit*& fieldOut, QLabel*& unitOut) const {
    into(captionOut, fieldOut);
    unitOut = unit;
  }
};

// Makes a row with a numeric field at height `y`, left to right.
RowWidgets addFieldRow(QWidget* parent, const RowColumns& columns, int y, const FieldRow& row);

// Makes a row whose middle is some other control: `makeField` makes it in the
// rectangle given and returns it, and the row names it after its caption and
// unit for screen readers.  Returns the caption and the unit.
RowWidgets addRow(QWidget* parent, const RowColumns& columns, int y, const RowLabel& caption,
                  const std::function<QWidget*(const QRect&)>& makeField, const RowLabel& unit = {});

}  // namespace morvid
