/*
 * Drives the main window's start current command end to end through an application fixture whose
 * services record modal windows and errors and replay queued answers. Settings are written before
 * the fixture is built and read back after the command returns.
 */
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "core/common/recordfile.h"
#include "core/common/remembered_path.h"
#include "core/motorstart/motor_data.h"
#include "gui/app/form1.h"
#include "gui/common/help.h"
#include "gui/common/settings_file.h"
#include "gui/motorstart/start_current.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;

// "Motor Starting" > "Start Current" in the main window: the remembered
// files read, the window shown modally, the files last used remembered
// after it closes.
class TestMotorStartApp : public QObject {
  Q_OBJECT

 private slots:
  // Removing the settings file before each test keeps a path remembered by one test from being
  // read by the next.
  void init() { QFile::remove(settingsFilePath()); }

  void startCurrentCommand() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/motor-starting-command-XXXXXX"));
    TMotorData motor;
    motor.Manufacturer.assign("ACME");
    motor.Frequency.assign("50");
    motor.RatedPower.assign("10");
    motor.FullLoadCurrent.assign("20");
    for (auto& v : motor.StartTorque) v.assign("0");
    const QString motorPath = dir.filePath(QStringLiteral("m.mot"));
    write_record_file(motorPath.toStdString(), motor);
    // Storing the motor path before the command runs is what lets opening read the record, so the
    // plate shows ACME.
    write_remembered_path(settingsFile(), kMotorFileKey, motorPath.toStdString());
    const QString loadPath = dir.filePath(QStringLiteral("saved.lod"));

    testing::AppFixture f;
    // The script runs while the window is shown; the queued save answer makes the save dialog
    // return loadPath, so a load path is remembered without any load file existing first.
    f.services.modalScripts << [&](QDialog& shown) {
      QCOMPARE(&shown, static_cast<QDialog*>(f.w.StartCurrent));
      QCOMPARE(f.w.StartCurrent->MotManDes->text(), QStringLiteral("ACME"));
      QCOMPARE(f.w.StartCurrent->Graph->text(), QStringLiteral("  Star / Delta Starter"));
      f.services.saveAnswers << loadPath;
      f.w.StartCurrent->saveLoadItem->trigger();
    };
    // The modal display runs its script before returning, so the checks below see the state after
    // the window closed.
    f.w.Form1->startCurrentItem->trigger();
    QVERIFY(f.services.errors.isEmpty());
    QCOMPARE(f.services.modalShown.size(), 1);
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    QCOMPARE(QString::fromStdString(read_remembered_path(settingsFile(), kMotorFileKey)), motorPath);
    QCOMPARE(QString::fromStdString(read_remembered_path(settingsFile(), kLoadFileKey)), loadPath);
  }

  // Without a remembered load nothing is written for it.
  void nothingRememberedWritesNothing() {
    testing::AppFixture f;
    f.w.Form1->startCurrentItem->trigger();
    QVERIFY(f.services.errors.isEmpty());
    QCOMPARE(f.services.modalShown.size(), 1);
    // With the settings file removed in init, neither key was ever written, so both reads give
    // empty paths.
    QVERIFY(read_remembered_path(settingsFile(), kMotorFileKey).empty());
    QVERIFY(read_remembered_path(settingsFile(), kLoadFileKey).empty());
  }
};

MORVID_TEST_MAIN(TestMotorStartApp)
#include "tst_motorstart_app.moc"
