/*
 * Tests the motor and load data editors against the motor-starting model. Each slot gets fresh
 * scripted services, both editors and a reset model from init, and cleanup deletes them. A test
 * drives the widgets by clicks, keys or direct calls, feeds yes/no answers and modal-dialog
 * actions through the services, then checks the fields, the errors and questions the services
 * recorded, and the record the model accepts. Unit lists are either set quietly, with the matching
 * previous-unit field written by hand, to lay out a starting state, or clicked through the
 * viewport so the change runs the editor's "Convert Units?" path. Load conversions read the
 * model's full-load torque through the callback init passes to the load editor.
 */
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/motorstart/motor_start.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/motorstart/edit_load_data.h"
#include "gui/motorstart/edit_motor_data.h"
#include "kit/leave_editor.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

// The motor and load data editors: record to editor and back through the
// motor-starting model, the full-load torque, and the unit conversions asked
// for with "Convert Units?".
class TestMotorEditors : public QObject {
  Q_OBJECT

 private:
  // Scripted services for the running slot: they record error boxes and questions, answer yes/no
  // prompts from yesNoAnswers and run modalScripts while a dialog is open. Deleted in cleanup
  // after both editors.
  ScriptedServices* s = nullptr;
  // Motor editor under test, created fresh in init.
  TEditMotorData* m = nullptr;
  // Load editor under test, created fresh in init and shown with the model's torque callback
  // there.
  TEditLoadData* l = nullptr;
  // Reset in init so ratings, records and the ratings fault never carry over from one slot to the
  // next.
  MotorStartModel model;

