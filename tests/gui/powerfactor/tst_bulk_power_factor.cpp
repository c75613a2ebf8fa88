/*
 * Drives the bulk power factor window through a scripted services object whose errors list
 * collects the messages the window reports, checking the starting form, both calculations and the
 * settings file. Inputs are either set directly with setValue or typed with QTest, so that the
 * key-release handlers run. The required correction comes from CalculatePF and the
 * actual-capacitor results from CalculateCorrectedPF; a supply change does not rerun
 * CalculateCorrectedPF. Each test gets a fresh window and services object and starts with no
 * settings file, and the fixture helpers read and write that file. The worked values use 400 V and
 * 100 A, with the power factor raised from 0.5 to 0.95.
 */
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "core/common/errors.h"
#include "gui/common/number_edit.h"
#include "gui/common/settings_file.h"
#include "gui/common/widgets.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "kit/scripted_services.h"
#include "kit/settings_fixture.h"
#include "kit/test_main.h"

using namespace morvid;

using morvid::testing::readSettings;
using morvid::testing::writeSettings;

class TestBulkPowerFactor : public QObject {
  Q_OBJECT

 private:
  // Services for the current test; errors holds the messages the window reported, in order.
  ScriptedServices* s = nullptr;
  // The window under test, rebuilt by init for every test.
  TBulkPowerFactor* w = nullptr;

