#pragma once

// What the busbar window tests share: the overload warning texts, typing into
// a field as the user does, and clicking a check box or radio button.

#include <QString>
#include <QTest>

#include "gui/common/number_edit.h"

namespace morvid::testing {

inline const QString kNoWarning(40, QLatin1Char(' '));
inline const QString kAluminiumWarning = QStringLiteral("Current Too High for Aluminium");
inline const QString kBothWarning = QStringLiteral("Current Too high for Alum. or Copper");

// Replaces the field's text key by key.
inline void typeInto(TNumberEdit* field, const QString& text) {
  field->selectAll();
  field->del();
  QTest::keyClicks(field, text);
}

// A left click on the box itself, not on its caption.
inline void click(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10)); }

}  // namespace morvid::testing
