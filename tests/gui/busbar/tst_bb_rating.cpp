/*
 * Drives the busbar rating window through its fields, check boxes, keys and menu actions, and
 * checks the aluminium and copper ratings it shows against worked values. Each test function gets
 * a fresh window and a fresh set of scripted services from init, and reads back from those
 * services what the window asked of them: error messages, help topics, printer setups, documents
 * begun and beeps. Values go in either straight through setValue followed by calc_rating, or by
 * real key events on a shown and active window, which is the path that exercises refusal, error
 * boxes and F1 help. A last test draws the bar picture onto a recording surface at two sizes and
 * checks that every text and line stays inside it.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/busbar/bar_picture.h"
#include "gui/busbar/bar_drawing.h"
#include "gui/busbar/bb_rating.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

class TestBBRating : public QObject {
  Q_OBJECT

 private:
  // Both are created anew by init for each test function and deleted by cleanup, so no window
  // state or recorded error carries from one test into the next.
  ScriptedServices* s = nullptr;
  TBBRating* w = nullptr;

  // Sets the three inputs through setValue and calls calc_rating directly, so no key handling,
  // focus or error box is involved; the ambient floor of calc_rating still applies, as the "below
  // the floor" row shows.
  void rate(double width, double thickness, double ambient) {
    w->bwidth->setValue(width);
    w->bthickness->setValue(thickness);
    w->bAmbTemp->setValue(ambient);
    w->calc_rating();
  }

 private slots:
  void init() {
    s = new ScriptedServices;
    w = new TBBRating;
  }
  void cleanup() {
    delete w;
    delete s;
  }

  // The defaults a fresh window shows are 12 x 3 mm at 45 C, rated 101.2 A in aluminium and 168.4
  // A in copper; the results are read-only and have no Tab focus, so Tab never lands on them.
  void startsAsTheWindowIsDesigned() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Busbar Rating"));
    QCOMPARE(w->bwidth->text(), QStringLiteral("12.0"));
    QCOMPARE(w->bthickness->text(), QStringLiteral("3.0"));
    QCOMPARE(w->bAmbTemp->text(), QStringLiteral("45"));
    QCOMPARE(w->AlRating->text(), QStringLiteral("101.2"));
    QCOMPARE(w->CuRating->text(), QStringLiteral("168.4"));
    QVERIFY(w->metricSection->isChecked());
    QVERIFY(w->metricAmbient->isChecked());
    QVERIFY(w->AlRating->isReadOnly());
    QCOMPARE(w->AlRating->focusPolicy() & Qt::TabFocus, 0);
    QCOMPARE(w->bAmbTemp->toolTip(), QStringLiteral("Ambient Temperature around busbar"));
    QCOMPARE(helpContext(w->CuRating), 6);
    QCOMPARE(w->client()->size(), QSize(473, 269));
  }

  // F1 in a field opens the topic about that field.
  void f1OpensTheFieldsTopic_data() {
    // The field is looked up by object name, so a renamed edit fails the QVERIFY below instead of
    // dereferencing null.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("topic");
    QTest::newRow("width") << QStringLiteral("bwidth") << 2;
    QTest::newRow("thickness") << QStringLiteral("bthickness") << 3;
    QTest::newRow("ambient") << QStringLiteral("bAmbTemp") << 4;
  }
  void f1OpensTheFieldsTopic() {
    QFETCH(QString, field);
    QFETCH(int, topic);
    // The window must be shown and active before the focus and the F1 key event can reach the
    // edit.
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* edit = w->findChild<TNumberEdit*>(field);
    QVERIFY(edit);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_F1);
    // One key press gives exactly one help request; each recorded entry is a pair whose second
    // member is the topic number.
    QCOMPARE(s->helpTopics.size(), 1);
    QCOMPARE(s->helpTopics[0].second, topic);
  }

  // The window has no report: File > Print is there but prints nothing and
  // asks nothing.
  void printPrintsNothing() {
    // The action is found by its visible text, ampersand included; if several matched, the last
    // one found would be used.
    QAction* print = nullptr;
    for (QAction* a : w->findChildren<QAction*>())
      if (a->text() == QLatin1String("&Print")) print = a;
    QVERIFY(print);
    QVERIFY(print->isEnabled() && print->isVisible());
    print->trigger();
    QCOMPARE(s->printerSetups, 0);
    QVERIFY(s->documentsBegun.isEmpty());
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(s->beeps, 0);
  }

  void ratings_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("ambient");
    QTest::addColumn<QString>("al");
    QTest::addColumn<QString>("cu");
    QTest::addColumn<QString>("ambientShown");
    QTest::newRow("12x3 at 45") << 12.0 << 3.0 << 45.0 << "101.2"
                                << "168.4"
                                << "45";
    QTest::newRow("12x3 at 30") << 12.0 << 3.0 << 30.0 << "116.9"
                                << "188.2"
                                << "30";
    QTest::newRow("100x10: 4 significant digits") << 100.0 << 10.0 << 45.0 << "1,445.0"
                                                  << "2,403.0"
                                                  << "45";
    // 20 C is raised to the 30 C floor, so the field shows 30 and both ratings equal those of the
    // "12x3 at 30" row.
    QTest::newRow("below the floor") << 12.0 << 3.0 << 20.0 << "116.9"
                                     << "188.2"
                                     << "30";
    // At 90 C, the top of the Celsius range, aluminium rates 0.0 while copper still rates 84.2;
    // ratings of 1,000 and more appear with a thousands separator and one decimal.
    QTest::newRow("at the aluminium limit") << 12.0 << 3.0 << 90.0 << "0.0"
                                            << "84.2"
                                            << "90";
    QTest::newRow("exponent text") << 1000.0 << 500.0 << 30.0 << "137,800.0"
                                   << "221,800.0"
                                   << "30";
  }
  void ratings() {
    QFETCH(double, width);
    QFETCH(double, thickness);
    QFETCH(double, ambient);
    QFETCH(QString, al);
    QFETCH(QString, cu);
    QFETCH(QString, ambientShown);
    rate(width, thickness, ambient);
    QCOMPARE(w->AlRating->text(), al);
    QCOMPARE(w->CuRating->text(), cu);
    // The calculation can rewrite the ambient field, as the floor does, so its text is checked as
    // well as the two ratings.
    QCOMPARE(w->bAmbTemp->text(), ambientShown);
    QVERIFY(s->errors.isEmpty());
  }

  void fahrenheitFloorIs77() {
    w->metricAmbient->click();  // 45 C -> 113 F
    QCOMPARE(w->ambientCaption->text(), QStringLiteral("Ambient Temp (F)"));
    QCOMPARE(w->bAmbTemp->text(), QStringLiteral("113"));
    // 70 F is below the 77 F floor, which is 25 C, so calc_rating raises the field to 77 and the
    // ratings are those for 25 C.
    w->bAmbTemp->setValue(70);
    w->calc_rating();
    QCOMPARE(w->bAmbTemp->text(), QStringLiteral("77"));
    QCOMPARE(w->AlRating->text(), QStringLiteral("121.7"));
    QCOMPARE(w->CuRating->text(), QStringLiteral("194.4"));
  }

  void temperatureToggleKeepsFullPrecision() {
    w->metricAmbient->click();
    w->bAmbTemp->setValue(100);
    w->metricAmbient->click();  // back to Celsius: 37.78, shown as 38
    QCOMPARE(w->bAmbTemp->text(), QStringLiteral("38"));
    // The stored value is not rounded to the 38 that is shown: it stays within 1e-9 of (100 - 32)
    // x 5/9, and the Celsius maximum of 90 returns with the unit.
    QVERIFY(qAbs(static_cast<double>(w->bAmbTemp->value()) - 37.7777777777778) < 1e-9);
    QCOMPARE(w->bAmbTemp->maximum(), 90.0L);
  }

  void ninetyCelsiusToFahrenheitIsRefusedAndReadInTheNewUnit() {
    w->bAmbTemp->setValue(90);
    // 90 C would be 90 x 9/5 + 32 = 194 F, above the Fahrenheit maximum of 192, so the conversion
    // is refused with a range error; the field keeps the number 90 but now reads it in Fahrenheit,
    // and the rating follows that new reading.
    w->metricAmbient->click();
    QCOMPARE(s->errors, QStringList({QStringLiteral("Number out of range")}));
    QCOMPARE(w->bAmbTemp->value(), 90.0L);  // now 90 F = 32.2 C
    QCOMPARE(w->bAmbTemp->maximum(), 192.0L);
    QCOMPARE(w->AlRating->text(), QStringLiteral("114.7"));
  }

  void dimensionToggleRoundTrips() {
    // In inches the width shows 12.345678 / 25.4 = 0.48605 as 0.486, and the 3 mm thickness shows
    // 0.1181 as 0.118.
    w->bwidth->setValue(12.345678L);
    w->metricSection->click();
    QCOMPARE(w->widthCaption->text(), QStringLiteral("Width (inches)    "));
    QCOMPARE(w->thicknessCaption->text(), QStringLiteral("Thickness (inches)"));
    QCOMPARE(w->bwidth->text(), QStringLiteral("0.486"));
    QCOMPARE(w->bthickness->text(), QStringLiteral("0.118"));
    const QString al = w->AlRating->text();
    w->metricSection->click();
    QCOMPARE(w->widthCaption->text(), QStringLiteral("Width (mm)        "));
    // The metric width caption is padded to the same 18 characters as "Width (inches)    ".
    QCOMPARE(w->widthCaption->text().size(), 18);
    QCOMPARE(w->bwidth->text(), QStringLiteral("12.3"));
    // After the round trip the stored width is within 1e-12 of what was set, so nothing was lost
    // to the three shown decimals and the aluminium rating text comes back unchanged.
    QVERIFY(qAbs(static_cast<double>(w->bwidth->value()) - 12.345678) < 1e-12);
    QCOMPARE(w->AlRating->text(), al);
  }

  void anEditEmptiesTheResultsUntilTheNextCalculation() {
    // The typed digit lands after "12.0", giving 12.05; any edit empties both ratings until the
    // next calculation.
    QTest::keyClicks(w->bwidth, QStringLiteral("5"));
    QCOMPARE(w->AlRating->text(), QString());
    QCOMPARE(w->CuRating->text(), QString());
    QTest::keyClick(w->bwidth, Qt::Key_A);  // not a number: refused, nothing computed
    // The letter would make "12.05a", so it is refused with this message and the text stays 12.05,
    // which the Return below takes and calculates.
    QCOMPARE(s->errors, QStringList({QStringLiteral("12.05a is not a valid number")}));
    QTest::keyClick(w->bwidth, Qt::Key_Return);
    QCOMPARE(w->bwidth->value(), 12.05L);
    QVERIFY(!w->AlRating->text().isEmpty());
  }

  // A bar without a section, or with a negative one, has no rating: a width
  // or thickness of 0 or less is refused as morvid-cli and Python refuse it,
  // the field keeping its value, and the rating is that of the bar kept.
  void aSizeOfZeroOrLessIsRefused_data() {
    QTest::addColumn<bool>("thickness");
    QTest::addColumn<QString>("typed");
    QTest::newRow("negative thickness") << true << "-3";
    QTest::newRow("zero thickness") << true << "0";
    QTest::newRow("negative width") << false << "-12";
    QTest::newRow("zero width") << false << "0";
  }
  void aSizeOfZeroOrLessIsRefused() {
    QFETCH(bool, thickness);
    QFETCH(QString, typed);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    TNumberEdit* field = thickness ? w->bthickness : w->bwidth;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(s->errors, QStringList({QStringLiteral("Number out of range")}));
    // The refused field keeps its previous value, 3 for thickness and 12 for width, and the
    // ratings stay those of the 12 x 3 mm bar.
    QCOMPARE(double(field->value()), thickness ? 3.0 : 12.0);
    QCOMPARE(w->AlRating->text(), QStringLiteral("101.2"));
    QCOMPARE(w->CuRating->text(), QStringLiteral("168.4"));
  }

  // The Enter that closes the error box comes up in the field; it was not
  // pressed there, so it calculates nothing and the box does not come back.
  void anErrorBoxClosedWithEnterDoesNotComeBack() {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->bthickness->setFocus();
    w->bthickness->selectAll();
    QTest::keyClicks(w->bthickness, QStringLiteral("1E+300"));  // a section beyond any double
    QTest::keyClick(w->bthickness, Qt::Key_Return);
    QCOMPARE(s->errors, QStringList({QStringLiteral("Floating point overflow")}));
    // Releases of Return with no press of it in the field, such as those the error box leaves, are
    // each ignored, however many arrive.
    for (int closing = 0; closing < 3; ++closing) QTest::keyRelease(w->bthickness, Qt::Key_Return);
    QCOMPARE(s->errors.size(), 1);
    QTest::keyClick(w->bthickness, Qt::Key_Return);  // a new Enter in the field calculates again
    QCOMPARE(s->errors.size(), 2);
  }

  void ambientLimitsRefuseTypedValues() {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->bAmbTemp->setFocus();
    w->bAmbTemp->selectAll();
    // 95 is above the Celsius maximum of 90, so it is refused, the field keeps 45 and the ratings
    // stay at their 45 C values.
    QTest::keyClicks(w->bAmbTemp, QStringLiteral("95"));
    QTest::keyClick(w->bAmbTemp, Qt::Key_Return);
    QCOMPARE(s->errors, QStringList({QStringLiteral("Number out of range")}));
    QCOMPARE(w->bAmbTemp->value(), 45.0L);
    QCOMPARE(w->AlRating->text(), QStringLiteral("101.2"));
  }

  // A refused value leaves the results as they were: a key that is no number
  // changes nothing, and an ambient out of range comes back with the results
  // of the ambient from before, though the error box took the key that ended
  // the entry and it never comes up in the field.
  void aRefusedValueLeavesTheResultsAsTheyWere_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("ending");  // a key pressed, whose release the box takes; 0: none
    QTest::addColumn<QString>("error");
    QTest::newRow("ambient 91, Enter") << "bAmbTemp"
                                       << "91" << int(Qt::Key_Return) << "Number out of range";
    QTest::newRow("letter in width") << "bwidth"
                                     << "x" << 0 << "x is not a valid number";
  }
  void aRefusedValueLeavesTheResultsAsTheyWere() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, ending);
    QFETCH(QString, error);
    auto* f = w->findChild<TNumberEdit*>(field);
    QVERIFY(f);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, typed);
    if (ending) QTest::keyPress(f, Qt::Key(ending));
    // The list holds a single element, so exactly one error is raised for the refused entry.
    QCOMPARE(s->errors, QStringList{error});
    QCOMPARE(w->AlRating->text(), QStringLiteral("101.2"));
    QCOMPARE(w->CuRating->text(), QStringLiteral("168.4"));
  }

  void barDrawingKeepsItsMarksInside() {
    // The picture is laid out for each size, so both a small and a larger surface are checked.
    for (const QSize size : {QSize(219, 180), QSize(300, 240)}) {
      RecordedDrawing c;
      // busbar_picture builds the picture for the given size using the recording's own text
      // measure, and the recording then draws it on paper colours so its entries can be inspected.
      c.record(busbar_picture(size.width(), size.height(), c.measure()), SurfaceColours::paper());
      QCOMPARE(c.texts(),
               QStringList({QStringLiteral("Width"), QStringLiteral("Thickness"), QStringLiteral("Length")}));
      for (const auto& e : c.entries()) {
        if (e.op != RecordedDrawing::Op::Text && e.op != RecordedDrawing::Op::LineTo) continue;
        // For a text the right edge is its start plus its measured width; for a line it is the end
        // point; y must be strictly below the height while the right edge may equal the width.
        const int right = e.op == RecordedDrawing::Op::Text ? e.at.x() + c.textWidth(e.text) : e.at.x();
        QVERIFY2(e.at.x() >= 0 && right <= size.width() && e.at.y() >= 0 && e.at.y() < size.height(),
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(e.text).arg(e.at.x()).arg(e.at.y())));
      }
    }
  }

  void exitHides() {
    // Both the Exit button and the File menu's exit action hide a modeless window; showModeless is
    // called again between them so the second check starts visible.
    w->showModeless();
    QVERIFY(w->isVisible());
    w->Exit->click();
    QVERIFY(!w->isVisible());
    w->showModeless();
    w->exitItem->trigger();
    QVERIFY(!w->isVisible());
  }

  // Besides the topic of the focused thickness field, the request must name the help file that
  // helpFile() currently returns.
  void f1OpensTheFocusedFieldsTopic() {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->bthickness->setFocus();
    QTest::keyClick(w->bthickness, Qt::Key_F1);
    QCOMPARE(s->helpTopics.size(), 1);
    QCOMPARE(s->helpTopics.first().second, 3);
    QCOMPARE(s->helpTopics.first().first, helpFile());
  }
};

MORVID_TEST_MAIN(TestBBRating)
#include "tst_bb_rating.moc"
