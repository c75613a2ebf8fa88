#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/common/remembered_path.h"
#include "gui/app/form1.h"
#include "gui/common/examples_folder.h"
#include "gui/common/settings_file.h"
#include "gui/motorstart/start_current.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;

// Where the motor, load, fan and heatsink file dialogs start: with the
// installed examples until a file of that kind has been used, at home when
// the examples are not installed.
class TestExamplesFolder : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir;

  // The folder the open dialog of `command` starts in, opened from the
  // calculator's window as the main window shows it.
  static QString firstFolderOf(const QString& command) {
    testing::AppFixture f;
    const bool motorStarting = command == QStringLiteral("motor") || command == QStringLiteral("load");
    f.services.modalScripts << [&](QDialog&) {
      if (command == QStringLiteral("motor")) f.w.StartCurrent->openMotorItem->trigger();
      if (command == QStringLiteral("load")) f.w.StartCurrent->openLoadItem->trigger();
      if (command == QStringLiteral("fan")) f.w.CoolingFan->loadFanItem->trigger();
      if (command == QStringLiteral("heatsink")) f.w.CoolingFan->loadHeatsinkItem->trigger();
    };
    (motorStarting ? f.w.Form1->startCurrentItem : f.w.Form1->coolingFanItem)->trigger();
    if (f.services.openDialogs.size() != 1)
      return QStringLiteral("(%1 open dialogs)").arg(f.services.openDialogs.size());
    return f.services.openDialogs.front().initialDir;
  }

  static void remember(const QString& command, const QString& path) {
    const RememberedPathKey* keys[] = {&kMotorFileKey, &kLoadFileKey, &kFanFileKey, &kHeatsinkFileKey};
    const QStringList commands = {QStringLiteral("motor"), QStringLiteral("load"), QStringLiteral("fan"),
                                  QStringLiteral("heatsink")};
    write_remembered_path(settingsFile(), *keys[commands.indexOf(command)], path.toStdString());
  }

 private slots:
  void init() {
    QFile::remove(settingsFilePath());
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("examples"))));
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("mine"))));
  }
  void cleanup() {
    setExamplesFolder(QString());
    dir.reset();
  }

  // Installed, the examples sit in share/morvid/examples beside the bin
  // folder of the program, wherever the installation was unpacked.
  void installedBesideTheProgram() {
    QCOMPARE(examplesFolder(),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/morvid/examples")));
    setExamplesFolder(QStringLiteral("/elsewhere"));
    QCOMPARE(examplesFolder(), QStringLiteral("/elsewhere"));
    setExamplesFolder(QString());
    QVERIFY(examplesFolder().endsWith(QStringLiteral("/share/morvid/examples")));
  }

  void firstFolder_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("examples");    // relative to the temporary folder
    QTest::addColumn<QString>("remembered");  // relative to it too; empty: none
    QTest::addColumn<QString>("expected");    // relative to it, or "~" for home
    for (const char* command : {"motor", "load", "fan", "heatsink"}) {
      const QString c = QLatin1String(command);
      QTest::addRow("%s, examples there", command) << c << "examples"
                                                   << ""
                                                   << "examples";
      QTest::addRow("%s, no examples", command) << c << "missing"
                                                << ""
                                                << "~";
      QTest::addRow("%s, a file of its own used", command) << c << "examples"
                                                           << "mine/data"
                                                           << "mine";
    }
    // A plain file where the folder should be is no folder to start in.
    QTest::newRow("motor, examples a file") << "motor"
                                            << "mine/data"
                                            << ""
                                            << "~";
  }
  void firstFolder() {
    QFETCH(QString, command);
    QFETCH(QString, examples);
    QFETCH(QString, remembered);
    QFETCH(QString, expected);
    QFile plain(dir->filePath(QStringLiteral("mine/data")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    setExamplesFolder(dir->filePath(examples));
    if (!remembered.isEmpty()) remember(command, dir->filePath(remembered));
    QCOMPARE(firstFolderOf(command), expected == QStringLiteral("~") ? QDir::homePath() : dir->filePath(expected));
  }
};

MORVID_TEST_MAIN(TestExamplesFolder)
#include "tst_examples_folder.moc"