  // A click on a unit list, as the mouse makes it.
  static void clickUnit(QListWidget* list, int row) {
    // Item mouse events reach a list through its viewport, so the click lands at the centre of the
    // row's visual rectangle there; the selection then changes as it would for a user, firing the
    // editor's unit-change handling.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // A unit selected as the record would, asking nothing.
  static void setUnitQuietly(QListWidget* list, int row) {
    // The signal blocker silences the list until the end of the scope, so setCurrentRow asks no
    // question and converts nothing. It does not update the editor's previous-unit field, so each
    // caller sets that field to the same row itself.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
  }

  static QString number(TNumberEdit* f) { return f->text(); }

 private slots:
  // Services are created before the editors. The load editor's callback captures this and calls
  // model.full_load_torque() each time it runs, so a test that writes model.ratings later still
  // changes what the load editor converts with.
  void init() {
    s = new ScriptedServices;
    m = new TEditMotorData;
    l = new TEditLoadData;
    model = MotorStartModel{};
    l->ensureBuilt();
    l->showValues(l->editorValues(), [this] { return model.full_load_torque(); });
  }
  // Deleted in the reverse order of init, so the services outlive both editors.
  void cleanup() {
    delete l;
    delete m;
    delete s;
  }

  // A fresh motor editor shows its design plate: 10 kW, 50 Hz, 20 A and no pole button checked.
  // SelectPole index 5 is the 12-pole button, motor torques keep 1 decimal and load torques 2, and
  // the two torque lists spell the third unit differently.
  void designValues() {
    QCOMPARE(m->windowTitle(), QStringLiteral(" Edit Motor Data"));
    QCOMPARE(m->client()->size(), QSize(500, 525));
    QCOMPARE(m->Power->text(), QStringLiteral("10"));
    QCOMPARE(m->freq->text(), QStringLiteral("50"));
    QCOMPARE(m->fullLoadCurrent->text(), QStringLiteral("20"));
    QVERIFY(m->SelectKW->isChecked());
    for (QRadioButton* b : m->SelectPole) QVERIFY(!b->isChecked());
    QCOMPARE(m->SelectPole[5]->objectName(), QStringLiteral("Select12Pole"));
    QCOMPARE(m->SelectPole[5]->text(), QStringLiteral("12 Pole"));
    QCOMPARE(m->MotCur[9]->objectName(), QStringLiteral("MotCur9"));
    QCOMPARE(m->MotTor[0]->decimals(), 1);
    QCOMPARE(l->LodTor[0]->decimals(), 2);
    QCOMPARE(m->MCurrentUnits->count(), 2);
    QCOMPARE(m->MTorqueUnits->item(2)->text(), QStringLiteral("ft lbs"));
    QCOMPARE(l->LTorqueUnits->item(2)->text(), QStringLiteral("ft lb"));
    QCOMPARE(m->freq->toolTip(), QStringLiteral("50/60Hz"));
    QCOMPARE(l->LTorqueUnits->toolTip(), QStringLiteral("Load Torque Units."));
    QCOMPARE(l->windowTitle(), QStringLiteral(" Edit Load Data"));
    QCOMPARE(l->client()->size(), QSize(485, 385));
  }

  // F1 topics; the load torque list has its own topic, not the cable size
  // topic 21.
  void helpTopics() {
    // Each widget is paired with the help context it must resolve to; the kW and HP buttons share
    // the power field's topic 1701.
    const QList<QPair<QWidget*, int>> cases = {
        {m->Power, 1701},           {m->SelectKW, 1701},      {m->SelectHP, 1701},     {m->freq, 1702},
        {m->fullLoadCurrent, 1703}, {m->MCurrentUnits, 1704}, {m->MTorqueUnits, 1705}, {l->LTorqueUnits, 1706},
    };
    for (const auto& [widget, topic] : cases) QCOMPARE(effectiveHelpContext(widget), topic);
    // Every one is written, with the introduction the window's menu opens.
    for (int topic : {1023, 1701, 1702, 1703, 1704, 1705, 1706}) {
      // Topic 1023 is the introduction the window's menu opens. Each topic resource must open and
      // hold an h1 heading, and a failure message names the file.
      QFile f(helpTopicResource(topic));
      QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
      QVERIFY(f.readAll().contains("<h1>"));
    }
  }

  // Torque = power x 9600 (x 0.746 for HP) / frequency / 60 x poles / 2, with no pole button
  // counted as 2 poles. Design values: 10 x 9600 / 50 / 60 = 32; the 4-pole button doubles that to
  // 64.
  void fullLoadTorque_data() {
    QTest::addColumn<QString>("power");
    QTest::addColumn<bool>("kw");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("poleButton");  // -1: none checked
    QTest::addColumn<double>("torque");
    QTest::addColumn<QString>("shown");
    QTest::newRow("design values") << "10" << true << "50" << -1 << 32.0 << "32 NM";
    QTest::newRow("4 pole") << "10" << true << "50" << 1 << 64.0 << "64 NM";
    // 10 x 9600 x 0.746 / 50 / 60 x 2
    QTest::newRow("10 HP 4 pole") << "10" << false << "50" << 1 << 47.744 << "47.744 NM";
    // 22 x 9600 / 60 / 60 x 6
    QTest::newRow("12 pole 60 Hz") << "22" << true << "60" << 5 << 352.0 << "352 NM";
  }
  // The current is fixed at 31.5 A in every row, so the ratings' amps are checked apart from the
  // torque. OutTorque shows the torque without trailing zeros and adds " NM", as in "47.744 NM".
  void fullLoadTorque() {
    QFETCH(QString, power);
    QFETCH(bool, kw);
    QFETCH(QString, frequency);
    QFETCH(int, poleButton);
    QFETCH(double, torque);
    QFETCH(QString, shown);
    m->Power->setText(power);
    (kw ? m->SelectKW : m->SelectHP)->setChecked(true);
    m->freq->setText(frequency);
    // -1 leaves every pole button unchecked, as a fresh editor has them.
    if (poleButton >= 0) m->SelectPole[poleButton]->setChecked(true);
    m->fullLoadCurrent->setText(QStringLiteral("31.5"));
    // Reads the power, unit, frequency, pole and current fields and writes the ratings and
    // OutTorque.
    m->CalculateMotorTorque();
    QCOMPARE(m->ratings().FullLoadTorque, torque);
    QCOMPARE(m->ratings().FullLoadAmps, 31.5);
    QCOMPARE(m->ratings().LineFrequency, frequency.toInt());
    QCOMPARE(m->OutTorque->text(), shown);
  }

  // The derived quantities are set in the order frequency, torque, current:
  // those before the failing step hold their new values.
  void failureOrder_data() {
    // The rows trace the order of the steps. Bad frequency: nothing is derived and all three
    // ratings keep 1. Bad power: the frequency 60 is already set. Empty current: frequency 50 and
    // torque 32 are set and shown, amps keep 1. Zero frequency: 0 is set, then the torque's
    // division fails.
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lineFrequency");
    QTest::addColumn<double>("torque");
    QTest::addColumn<double>("amps");
    QTest::addColumn<QString>("shown");  // the torque: none when it was not derived
    QTest::newRow("frequency") << "5x"
                               << "10"
                               << "20"
                               << "'5x' is not a valid integer value" << 1 << 1.0 << 1.0 << "";
    QTest::newRow("power") << "60"
                           << "ten"
                           << "20"
                           << "'ten' is not a valid floating point value" << 60 << 1.0 << 1.0 << "";
    QTest::newRow("current") << "50"
                             << "10"
                             << ""
                             << "'' is not a valid floating point value" << 50 << 32.0 << 1.0 << "32 NM";
    QTest::newRow("zero frequency") << "0"
                                    << "10"
                                    << "20"
                                    << "Floating point division by zero" << 0 << 1.0 << 1.0 << "";
  }
  void failureOrder() {
    QFETCH(QString, frequency);
    QFETCH(QString, power);
    QFETCH(QString, current);
    QFETCH(QString, message);
    QFETCH(int, lineFrequency);
    QFETCH(double, torque);
    QFETCH(double, amps);
    // Ratings of 1 make every step that did run visible as a change, and the "before" text in
    // OutTorque shows whether the torque display was cleared or rewritten.
    m->showValues(m->editorValues(), MotorRatings{.FullLoadTorque = 1, .FullLoadAmps = 1, .LineFrequency = 1});
    m->OutTorque->setText(QStringLiteral("before"));
    m->freq->setText(frequency);
    m->Power->setText(power);
    m->fullLoadCurrent->setText(current);
    // The test expects guard to give false when the call fails, with exactly the row's message
    // recorded as an error box.
    QVERIFY(!guard([&] { m->CalculateMotorTorque(); }));
    QCOMPARE(s->errors, QStringList{message});
    QCOMPARE(m->ratings().LineFrequency, lineFrequency);
    QCOMPARE(m->ratings().FullLoadTorque, torque);
    QCOMPARE(m->ratings().FullLoadAmps, amps);
    QFETCH(QString, shown);
    QCOMPARE(m->OutTorque->text(), shown);
  }

  // A unit change on either list of the motor editor: "Convert Units?", and
  // on Yes the ten values converted (FLT 32 N m, FLC 20 A).
  void motorConversions_data() {
    // Motor conversions use the design plate, FLT 32 N m and FLC 20 A. For example, 50 % becomes
    // 50 x 32 / 100 = 16 N m and back; 600 % of 20 A is 120 A. A No answer leaves the numbers as
    // they are.
    QTest::addColumn<bool>("torqueList");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::newRow("% to NM") << true << 0 << 1 << true << 50.0 << 16.0;
    QTest::newRow("% to NM, No") << true << 0 << 1 << false << 50.0 << 50.0;
    QTest::newRow("NM to %") << true << 1 << 0 << true << 16.0 << 50.0;
    // through percent: 100 x 100 / 32 = 312.5, then x 32 / 100 x 0.738
    QTest::newRow("NM to ft lbs") << true << 1 << 2 << true << 100.0 << 73.8;
    QTest::newRow("ft lbs to %") << true << 2 << 0 << true << 73.8 << 312.5;
    QTest::newRow("% to Amps") << false << 0 << 1 << true << 600.0 << 120.0;
    QTest::newRow("Amps to %") << false << 1 << 0 << true << 120.0 << 600.0;
    QTest::newRow("Amps to %, No") << false << 1 << 0 << false << 120.0 << 120.0;
  }
  void motorConversions() {
    QFETCH(bool, torqueList);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, yes);
    QFETCH(double, before);
    QFETCH(double, after);
    // The other list's ten fields are set to 7 so the test can show a change on one list leaves
    // the other list's values alone.
    QListWidget* list = torqueList ? m->MTorqueUnits : m->MCurrentUnits;
    const auto& fields = torqueList ? m->MotTor : m->MotCur;
    const auto& others = torqueList ? m->MotCur : m->MotTor;
    setUnitQuietly(list, from);
    (torqueList ? m->PrevTorqueUnits : m->PrevCurrentUnits) = from;
    for (TNumberEdit* f : fields) f->setValue(before);
    for (TNumberEdit* f : others) f->setValue(7);
    // One answer for the single "Convert Units?" question the click must raise.
    s->yesNoAnswers = {yes};
    clickUnit(list, to);
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(s->questions, QStringList{QStringLiteral("Convert Units?")});
    for (TNumberEdit* f : fields) QVERIFY2(qAbs(double(f->value()) - after) < 1e-9, qPrintable(f->text()));
    for (TNumberEdit* f : others) QCOMPARE(double(f->value()), 7.0);
    // Both previous-unit fields follow their lists' current rows after the click; on No this still
    // holds, so the numbers stay but the list counts as moved.
    QCOMPARE(m->PrevTorqueUnits, m->MTorqueUnits->currentRow());
    QCOMPARE(m->PrevCurrentUnits, m->MCurrentUnits->currentRow());
    // The same unit again asks nothing.
    s->questions.clear();
    // The row is already selected, so the click changes nothing and must ask nothing.
    clickUnit(list, to);
    QVERIFY(s->questions.isEmpty());
  }

