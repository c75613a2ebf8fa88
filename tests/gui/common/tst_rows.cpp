/*
 * Checks the row helpers, which lay out a caption label, a middle control and an optional unit
 * label across fixed columns at a given top. addFieldRow makes a TNumberEdit as the middle control
 * and sets its name, value, decimals, tooltip and help context. addRow instead takes a callback
 * that builds any control from the rectangle it is handed. Each test reads the returned RowWidgets
 * and compares names, texts and rectangles.
 */
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/rows.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

class TestRows : public QObject {
  Q_OBJECT

 private slots:
  // Caption, field and unit at their columns, the labels 3 pixels lower than
  // the field, each control with the name it was given.
  void aFieldRowPlacesItsThreeControls() {
    // Declared before the parent, so the parent and its widgets are destroyed first and the
    // services outlive them.
    ScriptedServices s;
    QWidget parent;
    // The unit column starts 4 pixels past the field's end: 150 + 90 = 240, then 244.
    const RowColumns columns{
        .captionX = 10, .captionWidth = 136, .fieldX = 150, .fieldWidth = 90, .unitX = 244, .unitWidth = 40};
    const RowWidgets row = addFieldRow(&parent, columns, 42,
                                       {.caption = {"Label7", QStringLiteral("Length (M)")},
                                        .name = "ddlength",
                                        .value = 1,
                                        .decimals = 2,
                                        .unit = {"Label8", QStringLiteral("Volts")},
                                        .hint = QStringLiteral("Busbar Length"),
                                        .helpContext = 7});
    QCOMPARE(row.caption->objectName(), QStringLiteral("Label7"));
    QCOMPARE(row.caption->text(), QStringLiteral("Length (M)"));
    // The caption sits at the row's top plus 3 (42 + 3 = 45), 16 high.
    QCOMPARE(row.caption->geometry(), QRect(10, 45, 136, 16));
    QCOMPARE(row.field->objectName(), QStringLiteral("ddlength"));
    // The field sits at the row's top itself, 22 high.
    QCOMPARE(row.field->geometry(), QRect(150, 42, 90, 22));
    // A value of 1 with 2 decimals shows as 1.00.
    QCOMPARE(row.field->text(), QStringLiteral("1.00"));
    QCOMPARE(row.field->toolTip(), QStringLiteral("Busbar Length"));
    QCOMPARE(helpContext(row.field), 7);
    QCOMPARE(row.unit->objectName(), QStringLiteral("Label8"));
    QCOMPARE(row.unit->text(), QStringLiteral("Volts"));
    QCOMPARE(row.unit->geometry(), QRect(244, 45, 40, 16));
    // Only the caption and the unit are labels; the field is not counted.
    QCOMPARE(parent.findChildren<QLabel*>().size(), 2);
  }

  // A row without a unit makes no unit label; names never come from a count,
  // so a row added before another renames nothing.
  void labelsKeepTheNamesGiven() {
    ScriptedServices s;
    QWidget parent;
    const RowColumns columns{.captionX = 0, .captionWidth = 100, .fieldX = 100, .fieldWidth = 50};
    // This row is added first and lower, at y 30, yet it keeps Label5, and the row added after it
    // keeps Label1.
    const RowWidgets second =
        addFieldRow(&parent, columns, 30, {.caption = {"Label5", QStringLiteral("Second")}, .name = "second"});
    const RowWidgets first =
        addFieldRow(&parent, columns, 0, {.caption = {"Label1", QStringLiteral("First")}, .name = "first"});
    QVERIFY(!first.unit);
    QCOMPARE(first.caption->objectName(), QStringLiteral("Label1"));
    QCOMPARE(second.caption->objectName(), QStringLiteral("Label5"));
    QCOMPARE(parent.findChildren<QLabel*>().size(), 2);
    // With no hint and no help context given, the field gets an empty tooltip and context 0.
    QCOMPARE(first.field->toolTip(), QString());
    QCOMPARE(helpContext(first.field), 0);

    QLabel* caption = nullptr;
    TNumberEdit* field = nullptr;
    // into copies both pointers out to separate variables, as the next two checks show.
    second.into(caption, field);
    QCOMPARE(caption, second.caption);
    QCOMPARE(field, second.field);
  }

  // Any control can stand in the middle of a row.
  void aRowAroundAnotherControl() {
    QWidget parent;
    const RowColumns columns{
        .captionX = 10, .captionWidth = 156, .fieldX = 166, .fieldWidth = 68, .unitX = 238, .unitWidth = 50};
    QLabel* middle = nullptr;
    const RowWidgets row = addRow(&parent, columns, 98, {"Label6", QStringLiteral("Power Factor Correction")},
                                  [&](const QRect& geometry) {
                                    middle = new QLabel(&parent);
                                    middle->setGeometry(geometry);
                                    return middle;
                                  },
                                  {"Label7", QStringLiteral("KVAR")});
    QCOMPARE(middle->geometry(), QRect(166, 98, 68, 22));
    QCOMPARE(row.caption->geometry(), QRect(10, 101, 156, 16));
    QCOMPARE(row.unit->text(), QStringLiteral("KVAR"));
    // A row built around another control leaves field null; only the control from the callback
    // holds that column.
    QVERIFY(!row.field);
  }
};

MORVID_TEST_MAIN(TestRows)
#include "tst_rows.moc"
