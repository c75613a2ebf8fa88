/*
 * Drives the copper cable voltage drop window through its controls and checks the millivolt result
 * it writes. Each test gets a fresh window with its size list filled, and a ScriptedServices whose
 * errors list receives the window's error messages; tests check that list is empty or holds
 * exactly the expected message. Selections are made with signals blocked and the result is cleared
 * before an event, so a changed result proves that event recalculated. The worked rows fix the
 * arithmetic: 1 m at 10 A on 6 mm gives 39.00 mV on a single cable, double on single phase and
 * about 1.732 times on three phase.
 */
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/common/errors.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

class TestCabVoltDrop : public QObject {
  Q_OBJECT

 private:
  ScriptedServices* s = nullptr;
  TCabVoltDrop* w = nullptr;

  void quietlySelect(int row) {
    // Blocks the list's signals so changing the row does not itself recalculate; the test then
    // decides what triggers the calculation.
    const QSignalBlocker b(w->CableSize);
    w->CableSize->setCurrentRow(row);
  }
  // An empty result lets the next check tell whether the event under test wrote a new value, since
  // the previous result may already equal the expected one.
  void clearResult() { w->VoltDrop->setNumberText(QString()); }
  void showActive() {
    w->show();
    w->activateWindow();
    // Key and focus tests need the window active; the test stops here if it never becomes so.
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

 private slots:
  void init() {
    s = new ScriptedServices;
    w = new TCabVoltDrop;
    // Fills the 26 sizes but leaves no row current, so each test selects a size before
    // calculating, as withoutASizeNothingIsWritten shows.
    w->InitList();
  }
  void cleanup() {
    delete w;
    delete s;
  }

  void controlsAsBuilt() {
    QCOMPARE(w->objectName(), QStringLiteral("CabVoltDrop"));
    QCOMPARE(w->windowTitle(), QStringLiteral(" Copper Cable Voltage Drop"));
    QCOMPARE(w->sizeCaption->text(), QStringLiteral("Cable Size"));
    QCOMPARE(w->lengthCaption->text(), QStringLiteral("Cable Length (M)"));
    QCOMPARE(w->currentCaption->text(), QStringLiteral("Current (Amp)"));
    QCOMPARE(w->dropCaption->text(), QStringLiteral("Voltage Drop (mV)"));
    QCOMPARE(w->SingleBar->text(), QStringLiteral("Single Cable"));
    QCOMPARE(w->SinglePhase->text(), QStringLiteral("Single Phase"));
    QCOMPARE(w->ThreePhase->text(), QStringLiteral("Three Phase"));
    QCOMPARE(w->SingleBar->toolTip(), QStringLiteral("Voltage Drop on Single bar"));
    QCOMPARE(w->SinglePhase->toolTip(), QStringLiteral("Voltage Drop on Single Phase circuit"));
    QCOMPARE(w->ThreePhase->toolTip(), QStringLiteral("Voltage Drop on Three phase circuit."));
    QCOMPARE(w->CableSize->toolTip(), QStringLiteral("Select Cable size."));
    QCOMPARE(effectiveHelpContext(w->CableSize), 21);
    QVERIFY(w->SingleBar->isChecked());
    QCOMPARE(w->cablength->text(), QStringLiteral("1.00"));
    QCOMPARE(w->cabCurrent->text(), QStringLiteral("10.00"));
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("0.00"));
    QVERIFY(w->VoltDrop->isReadOnly());
    // The result field is read-only and left out of the Tab order.
    QVERIFY(!(w->VoltDrop->focusPolicy() & Qt::TabFocus));
    QCOMPARE(w->CableSize->count(), 26);
    QCOMPARE(w->CableSize->item(1)->text(), QStringLiteral(" 6 mm"));
    // A second InitList must not append the sizes again, so the count stays 26.
    w->InitList();
    QCOMPARE(w->CableSize->count(), 26);
  }

