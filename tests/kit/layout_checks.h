#pragma once

// Checks of a window's fixed layout as a user sees it.

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace morvid::testing {

// The visible labels of `window` whose text is cut by the label's own box, or
// ends closer than `gap` pixels to the inner right edge of the panel or window
// holding it or to a vertical rule beside it, each as "name: text".
inline QStringList cutOrTouchingLabels(const QWidget& window, int gap = 4) {
  QStringList out;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->isHidden() || label->text().isEmpty()) continue;
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const int textRight = label->x() + label->contentsRect().left() + textWidth;
    const QWidget* holder = label->parentWidget();
    int limit = holder->contentsRect().right() + 1 - gap;
    for (const QFrame* rule : holder->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
      const bool beside = rule->frameShape() == QFrame::VLine && rule->x() >= label->x() &&
                          rule->y() < label->geometry().bottom() && rule->geometry().bottom() > label->y();
      if (beside) limit = std::min(limit, rule->x() - gap);
    }
    if (textWidth > label->contentsRect().width() || textRight > limit)
      out << label->objectName() + QStringLiteral(": ") + label->text();
  }
  return out;
}

}  // namespace morvid::testing
