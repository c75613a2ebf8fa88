/*
 * Tests the fan and heatsink editor windows through their named controls and through the copying
 * of TFanData and THSData records into and out of them. Before each test, init makes new services,
 * both editors and value-initialised records, and cleanup deletes them again. Most tests go one
 * way with showRecord and back with storeInto, checking conversions on the way back: 100 CuFt/Min
 * becomes 169.9, 10 mm water becomes about 98.06037 and 2 mbar becomes 200. The Exit tests instead
 * run the modal edit() with a script queued on the services, which types, leaves the editor and
 * checks the reported error while the window is still open.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/ventilation/ventilation_model.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/point_table.h"
#include "gui/ventilation/airflow_data.h"
#include "gui/ventilation/airflow_editors.h"
#include "kit/leave_editor.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

// The fan and heatsink editors: their controls, and the copying between the
// window and FanData / HSData with the unit conversions.
class TestAirflowEditors : public QObject {
  Q_OBJECT

 private:
  // Made before the editors and deleted after them; tests queue modal scripts on it and read the
  // reported errors back from it.
  ScriptedServices* s = nullptr;
  TEditFanData* fan = nullptr;
  TEditHSData* hs = nullptr;
  // Reset to a value-initialised record before each test, so every point starts at zero and every
  // name starts empty.
  TFanData fanRecord;
  THSData hsRecord;

  // Finds a control by object name; on failure it warns with that name and returns null, so the
  // log shows which control a failing test was looking for.
  template <class T>
  static T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c) qWarning("missing control %s", name);
    return c;
  }
  // The texts of the list's rows in order, for comparing whole unit lists in one QCOMPARE.
  static QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }

 private slots:
  void init() {
    s = new ScriptedServices;
    fanRecord = TFanData{};
    hsRecord = THSData{};
    fan = new TEditFanData;
    hs = new TEditHSData;
  }
  // Deletes in the reverse order of creation, so both editors go before the services.
  void cleanup() {
    delete hs;
    delete fan;
    delete s;
  }

  void fanEditorControls() {
    QCOMPARE(fan->windowTitle(), QStringLiteral(" Edit Fan Data"));
    QCOMPARE(fan->client()->size(), QSize(560, 405));
    QCOMPARE(fan->minimumSize(), fan->maximumSize());  // fixed border
    const struct {
      const char* label;
      const char* caption;
      const char* field;
    } names[] = {{"StaticText4", "Fan Manufacturer", "FanManStr"},
                 {"StaticText3", "Fan Model", "FanTypeStr"},
                 {"StaticText5", "Fan Size", "FanSizeStr"},
                 {"StaticText6", "Fan Voltage", "FanVoltStr"}};
    // Each caption is checked against its own field: the field's right edge stays under 280 and
    // the label lies to its left.
    for (const auto& n : names) {
      QCOMPARE(child<QLabel>(fan, n.label)->text(), QLatin1String(n.caption));
      QVERIFY(child<QLineEdit>(fan, n.field));
      // Names on the left half, label left of its field.
      QVERIFY(child<QLineEdit>(fan, n.field)->geometry().right() < 280);
      QVERIFY(child<QLabel>(fan, n.label)->x() < child<QLineEdit>(fan, n.field)->x());
    }
    fan->show();
    QCOMPARE(child<QLabel>(fan, "StaticText1")->text(), QStringLiteral("Air Flow"));
    QCOMPARE(child<QLabel>(fan, "StaticText2")->text(), QStringLiteral("Pressure"));
    // Eleven points, numbered 0 to 10 inclusive, in each of the two columns.
    for (int i = 0; i <= 10; ++i) {
      auto* flow = child<TNumberEdit>(fan, qPrintable(QStringLiteral("AirFlowData%1").arg(i)));
      auto* press = child<TNumberEdit>(fan, qPrintable(QStringLiteral("AirPressData%1").arg(i)));
      QVERIFY(flow && press);
      QCOMPARE(flow->decimals(), 2);
      QVERIFY(flow->allowNegative());
      QCOMPARE(flow->minimum(), 0.0L);
      QCOMPARE(flow->maximum(), 0.0L);  // no limits
      // The numeric fields sit inside column widgets, so their position is mapped into window
      // coordinates before it is compared with the 280 boundary that the names stay left of.
      QVERIFY(flow->mapTo(fan, QPoint()).x() >= 280);
      QVERIFY(press->mapTo(fan, QPoint()).x() > flow->mapTo(fan, QPoint()).x());
    }
    QCOMPARE(items(child<QListWidget>(fan, "AirFlowUnits")),
             QStringList({QStringLiteral("CuM/hr"), QStringLiteral("CuFt/Min")}));
    QCOMPARE(items(child<QListWidget>(fan, "PressureUnits")),
             QStringList({QStringLiteral("Pa"), QStringLiteral("mm water")}));
    QCOMPARE(fan->exitButton->text(), QStringLiteral("Exit"));
    // No Cancel.
    QCOMPARE(fan->findChildren<QPushButton*>().size(), 1);
    QVERIFY(fan->exitButton->isVisible());
    QVERIFY(fan->flowColumn()->isVisible());
    QVERIFY(fan->pressureColumn()->field(10)->isVisible());
    // Exit stands below the columns.
    QVERIFY(fan->exitButton->y() > fan->pressureColumn()->geometry().bottom());
    QCOMPARE(effectiveHelpContext(fan->FanManStr), kFanDataHelp);
  }

  void heatsinkEditorControls() {
    QCOMPARE(hs->windowTitle(), QStringLiteral(" Edit Heat Sink Data"));
    QVERIFY(hs->minimumSize() != hs->maximumSize());  // sizeable
    QCOMPARE(child<QLabel>(hs, "StaticText4")->text(), QStringLiteral("Heat Sink Manufacturer"));
    QCOMPARE(child<QLabel>(hs, "StaticText3")->text(), QStringLiteral("Heat Sink Model"));
    QCOMPARE(child<QLabel>(hs, "StaticText5")->text(), QStringLiteral("Heat Sink Length"));
    QVERIFY(!hs->findChild<QLineEdit*>(QStringLiteral("FanVoltStr")));
    // The Exit position is checked after showRecord has filled the window.
    hs->showRecord(hsRecord);
    QVERIFY(hs->exitButton->y() > hs->pressureColumn()->geometry().bottom());
    QCOMPARE(items(child<QListWidget>(hs, "PressureUnits")),
             QStringList({QStringLiteral("Pa"), QStringLiteral("mm water"), QStringLiteral("mbar")}));
    QVERIFY(child<TNumberEdit>(hs, "AirPressData10"));
    QCOMPARE(hs->findChildren<QPushButton*>().size(), 1);
    QCOMPARE(effectiveHelpContext(hs->HSTypeStr), kHeatsinkDataHelp);
  }

  void initialiseShowsStoredValuesWithTheFirstUnits() {
    fanRecord.AirFlow[2] = 123.456;
    fanRecord.AirPress[2] = -7.5;
    fanRecord.FanMan = "Papst";
    fanRecord.FanType = "4412";
    fanRecord.FanSize = "119 mm";
    fanRecord.FanVolt = "24 V";
    // The second units are chosen first so the test can show that showRecord returns both columns
    // to their first units.
    fan->flowColumn()->setUnitIndex(1);
    fan->pressureColumn()->setUnitIndex(1);
    fan->showRecord(fanRecord);
    // The field shows two decimals, giving "123.46", but the column keeps the exact double it was
    // given.
    QCOMPARE(fan->flowColumn()->value(2), static_cast<long double>(123.456));  // the double, unchanged
    QCOMPARE(fan->flowColumn()->field(2)->text(), QStringLiteral("123.46"));
    QCOMPARE(fan->pressureColumn()->value(2), -7.5L);
    QCOMPARE(fan->FanManStr->text(), QStringLiteral("Papst"));
    QCOMPARE(fan->FanTypeStr->text(), QStringLiteral("4412"));
    QCOMPARE(fan->FanSizeStr->text(), QStringLiteral("119 mm"));
    QCOMPARE(fan->FanVoltStr->text(), QStringLiteral("24 V"));
    QCOMPARE(fan->flowColumn()->unitList()->currentItem()->text(), QStringLiteral("CuM/hr"));
    QCOMPARE(fan->pressureColumn()->unitList()->currentItem()->text(), QStringLiteral("Pa"));
  }

  void closingUnchangedKeepsEveryBit() {
    // Neither 1/3 nor 1e-7 survives two-decimal display, so exact equality after storeInto shows
    // that unchanged fields keep their stored values.
    fanRecord.AirFlow[0] = 1.0 / 3.0;
    fanRecord.AirPress[10] = 1e-7;
    fan->showRecord(fanRecord);
    fan->storeInto(fanRecord);
    QCOMPARE(fanRecord.AirFlow[0], 1.0 / 3.0);
    QCOMPARE(fanRecord.AirPress[10], 1e-7);
  }

  void cuFtPerMinOnCloseConvertsEveryFlow() {
    for (int i = 0; i <= 10; ++i) fanRecord.AirFlow[static_cast<std::size_t>(i)] = 100;
    fan->showRecord(fanRecord);
    // Clicks the centre of the second row, CuFt/Min, the way a user would pick it.
    QTest::mouseClick(fan->flowColumn()->unitList()->viewport(), Qt::LeftButton, {},
                      fan->flowColumn()->unitList()->visualItemRect(fan->flowColumn()->unitList()->item(1)).center());
    QCOMPARE(fan->flowColumn()->unitIndex(), 1);
    // Nothing is converted on screen.
    QCOMPARE(fan->flowColumn()->field(0)->text(), QStringLiteral("100.00"));
    fan->storeInto(fanRecord);
    // The unit is applied only on storing: 100 CuFt/Min becomes 169.9 at all eleven points.
    for (int i = 0; i <= 10; ++i) QCOMPARE(fanRecord.AirFlow[static_cast<std::size_t>(i)], 169.9);
  }

  void typedMmWaterAndCutNames() {
    fan->showRecord(fanRecord);
    fan->pressureColumn()->setUnitIndex(1);
    fan->pressureColumn()->field(0)->setFocus();
    // selectAll makes the typed "10" replace the text already in the field instead of adding to
    // it.
    fan->pressureColumn()->field(0)->selectAll();
    QTest::keyClicks(fan->pressureColumn()->field(0), QStringLiteral("10"));
    fan->FanManStr->setText(QStringLiteral("A manufacturer of thirty chars"));
    fan->FanTypeStr->setText(QStringLiteral("Model 1234567"));
    fan->storeInto(fanRecord);
    // 10 mm water is stored as about 98.06037 Pa; the names are cut to 24 and 12 characters.
    QVERIFY(qAbs(fanRecord.AirPress[0] - 98.06037) < 5e-6);
    QCOMPARE(fanRecord.FanMan.str(), std::string("A manufacturer of thirty"));
    QCOMPARE(fanRecord.FanType.str(), std::string("Model 123456"));
  }

  void newDataClearsButKeepsReservedBytes() {
    fanRecord.AirFlow[4] = 50;
    fanRecord.FanVolt = "230 V";
    fanRecord.Reserved[7] = 0x77;
    fan->showRecord(fanRecord);
    fan->flowColumn()->setUnitIndex(1);
    VentilationModel model;
    model.fan = fanRecord;
    // clear_fan empties the points and names but leaves Reserved[7] at 0x77, and showing the
    // cleared record puts the flow units back to index 0.
    model.clear_fan();
    fan->showRecord(model.fan);
    fanRecord = model.fan;
    QCOMPARE(fanRecord.AirFlow[4], 0.0);
    QCOMPARE(fanRecord.FanVolt.str(), std::string());
    QCOMPARE(fanRecord.Reserved[7], std::uint8_t{0x77});
    QCOMPARE(fan->flowColumn()->unitIndex(), 0);
    QCOMPARE(fan->FanVoltStr->text(), QString());
    QCOMPARE(fan->flowColumn()->field(4)->text(), QStringLiteral("0.00"));
  }

  void heatsinkStoresSingles() {
    hs->showRecord(hsRecord);
    hs->flowColumn()->setValue(0, 100);
    hs->flowColumn()->setUnitIndex(1);
    hs->pressureColumn()->setValue(0, 2);
    hs->pressureColumn()->setUnitIndex(2);
    hs->HSTypeStr->setText(QStringLiteral("Fifteen chars!!"));
    hs->storeInto(hsRecord);
    // The heatsink stores floats: 169.9f widens to 169.899993896484375, and 2 mbar is stored as
    // 200 Pa.
    QCOMPARE(hsRecord.AirFlow[0], 169.9f);
    QCOMPARE(static_cast<double>(hsRecord.AirFlow[0]), 169.899993896484375);
    QCOMPARE(hsRecord.AirPress[0], 200.0f);
    // The 15-character type is cut to 12 characters, the same length as the fan's model.
    QCOMPARE(hsRecord.HSType.str(), std::string("Fifteen char"));

    hs->showRecord(hsRecord);
    QCOMPARE(hs->pressureColumn()->unitIndex(), 0);
    // On the second showing the window is in Pa and holds 200; choosing mbar without retyping
    // multiplies that 200 again, giving 20000.
    hs->pressureColumn()->setUnitIndex(2);  // mbar, closed without typing
    hs->storeInto(hsRecord);
    QCOMPARE(hsRecord.AirPress[0], 20000.0f);
    VentilationModel model;
    model.heatsink = hsRecord;
    model.clear_heatsink();
    hsRecord = model.heatsink;
    QCOMPARE(hsRecord.AirFlow[0], 0.0f);
    QCOMPARE(hsRecord.HSType.str(), std::string());
  }

  void exitCloses() {
    hs->show();
    QTest::mouseClick(hs->exitButton, Qt::LeftButton);
    QVERIFY(!hs->isVisible());
  }

  // A value the record cannot hold (beyond a double, or a single for the
  // heatsink) keeps the editor open on Exit, with the error once and the
  // focus on that field; the other edits stay, and once it is put right Exit
  // closes and the record takes them all.  The close box and Escape are Exit
  // by other names.
  void exitKeepsTheEditorOpenOnAValueTheRecordCannotHold_data() {
    QTest::addColumn<bool>("heatsink");
    QTest::addColumn<bool>("pressure");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("how");
    // Each of the six cases below runs three times, once for each way of leaving, and the way is
    // added to the row name.
    for (const QString& how : {testing::kLeaveByExit, testing::kLeaveByCloseBox, testing::kLeaveByEscape}) {
      const auto row = [&](const char* name) {
        return (QString::fromLatin1(name) + QStringLiteral(", ") + how).toUtf8();
      };
      QTest::newRow(row("fan flow 1E+400").constData()) << false << false << 3 << "1E+400"
                                                        << "Air flow of point 3: Floating point overflow" << how;
      QTest::newRow(row("fan pressure -1E+400").constData()) << false << true << 10 << "-1E+400"
                                                             << "Pressure of point 10: Floating point overflow" << how;
      // 1E+39 fits in a double but exceeds the largest float, so only the heatsink record
      // overflows on it.
      QTest::newRow(row("heatsink flow 1E+39").constData()) << true << false << 0 << "1E+39"
                                                            << "Air flow of point 0: Floating point overflow" << how;
      QTest::newRow(row("heatsink pressure 1E+400").constData())
          << true << true << 6 << "1E+400"
          << "Pressure of point 6: Floating point overflow" << how;
      // What the reader would refuse is refused here: saved work always opens.
      QTest::newRow(row("fan pressure 1E+300").constData())
          << false << true << 2 << "1E+300"
          << "Pressure of point 2: '1E+300' is beyond any air flow or pressure (1E+9)" << how;
      // The message shows the value as typed after conversion to plain digits: 2E+9 appears as
      // '2000000000'.
      QTest::newRow(row("heatsink pressure 2E+9").constData())
          << true << true << 4 << "2E+9"
          << "Pressure of point 4: '2000000000' is beyond any air flow or pressure (1E+9)" << how;
    }
  }
  void exitKeepsTheEditorOpenOnAValueTheRecordCannotHold() {
    QFETCH(bool, heatsink);
    QFETCH(bool, pressure);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    QFETCH(QString, how);
    // The cast gives both branches of the conditional one type.
    TAirflowEditor* editor = heatsink ? static_cast<TAirflowEditor*>(hs) : fan;
    QLineEdit* maker = heatsink ? hs->HSManStr : fan->FanManStr;
    TPointColumn* column = pressure ? editor->pressureColumn() : editor->flowColumn();
    TNumberEdit* field = column->field(row);
    bool stayedOpen = false;
    QWidget* focused = nullptr;
    // Runs while edit() has the dialog open: the first leave must fail and keep the window open,
    // and the second leave must close it.
    s->modalScripts << [&](QDialog&) {
      maker->setText(QStringLiteral("Edited"));
      // Edits a point that is never the failing row (row 1 when the failing row is 0), to show
      // that other edits survive the failed Exit.
      column->field(row == 0 ? 1 : 0)->setValue(12.5);
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, typed);
      testing::leaveEditor(*editor, *editor->exitButton, how);
      stayedOpen = editor->isVisible();
      focused = editor->focusWidget();
      QCOMPARE(s->errors, QStringList{error});
      // Putting the field right lets the second leave succeed, and it adds no error.
      field->setValue(7);
      testing::leaveEditor(*editor, *editor->exitButton, how);
      QVERIFY(!editor->isVisible());
    };
    // Both results are read as double, so the float values from the heatsink record widen without
    // loss.
    double stored = 0, other = 0;
    std::string name;
    if (heatsink) {
      const THSData r = hs->edit(hsRecord);
      stored = pressure ? r.AirPress[row] : r.AirFlow[row];
      other = pressure ? r.AirPress[row == 0 ? 1 : 0] : r.AirFlow[row == 0 ? 1 : 0];
      name = r.HSMan.str();
    } else {
      const TFanData r = fan->edit(fanRecord);
      stored = pressure ? r.AirPress[row] : r.AirFlow[row];
      other = pressure ? r.AirPress[row == 0 ? 1 : 0] : r.AirFlow[row == 0 ? 1 : 0];
      name = r.FanMan.str();
    }
    QVERIFY(stayedOpen);
    QCOMPARE(focused, static_cast<QWidget*>(field));
    // A count still at one shows that the successful leave reported nothing more.
    QCOMPARE(s->errors.size(), 1);
    QCOMPARE(stored, 7.0);
    // The other point's 12.5 and the edited maker name reach the record together with the
    // corrected 7.
    QCOMPARE(other, 12.5);
    QCOMPARE(name, std::string("Edited"));
  }
};

MORVID_TEST_MAIN(TestAirflowEditors)
#include "tst_airflow_editors.moc"
