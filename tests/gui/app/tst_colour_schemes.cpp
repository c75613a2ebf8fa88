/*
 * Checks that every window stays readable under a dark palette and keeps its fixed colours under
 * the default one. shownIn walks a window's visible, enabled widgets and pairs each text colour
 * with the background it stands on, taking both from the palette roles that widget kind draws
 * with; for paint areas it replays the recorded drawing through addDrawing instead. unreadable
 * measures each pair with contrastRatio against kReadableContrast. Tests change the application
 * palette, so init saves it and cleanup puts it back, and printed reports are drawn with paper
 * colours whatever the screen scheme.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/motorstart/start_report_page.h"
#include "core/ventilation/fan_drawings.h"
#include "gui/common/colours.h"
#include "gui/common/paint_area.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/palettes.h"
#include "kit/recorded_drawing.h"
#include "kit/test_main.h"
#include "kit/window_scenes.h"

using namespace morvid;

namespace {

// One text or curve as the user sees it: its colour and what it stands on.
struct Shown {
  // Label for the failure message: the window's object name, a dot, then the widget's object name
  // or, when it has none, its class name, with the drawn text or line colour appended for paint
  // areas.
  QString what;
  QColor colour;
  QColor background;
};

void addDrawing(QList<Shown>& out, const QString& where, TPaintArea* area) {
  RecordedDrawing canvas;
  canvas.recordArea(*area);
  QColor cleared;
  for (const RecordedDrawing::Entry& e : canvas.entries()) {
    // cleared holds the brush colour of the latest Fill, so each later text or line is judged
    // against the fill it was drawn over; before any fill it is a default-constructed QColor.
    if (e.op == RecordedDrawing::Op::Fill) cleared = e.brush.color;
    // A text drawn with its own background is judged against that background, and otherwise
    // against the last fill.
    if (e.op == RecordedDrawing::Op::Text)
      out << Shown{where + QStringLiteral(" text \"") + e.text + QLatin1Char('"'), e.color,
                   e.textBackground.isValid() ? e.textBackground : cleared};
    if (e.op == RecordedDrawing::Op::LineTo)
      out << Shown{where + QStringLiteral(" line in ") + e.pen.color.name(), e.pen.color, cleared};
  }
}

// Every enabled text, field and drawing of a window.  Disabled controls are
// left out: their faint look is meant.
QList<Shown> shownIn(QWidget* window) {
  QList<Shown> out;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    // isVisibleTo is relative to the window, so widgets count even when the window itself was
    // never shown on screen.
    if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
    const QPalette& p = w->palette();
    const QString where = window->objectName() + QLatin1Char('.') +
                          (w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
    auto add = [&](QPalette::ColorRole text, QPalette::ColorRole background) {
      out << Shown{where, p.color(text), p.color(background)};
    };
    // Paint areas are tested first and replayed through addDrawing; labels count only when their
    // trimmed text is non-empty; widget kinds not listed here add nothing.
    if (auto* area = qobject_cast<TPaintArea*>(w))
      addDrawing(out, where, area);
    else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().trimmed().isEmpty())
      add(QPalette::WindowText, QPalette::Window);
    else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w))
      add(QPalette::Text, QPalette::Base);
    else if (qobject_cast<QPushButton*>(w))
      add(QPalette::ButtonText, QPalette::Button);
    else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w))
      add(QPalette::WindowText, QPalette::Window);
  }
  return out;
}

QStringList unreadable(const QList<QWidget*>& windows) {
  QStringList out;
  for (QWidget* window : windows)
    for (const Shown& s : shownIn(window)) {
      const double ratio = contrastRatio(s.colour, s.background);
      // Each failing pair becomes one line naming the widget, both colours in #rrggbb form and the
      // ratio to two decimals, so an empty list means every pair passed.
      if (ratio < kReadableContrast)
        out << QStringLiteral("%1: %2 on %3, %4:1")
                   .arg(s.what, s.colour.name(), s.background.name(), QString::number(ratio, 'f', 2));
    }
  return out;
}

// Returns the first window whose object name matches, or nullptr when none does.
QWidget* windowNamed(const QList<QWidget*>& windows, const char* name) {
  for (QWidget* w : windows)
    if (w->objectName() == QLatin1String(name)) return w;
  return nullptr;
}

// Distinct pen colours of the area's recorded lines; because it is a set, the tests compare how
// many colours appear, not how many lines are drawn.
QSet<QRgb> lineColours(TPaintArea* area) {
  RecordedDrawing canvas;
  canvas.recordArea(*area);
  QSet<QRgb> out;
  for (const RecordedDrawing::Entry& e : canvas.lines()) out << e.pen.color.rgb();
  return out;
}

// Distinct colours of every text the area draws.
QSet<QRgb> textColours(TPaintArea* area) {
  RecordedDrawing canvas;
  canvas.recordArea(*area);
  QSet<QRgb> out;
  for (const RecordedDrawing::Entry& e : canvas.entries())
    if (e.op == RecordedDrawing::Op::Text) out << e.color.rgb();
  return out;
}

}  // namespace

class TestColourSchemes : public QObject {
  Q_OBJECT

  QPalette startPalette_;

 private slots:
  // Saved before each test so that a palette set by one test cannot leak into the next.
  void init() { startPalette_ = QApplication::palette(); }
  void cleanup() { QApplication::setPalette(startPalette_); }

  // Under a dark scheme set before the program starts, every text, field,
  // legend and curve in every window stands out from what it stands on.
  void everythingReadsUnderADarkScheme() {
    // Set before the fixture is made, so the windows are built under the dark scheme rather than
    // switched to it later.
    QApplication::setPalette(testing::darkPalette());
    testing::AppFixture f;
    const QList<QWidget*> windows = testing::stageExampleScenes(f);
    // Staging the example scenes must report no errors before readability is judged at all.
    QVERIFY2(f.services.errors.isEmpty(), qPrintable(f.services.errors.join(QLatin1Char('\n'))));
    const QStringList bad = unreadable(windows);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    // The fixed colours are still told apart: a result over its limit is
    // still red, the three curves still differ.
    auto* dissipation = windowNamed(windows, "Dissipation");
    // The Base colour of the over-limit field must stay a strong pure red (red above 150, green
    // and blue zero) even under the dark scheme.
    const QColor over =
        dissipation->findChild<QLineEdit*>(QStringLiteral("AlDissipation"))->palette().color(QPalette::Base);
    QVERIFY2(over.red() > 150 && over.green() == 0 && over.blue() == 0, qPrintable(over.name()));
    auto* chart = windowNamed(windows, "StartCurrent")->findChild<TPaintArea*>(QStringLiteral("PaintBox1"));
    // A set of exactly four pen colours shows the three curves did not merge into one colour under
    // the dark scheme.
    QCOMPARE(lineColours(chart).size(), 4);  // three curves and the frame
  }

  // A scheme switched while the program runs reaches every window, and
  // switching back brings the default look back.
  void aSchemeSwitchedWhileRunning() {
    testing::AppFixture f;
    const QList<QWidget*> windows = testing::stageExampleScenes(f);
    // Under the default palette some fixed colours fail the check, so the empty result after the
    // switch shows that the switch actually reached the widgets.
    QVERIFY(!unreadable(windows).isEmpty());  // fixed colours on a light window that would not read on a dark one
    QApplication::setPalette(testing::darkPalette());
    QApplication::processEvents();  // the change reaches the widgets through the event loop
    const QStringList bad = unreadable(windows);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    // Back to the palette saved by init; the navy web address then shows the fixed colours return
    // along with the default look.
    QApplication::setPalette(startPalette_);
    QApplication::processEvents();
    auto* web = windowNamed(windows, "Form1")->findChild<QLabel*>(QStringLiteral("WebAddress"));
    QCOMPARE(web->palette().color(QPalette::WindowText), fixed_colour::navy);
  }

  // The default look, colour by colour, as the program has always shown it.
  void theDefaultLookKeepsItsColours() {
    testing::AppFixture f;
    const QList<QWidget*> windows = testing::stageExampleScenes(f);
    const QColor white(Qt::white), black(Qt::black), red(Qt::red), blue(Qt::blue), navy(0, 0, 128), green(0, 128, 0);
    // Fields given the button face take whatever Button colour the current palette has, so they
    // are compared against that and not a fixed colour.
    const QColor face = QApplication::palette().color(QPalette::Button);
    struct Row {
      const char* window;
      const char* child;
      QPalette::ColorRole role;
      QColor colour;
    };
    const Row rows[] = {
        {"Form1", "Label1", QPalette::WindowText, black},
        {"Form1", "Label2", QPalette::WindowText, black},
        {"Form1", "Address1", QPalette::WindowText, blue},
        {"Form1", "WebAddress", QPalette::WindowText, navy},
        {"Dissipation", "Label13", QPalette::WindowText, navy},
        {"Dissipation", "Label14", QPalette::WindowText, navy},
        {"Dissipation", "Label9", QPalette::WindowText, red},
        {"Dissipation", "AlDissipation", QPalette::Base, red},
        {"Dissipation", "CuDissipation", QPalette::Base, red},
        {"Dissipation", "AlTimeConst", QPalette::Base, white},
        {"Dissipation", "AlTimeConst", QPalette::Text, black},
        {"BBRating", "AlRating", QPalette::Base, white},
        {"BBRating", "AlRating", QPalette::Text, black},
        {"bbVoltDrop", "AlDissipation", QPalette::Base, white},
        {"CabVoltDrop", "VoltDrop", QPalette::Base, white},
        {"BulkPowerFactor", "CorrPF", QPalette::Base, red},
        {"BulkPowerFactor", "CorrLineAmp", QPalette::Base, white},
        {"PowerFactor", "magcurrent", QPalette::Base, white},
        {"PowerFactor", "suppvolt", QPalette::Base, white},
        {"PowerFactor", "motor_rate", QPalette::Base, face},
        {"PowerFactor", "MotorRate1", QPalette::Base, face},
        {"StartCurrent", "CurrentLegend", QPalette::WindowText, red},
        {"StartCurrent", "MotorTorqueLegend", QPalette::WindowText, blue},
        {"StartCurrent", "LoadTorqueLegend", QPalette::WindowText, green},
        {"StartCurrent", "CurrentCaption", QPalette::WindowText, black},
        {"StartCurrent", "Label32", QPalette::WindowText, black},
        {"StartCurrent", "Label34", QPalette::WindowText, red},
    };
    // Each row must name an existing window and child, and the failure message names the colour
    // actually found.
    for (const Row& row : rows) {
      const QString what = QStringLiteral("%1.%2").arg(QLatin1String(row.window), QLatin1String(row.child));
      QWidget* window = windowNamed(windows, row.window);
      QVERIFY2(window, qPrintable(what));
      auto* child = window->findChild<QWidget*>(QLatin1String(row.child));
      QVERIFY2(child, qPrintable(what));
      QVERIFY2(child->palette().color(row.role) == row.colour,
               qPrintable(what + QStringLiteral(" is ") + child->palette().color(row.role).name()));
    }
    // A negative number is red; the field shows it on white.  The example
    // data hold none, so one goes into the first field that takes it.
    bool negativeShown = false;
    for (QWidget* window : windows)
      for (auto* field : window->findChildren<TNumberEdit*>()) {
        // A field counts as taking negatives when its minimum is below zero, or when both its
        // minimum and maximum are zero.
        const bool takesNegative = field->minimum() < 0 || (field->minimum() == 0 && field->maximum() == 0);
        // Only the first enabled, editable field that takes negatives is set to -5; every field
        // that then holds a negative, including one that already did, must show its text in red.
        if (!negativeShown && takesNegative && field->isEnabled() && !field->isReadOnly()) field->setValue(-5);
        if (field->value() < 0) {
          QCOMPARE(field->palette().color(QPalette::Text), red);
          negativeShown = true;
        }
      }
    QVERIFY(negativeShown);

    // Both charts: black frame and scales, the curves in their colours.
    auto chart = [&](const char* window) {
      return windowNamed(windows, window)->findChild<TPaintArea*>(QStringLiteral("PaintBox1"));
    };
    // The start-current chart draws in four pen colours and the cooling-fan chart in two; every
    // text on either chart is black.
    QCOMPARE(lineColours(chart("StartCurrent")), (QSet<QRgb>{black.rgb(), red.rgb(), blue.rgb(), green.rgb()}));
    QCOMPARE(textColours(chart("StartCurrent")), QSet<QRgb>{black.rgb()});
    QCOMPARE(lineColours(chart("CoolingFan")), (QSet<QRgb>{black.rgb(), red.rgb()}));
    QCOMPARE(textColours(chart("CoolingFan")), QSet<QRgb>{black.rgb()});
  }

  // Paper is white whatever the screen shows: reports keep the light
  // colours under a dark scheme.
  void reportsKeepTheLightColours() {
    QApplication::setPalette(testing::darkPalette());
    testing::AppFixture f;
    const QList<QWidget*> windows = testing::stageExampleScenes(f);
    auto* start = qobject_cast<TStartCurrent*>(windowNamed(windows, "StartCurrent"));

    // The page is 4800 by 6600 at 600 dpi, that is 8 by 11 inches, matching the recorder's 600.
    RecordedDrawing startPage(600);
    const PageSize a4{.width = 4800, .height = 6600, .dpi = 600};
    // Drawn with SurfaceColours::paper() rather than the window palette, so the dark scheme set
    // above must not reach the page.
    startPage.record(
        start_report_page(start->model().analysis.starter_curve, StartReportText{}, a4, startPage.measure()),
        SurfaceColours::paper());
    QSet<QRgb> startLines;
    for (const RecordedDrawing::Entry& e : startPage.lines()) startLines << e.pen.color.rgb();
    QCOMPARE(startLines, (QSet<QRgb>{QColor(Qt::black).rgb(), QColor(Qt::red).rgb(), QColor(Qt::blue).rgb(),
                                     QColor(0, 128, 0).rgb()}));

    auto* fan = qobject_cast<TCoolingFan*>(windowNamed(windows, "CoolingFan"));
    RecordedDrawing fanPage(600);
    fanPage.record(fan_report_page(fan->model().fan, fan->model().heatsink, a4, fanPage.measure()),
                   SurfaceColours::paper());
    QSet<QRgb> fanLines, texts;
    for (const RecordedDrawing::Entry& e : fanPage.lines()) fanLines << e.pen.color.rgb();
    for (const RecordedDrawing::Entry& e : fanPage.entries())
      if (e.op == RecordedDrawing::Op::Text) texts << e.color.rgb();
    QCOMPARE(fanLines, (QSet<QRgb>{QColor(Qt::black).rgb(), QColor(Qt::red).rgb()}));
    QCOMPARE(texts, QSet<QRgb>{QColor(Qt::black).rgb()});
  }
};

MORVID_TEST_MAIN(TestColourSchemes)
#include "tst_colour_schemes.moc"