  // Every way of changing a unit list's selection from the keyboard is the
  // same event as a click: "Convert Units?", and on Yes the values converted
  // (FLT 32 N m, FLC 20 A); a key that leaves the selection asks nothing.
  void keyboardUnitChanges_data() {
    // The keys move the selection through the list's own key handling: Down and Up by one row,
    // Home and End to the ends, a typed letter by keyboard search to row 1. Up on row 0 leaves the
    // row, so no question. Motor torque Down: 220 % of 32 N m is 70.4 N m.
    QTest::addColumn<QString>("list");  // load, torque, current
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::newRow("load, Down") << "load" << 0 << int(Qt::Key_Down) << 1 << 50.0 << 16.0;
    QTest::newRow("load, Home") << "load" << 1 << int(Qt::Key_Home) << 0 << 16.0 << 50.0;
    QTest::newRow("load, typed N") << "load" << 0 << int(Qt::Key_N) << 1 << 50.0 << 16.0;
    QTest::newRow("load, Up at the top") << "load" << 0 << int(Qt::Key_Up) << 0 << 50.0 << 50.0;
    QTest::newRow("motor torque, Down") << "torque" << 0 << int(Qt::Key_Down) << 1 << 220.0 << 70.4;
    // 50 % of 32 N m is 16 N m, 11.808 ft lbs
    QTest::newRow("motor torque, End") << "torque" << 0 << int(Qt::Key_End) << 2 << 50.0 << 11.808;
    QTest::newRow("motor current, Down") << "current" << 0 << int(Qt::Key_Down) << 1 << 600.0 << 120.0;
    QTest::newRow("motor current, Up") << "current" << 1 << int(Qt::Key_Up) << 0 << 120.0 << 600.0;
  }
  void keyboardUnitChanges() {
    QFETCH(QString, list);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(double, before);
    QFETCH(double, after);
    // The load editor converts with the model's torque through its callback; 32 also matches the
    // torque the motor editor derives from its design plate.
    model.ratings.FullLoadTorque = 32;
    const bool load = list == QStringLiteral("load");
    QListWidget* units = load ? l->LTorqueUnits : list == QStringLiteral("torque") ? m->MTorqueUnits : m->MCurrentUnits;
    const auto& fields = load ? l->LodTor : list == QStringLiteral("torque") ? m->MotTor : m->MotCur;
    setUnitQuietly(units, from);
    if (load)
      l->PrevLoadTorqueUnits = from;
    else
      (list == QStringLiteral("torque") ? m->PrevTorqueUnits : m->PrevCurrentUnits) = from;
    for (TNumberEdit* f : fields) f->setValue(before);
    s->yesNoAnswers = {true};
    QTest::keyClick(units, Qt::Key(key));
    QCOMPARE(units->currentRow(), to);
    // A question appears only when the key actually changed the row.
    QCOMPARE(s->questions, to == from ? QStringList() : QStringList{QStringLiteral("Convert Units?")});
    QVERIFY(s->errors.isEmpty());
    for (TNumberEdit* f : fields) QVERIFY2(qAbs(double(f->value()) - after) < 1e-9, qPrintable(f->text()));
  }

