#include <QLineEdit>
#include <QTest>
#include <limits>

#include "gui/common/canvas.h"
#include "gui/common/paint_area.h"
#include "gui/ventilation/airflow_data.h"
#include "gui/ventilation/cooling_fan.h"
#include "gui/ventilation/fan_chart_drawing.h"
#include "kit/app_fixture.h"
#include "kit/recording_canvas.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;
using Entry = RecordingCanvas::Entry;
using Op = RecordingCanvas::Op;

namespace {

const QColor kFace(0xEF, 0xEF, 0xEF);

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
QVector<QPair<QPoint, QPoint>> linesIn(const RecordingCanvas& c, const QColor& colour, int width) {
  QVector<QPair<QPoint, QPoint>> out;
  for (const Entry& e : c.lines())
    if (e.pen.color == colour && e.pen.width == width) out.push_back({e.from, e.at});
  return out;
}

}  // namespace

// The chart on screen, recorded on a 489 by 453 area and painted.
class TestFanChart : public QObject {
  Q_OBJECT

 private:
  const Entry& text(const RecordingCanvas& c, const QString& t) {
    static const Entry none{};
    const Entry* e = c.findText(t);
    if (!e) qWarning("missing text: '%s'", qPrintable(t));
    return e ? *e : none;
  }

 private slots:
  void screenFrameTicksAndLabels() {
    RecordingCanvas c(96);
    drawFanChart(c, QSize(489, 453), TFanData{}, THSData{}, kFace);
    const auto& entries = c.entries();
    // ClearCanvas: the whole area in the button face.
    QCOMPARE(entries[1].op, Op::Fill);
    QCOMPARE(entries[1].rect, QRect(0, 0, 489, 453));
    QCOMPARE(entries[1].brush.color, kFace);

    const int t = c.textWidth(QStringLiteral("0"));
    const int h = c.textHeight(QStringLiteral("10")) / 2;
    const QVector<QPair<QPoint, QPoint>> black = linesIn(c, Qt::black, 1);
    // The frame as one closed line, then 9 pressure ticks, then 9 flow ticks.
    const QVector<QPair<QPoint, QPoint>> frame = {
        {{48, 0}, {48, 407}}, {{48, 407}, {488, 407}}, {{488, 407}, {488, 0}}, {{488, 0}, {48, 0}}};
    QCOMPARE(black.mid(0, 4), frame);
    for (int i = 1; i <= 9; ++i) {
      QCOMPARE(black[3 + i], qMakePair(QPoint(48, 40 * i), QPoint(48 + t, 40 * i)));
      QCOMPARE(black[12 + i], qMakePair(QPoint(48 + 44 * i, 407), QPoint(48 + 44 * i, 407 - t)));
    }

    const Entry& zero = text(c, QStringLiteral("  0"));
    QCOMPARE(zero.at, QPoint(48 - c.textWidth(QStringLiteral("000")), 407 - h));
    QCOMPARE(zero.textBackground, kFace);
    QCOMPARE(text(c, QStringLiteral("  20")).at, QPoint(48 - c.textWidth(QStringLiteral("2000")), 360 - h));
    QCOMPARE(text(c, QStringLiteral(" 100")).at, QPoint(48 - c.textWidth(QStringLiteral("10000")), 200 - h));
    QCOMPARE(text(c, QStringLiteral(" 180")).at, QPoint(48 - c.textWidth(QStringLiteral("18000")), 40 - h));
    QCOMPARE(text(c, QStringLiteral("40")).at, QPoint(92 - c.textWidth(QStringLiteral("20")) / 2, 407 + h));
    QCOMPARE(text(c, QStringLiteral("120")).at, QPoint(180 - c.textWidth(QStringLiteral("60")) / 2, 407 + h));
    QCOMPARE(text(c, QStringLiteral("360")).at, QPoint(444 - c.textWidth(QStringLiteral("180")) / 2, 407 + h));
    // No 200 Pa, 0 or 400 m3/h label, no titles, no legend.
    QCOMPARE(c.texts().size(), 19);
    QVERIFY(!c.texts().contains(QStringLiteral(" 200")));
    QVERIFY(!c.texts().contains(QStringLiteral("400")));
  }

  void screenCurves() {
    RecordingCanvas c(96);
    drawFanChart(c, QSize(489, 453), sampleFan(), sampleHeatsink(), kFace);
    const QVector<QPair<QPoint, QPoint>> black = linesIn(c, Qt::black, 1);
    const QVector<QPair<QPoint, QPoint>> fan = black.mid(22);
    // Every point joined, rows 5 to 10 at (0, 0) back at the origin.
    QCOMPARE(fan.size(), 10);
    QCOMPARE(fan[0], qMakePair(QPoint(48, 0), QPoint(158, 407 - 305)));
    QCOMPARE(fan[1].second, QPoint(268, 204));
    QCOMPARE(fan[3].second, QPoint(488, 407));
    QCOMPARE(fan[4].second, QPoint(48, 407));
    QCOMPARE(fan[9], qMakePair(QPoint(48, 407), QPoint(48, 407)));
    // The heatsink passes over zero and negative flows.
    const QVector<QPair<QPoint, QPoint>> red = linesIn(c, Qt::red, 1);
    QCOMPARE(red, (QVector<QPair<QPoint, QPoint>>{
                      {{48, 407}, {158, 387}}, {{158, 387}, {268, 407 - 81}}, {{268, 326}, {378, 407 - 183}}}));
  }

  void anOverflowingPointStopsTheDrawing() {
    TFanData fan = sampleFan();
    fan.AirFlow[2] = 1e300;
    RecordingCanvas c(96);
    drawFanChart(c, QSize(489, 453), fan, sampleHeatsink(), kFace);
    QCOMPARE(linesIn(c, Qt::black, 1).size(), 22 + 1);
    QVERIFY(linesIn(c, Qt::red, 1).isEmpty());

    THSData hs = sampleHeatsink();
    hs.AirPress[4] = std::numeric_limits<float>::quiet_NaN();
    RecordingCanvas c2(96);
    drawFanChart(c2, QSize(489, 453), sampleFan(), hs, kFace);
    QCOMPARE(linesIn(c2, Qt::black, 1).size(), 22 + 10);
    QCOMPARE(linesIn(c2, Qt::red, 1).size(), 2);
  }

  void theWindowPaintsTheChart() {
    AppFixture f;
    FanData() = sampleFan();
    HSData() = sampleHeatsink();
    f.w.CoolingFan->PlotFanCurve();
    QCOMPARE(f.w.CoolingFan->EFanManufacturer->text(), QStringLiteral("Papst"));
    const QImage image = f.w.CoolingFan->PaintBox1->grabDrawing();
    QCOMPARE(image.size(), QSize(489, 453));
    QCOMPARE(image.pixelColor(268, 204), QColor(Qt::black));                          // on the fan curve
    QCOMPARE(image.pixelColor(268, 326), QColor(Qt::red));                            // a heatsink point
    QCOMPARE(image.pixelColor(470, 20), f.w.CoolingFan->palette().button().color());  // cleared
    QVERIFY(f.services.errors.isEmpty());
  }
};

MORVID_TEST_MAIN(TestFanChart)
#include "tst_fan_chart.moc"