  // Setting the supply fields alone does not rerun the required correction:
  // settingsDefaultsWithoutAFile still reads 48.6 after calling this.
  void supply(double V, double I, double pf1, double pf2) {
    w->SuppVolt->setValue(V);
    w->SuppCurrent->setValue(I);
    w->InitPwrFact->setValue(pf1);
    w->TargPwrFact->setValue(pf2);
  }
  // The capacitor is set before the costs, so tests that check results call CalculateCorrectedPF
  // afterwards. The penalty defaults to 0, as in the form, where its field is hidden.
  void costs(double C, double annual, double installation, double penalty = 0) {
    w->Cap_Used->setValue(C);
    w->AnnCostKVA->setValue(annual);
    w->InsCostKVA->setValue(installation);
    w->PenCostKVA->setValue(penalty);
  }
  // Key clicks and focus changes reach the fields only when the window is shown and active.
  void showActive() {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

 private slots:
  // Removes both a file and a folder at the settings path, because anUnwritableFileStopsTheSave
  // leaves a folder there and every other test must start with no settings at all.
  void init() {
    QFile::remove(settingsFilePath());
    QDir(settingsFilePath()).removeRecursively();
    s = new ScriptedServices;
    w = new TBulkPowerFactor;
  }
  // The window is deleted first, so the services object outlives anything the window does while it
  // is destroyed.
  void cleanup() {
    delete w;
    delete s;
  }

  // Right after construction, the required-correction results already hold the worked values for
  // 400 V, 100 A and 0.5 to 0.95, while the capacitor results stay at zero until a capacitor is
  // entered.
  void formState() {
    QCOMPARE(w->windowTitle(), QStringLiteral(" Bulk Power Factor Correction"));
    struct Field {
      TNumberEdit* f;
      const char* shown;
      bool readOnly;
      bool tabStop;
      bool visible;
    };
    // Penalty cost and payback start hidden. CorrLoad and LoadPwr are not read-only, yet like
    // every result they are not tab stops.
    const Field fields[] = {
        {w->SuppVolt, "400.00", false, true, true},
        {w->SuppCurrent, "100.00", false, true, true},
        {w->InitPwrFact, "0.50", false, true, true},
        {w->TargPwrFact, "0.95", false, true, true},
        {w->Cap_Used, "0.0", false, true, true},
        {w->AnnCostKVA, "0.00", false, true, true},
        {w->PenCostKVA, "0.00", false, true, false},
        {w->InsCostKVA, "0.00", false, true, true},
        {w->PFCorrection, "48.6", true, false, true},
        {w->CorrCurrent, "52.63", true, false, true},
        {w->CorrLoad, "36.46", false, false, true},
        {w->LoadPwr, "34.64", false, false, true},
        {w->CorrPF, "0.00", true, false, true},
        {w->CorrLineAmp, "0.00", true, false, true},
        {w->capacitorCorrectedLoad, "0.00", true, false, true},
        {w->AnnSaving, "0.00", true, false, true},
        {w->PayBack, "0.00", true, false, false},
    };
    for (const Field& f : fields) {
      QCOMPARE(f.f->text(), QString::fromLatin1(f.shown));
      QCOMPARE(f.f->isReadOnly(), f.readOnly);
      // Only the Qt::TabFocus bit decides whether Tab reaches a field, so a click-only policy
      // counts as no tab stop.
      QCOMPARE(bool(f.f->focusPolicy() & Qt::TabFocus), f.tabStop);
      QCOMPARE(!f.f->isHidden(), f.visible);
      QVERIFY(!f.f->actOnEnter());
    }
    QCOMPARE(w->exitButton->text(), QStringLiteral("&Exit"));
    QCOMPARE(w->Print->text(), QStringLiteral("Print"));
    // Tab order through the inputs, skipping the hidden penalty cost.
    showActive();
    // From the first input, each Tab must land on the next entry; Print and Exit follow the last
    // visible input.
    w->SuppVolt->setFocus();
    const QList<QWidget*> order = {w->SuppCurrent, w->InitPwrFact, w->TargPwrFact, w->Cap_Used,
                                   w->AnnCostKVA,  w->InsCostKVA,  w->Print,       w->exitButton};
    for (QWidget* next : order) {
      QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
      QCOMPARE(w->focusWidget(), next);
    }
  }

  // The expected values match the usual three-phase formulas. The load is √3 × 400 V × 100 A =
  // 69.28 kVA, so at 0.5 the real power is 34.64 kW. The correction is 34.64 × (tan(acos 0.5) −
  // tan(acos 0.95)) ≈ 34.64 × 1.403 = 48.6 kvar, the current falls to 100 × 0.5 / 0.95 = 52.63 A
  // and the load falls to 34.64 / 0.95 = 36.46 kVA.
  void calculatePFWorkedValues() {
    supply(400, 100, 0.5, 0.95);
    // Zeroing PFCorrection first means the 48.6 read back can only come from this call, not from
    // construction.
    w->PFCorrection->setValue(0);
    w->CalculatePF();
    QCOMPARE(w->PFCorrection->text(), QStringLiteral("48.6"));
    QCOMPARE(w->CorrCurrent->text(), QStringLiteral("52.63"));
    QCOMPARE(w->CorrLoad->text(), QStringLiteral("36.46"));
    QCOMPARE(w->LoadPwr->text(), QStringLiteral("34.64"));
    // The fields keep full values, not the shown ones.
    QCOMPARE(static_cast<double>(w->CorrCurrent->value()), 50 / 0.95);
  }

  // Each row gives the entered factors, what CalculatePF leaves in the fields, and whether it
  // wrote results. A negative existing factor becomes 0.01 and one above 1 becomes 1, while
  // exactly 0 is kept but stops the calculation. The target is raised to at least the existing
  // factor and capped at 1.
  void normalisation_data() {
    QTest::addColumn<double>("pf1");
    QTest::addColumn<double>("pf2");
    QTest::addColumn<double>("want1");
    QTest::addColumn<double>("want2");
    QTest::addColumn<bool>("computed");
    QTest::newRow("existing above 1") << 1.2 << 0.95 << 1.0 << 1.0 << true;
    QTest::newRow("existing negative") << -0.3 << 0.95 << 0.01 << 0.95 << true;
    QTest::newRow("existing 0") << 0.0 << 0.95 << 0.0 << 0.95 << false;
    QTest::newRow("target below existing") << 0.95 << 0.9 << 0.95 << 0.95 << true;
    QTest::newRow("target above 1") << 0.5 << 1.3 << 0.5 << 1.0 << true;
  }
  void normalisation() {
    QFETCH(double, pf1);
    QFETCH(double, pf2);
    QFETCH(double, want1);
    QFETCH(double, want2);
    QFETCH(bool, computed);
    supply(400, 100, pf1, pf2);
    // -7 serves as a marker: a result still equal to it afterwards means the calculation did not
    // write that field.
    w->PFCorrection->setValue(-7);
    w->CorrPF->setValue(-7);
    w->CalculatePF();
    QCOMPARE(static_cast<double>(w->InitPwrFact->value()), want1);
    QCOMPARE(static_cast<double>(w->TargPwrFact->value()), want2);
    QCOMPARE(w->PFCorrection->value() != -7, computed);
    // The capacitor calculation skips in the same rows and, like CalculatePF, reports no error in
    // any row.
    w->CalculateCorrectedPF();
    QCOMPARE(w->CorrPF->value() != -7, computed);
    QVERIFY(s->errors.isEmpty());
  }

  // A target below the existing factor is raised to it, so no correction is needed and the current
  // stays at 100 A. With a unity target the current halves to 100 × 0.5 / 1 = 50 A, and the
  // corrected kVA equals the kW.
  void targetAtExistingAndUnity() {
    supply(400, 100, 0.95, 0.9);
    w->CalculatePF();
    QCOMPARE(w->PFCorrection->text(), QStringLiteral("0.0"));
    QCOMPARE(w->CorrCurrent->text(), QStringLiteral("100.00"));
    supply(400, 100, 0.5, 1);
    w->CalculatePF();
    QCOMPARE(w->CorrCurrent->text(), QStringLiteral("50.00"));
    QCOMPARE(w->CorrLoad->value(), w->LoadPwr->value());
    // Existing factor 1: the rounding under the square root is no fault.
    w->SuppCurrent->setValue(0.1L);
    w->InitPwrFact->setValue(1);
    w->CalculatePF();
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(w->PFCorrection->value(), 0.0L);
  }

  // A keystroke in a supply field hides the four required-correction results without recomputing
  // them; releasing Return recomputes them and shows them again. The capacitor results stay
  // visible throughout.
  void typingInASupplyFieldHidesTheRequiredCorrection() {
    showActive();
    w->SuppCurrent->setFocus();
    // Selecting all first lets the typed digits replace the value: "1" then "00" gives 100, the
    // same current as before, so 48.6 is unchanged.
    w->SuppCurrent->selectAll();
    QTest::keyClick(w->SuppCurrent, Qt::Key_1);
    for (TNumberEdit* f : {w->PFCorrection, w->CorrCurrent, w->CorrLoad, w->LoadPwr}) QVERIFY(f->isHidden());
    QVERIFY(!w->CorrPF->isHidden());
    QTest::keyClicks(w->SuppCurrent, QStringLiteral("00"));
    QCOMPARE(w->PFCorrection->text(), QStringLiteral("48.6"));  // not recomputed while typing
    QTest::keyClick(w->SuppCurrent, Qt::Key_Return);
    QCOMPARE(w->focusWidget(), w->SuppCurrent);  // Enter does not move on
    for (TNumberEdit* f : {w->PFCorrection, w->CorrCurrent, w->CorrLoad, w->LoadPwr}) QVERIFY(!f->isHidden());
    QCOMPARE(w->PFCorrection->text(), QStringLiteral("48.6"));
    // A supply change does not rerun the capacitor results.
    QCOMPARE(w->CorrPF->text(), QStringLiteral("0.00"));
    // A hidden result stays hidden when the calculation stops.
    QTest::keyClick(w->SuppCurrent, Qt::Key_5);
    // An existing factor of 0 stops the calculation, as in the normalisation data. The release
    // handler, called here with 13, the carriage-return code, therefore leaves the fields hidden.
    w->InitPwrFact->setValue(0);
    w->SuppVoltKeyUp(13);
    QVERIFY(w->PFCorrection->isHidden());
  }

  // Each key release in Cap_Used reruns the capacitor results. With 40 kvar the 60 kvar of
  // reactive load drops to 20, so the load is √(34.64² + 20²) = 40 kVA, the power factor is 34.64
  // / 40 = 0.87 and the line current is 40 kVA / (√3 × 400 V) = 57.74 A. The saving is (69.28 −
  // 40) × 10 = 292.82, and the payback is 30 × 40 / 292.82 = 4.10 years.
  void capacitorWorkedValuesByTyping() {
    supply(400, 100, 0.5, 0.95);
    costs(0, 10, 30);
    showActive();
    w->Cap_Used->setFocus();
    w->Cap_Used->selectAll();
    QTest::keyClicks(w->Cap_Used, QStringLiteral("40"));
    QCOMPARE(w->CorrPF->text(), QStringLiteral("0.87"));
    QCOMPARE(w->CorrLineAmp->text(), QStringLiteral("57.74"));
    QCOMPARE(w->capacitorCorrectedLoad->text(), QStringLiteral("40.00"));
    QCOMPARE(w->AnnSaving->text(), QStringLiteral("292.82"));
    QCOMPARE(w->PayBack->text(), QStringLiteral("4.10"));
    QVERIFY(!w->PayBack->isHidden());
    QVERIFY(!hasRedBackground(w->CorrPF));
    // A larger capacitor than needed: the same power factor, on red.
    w->Cap_Used->selectAll();
    // 80 kvar overshoots to −20 kvar, which gives the same 40 kVA and 0.87; only the red
    // background tells the two cases apart.
    QTest::keyClicks(w->Cap_Used, QStringLiteral("80"));
    QCOMPARE(w->CorrPF->text(), QStringLiteral("0.87"));
    QVERIFY(hasRedBackground(w->CorrPF));
    QVERIFY(s->errors.isEmpty());
    // A cost change reruns it through its key release.
    w->Cap_Used->setValue(40);
    w->AnnCostKVA->setFocus();
    w->AnnCostKVA->selectAll();
    // Doubling the annual cost to 20 doubles the saving to 585.64. The colour clears because the
    // capacitor is back at 40.
    QTest::keyClicks(w->AnnCostKVA, QStringLiteral("20"));
    QCOMPARE(w->AnnSaving->text(), QStringLiteral("585.64"));
    QVERIFY(!hasRedBackground(w->CorrPF));
  }

  // Rows without a positive saving hide the payback. 200 kvar overshoots to −140 kvar, about 144
  // kVA, which is more than the 69.28 kVA before correction. A penalty cost alone is enough for
  // the payback to show.
  void noSavingHidesThePayback_data() {
    QTest::addColumn<double>("capacitor");
    QTest::addColumn<double>("annual");
    QTest::addColumn<double>("penalty");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no capacitor") << 0.0 << 10.0 << 0.0 << false;
    QTest::newRow("no cost") << 40.0 << 0.0 << 0.0 << false;
    QTest::newRow("negative saving") << 200.0 << 10.0 << 0.0 << false;
    QTest::newRow("penalty only") << 40.0 << 0.0 << 5.0 << true;
  }
  void noSavingHidesThePayback() {
    QFETCH(double, capacitor);
    QFETCH(double, annual);
    QFETCH(double, penalty);
    QFETCH(bool, shown);
    supply(400, 100, 0.5, 0.95);
    costs(40, 10, 30);
    // This first pass with the worked costs shows the payback, so each row checks that a visible
    // payback gets hidden, not that one stays hidden.
    w->CalculateCorrectedPF();
    QVERIFY(!w->PayBack->isHidden());
    costs(capacitor, annual, 30, penalty);
    w->CalculateCorrectedPF();
    QCOMPARE(!w->PayBack->isHidden(), shown);
    // A hidden payback is also zeroed rather than left with its last value.
    if (!shown) QCOMPARE(w->PayBack->value(), 0.0L);
  }

  // With Line Voltage 0 any key released in Capacitor Used calculates and
  // fails; the Enter or Escape that closes the error box comes up there
  // without having been pressed there, and the box does not come back.
  void anErrorBoxClosedFromTheKeyboardDoesNotComeBack() {
    supply(0, 100, 0.5, 0.95);
    showActive();
    w->Cap_Used->setFocus();
    QTest::keyClick(w->Cap_Used, Qt::Key_End);
    QCOMPARE(s->errors, QStringList({QStringLiteral("Invalid floating point operation")}));
    QTest::keyRelease(w->Cap_Used, Qt::Key_Return);
    QTest::keyRelease(w->Cap_Used, Qt::Key_Escape);
    QCOMPARE(s->errors.size(), 1);
  }

  void faultsKeepTheResultsBeforeTheFailingStep() {
    supply(400, 100, 0.5, 0.95);
    costs(40, 10, 30);
    // Computes the worked capacitor results, 57.74 A and 292.82, which the failing runs below must
    // leave in place.
    w->CalculateCorrectedPF();
    // Line voltage 0: the capacitor current divides by zero; nothing changes.
    w->SuppVolt->setValue(0);
    // Called directly, the FloatError escapes to the test; through key events it turns into a
    // message in s->errors instead.
    QVERIFY_THROWS_EXCEPTION(FloatError, w->CalculateCorrectedPF());
    QCOMPARE(w->CorrLineAmp->text(), QStringLiteral("57.74"));
    QCOMPARE(w->AnnSaving->text(), QStringLiteral("292.82"));
    // Those results belong to 400 V, not to the 0 V shown.
    for (TNumberEdit* stale : {w->CorrLineAmp, w->CorrPF, w->capacitorCorrectedLoad, w->AnnSaving, w->PayBack})
      QVERIFY2(stale->isHidden(), qPrintable(stale->objectName()));

    // Through the events: no current and no capacitor is 0 / 0 at the power
    // factor, after the colour and the line current.
    w->SuppVolt->setValue(400);
    // 80 kvar turns CorrPF red, so the later check shows that the colour step ran before the
    // fault.
    w->Cap_Used->setValue(80);
    w->CalculateCorrectedPF();
    QVERIFY(hasRedBackground(w->CorrPF));
    w->SuppCurrent->setValue(0);
    showActive();
    w->Cap_Used->setFocus();
    w->Cap_Used->selectAll();
    // Clearing the messages makes value(0) the message from this key alone.
    s->errors.clear();
    // The field now holds a capacitor of 0 at 0 A: the line current comes out as 0.00, and then
    // the power factor is 0 / 0.
    QTest::keyClick(w->Cap_Used, Qt::Key_0);
    QCOMPARE(s->errors.value(0), QStringLiteral("Invalid floating point operation"));
    QVERIFY(!hasRedBackground(w->CorrPF));
    QCOMPARE(w->CorrLineAmp->text(), QStringLiteral("0.00"));
    QCOMPARE(w->CorrPF->text(), QStringLiteral("0.87"));
    QCOMPARE(w->capacitorCorrectedLoad->text(), QStringLiteral("40.00"));
    QCOMPARE(w->AnnSaving->text(), QStringLiteral("292.82"));
    QVERIFY(!w->CorrLineAmp->isHidden());  // reached before the fault
    for (TNumberEdit* stale : {w->CorrPF, w->capacitorCorrectedLoad, w->AnnSaving})
      QVERIFY2(stale->isHidden(), qPrintable(stale->objectName()));
    // The window is still usable.
    w->SuppCurrent->setValue(100);
    s->errors.clear();
    w->Cap_Used->selectAll();
    QTest::keyClicks(w->Cap_Used, QStringLiteral("40"));
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(w->capacitorCorrectedLoad->text(), QStringLiteral("40.00"));
  }

  // Capacitor results hidden by a fault come back as soon as the supply lets
  // them be worked out again, with the values of the inputs shown.
  void capacitorResultsComeBackOnceTheSupplyIsValid() {
    supply(400, 100, 0.5, 0.95);
    costs(0, 10, 30);
    showActive();
    w->Cap_Used->setFocus();
    w->Cap_Used->selectAll();
    QTest::keyClicks(w->Cap_Used, QStringLiteral("40"));
    w->SuppVolt->setFocus();
    w->SuppVolt->selectAll();
    // Return in the supply field reruns only the required correction, which reports nothing at 0
    // V; the capacitor results are untouched until Cap_Used is typed in.
    QTest::keyClicks(w->SuppVolt, QStringLiteral("0"));
    QTest::keyClick(w->SuppVolt, Qt::Key_Return);
    QVERIFY(s->errors.isEmpty());
    w->Cap_Used->setFocus();
    w->Cap_Used->selectAll();
    QTest::keyClicks(w->Cap_Used, QStringLiteral("40"));
    // At 0 V the first key release in Cap_Used divides by zero and hides all five capacitor
    // results.
    QCOMPARE(s->errors.value(0), QStringLiteral("Floating point division by zero"));
    for (TNumberEdit* f : {w->CorrPF, w->CorrLineAmp, w->capacitorCorrectedLoad, w->AnnSaving, w->PayBack})
      QVERIFY2(f->isHidden(), qPrintable(f->objectName()));
    s->errors.clear();
    w->SuppVolt->setFocus();
    w->SuppVolt->selectAll();
    QTest::keyClicks(w->SuppVolt, QStringLiteral("400"));
    // Return with a valid voltage brings the capacitor results back, worked from 400 V and the 40
    // kvar still held in Cap_Used.
    QTest::keyClick(w->SuppVolt, Qt::Key_Return);
    QVERIFY(s->errors.isEmpty());
    for (TNumberEdit* f : {w->CorrPF, w->CorrLineAmp, w->capacitorCorrectedLoad, w->AnnSaving, w->PayBack})
      QVERIFY2(!f->isHidden(), qPrintable(f->objectName()));
    QCOMPARE(w->CorrPF->text(), QStringLiteral("0.87"));
    QCOMPARE(w->CorrLineAmp->text(), QStringLiteral("57.74"));
    QCOMPARE(w->capacitorCorrectedLoad->text(), QStringLiteral("40.00"));
    QCOMPARE(w->AnnSaving->text(), QStringLiteral("292.82"));
    QCOMPARE(w->PayBack->text(), QStringLiteral("4.10"));
    QCOMPARE(w->PFCorrection->text(), QStringLiteral("48.6"));
  }

  // With no file, LoadDefaultValues sets built-in defaults (135 A, not the form's starting 100 A),
  // leaves Cap_Used as it is and does not recompute.
  void settingsDefaultsWithoutAFile() {
    supply(1, 2, 0.3, 0.4);
    costs(5, 6, 7, 8);
    w->LoadDefaultValues();
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(w->InitPwrFact->text(), QStringLiteral("0.50"));
    QCOMPARE(w->TargPwrFact->text(), QStringLiteral("0.95"));
    QCOMPARE(w->SuppVolt->value(), 400.0L);
    QCOMPARE(w->SuppCurrent->value(), 135.0L);
    for (TNumberEdit* f : {w->AnnCostKVA, w->PenCostKVA, w->InsCostKVA}) QCOMPARE(f->value(), 0.0L);
    QCOMPARE(w->Cap_Used->value(), 5.0L);                       // not remembered
    QCOMPARE(w->PFCorrection->text(), QStringLiteral("48.6"));  // no calculation
  }

  void settingsSaveInOrderAndComeBackRounded() {
    // Saving rounds power factors to two decimals and all other values to whole numbers: 0.876 →
    // 0.88, 415.6 → 416, 2.75 → 3, 1.5 → 2 and 12.34 → 12. Keys are written in a fixed order,
    // Cap_Used is not written, and a new file uses bare newlines.
    supply(415.6, 135.4, 0.876, 0.95);
    costs(0, 2.75, 12.34, 1.5);
    w->SaveDefaultValues();
    QCOMPARE(readSettings(), QByteArray("[Bulk Power Factor]\nInit PF=0.88\nTarget PF=0.95\nSupply Voltage=416\n"
                                        "Supply Current=135\nAnnual Cost/KVA=3\nPenalty Cost/KVA=2\n"
                                        "Installation Cost/KVA=12\n"));
    // Zeroing every input first proves that the values read back came from the file.
    supply(0, 0, 0, 0);
    costs(0, 0, 0, 0);
    w->LoadDefaultValues();
    QCOMPARE(w->SuppVolt->value(), 416.0L);
    QCOMPARE(static_cast<double>(w->InitPwrFact->value()), 0.88);
    QCOMPARE(w->AnnCostKVA->value(), 3.0L);
    QCOMPARE(w->PenCostKVA->value(), 2.0L);
    QCOMPARE(w->InsCostKVA->value(), 12.0L);
  }

  void settingsKeepOtherSectionsAndComments() {
    // Here the section and key names are lower case and lines end in CRLF; the load still finds
    // them, so matching ignores case.
    const QByteArray before =
        "; written by hand\r\n[Default]\r\nMotor=C:\\DATA\\M1.MOT\r\n\r\n[bulk power factor]\r\n"
        "target pf=0.9\r\n; the penalty\r\nPenalty Cost/KVA=4\r\n\r\n[Other]\r\nx=1\r\n";
    QVERIFY(writeSettings(before));
    w->LoadDefaultValues();
    QCOMPARE(w->TargPwrFact->text(), QStringLiteral("0.90"));
    QCOMPARE(w->PenCostKVA->value(), 4.0L);
    // Saving replaces the matching keys and adds missing ones, such as Init PF, with the file's
    // CRLF endings. It keeps the hand-written comments, the other sections and the section's own
    // spelling.
    w->SaveDefaultValues();
    const QByteArray after = readSettings();
    for (const char* kept : {"; written by hand\r\n[Default]\r\nMotor=C:\\DATA\\M1.MOT\r\n", "; the penalty\r\n",
                             "[Other]\r\nx=1\r\n", "[bulk power factor]\r\n"})
      QVERIFY2(after.contains(kept), after.constData());
    QVERIFY2(after.contains("Init PF=0.50\r\n"), after.constData());
    QCOMPARE(after.count("Penalty Cost/KVA="), 1);
    // "arget " matches both "target pf" and "Target PF", so a single hit shows that the existing
    // key was replaced rather than joined by a second one.
    QCOMPARE(after.count("arget "), 1);
  }

  void aBadNumberIsReportedAndTheDefaultUsed() {
    // The comma makes "0,7" unreadable as a number; the message names the key and quotes the text.
    QVERIFY(writeSettings("[Bulk Power Factor]\nInit PF=0,7\nSupply Voltage=230\n"));
    w->LoadDefaultValues();
    QCOMPARE(s->errors.size(), 1);
    QVERIFY2(s->errors[0].contains(QStringLiteral("Init PF")), qPrintable(s->errors[0]));
    QVERIFY(s->errors[0].contains(QStringLiteral("'0,7'")));
    QCOMPARE(w->InitPwrFact->value(), 0.5L);
    QCOMPARE(w->SuppVolt->value(), 230.0L);  // the keys after it are still read
  }

  void anUnwritableFileStopsTheSave() {
    // A folder at the file's path makes the write fail; the message gives the file name and the
    // system's reason.
    QDir().mkpath(settingsFilePath());  // a folder where the file should be
    QVERIFY_THROWS_EXCEPTION(RunError, w->SaveDefaultValues());
    // The second call repeats the failure so that the RunError's message can be inspected.
    try {
      w->SaveDefaultValues();
    } catch (const RunError& e) {
      QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Unable to write to MORVID.INI: Is a directory"));
    }
  }
};

MORVID_TEST_MAIN(TestBulkPowerFactor)
#include "tst_bulk_power_factor.moc"
