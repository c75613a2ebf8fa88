#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <vector>

#include "core/common/recordfile.h"
#include "core/common/remembered_path.h"
#include "core/motorstart/start_chart_drawing.h"
#include "gui/common/drawing_painter.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/paint_area.h"
#include "gui/common/qt_services.h"
#include "gui/common/settings_file.h"
#include "gui/motorstart/edit_load_data.h"
#include "gui/motorstart/edit_motor_data.h"
#include "gui/motorstart/start_current.h"
#include "kit/recorded_drawing.h"
#include "kit/scripted_services.h"
#include "kit/settings_fixture.h"
#include "kit/test_main.h"

using namespace morvid;

namespace {

// 10 kW, 4 poles (64 N m), 50 Hz, 20 A; 600 % current and 200 % torque at
// every speed.
TMotorData motor600() {
  TMotorData m;
  m.RatedPower.assign("10");
  m.PowerUnit.assign("KW");
  m.Poles = 4;
  m.Frequency.assign("50");
  m.FullLoadCurrent.assign("20");
  for (auto& v : m.StartCurrent) v.assign("600");
  for (auto& v : m.StartTorque) v.assign("200");
  m.Manufacturer.assign("ACME");
  m.Model.assign("M132");
  return m;
}

// A load demanding `percent` % of full-load torque at every speed.
TLoadData loadOf(const char* percent) {
  TLoadData l;
  for (auto& v : l.DemandTorque) v.assign(percent);
  l.Manufacturer.assign("Howden");
  l.Model.assign("HF-2200");
  l.LoadType.assign("Fan");
  l.LoadRating.assign("9 kW");
  return l;
}

// The application's palette with a light grey button face.
QPalette lightGrayFace() {
  QPalette p;
  p.setColor(QPalette::Button, Qt::lightGray);
  return p;
}

QVector<RecordedDrawing::Entry> linesIn(const RecordedDrawing& c, const QColor& colour) {
  QVector<RecordedDrawing::Entry> out;
  for (const auto& e : c.lines())
    if (e.pen.color == colour) out << e;
  return out;
}

}  // namespace

// The start current window with its two editors: opening, the file
// commands, the starters, the plates, the verdicts and the chart.
class TestStartCurrent : public QObject {
  Q_OBJECT

 private:
  ScriptedServices* s = nullptr;
  TStartCurrent* w = nullptr;
  TEditMotorData* m = nullptr;
  TEditLoadData* l = nullptr;
  std::unique_ptr<QTemporaryDir> dir;

  // A folder deep enough that its paths are longer than 34 characters.
  QString path(const QString& name) const { return dir->filePath(QStringLiteral("motor-starting-data/") + name); }

  QString writeMotor(const QString& name, const TMotorData& motor) {
    write_record_file(path(name).toStdString(), motor);
    return path(name);
  }
  QString writeLoad(const QString& name, const TLoadData& load) {
    write_record_file(path(name).toStdString(), load);
    return path(name);
  }

  void remember(const QString& motorPath, const QString& loadPath) {
    if (!motorPath.isEmpty()) write_remembered_path(settingsFile(), kMotorFileKey, motorPath.toStdString());
    if (!loadPath.isEmpty()) write_remembered_path(settingsFile(), kLoadFileKey, loadPath.toStdString());
  }

  // The window as the main window's command opens it, with `script` run
  // while it is shown.
  void open(const std::function<void()>& script = {}) {
    w->LoadDefaultMotor();
    s->modalScripts << [script](QDialog&) {
      if (script) script();
    };
    w->showModal();
  }

  std::unique_ptr<RecordedDrawing> chart() {
    auto c = std::make_unique<RecordedDrawing>();
    c->record(start_chart_drawing(w->model().analysis.starter_curve, 505, 449, c->measure()),
              SurfaceColours::screen(w->palette()));
    return c;
  }

  static void trigger(QAction* a) { a->trigger(); }

  // What the window shows of its records, to compare before and after.
  struct Shown {
    std::array<std::uint8_t, TMotorData::kFileSize> motor;
    std::array<std::uint8_t, TLoadData::kFileSize> load;
    QStringList plates, verdicts;
    std::vector<double> curve;
    std::string motorPath, loadPath;
    bool operator==(const Shown&) const = default;
  };
  Shown shown() const {
    Shown out{.motor = encode_motor(w->model().motor),
              .load = encode_load(w->model().load),
              .plates = {},
              .verdicts = {},
              .curve = {},
              .motorPath = w->model().motor_path,
              .loadPath = w->model().load_path};
    for (QLabel* plate : {w->MotManDes, w->MotModDes, w->MotRatDes, w->MotSpeedDes, w->MotFreqDes, w->MotCurDes,
                          w->MotTorqueDes, w->LodTypeDes, w->LodManDes, w->LodModDes, w->LodRatDes})
      out.plates << plate->text();
    for (QLabel* verdict : {w->verdictSoftStarter, w->verdictStarDelta, w->verdictAutotransformer})
      out.verdicts << verdict->text();
    for (const TStartPoint& p : w->model().analysis.starter_curve)
      out.curve.push_back(p.Current + p.MotorTorque + p.LoadTorque);
    return out;
  }

  // The window as the main window's command opens it: the remembered files
  // read with any fault said in one box, then shown with `script`.
  void openFromMenu(const std::function<void()>& script) {
    w->prepareFromMenu();
    s->modalScripts << [script](QDialog&) { script(); };
    w->showModal();
  }

  // Repaints, a starter chosen and the motor editor opened and closed: none
  // of it may show a box about the records shown.
  void usingTheWindowShowsNoBox() {
    const qsizetype boxes = s->errors.size();
    w->repaint();
    QCoreApplication::processEvents();
    trigger(w->findChild<QAction*>(QStringLiteral("N3001")));
    trigger(w->starDeltaItem);
    const qsizetype modal = s->modalShown.size();
    trigger(w->editMotorItem);
    QCOMPARE(s->modalShown.size(), modal + 1);  // the editor opened
    w->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(s->errors.size(), boxes);
  }

