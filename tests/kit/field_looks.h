#pragma once

// Checks how a window's numeric fields start: one row per field.

#include <QByteArray>
#include <QLabel>
#include <QTest>
#include <initializer_list>

#include "gui/common/help.h"
#include "gui/common/number_edit.h"

namespace morvid::testing {

struct FieldLook {
  TNumberEdit* field = nullptr;
  const char* name = "";
  QLabel* label = nullptr;
  const char* caption = "";
  const char* hint = "";
  int context = 0;  // help topic; 0: none
  const char* shown = "";
  int decimals = 0;
};

// Each field's object name, its label's caption, its hint, its help topic
// (which must be a built-in topic), its text and its decimals.  A mismatch
// fails the test; the caller returns when QTest::currentTestFailed().
inline void verifyFieldLooks(std::initializer_list<FieldLook> looks) {
  for (const FieldLook& f : looks) {
    const QByteArray what(f.name);
    QVERIFY2(f.field->objectName() == QLatin1String(f.name), what);
    QVERIFY2(f.label->text() == QLatin1String(f.caption), what);
    QVERIFY2(f.field->toolTip() == QLatin1String(f.hint), what);
    QVERIFY2(helpContext(f.field) == f.context, what);
    QVERIFY2(f.field->text() == QLatin1String(f.shown), what);
    QVERIFY2(f.field->decimals() == f.decimals, what);
    // F1 on the field finds a built-in topic.
    QVERIFY2(f.context == 0 || !helpTopicResource(f.context).isEmpty(), what);
  }
}

}  // namespace morvid::testing
