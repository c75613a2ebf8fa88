/*
 * Tests the PVC cable rating window, which turns a cable size, an ambient temperature and a
 * free-air or enclosed choice into a current rating in amps. A fresh window and ScriptedServices
 * are made for each test; the size list stays empty until InitList, which must fill it once with
 * 26 sizes. The help tests read the built-in topics for the window's help contexts and check that
 * each links to, and is listed in, the contents page. The event tests preset the choices silently
 * and clear the result, so a new value proves the event recalculated.
 */
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/common/errors.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/help.h"
#include "gui/common/radio_group.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

// Clicks a radio button on its indicator, where a click chooses it.
[[maybe_unused]] static void clickItem(QAbstractButton* b) {
  // Six pixels in from the left edge, at half the height, puts the click on the indicator.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

class TestCableRating : public QObject {
  Q_OBJECT

 private:
  ScriptedServices* s = nullptr;
  TCableRating* w = nullptr;

  // Puts the selections in place without any event, and clears the result,
  // so a test sees whether the event under test recalculates.
  void quietlySelect(int row, int ambient, int enclosed) {
    {
      const QSignalBlocker b(w->CableSize);
      w->CableSize->setCurrentRow(row);
    }
    w->amb_temp->setItemIndex(ambient);
    w->enviro->setItemIndex(enclosed);
    w->Current_rate->clear();
  }

 private slots:
  void init() {
    s = new ScriptedServices;
    w = new TCableRating;
  }
  void cleanup() {
    delete w;
    delete s;
  }

  void controlsAsBuilt() {
    QCOMPARE(w->objectName(), QStringLiteral("CableRating"));
    QCOMPARE(w->windowTitle(), QStringLiteral("PVC Cable Rating"));
    // The client area is fixed at 352 by 295.
    QCOMPARE(w->client()->size(), QSize(352, 295));
    QCOMPARE(w->sizeCaption->text(), QStringLiteral("Cable Size"));
    QCOMPARE(w->ratingCaption->text(), QStringLiteral("Current Rating (Ampacity)"));
    QCOMPARE(w->ExitButton->text(), QStringLiteral("Exit"));
    QCOMPARE(w->CableSize->count(), 0);  // empty until InitList
    QCOMPARE(w->CableSize->toolTip(), QStringLiteral("Select Cable size."));
    QCOMPARE(w->amb_temp->title(), QStringLiteral("Ambient temperature"));
    QCOMPARE(w->amb_temp->button(0)->text(), QStringLiteral("30 Degrees C (86F)"));
    QCOMPARE(w->amb_temp->button(1)->text(), QStringLiteral("45 Degrees C (113F)"));
    QCOMPARE(w->amb_temp->button(2)->text(), QStringLiteral("55 Degrees C (131F)"));
    // 45 C is the default ambient and free air the default environment.
    QCOMPARE(w->amb_temp->itemIndex(), 1);
    QCOMPARE(w->amb_temp->toolTip(), QStringLiteral("Select Ambient Temperature"));
    QCOMPARE(w->enviro->title(), QString());
    QCOMPARE(w->enviro->button(0)->text(), QStringLiteral("In Free Air"));
    QCOMPARE(w->enviro->button(1)->text(), QStringLiteral("Enclosed"));
    QCOMPARE(w->enviro->itemIndex(), 0);
    QCOMPARE(w->enviro->toolTip(), QStringLiteral("Cable in Free Air, or enclosed in Conduit or Trunking."));
    QVERIFY(w->Current_rate->isReadOnly());
    QCOMPARE(w->Current_rate->text(), QString());
    // F1: the list and the groups have their own topics, the rest the window's.
    QCOMPARE(effectiveHelpContext(w->CableSize), 21);
    QCOMPARE(effectiveHelpContext(w->amb_temp->button(2)), 22);
    QCOMPARE(effectiveHelpContext(w->enviro->button(1)), 23);
    // Controls without their own topic fall back to the window's context, 19.
    QCOMPARE(effectiveHelpContext(w->Current_rate), 19);
    QCOMPARE(effectiveHelpContext(w->ExitButton), 19);
  }

  // F1 in the cable windows opens these topics of the built-in help.
  void helpTopicsAreBuiltIn() {
    // For each topic the resource must exist and link back to contents.html, and the contents page
    // must list topicN.html for it.
    for (int topic : {19, 21, 22, 23}) {
      const QString path = helpTopicResource(topic);
      QVERIFY2(!path.isEmpty(), qPrintable(QString::number(topic)));
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(f.readAll());
      QVERIFY(html.contains(QStringLiteral("href=\"contents.html\"")));
      QFile contents(helpContentsResource());
      QVERIFY(contents.open(QIODevice::ReadOnly));
      QVERIFY(QString::fromUtf8(contents.readAll()).contains(QStringLiteral("topic%1.html").arg(topic)));
    }
  }

  // The ambient topic names each choice as the window shows it, the
  // Fahrenheit figures included.
  void ambientHelpNamesTheChoicesAsShown() {
    // Button 0's context leads to the ambient topic, where each button's text must appear in bold
    // exactly as shown.
    QFile f(helpTopicResource(effectiveHelpContext(w->amb_temp->button(0))));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    for (int i = 0; i < w->amb_temp->count(); ++i) {
      const QString item = w->amb_temp->button(i)->text();
      QVERIFY2(html.contains(QStringLiteral("<b>%1</b>").arg(item)), qPrintable(item));
    }
  }

  void listIsFilledOnce() {
    w->InitList();
    // The second call must not add the sizes again.
    w->InitList();
    QCOMPARE(w->CableSize->count(), 26);
    QCOMPARE(w->CableSize->item(0)->text(), QStringLiteral(" 4 mm"));
    QCOMPARE(w->CableSize->item(1)->text(), QStringLiteral(" 6 mm"));
    QCOMPARE(w->CableSize->item(12)->text(), QStringLiteral("240 mm"));
    QCOMPARE(w->CableSize->item(13)->text(), QStringLiteral("14 AWG"));
    QCOMPARE(w->CableSize->item(25)->text(), QStringLiteral(" 4/0 AWG"));
    QCOMPARE(w->CableSize->selectionMode(), QAbstractItemView::SingleSelection);
  }

  void worked_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("ambient");
    QTest::addColumn<int>("enclosed");
    QTest::addColumn<QString>("shown");
    // On 6 mm at 45 C, enclosing the cable lowers the rating from 42 to 25 A.
    QTest::newRow(" 6 mm 45 C free air") << 1 << 1 << 0 << "42";
    QTest::newRow(" 6 mm 45 C enclosed") << 1 << 1 << 1 << "25";
    QTest::newRow("240 mm 30 C enclosed") << 12 << 0 << 1 << "319";
    QTest::newRow(" 4/0 AWG 55 C free air") << 25 << 2 << 0 << "241";
    QTest::newRow(" 8 AWG 55 C") << 16 << 2 << 0 << "40";
  }
  void worked() {
    QFETCH(int, row);
    QFETCH(int, ambient);
    QFETCH(int, enclosed);
    QFETCH(QString, shown);
    w->InitList();
    quietlySelect(row, ambient, enclosed);
    // CalculateRating is called directly, not through an event, so any failure would surface as an
    // exception rather than an error box.
    w->CalculateRating();
    QCOMPARE(w->Current_rate->text(), shown);
    QVERIFY(s->errors.isEmpty());
  }

  // Every control that offers a choice, and the result label and field,
  // recalculate when clicked; the list also on a keyboard move.
  void eventsRecalculate() {
    w->InitList();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    quietlySelect(1, 1, 0);
    QListWidgetItem* item = w->CableSize->item(3);  // "16 mm"
    // Clicking row 3, 16 mm, at 45 C in free air gives 78.
    QTest::mouseClick(w->CableSize->viewport(), Qt::LeftButton, {}, w->CableSize->visualItemRect(item).center());
    QCOMPARE(w->CableSize->currentRow(), 3);
    QCOMPARE(w->Current_rate->text(), QStringLiteral("78"));

    quietlySelect(3, 1, 0);
    // The same click on the already current row still recalculates, though the selection does not
    // change.
    QTest::mouseClick(w->CableSize->viewport(), Qt::LeftButton, {}, w->CableSize->visualItemRect(item).center());
    QCOMPARE(w->Current_rate->text(), QStringLiteral("78"));  // a click on the selected size too

    quietlySelect(3, 1, 0);
    w->CableSize->setFocus();
    // Down moves to row 4 and recalculates, giving 102.
    QTest::keyClick(w->CableSize, Qt::Key_Down);
    QCOMPARE(w->CableSize->currentRow(), 4);
    QCOMPARE(w->Current_rate->text(), QStringLiteral("102"));

    quietlySelect(1, 1, 0);
    // On 6 mm, choosing 30 C raises the rating from 42 to 53.
    clickItem(w->amb_temp->button(0));
    QCOMPARE(w->Current_rate->text(), QStringLiteral("53"));

    quietlySelect(1, 1, 0);
    // Choosing Enclosed at 45 C gives 25, as in the worked rows.
    clickItem(w->enviro->button(1));
    QCOMPARE(w->Current_rate->text(), QStringLiteral("25"));

    quietlySelect(1, 2, 0);
    // Even the rating caption recalculates when clicked: 6 mm at 55 C gives 33.
    QTest::mouseClick(w->ratingCaption, Qt::LeftButton);
    QCOMPARE(w->Current_rate->text(), QStringLiteral("33"));

    quietlySelect(1, 0, 0);
    // A click on the read-only result field recalculates as well: 30 C gives 53.
    QTest::mouseClick(w->Current_rate, Qt::LeftButton);
    QCOMPARE(w->Current_rate->text(), QStringLiteral("53"));
    QVERIFY(s->errors.isEmpty());
  }

  void withoutASizeNothingIsWritten() {
    w->InitList();
    w->Current_rate->setText(QStringLiteral("42"));
    QCOMPARE(w->CableSize->currentRow(), -1);
    // Called directly, CalculateRating throws RunError and leaves the old 42 in place.
    QVERIFY_THROWS_EXCEPTION(RunError, w->CalculateRating());
    QCOMPARE(w->Current_rate->text(), QStringLiteral("42"));
    // Through an event the error box says what is wrong.  (Not shown: a
    // shown list makes its first row current when it gets the focus.)
    QTest::mouseClick(w->ratingCaption, Qt::LeftButton);
    QCOMPARE(s->errors.size(), 1);
    QVERIFY2(s->errors[0].contains(QStringLiteral("no cable size is selected")), qPrintable(s->errors[0]));
    QCOMPARE(w->Current_rate->text(), QStringLiteral("42"));
  }

  void exitButtonHides() {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Exit hides the window; cleanup still deletes it.
    QTest::mouseClick(w->ExitButton, Qt::LeftButton);
    QVERIFY(!w->isVisible());
  }
};

MORVID_TEST_MAIN(TestCableRating)
#include "tst_cable_rating.moc"