  QString writeBytes(const QString& name, const QByteArray& bytes) {
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(name));
    return path(name);
  }
  static QByteArray randomBytes(int size) {
    std::mt19937 random(21);
    QByteArray out;
    for (int i = 0; i < size; ++i) out.append(static_cast<char>(random() & 0xFF));
    return out;
  }

 private slots:
  void init() {
    QFile::remove(settingsFilePath());
    dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(dir->filePath(QStringLiteral("motor-starting-data")));
    s = new ScriptedServices;
    m = new TEditMotorData;
    l = new TEditLoadData;
    w = new TStartCurrent(*m, *l);
  }
  void cleanup() {
    delete w;
    delete l;
    delete m;
    delete s;
    dir.reset();
  }

  void design() {
    QCOMPARE(w->windowTitle(), QStringLiteral(" Motor Start Current "));
    QCOMPARE(w->client()->size(), QSize(790, 516));
    QCOMPARE(w->chart->geometry(), QRect(280, 8, 505, 449));
    QCOMPARE(w->SuitStarter->title(), QStringLiteral("Suitable Starters"));
    QCOMPARE(effectiveHelpContext(w->MotManDes), 1701);
    const QStringList captions = {QStringLiteral("Current (%FLC)"),        QStringLiteral("Torque (%FLT)"),
                                  QStringLiteral("Rotor Speed (%)"),       QStringLiteral("________ Start Current"),
                                  QStringLiteral("________ Start Torque"), QStringLiteral("________ Load Torque")};
    QStringList shown;
    for (QLabel* label : w->client()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) shown << label->text();
    for (const QString& c : captions) QVERIFY2(shown.contains(c), qPrintable(c));
  }

  void menu() {
    struct Item {
      QMenu* menu;
      QStringList items;
    };
    auto itemsOf = [](QMenu* menu) {
      QStringList out;
      for (QAction* a : menu->actions())
        out << (a->isSeparator() ? a->objectName() + QStringLiteral(":-")
                                 : a->objectName() + QLatin1Char(':') + a->text());
      return out;
    };
    QStringList bar;
    for (QAction* a : w->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, QStringList({QStringLiteral("&File"), QStringLiteral("&Motor"), QStringLiteral("&Load"),
                               QStringLiteral("&Starter"), QStringLiteral("&Help")}));
    // The report and chart commands follow the window's own items.
    QCOMPARE(itemsOf(w->fileMenu),
             QStringList({QStringLiteral("OpenLoad1:&Open Load"), QStringLiteral("OpenMotor1:Open &Motor"),
                          QStringLiteral("SaveLoadData1:&Save Load"), QStringLiteral("SaveMotorData1:S&ave Motor"),
                          QStringLiteral("Print1:&Print"), QStringLiteral("PrintPreview:Print Pre&view..."),
                          QStringLiteral("SaveReportAsPdf:Save Report as P&DF..."), QStringLiteral("ChartSeparator:-"),
                          QStringLiteral("ExportChart:E&xport Chart..."), QStringLiteral("CopyChart:&Copy Chart"),
                          QStringLiteral("N1:-"), QStringLiteral("Exit1:&Exit")}));
    QCOMPARE(itemsOf(w->motorMenu), QStringList({QStringLiteral("NewMotorData1:&New Motor Data"),
                                                 QStringLiteral("OpenMotorData1:&Open MotorData"),
                                                 QStringLiteral("EditMotorData1:&Edit Motor Data"),
                                                 QStringLiteral("SaveMotorData2:&Save Motor Data")}));
    QCOMPARE(itemsOf(w->loadMenu),
             QStringList(
                 {QStringLiteral("NewLoadData1:&New Load Data"), QStringLiteral("OpenLoadData1:&Open Load Data"),
                  QStringLiteral("EditLoadData1:&Edit Load Data"), QStringLiteral("SaveLoadData2:&Save Load Data")}));
    QCOMPARE(itemsOf(w->starterMenu), QStringList({QStringLiteral("MinimumStartCurrent1:&Direct On Line"),
                                                   QStringLiteral("SoftStarter1Action:&Soft Starter"),
                                                   QStringLiteral("Autotransformer1Action:&Autotransformer"),
                                                   QStringLiteral("StarDelta1:S&tar / Delta")}));
    // Nine percentages share six digits: three go without a key.
    QCOMPARE(itemsOf(w->softStarterMenu),
             QStringList({QStringLiteral("N2001:&200%"), QStringLiteral("N2501:2&50%"), QStringLiteral("N3001:&300%"),
                          QStringLiteral("N3501:35&0%"), QStringLiteral("N4001:&400%"), QStringLiteral("N4501:450%"),
                          QStringLiteral("N5001:500%"), QStringLiteral("N5501:550%"), QStringLiteral("N6001:&600%")}));
    QCOMPARE(itemsOf(w->autotransformerMenu),
             QStringList({QStringLiteral("N501:&50%"), QStringLiteral("N661:&66%"), QStringLiteral("N801:&80%")}));
    QCOMPARE(itemsOf(w->helpMenu),
             QStringList({QStringLiteral("Contents1:&Contents"), QStringLiteral("Introduction1:&Introduction")}));
  }

  void starters_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::newRow("DOL") << "MinimumStartCurrent1" << 1 << "  Direct On Line Starter curves";
    QTest::newRow("200%") << "N2001" << 2 << "  Constant Current Soft Starter at 200% current";
    QTest::newRow("450%") << "N4501" << 7 << "  Constant Current Soft Starter at 450% current";
    QTest::newRow("600%") << "N6001" << 10 << "  Constant Current Soft Starter at 600% current";
    QTest::newRow("50% tap") << "N501" << 20 << "  Autotransformer Starter on 50% Tap";
    QTest::newRow("66% item runs the 65% tap") << "N661" << 21 << "  Autotransformer Starter on 65% Tap";
    QTest::newRow("80% tap") << "N801" << 22 << "  Autotransformer Starter on 80% Tap";
    QTest::newRow("star/delta") << "StarDelta1" << 25 << "  Star / Delta Starter";
  }
  void starters() {
    QFETCH(QString, item);
    QFETCH(int, mode);
    QFETCH(QString, title);
    w->LoadDefaultMotor();
    w->model().starter = Starter::Stalled;
    trigger(w->findChild<QAction*>(item));
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(starter_mode(w->model().starter), mode);
    QCOMPARE(w->Graph->text(), title);
  }

  // No settings file: both records cleared; the plate shows the editor's
  // design values and the star/delta chart of the all-zero motor is only the
  // changeover spike.
  void firstStart() {
    bool ran = false;
    open([&] {
      ran = true;
      QCOMPARE(w->MotRatDes->text(), QStringLiteral("10 KW"));
      QCOMPARE(w->MotSpeedDes->text(), QStringLiteral("0 Poles"));
      QCOMPARE(w->MotFreqDes->text(), QStringLiteral("50 Hz"));
      QCOMPARE(w->MotCurDes->text(), QStringLiteral("20 Amps"));
      QCOMPARE(w->MotTorqueDes->text(), QStringLiteral("32 NM"));
      QCOMPARE(w->MotManDes->text(), QString());
      QCOMPARE(w->LodTypeDes->text(), QString());
      QCOMPARE(w->model().load_values.torque_units, 1);  // newton metres
      QCOMPARE(w->Graph->text(), QStringLiteral("  Star / Delta Starter"));
      QCOMPARE(starter_mode(w->model().starter), 25);
      QCOMPARE(w->verdictSoftStarter->text(), QStringLiteral("Constant Current Soft Starter at 0%"));
      QCOMPARE(w->verdictStarDelta->text(), QStringLiteral("Star / Delta (Wye / Delta) starter"));
      QCOMPARE(w->verdictAutotransformer->text(), QStringLiteral("Auto Transformer on the 50% tap"));
      const auto c = chart();
      for (const QColor& colour : {qtColour(kCurrentColour), qtColour(kMotorTorqueColour)}) {
        const auto lines = linesIn(*c, colour);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].from, QPoint(28, 390));
        QCOMPARE(lines[0].at, QPoint(32, 0));
      }
      const auto load = linesIn(*c, qtColour(kLoadTorqueColour));
      QCOMPARE(load.size(), 90);
      QCOMPARE(load.front().from, QPoint(28, 390));
      QCOMPARE(load.back().at, QPoint(427, 390));
    });
    QVERIFY(ran);
    QVERIFY(s->errors.isEmpty());
    QVERIFY(w->model().motor_path.empty());
  }

  // The remembered files are read whole, whatever the length of their path.
  void defaultFilesWithLongPaths() {
    const QString motor = writeMotor(QStringLiteral("pump-motor.mot"), motor600());
    const QString load = writeLoad(QStringLiteral("pump.lod"), loadOf("100"));
    QVERIFY(motor.size() > 34);
    remember(motor, load);
    w->LoadDefaultMotor();
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(QString::fromStdString(w->model().motor_path), motor);
    QCOMPARE(QString::fromStdString(w->model().load_path), load);
    QCOMPARE(w->model().motor_values.manufacturer, std::string("ACME"));
    QCOMPARE(w->model().ratings.FullLoadTorque, 64.0);
    QCOMPARE(w->model().load_values.model, std::string("HF-2200"));
    // sqrt(100 / 200) x 600 = 424.26 x 1.05 = 445.5; its voltage 70.71 x 1.05 = 74.2
    QCOMPARE(w->verdictSoftStarter->text(), QStringLiteral("Constant Current Soft Starter at 445%"));
    QCOMPARE(w->verdictStarDelta->text(), QStringLiteral("Star / Delta (Wye / Delta) starter not suitable"));
    QCOMPARE(w->verdictStarDelta->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(w->verdictAutotransformer->text(), QStringLiteral("Auto Transformer on the 80% tap"));
    QVERIFY(w->verdictAutotransformer->palette().color(QPalette::WindowText) != QColor(Qt::red));

    // Gone files clear the data silently.
    QFile::remove(motor);
    w->model().motor_values.manufacturer = "stale";
    w->LoadDefaultMotor();
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(w->model().motor.Manufacturer.str(), std::string());
    QCOMPARE(w->model().motor.StartCurrent[0].str(), std::string("0"));
    QCOMPARE(w->model().load.Manufacturer.str(), std::string("Howden"));
  }

  // A settings file that cannot be read is said once at opening, with the
  // system's reason, for both files it would name; they count as not
  // remembered, and the file is left as it is.  A file far larger than any
  // settings file is refused unread, its holes kept.
  void anUnreadableSettingsFileIsSaidOnceAndKept_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("no read permission") << QStringLiteral("unreadable");
    QTest::newRow("2 GB of holes") << QStringLiteral("huge");
  }
  void anUnreadableSettingsFileIsSaidOnceAndKept() {
    QFETCH(QString, kind);
    remember(writeMotor(QStringLiteral("pump-motor.mot"), motor600()),
             writeLoad(QStringLiteral("pump.lod"), loadOf("100")));
    const QByteArray before = testing::readSettings();
    const auto restore = qScopeGuard([] {
      QFile::setPermissions(settingsFilePath(), QFile::ReadOwner | QFile::WriteOwner);
      QDir(settingsFilePath()).removeRecursively();
      QFile::resize(settingsFilePath(), 0);
    });
    QString reason;
    if (kind == QLatin1String("folder")) {
      QVERIFY(QFile::remove(settingsFilePath()));
      QVERIFY(QDir().mkpath(settingsFilePath()));
      reason = QStringLiteral("Is a directory");
    } else if (kind == QLatin1String("huge")) {
      QVERIFY(QFile::resize(settingsFilePath(), qint64{2} << 30));
      reason = QStringLiteral("it is larger than 1 MB, far more than settings take");
    } else {
      if (::geteuid() == 0) QSKIP("root reads a file without read permission");
      QVERIFY(QFile::setPermissions(settingsFilePath(), QFile::WriteOwner));
      reason = QStringLiteral("Permission denied");
    }
    w->prepareFromMenu();
    QCOMPARE(s->errors,
             QStringList({QStringLiteral("MORVID.INI cannot be read (") + reason +
                          QStringLiteral("); the settings it holds are not used, and it is left as it is")}));
    QVERIFY(w->model().motor_path.empty());
    QVERIFY(w->model().load_path.empty());
    QCOMPARE(w->model().motor.Manufacturer.str(), std::string());
    QCOMPARE(w->model().load.Manufacturer.str(), std::string());
    // No file was used: closing writes nothing and says nothing more.
    w->SaveDefaultMotor();
    w->SaveDefaultLoad();
    QCOMPARE(s->errors.size(), 1);
    if (kind == QLatin1String("folder")) {
      QVERIFY(QFileInfo(settingsFilePath()).isDir());
      QVERIFY(QDir(settingsFilePath()).isEmpty());
    } else if (kind == QLatin1String("huge")) {
      struct stat st {};
      QCOMPARE(::stat(QFile::encodeName(settingsFilePath()).constData(), &st), 0);
      QCOMPARE(qint64{st.st_size}, qint64{2} << 30);
      QVERIFY2(st.st_blocks < 1024, "the holes were filled");
    } else {
      QVERIFY(QFile::setPermissions(settingsFilePath(), QFile::ReadOwner | QFile::WriteOwner));
      QCOMPARE(testing::readSettings(), before);
    }
  }

  // Opening a load (either menu) updates the verdicts and the chart at once.
  void openLoadUpdatesVerdictsAndChart_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("File") << "OpenLoad1";
    QTest::newRow("Load") << "OpenLoadData1";
  }
  void openLoadUpdatesVerdictsAndChart() {
    QFETCH(QString, item);
    remember(writeMotor(QStringLiteral("m.mot"), motor600()), QString());
    const QString load = writeLoad(QStringLiteral("fan.lod"), loadOf("100"));
    open([&] {
      QCOMPARE(w->verdictStarDelta->text(), QStringLiteral("Star / Delta (Wye / Delta) starter"));
      // 58 % voltage: 600 x 0.3364 = 201.84 %, y = 390 - 390 x 201.84 / 900
      QCOMPARE(linesIn(*chart(), qtColour(kCurrentColour)).front().at, QPoint(32, 302));
      s->openAnswers << load;
      trigger(w->findChild<QAction*>(item));
      QVERIFY(s->errors.isEmpty());
      QCOMPARE(w->verdictStarDelta->text(), QStringLiteral("Star / Delta (Wye / Delta) starter not suitable"));
      QCOMPARE(w->LodTypeDes->text(), QStringLiteral("Fan"));
      QCOMPARE(w->LodRatDes->text(), QStringLiteral("9 kW"));
      const auto c = chart();
      // The reduced torque cannot carry 100 %: the changeover peak at 1 %,
      // then direct on line at 600 % (y 130) and 200 % (y 130).
      const auto current = linesIn(*c, qtColour(kCurrentColour));
      QCOMPARE(current[0].at, QPoint(32, 0));
      QCOMPARE(current[1].at, QPoint(36, 130));
      QCOMPARE(linesIn(*c, qtColour(kMotorTorqueColour))[1].at, QPoint(36, 130));
      for (const auto& e : linesIn(*c, qtColour(kLoadTorqueColour))) QCOMPARE(e.at.y(), 260);
    });
    QCOMPARE(QString::fromStdString(w->model().load_path), load);
  }

  // The soft starter stays chosen across an edit of the motor; only the next
  // opening returns to star/delta.
  void softStarterKeptAcrossAnEdit() {
    remember(writeMotor(QStringLiteral("m.mot"), motor600()), writeLoad(QStringLiteral("l.lod"), loadOf("0")));
    open([&] {
      trigger(w->findChild<QAction*>(QStringLiteral("N4001")));
      trigger(w->editMotorItem);
      QCOMPARE(s->modalShown.size(), 2);
      QCOMPARE(w->Graph->text(), QStringLiteral("  Constant Current Soft Starter at 400% current"));
      const auto c = chart();
      // 400 %: y = Trunc(390 - 173.3) = 216; torque 200 x 400^2 / 600^2 = 88.9 %: y 274
      for (const auto& e : linesIn(*c, qtColour(kCurrentColour))) QCOMPARE(e.at.y(), 216);
      for (const auto& e : linesIn(*c, qtColour(kMotorTorqueColour))) QCOMPARE(e.at.y(), 274);
      QCOMPARE(linesIn(*c, qtColour(kCurrentColour)).back().at.x(), 427);
    });
    QCOMPARE(starter_mode(w->model().starter), 6);
    open();
    QCOMPARE(starter_mode(w->model().starter), 25);
    QCOMPARE(w->Graph->text(), QStringLiteral("  Star / Delta Starter"));
  }

  void cancelledOpenStillRedraws_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("motor") << "OpenMotor1";
    QTest::newRow("load") << "OpenLoadData1";
  }
  void cancelledOpenStillRedraws() {
    QFETCH(QString, item);
    remember(writeMotor(QStringLiteral("m.mot"), motor600()), QString());
    open([&] {
      w->model().analysis.starter_curve[0].Current = 12345;
      w->model().motor_values.current[0] = 300;  // read by the table at full precision
      trigger(w->findChild<QAction*>(item));
      QVERIFY(s->errors.isEmpty());
      QCOMPARE(s->openDialogs.size(), 1);
      // The table and chart follow the data as they now stand.
      QVERIFY(w->model().analysis.starter_curve[0].Current < 900);
      QVERIFY(w->model().analysis.starter_curve[0].Current != 12345);
      QCOMPARE(w->model().analysis.start_table[0].Current, 300.0);
    });
  }

  // A file that cannot be read changes nothing and says why.
  void failedReadKeepsEverything_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::newRow("short motor file") << "OpenMotor1"
                                      << "Read beyond end of file";
    QTest::newRow("missing motor file") << "OpenMotorData1"
                                        << "File not found";
    QTest::newRow("short load file") << "OpenLoad1"
                                     << "Read beyond end of file";
  }
  void failedReadKeepsEverything() {
    QFETCH(QString, item);
    QFETCH(QString, message);
    const QString motor = writeMotor(QStringLiteral("m.mot"), motor600());
    const QString load = writeLoad(QStringLiteral("l.lod"), loadOf("100"));
    remember(motor, load);
    QFile shortFile(path(QStringLiteral("short.dat")));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("0123456789");
    shortFile.close();
    open([&] {
      const auto motorBytes = encode_motor(w->model().motor);
      const auto loadBytes = encode_load(w->model().load);
      const TStartCurve curve = w->model().analysis.starter_curve;
      const QString plate = w->MotManDes->text() + w->LodManDes->text();
      const QString verdict = w->verdictSoftStarter->text();
      s->openAnswers << (message == QStringLiteral("File not found") ? path(QStringLiteral("none.mot"))
                                                                     : shortFile.fileName());
      trigger(w->findChild<QAction*>(item));
      QCOMPARE(s->errors, QStringList{message});
      QVERIFY(encode_motor(w->model().motor) == motorBytes);
      QVERIFY(encode_load(w->model().load) == loadBytes);
      QCOMPARE(w->model().motor_values.manufacturer, std::string("ACME"));
      QCOMPARE(w->MotManDes->text() + w->LodManDes->text(), plate);
      QCOMPARE(w->verdictSoftStarter->text(), verdict);
      for (int i = 0; i < 90; ++i) QCOMPARE(w->model().analysis.starter_curve[i].Current, curve[i].Current);
    });
    QCOMPARE(QString::fromStdString(w->model().motor_path), motor);
    QCOMPARE(QString::fromStdString(w->model().load_path), load);
  }

  void fileDialogs() {
    const QString motor = writeMotor(QStringLiteral("m.mot"), motor600());
    remember(motor, QString());
    open([&] {
      trigger(w->openMotorItem);
      trigger(w->saveMotorItem);
      trigger(w->openLoadItem);
      trigger(w->loadSaveItem);
    });
    QCOMPARE(s->openDialogs.size(), 2);
    QCOMPARE(s->saveDialogs.size(), 2);
    const FileDialogOptions& openMotor = s->openDialogs[0];
    QCOMPARE(toQtNameFilters(openMotor.filter), QStringList{QStringLiteral("Motor Data (*.mot *.MOT)")});
    QCOMPARE(openMotor.defaultExt, QStringLiteral("mot"));
    QCOMPARE(openMotor.filterIndex, 1);
    QCOMPARE(openMotor.initialDir, dir->filePath(QStringLiteral("motor-starting-data")));
    QVERIFY(!openMotor.overwritePrompt);
    const FileDialogOptions& saveMotor = s->saveDialogs[0];
    QCOMPARE(toQtNameFilters(saveMotor.filter), QStringList{QStringLiteral("Motor Data (*.mot *.MOT)")});
    QVERIFY(saveMotor.overwritePrompt);
    const FileDialogOptions& openLoad = s->openDialogs[1];
    QCOMPARE(toQtNameFilters(openLoad.filter), QStringList{QStringLiteral("Load Data (*.lod *.LOD)")});
    QCOMPARE(openLoad.defaultExt, QStringLiteral("lod"));
    QCOMPARE(openLoad.initialDir, QDir::homePath());  // no load file used yet
    QVERIFY(s->saveDialogs[1].overwritePrompt);
    QCOMPARE(toQtNameFilters(s->saveDialogs[1].filter), QStringList{QStringLiteral("Load data (*.lod *.LOD)")});
  }

  // Open, edit, save under a name typed without extension, clear, reopen;
  // the whole path is remembered.
  void fileRoundTrip() {
    remember(writeMotor(QStringLiteral("m.mot"), motor600()), QString());
    const QString saved = path(QStringLiteral("edited"));
    open([&] {
      s->modalScripts << [&](QDialog&) {
        m->MotorMan->setText(QStringLiteral("Newco"));
        m->MotCur[0]->setValue(650);
        m->MTorqueUnits->setCurrentRow(1);
      };
      trigger(w->editMotorItem);
      QCOMPARE(w->MotManDes->text(), QStringLiteral("Newco"));
      s->saveAnswers << saved;
      trigger(w->motorSaveItem);
      QVERIFY(QFile::exists(saved + QStringLiteral(".mot")));
      trigger(w->newMotorItem);
      QCOMPARE(w->model().motor.Manufacturer.str(), std::string());
      QCOMPARE(w->MotManDes->text(), QString());
      s->openAnswers << saved + QStringLiteral(".mot");
      trigger(w->openMotorItem);
      QVERIFY(s->errors.isEmpty());
      QCOMPARE(w->MotManDes->text(), QStringLiteral("Newco"));
      QCOMPARE(w->model().motor.StartCurrent[0].str(), std::string("650"));
      QCOMPARE(w->model().motor.StartCurrent[1].str(), std::string("600"));
      QCOMPARE(w->model().motor.TorqueUnits, 1);
      QCOMPARE(double(w->model().motor_values.current[0]), 650.0);
      QCOMPARE(w->model().motor_values.torque_units, 1);
    });
    w->SaveDefaultMotor();
    w->SaveDefaultLoad();
    QCOMPARE(QString::fromStdString(read_remembered_path(settingsFile(), kMotorFileKey)),
             saved + QStringLiteral(".mot"));
    QVERIFY(!testing::readSettings().contains("Load="));
  }

  // Coming back to the window while the motor editor is open over it keeps
  // what the user is typing there; a repaint only paints.
  void repaintKeepsWhatIsTyped() {
    remember(writeMotor(QStringLiteral("m.mot"), motor600()), QString());
    open([&] {
      QVERIFY(QTest::qWaitForWindowExposed(w));
      s->modalScripts << [&](QDialog&) {
        m->MotCur[0]->setValue(777);
        w->model().motor.Manufacturer.assign("Painted");
        w->repaint();
        QCOMPARE(w->MotManDes->text(), QStringLiteral("ACME"));  // a repaint changes nothing
        w->FormRefresh();
        QCOMPARE(w->MotManDes->text(), QStringLiteral("Painted"));  // the refresh ran
        QCOMPARE(double(m->MotCur[0]->value()), 777.0);
      };
      trigger(w->editMotorItem);
      QCOMPARE(w->model().motor.StartCurrent[0].str(), std::string("777"));
      // With the editor closed a refresh reads the motor from its record.
      w->model().motor_values.current[1] = 5;
      w->repaint();
      QCOMPARE(double(w->model().motor_values.current[1]), 5.0);
      w->FormRefresh();
      QCOMPARE(double(w->model().motor_values.current[1]), 600.0);
    });
    QVERIFY(s->errors.isEmpty());
  }

  void newLoadDataUsesWhatWasTyped() {
    remember(writeMotor(QStringLiteral("m.mot"), motor600()), writeLoad(QStringLiteral("l.lod"), loadOf("0")));
    open([&] {
      s->modalScripts << [&](QDialog&) {
        QVERIFY(l->isVisible());
        QCOMPARE(l->LoadManufact->text(), QStringLiteral("Howden"));  // nothing cleared
        for (TNumberEdit* f : l->LodTor) f->setValue(100);
        l->LoadType->setText(QStringLiteral("Conveyor"));
      };
      trigger(w->newLoadItem);
      QCOMPARE(w->LodTypeDes->text(), QStringLiteral("Conveyor"));
      QCOMPARE(w->verdictStarDelta->text(), QStringLiteral("Star / Delta (Wye / Delta) starter not suitable"));
      for (const auto& e : linesIn(*chart(), qtColour(kLoadTorqueColour))) QCOMPARE(e.at.y(), 260);
    });
  }

  void help() {
    open([&] {
      trigger(w->contentsItem);
      trigger(w->introductionItem);
    });
    QCOMPARE(s->helpContentsShown, QStringList{QStringLiteral("Morvid.Hlp")});
    QCOMPARE(s->helpTopics.size(), 1);
    QCOMPARE(s->helpTopics[0].second, 1023);
  }

  // The chart geometry on the 505 x 449 area: x0 28, x1 472, y0 390.
  void chartGeometry() {
    TStartCurve curve{};
    for (int i = 0; i < 90; ++i) curve[i].Speed = i + 1;
    curve[49].Current = 450;      // 50 %: x 250, y 195
    curve[49].MotorTorque = 150;  // y 195
    curve[49].LoadTorque = -30;   // below the axis: y 429
    RecordedDrawing c;
    c.record(start_chart_drawing(curve, 505, 449, c.measure()), SurfaceColours::screen(lightGrayFace()));
    // Cleared first.
    QCOMPARE(c.entries()[1].op, RecordedDrawing::Op::Fill);
    QCOMPARE(c.entries()[1].rect, QRect(0, 0, 505, 449));
    QCOMPARE(c.entries()[1].brush.color, QColor(Qt::lightGray));
    const auto current = linesIn(c, qtColour(kCurrentColour));
    QCOMPARE(current.size(), 1);
    QCOMPARE(current[0].from, QPoint(28, 390));
    QCOMPARE(current[0].at, QPoint(250, 195));
    QCOMPARE(linesIn(c, qtColour(kMotorTorqueColour))[0].at, QPoint(250, 195));
    QCOMPARE(linesIn(c, qtColour(kLoadTorqueColour))[49].at, QPoint(250, 429));

    const auto black = linesIn(c, QColor(Qt::black));
    // The open frame, then 8 current ticks (d = 43), 9 speed ticks (s = 44),
    // 5 torque ticks (e = 65).
    QCOMPARE(black.size(), 3 + 8 + 9 + 5);
    QCOMPARE(black[0].from, QPoint(28, 0));
    QCOMPARE(black[0].at, QPoint(28, 390));
    QCOMPARE(black[1].at, QPoint(472, 390));
    QCOMPARE(black[2].at, QPoint(472, 0));
    const int w0 = c.textWidth(QStringLiteral("0"));
    QCOMPARE(black[3].from, QPoint(28, 43));
    QCOMPARE(black[10].from, QPoint(28, 344));
    QCOMPARE(black[10].at, QPoint(28 + w0, 344));
    QCOMPARE(black[11].from, QPoint(72, 390));
    QCOMPARE(black[11].at, QPoint(72, 390 - w0));
    QCOMPARE(black[19].from, QPoint(424, 390));
    QCOMPARE(black[20].from, QPoint(472, 65));
    QCOMPARE(black[24].at, QPoint(472 - w0, 325));

    const int h = c.textHeight(QStringLiteral("10")) / 2;
    // Left of the axis by the width of a wider text, but never off the area.
    const auto leftOf = [&](const char* widthText) { return std::max(0, 28 - c.textWidth(QLatin1String(widthText))); };
    QCOMPARE(c.findText(QStringLiteral("  0"))->at, QPoint(leftOf("000"), 390 - h));
    QCOMPARE(c.findText(QStringLiteral(" 100"))->at, QPoint(leftOf("10000"), 344 - h));
    QCOMPARE(c.findText(QStringLiteral(" 800"))->at, QPoint(leftOf("80000"), 43 - h));
    QCOMPARE(c.findText(QStringLiteral("50"))->at, QPoint(248 - c.textWidth(QStringLiteral("50")) / 2, 390 + h));
    QCOMPARE(c.findText(QStringLiteral("250"))->at, QPoint(472 + w0, 65 - h));
    QCOMPARE(c.findText(QStringLiteral(" 100"))->textBackground, QColor(Qt::lightGray));
    QVERIFY(!c.findText(QStringLiteral(" 900")));
    QVERIFY(!c.findText(QStringLiteral("300")));
  }

  // Every label of the chart is whole on its area, in the faces this system
  // has: one cut at the edge reads as another number.
  void chartLabelsLieInsideTheArea() {
    TStartCurve curve{};
    for (int i = 0; i < 90; ++i) curve[i].Speed = i + 1;
    RecordedDrawing c;
    const QRect area(0, 0, 505, 449);
    c.record(start_chart_drawing(curve, area.width(), area.height(), c.measure()),
             SurfaceColours::screen(lightGrayFace()));
    int labels = 0;
    for (const RecordedDrawing::Entry& e : c.entries()) {
      if (e.op != RecordedDrawing::Op::Text) continue;
      ++labels;
      const QRect box(e.at, QSize(c.textWidth(e.text), c.textHeight(e.text)));
      QVERIFY2(area.contains(box), qPrintable(e.text));
    }
    QCOMPARE(labels, 9 + 9 + 5);
    // The face the chart asks for is drawn no wider than Arial's twin.
    QCOMPARE(QFontInfo(qtFont(c.font(), QFont())).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
  }

  // A soft start that stalls: red and blue stop at the last point before the
  // stall, green runs on to 90 %.
  void stallStopsTheMotorCurves() {
    TStartCurve curve{};
    for (int i = 0; i < 90; ++i) {
      curve[i].Speed = i + 1;
      curve[i].LoadTorque = 60;
      if (i < 40) {
        curve[i].Current = 300;
        curve[i].MotorTorque = 90;
      }
    }
    RecordedDrawing c;
    c.record(start_chart_drawing(curve, 505, 449, c.measure()), SurfaceColours::screen(lightGrayFace()));
    QCOMPARE(linesIn(c, qtColour(kCurrentColour)).size(), 40);
    QCOMPARE(linesIn(c, qtColour(kCurrentColour)).back().at, QPoint(28 + 40 * 444 / 100, 260));
    QCOMPARE(linesIn(c, qtColour(kMotorTorqueColour)).size(), 40);
    QCOMPARE(linesIn(c, qtColour(kLoadTorqueColour)).size(), 90);
  }

  // A motor or load file whose number texts are no numbers is refused when
  // opened: one box naming the file (and the field), and the records,
  // plates, verdicts, chart and paths as they were; nothing after it shows
  // another box.
  void damagedFileIsRefused_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("random");
    QTest::newRow("motor torque 'abc'") << "OpenMotor1" << false << false;
    QTest::newRow("motor of random bytes") << "OpenMotorData1" << false << true;
    QTest::newRow("load torque 'abc'") << "OpenLoad1" << true << false;
    QTest::newRow("load of random bytes") << "OpenLoadData1" << true << true;
  }
  void damagedFileIsRefused() {
    QFETCH(QString, item);
    QFETCH(bool, load);
    QFETCH(bool, random);
    remember(writeMotor(QStringLiteral("m.mot"), motor600()), writeLoad(QStringLiteral("l.lod"), loadOf("100")));
    QString damaged;
    if (random) {
      damaged = writeBytes(load ? QStringLiteral("bad.lod") : QStringLiteral("bad.mot"),
                           randomBytes(load ? int(TLoadData::kFileSize) : int(TMotorData::kFileSize)));
    } else if (load) {
      TLoadData bad = loadOf("50");
      bad.DemandTorque[3].assign("abc");
      damaged = writeLoad(QStringLiteral("bad.lod"), bad);
    } else {
      TMotorData bad = motor600();
      bad.StartTorque[3].assign("abc");
      damaged = writeMotor(QStringLiteral("bad.mot"), bad);
    }
    open([&] {
      const Shown before = shown();
      QCOMPARE(before.verdicts[0], QStringLiteral("Constant Current Soft Starter at 445%"));
      s->openAnswers << damaged;
      trigger(w->findChild<QAction*>(item));
      QCOMPARE(s->errors.size(), 1);
      QVERIFY2(s->errors[0].contains(damaged), qPrintable(s->errors[0]));
      if (!random) QVERIFY2(s->errors[0].contains(QStringLiteral("Torque at 30 % speed")), qPrintable(s->errors[0]));
      QVERIFY(shown() == before);
      usingTheWindowShowsNoBox();
    });
  }

  // A damaged remembered file, whether a field holds no number or the file
  // is cut short, is said once at opening, naming it, then cleared as a
  // remembered file that cannot be read; the other file is read, and nothing
  // later shows a box about it.
  void damagedRememberedFileIsSaidOnce_data() {
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("cut");
    QTest::newRow("motor") << false << false;
    QTest::newRow("load") << true << false;
    QTest::newRow("motor cut short") << false << true;
    QTest::newRow("load cut short") << true << true;
  }
  void damagedRememberedFileIsSaidOnce() {
    QFETCH(bool, load);
    QFETCH(bool, cut);
    TMotorData motor = motor600();
    TLoadData driven = loadOf("100");
    if (!cut && load) driven.DemandTorque[5].assign("abc");
    if (!cut && !load) motor.StartTorque[5].assign("abc");
    const QString motorPath = writeMotor(QStringLiteral("m.mot"), motor);
    const QString loadPath = writeLoad(QStringLiteral("l.lod"), driven);
    if (cut)
      QVERIFY(QFile::resize(load ? loadPath : motorPath, load ? TLoadData::kFileSize / 2 : TMotorData::kFileSize / 2));
    remember(motorPath, loadPath);
    bool ran = false;
    openFromMenu([&] {
      ran = true;
      QCOMPARE(s->errors.size(), 1);
      QVERIFY2(s->errors[0].contains(load ? loadPath : motorPath), qPrintable(s->errors[0]));
      if (!cut) QVERIFY2(s->errors[0].contains(QStringLiteral("Torque at 50 % speed")), qPrintable(s->errors[0]));
      QCOMPARE(w->MotManDes->text(), load ? QStringLiteral("ACME") : QString());
      QCOMPARE(w->LodManDes->text(), load ? QString() : QStringLiteral("Howden"));
      QCOMPARE(w->model().motor.StartTorque[5].str(), std::string(load ? "200" : "0"));
      QCOMPARE(w->model().load.DemandTorque[5].str(), std::string(load ? "0" : "100"));
      usingTheWindowShowsNoBox();
    });
    QVERIFY(ran);
    QCOMPARE(s->errors.size(), 1);
    // As for a file that cannot be read: the path stays remembered.
    QCOMPARE(QString::fromStdString(w->model().motor_path), motorPath);
    QCOMPARE(QString::fromStdString(w->model().load_path), loadPath);
  }

  // A motor whose full-load torque cannot be derived (line frequency 0):
  // the plate shows the record with no torque, the verdicts and the chart
  // are cleared rather than left from the motor before, the error is shown
  // once naming the file and the field, and the motor editor opens so the
  // frequency can be put right.
  void zeroFrequencyNeverLocksTheEditor() {
    TMotorData zero = motor600();
    zero.Frequency.assign("0");
    zero.Manufacturer.assign("Zero");
    const QString zeroPath = writeMotor(QStringLiteral("zero.mot"), zero);
    const QString motorPath = writeMotor(QStringLiteral("m.mot"), motor600());
    remember(motorPath, writeLoad(QStringLiteral("l.lod"), loadOf("100")));
    open([&] {
      QCOMPARE(w->verdictSoftStarter->text(), QStringLiteral("Constant Current Soft Starter at 445%"));
      s->openAnswers << zeroPath;
      trigger(w->openMotorItem);
      QCOMPARE(s->errors, QStringList{zeroPath + QStringLiteral(": Line frequency: '0' gives no full-load torque")});
      // Read and shown: the path is the new file's.
      QCOMPARE(QString::fromStdString(w->model().motor_path), zeroPath);
      QCOMPARE(w->MotManDes->text(), QStringLiteral("Zero"));
      QCOMPARE(w->MotFreqDes->text(), QStringLiteral("0 Hz"));
      QCOMPARE(w->MotTorqueDes->text(), QString());
      for (QLabel* v : {w->verdictSoftStarter, w->verdictStarDelta, w->verdictAutotransformer})
        QCOMPARE(v->text(), QString());
      QVERIFY(linesIn(*chart(), qtColour(kCurrentColour)).size() <= 1);  // no curve above the axis
      for (const TStartPoint& p : w->model().analysis.starter_curve) QCOMPARE(p.Current, 0.0);

      // The editor opens on the record, with no full-load torque.
      QString torqueShown = QStringLiteral("unseen");
      s->modalScripts << [&](QDialog&) {
        QCOMPARE(m->freq->text(), QStringLiteral("0"));
        QCOMPARE(m->MotorMan->text(), QStringLiteral("Zero"));
        torqueShown = m->OutTorque->text();
        m->freq->setText(QStringLiteral("50"));
      };
      trigger(w->editMotorItem);
      QCOMPARE(torqueShown, QString());
      QCOMPARE(s->errors.size(), 1);
      QCOMPARE(w->MotTorqueDes->text(), QStringLiteral("64 NM"));
      QCOMPARE(w->verdictSoftStarter->text(), QStringLiteral("Constant Current Soft Starter at 445%"));

      // Put back to 0, the editor is not left: the fault is said once, on
      // the field, and the editor stays until the frequency is put right.
      bool stayed = false;
      s->modalScripts << [&](QDialog&) {
        m->freq->setText(QStringLiteral("0"));
        m->close();
        stayed = m->isVisible();
        m->freq->setText(QStringLiteral("60"));
      };
      trigger(w->editMotorItem);
      QVERIFY(stayed);
      QCOMPARE(s->errors.size(), 2);
      QCOMPARE(s->errors.last(), QStringLiteral("Line frequency: '0' gives no full-load torque"));
      QCOMPARE(w->MotTorqueDes->text(), QStringLiteral("53.3333333333333 NM"));
      w->repaint();
      QCoreApplication::processEvents();
      QCOMPARE(s->errors.size(), 2);
    });

    // Remembered, it is said once at the next opening and the editor opens.
    s->errors.clear();
    remember(zeroPath, QString());
    openFromMenu([&] {
      QCOMPARE(s->errors, QStringList{zeroPath + QStringLiteral(": Line frequency: '0' gives no full-load torque")});
      QCOMPARE(w->MotTorqueDes->text(), QString());
      w->repaint();
      QCoreApplication::processEvents();
      QCOMPARE(s->errors.size(), 1);
      // Said once: a starter chosen finds the results cleared, without a
      // word more.
      trigger(w->findChild<QAction*>(QStringLiteral("N3001")));
      QCOMPARE(s->errors.size(), 1);
      QCOMPARE(w->verdictSoftStarter->text(), QString());
      s->modalScripts << [&](QDialog&) { m->freq->setText(QStringLiteral("60")); };
      trigger(w->editMotorItem);
      QCOMPARE(s->errors.size(), 1);
      QCOMPARE(w->MotTorqueDes->text(), QStringLiteral("53.3333333333333 NM"));
    });
  }

  // Motor files no one here wrote: the window says once which file and
  // field and why, as morvid-cli and Python say it, and computes nothing
  // with them; a current unit other than percent is amperes.
  void aMotorFileThatGivesNoStartIsNamed_data() {
    QTest::addColumn<int>("spoil");
    QTest::addColumn<QString>("said");  // after the file's path
    QTest::addColumn<bool>("opened");   // else refused as damaged, the motor before kept
    QTest::newRow("poles 7") << 0 << " is damaged and was not read: Poles holds '7', which is not 2, 4, 6, 8, 10 or 12."
                             << false;
    QTest::newRow("torque 1E+400") << 1
                                   << ": Torque at 30 % speed: '1E+400' is beyond 1E+9, the largest value a start takes"
                                   << true;
    QTest::newRow("0 A in current unit 7")
        << 2 << ": Full load current: '0' leaves the currents in amperes without a percentage" << true;
  }
  void aMotorFileThatGivesNoStartIsNamed() {
    QFETCH(int, spoil);
    QFETCH(QString, said);
    QFETCH(bool, opened);
    TMotorData odd = motor600();
    if (spoil == 0) odd.Poles = 7;
    if (spoil == 1) odd.StartTorque[3].assign("1E+400");
    if (spoil == 2) {
      odd.CurrentUnits = 7;
      odd.FullLoadCurrent.assign("0");
    }
    const QString oddPath = writeMotor(QStringLiteral("odd.mot"), odd);
    remember(writeMotor(QStringLiteral("m.mot"), motor600()), writeLoad(QStringLiteral("l.lod"), loadOf("100")));
    open([&] {
      s->openAnswers << oddPath;
      trigger(w->openMotorItem);
      QCOMPARE(s->errors.size(), 1);
      QVERIFY2(s->errors[0].contains(oddPath + said), qPrintable(s->errors[0]));
      trigger(w->findChild<QAction*>(QStringLiteral("N3001")));
      QCOMPARE(s->errors.size(), 1);
      QCOMPARE(w->verdictSoftStarter->text().isEmpty(), opened);
      QCOMPARE(QString::fromStdString(w->model().motor_path) == oddPath, opened);
    });
  }

  // 600 A of 20 A in a current unit outside the list is 3000 %, not 600 %.
  void aCurrentUnitOutsideTheListIsAmperes() {
    TMotorData odd = motor600();
    odd.CurrentUnits = 7;
    remember(writeMotor(QStringLiteral("odd.mot"), odd), writeLoad(QStringLiteral("l.lod"), loadOf("100")));
    open([&] {
      QVERIFY(s->errors.isEmpty());
      QCOMPARE(w->model().analysis.start_table[0].Current, 3000.0);
    });
  }

  // A save that fails leaves the remembered path as it was, for both kinds.
  void failedSaveKeepsThePath_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("load");
    QTest::newRow("motor") << "SaveMotorData1" << false;
    QTest::newRow("load") << "SaveLoadData2" << true;
  }
  void failedSaveKeepsThePath() {
    QFETCH(QString, item);
    QFETCH(bool, load);
    const QString motorPath = writeMotor(QStringLiteral("m.mot"), motor600());
    const QString loadPath = writeLoad(QStringLiteral("l.lod"), loadOf("100"));
    remember(motorPath, loadPath);
    open([&] {
      const Shown before = shown();
      s->saveAnswers << path(QStringLiteral("no-such-folder/x"));
      trigger(w->findChild<QAction*>(item));
      QCOMPARE(s->errors.size(), 1);
      QVERIFY(shown() == before);
    });
    w->SaveDefaultMotor();
    w->SaveDefaultLoad();
    QCOMPARE(QString::fromStdString(read_remembered_path(settingsFile(), load ? kLoadFileKey : kMotorFileKey)),
             load ? loadPath : motorPath);
  }
};

MORVID_TEST_MAIN(TestStartCurrent)
#include "tst_start_current.moc"
