/*
 * Checks how chart scales place their labels and ticks, how reports print, and how the paint area
 * and point column behave. The scale tests build a Drawing through a DrawingBuilder that measures
 * text with a RecordedDrawing, then replay it into that recorder to read back texts and lines. The
 * remaining tests create a ScriptedServices first, which answers printer setup and records printer
 * setups, begun and ended documents, the last drawing and shown errors. printReport asks for
 * setup, then begins a document, draws one page through the callback and ends it.
 */
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <stdexcept>

#include "core/drawing/chart_scales.h"
#include "gui/common/number_edit.h"
#include "gui/common/paint_area.h"
#include "gui/common/point_table.h"
#include "gui/common/report.h"
#include "kit/recorded_drawing.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

class TestChartReport : public QObject {
  Q_OBJECT

 private slots:
  void labelsArePlacedByTheirWidthTexts();
  void ticksRunFromTheAxisToTheirEnd();
  void reportPrintsOnePageFromThePageSize();
  void cancelledSetupPrintsNothing();
  void aFaultWhileDrawingAbandonsTheDocument();
  void paintAreaShowsADrawingFaultInTheErrorBox();
  void pointColumnNamesItsFieldsAndKeepsItsUnit();
};

void TestChartReport::labelsArePlacedByTheirWidthTexts() {
  RecordedDrawing canvas;
  Drawing drawing;
  DrawingBuilder b(drawing, canvas.measure());
  const ChartTextMetrics m = measure_chart_text(b);
  QVERIFY(m.half_height > 0 && m.zero_width > 0);
  const int w2000 = canvas.textWidth(QStringLiteral("2000"));
  const int w60 = canvas.textWidth(QStringLiteral("60"));

  const ChartScale left{.side = ScaleSide::Left, .axis = 48, .labels = {{"  20", "2000", 360}}};
  // A left label is placed by its width text "2000", not by the shown "  20": its right edge sits
  // on the axis at 48 and it is centred on 360 by half its height. With a width of 24, x is 24.
  QCOMPARE(label_position(b, left, left.labels[0], m), (Point{48 - w2000, 360 - m.half_height}));
  const ChartScale bottom{.side = ScaleSide::Bottom, .axis = 407, .labels = {{"120", "60", 180}}};
  // A bottom label is centred on its position 180 by half the width of "60" and starts half a text
  // height below the axis.
  QCOMPARE(label_position(b, bottom, bottom.labels[0], m), (Point{180 - w60 / 2, 407 + m.half_height}));
  const ChartScale right{.side = ScaleSide::Right, .axis = 472, .labels = {{"50", "50", 325}}};
  // A right label starts one zero_width clear of the axis and is centred vertically like a left
  // one.
  QCOMPARE(label_position(b, right, right.labels[0], m), (Point{472 + m.zero_width, 325 - m.half_height}));

  draw_labels(b, left, m);
  canvas.record(drawing, SurfaceColours::paper());
  // Only the shown text is drawn; the width text is used just for placement.
  QCOMPARE(canvas.texts(), QStringList{QStringLiteral("  20")});
}

void TestChartReport::ticksRunFromTheAxisToTheirEnd() {
  RecordedDrawing canvas;
  Drawing drawing;
  DrawingBuilder b(drawing, canvas.measure());
  // Each left tick runs across from the axis x to tick_end at its own y. Each bottom tick runs up
  // from the axis y to tick_end at its own x.
  draw_ticks(b, ChartScale{.side = ScaleSide::Left, .axis = 28, .tick_end = 33, .ticks = {43, 86}});
  draw_ticks(b, ChartScale{.side = ScaleSide::Bottom, .axis = 390, .tick_end = 385, .ticks = {72}});
  canvas.record(drawing, SurfaceColours::paper());
  const QVector<RecordedDrawing::Entry> lines = canvas.lines();
  // Two left ticks plus one bottom tick give three lines, recorded in the order they were drawn.
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines[0].from, QPoint(28, 43));
  QCOMPARE(lines[0].at, QPoint(33, 43));
  QCOMPARE(lines[1].from, QPoint(28, 86));
  QCOMPARE(lines[2].from, QPoint(72, 390));
  QCOMPARE(lines[2].at, QPoint(72, 385));
}

