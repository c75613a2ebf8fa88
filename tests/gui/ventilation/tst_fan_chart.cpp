/*
 * Checks the fan chart drawing, both as a recorded list of drawing operations and as painted
 * pixels, and the printed report. fan_chart_drawing builds the drawing from a fan record, a
 * heatsink record, a size and a text measure. RecordedDrawing plays it against a set of surface
 * colours and keeps every fill, line, font and text with its position, pen and brush, which the
 * tests select by colour and width. Report tests go through the window's print command and the
 * fixture's scripted printer, which keeps the last drawing and the documents begun and ended. One
 * test prints to a real PDF and reads it back with pdftotext.
 */
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#include "core/drawing/report_page.h"
#include "core/ventilation/fan_drawings.h"
#include "gui/common/drawing_painter.h"
#include "gui/common/paint_area.h"
#include "gui/ventilation/airflow_data.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/app_fixture.h"
#include "kit/recorded_drawing.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;
using Entry = RecordedDrawing::Entry;
using Op = RecordedDrawing::Op;

namespace {

// The button face colour given to the screen palette, so the clearing fill and the label
// backgrounds can be checked against it.
const QColor kFace(0xEF, 0xEF, 0xEF);

// The application's palette with that button face.
QPalette screenPalette() {
  QPalette p;
  p.setColor(QPalette::Button, kFace);
  return p;
}

// Five points on a straight line from (0, 200) to (400, 0); the later rows keep their zero
// defaults.
TFanData sampleFan() {
  TFanData fan;
  const double flows[] = {0, 100, 200, 300, 400};
  const double pressures[] = {200, 150, 100, 50, 0};
  for (std::size_t i = 0; i < 5; ++i) {
    fan.AirFlow[i] = flows[i];
    fan.AirPress[i] = pressures[i];
  }
  fan.FanMan = "Papst";
  fan.FanType = "4412 FN";
  return fan;
}

// Rows 2 and 4 have a zero and a negative flow, and their 99 pressures would stand out if they
// were ever drawn.
THSData sampleHeatsink() {
  THSData hs;
  const float flows[] = {0, 100, 0, 200, -5, 300};
  const float pressures[] = {0, 10, 99, 40, 99, 90};
  for (std::size_t i = 0; i < 6; ++i) {
    hs.AirFlow[i] = flows[i];
    hs.AirPress[i] = pressures[i];
  }
  hs.HSMan = "Fischer";
  hs.HSType = "SK 89";
  hs.HSSize = "200 mm";
  return hs;
}

// The lines drawn in one colour, as (from, to) pairs.
QVector<QPair<QPoint, QPoint>> linesIn(const RecordedDrawing& c, const QColor& colour, int width) {
  QVector<QPair<QPoint, QPoint>> out;
  for (const Entry& e : c.lines())
    if (e.pen.color == colour && e.pen.width == width) out.push_back({e.from, e.at});
  return out;
}

}  // namespace

// The chart on screen (recorded on a 489 by 453 area, and painted), and the
// printed report on a recorded 4800 by 6600 page and on a real PDF.
class TestFanChart : public QObject {
  Q_OBJECT

 private:
  // When the text is missing it warns and returns an empty entry, so the caller's comparison fails
  // instead of reading through a null pointer.
  const Entry& text(const RecordedDrawing& c, const QString& t) {
    static const Entry none{};
    const Entry* e = c.findText(t);
    if (!e) qWarning("missing text: '%s'", qPrintable(t));
    return e ? *e : none;
  }

