// Print preview, reports saved as PDF and charts exported or copied, as the
// user reaches them from the windows' menus, through the scripted services.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "gui/common/help_topics.h"
#include "gui/common/paint_area.h"
#include "gui/motorstart/start_current.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;

namespace {

// One straight piece of a drawn polyline, tagged with its group's stroke colour; the defaulted
// equality lets QList::contains find it by colour and both end points.
struct Segment {
  QString stroke;
  QPoint from, to;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// Every straight segment of an SVG file with the stroke of its group.
QList<Segment> svgSegments(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString svg = QString::fromUtf8(file.readAll());
  // One pattern matches either an opening group tag (capture 1 holds its attributes) or a
  // polyline's points list (capture 2), so a single ordered scan sees each group before the lines
  // inside it.
  static const QRegularExpression element(QStringLiteral("<g ([^>]*)>|<polyline [^>]*points=\"([^\"]*)\""));
  static const QRegularExpression stroke(QStringLiteral("stroke=\"(#[0-9a-f]{6})\""));
  QList<Segment> out;
  QString current;
  for (const QRegularExpressionMatch& m : element.globalMatch(svg)) {
    // A group tag only changes the current stroke colour, and only when it carries a six-digit hex
    // stroke; a group without one keeps the previous colour.
    if (m.capturedLength(1) > 0) {
      const QRegularExpressionMatch s = stroke.match(m.captured(1));
      if (s.hasMatch()) current = s.captured(1);
      continue;
    }
    QList<QPoint> points;
    // Points are written as space-separated "x,y" pairs; each coordinate is rounded to the nearest
    // whole pixel, so 63.6 becomes 64.
    for (const QString& pair : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      points << QPoint(qRound(pair.section(QLatin1Char(','), 0, 0).toDouble()),
                       qRound(pair.section(QLatin1Char(','), 1, 1).toDouble()));
    // A polyline of n points gives n - 1 segments, each from one point to the next; a polyline
    // with a single point adds none.
    for (qsizetype i = 1; i < points.size(); ++i) out << Segment{current, points[i - 1], points[i]};
  }
  return out;
}

QString runPdftotext(const QStringList& arguments) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), arguments);
  // Gives an empty string when the process runs past 30 seconds or exits with a non-zero code, so
  // the later contains checks fail instead of hanging.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Looks an action up by its object name anywhere under the window; a wrong name gives null, and
// the trigger calls below would then dereference it.
QAction* item(QWidget& window, const char* name) { return window.findChild<QAction*>(QLatin1String(name)); }

}  // namespace

class TestReportCommands : public QObject {
  Q_OBJECT