  // The click recomputes the full-load torque from the fields as they stand
  // before converting.
  void conversionUsesTheTorqueOfTheFields() {
    // With the 4-pole button the click derives 64 N m from the fields, so 50 % becomes 32 N m
    // instead of the 16 N m the design plate gives.
    m->SelectPole[1]->setChecked(true);  // 4 pole: 64 N m
    for (TNumberEdit* f : m->MotTor) f->setValue(50);
    s->yesNoAnswers = {true};
    clickUnit(m->MTorqueUnits, 1);
    QCOMPARE(double(m->MotTor[3]->value()), 32.0);
    QCOMPARE(m->OutTorque->text(), QStringLiteral("64 NM"));
  }

  // With a full-load current of 0, Amps to % divides by zero: one error box, the values stay at
  // 120 and the previous unit stays at Amps even though the list shows row 0.
  void zeroCurrentFaults() {
    m->fullLoadCurrent->setText(QStringLiteral("0"));
    setUnitQuietly(m->MCurrentUnits, 1);
    m->PrevCurrentUnits = 1;
    for (TNumberEdit* f : m->MotCur) f->setValue(120);
    s->yesNoAnswers = {true};
    clickUnit(m->MCurrentUnits, 0);
    QCOMPARE(s->errors, QStringList{QStringLiteral("Floating point division by zero")});
    QCOMPARE(double(m->MotCur[0]->value()), 120.0);
    QCOMPARE(m->PrevCurrentUnits, 1);  // the next click asks again
  }