void TestChartReport::reportPrintsOnePageFromThePageSize() {
  ScriptedServices s;
  QSize seen;
  QVERIFY(printReport(QStringLiteral("Report"), [&](const PageSize& page, const TextMeasure& measure) {
    seen = QSize(page.width, page.height);
    Drawing drawing = report_drawing(page);
    DrawingBuilder(drawing, measure).text_out(page.width / 2, page.height / 60, "Title");
    return drawing;
  }));
  // The callback receives the page size the scripted printer reports, unchanged.
  QCOMPARE(seen, QSize(4800, 6600));
  QCOMPARE(s.printerSetups, 1);
  QCOMPARE(s.documentsEnded, QStringList{QStringLiteral("Report")});
  QVERIFY(s.lastDrawing->findText(QStringLiteral("Title")));
}

void TestChartReport::cancelledSetupPrintsNothing() {
  ScriptedServices s;
  // With setup refused, printReport returns false before it calls the callback or begins any
  // document.
  s.printerSetupAnswer = false;
  bool drawn = false;
  QVERIFY(!printReport(QStringLiteral("Report"), [&](const PageSize&, const TextMeasure&) {
    drawn = true;
    return Drawing{};
  }));
  QVERIFY(!drawn);
  QVERIFY(s.documentsBegun.isEmpty());
  QVERIFY(s.documentsEnded.isEmpty());
}

void TestChartReport::aFaultWhileDrawingAbandonsTheDocument() {
  ScriptedServices s;
  // The callback's exception passes out of printReport. The begun document is never ended.
  QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                           printReport(QStringLiteral("Report"), [](const PageSize&, const TextMeasure&) -> Drawing {
                             throw std::runtime_error("Floating point overflow");
                           }));
  QCOMPARE(s.documentsBegun.size(), 1);
  QVERIFY(s.documentsEnded.isEmpty());
}

void TestChartReport::paintAreaShowsADrawingFaultInTheErrorBox() {
  ScriptedServices s;
  // The callback draws a line and then throws. grabDrawing still yields an image of the widget's
  // size, and the message reaches the error box.
  TPaintArea area(nullptr, [](QSize size, const TextMeasure& measure) -> Drawing {
    Drawing drawing;
    DrawingBuilder b(drawing, measure);
    b.move_to(0, 0);
    b.line_to(size.width(), size.height());
    throw std::runtime_error("Floating point overflow");
  });
  area.resize(50, 40);
  const QImage image = area.grabDrawing();
  QCOMPARE(image.size(), QSize(50, 40));
  QCOMPARE(s.errors, QStringList{QStringLiteral("Floating point overflow")});
}

void TestChartReport::pointColumnNamesItsFieldsAndKeepsItsUnit() {
  ScriptedServices s;
  QWidget window;
  TPointColumn column(&window,
                      PointColumnDesign{.name = QStringLiteral("FlowColumn"),
                                        .heading = QStringLiteral("Air Flow"),
                                        .headingName = QStringLiteral("StaticText1"),
                                        .fieldPrefix = QStringLiteral("AirFlowData"),
                                        .rows = 11,
                                        .unitListName = QStringLiteral("AirFlowUnits"),
                                        .units = {QStringLiteral("CuM/hr"), QStringLiteral("CuFt/Min")}},
                      QPoint(10, 10));
  QCOMPARE(column.rows(), 11);
  // Fields are named by the prefix plus a row index from 0, so of 11 rows the last is
  // AirFlowData10.
  auto* last = window.findChild<TNumberEdit*>(QStringLiteral("AirFlowData10"));
  QVERIFY(last);
  QCOMPARE(last, column.field(10));
  column.setValue(10, 169.9L);
  QCOMPARE(column.value(10), 169.9L);
  auto* units = window.findChild<QListWidget*>(QStringLiteral("AirFlowUnits"));
  QVERIFY(units);
  QCOMPARE(units->count(), 2);
  QCOMPARE(column.unitIndex(), 0);
  column.setUnitIndex(1);
  QCOMPARE(column.unitIndex(), 1);
  // The heading reads above the first field.
  const QLabel* heading = nullptr;
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->text() == QLatin1String("Air Flow")) heading = label;
  QVERIFY(heading);
  // In window coordinates, the heading's bottom edge lies at or above the first field's top.
  QVERIFY(heading->mapTo(&window, QPoint(0, heading->height())).y() <= column.field(0)->mapTo(&window, QPoint()).y());
}

MORVID_TEST_MAIN(TestChartReport)
#include "tst_chart_report.moc"