 private slots:
  // Empty records draw only the frame, the ticks and the labels.
  void screenFrameTicksAndLabels() {
    RecordedDrawing c(96);
    c.record(fan_chart_drawing(TFanData{}, THSData{}, 489, 453, c.measure()), SurfaceColours::screen(screenPalette()));
    const auto& entries = c.entries();
    // ClearCanvas: the whole area in the button face.
    QCOMPARE(entries[1].op, Op::Fill);
    QCOMPARE(entries[1].rect, QRect(0, 0, 489, 453));
    QCOMPARE(entries[1].brush.color, kFace);

    // t is the tick length, the width of "0"; h is half a text height, the amount labels are
    // raised to centre them on their ticks.
    const int t = c.textWidth(QStringLiteral("0"));
    const int h = c.textHeight(QStringLiteral("10")) / 2;
    const QVector<QPair<QPoint, QPoint>> black = linesIn(c, Qt::black, 1);
    // The frame as one closed line, then 9 pressure ticks, then 9 flow ticks.
    const QVector<QPair<QPoint, QPoint>> frame = {
        {{48, 0}, {48, 407}}, {{48, 407}, {488, 407}}, {{488, 407}, {488, 0}}, {{488, 0}, {48, 0}}};
    QCOMPARE(black.mid(0, 4), frame);
    // Nine pressure ticks every 40 px down from the top, and nine flow ticks every 44 px from x =
    // 48, since the frame is 440 px wide.
    for (int i = 1; i <= 9; ++i) {
      QCOMPARE(black[3 + i], qMakePair(QPoint(48, 40 * i), QPoint(48 + t, 40 * i)));
      QCOMPARE(black[12 + i], qMakePair(QPoint(48 + 44 * i, 407), QPoint(48 + 44 * i, 407 - t)));
    }

    // A pressure label ends where the value's digits followed by "00" would end at the frame: "
    // 0" starts the width of "000" left of x = 48.
    const Entry& zero = text(c, QStringLiteral("  0"));
    QCOMPARE(zero.at, QPoint(48 - c.textWidth(QStringLiteral("000")), 407 - h));
    QCOMPARE(zero.textBackground, kFace);
    QCOMPARE(text(c, QStringLiteral("  20")).at, QPoint(48 - c.textWidth(QStringLiteral("2000")), 360 - h));
    QCOMPARE(text(c, QStringLiteral(" 100")).at, QPoint(48 - c.textWidth(QStringLiteral("10000")), 200 - h));
    QCOMPARE(text(c, QStringLiteral(" 180")).at, QPoint(48 - c.textWidth(QStringLiteral("18000")), 40 - h));
    // The flow label 40 sits on the tick at 92, shifted left by half the width of "20".
    QCOMPARE(text(c, QStringLiteral("40")).at, QPoint(92 - c.textWidth(QStringLiteral("20")) / 2, 407 + h));
    QCOMPARE(text(c, QStringLiteral("120")).at, QPoint(180 - c.textWidth(QStringLiteral("60")) / 2, 407 + h));
    QCOMPARE(text(c, QStringLiteral("360")).at, QPoint(444 - c.textWidth(QStringLiteral("180")) / 2, 407 + h));
    // No 200 Pa, 0 or 400 m3/h label, no titles, no legend.
    QCOMPARE(c.texts().size(), 19);
    QVERIFY(!c.texts().contains(QStringLiteral(" 200")));
    QVERIFY(!c.texts().contains(QStringLiteral("400")));
  }

