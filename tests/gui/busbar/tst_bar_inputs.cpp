/*
 * Tests the panel of bar size, current and ambient inputs by building it in a host widget, with
 * two number fields as its results and a calculation that only counts its runs. init gives each
 * test new scripted services and a new panel at its starting values in metric units, and cleanup
 * removes the host before the services. Tests drive the panel as a user does, by typing, pressing
 * keys and clicking the unit boxes, then read back texts, captions, ranges, the warning and the
 * error messages the services collected. A few tests build a panel of their own in place of the
 * one init made.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "core/busbar/overload.h"
#include "gui/busbar/bar_inputs.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/widgets.h"
#include "kit/busbar_inputs.h"
#include "kit/field_looks.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;
using namespace morvid::testing;

// The bar inputs of the dissipation and voltage-drop windows, in a host
// window of their own with two result fields and a calculation that counts
// its runs.
class TestBarInputs : public QObject {
  Q_OBJECT

 private:
  // Collects each error message the panel shows, in s->errors; it is made new for each test.
  std::unique_ptr<ScriptedServices> s;
  std::unique_ptr<QWidget> host;
  // Points into host's panel and is reassigned whenever a test builds a new host.
  TBarInputs* p = nullptr;
  TNumberEdit* aluminium = nullptr;
  TNumberEdit* copper = nullptr;
  // Counts runs of the calculation given to the panel; tests zero it where they count from a later
  // point.
  int calculations = 0;

  // Each size caption is followed by its field's text, in the order width, thickness, length, the
  // captions padded as the toggle test shows.
  QStringList dimensions() const {
    return {p->widthCaption->text(), p->ddwidth->text(),       p->thicknessCaption->text(),
            p->ddthickness->text(),  p->lengthCaption->text(), p->ddlength->text()};
  }

  // Replacing host destroys the old host with the panel in it, so a test can call this again after
  // init. Passing false leaves the width field with no hint and no help topic.
  void makePanel(bool widthHelp) {
    host = std::make_unique<QWidget>();
    host->resize(400, 300);
    p = new TBarInputs(
        host.get(), {.geometry = QRect(10, 10, 358, 232), .warning = QRect(10, 198, 338, 20), .widthHelp = widthHelp},
        [this] { ++calculations; });
    // Both results show two decimals, which is why 4.7 reads back as "4.70".
    aluminium = makeNumberEdit(host.get(), QStringLiteral("AlDissipation"), QRect(10, 250, 90, 22), 2, 4.7L);
    copper = makeNumberEdit(host.get(), QStringLiteral("CuDissipation"), QRect(110, 250, 90, 22), 2, 3.1L);
    // The panel empties these fields when an input is edited and colours them on overload.
    p->setResults({aluminium, copper});
  }

 private slots:
  void init() {
    s = std::make_unique<ScriptedServices>();
    calculations = 0;
    makePanel(true);
  }
  void cleanup() {
    host.reset();
    s.reset();
  }

  void startsAsDescribed() {
    QCOMPARE(p->objectName(), QStringLiteral("Bevel1"));
    QCOMPARE(p->geometry(), QRect(10, 10, 358, 232));
    QCOMPARE(p->frameShadow(), QFrame::Sunken);
    verifyFieldLooks({
        {p->ddwidth, "ddwidth", p->widthCaption, "Width (mm)", "Busbar Width", 2, "12.0", 1},
        {p->ddthickness, "ddthickness", p->thicknessCaption, "Thickness (mm)", "Busbar Thickness", 3, "3.0", 1},
        {p->ddlength, "ddlength", p->lengthCaption, "Length (M)", "Busbar Length", 7, "1.00", 2},
        {p->ddcurrent, "ddcurrent", p->currentCaption, "Current (Amps)", "Current through Busbar", 8, "80.0", 1},
        {p->ddAmbTemp, "ddAmbTemp", p->ambientCaption, "Ambient Temp (C)", "Ambient Temperature around Busbar", 4, "45",
         0},
    });
    // Stops here when the field looks fail, so the checks below don't pile up further failures.
    if (QTest::currentTestFailed()) return;
    // A screen reader names each field after the caption beside it.
    const QList<QPair<TNumberEdit*, QString>> named{{p->ddwidth, QStringLiteral("Width (mm)")},
                                                    {p->ddthickness, QStringLiteral("Thickness (mm)")},
                                                    {p->ddlength, QStringLiteral("Length (M)")},
                                                    {p->ddcurrent, QStringLiteral("Current (Amps)")},
                                                    {p->ddAmbTemp, QStringLiteral("Ambient Temp (C)")}};
    for (const auto& [field, name] : named) {
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
      QVERIFY(reader);
      QCOMPARE(reader->text(QAccessible::Name), name);
    }
    // Sizes more than 0, a current of 0 or more, as everywhere they are given.
    for (TNumberEdit* f : {p->ddwidth, p->ddthickness, p->ddlength}) {
      // Zero is refused for sizes, but values from 1e-9 to 1e9 are accepted.
      QVERIFY(!f->inRange(0));
      QVERIFY(f->inRange(1e-9L));
      QVERIFY(f->inRange(1e9L));
    }
    QVERIFY(p->ddcurrent->inRange(0));
    QVERIFY(!p->ddcurrent->inRange(-1e-9L));
    // This range is in Celsius; switching to Fahrenheit raises the maximum to 192.
    QCOMPARE(p->ddAmbTemp->minimum(), 0.0L);
    QCOMPARE(p->ddAmbTemp->maximum(), 90.0L);
    QCOMPARE(p->metricSection->objectName(), QStringLiteral("MetricCheckBox1"));
    QCOMPARE(p->metricSection->text(), QStringLiteral("Metric"));
    QVERIFY(p->metricSection->isChecked());
    QCOMPARE(p->metricAmbient->objectName(), QStringLiteral("MetricCheckBox2"));
    QCOMPARE(p->metricAmbient->text(), QStringLiteral("Celcius"));
    QVERIFY(p->metricAmbient->isChecked());
    QCOMPARE(p->overloadWarning->objectName(), QStringLiteral("Label9"));
    QCOMPARE(p->overloadWarning->geometry(), QRect(10, 198, 338, 20));
    QVERIFY(p->overloadWarning->text().isEmpty());
    QVERIFY(p->overloadWarning->font().bold());
    QCOMPARE(p->overloadWarning->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(calculations, 0);
  }

  // The dissipation window's width field has neither hint nor help topic.
  void widthHelpCanBeLeftOut() {
    makePanel(false);
    QCOMPARE(p->ddwidth->toolTip(), QString());
    QCOMPARE(helpContext(p->ddwidth), 0);
    QCOMPARE(p->ddthickness->toolTip(), QStringLiteral("Busbar Thickness"));
  }

  // Editing any input empties the results and their colours; the warning
  // stays.  Receiving the focus clears nothing.
  void editingEmptiesTheResults() {
    // Each pass first restores the results and the overload colours, because the previous pass
    // emptied them.
    for (TNumberEdit* input : {p->ddwidth, p->ddthickness, p->ddlength, p->ddcurrent, p->ddAmbTemp}) {
      aluminium->setValue(4.7L);
      copper->setValue(3.1L);
      p->showOverload({.rating = {}, .aluminium = true, .copper = true}, *aluminium, *copper);
      host->show();
      input->setFocus();
      QApplication::processEvents();
      // Only the focus has changed so far, and the results are still shown.
      QCOMPARE(aluminium->text(), QStringLiteral("4.70"));
      typeInto(input, QStringLiteral("2"));
      QVERIFY2(aluminium->text().isEmpty(), qPrintable(input->objectName()));
      QVERIFY(copper->text().isEmpty());
      QVERIFY(!hasRedBackground(aluminium));
      QVERIFY(!hasRedBackground(copper));
      // The warning from showOverload survives the edit, although the colours go.
      QCOMPARE(p->overloadWarning->text(), kBothWarning);
    }
    // Editing alone never calculates.
    QCOMPARE(calculations, 0);
  }

  // Enter or Tab released in an input calculates; other keys do not.
  void confirmKeysCalculate() {
    host->show();
    host->activateWindow();
    // Key events reach the input only once the host window is active.
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    for (TNumberEdit* input : {p->ddwidth, p->ddthickness, p->ddlength, p->ddcurrent, p->ddAmbTemp}) {
      calculations = 0;
      input->setFocus(Qt::TabFocusReason);
      QTest::keyClick(input, Qt::Key_Escape);
      QTest::keyClick(input, Qt::Key_A);
      QCOMPARE(calculations, 0);
      // Return calculates once; Escape and A before it did not.
      QTest::keyClick(input, Qt::Key_Return);
      QCOMPARE(calculations, 1);
      (input == p->ddwidth ? p->ddthickness : p->ddwidth)->setFocus();
      // Moving the focus away and back by Tab stands in for the press of a Tab; only the release
      // below is checked to calculate.
      input->setFocus(Qt::TabFocusReason);  // where the press of a Tab moved the focus
      QTest::keyRelease(input, Qt::Key_Tab);
      QCOMPARE(calculations, 2);
    }
    // Calling the key handler directly with 13 also calculates.
    p->KeyUp(13);
    QCOMPARE(calculations, 3);
  }

  // A failing calculation shows its message through the guard.
  void aFailingCalculationIsReported() {
    // Replaces init's panel with one whose calculation always throws.
    host = std::make_unique<QWidget>();
    p = new TBarInputs(host.get(), {.geometry = QRect(0, 0, 358, 232), .warning = QRect(10, 198, 338, 20)},
                       [] { throw std::runtime_error("Floating point division by zero"); });
    QTest::keyClick(p->ddcurrent, Qt::Key_Return);
    // Both Return and the unit toggle run the throwing calculation, so the message is reported
    // twice.
    click(p->metricSection);
    QCOMPARE(s->errors, QStringList({QStringLiteral("Floating point division by zero"),
                                     QStringLiteral("Floating point division by zero")}));
    QVERIFY(!p->metricSection->isChecked());  // the conversion was made before
    // The toggle converted before the calculation failed: 12 mm / 25.4 = 0.472 in.
    QCOMPARE(p->ddwidth->text(), QStringLiteral("0.472"));
  }

  void barAndCurrentInMetric_data() {
    QTest::addColumn<bool>("metric");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("length");
    QTest::newRow("mm and m") << true << 12.0 << 3.0 << 1.0;
    // 1 in by 0.5 in, 3.2808 ft: 25.4 by 12.7 mm, 1 m.
    QTest::newRow("inches and feet") << false << 25.4 << 12.7 << 1.0;
  }
  void barAndCurrentInMetric() {
    QFETCH(bool, metric);
    QFETCH(double, width);
    QFETCH(double, thickness);
    QFETCH(double, length);
    // In inches and feet the fields are set after the toggle, so these values are read as inches
    // and feet.
    if (!metric) {
      click(p->metricSection);
      p->ddwidth->setValue(1);
      p->ddthickness->setValue(0.5L);
      p->ddlength->setValue(3.2808L);
    }
    p->ddcurrent->setValue(150);
    const BarSize bar = p->barInMetric();
    QCOMPARE(bar.width, width);
    QCOMPARE(bar.thickness, thickness);
    QCOMPARE(bar.length, length);
    QCOMPARE(p->currentAmps(), 150.0);
  }

  // Below its floor the ambient is raised in the field: 30 C, or 77 F (25 C).
  void ambientIsFlooredInTheField() {
    // Reading the ambient below its 30 C floor writes 30 back into the field, which counts as an
    // edit.
    p->ddAmbTemp->setValue(20);
    aluminium->setValue(4.7L);
    QCOMPARE(p->ambientInCelsius(), 30.0);
    QCOMPARE(p->ddAmbTemp->value(), 30.0L);
    QVERIFY(aluminium->text().isEmpty());  // the floor is an edit
    p->ddAmbTemp->setValue(45);
    QCOMPARE(p->ambientInCelsius(), 45.0);

    click(p->metricAmbient);
    QCOMPARE(p->ambientCaption->text(), QStringLiteral("Ambient Temp (F)"));
    QCOMPARE(p->ddAmbTemp->maximum(), 192.0L);
    // 45 C converts to 45 × 9/5 + 32 = 113 F.
    QCOMPARE(p->ddAmbTemp->text(), QStringLiteral("113"));
    p->ddAmbTemp->setValue(70);
    // 70 F is raised to the 77 F floor, which is 25 C.
    QCOMPARE(p->ambientInCelsius(), 25.0);
    QCOMPARE(p->ddAmbTemp->value(), 77.0L);
    p->ddAmbTemp->setValue(140);
    // 140 F gives (140 − 32) × 5/9 = 60 C.
    QCOMPARE(p->ambientInCelsius(), 60.0);
    QVERIFY(s->errors.isEmpty());
  }

  // 90 C is 194 F, above the Fahrenheit maximum: refused, and the 90 stays,
  // now read as 90 F; the calculation runs all the same.
  void ambientTooHighForFahrenheitIsRefused() {
    p->ddAmbTemp->setValue(90);
    // 90 C would be 194 F, above 192, so the conversion is refused but the calculation still runs.
    click(p->metricAmbient);
    QCOMPARE(s->errors, QStringList{QStringLiteral("Number out of range")});
    QCOMPARE(p->ddAmbTemp->value(), 90.0L);
    QCOMPARE(p->ddAmbTemp->maximum(), 192.0L);
    QCOMPARE(calculations, 1);
  }

  // Each toggle converts the fields, then calculates.  Back in metric the
  // length keeps one decimal, not the two it starts with.
  void unitTogglesRoundTrip() {
    click(p->metricSection);
    QVERIFY(!p->metricSection->isChecked());
    QCOMPARE(calculations, 1);
    // 12 mm and 3 mm over 25.4 give 0.472 and 0.118 in, and 1 m gives 3.28 ft.
    QCOMPARE(dimensions(), QStringList({QStringLiteral("Width (inches)     "), QStringLiteral("0.472"),
                                        QStringLiteral("Thickness (inches) "), QStringLiteral("0.118"),
                                        QStringLiteral("Length (ft)        "), QStringLiteral("3.28")}));
    click(p->metricSection);
    QCOMPARE(calculations, 2);
    // Going back, 0.472 × 25.4 = 11.99 shows as 12.0, and 3.28 ft × 0.3048 = 0.9997 shows as 1.0.
    QCOMPARE(dimensions(), QStringList({QStringLiteral("Width (mm)         "), QStringLiteral("12.0"),
                                        QStringLiteral("Thickness (mm)     "), QStringLiteral("3.0"),
                                        QStringLiteral("Length (M)         "), QStringLiteral("1.0")}));
    // The length now has one decimal, against the two it had at the start.
    QCOMPARE(p->ddlength->decimals(), 1);

    click(p->metricAmbient);
    QCOMPARE(calculations, 3);
    QCOMPARE(p->ddAmbTemp->text(), QStringLiteral("113"));
    click(p->metricAmbient);
    QCOMPARE(calculations, 4);
    QCOMPARE(p->ambientCaption->text(), QStringLiteral("Ambient Temp (C)"));
    QCOMPARE(p->ddAmbTemp->text(), QStringLiteral("45"));
    QCOMPARE(p->ddAmbTemp->maximum(), 90.0L);
    QVERIFY(s->errors.isEmpty());
  }

  void typingIsRefusedByTheFields() {
    // The 8 is accepted and the x refused with a message, so the value stays 8.
    typeInto(p->ddcurrent, QStringLiteral("8x"));
    QCOMPARE(s->errors, QStringList{QStringLiteral("8x is not a valid number")});
    QCOMPARE(p->ddcurrent->value(), 8.0L);
    // 91 is above the Celsius maximum of 90, so setValue fails and 45 stays.
    QVERIFY(!p->ddAmbTemp->setValue(91));
    QCOMPARE(p->ddAmbTemp->value(), 45.0L);
    QCOMPARE(s->errors.last(), QStringLiteral("Number out of range"));
  }

  // The seeds are plain numbers in the units shown; the ambient and the
  // units stay.
  void seedKeepsTheUnitsShown() {
    // Switches to inches before seeding, to show that the seed values are not converted back to
    // metric.
    click(p->metricSection);
    p->ddwidth->setValue(20);
    p->ddcurrent->setValue(200);
    p->ddAmbTemp->setValue(50);
    calculations = 0;
    // Width, thickness, length and current go back to 12, 3, 1 and 80 in the inch units shown, and
    // the sizes now show three decimals; the ambient of 50 is kept, and nothing is calculated.
    p->seed();
    QCOMPARE(QStringList({p->ddwidth->text(), p->ddthickness->text(), p->ddlength->text(), p->ddcurrent->text(),
                          p->ddAmbTemp->text()}),
             QStringList({QStringLiteral("12.000"), QStringLiteral("3.000"), QStringLiteral("1.00"),
                          QStringLiteral("80.0"), QStringLiteral("50")}));
    QVERIFY(!p->metricSection->isChecked());
    QCOMPARE(calculations, 0);
  }

  // Aluminium first; a copper overload replaces the aluminium warning.
  void overloadDisplay_data() {
    QTest::addColumn<bool>("al");
    QTest::addColumn<bool>("cu");
    QTest::addColumn<QString>("warning");
    QTest::newRow("none") << false << false << kNoWarning;
    QTest::newRow("aluminium") << true << false << kAluminiumWarning;
    QTest::newRow("both") << true << true << kBothWarning;
  }
  void overloadDisplay() {
    QFETCH(bool, al);
    QFETCH(bool, cu);
    QFETCH(QString, warning);
    // Each result is coloured red only when its own metal is flagged.
    p->showOverload({.rating = {}, .aluminium = al, .copper = cu}, *aluminium, *copper);
    QCOMPARE(hasRedBackground(aluminium), al);
    QCOMPARE(hasRedBackground(copper), cu);
    QCOMPARE(p->overloadWarning->text(), warning);
  }
};

MORVID_TEST_MAIN(TestBarInputs)
#include "tst_bar_inputs.moc"
