#include "gui/cable/size_list.h"

#include <QListWidget>
#include <algorithm>

#include "core/cable/tables.h"
#include "core/common/errors.h"

namespace morvid {

QListWidget* makeSizeList(QWidget* parent, const QRect& geometry, int itemHeight) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QStringLiteral("CableSize"));
  // Only whole items show: the height is cut down to the frame and a whole
  // number of items.
  const int frame = 2 * list->frameWidth();
  const int rows = std::max(1, (geometry.height() - frame) / itemHeight);
  list->setGeometry(QRect(geometry.topLeft(), QSize(geometry.width(), rows * itemHeight + frame)));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setProperty("itemHeight", itemHeight);
  list->setToolTip(QStringLiteral("Select Cable size."));
  return list;
}

void fillSizeList(QListWidget* list) {
  // Each opening starts at the top of the list, so the first sizes show
  // whatever was scrolled to last time.
  list->scrollToTop();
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
