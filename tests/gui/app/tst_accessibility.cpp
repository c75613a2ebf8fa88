// What a screen reader finds in the program's windows: every control it can
// reach named as the caption a sighted user reads beside it, hints as
// descriptions, results with their values, windows as frames with their
// captions.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include "gui/app/application.h"
#include "gui/busbar/bb_rating.h"
#include "gui/common/accessibility.h"
#include "gui/common/help_viewer.h"
#include "gui/common/number_edit.h"
#include "gui/common/radio_group.h"
#include "gui/common/window.h"
#include "gui/conversions/converter_windows.h"
#include "gui/motorstart/edit_motor_data.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;

namespace {

// Queries the object's accessible interface for the kind of text asked; an object with no
// interface yields the marker "<no interface>" instead of a null dereference, so a QCOMPARE
// against it fails showing that marker rather than crashing.
QString accessibleText(QObject* object, QAccessible::Text text) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(object);
  return i ? i->text(text) : QStringLiteral("<no interface>");
}

// The Name text is what a screen reader announces first for a control, so every naming test below
// compares against this.
QString nameOf(QObject* object) { return accessibleText(object, QAccessible::Name); }

// The program's windows with their controls made, as the user meets them.
std::vector<QWidget*> builtWindows(AppFixture& f) {
  // Only windows that are TFormBase get ensureBuilt; any other window is returned as it is, with
  // whatever children it already has.
  std::vector<QWidget*> windows = f.app->windows();
  for (QWidget* w : windows)
    if (auto* form = qobject_cast<TFormBase*>(w)) form->ensureBuilt();
  return windows;
}

