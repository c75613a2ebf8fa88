/*
 * Writes each report twice on the same sheet and checks that both PDFs give the same text. The
 * windows' own PDF comes from writeReportPdf with a page layout built from the command-line sheet.
 * The command-line PDF is the picture library's bytes written to disk. Both files are read back by
 * pdftotext, plain and with -layout, and the two texts must match. init creates fresh scripted
 * services and removes the settings file before each test, and cleanup deletes those services.
 */
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "api/picture_inputs.h"
#include "core/motorstart/start_report_page.h"
#include "core/ventilation/fan_drawings.h"
#include "gui/common/report_commands.h"
#include "gui/common/settings_file.h"
#include "gui/motorstart/edit_load_data.h"
#include "gui/motorstart/edit_motor_data.h"
#include "gui/motorstart/start_current.h"
#include "gui/ventilation/airflow_editors.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"
#include "picture/documents.h"

using namespace morvid;

// The reports morvid-cli and Python write (painted by cairo) against the
// windows' own saved PDF of the same records (painted by Qt), on the same
// sheet: read back by pdftotext, they hold the same text.
class TestReportPictures : public QObject {
  Q_OBJECT

 private:
  // Created in init and deleted in cleanup, so each test function gets its own instance.
  ScriptedServices* s = nullptr;