  // Editor values go into the fixed-width record as text: the maker is cut to 10 characters,
  // 1234.5678 becomes "1234.56", an untouched torque is "0", pole button 2 is stored as 6 poles
  // and the HP button as "HP".
  void recordRoundTrip() {
    m->MotorMan->setText(QStringLiteral("Brook Crompton"));  // cut to 10
    m->MotorMod->setText(QStringLiteral("W-DF132M"));
    m->Power->setText(QStringLiteral("7.5"));
    m->SelectHP->setChecked(true);
    m->SelectPole[2]->setChecked(true);
    m->freq->setText(QStringLiteral("60"));
    m->fullLoadCurrent->setText(QStringLiteral("14.2"));
    m->MotCur[0]->setValue(1234.5678L);
    m->MotCur[1]->setValue(650);
    m->MotTor[9]->setValue(-12.5L);
    m->MTorqueUnits->setCurrentRow(2);
    // accept_motor turns the editor values into the record the asserts below read.
    model.accept_motor(m->editorValues());
    const TMotorData& r = model.motor;
    QCOMPARE(r.StartCurrent[0].str(), std::string("1234.56"));
    QCOMPARE(r.StartCurrent[1].str(), std::string("650"));
    QCOMPARE(r.StartTorque[9].str(), std::string("-12.5"));
    QCOMPARE(r.StartTorque[0].str(), std::string("0"));
    QCOMPARE(r.TorqueUnits, 2);
    QCOMPARE(r.CurrentUnits, 0);
    QCOMPARE(r.Manufacturer.str(), std::string("Brook Crom"));
    QCOMPARE(r.Model.str(), std::string("W-DF132M"));
    QCOMPARE(r.RatedPower.str(), std::string("7.5"));
    QCOMPARE(r.PowerUnit.str(), std::string("HP"));
    QCOMPARE(r.Poles, 6);
    QCOMPARE(r.Frequency.str(), std::string("60"));
    QCOMPARE(r.FullLoadCurrent.str(), std::string("14.2"));

    // Back into a fresh editor.
    TEditMotorData other;
    MotorStartModel reread;
    reread.motor = r;
    // Rebuilds editor values and ratings from the record alone, as a file read would; showValues
    // then also sets PrevTorqueUnits to the stored row.
    reread.motor_values_from_record();
    other.showValues(reread.motor_values, reread.ratings);
    // One decimal with group separators shows "1,234.6", while the value keeps the record's
    // 1234.56.
    QCOMPARE(other.MotCur[0]->text(), QStringLiteral("1,234.6"));
    QCOMPARE(double(other.MotCur[0]->value()), 1234.56);
    QCOMPARE(other.MTorqueUnits->currentRow(), 2);
    QCOMPARE(other.PrevTorqueUnits, 2);
    QVERIFY(other.SelectHP->isChecked());
    QVERIFY(other.SelectPole[2]->isChecked());
    QCOMPARE(other.MotorMan->text(), QStringLiteral("Brook Crom"));
    // 7.5 x 9600 x 0.746 / 60 / 60 x 3
    QCOMPARE(reread.ratings.FullLoadTorque, 44.76);
    QCOMPARE(other.OutTorque->text(), QStringLiteral("44.76 NM"));
  }