  void worked_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("current");
    QTest::addColumn<int>("circuit");
    QTest::addColumn<QString>("shown");
    QTest::newRow(" 6 mm single cable") << 1 << 1.0 << 10.0 << 0 << "39.00";
    QTest::newRow(" 6 mm single phase") << 1 << 1.0 << 10.0 << 1 << "78.00";
    QTest::newRow(" 6 mm three phase") << 1 << 1.0 << 10.0 << 2 << "67.55";
    // Single cable 1,902.00 on 240 mm times about 1.732 gives the three-phase 3,294.26, just as
    // 39.00 on 6 mm gives 67.55.
    QTest::newRow("240 mm single cable") << 12 << 100.0 << 200.0 << 0 << "1,902.00";
    QTest::newRow("240 mm three phase") << 12 << 100.0 << 200.0 << 2 << "3,294.26";
    QTest::newRow("14 AWG single phase") << 13 << 50.0 << 16.0 << 1 << "15,200.00";
    QTest::newRow("zero length") << 1 << 0.0 << 10.0 << 0 << "0.00";
  }
  void worked() {
    QFETCH(int, row);
    QFETCH(double, length);
    QFETCH(double, current);
    QFETCH(int, circuit);
    QFETCH(QString, shown);
    quietlySelect(row);
    w->cablength->setValue(length);
    w->cabCurrent->setValue(current);
    // The circuit column indexes this array: 0 single cable, 1 single phase, 2 three phase.
    QRadioButton* buttons[] = {w->SingleBar, w->SinglePhase, w->ThreePhase};
    buttons[circuit]->setChecked(true);
    w->CalculateVoltDrop();
    QCOMPARE(w->VoltDrop->text(), shown);
    QVERIFY(s->errors.isEmpty());
  }

  // A negative length or current is refused when set, as morvid-cli and
  // Python refuse it, and the field keeps its value (1 m, 10 A: 39.00 mV on
  // 6 mm).
  void negativeLengthOrCurrentIsRefused_data() {
    QTest::addColumn<bool>("current");
    QTest::newRow("length") << false;
    QTest::newRow("current") << true;
  }
  void negativeLengthOrCurrentIsRefused() {
    QFETCH(bool, current);
    quietlySelect(1);
    w->cablength->setValue(1);
    w->cabCurrent->setValue(10);
    // setValue returns false when it refuses the value, and the refusal arrives as one message in
    // the error list.
    QVERIFY(!(current ? w->cabCurrent : w->cablength)->setValue(-1));
    QCOMPARE(s->errors, QStringList{QStringLiteral("Number out of range")});
    w->SingleBar->setChecked(true);
    w->CalculateVoltDrop();
    // Still 39.00 shows both fields kept 1 m and 10 A after the refusal.
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));
  }

  void typingAloneDoesNotUpdate() {
    showActive();
    quietlySelect(1);
    w->CalculateVoltDrop();
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));
    w->cablength->setFocus(Qt::MouseFocusReason);
    w->cablength->selectAll();
    QTest::keyClicks(w->cablength, QStringLiteral("2"));
    // The field already holds 2 m, but the result stays at the 1 m value until Return or a Tab
    // release.
    QCOMPARE(static_cast<double>(w->cablength->value()), 2.0);
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));
    QTest::keyClick(w->cablength, Qt::Key_Escape);  // other keys do nothing
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));
    QTest::keyClick(w->cablength, Qt::Key_Return);
    // Return recalculates: 2 m at 10 A doubles 39.00 to 78.00.
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("78.00"));
    // A Tab released in the field its press moved the focus to.
    w->cabCurrent->setFocus(Qt::TabFocusReason);
    w->cabCurrent->setValue(20);
    // Only the release is sent, to the field that now has the focus; 2 m at 20 A gives 156.00.
    QTest::keyRelease(w->cabCurrent, Qt::Key_Tab);
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("156.00"));
    QVERIFY(s->errors.isEmpty());
  }

  void eventsRecalculate() {
    showActive();
    quietlySelect(1);

    clearResult();
    w->ThreePhase->click();
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("67.55"));
    clearResult();
    QTest::mouseClick(w->SinglePhase, Qt::LeftButton);
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("78.00"));
    clearResult();
    QTest::mouseClick(w->SingleBar, Qt::LeftButton);
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));

    // The list: a click, a keyboard move, the focus, Enter.
    clearResult();
    QListWidgetItem* item = w->CableSize->item(0);
    // Clicks the middle of row 0, 4 mm; at 1 m and 10 A on a single cable that gives 60.00.
    QTest::mouseClick(w->CableSize->viewport(), Qt::LeftButton, {}, w->CableSize->visualItemRect(item).center());
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("60.00"));
    clearResult();
    w->CableSize->setFocus(Qt::MouseFocusReason);
    // Down moves from 4 mm to 6 mm and recalculates to 39.00.
    QTest::keyClick(w->CableSize, Qt::Key_Down);
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));
    clearResult();
    w->cablength->setFocus(Qt::TabFocusReason);  // cablength gaining the focus recalculates
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));
    clearResult();
    // The list gaining the focus by Tab recalculates, and so does Return on it.
    w->CableSize->setFocus(Qt::TabFocusReason);
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));
    clearResult();
    QTest::keyClick(w->CableSize, Qt::Key_Return);
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));

    // The fields: a click, the focus.
    w->cabCurrent->setFocus(Qt::TabFocusReason);
    {
      // Changes the current to 20 A without a recalculation, so only the click below can produce
      // 78.00 (1 m at 20 A on 6 mm).
      const QSignalBlocker b(w->cabCurrent);
      w->cabCurrent->setValue(20);
    }
    clearResult();
    QTest::mouseClick(w->cabCurrent, Qt::LeftButton);
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("78.00"));
    clearResult();
    w->cablength->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("78.00"));
    QVERIFY(s->errors.isEmpty());
  }

  // A failure shows one error box.  The box takes the focus from the window
  // and gives it back; that must not calculate and fail again.
  void overflowReportsOnceAndKeepsTheResult() {
    showActive();
    quietlySelect(1);
    w->CalculateVoltDrop();
    w->cablength->setFocus(Qt::TabFocusReason);
    // The text is accepted as a number, large enough that the product overflows when Return
    // calculates.
    QVERIFY(w->cablength->setNumberText(QStringLiteral("1e4931")));
    QTest::keyClick(w->cablength, Qt::Key_Return);
    QCOMPARE(s->errors, QStringList{QStringLiteral("Floating point overflow")});
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("39.00"));
    // These events mimic the focus leaving for the error box and coming back; neither control may
    // calculate and report again.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    for (QWidget* target : {static_cast<QWidget*>(w->cablength), static_cast<QWidget*>(w->CableSize)}) {
      QApplication::sendEvent(target, &out);
      QApplication::sendEvent(target, &in);
    }
    QCOMPARE(s->errors.size(), 1);
  }

  void withoutASizeNothingIsWritten() {
    QCOMPARE(w->CableSize->currentRow(), -1);
    // With no current row CalculateVoltDrop throws RunError before writing, so the initial 0.00
    // stays.
    QVERIFY_THROWS_EXCEPTION(RunError, w->CalculateVoltDrop());
    QCOMPARE(w->VoltDrop->text(), QStringLiteral("0.00"));
  }

  void exitButtonHides() {
    showActive();
    QTest::mouseClick(w->ExitButton, Qt::LeftButton);
    QVERIFY(!w->isVisible());
  }
};

MORVID_TEST_MAIN(TestCabVoltDrop)
#include "tst_cab_volt_drop.moc"
