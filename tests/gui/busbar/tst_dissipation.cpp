/*
 * Tests the busbar dissipation window, which shows for aluminium and copper bars the power
 * dissipated and the thermal time constant, and marks in red, with a bold red warning, each metal
 * whose rating the current exceeds. Each test function gets a fresh window and scripted services
 * from init; setBar only sets values, and calculate_dissipation or a released Enter or Tab does
 * the calculation. Key handling is checked closely, down to which control a Tab release lands on
 * and whether that control recalculates. Fault tests show that a calculation failing part way
 * keeps what it wrote before the fault, and the last test opens the window through the application
 * fixture's menu command.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "gui/app/form1.h"
#include "gui/busbar/bar_drawing.h"
#include "gui/busbar/dissipation_window.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/widgets.h"
#include "kit/app_fixture.h"
#include "kit/busbar_inputs.h"
#include "kit/field_looks.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;
using namespace morvid::testing;

class TestDissipation : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedServices> s;
  std::unique_ptr<TDissipation> w;

  // Sets all five inputs with setValue and does not calculate; a refused value raises one error
  // and leaves that field as it was.
  void setBar(double width, double thickness, double length, double current, double ambient) {
    w->ddwidth->setValue(width);
    w->ddthickness->setValue(thickness);
    w->ddlength->setValue(length);
    w->ddcurrent->setValue(current);
    w->ddAmbTemp->setValue(ambient);
  }
  // Aluminium dissipation, copper dissipation, aluminium time constant, copper time constant: the
  // order of every expected list in this file.
  QStringList results() const {
    return {w->AlDissipation->text(), w->CuDissipation->text(), w->AlTimeConst->text(), w->CuTimeConst->text()};
  }

 private slots:
  void init() {
    s = std::make_unique<ScriptedServices>();
    w = std::make_unique<TDissipation>();
  }
  void cleanup() {
    w.reset();
    s.reset();
  }

  void startsAsDescribed() {
    QCOMPARE(w->objectName(), QStringLiteral("Dissipation"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Busbar Dissipation"));
    QCOMPARE(w->client()->size(), QSize(678, 471));
    QVERIFY(w->findChild<TBarDrawing*>());
    verifyFieldLooks({
        {w->ddwidth, "ddwidth", w->widthCaption, "Width (mm)", "", 0, "12.0", 1},
        {w->ddthickness, "ddthickness", w->thicknessCaption, "Thickness (mm)", "Busbar Thickness", 3, "3.0", 1},
        {w->ddlength, "ddlength", w->lengthCaption, "Length (M)", "Busbar Length", 7, "1.00", 2},
        {w->ddcurrent, "ddcurrent", w->currentCaption, "Current (Amps)", "Current through Busbar", 8, "80.0", 1},
        {w->ddAmbTemp, "ddAmbTemp", w->ambientCaption, "Ambient Temp (C)", "Ambient Temperature around Busbar", 4, "45",
         0},
        {w->AlDissipation, "AlDissipation", w->aluminiumPowerCaption, "Aluminium",
         "Power dissipated in Aluminium Busbar", 9, "4.70", 2},
        {w->CuDissipation, "CuDissipation", w->copperPowerCaption, "Copper", "Power Dissipated in Copper Busbar", 10,
         "3.10", 2},
        {w->AlTimeConst, "AlTimeConst", w->aluminiumTimeCaption, "Aluminium", "", 9, "4.70", 2},
        {w->CuTimeConst, "CuTimeConst", w->copperTimeCaption, "Copper", "", 10, "3.10", 2},
    });
    // A failed check inside verifyFieldLooks only leaves that helper, so the test stops here
    // instead of adding further failures to it.
    if (QTest::currentTestFailed()) return;
    for (TNumberEdit* r : {w->AlDissipation, w->CuDissipation, w->AlTimeConst, w->CuTimeConst}) {
      QVERIFY(r->isReadOnly());
      QVERIFY(!(r->focusPolicy() & Qt::TabFocus));
    }
    // Sizes more than 0, a current of 0 or more.
    for (TNumberEdit* f : {w->ddwidth, w->ddthickness, w->ddlength}) {
      QVERIFY(!f->inRange(0));
      QVERIFY(f->inRange(1e-9L));
    }
    QVERIFY(w->ddcurrent->inRange(0));
    QVERIFY(!w->ddcurrent->inRange(-1e-9L));
    // The ambient field takes 0 to 90 in Celsius; the calculation raises anything below the floor
    // afterwards, as ambientIsFlooredInTheField shows.
    QCOMPARE(w->ddAmbTemp->minimum(), 0.0L);
    QCOMPARE(w->ddAmbTemp->maximum(), 90.0L);
    QCOMPARE(w->aluminiumPowerUnit->text(), QStringLiteral("Watts"));
    QCOMPARE(w->copperPowerUnit->text(), QStringLiteral("Watts"));
    QVERIFY(w->overloadWarning->text().isEmpty());
    QVERIFY(w->overloadWarning->font().bold());
    QCOMPARE(w->overloadWarning->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(w->metricSection->isChecked());
    QCOMPARE(w->metricSection->text(), QStringLiteral("Metric"));
    QVERIFY(w->metricAmbient->isChecked());
    QCOMPARE(w->metricAmbient->text(), QStringLiteral("Celcius"));
    QCOMPARE(w->exitButton->text(), QStringLiteral("E&xit"));
    // The two headings are looked up by object name.
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("Label13"))->text() == QStringLiteral("Busbar Power Dissipation"));
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("Label14"))->text() == QStringLiteral("Thermal Time Constant"));
  }

  void workedValues_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("ambient");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("alRed");
    QTest::addColumn<bool>("cuRed");
    QTest::addColumn<QString>("warning");
    // The 12 x 3 mm rows at 80, 150 and 200 A and at 10 m all share these time constants, so
    // neither current nor length changes them; the 100 by 10 row has its own.
    const QStringList small{QStringLiteral("554.30"), QStringLiteral("549.00")};
    QTest::newRow("80 A") << 12.0 << 3.0 << 1.0 << 80.0 << 45.0
                          << QStringList{QStringLiteral("4.70"), QStringLiteral("3.10")} + small << false << false
                          << kNoWarning;
    // 150 A exceeds aluminium's 101.2 A rating at 45 C but not copper's 168.4 A, so only aluminium
    // is red; at 200 A both are.
    QTest::newRow("150 A") << 12.0 << 3.0 << 1.0 << 150.0 << 45.0
                           << QStringList{QStringLiteral("16.40"), QStringLiteral("10.80")} + small << true << false
                           << kAluminiumWarning;
    QTest::newRow("200 A") << 12.0 << 3.0 << 1.0 << 200.0 << 45.0
                           << QStringList{QStringLiteral("29.10"), QStringLiteral("19.20")} + small << true << true
                           << kBothWarning;
    // Ten metres gives about ten times the 1 m dissipation, within rounding of the shown figures.
    QTest::newRow("10 m") << 12.0 << 3.0 << 10.0 << 80.0 << 45.0
                          << QStringList{QStringLiteral("46.60"), QStringLiteral("30.60")} + small << false << false
                          << kNoWarning;
    QTest::newRow("100 by 10") << 100.0 << 10.0 << 2.0 << 1000.0 << 40.0
                               << QStringList{QStringLiteral("52.40"), QStringLiteral("34.50"),
                                              QStringLiteral("2,100.00"), QStringLiteral("2,079.00")}
                               << false << false << kNoWarning;
  }
  void workedValues() {
    QFETCH(double, width);
    QFETCH(double, thickness);
    QFETCH(double, length);
    QFETCH(double, current);
    QFETCH(double, ambient);
    QFETCH(QStringList, shown);
    QFETCH(bool, alRed);
    QFETCH(bool, cuRed);
    QFETCH(QString, warning);
    setBar(width, thickness, length, current, ambient);
    w->calculate_dissipation();
    QCOMPARE(results(), shown);
    QCOMPARE(hasRedBackground(w->AlDissipation), alRed);
    QCOMPARE(hasRedBackground(w->CuDissipation), cuRed);
    QCOMPARE(w->overloadWarning->text(), warning);
    QVERIFY(s->errors.isEmpty());
  }

  void aWarningGoesWhenTheCurrentFalls() {
    setBar(12, 3, 1, 200, 45);
    w->calculate_dissipation();
    w->ddcurrent->setValue(80);
    w->calculate_dissipation();
    // A recalculation at a lower current removes the red backgrounds and the warning as well as
    // setting them.
    QVERIFY(!hasRedBackground(w->AlDissipation));
    QVERIFY(!hasRedBackground(w->CuDissipation));
    QCOMPARE(w->overloadWarning->text(), kNoWarning);
  }

  // Editing empties the dissipations and their colours; the time constants and
  // the warning stay.  Receiving the focus clears nothing.
  void editingClearsTheDissipationsOnly() {
    setBar(12, 3, 1, 200, 45);
    w->calculate_dissipation();
    w->show();
    // Processing events lets the focus change be handled first, so the unchanged 29.10 proves that
    // receiving the focus cleared nothing.
    w->ddlength->setFocus();
    QApplication::processEvents();
    QCOMPARE(w->AlDissipation->text(), QStringLiteral("29.10"));
    typeInto(w->ddlength, QStringLiteral("2"));
    QCOMPARE(results(), QStringList({QString(), QString(), QStringLiteral("554.30"), QStringLiteral("549.00")}));
    QVERIFY(!hasRedBackground(w->AlDissipation));
    QVERIFY(!hasRedBackground(w->CuDissipation));
    QCOMPARE(w->overloadWarning->text(), kBothWarning);
  }

  // Enter or Tab released in an input, or a Tab released on the Exit button,
  // recalculates; other keys do not.  Enter on Exit presses it.
  void confirmKeysRecalculate() {
    w->show();
    typeInto(w->ddcurrent, QStringLiteral("150"));
    QVERIFY(w->AlDissipation->text().isEmpty());
    QTest::keyClick(w->ddcurrent, Qt::Key_Escape);
    QVERIFY(w->AlDissipation->text().isEmpty());
    QTest::keyClick(w->ddcurrent, Qt::Key_Return);
    // Return recalculates for 150 A, which exceeds only aluminium's rating, hence its warning
    // alone.
    QCOMPARE(w->AlDissipation->text(), QStringLiteral("16.40"));
    QCOMPARE(w->overloadWarning->text(), kAluminiumWarning);

    typeInto(w->ddlength, QStringLiteral("10"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->ddthickness->setFocus();
    QTest::keyPress(w->ddthickness, Qt::Key_Tab);  // the Tab comes up where its press moved the focus
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->ddlength));
    QTest::keyRelease(w->ddlength, Qt::Key_Tab);
    // The release on the length field recalculates for 10 m at 150 A.
    QCOMPARE(w->CuDissipation->text(), QStringLiteral("107.80"));

    // Setting a value also empties the results, so the Exit button checks start from an empty
    // field.
    w->ddcurrent->setValue(80);
    QVERIFY(w->AlDissipation->text().isEmpty());
    w->exitButton->setFocus();
    QTest::keyClick(w->exitButton, Qt::Key_A);
    QVERIFY(w->AlDissipation->text().isEmpty());
    w->metricAmbient->setFocus();
    QTest::keyPress(w->metricAmbient, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->exitButton));
    QTest::keyRelease(w->exitButton, Qt::Key_Tab);
    // 46.60 is the 10 m result at 80 A, the same as the "10 m" row.
    QCOMPARE(w->AlDissipation->text(), QStringLiteral("46.60"));
    QVERIFY(w->isVisible());
    QTest::keyClick(w->exitButton, Qt::Key_Return);
    QVERIFY(!w->isVisible());
    QVERIFY(s->errors.isEmpty());
  }

  // Tab goes through the inputs, their unit boxes, then Exit.  The key
  // release of a Tab belongs to the control the Tab moved to: the inputs and
  // Exit recalculate for it, the unit boxes do not.
  void tabThroughTheInputsRecalculatesOnEachStep() {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->ddwidth->setFocus();
    // A 10 by 3 mm bar, 1 m at 80 A, dissipates 5.60 W in aluminium.
    typeInto(w->ddwidth, QStringLiteral("10"));
    const QList<std::pair<QWidget*, bool>> path{
        {w->ddthickness, true},    {w->ddlength, true},       {w->ddcurrent, true}, {w->ddAmbTemp, true},
        {w->metricSection, false}, {w->metricAmbient, false}, {w->exitButton, true}};
    for (const auto& [next, recalculates] : path) {
      // Emptying the result before each step shows whether that step's release recalculated.
      w->AlDissipation->setNumberText(QString());
      // The press goes to whatever has focus, so each step starts where the last one ended.
      QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
      QTest::keyRelease(next, Qt::Key_Tab);
      QCOMPARE(w->AlDissipation->text(), recalculates ? QStringLiteral("5.60") : QString());
    }
    QVERIFY(s->errors.isEmpty());
  }

  void ambientIsFlooredInTheField() {
    setBar(12, 3, 1, 150, 20);
    w->calculate_dissipation();
    QCOMPARE(w->ddAmbTemp->value(), 30.0L);
    QCOMPARE(w->AlDissipation->text(), QStringLiteral("16.40"));  // cleared by the floor, then written

    // In Fahrenheit the floor is 77 F (the field's own rules: tst_bar_inputs).
    QTest::mouseClick(w->metricAmbient, Qt::LeftButton, {}, QPoint(5, 10));
    w->ddAmbTemp->setValue(70);
    w->calculate_dissipation();
    QCOMPARE(w->ddAmbTemp->value(), 77.0L);
    // 25 C: the aluminium rating is 121.7 A, still below 150 A.
    QCOMPARE(w->overloadWarning->text(), kAluminiumWarning);
    // 120 A is below the 121.7 A rating at 25 C, so the warning goes.
    w->ddcurrent->setValue(120);
    w->calculate_dissipation();
    QCOMPARE(w->overloadWarning->text(), kNoWarning);
  }

  // Each toggle recalculates; the same bar in other units gives the same
  // results.  The conversions themselves: tst_bar_inputs.
  void unitTogglesRecalculateTheSameResults() {
    w->calculate_dissipation();
    // The metric results are kept so every later toggle can be compared with them.
    const QStringList metric = results();
    for (QCheckBox* box : {w->metricSection, w->metricSection, w->metricAmbient, w->metricAmbient}) {
      w->AlDissipation->setNumberText(QString());
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
      QCOMPARE(results(), metric);
    }
    QVERIFY(w->metricSection->isChecked());
    QCOMPARE(w->lengthCaption->text(), QStringLiteral("Length (M)         "));
    QVERIFY(s->errors.isEmpty());
  }

  void imperialLengthOf3Point2808FeetIsOneMetre() {
    QTest::mouseClick(w->metricSection, Qt::LeftButton, {}, QPoint(5, 10));
    w->ddlength->setValue(3.2808L);
    w->ddwidth->setValue(1);  // 25.4 by 3 mm
    w->calculate_dissipation();
    // 2.62e-6 ohm cm over 25.4 x 3 mm for 1 m at 80 A: 2.2 W.
    QCOMPARE(w->AlDissipation->text(), QStringLiteral("2.20"));
  }

  // A fault shows its message; what was written before it stays, the rest
  // keeps its state, and the window carries on.
  void faultsKeepWhatWasWrittenBeforeThem_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("ambient");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("alRed");
    QTest::addColumn<bool>("cuRed");
    const QString invalid = QStringLiteral("Invalid floating point operation");
    QTest::newRow("ambient 90") << 12.0 << 3.0 << 1.0 << 80.0 << 90.0 << invalid
                                << QStringList{QStringLiteral("4.70"), QString(), QStringLiteral("554.30"),
                                               QStringLiteral("549.00")}
                                << kAluminiumWarning << true << false;
  }
  void faultsKeepWhatWasWrittenBeforeThem() {
    QFETCH(double, width);
    QFETCH(double, thickness);
    QFETCH(double, length);
    QFETCH(double, current);
    QFETCH(double, ambient);
    QFETCH(QString, error);
    QFETCH(QStringList, shown);
    QFETCH(QString, warning);
    QFETCH(bool, alRed);
    QFETCH(bool, cuRed);
    // A first calculation writes all results; the warning text "before" then shows that the
    // faulting calculation rewrote the warning.
    w->calculate_dissipation();
    w->overloadWarning->setText(QStringLiteral("before"));
    setBar(width, thickness, length, current, ambient);
    QTest::keyClick(w->ddcurrent, Qt::Key_Return);  // through the handler's guard
    QCOMPARE(s->errors, QStringList{error});
    QCOMPARE(results(), shown);
    QCOMPARE(w->overloadWarning->text(), warning);
    QCOMPARE(hasRedBackground(w->AlDissipation), alRed);
    QCOMPARE(hasRedBackground(w->CuDissipation), cuRed);

    // A valid bar afterwards calculates all four results with no new error, so the window carries
    // on after the fault.
    setBar(12, 3, 1, 80, 45);
    QTest::keyClick(w->ddcurrent, Qt::Key_Return);
    QCOMPARE(results(), QStringList({QStringLiteral("4.70"), QStringLiteral("3.10"), QStringLiteral("554.30"),
                                     QStringLiteral("549.00")}));
    QCOMPARE(s->errors.size(), 1);
  }

  // A size of 0 or less, or a negative current, is refused when set, as
  // morvid-cli and Python refuse it: the field keeps its value and the
  // results are those of the bar kept (12 mm x 3 mm, 1 m, 80 A).
  void sizesOfZeroOrLessAreRefused_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("current");
    QTest::addColumn<int>("refused");
    QTest::newRow("zero length") << 12.0 << 3.0 << 0.0 << 80.0 << 1;
    QTest::newRow("zero width") << 0.0 << 3.0 << 1.0 << 80.0 << 1;
    QTest::newRow("zero thickness") << 12.0 << 0.0 << 1.0 << 80.0 << 1;
    QTest::newRow("negative section") << -12.0 << -3.0 << 1.0 << 80.0 << 2;
    QTest::newRow("negative current") << 12.0 << 3.0 << 1.0 << -80.0 << 1;
  }
  void sizesOfZeroOrLessAreRefused() {
    QFETCH(double, width);
    QFETCH(double, thickness);
    QFETCH(double, length);
    QFETCH(double, current);
    QFETCH(int, refused);
    // A valid bar is set first, so refused values leave its values behind; the negative section
    // refuses two fields and so raises two errors.
    setBar(12, 3, 1, 80, 45);
    setBar(width, thickness, length, current, 45);
    QCOMPARE(s->errors, QStringList(refused, QStringLiteral("Number out of range")));
    QTest::keyClick(w->ddcurrent, Qt::Key_Return);
    QCOMPARE(s->errors.size(), refused);
    QCOMPARE(results(), QStringList({QStringLiteral("4.70"), QStringLiteral("3.10"), QStringLiteral("554.30"),
                                     QStringLiteral("549.00")}));
    // The current field keeps 80 after refusing -80.
    QCOMPARE(double(w->ddcurrent->value()), 80.0);
  }

  void exitHidesTheWindow() {
    w->show();
    QTest::mouseClick(w->exitButton, Qt::LeftButton);
    QVERIFY(!w->isVisible());
  }

  // "&Busbar" > "&Dissipation/Time Constant": seeds in the units shown,
  // calculation, modeless showing; again when already open.
  void menuCommandSeedsCalculatesAndShows() {
    w.reset();
    testing::AppFixture app;
    // Changed values are put into the fixture's window before the menu command so the reseeding
    // can be seen.
    TDissipation* d = app.built(app.w.Dissipation);
    QVERIFY(d);
    setHelpFile(QStringLiteral("elsewhere"));
    d->ddwidth->setValue(20);
    d->ddcurrent->setValue(200);
    d->ddAmbTemp->setValue(50);
    // The command reseeds width, thickness, length and current to 12, 3, 1 and 80 but keeps the 50
    // C ambient, which gives 4.70 W and no warning.
    app.w.Form1->dissipationItem->trigger();
    QVERIFY(d->isVisible());
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    QCOMPARE(QStringList({d->ddwidth->text(), d->ddthickness->text(), d->ddlength->text(), d->ddcurrent->text(),
                          d->ddAmbTemp->text()}),
             QStringList({QStringLiteral("12.0"), QStringLiteral("3.0"), QStringLiteral("1.00"), QStringLiteral("80.0"),
                          QStringLiteral("50")}));
    QCOMPARE(d->AlDissipation->text(), QStringLiteral("4.70"));
    QCOMPARE(d->overloadWarning->text(), kNoWarning);

    // Open again with other values, and in imperial units: the seeds are not converted.
    QTest::mouseClick(d->metricSection, Qt::LeftButton, {}, QPoint(5, 10));
    d->ddcurrent->setValue(5);
    app.w.Form1->dissipationItem->trigger();
    QCOMPARE(QStringList({d->ddwidth->text(), d->ddthickness->text(), d->ddlength->text(), d->ddcurrent->text()}),
             QStringList(
                 {QStringLiteral("12.000"), QStringLiteral("3.000"), QStringLiteral("1.00"), QStringLiteral("80.0")}));
    // 304.8 by 76.2 mm, 0.3048 m, at 80 A.
    QCOMPARE(d->AlDissipation->text(), QStringLiteral("0.00"));
    // The length and the ambient cancel out of the time constant:
    // 60 x 945 x 0.0027 x w t / (0.0262 x 5.03^2 x (w + t)) = 230.9455 x 60.96 mm
    // = 14078.4 s, written to 4 figures as 1.408E+04.
    QCOMPARE(d->AlTimeConst->value(), 14080.0L);
    QCOMPARE(d->AlTimeConst->text(), QStringLiteral("14,080.00"));
    QVERIFY(d->isVisible());
    QVERIFY(app.services.errors.isEmpty());

    // An ambient of 90 C is kept between showings and faults the calculation:
    // the fault is reported and the window opens all the same.
    QTest::mouseClick(d->metricSection, Qt::LeftButton, {}, QPoint(5, 10));
    // Back in metric, 90 C is set and the window closed; the menu command reports one fault yet
    // shows the window, with 4.70 written before the fault and the aluminium warning, since
    // aluminium rates 0.0 A at 90 C.
    d->ddAmbTemp->setValue(90);
    d->close();
    app.w.Form1->dissipationItem->trigger();
    QCOMPARE(app.services.errors, QStringList{QStringLiteral("Invalid floating point operation")});
    QVERIFY(d->isVisible());
    QCOMPARE(d->AlDissipation->text(), QStringLiteral("4.70"));
    QCOMPARE(d->overloadWarning->text(), kAluminiumWarning);
  }
};

MORVID_TEST_MAIN(TestDissipation)
#include "tst_dissipation.moc"