  // Only the exact text "KW" selects kW; other text, lower case or empty, selects HP. Pole counts
  // map to button index poles / 2 - 1 (4 to 1, 8 to 3); 0 or an odd count checks none.
  void powerUnitAndPolesFromTheRecord_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("poles");
    QTest::addColumn<bool>("kw");
    QTest::addColumn<int>("checkedPole");  // index, -1: none
    QTest::newRow("KW 8 pole") << "KW" << 8 << true << 3;
    QTest::newRow("lower case is HP") << "kw" << 4 << false << 1;
    // No pole count chosen shows no button, not the last motor's: the
    // torque is then the 2-pole value, as the plate computes it.
    QTest::newRow("empty is HP, no pole chosen") << "" << 0 << false << -1;
    QTest::newRow("odd pole count shows none") << "HP" << 7 << false << -1;
  }
  void powerUnitAndPolesFromTheRecord() {
    QFETCH(QString, unit);
    QFETCH(int, poles);
    QFETCH(bool, kw);
    QFETCH(int, checkedPole);
    // Button 0 is checked first so each row shows that the record's pole count replaces it rather
    // than leaving it checked.
    m->SelectPole[0]->setChecked(true);
    model.motor_values = m->editorValues();
    model.motor.PowerUnit.assign(unit.toStdString());
    model.motor.Poles = poles;
    // Frequency, power and current are filled so the record gives a full plate to rebuild.
    model.motor.Frequency.assign("50");
    model.motor.RatedPower.assign("10");
    model.motor.FullLoadCurrent.assign("20");
    model.motor_values_from_record();
    m->showValues(model.motor_values, model.ratings);
    QCOMPARE(m->SelectKW->isChecked(), kw);
    QCOMPARE(m->SelectHP->isChecked(), !kw);
    for (int i = 0; i < 6; ++i) QCOMPARE(m->SelectPole[i]->isChecked(), i == checkedPole);
  }

  // clear_motor zeroes the start currents and torques, resets both unit lists to row 0 and empties
  // the maker, but keeps the plate: power, unit, poles, frequency and current. The shown editor's
  // PrevTorqueUnits follows back to 0.
  void zeroKeepsTheNamePlate() {
    m->Power->setText(QStringLiteral("15"));
    m->SelectHP->setChecked(true);
    m->SelectPole[2]->setChecked(true);
    m->freq->setText(QStringLiteral("60"));
    m->fullLoadCurrent->setText(QStringLiteral("30"));
    m->MotorMan->setText(QStringLiteral("ACME"));
    for (TNumberEdit* f : m->MotCur) f->setValue(600);
    m->MCurrentUnits->setCurrentRow(1);
    m->MTorqueUnits->setCurrentRow(2);
    m->PrevTorqueUnits = 2;
    model.motor_values = m->editorValues();
    model.clear_motor();
    m->showValues(model.motor_values, model.ratings);
    const TMotorData& r = model.motor;
    QCOMPARE(r.StartCurrent[4].str(), std::string("0"));
    QCOMPARE(r.CurrentUnits, 0);
    QCOMPARE(r.TorqueUnits, 0);
    QCOMPARE(m->PrevTorqueUnits, 0);
    QCOMPARE(r.Manufacturer.str(), std::string());
    QCOMPARE(m->MotorMan->text(), QString());
    QCOMPARE(r.RatedPower.str(), std::string("15"));
    QCOMPARE(r.PowerUnit.str(), std::string("HP"));
    QCOMPARE(r.Poles, 6);
    QCOMPARE(r.Frequency.str(), std::string("60"));
    QCOMPARE(r.FullLoadCurrent.str(), std::string("30"));
  }

  // Load values are stored as text too: 33.333333 becomes "33.3333", the load type is cut to 20
  // characters. Read back, the torques show with 2 decimals and separators, "1,500.00", and
  // PrevLoadTorqueUnits follows the stored row.
  void loadRecordTexts() {
    l->LodTor[0]->setValue(1500);
    l->LodTor[1]->setValue(33.333333L);
    l->LoadType->setText(QStringLiteral("Centrifugal fan, backward"));  // cut to 20
    l->LoadManufact->setText(QStringLiteral("Howden"));
    l->LoadModel->setText(QStringLiteral("HF-2200"));
    l->LoadRate->setText(QStringLiteral("22 kW"));
    l->LTorqueUnits->setCurrentRow(2);
    model.accept_load(l->editorValues());
    const TLoadData& r = model.load;
    QCOMPARE(r.DemandTorque[0].str(), std::string("1500"));
    QCOMPARE(r.DemandTorque[1].str(), std::string("33.3333"));
    QCOMPARE(r.DemandTorqueUnits, 2);
    QCOMPARE(r.LoadType.str(), std::string("Centrifugal fan, bac"));
    QCOMPARE(r.Manufacturer.str(), std::string("Howden"));
    QCOMPARE(r.LoadRating.str(), std::string("22 kW"));

    TEditLoadData other;
    MotorStartModel reread;
    reread.load = r;
    reread.load_values_from_record();
    other.showValues(reread.load_values);
    QCOMPARE(other.LodTor[0]->text(), QStringLiteral("1,500.00"));
    QCOMPARE(other.LTorqueUnits->currentRow(), 2);
    QCOMPARE(other.PrevLoadTorqueUnits, 2);
    QCOMPARE(other.LoadType->text(), QStringLiteral("Centrifugal fan, bac"));
  }

  // A cleared load is in newton metres: clicking NM again asks nothing,
  // clicking % asks.
  void zeroLoadIsInNewtonMetres() {
    // clear_load zeroes the torques, empties the texts and selects row 1, the unit the record then
    // holds; a click on row 1 is no change and asks nothing.
    l->LodTor[3]->setValue(80);
    l->LoadModel->setText(QStringLiteral("X"));
    model.load_values = l->editorValues();
    model.clear_load();
    l->showValues(model.load_values);
    QCOMPARE(l->LTorqueUnits->currentRow(), 1);
    QCOMPARE(model.load.DemandTorqueUnits, 1);
    QCOMPARE(model.load.DemandTorque[3].str(), std::string("0"));
    QCOMPARE(l->LoadModel->text(), QString());
    clickUnit(l->LTorqueUnits, 1);
    QVERIFY(s->questions.isEmpty());
    clickUnit(l->LTorqueUnits, 0);
    QCOMPARE(s->questions, QStringList{QStringLiteral("Convert Units?")});
  }

  // The load converts with the motor's full-load torque as last computed.
  void loadConversions_data() {
    // Load conversions use the torque in the model, not the motor fields. With a torque of 0, % to
    // NM gives 50 x 0 / 100 = 0 without error, while NM to % divides by zero, keeps the numbers
    // and leaves the previous unit at its old row. ft lb to NM: 73.8 / 0.738 = 100.
    QTest::addColumn<double>("flt");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<QString>("error");
    QTest::newRow("% to NM") << 32.0 << 0 << 1 << 50.0 << 16.0 << "";
    QTest::newRow("% to NM, no torque") << 0.0 << 0 << 1 << 50.0 << 0.0 << "";
    QTest::newRow("% to ft lb") << 32.0 << 0 << 2 << 50.0 << 11.808 << "";
    QTest::newRow("ft lb to NM") << 32.0 << 2 << 1 << 73.8 << 100.0 << "";
    QTest::newRow("NM to %, no torque") << 0.0 << 1 << 0 << 50.0 << 50.0 << "Floating point division by zero";
  }
  void loadConversions() {
    QFETCH(double, flt);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(QString, error);
    model.ratings.FullLoadTorque = flt;
    m->Power->setText(QStringLiteral("99"));  // not recomputed by the load editor
    setUnitQuietly(l->LTorqueUnits, from);
    l->PrevLoadTorqueUnits = from;
    for (TNumberEdit* f : l->LodTor) f->setValue(before);
    s->yesNoAnswers = {true};
    clickUnit(l->LTorqueUnits, to);
    QCOMPARE(s->errors, error.isEmpty() ? QStringList() : QStringList{error});
    for (TNumberEdit* f : l->LodTor) QVERIFY2(qAbs(double(f->value()) - after) < 1e-9, qPrintable(f->text()));
    // A successful conversion moves the previous unit to the new row; a failed one keeps the old
    // row so the next click asks again.
    QCOMPARE(l->PrevLoadTorqueUnits, error.isEmpty() ? to : from);
  }

  // A motor whose full-load torque could not be derived converts nothing:
  // the torques stay as typed, the fault is said once, and the next click
  // asks again.
  void loadConversionWithoutTheMotorsTorque() {
    // The 32 stays in the ratings from before, but the zero-hertz plate sets ratings_fault, and
    // that is what stops the load conversion.
    model.ratings.FullLoadTorque = 32;  // from a motor before
    MotorEditorValues zeroHertz = model.motor_values;
    zeroHertz.frequency = "0";
    model.accept_motor(zeroHertz);
    QVERIFY(model.ratings_fault);
    for (TNumberEdit* f : l->LodTor) f->setValue(50);
    s->yesNoAnswers = {true};
    clickUnit(l->LTorqueUnits, 1);
    QCOMPARE(s->errors.size(), 1);
    for (TNumberEdit* f : l->LodTor) QCOMPARE(double(f->value()), 50.0);
    QCOMPARE(l->PrevLoadTorqueUnits, 0);
  }

  // A No keeps every number, yet the previous unit moves to row 1: the values are now taken as
  // being in the new unit.
  void loadNoKeepsTheNumbers() {
    for (TNumberEdit* f : l->LodTor) f->setValue(40);
    s->yesNoAnswers = {false};
    clickUnit(l->LTorqueUnits, 1);
    QCOMPARE(double(l->LodTor[5]->value()), 40.0);
    QCOMPARE(l->PrevLoadTorqueUnits, 1);
  }

  // A value the record's seven characters cannot hold, or that no start
  // takes, keeps the motor or load editor open on Exit, its close box or
  // Escape alike, with one error naming the field and the focus on it; put
  // right, it closes with every edit kept.
  void exitKeepsTheEditorOpenOnAValueTheRecordCannotHold_data() {
    // Each case runs for all three ways of leaving. The error names the field by its speed, row x
    // 10 %: row 4 is 40 %, row 9 is 90 %. 1E+400 overflows no check in the record but is beyond
    // the largest value a start takes.
    QTest::addColumn<bool>("load");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("how");
    for (const QString& how : {testing::kLeaveByExit, testing::kLeaveByCloseBox, testing::kLeaveByEscape}) {
      QTest::newRow(qPrintable(QStringLiteral("motor torque, ") + how))
          << false << 4 << "-1E+1000"
          << "Torque at 40 % speed: Floating point overflow" << how;
      QTest::newRow(qPrintable(QStringLiteral("load torque, ") + how))
          << true << 9 << "-1E+1000"
          << "Torque at 90 % speed: Floating point overflow" << how;
      QTest::newRow(qPrintable(QStringLiteral("motor torque beyond any start, ") + how))
          << false << 2 << "1E+400"
          << "Torque at 20 % speed: '1E+400' is beyond 1E+9, the largest value a start takes" << how;
    }
  }
  void exitKeepsTheEditorOpenOnAValueTheRecordCannotHold() {
    QFETCH(bool, load);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    QFETCH(QString, how);
    // Both editors are handled through their shared TFormBase so one leaving helper serves either.
    TFormBase* editor = load ? static_cast<TFormBase*>(l) : m;
    TNumberEdit* field = load ? l->LodTor[row] : m->MotTor[row];
    QLineEdit* maker = load ? l->LoadManufact : m->MotorMan;
    QPushButton* exit = load ? l->exitButton : m->exitButton;
    bool stayedOpen = false;
    QWidget* focused = nullptr;
    // Runs while the editor's dialog is open: the maker edit comes first so the test can show a
    // refused leave keeps it; visibility and focus are read right after the refusal, then a valid
    // 75 lets the second leave close the dialog.
    s->modalScripts << [&](QDialog&) {
      maker->setText(QStringLiteral("Edited"));
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, typed);
      testing::leaveEditor(*editor, *exit, how);
      stayedOpen = editor->isVisible();
      focused = editor->focusWidget();
      field->setValue(75);
      testing::leaveEditor(*editor, *exit, how);
      QVERIFY(!editor->isVisible());
    };
    if (load) {
      // edit returns the values after the dialog closes; accepting them shows both the fixed
      // torque and the earlier maker edit reached the record.
      model.accept_load(l->edit(model.load_values, [this] { return model.full_load_torque(); }));
      QCOMPARE(model.load.DemandTorque[row].str(), std::string("75"));
      QCOMPARE(model.load.Manufacturer.str(), std::string("Edited"));
    } else {
      // The editor's design plate (10 kW, 50 Hz, 20 A): a motor to start.
      model.accept_motor(m->edit(model.motor_values, model.ratings).values);
      QCOMPARE(model.motor.StartTorque[row].str(), std::string("75"));
      QCOMPARE(model.motor.Manufacturer.str(), std::string("Edited"));
    }
    QVERIFY(stayedOpen);
    QCOMPARE(focused, static_cast<QWidget*>(field));
    QCOMPARE(s->errors, QStringList{error});
  }

  // The plate's texts are refused at Exit when the file would not open
  // again, or would give no motor: saved work always opens.
  void exitRefusesAPlateTheFileCannotGiveBack_data() {
    // Plate texts are checked at Exit: power must be a number, frequency a whole number of hertz
    // that gives a torque and fits the record's 2 characters.
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::newRow("capacity abc") << "Power"
                                  << "abc"
                                  << "Rated power: 'abc' is not a number";
    QTest::newRow("frequency empty") << "freq"
                                     << ""
                                     << "Line frequency: '' is not a whole number of hertz";
    QTest::newRow("frequency 0") << "freq"
                                 << "0"
                                 << "Line frequency: '0' gives no full-load torque";
    QTest::newRow("frequency too long") << "freq"
                                        << "500"
                                        << "Line frequency: '500' is longer than the 2 characters the data file holds";
  }
  void exitRefusesAPlateTheFileCannotGiveBack() {
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    // Looks the plate field up by its object name, "Power" or "freq", as named in the data rows.
    QLineEdit* field = m->findChild<QLineEdit*>(fieldName);
    QVERIFY(field);
    bool stayedOpen = false;
    QWidget* focused = nullptr;
    QString keptMaker;
    s->modalScripts << [&](QDialog&) {
      m->MotorMan->setText(QStringLiteral("Edited"));
      field->setText(typed);
      m->exitButton->click();
      stayedOpen = m->isVisible();
      focused = m->focusWidget();
      keptMaker = m->MotorMan->text();
      // A valid replacement for each field, 60 Hz or 7.5, so the second Exit closes the editor.
      field->setText(fieldName == QStringLiteral("freq") ? QStringLiteral("60") : QStringLiteral("7.5"));
      m->exitButton->click();
      QVERIFY(!m->isVisible());
    };
    model.accept_motor(m->edit(model.motor_values, model.ratings).values);
    QVERIFY(stayedOpen);
    QCOMPARE(focused, static_cast<QWidget*>(field));
    QCOMPARE(keptMaker, QStringLiteral("Edited"));
    QCOMPARE(s->errors, QStringList{error});
    QCOMPARE(model.motor.Manufacturer.str(), std::string("Edited"));
  }

  // A torque that cannot be derived shows as nothing, in the editor and
  // after a unit click that fails on it.
  void underivedTorqueShowsEmpty() {
    // No ratings show an empty torque; ratings of 64 show "64 NM". A zero frequency then makes the
    // click's recomputation divide by zero, and the display clears instead of keeping 64.
    m->showValues(model.motor_values, std::nullopt);
    QCOMPARE(m->OutTorque->text(), QString());
    m->showValues(model.motor_values, MotorRatings{.FullLoadTorque = 64, .FullLoadAmps = 20, .LineFrequency = 50});
    QCOMPARE(m->OutTorque->text(), QStringLiteral("64 NM"));
    m->freq->setText(QStringLiteral("0"));
    clickUnit(m->MTorqueUnits, 1);
    QCOMPARE(s->errors, QStringList{QStringLiteral("Floating point division by zero")});
    QCOMPARE(m->OutTorque->text(), QString());
  }
};

MORVID_TEST_MAIN(TestMotorEditors)
#include "tst_motor_editors.moc"
