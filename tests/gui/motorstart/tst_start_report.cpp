/*
 * Tests the printed motor starting report by filling the motor and load records and the starter
 * curve of a TStartCurrent window, triggering its print action, and checking what the scripted
 * services recorded. init builds fresh services, editors and window for every test, and cleanup
 * deletes them in reverse order. Helpers find recorded text entries by string and filter recorded
 * lines by pen colour. One test prints a real PDF and reads it back with pdftotext when that tool
 * is on the path.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/drawing/report_page.h"
#include "core/motorstart/start_chart_drawing.h"
#include "gui/common/settings_file.h"
#include "gui/motorstart/edit_load_data.h"
#include "gui/motorstart/edit_motor_data.h"
#include "gui/motorstart/start_current.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

// The printed starting report, on a recorded 4800 x 6600 page (LH 110,
// X1 480, X2 1600, X3 2400, top 880, bottom 4720, right 4560) and once as a
// real PDF.
class TestStartReport : public QObject {
  Q_OBJECT

 private:
  ScriptedServices* s = nullptr;
  TStartCurrent* w = nullptr;
  TEditMotorData* m = nullptr;
  TEditLoadData* l = nullptr;

  static Font times(int size) { return report_font(size); }

  // Names in the records, and a curve with one point worked out by hand:
  // 50 % speed, 450 % current, 150 % motor torque, 75 % load torque.
  void prepare() {
    w->model().motor.Manufacturer.assign("ACME");
    w->model().motor.Model.assign("M132");
    w->model().motor.RatedPower.assign("7.5");
    w->model().motor.PowerUnit.assign("HP");
    w->model().motor.FullLoadCurrent.assign("20");
    w->model().motor.Frequency.assign("50");
    w->model().load.Manufacturer.assign("Howden");
    w->model().load.Model.assign("HF-2200");
    w->model().load.LoadType.assign("Fan");
    w->model().load.LoadRating.assign("9 kW");
    w->model().starter = Starter::StarDelta;
    w->model().analysis.starter_curve = TStartCurve{};
    // Point i gets speed i + 1, so point 49 sits at 50 % speed; only that point gets current and
    // torques, and all others keep their TStartCurve{} defaults.
    for (int i = 0; i < 90; ++i) w->model().analysis.starter_curve[i].Speed = i + 1;
    w->model().analysis.starter_curve[49].Current = 450;
    w->model().analysis.starter_curve[49].MotorTorque = 150;
    w->model().analysis.starter_curve[49].LoadTorque = 75;
  }

  void print() {
    // Clearing first means counters, errors and lastDrawing reflect only this one print.
    s->clear();
    w->printItem->trigger();
  }

  const RecordedDrawing::Entry& text(const QString& t) {
    // A static empty entry keeps the returned reference valid when the text is missing, so the
    // comparison fails with a warning instead of dereferencing null.
    static const RecordedDrawing::Entry none{};
    const RecordedDrawing::Entry* e = s->lastDrawing ? s->lastDrawing->findText(t) : nullptr;
    if (!e) qWarning("missing text: %s", qPrintable(t));
    return e ? *e : none;
  }

  // Keeps the recorded order, so indices follow drawing order; needs lastDrawing to be non-null.
  QVector<RecordedDrawing::Entry> linesIn(const QColor& colour) const {
    QVector<RecordedDrawing::Entry> out;
    for (const auto& e : s->lastDrawing->lines())
      if (e.pen.color == colour) out << e;
    return out;
  }

 private slots:
  void init() {
    // Removing the settings file makes every test start without saved settings.
    QFile::remove(settingsFilePath());
    s = new ScriptedServices;
    m = new TEditMotorData;
    l = new TEditLoadData;
    // The window holds the motor and load editors, which is why cleanup deletes it before them.
    w = new TStartCurrent(*m, *l);
  }
  void cleanup() {
    delete w;
    delete l;
    delete m;
    delete s;
  }

  void titlesAndTextBlock() {
    prepare();
    print();
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(s->printerSetups, 1);
    QCOMPARE(s->documentsEnded, QStringList{QStringLiteral("Motor Starting Curves")});

    // A separate drawing used only to measure text, so expected positions follow the same widths
    // and heights the report gets.
    RecordedDrawing measure(600);
    measure.setFont(times(18));
    const auto& title = text(QStringLiteral("Motor Starting Curves"));
    // Centred on x 2400, half of the 4800 page width: x = 2400 - width / 2.
    QCOMPARE(title.at, QPoint(2400 - measure.textWidth(QStringLiteral("Motor Starting Curves")) / 2, 330));
    QCOMPARE(title.size, 18);
    measure.setFont(times(14));
    const auto& chartTitle = text(QStringLiteral("  Star / Delta Starter"));
    QCOMPARE(chartTitle.at, QPoint(2400 - measure.textWidth(QStringLiteral("  Star / Delta Starter")) / 2, 550));
    QCOMPARE(chartTitle.size, 14);

    struct Line {
      const char* text;
      QPoint at;
    };
    // The block starts at bottom + 7 LH = 5490; s = 146; 2 LH = 220.
    const Line lines[] = {
        {"Motor          :", {480, 5490}}, {"ACME", {1600, 5490}},           {"M132", {2400, 5490}},
        {"7.5 HP", {1600, 5636}},          {"20 Amps  50 Hz", {2400, 5636}}, {"Load           :", {480, 5856}},
        {"Howden", {1600, 5856}},          {"HF-2200", {2400, 5856}},        {"Fan 9 kW", {1600, 6002}},
    };
    for (const Line& line : lines) {
      const auto& e = text(QLatin1String(line.text));
      QCOMPARE(e.at, line.at);
      QCOMPARE(e.size, 12);
      QCOMPARE(e.color, QColor(Qt::black));
    }
    QCOMPARE(s->lastDrawing->font().face, std::string("Times New Roman"));
  }

  void chartOnThePage() {
    prepare();
    print();
    // Black lines in drawing order: the four frame sides first, then the tick marks.
    const auto black = linesIn(QColor(Qt::black));
    // The closed frame, 6 pixels wide.
    const QPoint frame[] = {{480, 880}, {480, 4720}, {4560, 4720}, {4560, 880}, {480, 880}};
    // Five points give four segments, each from frame[i] to frame[i + 1].
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(black[i].from, frame[i]);
      QCOMPARE(black[i].at, frame[i + 1]);
      QCOMPARE(black[i].pen.width, 6);
    }
    RecordedDrawing measure(600);
    measure.setFont(times(12));
    const int w0 = measure.textWidth(QStringLiteral("0"));
    const int h = measure.textHeight(QStringLiteral("10")) / 2;
    // Current ticks every (4720 - 880) div 9 = 426 from the top, speed every
    // 4080 div 10 = 408, torque every 3840 div 6 = 640.
    QCOMPARE(black[4].from, QPoint(480, 1306));
    QCOMPARE(black[4].at, QPoint(480 + w0, 1306));
    // Index 12 is the first speed tick, after 4 frame sides and 8 current ticks: x = 480 + 408 =
    // 888, rising w0 from the bottom.
    QCOMPARE(black[12].from, QPoint(888, 4720));
    QCOMPARE(black[12].at, QPoint(888, 4720 - w0));
    // Index 21 = 4 + 8 + 9 is the first torque tick on the right edge, at y = 880 + 640 = 1520,
    // pointing inward.
    QCOMPARE(black[21].from, QPoint(4560, 1520));
    QCOMPARE(black[21].at, QPoint(4560 - w0, 1520));
    // 9 current intervals give 8 inner ticks, 10 speed intervals give 9 and 6 torque intervals
    // give 5.
    QCOMPARE(black.size(), 4 + 8 + 9 + 5);
    // Labels are raised by half their height h so they centre on their tick.
    QCOMPARE(text(QStringLiteral(" 100")).at, QPoint(480 - measure.textWidth(QStringLiteral("10000")), 4288 - h));
    QCOMPARE(text(QStringLiteral("  0")).at, QPoint(480 - measure.textWidth(QStringLiteral("000")), 4720 - h));
    // "90" is centred under x = 480 + 90 x 4080 div 100 = 4152 and sits h below the bottom edge.
    QCOMPARE(text(QStringLiteral("90")).at, QPoint(4152 - measure.textWidth(QStringLiteral("90")) / 2, 4720 + h));
    QCOMPARE(text(QStringLiteral("250")).at, QPoint(4560 + w0, 1520 - h));
    QCOMPARE(text(QStringLiteral(" 100")).size, 12);

    measure.setFont(times(10));
    const auto& current = text(QStringLiteral("Current (%FLC)"));
    // Axis titles are 10 pt and two half-heights above the frame top; the speed title is centred
    // at (480 + 4560) / 2 = 2520, 4h below the bottom.
    QCOMPARE(current.at, QPoint(480 - measure.textWidth(QStringLiteral("Current (%FLC)")) / 2, 880 - 2 * h));
    QCOMPARE(current.size, 10);
    QCOMPARE(text(QStringLiteral("Torque (%FLT)")).at,
             QPoint(4560 - measure.textWidth(QStringLiteral("Torque (%F")), 880 - 2 * h));
    QCOMPARE(text(QStringLiteral("Rotor Speed (%)")).at,
             QPoint(2520 - measure.textWidth(QStringLiteral("Rotor Speed (%)")) / 2, 4720 + 4 * h));

    // 50 % speed: x = 480 + 50 x 4080 div 100 = 2520; 450 % of 900 and
    // 150 % of 300: y = 4720 - 1920 = 2800; 75 % of 300: y = 3760.
    const auto red = linesIn(qtColour(kCurrentColour));
    QCOMPARE(red.size(), 1);
    QCOMPARE(red[0].from, QPoint(480, 4720));
    QCOMPARE(red[0].at, QPoint(2520, 2800));
    // Current is solid at width 8, motor torque dotted at 4 and load torque dashed at 6.
    QCOMPARE(red[0].pen.width, 8);
    QCOMPARE(red[0].pen.style, Qt::SolidLine);
    const auto blue = linesIn(qtColour(kMotorTorqueColour));
    QCOMPARE(blue.size(), 1);
    QCOMPARE(blue[0].at, QPoint(2520, 2800));
    QCOMPARE(blue[0].pen.width, 4);
    QCOMPARE(blue[0].pen.style, Qt::DotLine);
    const auto green = linesIn(qtColour(kLoadTorqueColour));
    // One load segment per curve point; the last ends at speed 90 on the bottom edge because its
    // load torque is zero.
    QCOMPARE(green.size(), 90);
    QCOMPARE(green[0].from, QPoint(480, 4720));
    QCOMPARE(green[49].at, QPoint(2520, 3760));
    QCOMPARE(green[89].at, QPoint(480 + 90 * 4080 / 100, 4720));
    QCOMPARE(green[0].pen.width, 6);
    QCOMPARE(green[0].pen.style, Qt::DashLine);
  }

  void cancelledSetUpPrintsNothing() {
    prepare();
    // Declining the printer setup still counts one setup, but no document is begun and nothing is
    // drawn.
    s->printerSetupAnswer = false;
    print();
    QCOMPARE(s->printerSetups, 1);
    QVERIFY(s->documentsBegun.isEmpty());
    QVERIFY(!s->lastDrawing);
  }

  void aPrinterThatCannotBeginIsReported() {
    prepare();
    // In Fail mode the printer failure text is reported as the only error and no document is
    // ended.
    s->printerMode = ScriptedServices::PrinterMode::Fail;
    s->printerFailure = QStringLiteral("No printer is available.");
    print();
    QCOMPARE(s->errors, QStringList{QStringLiteral("No printer is available.")});
    QVERIFY(s->documentsEnded.isEmpty());
  }

  void realPdfReadsBack() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // pdftotext is searched on the path; without it the test is skipped rather than failed.
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    prepare();
    s->printerMode = ScriptedServices::PrinterMode::Pdf;
    // The PDF goes inside the temporary directory, which is removed when dir leaves scope.
    s->pdfPath = dir.filePath(QStringLiteral("start.pdf"));
    print();
    QVERIFY2(s->errors.isEmpty(), qPrintable(s->errors.join(QLatin1Char('\n'))));
    QCOMPARE(s->documentsEnded.size(), 1);
    QProcess p;
    // -layout keeps the page layout, and "-" sends the text to standard output.
    p.start(pdftotext, {QStringLiteral("-layout"), s->pdfPath, QStringLiteral("-")});
    // Waits up to 30 seconds for pdftotext to finish.
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected :
         {"Motor Starting Curves", "Star / Delta Starter", "Current (%FLC)", "Torque (%FLT)", "Rotor Speed (%)",
          "Motor", "ACME", "M132", "7.5 HP", "20 Amps", "50 Hz", "Load", "Howden", "HF-2200", "Fan 9 kW", "800", "250"})
      QVERIFY2(out.contains(QLatin1String(expected)), expected);
    // pdftotext ends each page with a form feed, so exactly one means a single-page report.
    QCOMPARE(out.count(QLatin1Char('\f')), 1);
  }
};

MORVID_TEST_MAIN(TestStartReport)
#include "tst_start_report.moc"