  void screenCurves() {
    RecordedDrawing c(96);
    c.record(fan_chart_drawing(sampleFan(), sampleHeatsink(), 489, 453, c.measure()),
             SurfaceColours::screen(screenPalette()));
    const QVector<QPair<QPoint, QPoint>> black = linesIn(c, Qt::black, 1);
    // The first 22 black lines are the 4 frame edges and 18 ticks; everything after them is the
    // fan curve.
    const QVector<QPair<QPoint, QPoint>> fan = black.mid(22);
    // Every point joined, rows 5 to 10 at (0, 0) back at the origin.
    QCOMPARE(fan.size(), 10);
    // Flow 100 maps to 48 + 100·440/400 = 158, and pressure 150 to 407 − 150·407/200 ≈ 102, which
    // is 407 − 305.
    QCOMPARE(fan[0], qMakePair(QPoint(48, 0), QPoint(158, 407 - 305)));
    QCOMPARE(fan[1].second, QPoint(268, 204));
    QCOMPARE(fan[3].second, QPoint(488, 407));
    QCOMPARE(fan[4].second, QPoint(48, 407));
    QCOMPARE(fan[9], qMakePair(QPoint(48, 407), QPoint(48, 407)));
    // The heatsink passes over zero and negative flows.
    const QVector<QPair<QPoint, QPoint>> red = linesIn(c, Qt::red, 1);
    // (100, 10) maps to (158, 387) and (200, 40) to (268, 326); rows after the first with a flow
    // of zero or below are passed over, leaving three segments.
    QCOMPARE(red, (QVector<QPair<QPoint, QPoint>>{
                      {{48, 407}, {158, 387}}, {{158, 387}, {268, 407 - 81}}, {{268, 326}, {378, 407 - 183}}}));
  }

  // A flow of 1e300 stops the drawing after the fan's first segment, and no heatsink line is drawn
  // at all.
  void anOverflowingPointStopsTheDrawing() {
    TFanData fan = sampleFan();
    fan.AirFlow[2] = 1e300;
    RecordedDrawing c(96);
    c.record(fan_chart_drawing(fan, sampleHeatsink(), 489, 453, c.measure()), SurfaceColours::screen(screenPalette()));
    QCOMPARE(linesIn(c, Qt::black, 1).size(), 22 + 1);
    QVERIFY(linesIn(c, Qt::red, 1).isEmpty());

    THSData hs = sampleHeatsink();
    // Row 4's flow is negative, so this shows that the NaN stops the heatsink after two segments
    // even on a point that would otherwise be passed over.
    hs.AirPress[4] = std::numeric_limits<float>::quiet_NaN();
    RecordedDrawing c2(96);
    c2.record(fan_chart_drawing(sampleFan(), hs, 489, 453, c2.measure()), SurfaceColours::screen(screenPalette()));
    QCOMPARE(linesIn(c2, Qt::black, 1).size(), 22 + 10);
    QCOMPARE(linesIn(c2, Qt::red, 1).size(), 2);
  }

  // Pixels on the real widget: the fan curve through (268, 204), the heatsink point (268, 326),
  // and the button face where nothing is drawn.
  void theWindowPaintsTheChart() {
    AppFixture f;
    f.w.CoolingFan->model().fan = sampleFan();
    f.w.CoolingFan->model().heatsink = sampleHeatsink();
    f.built(f.w.CoolingFan)->PlotFanCurve();
    QCOMPARE(f.w.CoolingFan->EFanManufacturer->text(), QStringLiteral("Papst"));
    const QImage image = f.w.CoolingFan->chart->grabDrawing();
    QCOMPARE(image.size(), QSize(489, 453));
    QCOMPARE(image.pixelColor(268, 204), QColor(Qt::black));                          // on the fan curve
    QCOMPARE(image.pixelColor(268, 326), QColor(Qt::red));                            // a heatsink point
    QCOMPARE(image.pixelColor(470, 20), f.w.CoolingFan->palette().button().color());  // cleared
    QVERIFY(f.services.errors.isEmpty());
  }

