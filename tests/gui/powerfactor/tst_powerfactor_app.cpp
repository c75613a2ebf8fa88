#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/common/errors.h"
#include "core/powerfactor/bulk_correction.h"
#include "gui/app/form1.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/settings_file.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "gui/powerfactor/power_factor.h"
#include "kit/app_fixture.h"
#include "kit/layout_checks.h"
#include "kit/settings_fixture.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;
using morvid::testing::cutOrTouchingLabels;

using morvid::testing::readSettings;
using morvid::testing::writeSettings;

// The power factor commands of the main window, on the whole program.
class TestPowerFactorApp : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QFile::remove(settingsFilePath());
    QDir(settingsFilePath()).removeRecursively();
  }

  void staticCorrectionIsModeless() {
    AppFixture f;
    QVERIFY(f.w.PowerFactor && !f.w.PowerFactor->isVisible());
    f.built(f.w.PowerFactor);
    f.w.PowerFactor->magcurrent->setValue(10);
    f.w.PowerFactor->magcurrentExit();
    f.w.Form1->staticCorrectionItem->trigger();
    QVERIFY(f.w.PowerFactor->isVisible());
    QVERIFY(f.services.modalShown.isEmpty());
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    // Showing computes nothing and resets nothing.
    QCOMPARE(f.w.PowerFactor->methodOneKvar->text(), QStringLiteral("5.5"));
    f.w.Form1->aboutCorrectionItem->trigger();
    QCOMPARE(f.services.helpTopics.value(0), qMakePair(QStringLiteral("Morvid.Hlp"), 13));
  }

  // Chosen from the keyboard menu, the item triggers on Enter's press; the
  // release comes up in the new window's focused field, which was not where
  // it went down: nothing is calculated and the results stay empty.
  void staticCorrectionOpenedFromTheKeyboardCalculatesNothing() {
    AppFixture f;
    f.w.Form1->show();
    f.w.Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.w.Form1));
    f.w.Form1->staticCorrectionItem->trigger();
    TPowerFactor* p = f.w.PowerFactor;
    QVERIFY(QTest::qWaitForWindowActive(p));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && p->isAncestorOf(focused));
    QTest::keyRelease(focused, Qt::Key_Return);
    for (const QLabel* result : {p->methodOneKvar, p->methodTwoKvar, p->methodThreeKvar})
      QCOMPARE(result->text(), QString());
    QVERIFY(f.services.errors.isEmpty());
  }

  // The units stand clear of the panels' and the window's right edge and of
  // the rule between the columns, with the pay-back period shown too.
  void bulkCorrectionLabelsAreWholeAndClearOfTheEdges() {
    AppFixture f;
    TBulkPowerFactor* b = f.w.BulkPowerFactor;
    b->show();
    b->PayBack->setVisible(true);
    QCOMPARE(cutOrTouchingLabels(*b), QStringList());
  }

  // The small caption is 0.8 of the program's font, which is set in pixels.
  void openShaftCaptionIsSmaller() {
    AppFixture f;
    const QLabel* small = nullptr;
    for (const QLabel* l : f.built(f.w.PowerFactor)->findChildren<QLabel*>())
      if (l->text() == QStringLiteral("(Open shaft current)")) small = l;
    QVERIFY(small);
    QCOMPARE(QApplication::font().pixelSize(), 12);
    QCOMPARE(small->font().pixelSize(), 10);  // 9.6 rounded
  }

  void bulkCorrectionRemembersItsInputsAcrossARestart() {
    {
      AppFixture f;
      QVERIFY(f.w.Form1->kwKvaKnownItem->isVisible() && !f.w.Form1->kwKvaKnownItem->isEnabled());
      TBulkPowerFactor* b = f.w.BulkPowerFactor;
      f.services.modalScripts << [&](QDialog&) {
        // No settings file: the defaults, and the required correction for them.
        QCOMPARE(b->SuppVolt->value(), 400.0L);
        QCOMPARE(b->SuppCurrent->value(), 135.0L);
        QCOMPARE(b->InitPwrFact->text(), QStringLiteral("0.50"));
        QCOMPARE(b->TargPwrFact->text(), QStringLiteral("0.95"));
        QCOMPARE(b->PFCorrection->text(), QStringLiteral("65.6"));  // 48.6 x 1.35
        QVERIFY(b->PayBack->isHidden());
        b->SuppVolt->setValue(415.6L);
        b->InitPwrFact->setValue(0.876L);
        b->AnnCostKVA->setValue(12.75L);
        QTest::mouseClick(b->exitButton, Qt::LeftButton);
      };
      f.w.Form1->pfKnownItem->trigger();
      QCOMPARE(f.services.modalShown.size(), 1);
      QCOMPARE(f.services.modalShown[0].data(), b);
      QVERIFY(f.services.errors.isEmpty());
      QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    }
    const QByteArray saved = readSettings();
    QVERIFY2(saved.startsWith("[Bulk Power Factor]\nInit PF=0.88\nTarget PF=0.95\nSupply Voltage=416\n"),
             saved.constData());
    {
      AppFixture f;
      TBulkPowerFactor* b = f.w.BulkPowerFactor;
      f.services.modalScripts << [&](QDialog& d) {
        QCOMPARE(b->SuppVolt->value(), 416.0L);
        QCOMPARE(b->InitPwrFact->text(), QStringLiteral("0.88"));
        QCOMPARE(b->AnnCostKVA->value(), 13.0L);
        b->TargPwrFact->setValue(0.9L);
        d.close();  // by the close box
      };
      f.w.Form1->pfKnownItem->trigger();
    }
    QVERIFY(readSettings().contains("Target PF=0.90\n"));
  }

  void aBadValueIsReportedAndTheWindowStillOpens() {
    QVERIFY(writeSettings("[Bulk Power Factor]\nInit PF=abc\nSupply Current=1E+400\n"));
    AppFixture f;
    TBulkPowerFactor* b = f.w.BulkPowerFactor;
    bool shown = false;
    f.services.modalScripts << [&](QDialog&) {
      shown = true;
      QCOMPARE(b->InitPwrFact->value(), 0.5L);
    };
    f.w.Form1->pfKnownItem->trigger();
    QVERIFY(shown);
    QCOMPARE(f.services.errors.size(), 2);
    QVERIFY(f.services.errors[0].contains(QStringLiteral("Init PF")));
    QVERIFY(f.services.errors[0].contains(QStringLiteral("'abc'")));
    // A current that the calculation cannot take is reported but does not
    // lock the user out of the window where it can be corrected.
    QCOMPARE(f.services.errors[1], QStringLiteral("Floating point overflow"));
  }

  // A current the calculation overflows on: the results it did not reach are
  // not shown, Exit does not remember it, and the next opening shows the
  // remembered inputs with their own results.
  void aValueThatFailsIsNotRemembered() {
    QVERIFY(writeSettings("[Bulk Power Factor]\nSupply Voltage=690\nSupply Current=100\n"));
    {
      AppFixture f;
      TBulkPowerFactor* b = f.w.BulkPowerFactor;
      f.services.modalScripts << [&](QDialog&) {
        b->SuppCurrent->setValue(1e400L);
        QVERIFY_THROWS_EXCEPTION(FloatError, b->CalculatePF());
        for (TNumberEdit* result : {b->PFCorrection, b->CorrCurrent, b->CorrLoad, b->LoadPwr})
          QVERIFY2(result->isHidden(), qPrintable(result->objectName()));
        b->AnnCostKVA->setValue(9);
        QTest::mouseClick(b->exitButton, Qt::LeftButton);
      };
      f.w.Form1->pfKnownItem->trigger();
    }
    const QByteArray saved = readSettings();
    QVERIFY2(saved.contains("Supply Current=100\n") && saved.contains("Supply Voltage=690\n"), saved.constData());
    QVERIFY2(saved.contains("Annual Cost/KVA=9\n"), saved.constData());
    {
      AppFixture f;
      TBulkPowerFactor* b = f.w.BulkPowerFactor;
      f.services.modalScripts << [&](QDialog& d) {
        QCOMPARE(b->SuppCurrent->value(), 100.0L);
        QVERIFY(!b->PFCorrection->isHidden());
        const RequiredCorrection fresh = required_correction(690, 100, 0.5L, 0.95L);
        QCOMPARE(b->PFCorrection->value(), *fresh.kvar);
        d.close();
      };
      f.w.Form1->pfKnownItem->trigger();
      QVERIFY(f.services.errors.isEmpty());
    }
  }

  void anUnwritableSettingsFileIsReportedAfterTheWindowCloses() {
    QDir().mkpath(settingsFilePath());
    AppFixture f;
    bool shown = false;
    f.services.modalScripts << [&](QDialog&) { shown = true; };
    f.w.Form1->pfKnownItem->trigger();
    QVERIFY(shown);
    // Once on opening, with the reason, and once when the values cannot be kept.
    QCOMPARE(
        f.services.errors,
        QStringList(
            {QStringLiteral("MORVID.INI cannot be read (Is a directory); the settings it holds are not used, and it is "
                            "left as it is"),
             QStringLiteral("Unable to write to MORVID.INI: Is a directory")}));
  }
};

MORVID_TEST_MAIN(TestPowerFactorApp)
#include "tst_powerfactor_app.moc"
