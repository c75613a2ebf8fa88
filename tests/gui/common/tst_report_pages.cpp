#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/motorstart/start_report_page.h"
#include "core/ventilation/fan_drawings.h"
#include "gui/common/qt_services.h"
#include "gui/common/report.h"
#include "kit/recorded_drawing.h"
#include "kit/test_main.h"

using namespace morvid;

namespace {

// A curve that reaches every scale: 600 % current, 250 % motor torque and a
// load torque rising to 100 % across the whole speed range.
TStartCurve startCurve() {
  TStartCurve c{};
  for (int i = 0; i < 90; ++i) {
    c[i].Speed = i + 1;
    c[i].Current = 600 - 2 * i;
    c[i].MotorTorque = 150 + i;
    c[i].LoadTorque = 10 + i;
  }
  return c;
}

StartReportText startText() {
  return StartReportText{.chart_title = "  Star / Delta Starter",
                         .motor_manufacturer = "ACME",
                         .motor_model = "M132",
                         .rated_power = "7.5",
                         .power_unit = "kW",
                         .full_load_current = "14.5",
                         .frequency = "50",
                         .load_manufacturer = "Howden",
                         .load_model = "HF-2200",
                         .load_type = "Pump",
                         .load_rating = "9 kW"};
}

// A fan falling from 180 Pa at no flow to none at 360 m3/h, and a heatsink
// rising to 160 Pa at 400 m3/h: both reach the lowest and the highest flows.
void fanAndHeatsink(TFanData& fan, THSData& heatsink) {
  fan.FanMan = "Papst";
  fan.FanType = "4114N";
  heatsink.HSMan = "Fischer";
  heatsink.HSType = "SK 47";
  heatsink.HSSize = "200 mm";
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    fan.AirFlow[i] = 36.0 * static_cast<double>(i);
    fan.AirPress[i] = 180.0 - 18.0 * static_cast<double>(i);
    heatsink.AirFlow[i] = 40.0 * static_cast<double>(i);
    heatsink.AirPress[i] = static_cast<float>(1.6 * static_cast<double>(i * i));
  }
}

using DrawPage = ReportPageMaker;

QStringList texts(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* t : list) out << QString::fromUtf8(t);
  return out;
}

DrawPage startReport() {
  return [](const PageSize& page, const TextMeasure& measure) {
    return start_report_page(startCurve(), startText(), page, measure);
  };
}

DrawPage fanReport() {
  return [](const PageSize& page, const TextMeasure& measure) {
    TFanData fan;
    THSData heatsink;
    fanAndHeatsink(fan, heatsink);
    return fan_report_page(fan, heatsink, page, measure);
  };
}

// The first recorded text equal to `text`, with the page size of its font.
const RecordedDrawing::Entry* textEntry(const RecordedDrawing& canvas, const QString& text) {
  return canvas.findText(text);
}

}  // namespace

Q_DECLARE_METATYPE(DrawPage)

// Both one-page reports lay out on the page they are given, upright or on
// its side: every line and every text (all of its box) lies on the page.
class TestReportPages : public QObject {
  Q_OBJECT

 private slots:
  void everyElementOnThePage_data() {
    QTest::addColumn<DrawPage>("draw");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QStringList>("texts");
    const QStringList start{QStringLiteral("Rotor Speed (%)"), QStringLiteral("90"), QStringLiteral("Load           :"),
                            QStringLiteral("Pump 9 kW"), QStringLiteral("Motor          :")};
    const QStringList fan{QStringLiteral("Fan         : "), QStringLiteral("Heatsink    :"),
                          QStringLiteral("200 mm  SK 47"), QStringLiteral("  0"), QStringLiteral("360")};
    QTest::newRow("motor, A4 upright at 600 dpi") << startReport() << 4800 << 6600 << 600 << start;
    QTest::newRow("motor, A4 on its side at 600 dpi") << startReport() << 6600 << 4800 << 600 << start;
    QTest::newRow("motor, letter on its side at 300 dpi") << startReport() << 3300 << 2550 << 300 << start;
    QTest::newRow("fan, A4 upright at 600 dpi") << fanReport() << 4800 << 6600 << 600 << fan;
    QTest::newRow("fan, A4 on its side at 600 dpi") << fanReport() << 6600 << 4800 << 600 << fan;
    QTest::newRow("fan, letter on its side at 300 dpi") << fanReport() << 3300 << 2550 << 300 << fan;
  }

