#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "core/ventilation/fan_chart.h"
#include "core/ventilation/operating_point.h"
#include "gui/app/form1.h"
#include "gui/common/examples_folder.h"
#include "gui/common/paint_area.h"
#include "gui/common/settings_file.h"
#include "gui/motorstart/start_current.h"
#include "gui/ventilation/airflow_data.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;

// The example data files as a first-time user meets them: each opened from
// the examples folder through its window's open command, showing what the
// README and the manual page promise of it.
class TestExampleFiles : public QObject {
  Q_OBJECT

  static QString example(const char* name) { return QStringLiteral(MORVID_EXAMPLES_DIR "/") + QLatin1String(name); }

  static bool isRed(const QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(Qt::red); }

  // The number captured by `pattern` in a chart's description; NaN when
  // the description does not have it.
  static double figure(const QWidget* chart, const QString& pattern) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(chart->accessibleDescription());
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
  }

 private slots:
  void init() {
    QFile::remove(settingsFilePath());
    setExamplesFolder(QStringLiteral(MORVID_EXAMPLES_DIR));
  }
  void cleanup() { setExamplesFolder(QString()); }

  // The motor with each load: the motor's plate, the three verdicts, and
  // whether the chosen starter brings it up to 90 % speed (a soft starter
  // below the current its verdict names stalls the motor).
  void motorStarting_data() {
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("softVerdict");
    QTest::addColumn<QString>("starDeltaVerdict");
    QTest::addColumn<bool>("starDeltaSuitable");
    QTest::addColumn<QString>("autoVerdict");
    QTest::addColumn<QString>("starter");  // the Starter menu item chosen
    QTest::addColumn<bool>("runsUp");
    // The line voltage the start needs, as the verdicts bound it: a 66 % tap
    // and a star/delta starter for the pump, an 80 % tap for the conveyor.
    QTest::addColumn<double>("leastVoltage");
    QTest::addColumn<double>("mostVoltage");

    const QString pumpSoft = QStringLiteral("Constant Current Soft Starter at 227%");
    const QString suitable = QStringLiteral("Star / Delta (Wye / Delta) starter");
    const QString pumpAuto = QStringLiteral("Auto Transformer on the 66% tap");
    for (const auto& [starter, runs] : {std::pair{"MinimumStartCurrent1", true}, std::pair{"StarDelta1", true},
                                        std::pair{"N661", true}, std::pair{"N2501", true}, std::pair{"N2001", false}})
      QTest::addRow("pump, %s", starter) << "centrifugal-pump.lod" << pumpSoft << suitable << true << pumpAuto
                                         << starter << runs << 50.0 << 58.0;

    const QString conveyorSoft = QStringLiteral("Constant Current Soft Starter at 504%");
    const QString notSuitable = QStringLiteral("Star / Delta (Wye / Delta) starter not suitable");
    const QString conveyorAuto = QStringLiteral("Auto Transformer on the 80% tap");
    for (const auto& [starter, runs] : {std::pair{"MinimumStartCurrent1", true}, std::pair{"N801", true},
                                        std::pair{"N5501", true}, std::pair{"N2001", false}})
      QTest::addRow("conveyor, %s", starter) << "belt-conveyor.lod" << conveyorSoft << notSuitable << false
                                             << conveyorAuto << starter << runs << 66.0 << 80.0;
  }
  void motorStarting() {
    QFETCH(QString, load);
    QFETCH(QString, softVerdict);
    QFETCH(QString, starDeltaVerdict);
    QFETCH(bool, starDeltaSuitable);
    QFETCH(QString, autoVerdict);
    QFETCH(QString, starter);
    QFETCH(bool, runsUp);
    QFETCH(double, leastVoltage);
    QFETCH(double, mostVoltage);

    testing::AppFixture f;
    TStartCurrent* w = f.w.StartCurrent;
    f.services.openAnswers << example("motor-7.5kw-4-pole.mot") << QStringLiteral(MORVID_EXAMPLES_DIR "/") + load;
    f.services.modalScripts << [&](QDialog&) {
      w->openMotorItem->trigger();
      w->openLoadItem->trigger();
      QCOMPARE(f.services.openDialogs.size(), 2);
      for (const FileDialogOptions& o : f.services.openDialogs)
        QCOMPARE(o.initialDir, QStringLiteral(MORVID_EXAMPLES_DIR));

      QCOMPARE(w->MotRatDes->text(), QStringLiteral("7.5 KW"));
      QCOMPARE(w->MotSpeedDes->text(), QStringLiteral("4 Poles"));
      QCOMPARE(w->MotCurDes->text(), QStringLiteral("14.5 Amps"));
      QCOMPARE(w->MotTorqueDes->text(), QStringLiteral("48 NM"));

      QCOMPARE(w->verdictSoftStarter->text(), softVerdict);
      QVERIFY(!isRed(w->verdictSoftStarter));
      QCOMPARE(w->verdictStarDelta->text(), starDeltaVerdict);
      QCOMPARE(isRed(w->verdictStarDelta), !starDeltaSuitable);
      QCOMPARE(w->verdictAutotransformer->text(), autoVerdict);
      QVERIFY(!isRed(w->verdictAutotransformer));

      w->findChild<QAction*>(starter)->trigger();
      // A stalled motor draws no current from the stall on.
      const bool runs = w->model().analysis.starter_curve.back().Current > 0 &&
                        w->model().analysis.starter_curve.back().MotorTorque > 0;
      QCOMPARE(runs, runsUp);

      // The chart tells a screen reader the starter drawn, the verdicts and
      // their figures: the current limit the soft starter verdict names, and
      // a voltage within what the verdicts allow.
      const QString chart = w->chart->accessibleDescription();
      QVERIFY2(chart.startsWith(w->Graph->text().trimmed() + QLatin1Char('.')), qPrintable(chart));
      for (const QLabel* verdict : {w->verdictSoftStarter, w->verdictStarDelta, w->verdictAutotransformer})
        QVERIFY2(chart.contains(verdict->text()), qPrintable(chart));
      const QString limit = QRegularExpression(QStringLiteral("at (\\d+)%")).match(softVerdict).captured(1);
      QCOMPARE(figure(w->chart, QStringLiteral("current limit of (\\d+) %")), limit.toDouble());
      const double voltage = figure(w->chart, QStringLiteral("and (\\d+) % of line voltage"));
      QVERIFY2(voltage >= leastVoltage && voltage <= mostVoltage, qPrintable(chart));
    };
    f.w.Form1->startCurrentItem->trigger();
    QVERIFY2(f.services.errors.isEmpty(), qPrintable(f.services.errors.join(QLatin1Char('\n'))));
    QCOMPARE(f.services.modalShown.size(), 1);
  }

  // The fan on the heatsink: both curves lie inside the chart's scales and
  // cross once, near 160 m3/h and 70 Pa.
  void coolingFan() {
    testing::AppFixture f;
    TCoolingFan* w = f.w.CoolingFan;
    f.services.openAnswers << example("axial-fan-120mm.fan") << example("finned-heatsink-200mm.hs");
    f.services.modalScripts << [&](QDialog&) {
      w->loadFanItem->trigger();
      w->loadHeatsinkItem->trigger();
      QCOMPARE(w->EFanManufacturer->text(), QStringLiteral("Example"));
      QCOMPARE(w->EHSSize->text(), QStringLiteral("200 mm"));
    };
    f.w.Form1->coolingFanItem->trigger();
    QVERIFY2(f.services.errors.isEmpty(), qPrintable(f.services.errors.join(QLatin1Char('\n'))));
    QCOMPARE(f.services.openDialogs.size(), 2);

    for (const auto& curve :
         {fan_curve_points(f.w.CoolingFan->model().fan), heatsink_curve_points(f.w.CoolingFan->model().heatsink)}) {
      QCOMPARE(curve.size(), kAirflowPoints);
      for (const CurvePoint& p : curve) {
        QVERIFY(p.flow >= 0 && p.flow <= kChartFullFlow);
        QVERIFY(p.pressure >= 0 && p.pressure <= kChartFullPressure);
      }
    }
    const OperatingPoint op = find_operating_point(f.w.CoolingFan->model().fan, f.w.CoolingFan->model().heatsink);
    QCOMPARE(op.crossings.size(), std::size_t{1});
    const CurveCrossing& at = op.crossings.front();
    QVERIFY2(at.flow > 155 && at.flow < 165, qPrintable(QString::number(double(at.flow))));
    QVERIFY2(at.pressure > 65 && at.pressure < 75, qPrintable(QString::number(double(at.pressure))));

    // A screen reader hears the same: the fan, the heatsink and that point.
    const QString chart = w->chart->accessibleDescription();
    QVERIFY2(chart.startsWith(QStringLiteral("Fan Example")), qPrintable(chart));
    QVERIFY2(chart.contains(QStringLiteral("200 mm")), qPrintable(chart));
    const double flow = figure(w->chart, QStringLiteral("Operating point ([\\d.]+) m3/h"));
    const double pressure = figure(w->chart, QStringLiteral("m3/h at ([\\d.]+) Pa"));
    QVERIFY2(flow > 155 && flow < 165, qPrintable(chart));
    QVERIFY2(pressure > 65 && pressure < 75, qPrintable(chart));
  }
};

MORVID_TEST_MAIN(TestExampleFiles)
#include "tst_example_files.moc"
