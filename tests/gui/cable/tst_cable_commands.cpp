#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "gui/app/form1.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/radio_group.h"
#include "kit/app_fixture.h"
#include "kit/layout_checks.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;
using morvid::testing::cutOrTouchingLabels;

// "&Cable" > "Rating" and "Voltage Drop" through the main window's menu.
class TestCableCommands : public QObject {
  Q_OBJECT

 private slots:
  void ratingCommand() {
    AppFixture f;
    TCableRating* w = f.w.CableRating;
    QVERIFY(w);
    QString seen;
    bool visible = false;
    f.services.modalScripts << [&](QDialog& d) {
      visible = d.isVisible();
      seen = w->Current_rate->text();
      // The user picks another size and ambient, then closes.
      w->CableSize->setCurrentRow(11);  // "185 mm"
      w->amb_temp->button(0)->click();
    };
    f.w.Form1->cableRatingItem->trigger();
    QCOMPARE(f.services.modalShown.size(), 1);
    QCOMPARE(f.services.modalShown[0].data(), static_cast<QDialog*>(w));
    QVERIFY(visible);
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    QCOMPARE(w->CableSize->count(), 26);
    QCOMPARE(seen, QStringLiteral("42"));  // " 6 mm", 45 C, free air
    QCOMPARE(w->Current_rate->text(), QStringLiteral("446"));
    QVERIFY(!w->isVisible());

    // Reopened: " 6 mm" again, the ambient as the user left it; the list is
    // not filled a second time.
    f.services.modalScripts << [&](QDialog&) { seen = w->Current_rate->text(); };
    f.w.Form1->cableRatingItem->trigger();
    QCOMPARE(w->CableSize->count(), 26);
    QCOMPARE(w->CableSize->currentRow(), 1);
    QCOMPARE(w->amb_temp->itemIndex(), 0);
    QCOMPARE(seen, QStringLiteral("53"));
    QVERIFY(f.services.errors.isEmpty());
  }

  void voltDropCommand() {
    AppFixture f;
    TCabVoltDrop* w = f.w.CabVoltDrop;
    QVERIFY(w);
    QString seen;
    f.services.modalScripts << [&](QDialog&) {
      seen = w->VoltDrop->text();
      w->CableSize->setCurrentRow(12);  // "240 mm"
      w->cablength->setValue(100);
      w->cabCurrent->setValue(200);
      w->ThreePhase->click();
    };
    f.w.Form1->cableVoltDropItem->trigger();
    QCOMPARE(f.services.modalShown.size(), 1);
    QCOMPARE(f.services.modalShown[0].data(), static_cast<QDialog*>(w));
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    QCOMPARE(seen, QStringLiteral("39.00"));
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("3,294.26"));

    // Length, current and circuit stay; the size goes back to " 6 mm".
    f.services.modalScripts << [&](QDialog&) { seen = w->VoltDrop->text(); };
    f.w.Form1->cableVoltDropItem->trigger();
    QCOMPARE(w->CableSize->count(), 26);
    QCOMPARE(w->CableSize->currentRow(), 1);
    QVERIFY(w->ThreePhase->isChecked());
    QCOMPARE(seen, QStringLiteral("135,096.00"));  // 3.9 x 100 x 200 x 1.732
    QVERIFY(f.services.errors.isEmpty());
  }

  void sizeListShowsWholeSizesFromTheTop_data() {
    QTest::addColumn<bool>("voltDrop");
    QTest::newRow("PVC Cable Rating") << false;
    QTest::newRow("Copper Cable Voltage Drop") << true;
  }

  // No size is cut in half, and each opening shows the list from " 4 mm",
  // however far it was scrolled the time before.
  void sizeListShowsWholeSizesFromTheTop() {
    QFETCH(bool, voltDrop);
    AppFixture f;
    QListWidget* list = voltDrop ? f.built(f.w.CabVoltDrop)->CableSize : f.built(f.w.CableRating)->CableSize;
    QAction* command = voltDrop ? f.w.Form1->cableVoltDropItem : f.w.Form1->cableRatingItem;
    QString firstShown;
    int viewportHeight = 0;
    int itemHeight = 0;
    QList<int> itemTops;
    const auto look = [&](QDialog&) {
      QApplication::processEvents();
      firstShown = list->itemAt(QPoint(2, 2))->text();
      viewportHeight = list->viewport()->height();
      itemHeight = list->visualItemRect(list->item(0)).height();
      itemTops.clear();
      for (int i = 0; i < list->count(); ++i) itemTops << list->visualItemRect(list->item(i)).top();
    };
    f.services.modalScripts << [&](QDialog& d) {
      look(d);
      list->setCurrentRow(25);  // the user scrolls to the last size
      list->scrollToBottom();
    };
    command->trigger();
    QCOMPARE(firstShown, QStringLiteral(" 4 mm"));
    // The sizes as drawn: one under the other, all of a height, and the
    // list ends at the bottom of one.
    QVERIFY(itemHeight > 0);
    for (int i = 0; i < itemTops.size(); ++i) QCOMPARE(itemTops[i], i * itemHeight);
    QCOMPARE(viewportHeight % itemHeight, 0);
    QVERIFY(viewportHeight / itemHeight >= 10);
    f.services.modalScripts << look;
    command->trigger();
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(firstShown, QStringLiteral(" 4 mm"));
    QVERIFY(f.services.errors.isEmpty());
  }

  // Copper Cable Voltage Drop uses the font of every other window.
  void bothCableWindowsUseTheProgramFont() {
    AppFixture f;
    QCOMPARE(f.w.CabVoltDrop->font(), QApplication::font());
    QCOMPARE(f.built(f.w.CabVoltDrop)->lengthCaption->font(), f.built(f.w.CableRating)->ratingCaption->font());
    f.w.CabVoltDrop->show();
    QCOMPARE(cutOrTouchingLabels(*f.w.CabVoltDrop), QStringList());
  }
};

MORVID_TEST_MAIN(TestCableCommands)
#include "tst_cable_commands.moc"
