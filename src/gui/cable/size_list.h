#pragma once

// The cable size list shared by the rating and voltage drop windows.

#include <QRect>

class QListWidget;
class QWidget;

namespace morvid {

// An empty single-selection list named CableSize with the size hint, no
// taller than `geometry` and showing a whole number of items.
QListWidget* makeSizeList(QWidget* parent, const QRect& geometry, int itemHeight);
// Adds the 26 table sizes, in table order, with their exact names and the
// item height the list was made with; a list already filled keeps its items.
// Either way the list is scrolled to the top, as each opening shows it.
void fillSizeList(QListWidget* list);
// The selected row; a range error when no size is selected.
int selectedSizeRow(const QListWidget* list);

}  // namespace morvid