  void everyElementOnThePage() {
    QFETCH(DrawPage, draw);
    QFETCH(int, pageWidth);
    QFETCH(int, pageHeight);
    QFETCH(int, dpi);
    QFETCH(QStringList, texts);
    RecordedDrawing canvas(dpi);
    const Drawing drawn = draw(PageSize{.width = pageWidth, .height = pageHeight, .dpi = dpi}, canvas.measure());
    canvas.record(drawn, SurfaceColours::paper());
    const QRect page(0, 0, pageWidth, pageHeight);

    for (const QString& t : texts) QVERIFY2(textEntry(canvas, t), qPrintable(t));
    for (const auto& line : canvas.lines()) {
      QVERIFY2(page.contains(line.from) && page.contains(line.at), qPrintable(QStringLiteral("line (%1,%2)-(%3,%4)")
                                                                                  .arg(line.from.x())
                                                                                  .arg(line.from.y())
                                                                                  .arg(line.at.x())
                                                                                  .arg(line.at.y())));
    }
    for (const DrawnElement& element : drawn.elements) {
      const auto* text = std::get_if<Text>(&element);
      if (!text) continue;
      // As wide as the printer sets it, as high as its font's line.
      const int width = canvas.measure().text_width(text->font, text->text);
      const QRect box(QPoint(text->top_left.x, text->top_left.y),
                      QSize(width, canvas.measure().line_height(text->font)));
      QVERIFY2(page.contains(box), qPrintable(QStringLiteral("'%1' at (%2,%3), %4 by %5")
                                                  .arg(QString::fromStdString(text->text))
                                                  .arg(box.x())
                                                  .arg(box.y())
                                                  .arg(box.width())
                                                  .arg(box.height())));
    }
  }

  // The upright page keeps its layout: the chart is 0.8 of the page width
  // high, its speed axis and frame bottom where they always were.
  void uprightLayoutUnchanged() {
    const PageSize a4{.width = 4800, .height = 6600, .dpi = 600};
    RecordedDrawing motor(600);
    motor.record(startReport()(a4, motor.measure()), SurfaceColours::paper());
    // Speed axis at bottom = 880 + 3840; the motor line at bottom + 7 LH.
    QCOMPARE(textEntry(motor, QStringLiteral("Motor          :"))->at, QPoint(480, 4720 + 770));
    RecordedDrawing fan(600);
    fan.record(fanReport()(a4, fan.measure()), SurfaceColours::paper());
    // bottom = 660 + 3840; the name lines at bottom + 3 u and 4 u div 3 below.
    QCOMPARE(textEntry(fan, QStringLiteral("Fan         : "))->at, QPoint(480, 4500 + 330));
    QCOMPARE(textEntry(fan, QStringLiteral("Heatsink    :"))->at, QPoint(480, 4500 + 330 + 146));
  }

  // A real landscape PDF of each report holds every element, on one page.
  void realLandscapePdf_data() {
    QTest::addColumn<DrawPage>("draw");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("motor") << startReport()
                           << texts({"Motor Starting Curves", "Rotor Speed (%)", "Motor", "ACME", "M132", "7.5 kW",
                                     "14.5 Amps", "50 Hz", "Load", "Howden", "HF-2200", "Pump 9 kW", "90", "800",
                                     "250"});
    QTest::newRow("fan") << fanReport()
                         << texts({"Cooling Fan Curves", "Fan", "Papst", "4114N", "Heatsink", "Fischer", "200 mm",
                                   "SK 47", "360", "180"});
  }

  void realLandscapePdf() {
    QFETCH(DrawPage, draw);
    QFETCH(QStringList, expected);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      printer.setPageOrientation(QPageLayout::Landscape);
      QPrinterJob job(printer, QStringLiteral("report"));
      QCOMPARE_GT(job.pageWidth(), job.pageHeight());
      printPage(job, draw);
    }
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& e : expected) QVERIFY2(out.contains(e), qPrintable(e + QStringLiteral(" in:\n") + out));
    QCOMPARE(out.count(QLatin1Char('\f')), 1);
  }
};

MORVID_TEST_MAIN(TestReportPages)
#include "tst_report_pages.moc"
