#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "gui/common/radio_group.h"
#include "gui/common/widgets.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

// Clicks a radio button on its indicator, where a click chooses it.
[[maybe_unused]] static void clickItem(QAbstractButton* b) {
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

class TestRadioGroup : public QObject {
  Q_OBJECT

 private slots:
  void itemsAndChoiceFromCode() {
    QWidget parent;
    TRadioGroup g(&parent, QStringLiteral("amb"), QStringLiteral("Ambient"),
                  {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, QRect(0, 0, 150, 90));
    QCOMPARE(g.objectName(), QStringLiteral("amb"));
    QCOMPARE(g.title(), QStringLiteral("Ambient"));
    QCOMPARE(g.count(), 3);
    QCOMPARE(g.button(2)->text(), QStringLiteral("c"));
    QCOMPARE(g.itemIndex(), -1);
    QSignalSpy clicks(&g, &TRadioGroup::clicked);
    g.setItemIndex(2);
    QCOMPARE(g.itemIndex(), 2);
    g.setItemIndex(0);
    QCOMPARE(g.itemIndex(), 0);
    QVERIFY(!g.button(2)->isChecked());
    g.setItemIndex(-1);  // back to no choice
    QCOMPARE(g.itemIndex(), -1);
    g.setItemIndex(1);
    QCOMPARE(g.itemIndex(), 1);
    QCOMPARE(clicks.count(), 0);  // choosing from code is not a click
  }

  void userClicksAndKeys() {
    ScriptedServices s;
    QWidget parent;
    parent.resize(200, 200);
    auto* g =
        new TRadioGroup(&parent, QStringLiteral("g"), QString(),
                        {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}, QRect(0, 0, 150, 100));
    g->setItemIndex(0);
    parent.show();
    QVERIFY(QTest::qWaitForWindowActive(&parent));
    QSignalSpy clicks(g, &TRadioGroup::clicked);
    clickItem(g->button(1));
    QCOMPARE(g->itemIndex(), 1);
    QCOMPARE(clicks.count(), 1);
    clickItem(g->button(1));  // already chosen: still a click
    QCOMPARE(clicks.count(), 2);
    g->button(1)->setFocus();
    QTest::keyClick(g->button(1), Qt::Key_Down);  // moving the choice by keyboard
    QCOMPARE(g->itemIndex(), 2);
    QCOMPARE(clicks.count(), 3);
  }

  // Tab into a set of radio buttons lands on the chosen one (on the first
  // before any choice), Tab leaves the set, and the arrows move the choice:
  // for a framed group and for loose buttons alike.
  void tabLandsOnTheChosenItem_data() {
    QTest::addColumn<bool>("framed");
    QTest::newRow("framed group") << true;
    QTest::newRow("loose buttons") << false;
  }

  void tabLandsOnTheChosenItem() {
    QFETCH(bool, framed);
    ScriptedServices s;
    QWidget parent;
    parent.resize(200, 200);
    auto* before = new QLineEdit(&parent);
    QList<QRadioButton*> items;
    TRadioGroup* group = nullptr;
    if (framed) {
      group = new TRadioGroup(&parent, QStringLiteral("g"), QString(),
                              {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")},
                              QRect(0, 30, 150, 100));
      for (int i = 0; i < group->count(); ++i) items << group->button(i);
    } else {
      for (int i = 0; i < 3; ++i)
        items << makeRadioButton(&parent, QStringLiteral("r%1").arg(i), QStringLiteral("r%1").arg(i),
                                 QRect(0, 30 + 24 * i, 150, 22));
    }
    auto* after = new QLineEdit(&parent);
    after->move(0, 140);
    parent.show();
    QVERIFY(QTest::qWaitForWindowActive(&parent));
    auto focused = [] { return QApplication::focusWidget(); };

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(focused(), items[0]);  // nothing chosen yet

    items[2]->setChecked(true);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(focused(), items[2]);
    QTest::keyClick(items[2], Qt::Key_Tab);
    QCOMPARE(focused(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(focused(), items[2]);

    QTest::keyClick(items[2], Qt::Key_Up);  // the arrow chooses as it moves
    QCOMPARE(focused(), items[1]);
    QVERIFY(items[1]->isChecked());
    if (group) QCOMPARE(group->itemIndex(), 1);
    QTest::keyClick(items[1], Qt::Key_Tab);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(focused(), items[1]);
  }
};

MORVID_TEST_MAIN(TestRadioGroup)
#include "tst_radio_group.moc"
