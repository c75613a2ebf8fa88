#pragma once

// Checks of a window's fixed layout as a user sees it.

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace morvid::testing {

// The visible labels of `window` whose text is cut by the label's own box or
// ends closer than `gap` pixels to the inner right edge of the panel or window
// holding it, each as "name: text".
inline QStringList cutOrTouchingLabels(const QWidget& window, int gap = 4) {
  QStringList out;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->isHidden() || label->text().isEmpty()) continue;
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const int textRight = label->x() + label->contentsRect().left() + textWidth;
    const QWidget* holder = label->parentWidget();
    if (textWidth > label->contentsRect().width() || textRight > holder->contentsRect().right() + 1 - gap)
      out << label->objectName() + QStringLiteral(": ") + label->text();
  }
  return out;
}

}  // namespace morvid::testing
