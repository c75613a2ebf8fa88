#pragma once

// The three ways a user leaves a data editor, which must all do the same.

#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace morvid::testing {

inline const QString kLeaveByExit = QStringLiteral("Exit");
inline const QString kLeaveByCloseBox = QStringLiteral("close box");
inline const QString kLeaveByEscape = QStringLiteral("Escape");

// Leaves `editor` as the user does by `how`: its Exit button, its close box
// (a close asked for by the window system) or Escape in the focused control.
inline void leaveEditor(QWidget& editor, QPushButton& exit, const QString& how) {
  if (how == kLeaveByExit) {
    exit.click();
  } else if (how == kLeaveByCloseBox) {
    QVERIFY(editor.windowHandle());
    editor.windowHandle()->close();
  } else {
    QWidget* focused = editor.focusWidget() ? editor.focusWidget() : &editor;
    QTest::keyClick(focused, Qt::Key_Escape);
  }
}

}  // namespace morvid::testing