 private slots:
  // The start chart at 1010 by 898: left = 1010 div 18 = 56, right = 1010 -
  // Trunc(56 x 1.2) = 943, bottom = Trunc(898 x 0.87) = 781.  A point at
  // speed s and current c lies at x = 56 + s x 887 div 100 and
  // y = Trunc(781 - 781 c / 900); torques on the 300 % scale.
  void startChartSvgPutsEveryPointAtItsFormulaPosition() {
    AppFixture f;
    QTemporaryDir dir;
    // Ninety points fill the curve: speed 1 to 90 %, current falling from 600 to 422 %, motor
    // torque rising from 150 to 239 % and load torque from 10 to 99 %.
    TStartCurrent* w = f.built(f.w.StartCurrent);
    TStartCurve& curve = w->model().analysis.starter_curve;
    for (int i = 0; i < 90; ++i)
      curve[i] =
          TStartPoint{.Speed = i + 1.0, .Current = 600.0 - 2 * i, .MotorTorque = 150.0 + i, .LoadTorque = 10.0 + i};
    const QString path = dir.filePath(QStringLiteral("start.svg"));
    // Answers are queued before the trigger: first the size question gets 1010 by 898, then the
    // save dialog gets the .svg path.
    f.services.imageSizeAnswers << QSize(1010, 898);
    f.services.saveAnswers << path;
    item(*w, "ExportChart")->trigger();
    QVERIFY2(f.services.errors.isEmpty(), qPrintable(f.services.errors.join(QLatin1Char('\n'))));
    QCOMPARE(f.services.saveDialogs.size(), 1);
    // The save dialog offers png as its default extension even though the answer ends in .svg; the
    // file written here is still parsed as SVG below.
    QCOMPARE(f.services.saveDialogs[0].defaultExt, QStringLiteral("png"));

    const QList<Segment> drawn = svgSegments(path);
    // Builds the expected polyline for one curve, starting at the axis origin (56, 781). For
    // example, the first current point has speed 1, so x = 56 + 887 / 100 = 64, and y = Trunc(781
    // - 781 x 600 / 900) = Trunc(260.3) = 260.
    const auto expected = [](const QString& stroke, auto value, int top) {
      QList<Segment> out;
      QPoint at(56, 781);
      for (int i = 0; i < 90; ++i) {
        const int speed = i + 1;
        // The long double product with truncation toward zero matches the Trunc in the chart
        // formula; integer division alone would round differently for some values.
        const QPoint next(56 + speed * 887 / 100, static_cast<int>(781 - 781.0L * value(i) / top));
        out << Segment{stroke, at, next};
        at = next;
      }
      return out;
    };
    // The current is drawn in red on the 900 % scale, the motor torque in blue and the load torque
    // in green, both on the 300 % scale.
    const QList<QList<Segment>> curves{expected(
                                           QStringLiteral("#ff0000"), [](int i) { return 600 - 2 * i; }, 900),
                                       expected(
                                           QStringLiteral("#0000ff"), [](int i) { return 150 + i; }, 300),
                                       expected(
                                           QStringLiteral("#008000"), [](int i) { return 10 + i; }, 300)};
    // Only containment is checked, so axes, grid lines and labels may add other segments without
    // failing the test.
    for (const QList<Segment>& c : curves)
      for (const Segment& s : c)
        QVERIFY2(drawn.contains(s), qPrintable(QStringLiteral("%1 segment (%2,%3)-(%4,%5)")
                                                   .arg(s.stroke)
                                                   .arg(s.from.x())
                                                   .arg(s.from.y())
                                                   .arg(s.to.x())
                                                   .arg(s.to.y())));
  }

  // The fan chart at 978 by 906: left = 97, right = 977, bottom =
  // Trunc(0.9 x 906) = 815; a point at flow q and pressure p lies at
  // x = 97 + Trunc(880 q / 400), y = 815 - Trunc(815 p / 200).
  void fanChartSvgPutsEveryPointAtItsFormulaPosition() {
    AppFixture f;
    QTemporaryDir dir;
    TCoolingFan* w = f.built(f.w.CoolingFan);
    TFanData& fan = w->model().fan;
    THSData& heatsink = w->model().heatsink;
    // The fan falls from 180 Pa at no flow by 18 Pa per step, while its flow rises by 36 per step.
    // The heatsink's flow rises by 40 per step and its pressure grows as 1.5 k squared.
    for (std::size_t i = 0; i < kAirflowPoints; ++i) {
      const double k = static_cast<double>(i);
      fan.AirFlow[i] = static_cast<float>(36 * k);
      fan.AirPress[i] = static_cast<float>(180 - 18 * k);
      heatsink.AirFlow[i] = static_cast<float>(40 * k);
      heatsink.AirPress[i] = static_cast<float>(1.5 * k * k);
    }
    const QString path = dir.filePath(QStringLiteral("fan.svg"));
    f.services.imageSizeAnswers << QSize(978, 906);
    f.services.saveAnswers << path;
    item(*w, "ExportChart")->trigger();
    QVERIFY2(f.services.errors.isEmpty(), qPrintable(f.services.errors.join(QLatin1Char('\n'))));
    const QList<Segment> drawn = svgSegments(path);
    // For example, the second fan point (36, 162) lies at x = 97 + Trunc(79.2) = 176 and y = 815 -
    // Trunc(660.15) = 155.
    const auto at = [](long double q, long double p) {
      return QPoint(97 + static_cast<int>(880.0L * q / 400), 815 - static_cast<int>(815.0L * p / 200));
    };
    // The fan curve is checked in black and the heatsink curve in red, one segment per pair of
    // neighbouring points.
    for (std::size_t i = 1; i < kAirflowPoints; ++i) {
      const Segment fanSegment{QStringLiteral("#000000"), at(fan.AirFlow[i - 1], fan.AirPress[i - 1]),
                               at(fan.AirFlow[i], fan.AirPress[i])};
      QVERIFY2(drawn.contains(fanSegment), qPrintable(QStringLiteral("fan segment %1").arg(i)));
      const Segment heatsinkSegment{QStringLiteral("#ff0000"), at(heatsink.AirFlow[i - 1], heatsink.AirPress[i - 1]),
                                    at(heatsink.AirFlow[i], heatsink.AirPress[i])};
      QVERIFY2(drawn.contains(heatsinkSegment), qPrintable(QStringLiteral("heatsink segment %1").arg(i)));
    }
  }

