/*
 * Checks the power factor correction window, which sizes a capacitor in three ways. Method 1 uses
 * the magnetising current and supply voltage, method 2 uses the motor rating, efficiency and power
 * factor, and method 3 looks up a table by kW and poles. Each radio button enables its method's
 * group and paints that method's fields as inputs, with every other field in the button face
 * colour; the result labels are not cleared. Calculations run from a field's exit handler or from
 * key-release handlers, which act on the key codes 13 and 9 and ignore the other keys tried. A
 * method 2 fault becomes a message while its result keeps the previous value.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gui/common/number_edit.h"
#include "gui/powerfactor/power_factor.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

class TestPowerFactor : public QObject {
  Q_OBJECT

 private:
  // Services for the current test; they collect errors, beeps and the help requests made.
  ScriptedServices* s = nullptr;
  // The window under test, rebuilt for every test.
  TPowerFactor* w = nullptr;

  void showActive() {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

  // The click lands 6 pixels in from the left at half height, inside the button, so it toggles the
  // choice as a user's click would.
  void clickRadio(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

  // How a field is shown: in the colour of fields to type in, or in the window's
  // face colour as a field of a method not chosen.
  static bool asInput(const TNumberEdit* f) {
    return f->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Base);
  }
  static bool asFace(const TNumberEdit* f) {
    return f->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Button);
  }

 private slots:
  void init() {
    s = new ScriptedServices;
    w = new TPowerFactor;
  }
  void cleanup() {
    delete w;
    delete s;
  }

  void initialState() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Power Factor Correction Calculations."));
    QCOMPARE(w->objectName(), QStringLiteral("PowerFactor"));
    QVERIFY(w->useMethodOne->isChecked());
    QVERIFY(!w->useMethodTwo->isChecked() && !w->useTable->isChecked());
    QCOMPARE(w->useTable->text(), QStringLiteral("Use Table"));
    QCOMPARE(w->methodOneGroup->title(), QStringLiteral("Method 1 (recommended)"));
    QCOMPARE(w->methodThreeGroup->title(), QStringLiteral("Method 3 (table)"));
    QVERIFY(w->methodOneGroup->isEnabled());
    QVERIFY(!w->methodTwoGroup->isEnabled());
    // Method 3 takes input before it is chosen, though painted as not chosen.
    QVERIFY(w->methodThreeGroup->isEnabled());
    // Method 1's fields show as fields to type in; the others in the
    // window's face colour, as not chosen.
    QVERIFY(QApplication::palette().color(QPalette::Base) != QApplication::palette().color(QPalette::Button));
    QVERIFY(asInput(w->magcurrent));
    QVERIFY(asInput(w->suppvolt));
    for (TNumberEdit* f : {w->motor_rate, w->motor_eff, w->motor_pf, w->tableMotorRating, w->MotorPole})
      QVERIFY2(asFace(f), qPrintable(f->objectName()));
    for (QLabel* p : {w->methodOneKvar, w->methodTwoKvar, w->methodThreeKvar}) QVERIFY(p->text().isEmpty());

    struct Field {
      TNumberEdit* f;
      const char* shown;
      int help;
      bool enterMoves;
    };
    // Method 1 and method 2 fields carry help context 13 and move focus on Enter; the table fields
    // carry 0 and do not.
    const Field fields[] = {
        {w->magcurrent, "0", 13, true},   {w->suppvolt, "400", 13, true},   {w->motor_rate, "0", 13, true},
        {w->motor_eff, "89.0", 13, true}, {w->motor_pf, "0.750", 13, true}, {w->tableMotorRating, "0.0", 0, false},
        {w->MotorPole, "2", 0, false},
    };
    for (const Field& f : fields) {
      QCOMPARE(f.f->text(), QString::fromLatin1(f.shown));
      QCOMPARE(f.f->actOnEnter(), f.enterMoves);
      QCOMPARE(f.f->property("helpContext").toInt(), f.help);
      QCOMPARE(f.f->minimum() + f.f->maximum(), 0.0L);
    }
    QCOMPARE(w->magcurrent->toolTip(), QStringLiteral("Rated magnetising current of motor."));
    QCOMPARE(w->suppvolt->toolTip(), QStringLiteral("Rated supply voltage of motor."));
    QVERIFY(w->methodTwoNote->text().contains(QStringLiteral("data sheets,  DO NOT GUESS ")));
    QVERIFY(w->methodThreeNote->text().endsWith(QStringLiteral("characteristics. (Max 185 kW)")));
  }

  // With 10 A magnetising current at the default 400 V, method 1 gives 5.5 kvar, and 0 A gives
  // 0.0. A release of 'A' leaves the label empty.
  void method1() {
    w->magcurrent->setValue(10);
    w->suppvoltKeyUp('A');  // other keys do nothing
    QVERIFY(w->methodOneKvar->text().isEmpty());
    w->suppvoltKeyUp(13);
    QCOMPARE(w->methodOneKvar->text(), QStringLiteral("5.5"));
    w->magcurrent->setValue(0);
    w->suppvoltKeyUp(9);
    QCOMPARE(w->methodOneKvar->text(), QStringLiteral("0.0"));
  }

  void method1ByTypingAndEnter() {
    showActive();
    w->magcurrent->setFocus();
    w->magcurrent->selectAll();
    QTest::keyClicks(w->magcurrent, QStringLiteral("10"));
    QVERIFY(w->methodOneKvar->text().isEmpty());
    // Enter moves on to the voltage: leaving the field computes.
    QTest::keyClick(w->magcurrent, Qt::Key_Return);
    QCOMPARE(w->focusWidget(), w->suppvolt);
    QCOMPARE(w->methodOneKvar->text(), QStringLiteral("5.5"));
    QVERIFY(s->errors.isEmpty());
  }

  // A rating of 10, at the default 89 efficiency and 0.75 power factor, gives 3.1 kvar when the
  // field is left. Setting the power factor to 1 changes nothing until a release of 13, which then
  // gives −1.9.
  void method2() {
    w->motor_rate->setValue(10);
    w->motor_rateExit();
    QCOMPARE(w->methodTwoKvar->text(), QStringLiteral("3.1"));
    w->motor_pf->setValue(1);
    w->motor_pfKeyUp('1');
    QCOMPARE(w->methodTwoKvar->text(), QStringLiteral("3.1"));
    w->motor_pfKeyUp(13);
    QCOMPARE(w->methodTwoKvar->text(), QStringLiteral("-1.9"));
  }

  // A power factor or efficiency of 0 divides by zero; a power factor outside −1..1 is an invalid
  // operation.
  void method2FaultsKeepThePanelAndTheWindowUsable_data() {
    QTest::addColumn<double>("eff");
    QTest::addColumn<double>("pf");
    QTest::addColumn<QString>("message");
    QTest::newRow("power factor 0") << 89.0 << 0.0 << "Floating point division by zero";
    QTest::newRow("efficiency 0") << 0.0 << 0.75 << "Floating point division by zero";
    QTest::newRow("power factor above 1") << 89.0 << 1.2 << "Invalid floating point operation";
    QTest::newRow("power factor below -1") << 89.0 << -1.5 << "Invalid floating point operation";
  }
  void method2FaultsKeepThePanelAndTheWindowUsable() {
    QFETCH(double, eff);
    QFETCH(double, pf);
    QFETCH(QString, message);
    // Method 2 must be chosen, because its fields are in a group that is disabled otherwise and
    // would not take focus.
    clickRadio(w->useMethodTwo);
    showActive();
    w->motor_rate->setValue(10);
    w->motor_rateExit();
    QCOMPARE(w->methodTwoKvar->text(), QStringLiteral("3.1"));
    w->motor_eff->setValue(eff);
    w->motor_pf->setValue(pf);
    // Through the event, so the error goes through the guard.
    w->motor_pf->setFocus();
    QTest::keyClick(w->motor_pf, Qt::Key_Tab);
    QCOMPARE(s->errors.value(0), message);
    // The label keeps the 3.1 it held before the fault.
    QCOMPARE(w->methodTwoKvar->text(), QStringLiteral("3.1"));
    w->motor_eff->setValue(89);
    w->motor_pf->setValue(0.75);
    w->motor_pf->setFocus();
    // After the fault, valid inputs must compute again with no message.
    s->errors.clear();
    QTest::keyClick(w->motor_pf, Qt::Key_Tab);
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(w->methodTwoKvar->text(), QStringLiteral("3.1"));
  }

  // Ratings are in kW. Rows beyond the table (183 and 300 kW) take its top entry and rewrite the
  // rating as 0.746 × 250 = 186.5, while the kvar still depends on the poles. 0 kW gives 0.0, and
  // a negative rating also gives 0.0 but is kept as entered.
  void method3_data() {
    QTest::addColumn<double>("kw");
    QTest::addColumn<double>("poles");
    QTest::addColumn<QString>("kvar");
    QTest::addColumn<QString>("rating");
    QTest::newRow("7.5 kW 4 poles: 10.5 hp row") << 7.5 << 4.0 << "3.0"
                                                 << "7.5";
    QTest::newRow("exactly 1 hp") << 0.746 << 2.0 << "0.5"
                                  << "0.7";
    QTest::newRow("0 kW") << 0.0 << 6.0 << "0.0"
                          << "0.0";
    QTest::newRow("negative") << -5.0 << 12.0 << "0.0"
                              << "-5.0";
    QTest::newRow("183 kW beyond the table") << 183.0 << 2.0 << "22.0"
                                             << "186.5";
    QTest::newRow("300 kW") << 300.0 << 8.0 << "55.0"
                            << "186.5";
  }
  void method3() {
    QFETCH(double, kw);
    QFETCH(double, poles);
    QFETCH(QString, kvar);
    QFETCH(QString, rating);
    w->tableMotorRating->setNumberText(QString::number(kw));
    w->MotorPole->setValue(poles);
    w->MotorRate1KeyUp(13);
    QCOMPARE(w->methodThreeKvar->text(), kvar);
    QCOMPARE(w->tableMotorRating->text(), rating);
    // The stored value is exactly 0.746 × 250, not the shown 186.5.
    if (rating == QStringLiteral("186.5")) QCOMPARE(w->tableMotorRating->value(), 0.746L * 250);
  }

  // With 3 poles, a space release does nothing. A Tab release shows 0 and resets the poles to 2,
  // and only the following Enter computes 2.8 kvar for 7.5 kW.
  void method3InvalidPolesResetsToTwo() {
    w->tableMotorRating->setValue(7.5);
    w->MotorPole->setValue(3);
    w->MotorRate1KeyUp(' ');
    QVERIFY(w->methodThreeKvar->text().isEmpty());
    w->MotorRate1KeyUp(9);
    QCOMPARE(w->methodThreeKvar->text(), QStringLiteral("0"));
    QCOMPARE(w->MotorPole->value(), 2.0L);
    w->MotorRate1KeyUp(13);
    QCOMPARE(w->methodThreeKvar->text(), QStringLiteral("2.8"));  // 10.5 hp, 2 poles: 2.75
    QVERIFY(s->errors.isEmpty());
  }

  void polesTakeNoSignAndNoDecimals() {
    showActive();
    w->MotorPole->setFocus();
    w->MotorPole->selectAll();
    // A minus sign is refused and the field keeps 2; "4." keeps 4 without the point. Each refused
    // key adds one error and one beep.
    QTest::keyClicks(w->MotorPole, QStringLiteral("-"));
    QCOMPARE(w->MotorPole->text(), QStringLiteral("2"));
    w->MotorPole->selectAll();
    QTest::keyClicks(w->MotorPole, QStringLiteral("4."));
    QCOMPARE(w->MotorPole->text(), QStringLiteral("4"));
    QCOMPARE(w->MotorPole->value(), 4.0L);
    QCOMPARE(s->errors.size(), 2);
    QCOMPARE(s->beeps, 2);
    // Other fields take both.
    w->tableMotorRating->setFocus();
    w->tableMotorRating->selectAll();
    // The table rating accepts both a sign and a point, and adds no new error.
    QTest::keyClicks(w->tableMotorRating, QStringLiteral("-7.5"));
    QCOMPARE(w->tableMotorRating->value(), -7.5L);
    QCOMPARE(s->errors.size(), 2);
  }

  // Each choice enables only its own group and repaints the fields to match, while the results
  // computed before stay in the labels.
  void methodChoiceEnablesAndPaints() {
    w->magcurrent->setValue(10);
    w->magcurrentExit();
    w->motor_rate->setValue(10);
    w->motor_rateExit();
    clickRadio(w->useMethodTwo);
    QVERIFY(w->useMethodTwo->isChecked());
    QVERIFY(!w->methodOneGroup->isEnabled() && w->methodTwoGroup->isEnabled() && !w->methodThreeGroup->isEnabled());
    for (TNumberEdit* f : {w->motor_rate, w->motor_eff, w->motor_pf}) QVERIFY(asInput(f));
    for (TNumberEdit* f : {w->magcurrent, w->suppvolt, w->tableMotorRating, w->MotorPole}) QVERIFY(asFace(f));
    clickRadio(w->useTable);
    QVERIFY(!w->methodOneGroup->isEnabled() && !w->methodTwoGroup->isEnabled() && w->methodThreeGroup->isEnabled());
    QVERIFY(asInput(w->tableMotorRating) && asInput(w->MotorPole));
    QVERIFY(asFace(w->motor_pf));
    clickRadio(w->useMethodOne);
    QVERIFY(w->methodOneGroup->isEnabled() && !w->methodTwoGroup->isEnabled() && !w->methodThreeGroup->isEnabled());
    QVERIFY(asInput(w->suppvolt) && asFace(w->MotorPole));
    // The panels are not cleared.
    QCOMPARE(w->methodOneKvar->text(), QStringLiteral("5.5"));
    QCOMPARE(w->methodTwoKvar->text(), QStringLiteral("3.1"));
  }

  // Topic 13 everywhere in the window, each method's controls at that
  // method's section.
  void f1OpensTopic13AtTheMethodsSection() {
    showActive();
    w->motor_eff->setFocus();  // disabled group: no focus
    w->suppvolt->setFocus();
    QTest::keyClick(w->suppvolt, Qt::Key_F1);
    QCOMPARE(s->helpTopics.size(), 1);
    // helpTopics pairs a file with a topic; only the topic is checked here.
    QCOMPARE(s->helpTopics[0].second, 13);
    QCOMPARE(s->helpSections[0], QStringLiteral("method-1"));
    w->tableMotorRating->setFocus();
    QTest::keyClick(w->tableMotorRating, Qt::Key_F1);
    w->useMethodTwo->setFocus();
    QTest::keyClick(w->useMethodTwo, Qt::Key_F1);
    w->Exit->setFocus();
    QTest::keyClick(w->Exit, Qt::Key_F1);
    QCOMPARE(s->helpTopics.size(), 4);
    for (const auto& [file, topic] : s->helpTopics) QCOMPARE(topic, 13);
    // Sections follow focus: method-3 for the table rating, method-2 for the method 2 radio button
    // even though its group is disabled, and static for Exit.
    QCOMPARE(s->helpSections.mid(1),
             (QStringList{QStringLiteral("method-3"), QStringLiteral("method-2"), QStringLiteral("static")}));
  }

  // Exit only hides the window; showing it again finds the inputs and results as they were left.
  void exitHidesAndKeepsEverything() {
    w->showModeless();
    w->magcurrent->setValue(10);
    w->magcurrentExit();
    QTest::mouseClick(w->Exit, Qt::LeftButton);
    QVERIFY(!w->isVisible());
    w->showModeless();
    QCOMPARE(w->methodOneKvar->text(), QStringLiteral("5.5"));
    QCOMPARE(w->magcurrent->value(), 10.0L);
  }
};

MORVID_TEST_MAIN(TestPowerFactor)
#include "tst_power_factor.moc"