  // Printing through the menu: one printer set-up and one document titled with the report title,
  // whose drawing the services keep.
  void reportPositions() {
    AppFixture f;
    f.w.CoolingFan->model().fan = sampleFan();
    f.w.CoolingFan->model().heatsink = sampleHeatsink();
    f.built(f.w.CoolingFan)->PlotFanCurve();
    f.w.CoolingFan->printItem->trigger();
    QVERIFY2(f.services.errors.isEmpty(), qPrintable(f.services.errors.join(QLatin1Char('\n'))));
    QCOMPARE(f.services.printerSetups, 1);
    QCOMPARE(f.services.documentsEnded, QStringList({QString::fromUtf8(kFanReportTitle)}));
    const RecordedDrawing& c = *f.services.lastDrawing;

    const Entry& title = text(c, QStringLiteral("    Cooling Fan Curves "));
    QCOMPARE(title.at, QPoint(1200, 330));
    QCOMPARE(title.size, 18);
    // The same face as the program's other reports, whatever printed before.
    for (const Entry& e : c.entries())
      if (e.op == Op::Font) QCOMPARE(e.text, QStringLiteral("Times New Roman"));

    // A separate 600-dpi recorder with the 12-point report font gives the text sizes used to place
    // the labels.
    RecordedDrawing measure(600);
    measure.setFont(report_font(12));
    const int h = measure.textHeight(QStringLiteral("10")) / 2;

    // The frame, 5 wide, then the grid, 1 wide, across the whole frame.
    const QVector<QPair<QPoint, QPoint>> frame = {
        {{480, 660}, {480, 4500}}, {{480, 4500}, {4560, 4500}}, {{4560, 4500}, {4560, 660}}, {{4560, 660}, {480, 660}}};
    QCOMPARE(linesIn(c, Qt::black, 5).mid(0, 4), frame);
    const QVector<QPair<QPoint, QPoint>> grid = linesIn(c, Qt::black, 1);
    // Eighteen grid lines: nine across every 3840/10 = 384 units, and nine up every 4080/10 = 408
    // units.
    QCOMPARE(grid.size(), 18);
    for (int i = 1; i <= 9; ++i) {
      QCOMPARE(grid[i - 1], qMakePair(QPoint(480, 660 + 384 * i), QPoint(4560, 660 + 384 * i)));
      QCOMPARE(grid[8 + i], qMakePair(QPoint(480 + 408 * i, 4500), QPoint(480 + 408 * i, 660)));
    }
    QCOMPARE(text(c, QStringLiteral("  0")).at, QPoint(480 - measure.textWidth(QStringLiteral("000")), 4500 - h));
    // The label 20 sits on the ninth grid line, 660 + 9·384 = 4116, the one nearest the bottom.
    QCOMPARE(text(c, QStringLiteral("  20")).at,
             QPoint(480 - measure.textWidth(QStringLiteral("2000")), 660 + 9 * 384 - h));
    QCOMPARE(text(c, QStringLiteral(" 180")).at,
             QPoint(480 - measure.textWidth(QStringLiteral("18000")), 660 + 384 - h));
    QCOMPARE(text(c, QStringLiteral("200")).at,
             QPoint(480 + 5 * 408 - measure.textWidth(QStringLiteral("100")) / 2, 4500 + h));
    QCOMPARE(text(c, QStringLiteral("40")).size, 12);
    // Printed labels carry no background colour.
    QVERIFY(!text(c, QStringLiteral("40")).textBackground.isValid());

    // The curves, 5 wide: the fan through (200, 100) at (2520, 2580) and
    // (400, 0) on the frame's right edge.
    const QVector<QPair<QPoint, QPoint>> fan = linesIn(c, Qt::black, 5).mid(4);
    QCOMPARE(fan.size(), 10);
    QCOMPARE(fan[0].first, QPoint(480, 660));
    QCOMPARE(fan[1].second, QPoint(2520, 2580));
    QCOMPARE(fan[3].second, QPoint(4560, 4500));
    QCOMPARE(linesIn(c, Qt::red, 5).size(), 3);

    // The name lines.
    QCOMPARE(text(c, QStringLiteral("Fan         : ")).at, QPoint(480, 4830));
    QCOMPARE(text(c, QStringLiteral("Papst")).at, QPoint(1600, 4830));
    QCOMPARE(text(c, QStringLiteral("4412 FN")).at, QPoint(2400, 4830));
    QCOMPARE(text(c, QStringLiteral("Heatsink    :")).at, QPoint(480, 4976));
    QCOMPARE(text(c, QStringLiteral("Fischer")).at, QPoint(1600, 4976));
    QCOMPARE(text(c, QStringLiteral("200 mm  SK 89")).at, QPoint(2400, 4976));
    QCOMPARE(text(c, QStringLiteral("200 mm  SK 89")).size, 12);
  }