// Stops at the first window whose objectName matches and searches its children recursively; it
// returns nullptr both when no window has that name and when the window lacks the child, so
// callers QVERIFY the result before use.
QWidget* control(AppFixture& f, const QString& window, const QString& name) {
  for (QWidget* w : builtWindows(f))
    if (w->objectName() == window) return w->findChild<QWidget*>(name);
  return nullptr;
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a caption as drawn with the name a reader should hear: a single '&' is a
  // mnemonic and vanishes ("E&xit" to "Exit", "Odd&" to "Odd"), "&&" is a drawn ampersand and
  // becomes one '&', a line break becomes a blank, and a trailing colon or trailing blanks are
  // dropped.
  void captionsAsNames_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Width (mm)"
                           << "Width (mm)";
    QTest::newRow("mnemonic") << "E&xit"
                              << "Exit";
    QTest::newRow("drawn ampersand") << "Volts && Amps"
                                     << "Volts & Amps";
    QTest::newRow("trailing colon") << "Model:"
                                    << "Model";
    QTest::newRow("padded") << "Width (inches)     "
                            << "Width (inches)";
    QTest::newRow("two lines") << "DOL\nCurrent"
                               << "DOL Current";
    QTest::newRow("mnemonic at the end") << "Odd&"
                                         << "Odd";
  }
  // Exercises captionAsName on its own, with no window or fixture involved.
  void captionsAsNames() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(captionAsName(caption), name);
  }

  // Every control that can take the focus, in every window the program
  // makes, has a name a reader can say: not empty, no mnemonic ampersand,
  // no trailing colon.
  void everyFocusableControlHasAName() {
    // Each test makes its own fixture, so unit toggles or values set in one test cannot leak into
    // another.
    AppFixture f;
    QStringList unnamed;
    int controls = 0;
    for (QWidget* w : builtWindows(f)) {
      for (QWidget* c : w->findChildren<QWidget*>()) {
        // A control that can never take the focus is never reached by Tab, so it is left out of
        // both the count and the check.
        if (c->focusPolicy() == Qt::NoFocus) continue;
        ++controls;
        const QString name = nameOf(c);
        // The last test catches blanks at either end, for example a caption drawn as "Width
        // (inches)     " that was not trimmed; each offender is recorded as "Window.control
        // [name]" so one failure lists them all.
        if (name.trimmed().isEmpty() || name.contains(QLatin1Char('&')) || name.endsWith(QLatin1Char(':')) ||
            name != name.trimmed())
          unnamed << w->objectName() + QLatin1Char('.') + c->objectName() + QStringLiteral(" [") + name +
                         QLatin1Char(']');
      }
    }
    // Guards against a vacuous pass: if no window were built, the empty unnamed list alone would
    // say nothing.
    QVERIFY(controls > 0);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
  }

  // Rows give the window's objectName, the control's objectName and the exact Name expected,
  // including units the window shows in a separate label or panel heading.
  void namesAsReadBesideTheFields_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("caption with unit in it") << "BBRating"
                                             << "bwidth"
                                             << "Width (mm)";
    QTest::newRow("result") << "BBRating"
                            << "AlRating"
                            << "Aluminium (A)";
    QTest::newRow("unit label beside") << "Dissipation"
                                       << "AlDissipation"
                                       << "Aluminium power dissipation (Watts)";
    // The panel heading says what; the name says it too, with the unit the
    // window leaves out.
    QTest::newRow("time constant") << "Dissipation"
                                   << "CuTimeConst"
                                   << "Copper thermal time constant (seconds)";
    QTest::newRow("rating of method 2") << "PowerFactor"
                                        << "motor_rate"
                                        << "Motor Rating, method 2 (KW)";
    QTest::newRow("rating of method 3") << "PowerFactor"
                                        << "MotorRate1"
                                        << "Motor Rating, method 3 table (KW)";
    QTest::newRow("required correction's current") << "BulkPowerFactor"
                                                   << "CorrCurrent"
                                                   << "Corrected Line Current at the target power factor (Amp)";
    QTest::newRow("capacitor's load") << "BulkPowerFactor"
                                      << "CorrLoad1"
                                      << "Corrected Load with the capacitor used (KVA)";
    // Fields in a group box are named by their own caption, not the box's.
    QTest::newRow("grouped field") << "PowerFactor"
                                   << "magcurrent"
                                   << "Magnetising Current (Amps)";
    QTest::newRow("grouped field 2") << "PowerFactor"
                                     << "suppvolt"
                                     << "Supply Voltage (Volts)";
    QTest::newRow("grouped, no unit") << "PowerFactor"
                                      << "motor_pf"
                                      << "1/2 Load Power Factor";
    QTest::newRow("money") << "BulkPowerFactor"
                           << "AnnCostKVA"
                           << "Annual Cost / KVA ($)";
    QTest::newRow("caption with trailing blank") << "BulkPowerFactor"
                                                 << "PFCorrection"
                                                 << "Correction Required (KVAR)";
    QTest::newRow("size list") << "CableRating"
                               << "CableSize"
                               << "Cable Size";
    QTest::newRow("text result") << "CableRating"
                                 << "Current_rate"
                                 << "Current Rating (Ampacity)";
    QTest::newRow("editor text field") << "EditMotorData"
                                       << "freq"
                                       << "Line Frequency (Hz)";
    QTest::newRow("point cell") << "EditMotorData"
                                << "MotCur3"
                                << "DOL Current at 30 % speed";
    QTest::newRow("unit list") << "EditMotorData"
                               << "MTorqueUnits"
                               << "DOL Torque units";
    QTest::newRow("load point cell") << "EditLoadData"
                                     << "LodTor9"
                                     << "Load Torque at 90 % speed";
    QTest::newRow("fan point cell") << "EditFanData"
                                    << "AirPressData10"
                                    << "Pressure at point 11";
    QTest::newRow("heatsink name") << "EditHSData"
                                   << "HSSizeStr"
                                   << "Heat Sink Length";
    QTest::newRow("converter input") << "TorqueConvert"
                                     << "TorqueInput"
                                     << "From Newton Meter";
  }
  void namesAsReadBesideTheFields() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    AppFixture f;
    // The QFETCH above declares a local named control, which hides the helper of the same name;
    // the :: reaches the helper.
    QWidget* c = ::control(f, window, control);
    QVERIFY(c);
    QCOMPARE(nameOf(c), name);
  }

  // The hint stays the description; a result reads out the number shown.
  void hintsDescribeAndResultsReadTheirValue() {
    AppFixture f;
    QWidget* width = control(f, QStringLiteral("BBRating"), QStringLiteral("bwidth"));
    // The description is the control's hint text, separate from its name.
    QCOMPARE(accessibleText(width, QAccessible::Description), QStringLiteral("Busbar Width"));
    QCOMPARE(accessibleText(control(f, QStringLiteral("CableRating"), QStringLiteral("CableSize")),
                            QAccessible::Description),
             QStringLiteral("Select Cable size."));

    TBBRating* rating = f.w.BBRating;
    // Entering a width and running the calculation fills AlRating; the emptiness check keeps the
    // next comparison from passing on two empty strings.
    rating->bwidth->setValue(50);
    rating->calc_rating();
    QVERIFY(!rating->AlRating->text().isEmpty());
    QCOMPARE(accessibleText(rating->AlRating, QAccessible::Value), rating->AlRating->text());
  }

  // No two controls of a window that a reader reaches share a name, so each
  // result says which case it is of.
  void namesAreUniqueInEachWindow() {
    AppFixture f;
    QStringList shared;
    for (QWidget* w : builtWindows(f)) {
      QMap<QString, QString> seen;
      for (QWidget* c : w->findChildren<QWidget*>()) {
        // Buttons are exempt along with unfocusable controls; only fields and results must carry
        // distinct names.
        if (c->focusPolicy() == Qt::NoFocus || qobject_cast<QAbstractButton*>(c)) continue;
        const QString name = nameOf(c);
        if (seen.contains(name))
          shared << w->objectName() + QStringLiteral(": ") + seen[name] + QStringLiteral(" and ") + c->objectName() +
                        QStringLiteral(" [") + name + QLatin1Char(']');
        // Overwriting keeps the latest holder, so a name shared by three controls is reported as
        // two pairs, each against the one before it.
        seen[name] = c->objectName();
      }
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
  }

  // A result field is read only and not editable, and reads its number.
  void resultsAreReadOnlyNotEditable() {
    AppFixture f;
    int results = 0;
    for (QWidget* w : builtWindows(f)) {
      for (TNumberEdit* field : w->findChildren<TNumberEdit*>()) {
        // A read-only TNumberEdit counts as a result field; editable ones are inputs and are
        // skipped.
        if (!field->isReadOnly()) continue;
        ++results;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(field);
        QVERIFY(i);
        const QString where = w->objectName() + QLatin1Char('.') + field->objectName();
        QVERIFY2(i->state().readOnly && !i->state().editable, qPrintable(where));
        QAccessibleTextInterface* text = i->textInterface();
        QVERIFY2(text, qPrintable(where));
        // The full text read through the text interface, from 0 to characterCount, must equal the
        // number shown.
        QCOMPARE(text->text(0, text->characterCount()), field->text());
      }
    }
    // More than ten results must be found, so a filter that matched almost nothing would fail
    // here.
    QVERIFY(results > 10);
  }

  // Static correction's three results are reached with Tab and read their
  // method and value.
  void staticCorrectionResultsAreReachedAndRead() {
    AppFixture f;
    // qobject_cast gives null if KVAR_2 is missing or is not a QLabel; both cases fail the next
    // check.
    auto* result = qobject_cast<QLabel*>(control(f, QStringLiteral("PowerFactor"), QStringLiteral("KVAR_2")));
    QVERIFY(result);
    // A label takes no focus by default; the TabFocus bit proves this one is reachable with Tab.
    QVERIFY(result->focusPolicy() & Qt::TabFocus);
    result->setText(QStringLiteral("12.5"));
    // The name joins the method's caption, the shown value and the unit; with empty text the value
    // reads as "none".
    QCOMPARE(nameOf(result), QStringLiteral("Power Factor Correction, method 2: 12.5 KVAR"));
    result->setText(QString());
    QCOMPARE(nameOf(result), QStringLiteral("Power Factor Correction, method 2: none"));
  }

  // The help topic reads as a document named by its title, its text without
  // the marks of its tables, its links listed by their text; pressing one
  // shows its topic, and Tab onto a link makes it the focused child.
  void helpTopicIsADocumentWithLinks() {
    // The help viewer is built standalone, without the application fixture.
    THelpViewer help;
    help.showContents();
    QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(help.browser());
    QVERIFY(doc);
    QCOMPARE(doc->role(), QAccessible::Document);
    QVERIFY2(doc->text(QAccessible::Name).startsWith(QStringLiteral("Help topic: ")),
             qPrintable(doc->text(QAccessible::Name)));
    QAccessibleTextInterface* text = doc->textInterface();
    QVERIFY(text);
    const QString all = text->text(0, text->characterCount());
    // Neither of these two code points may reach the reader's text.
    QVERIFY(!all.contains(QChar(0xfdd0)) && !all.contains(QChar(0xfdd1)));
    // Requires more than three children; each is then checked to be a link whose parent is the
    // document, whose index round-trips through indexOf, and whose name is not blank.
    QVERIFY(doc->childCount() > 3);
    QStringList names;
    for (int i = 0; i < doc->childCount(); ++i) {
      QAccessibleInterface* link = doc->child(i);
      QVERIFY(link);
      QCOMPARE(link->role(), QAccessible::Link);
      QCOMPARE(link->parent(), doc);
      QCOMPARE(doc->indexOfChild(link), i);
      QVERIFY(!link->text(QAccessible::Name).trimmed().isEmpty());
      names << link->text(QAccessible::Name);
    }
    QVERIFY2(names.contains(QStringLiteral("2 Busbar width")), qPrintable(names.join(QStringLiteral(", "))));

    // Key clicks need the viewer to be the active window; otherwise the Tab below could go nowhere
    // and focusChild would be null.
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    help.browser()->setFocus();
    QTest::keyClick(help.browser(), Qt::Key_Tab);
    QAccessibleInterface* focused = doc->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->role(), QAccessible::Link);
    QVERIFY(focused->state().focused);

    // The index is safe to use because the earlier check proved the name is in the list.
    QAccessibleInterface* rating = doc->child(static_cast<int>(names.indexOf(QStringLiteral("2 Busbar width"))));
    const QString before = doc->text(QAccessible::Name);
    QVERIFY(rating->actionInterface());
    // Pressing the link loads another topic, so the document's name (its title) must change and
    // the source must name a topic.
    rating->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(doc->text(QAccessible::Name) != before);
    QVERIFY(help.browser()->source().toString().contains(QStringLiteral("topic")));
  }

  // A unit toggle renames the fields with their captions.
  void namesFollowTheUnitToggles() {
    AppFixture f;
    TBBRating* w = f.w.BBRating;
    w->ensureBuilt();
    // Both toggles switch to inches and Fahrenheit; clicking metricSection a second time switches
    // the section fields back to millimetres while the ambient stays in Fahrenheit.
    w->metricSection->click();
    w->metricAmbient->click();
    QCOMPARE(nameOf(w->bwidth), QStringLiteral("Width (inches)"));
    QCOMPARE(nameOf(w->bthickness), QStringLiteral("Thickness (inches)"));
    QCOMPARE(nameOf(w->bAmbTemp), QStringLiteral("Ambient Temp (F)"));
    w->metricSection->click();
    QCOMPARE(nameOf(w->bwidth), QStringLiteral("Width (mm)"));
  }

  // The converter's numbers are named after the units chosen.
  void converterNumbersNamedByTheirUnits() {
    AppFixture f;
    TConverterWindow* w = f.w.TorqueConvert;
    w->ensureBuilt();
    // Clicking output button 2 selects Newton Meter; the output field is then named "To " plus
    // that unit, and choosing input button 0 names the input "From dyne centimeter".
    QTest::mouseClick(w->OutputGroup->button(2), Qt::LeftButton);
    QCOMPARE(nameOf(w->OutputGroup->button(2)), QStringLiteral("Newton Meter"));
    QCOMPARE(nameOf(w->findChild<TNumberEdit*>(QStringLiteral("TorqueOutput"))), QStringLiteral("To Newton Meter"));
    QTest::mouseClick(w->InputGroup->button(0), Qt::LeftButton);
    QCOMPARE(nameOf(w->findChild<TNumberEdit*>(QStringLiteral("TorqueInput"))), QStringLiteral("From dyne centimeter"));
  }

  // Every window, the help viewer too, is a frame named by its caption
  // without the blanks it is drawn with.
  void windowsAreFramesNamedByTheirCaption() {
    AppFixture f;
    THelpViewer help;
    std::vector<QWidget*> windows = builtWindows(f);
    windows.push_back(&help);
    // The help viewer is appended so it is held to the same rule: role Window and a name equal to
    // its title with surrounding blanks trimmed.
    for (QWidget* w : windows) {
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
      QVERIFY(i);
      QVERIFY2(i->role() == QAccessible::Window, qPrintable(w->objectName()));
      QCOMPARE(i->text(QAccessible::Name), w->windowTitle().trimmed());
      QVERIFY(!i->text(QAccessible::Name).isEmpty());
    }
    // Checks one window by name directly, so a title trimmed to something unexpected still fails.
    QCOMPARE(nameOf(f.w.EditMotorData), QStringLiteral("Edit Motor Data"));
  }

  // The bar drawing tells the bar the fields hold, in the units shown.
  void barDrawingTellsTheBar() {
    AppFixture f;
    TBBRating* w = f.w.BBRating;
    w->ensureBuilt();
    QWidget* drawing = w->findChild<QWidget*>(QStringLiteral("BarDrawing"));
    QVERIFY(drawing);
    QCOMPARE(nameOf(drawing), QStringLiteral("Busbar"));
    // With width 25 mm the description reads both dimensions at one decimal; after switching units
    // 25 / 25.4 gives 0.984 inches and 3 / 25.4 gives 0.118, so the drawing follows the fields and
    // their units.
    w->bwidth->setValue(25);
    QCOMPARE(accessibleText(drawing, QAccessible::Description), QStringLiteral("Width (mm) 25.0, Thickness (mm) 3.0"));
    w->metricSection->click();
    QCOMPARE(accessibleText(drawing, QAccessible::Description),
             QStringLiteral("Width (inches) 0.984, Thickness (inches) 0.118"));
  }
};

MORVID_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