  // A failed or timed-out run returns a fixed message instead of an empty string, so two failed
  // runs never compare equal as empty text, and the compare check shows the cause.
  static QString pdfText(const QString& path, bool layout) {
    QProcess p;
    QStringList args;
    if (layout) args << QStringLiteral("-layout");
    args << path << QStringLiteral("-");
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("pdftotext failed");
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // The sheet the command-line reports are laid out on, as a page layout.
  static QPageLayout layoutOf(const std::string& paper, const std::string& orientation) {
    const api::ReportSheet sheet = api::report_sheet(paper, orientation);
    // Sheet margins are counted in report dots; multiplying by 72 / kReportDpi turns them into PDF
    // points.
    const double point = 72.0 / api::kReportDpi;
    // Any paper other than "A4" is treated as Letter, and any orientation other than "portrait" as
    // landscape. The left and top margins are reused for the right and bottom.
    return QPageLayout(QPageSize(paper == "A4" ? QPageSize::A4 : QPageSize::Letter),
                       orientation == "portrait" ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(sheet.left * point, sheet.top * point, sheet.left * point, sheet.top * point),
                       QPageLayout::Point);
  }

  static void writeCliPicture(const QString& path, const std::string& bytes) {
    QFile file(path);
    // A failing QVERIFY here returns only from this helper; the test is still marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // The windows file must exist and its text must contain "Curves", so an empty read cannot make
  // the two texts agree. The command-line text must then equal it in both the plain and the layout
  // reading.
  void compare(const QString& windows, const QString& cli) {
    QVERIFY(QFile::exists(windows));
    for (const bool layout : {false, true}) {
      const QString a = pdfText(windows, layout);
      const QString b = pdfText(cli, layout);
      QVERIFY2(a.contains(QLatin1String("Curves")), qPrintable(a));
      QCOMPARE(b, a);
    }
  }

 private slots:
  void init() {
    // QSKIP in init skips the test function it runs before.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
    QFile::remove(settingsFilePath());
    s = new ScriptedServices;
  }
  void cleanup() {
    delete s;
    s = nullptr;
  }

  void startReport_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("orientation");
    QTest::newRow("A4 portrait") << QStringLiteral("A4") << QStringLiteral("portrait");
    QTest::newRow("Letter landscape") << QStringLiteral("Letter") << QStringLiteral("landscape");
  }
  void startReport() {
    QFETCH(QString, paper);
    QFETCH(QString, orientation);
    TMotorData m;
    m.Manufacturer.assign("ACME");
    m.Model.assign("M132");
    m.RatedPower.assign("7.5");
    m.PowerUnit.assign("KW");
    m.Poles = 4;
    m.FullLoadCurrent.assign("14.5");
    m.Frequency.assign("50");
    // Ten points of the motor's starting current and torque, stored as text in the motor record
    // just as the editors would hold them.
    const char* current[] = {"650", "640", "630", "615", "600", "580", "550", "500", "420", "250"};
    const char* torque[] = {"220", "210", "200", "195", "200", "210", "230", "260", "275", "200"};
    TLoadData l;
    l.Manufacturer.assign("Howden");
    l.Model.assign("HF-2200");
    l.LoadType.assign("Fan");
    l.LoadRating.assign("9 kW");
    for (std::size_t k = 0; k < 10; ++k) {
      m.StartCurrent[k].assign(current[k]);
      m.StartTorque[k].assign(torque[k]);
      // The load's demand torque rises by 9 per point, from 10 to 91.
      l.DemandTorque[k].assign(std::to_string(10 + 9 * k));
    }
    const MotorStartModel records = model_of_records(m, l, soft_starter(300));

    TEditMotorData motorEditor;
    TEditLoadData loadEditor;
    TStartCurrent w(motorEditor, loadEditor);
    w.model() = records;
    // The window gets a copy of the same records and is recalculated, so its report page is drawn
    // from analysed data as well.
    w.model().recalculate();
    QTemporaryDir dir;
    const QString windows = dir.filePath(QStringLiteral("windows.pdf"));
    writeReportPdf(windows, QString::fromUtf8(kStartReportTitle), w.reportPage(),
                   layoutOf(paper.toStdString(), orientation.toStdString()));

    const QString cli = dir.filePath(QStringLiteral("cli.pdf"));
    // The command-line report is drawn from the same records and their analysis on the same sheet,
    // as PDF bytes.
    writeCliPicture(cli,
                    picture::start_report_picture(records, records.analyse(),
                                                  api::report_sheet(paper.toStdString(), orientation.toStdString()),
                                                  picture::PictureFormat::Pdf));
    compare(windows, cli);
  }

  // Only A4 upright is checked for the fan. There are eleven points: the fan falls from 150 Pa by
  // 15 per step as its flow rises by 25, and the heatsink rises as 0.4 k squared, up to 40 Pa at
  // flow 250.
  void fanReport() {
    TEditFanData fanEditor;
    TEditHSData heatsinkEditor;
    TCoolingFan w(fanEditor, heatsinkEditor);
    TFanData& fan = w.model().fan;
    THSData& heatsink = w.model().heatsink;
    fan.FanMan.assign("Ventilatorwerk");
    fan.FanType.assign("EB-120");
    heatsink.HSMan.assign("Alu Profil");
    heatsink.HSType.assign("HS-40");
    heatsink.HSSize.assign("200 mm");
    for (std::size_t k = 0; k < 11; ++k) {
      fan.AirFlow[k] = 25.0 * static_cast<double>(k);
      fan.AirPress[k] = 150 - 15.0 * static_cast<double>(k);
      heatsink.AirFlow[k] = static_cast<float>(25 * k);
      heatsink.AirPress[k] = static_cast<float>(0.4 * static_cast<double>(k * k));
    }
    QTemporaryDir dir;
    const QString windows = dir.filePath(QStringLiteral("windows.pdf"));
    writeReportPdf(windows, QString::fromUtf8(kFanReportTitle), w.reportPage(), layoutOf("A4", "portrait"));
    const QString cli = dir.filePath(QStringLiteral("cli.pdf"));
    // Both reports read the same fan and heatsink records, the ones the window holds.
    writeCliPicture(cli, picture::fan_report_picture(fan, heatsink, api::report_sheet("A4", "portrait"),
                                                     picture::PictureFormat::Pdf));
    compare(windows, cli);
  }
};

MORVID_TEST_MAIN(TestReportPictures)
#include "tst_report_pictures.moc"
