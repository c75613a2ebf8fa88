#pragma once

// A column of numeric fields for the data editors: a heading, one field per
// data point (named prefix0, prefix1, ...), optional row labels left of the
// fields, and the list of units the column's numbers are in, under it.  Each
// field is read out by its column and row ("DOL Current at 30 % speed"), the
// unit list as the column's units.

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QVector>

class QLabel;
class QListWidget;

namespace morvid {

class TNumberEdit;

struct PointColumnDesign {
  QString name{};         // the column frame's object name
  QString heading{};      // may hold a line break for two lines
  QString headingName{};  // the heading label's object name
  QString fieldPrefix{};  // "MotCur" gives MotCur0, MotCur1, ...
  int rows = 10;
  int decimals = 2;
  QStringList rowLabels{};   // beside the fields, top to bottom; empty: none
  QString rowLabelPrefix{};  // row label object names: prefix0, prefix1, ...
  // What a screen reader calls each row ("30 % speed"); empty: the row
  // labels, else "point 1", "point 2", ...
  QStringList rowNames{};
  int rowLabelWidth = 0;
  QString unitListName{};  // empty: no unit list
  QStringList units{};
  int fieldWidth = 72;
  int rowHeight = 24;
};

class TPointColumn : public QFrame {
  Q_OBJECT

 public:
  // Lays the column out from its top-left corner; its size follows from the
  // design.
  TPointColumn(QWidget* parent, const PointColumnDesign& design, QPoint topLeft);

  int rows() const { return static_cast<int>(fields_.size()); }
  TNumberEdit* field(int row) const { return fields_[row]; }
  QListWidget* unitList() const { return units_; }
  QLabel* heading() const { return heading_; }

  long double value(int row) const;
  void setValue(int row, long double value);
  void setAll(long double value);
  // The selected unit (0 when nothing is selected).
  int unitIndex() const;
  // Selects a unit from code, as the record's: no unitChanged.
  void setUnitIndex(int index);

 signals:
  // The user chose another unit, whichever way: a click, the arrow keys,
  // Home/End or typing the unit's first letter all change the numbers' meaning
  // alike, so all of them must ask alike.
  void unitChanged();

 private:
  QLabel* heading_ = nullptr;
  QVector<TNumberEdit*> fields_;
  QListWidget* units_ = nullptr;
};

}  // namespace morvid