  // With every name empty, the last six texts are the two heads, empty names, and "  " from an
  // empty size and type joined by two spaces.
  void emptyNamesPrintTheHeadsOnly() {
    AppFixture f;
    f.built(f.w.CoolingFan)->PlotFanCurve();
    f.w.CoolingFan->Print2Click();
    const QStringList texts = f.services.lastDrawing->texts();
    QCOMPARE(texts.mid(texts.size() - 6),
             QStringList({QStringLiteral("Fan         : "), QString(), QString(), QStringLiteral("Heatsink    :"),
                          QString(), QStringLiteral("  ")}));
  }

  // An infinite pressure leaves only the four frame edges at width 5, yet the names are still
  // printed and no error is raised.
  void anOverflowStillPrintsTheNames() {
    AppFixture f;
    f.w.CoolingFan->model().fan = sampleFan();
    f.w.CoolingFan->model().fan.AirPress[1] = std::numeric_limits<double>::infinity();
    f.built(f.w.CoolingFan)->PlotFanCurve();
    f.w.CoolingFan->Print2Click();
    QVERIFY(f.services.errors.isEmpty());
    QCOMPARE(f.services.documentsEnded.size(), 1);
    QCOMPARE(linesIn(*f.services.lastDrawing, Qt::black, 5).size(), 4);
    QVERIFY(f.services.lastDrawing->findText(QStringLiteral("Papst")));
  }

  // As in every report of the program, Cancel in the printer set-up dialog
  // means "do not print".
  void cancelledSetUpPrintsNothing() {
    // A refused set-up begins no document and raises no error.
    AppFixture f;
    f.services.printerSetupAnswer = false;
    f.built(f.w.CoolingFan)->printItem->trigger();
    QCOMPARE(f.services.printerSetups, 1);
    QVERIFY(f.services.documentsBegun.isEmpty());
    QVERIFY(f.services.errors.isEmpty());
  }

  // The printer's failure message is the only error, and no document is ended.
  void aPrinterThatCannotBeginShowsOneError() {
    AppFixture f;
    f.services.printerMode = ScriptedServices::PrinterMode::Fail;
    f.built(f.w.CoolingFan)->printItem->trigger();
    QCOMPARE(f.services.errors, QStringList({f.services.printerFailure}));
    QVERIFY(f.services.documentsEnded.isEmpty());
  }

  // Skipped when pdftotext is not installed; "-layout" keeps the text's placement, and "-" sends
  // it to standard output.
  void realPdfReadsBack() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    AppFixture f;
    QTemporaryDir dir;
    f.services.printerMode = ScriptedServices::PrinterMode::Pdf;
    f.services.pdfPath = dir.filePath(QStringLiteral("fan.pdf"));
    f.w.CoolingFan->model().fan = sampleFan();
    f.w.CoolingFan->model().heatsink = sampleHeatsink();
    f.built(f.w.CoolingFan)->PlotFanCurve();
    f.w.CoolingFan->printItem->trigger();
    QVERIFY2(f.services.errors.isEmpty(), qPrintable(f.services.errors.join(QLatin1Char('\n'))));
    QCOMPARE(f.services.documentsEnded.size(), 1);

    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), f.services.pdfPath, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected : {"Cooling Fan Curves", "Fan", "Papst", "4412 FN", "Heatsink", "Fischer", "200 mm",
                                 "SK 89", "180", "100", "360", "240"})
      QVERIFY2(out.contains(QLatin1String(expected)), expected);
    // pdftotext ends each page with a form feed, so one form feed means a one-page report.
    QCOMPARE(out.count(QLatin1Char('\f')), 1);
  }
};

MORVID_TEST_MAIN(TestFanChart)
#include "tst_fan_chart.moc"
