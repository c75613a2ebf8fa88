#include "gui/cable/size_list.h"

#include <QListWidget>

#include "core/cable/tables.h"
#include "core/common/errors.h"

namespace morvid {

QListWidget* makeSizeList(QWidget* parent, const QRect& geometry, int itemHeight) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QStringLiteral("CableSize"));
  list->setGeometry(geometry);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setProperty("itemHeight", itemHeight);
  list->setToolTip(QStringLiteral("Select Cable size."));
  return list;
}

void fillSizeList(QListWidget* list) {
  if (list->count() > 0) return;  // filled once per run
  const int itemHeight = list->property("itemHeight").toInt();
  for (const PvcRating& row : PvcRatingTable) {
    auto* item = new QListWidgetItem(QString::fromLatin1(row.name), list);
    item->setSizeHint(QSize(list->viewport()->width(), itemHeight));
  }
}

int selectedSizeRow(const QListWidget* list) {
  const int row = list->currentRow();
  // Checked before the table is read: nothing is calculated or written.
  if (row < 0 || row >= kCableSizes) throw RunError("Range check error: no cable size is selected");
  return row;
}

}  // namespace morvid
