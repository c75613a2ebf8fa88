/*
 * Tests the busbar voltage drop window: its initial look, the drops it computes for aluminium and
 * copper bars on a single bar, a single-phase and a three-phase circuit, and the red backgrounds
 * and warning text it sets when the current exceeds a metal's rating. Each test function owns a
 * fresh window and fresh scripted services through unique_ptr, made by init and released by
 * cleanup. Inputs go in either through setBar, which only sets values, or by typed keys; a
 * calculation then comes from calculate_vdrop, a circuit button, a unit toggle or a released Enter
 * or Tab. The last test builds the whole application fixture and opens the window from the main
 * form's menu.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "gui/app/form1.h"
#include "gui/busbar/bar_drawing.h"
#include "gui/busbar/bb_volt_drop.h"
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

class TestBbVoltDrop : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedServices> s;
  std::unique_ptr<TbbVoltDrop> w;

  // Sets all five inputs with setValue and does not recalculate; a value outside a field's range
  // is refused there, with one error per refused field, which the size tests count.
  void setBar(double width, double thickness, double length, double current, double ambient) {
    w->ddwidth->setValue(width);
    w->ddthickness->setValue(thickness);
    w->ddlength->setValue(length);
    w->ddcurrent->setValue(current);
    w->ddAmbTemp->setValue(ambient);
  }
  // Aluminium first, then copper, the order every expected list in this file uses.
  QStringList drops() const { return {w->AlDissipation->text(), w->CuDissipation->text()}; }

 private slots:
  void init() {
    s = std::make_unique<ScriptedServices>();
    w = std::make_unique<TbbVoltDrop>();
  }
  void cleanup() {
    w.reset();
    s.reset();
  }

  void startsAsDescribed() {
    QCOMPARE(w->objectName(), QStringLiteral("bbVoltDrop"));
    QCOMPARE(w->windowTitle(), QStringLiteral(" Busbar Calculated Voltage Drop"));
    QVERIFY(w->findChild<TBarDrawing*>());
    verifyFieldLooks({
        {w->ddwidth, "ddwidth", w->widthCaption, "Width (mm)", "Busbar Width", 2, "12.0", 1},
        {w->ddthickness, "ddthickness", w->thicknessCaption, "Thickness (mm)", "Busbar Thickness", 3, "3.0", 1},
        {w->ddlength, "ddlength", w->lengthCaption, "Length (M)", "Busbar Length", 7, "1.00", 2},
        {w->ddcurrent, "ddcurrent", w->currentCaption, "Current (Amps)", "Current through Busbar", 8, "80.0", 1},
        {w->ddAmbTemp, "ddAmbTemp", w->ambientCaption, "Ambient Temp (C)", "Ambient Temperature around Busbar", 4, "45",
         0},
        {w->AlDissipation, "AlDissipation", w->aluminiumCaption, "Aluminium", "Votage Drop in Aluminium Busbar", 9,
         "4.700", 3},
        {w->CuDissipation, "CuDissipation", w->copperCaption, "Copper", "Voltage Drop in Copper Busbar", 10, "3.100",
         3},
    });
    // A failed check inside verifyFieldLooks only leaves that helper, so the test stops here
    // instead of piling further failures on the same cause.
    if (QTest::currentTestFailed()) return;
    for (TNumberEdit* r : {w->AlDissipation, w->CuDissipation}) {
      QVERIFY(r->isReadOnly());
      QVERIFY(!(r->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(w->ddAmbTemp->maximum(), 90.0L);
    // No size of 0 or less: the calculations take none.
    QVERIFY(!w->ddwidth->inRange(0));
    QVERIFY(w->ddwidth->inRange(1e-9L));
    QVERIFY(!w->ddlength->inRange(0));
    QVERIFY(w->ddcurrent->inRange(0));
    QVERIFY(!w->ddcurrent->inRange(-1));
    QCOMPARE(w->aluminiumUnit->text(), QStringLiteral("Volts"));
    QCOMPARE(w->copperUnit->text(), QStringLiteral("Volts"));
    QVERIFY(w->overloadWarning->text().isEmpty());
    QVERIFY(w->overloadWarning->font().bold());
    QVERIFY(w->SingleBar->isChecked());
    QCOMPARE(w->SingleBar->text(), QStringLiteral("Single Bar"));
    QCOMPARE(w->SingleBar->toolTip(), QStringLiteral("Voltage Drop on Single bar"));
    QCOMPARE(w->SinglePhase->text(), QStringLiteral("Single Phase"));
    QCOMPARE(w->SinglePhase->toolTip(), QStringLiteral("Voltage Drop on Single Phase circuit"));
    QCOMPARE(w->ThreePhase->text(), QStringLiteral("Three Phase"));
    QCOMPARE(w->ThreePhase->toolTip(), QStringLiteral("Voltage Drop on Three phase circuit."));
    QCOMPARE(w->exitButton->text(), QStringLiteral("E&xit"));
    QCOMPARE(w->metricSection->text(), QStringLiteral("Metric"));
    QCOMPARE(w->metricAmbient->text(), QStringLiteral("Celcius"));

    // An ordinary window the user may resize.
    w->show();
    // The client size is read once the window is shown; the resize must then take effect after
    // events are processed, since the window is not fixed in size.
    QCOMPARE(w->client()->size(), QSize(638, 375));
    w->resize(800, 500);
    QApplication::processEvents();
    QCOMPARE(w->size(), QSize(800, 500));
  }

  void workedValues_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("ambient");
    QTest::addColumn<QString>("circuit");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("alRed");
    QTest::addColumn<bool>("cuRed");
    QTest::addColumn<QString>("warning");
    // Single phase doubles the single-bar drop (0.058 to 0.116); three phase is about 1.73 times
    // it (0.101); 100 m multiplies it a hundredfold to 5.822.
    QTest::newRow("single bar") << 12.0 << 3.0 << 1.0 << 80.0 << 45.0 << "SingleBar"
                                << QStringList{QStringLiteral("0.058"), QStringLiteral("0.038")} << false << false
                                << kNoWarning;
    QTest::newRow("single phase") << 12.0 << 3.0 << 1.0 << 80.0 << 45.0 << "SinglePhase"
                                  << QStringList{QStringLiteral("0.116"), QStringLiteral("0.077")} << false << false
                                  << kNoWarning;
    QTest::newRow("three phase") << 12.0 << 3.0 << 1.0 << 80.0 << 45.0 << "ThreePhase"
                                 << QStringList{QStringLiteral("0.101"), QStringLiteral("0.066")} << false << false
                                 << kNoWarning;
    QTest::newRow("100 m") << 12.0 << 3.0 << 100.0 << 80.0 << 45.0 << "SingleBar"
                           << QStringList{QStringLiteral("5.822"), QStringLiteral("3.831")} << false << false
                           << kNoWarning;
    // At 150 A only aluminium exceeds its 101.2 A rating at 45 C, so only its box is red; at 200 A
    // copper's 168.4 A is exceeded too and both are marked.
    QTest::newRow("150 A") << 12.0 << 3.0 << 1.0 << 150.0 << 45.0 << "SingleBar"
                           << QStringList{QStringLiteral("0.109"), QStringLiteral("0.072")} << true << false
                           << kAluminiumWarning;
    QTest::newRow("200 A") << 12.0 << 3.0 << 1.0 << 200.0 << 45.0 << "SingleBar"
                           << QStringList{QStringLiteral("0.146"), QStringLiteral("0.096")} << true << true
                           << kBothWarning;
    QTest::newRow("100 by 10") << 100.0 << 10.0 << 20.0 << 1000.0 << 40.0 << "SingleBar"
                               << QStringList{QStringLiteral("0.524"), QStringLiteral("0.345")} << false << false
                               << kNoWarning;
    // 12 km three phase: four significant figures, shown with thousands.
    QTest::newRow("long run") << 12.0 << 3.0 << 12000.0 << 80.0 << 45.0 << "ThreePhase"
                              << QStringList{QStringLiteral("1,210.000"), QStringLiteral("796.300")} << false << false
                              << kNoWarning;
  }
  // The circuit is chosen by clicking its button, which recalculates.
  void workedValues() {
    QFETCH(double, width);
    QFETCH(double, thickness);
    QFETCH(double, length);
    QFETCH(double, current);
    QFETCH(double, ambient);
    QFETCH(QString, circuit);
    QFETCH(QStringList, shown);
    QFETCH(bool, alRed);
    QFETCH(bool, cuRed);
    QFETCH(QString, warning);
    w->show();
    setBar(width, thickness, length, current, ambient);
    // The circuit button is found by the object name given in the row.
    click(w->findChild<QRadioButton*>(circuit));
    QCOMPARE(drops(), shown);
    QCOMPARE(hasRedBackground(w->AlDissipation), alRed);
    QCOMPARE(hasRedBackground(w->CuDissipation), cuRed);
    QCOMPARE(w->overloadWarning->text(), warning);
    QVERIFY(s->errors.isEmpty());
  }

  // Choosing one circuit unchecks the others, and each click recalculates for the circuit just
  // chosen.
  void circuitButtonsAreExclusive() {
    w->show();
    click(w->ThreePhase);
    QVERIFY(!w->SingleBar->isChecked());
    click(w->SinglePhase);
    QVERIFY(!w->ThreePhase->isChecked());
    QCOMPARE(drops(), QStringList({QStringLiteral("0.116"), QStringLiteral("0.077")}));
    click(w->SingleBar);
    QCOMPARE(drops(), QStringList({QStringLiteral("0.058"), QStringLiteral("0.038")}));
  }

  // Editing empties both drops and their colours; the warning stays.
  void editingClearsTheDrops() {
    setBar(12, 3, 1, 200, 45);
    w->calculate_vdrop();
    QVERIFY(hasRedBackground(w->CuDissipation));
    typeInto(w->ddwidth, QStringLiteral("4"));
    QCOMPARE(drops(), QStringList({QString(), QString()}));
    QVERIFY(!hasRedBackground(w->AlDissipation));
    QVERIFY(!hasRedBackground(w->CuDissipation));
    QCOMPARE(w->overloadWarning->text(), kBothWarning);
  }

  void confirmKeysRecalculate() {
    // Typing the length empties the drops; Escape leaves them empty, while Return recalculates for
    // 100 m.
    typeInto(w->ddlength, QStringLiteral("100"));
    QTest::keyClick(w->ddlength, Qt::Key_Escape);
    QCOMPARE(drops(), QStringList({QString(), QString()}));
    QTest::keyClick(w->ddlength, Qt::Key_Return);
    QCOMPARE(drops(), QStringList({QStringLiteral("5.822"), QStringLiteral("3.831")}));
    typeInto(w->ddcurrent, QStringLiteral("160"));
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->ddlength->setFocus();
    w->ddcurrent->setFocus(Qt::TabFocusReason);  // where the press of a Tab moved the focus
    QTest::keyRelease(w->ddcurrent, Qt::Key_Tab);
    // 11.640 is the 100 m drop of 5.822 scaled by 160/80 and rounded to four figures; 160 A
    // exceeds aluminium's 101.2 A but not copper's 168.4 A, so only the aluminium warning shows.
    QCOMPARE(drops(), QStringList({QStringLiteral("11.640"), QStringLiteral("7.662")}));
    QCOMPARE(w->overloadWarning->text(), kAluminiumWarning);
    QVERIFY(s->errors.isEmpty());
  }

  void ambientIsFlooredAndChangesOnlyTheWarning() {
    // An ambient of 10 C is raised by the calculation to the 30 C floor.
    setBar(12, 3, 1, 110, 10);
    w->calculate_vdrop();
    QCOMPARE(w->ddAmbTemp->value(), 30.0L);
    QCOMPARE(w->overloadWarning->text(), kNoWarning);  // 116.9 A at 30 C
    const QStringList cool = drops();
    // At 60 C the aluminium rating falls below 110 A, so the warning changes, while the drops,
    // which do not depend on ambient, stay as they were.
    w->ddAmbTemp->setValue(60);
    w->calculate_vdrop();
    QCOMPARE(w->overloadWarning->text(), kAluminiumWarning);
    QCOMPARE(drops(), cool);

    click(w->metricAmbient);
    QCOMPARE(w->ambientCaption->text(), QStringLiteral("Ambient Temp (F)"));
    // 60 C shows as 140 F once the unit is switched.
    QCOMPARE(w->ddAmbTemp->text(), QStringLiteral("140"));
    // 0 F is below the 77 F floor, so the calculation raises it to 77; the drops are still
    // unchanged.
    w->ddAmbTemp->setValue(0);
    w->calculate_vdrop();
    QCOMPARE(w->ddAmbTemp->value(), 77.0L);
    QCOMPARE(drops(), cool);
    QVERIFY(s->errors.isEmpty());
  }

  // Each toggle recalculates; the same bar in other units gives the same
  // drops.  The conversions themselves: tst_bar_inputs.
  void unitTogglesRecalculateTheSameDrops() {
    w->calculate_vdrop();
    // Each box is clicked twice, ending back in metric and Celsius; the aluminium drop is emptied
    // before each click, so finding it again proves that click recalculated.
    for (QCheckBox* box : {w->metricSection, w->metricSection, w->metricAmbient, w->metricAmbient}) {
      w->AlDissipation->setNumberText(QString());
      click(box);
      QCOMPARE(drops(), QStringList({QStringLiteral("0.058"), QStringLiteral("0.038")}));
    }
    QVERIFY(w->metricSection->isChecked());
    QCOMPARE(w->widthCaption->text(), QStringLiteral("Width (mm)         "));
    QCOMPARE(w->ambientCaption->text(), QStringLiteral("Ambient Temp (C)"));
    QVERIFY(s->errors.isEmpty());
  }

  // A bar's width, thickness and length are more than 0 and its current 0 or
  // more, as morvid-cli and Python take them: anything else is refused when
  // set, the field keeping its value, and the drop is that of the bar kept
  // (12 mm x 3 mm, 1 m, 80 A: 0.058 V aluminium, 0.038 V copper).
  void sizesOfZeroOrLessAreRefused_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("current");
    QTest::addColumn<int>("refused");
    QTest::newRow("zero width") << 0.0 << 3.0 << 1.0 << 80.0 << 1;
    QTest::newRow("zero thickness") << 12.0 << 0.0 << 1.0 << 80.0 << 1;
    QTest::newRow("negative section") << -12.0 << -3.0 << 1.0 << 80.0 << 2;
    QTest::newRow("zero length") << 12.0 << 3.0 << 0.0 << 80.0 << 1;
    QTest::newRow("negative length") << 12.0 << 3.0 << -1.0 << 80.0 << 1;
    QTest::newRow("negative current") << 12.0 << 3.0 << 1.0 << -80.0 << 1;
    QTest::newRow("zero current") << 12.0 << 3.0 << 1.0 << 0.0 << 0;
  }
  void sizesOfZeroOrLessAreRefused() {
    QFETCH(double, width);
    QFETCH(double, thickness);
    QFETCH(double, length);
    QFETCH(double, current);
    QFETCH(int, refused);
    // A valid bar is set first, so any refused value leaves this bar's values in place.
    setBar(12, 3, 1, 80, 45);
    setBar(width, thickness, length, current, 45);
    // The list repeats the message once per refused field: the negative section refuses both width
    // and thickness, giving 2, and zero current is accepted, giving 0.
    QCOMPARE(s->errors, QStringList(refused, QStringLiteral("Number out of range")));
    // Return in the current field recalculates without raising any further error.
    QTest::keyClick(w->ddcurrent, Qt::Key_Return);
    QCOMPARE(s->errors.size(), refused);
    QCOMPARE(double(w->ddwidth->value()), 12.0);
    QCOMPARE(double(w->ddthickness->value()), 3.0);
    QCOMPARE(double(w->ddlength->value()), 1.0);
    // A current of 0 is allowed and gives drops of 0.000 for both metals.
    if (current == 0)
      QCOMPARE(drops(), QStringList({QStringLiteral("0.000"), QStringLiteral("0.000")}));
    else
      QCOMPARE(drops(), QStringList({QStringLiteral("0.058"), QStringLiteral("0.038")}));
  }

  void exitHidesTheWindow() {
    w->show();
    QTest::mouseClick(w->exitButton, Qt::LeftButton);
    QVERIFY(!w->isVisible());
  }

  // "&Busbar" > "&Voltage Drop": seeds, calculation with the circuit and
  // ambient the user left, modeless showing; reopening re-runs it.
  void menuCommandSeedsCalculatesAndShows() {
    // The test's own window is released; the fixture builds the application with its own window
    // and its own services, which are read at the end.
    w.reset();
    testing::AppFixture app;
    TbbVoltDrop* v = app.w.bbVoltDrop;
    QVERIFY(v);
    v->show();
    // The user's choices: single phase, 30 m and 500 A, then the window is closed before the menu
    // command.
    click(v->SinglePhase);
    v->ddlength->setValue(30);
    v->ddcurrent->setValue(500);
    v->close();
    // The help file is pointed elsewhere first, so the check below shows the menu command sets it
    // back.
    setHelpFile(QStringLiteral("elsewhere"));
    app.w.Form1->busbarVoltDropItem->trigger();
    QVERIFY(v->isVisible());
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    QCOMPARE(
        QStringList({v->ddwidth->text(), v->ddthickness->text(), v->ddlength->text(), v->ddcurrent->text()}),
        QStringList({QStringLiteral("12.0"), QStringLiteral("3.0"), QStringLiteral("1.00"), QStringLiteral("80.0")}));
    QVERIFY(v->SinglePhase->isChecked());
    QCOMPARE(drops(v), QStringList({QStringLiteral("0.116"), QStringLiteral("0.077")}));
    QCOMPARE(v->overloadWarning->text(), kNoWarning);

    v->ddcurrent->setValue(200);
    app.w.Form1->busbarVoltDropItem->trigger();  // already open
    // Even while the window is open the menu command reseeds it, replacing 200 A with 80 A, and
    // the drops return to the single-phase values.
    QCOMPARE(v->ddcurrent->text(), QStringLiteral("80.0"));
    QCOMPARE(drops(v), QStringList({QStringLiteral("0.116"), QStringLiteral("0.077")}));
    QVERIFY(app.services.errors.isEmpty());
  }

 private:
  // The same pair of texts as the member drops, but for any window, as the fixture's window is not
  // w.
  static QStringList drops(TbbVoltDrop* v) { return {v->AlDissipation->text(), v->CuDissipation->text()}; }
};

MORVID_TEST_MAIN(TestBbVoltDrop)
#include "tst_bb_volt_drop.moc"