  // The saved PDF reads back to the report's texts, every word inside the
  // printable area (A4 less 10 mm margins) upright and on its side.
  void savedPdfReadsBackInsideThePrintableArea_data() {
    QTest::addColumn<bool>("landscape");
    QTest::newRow("upright") << false;
    QTest::newRow("on its side") << true;
  }
  void savedPdfReadsBackInsideThePrintableArea() {
    QFETCH(bool, landscape);
    // The test reads the PDF back with pdftotext from the system path and skips itself when that
    // tool is absent.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
    AppFixture f;
    QTemporaryDir dir;
    if (landscape) std::swap(f.services.pageWidth, f.services.pageHeight);
    TCoolingFan* w = f.built(f.w.CoolingFan);
    w->model().fan.FanMan = "Papst";
    w->model().heatsink.HSSize = "200 mm";
    const QString path = dir.filePath(QStringLiteral("fan.pdf"));
    f.services.saveAnswers << path;
    item(*w, "SaveReportAsPdf")->trigger();
    QVERIFY2(f.services.errors.isEmpty(), qPrintable(f.services.errors.join(QLatin1Char('\n'))));
    // No printer set-up dialog may be shown; only the save dialog opens, and it must offer a pdf
    // extension and a *.pdf filter.
    QCOMPARE(f.services.printerSetups, 0);
    QCOMPARE(f.services.saveDialogs.size(), 1);
    QCOMPARE(f.services.saveDialogs[0].defaultExt, QStringLiteral("pdf"));
    QVERIFY(f.services.saveDialogs[0].filter.contains(QStringLiteral("*.pdf")));

    // The -layout text keeps columns together, so the label and value texts each show up as a
    // searchable word.
    const QString text = runPdftotext({QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* expected : {"Cooling Fan Curves", "Fan", "Papst", "Heatsink", "200 mm", "180", "360"})
      QVERIFY2(text.contains(QLatin1String(expected)),
               qPrintable(QLatin1String(expected) + QStringLiteral(" in:\n") + text));

    // The -bbox output is an HTML page with the page size and one box per word, all in PDF points.
    const QString boxes = runPdftotext({QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpressionMatch size = page.match(boxes);
    QVERIFY(size.hasMatch());
    const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
    QCOMPARE(width > height, landscape);
    // 10 mm is 10 / 25.4 x 72 = 28.35 points; half a point is taken off so boxes rounded by
    // pdftotext still fit.
    const double margin = 10 / 25.4 * 72 - 0.5;  // points, less rounding
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
    int words = 0;
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
      ++words;
      const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
      // Each word's whole box must lie inside the page less the margin on all four sides; the
      // failure message names the word.
      QVERIFY2(QRectF(margin, margin, width - 2 * margin, height - 2 * margin).contains(box),
               qPrintable(m.captured(5)));
    }
    // Requiring more than 20 words stops an empty or unreadable PDF from passing the loop above
    // with nothing to check.
    QVERIFY(words > 20);
  }

  // A cancelled file dialog writes nothing and says nothing.
  void cancelledSaveWritesNothing() {
    AppFixture f;
    TStartCurrent* w = f.built(f.w.StartCurrent);
    // With no answers queued, both dialogs are cancelled: the PDF command's save dialog, then the
    // chart export's size question.
    item(*w, "SaveReportAsPdf")->trigger();
    item(*w, "ExportChart")->trigger();
    QCOMPARE(f.services.saveDialogs.size(), 1);  // the chart's size question was cancelled first
    // The size question is offered the chart's current size; because it was cancelled, no save
    // dialog follows for the export.
    QCOMPARE(f.services.imageSizes, QList<QSize>{w->chart->size()});
    QVERIFY(f.services.errors.isEmpty());
  }

  // The preview shows the page the printer gets, without the print set-up.
  void previewShowsThePrintedPage() {
    AppFixture f;
    TStartCurrent* w = f.built(f.w.StartCurrent);
    item(*w, "PrintPreview")->trigger();
    // The preview is titled with the report title and opens no printer set-up.
    QCOMPARE(f.services.previews, QStringList{QStringLiteral("Motor Starting Curves")});
    QCOMPARE(f.services.printerSetups, 0);
    QVERIFY(f.services.lastDrawing);
    const QStringList previewed = f.services.lastDrawing->texts();
    // clear() resets the recorded calls, so lastDrawing now comes only from the Print command, and
    // its texts must match those of the preview.
    f.services.clear();
    w->printItem->trigger();
    QCOMPARE(f.services.lastDrawing->texts(), previewed);
  }

  // Copy puts exactly one image on the clipboard, and that image has the size of the chart widget.
  void copyPutsTheChartOnTheClipboard() {
    AppFixture f;
    TCoolingFan* w = f.built(f.w.CoolingFan);
    item(*w, "CopyChart")->trigger();
    QCOMPARE(f.services.copiedImages.size(), 1);
    QCOMPARE(f.services.copiedImages[0].size(), w->chart->size());
  }

  // Every new command has an access key of its own in its menu and a name
  // for screen readers; the bulk correction's are on its Print button's
  // context menu, which the Menu key opens.
  void commandsAreReachableByKeyboard() {
    AppFixture f;
    // Each window is shown while its menu is checked and hidden afterwards, so the windows do not
    // overlap.
    for (TFormBase* w : QList<TFormBase*>{f.built(f.w.StartCurrent), f.built(f.w.CoolingFan)}) {
      w->show();
      // The File menu is found as the parent of the PrintPreview action, so every action in that
      // same menu is checked.
      auto* menu = qobject_cast<QMenu*>(item(*w, "PrintPreview")->parent());
      QVERIFY(menu);
      QSet<QString> keys;
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        // QKeySequence::mnemonic gives the key marked with & in the text, and an empty sequence
        // when the text has none.
        const QString key = QKeySequence::mnemonic(a->text()).toString();
        QVERIFY2(!key.isEmpty(), qPrintable(a->text()));
        QVERIFY2(!keys.contains(key), qPrintable(a->text()));
        keys << key;
      }
      // A tooltip counts as the name given to screen readers; each of the four commands must have
      // one.
      for (const char* name : {"PrintPreview", "SaveReportAsPdf", "ExportChart", "CopyChart"})
        QVERIFY2(!item(*w, name)->toolTip().isEmpty(), name);
      w->hide();
    }
    TBulkPowerFactor* bulk = f.built(f.w.BulkPowerFactor);
    auto* print = bulk->findChild<QPushButton*>(QStringLiteral("Print"));
    QVERIFY(print);
    // With ActionsContextMenu the button's own actions form its context menu, in the order they
    // were added.
    QCOMPARE(print->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList names;
    for (QAction* a : print->actions()) names << a->objectName();
    QCOMPARE(names, QStringList({QStringLiteral("PrintPreview"), QStringLiteral("SaveReportAsPdf")}));
  }

  // F1 on a highlighted command in the open File menu answers with the topic
  // on reports and charts, not the window's own.
  void f1OnAHighlightedCommandOpensItsTopic() {
    AppFixture f;
    TCoolingFan* w = f.built(f.w.CoolingFan);
    w->show();
    QMenu* menu = w->fileMenu;
    // The Export command is found among the File menu's own actions, not by searching the whole
    // window.
    QAction* exportItem = nullptr;
    for (QAction* a : menu->actions())
      if (a->objectName() == QLatin1String("ExportChart")) exportItem = a;
    QVERIFY(exportItem);
    // The menu has to be open and exposed before an action can be highlighted and receive the F1
    // key.
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(exportItem);
    // Help requests recorded while the window was being built are cleared, so exactly one request
    // must come from the F1 press.
    f.services.helpTopics.clear();
    QTest::keyClick(menu, Qt::Key_F1);
    QCOMPARE(f.services.helpTopics.size(), 1);
    QCOMPARE(f.services.helpTopics.front().second, help_topic::kReportsAndCharts);
    // After F1 the menu must have closed.
    QVERIFY(!menu->isVisible());
    w->hide();
  }
};

MORVID_TEST_MAIN(TestReportCommands)
#include "tst_report_commands.moc"
