#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "gui/common/colours.h"
#include "kit/palettes.h"
#include "kit/test_main.h"

using namespace morvid;

namespace {

QPalette lightPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
  return p;
}

float hueOf(const QColor& c) {
  float h = 0, s = 0, l = 0;
  c.toHsl().getHslF(&h, &s, &l);
  return h;
}

float lightnessOf(const QColor& c) {
  float h = 0, s = 0, l = 0;
  c.toHsl().getHslF(&h, &s, &l);
  return l;
}

}  // namespace

class TestColours : public QObject {
  Q_OBJECT

 private slots:
  void contrastRatios_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
    // The grey that just misses the readable contrast on white.
    QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 3.998;
    QTest::newRow("navy on #353535") << QColor(0, 0, 128) << QColor(53, 53, 53) << 1.305;
  }
  void contrastRatios() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.001, qPrintable(QString::number(contrastRatio(a, b))));
  }

  void darkMeansWindowDarkerThanItsText() {
    QVERIFY(!isDarkPalette(lightPalette()));
    QVERIFY(isDarkPalette(testing::darkPalette()));
  }

  // Under a light palette every fixed colour stays exactly as given, even
  // where it reads badly.
  void aLightPaletteKeepsFixedColours() {
    const QPalette light = lightPalette();
    for (const QColor& fixed : {fixed_colour::black, fixed_colour::red, fixed_colour::blue, fixed_colour::navy,
                                fixed_colour::darkGreen, QColor(0xEE, 0xEE, 0xEE)})
      QCOMPARE(shownColour(fixed, light.color(QPalette::Window), light), fixed);
  }

  // Under a dark palette each fixed colour keeps its hue and reaches the
  // readable contrast on the dark window with the least change of lightness:
  // one step less light would not read.
  void aDarkPaletteLightensToTheReadableContrast_data() {
    QTest::addColumn<QColor>("fixed");
    QTest::newRow("black") << fixed_colour::black;
    QTest::newRow("red") << fixed_colour::red;
    QTest::newRow("blue") << fixed_colour::blue;
    QTest::newRow("navy") << fixed_colour::navy;
    QTest::newRow("dark green") << fixed_colour::darkGreen;
  }
  void aDarkPaletteLightensToTheReadableContrast() {
    QFETCH(QColor, fixed);
    const QPalette dark = testing::darkPalette();
    const QColor window = dark.color(QPalette::Window);
    const QColor shown = shownColour(fixed, window, dark);
    QVERIFY2(contrastRatio(shown, window) >= kReadableContrast, qPrintable(shown.name()));
    QVERIFY(lightnessOf(shown) > lightnessOf(fixed));
    if (fixed != fixed_colour::black) QVERIFY(std::abs(hueOf(shown) - hueOf(fixed)) < 0.02f);
    float h = 0, s = 0, l = 0;
    shown.toHsl().getHslF(&h, &s, &l);
    const QColor lessLight = QColor(QColor::fromHslF(h < 0 ? 0 : h, s, l - 0.02f).rgb());
    QVERIFY2(contrastRatio(lessLight, window) < kReadableContrast, qPrintable(lessLight.name()));
  }

  // A colour already readable on the dark window stays as it is.
  void aReadableColourStays() {
    const QPalette dark = testing::darkPalette();
    const QColor yellow(255, 255, 0);
    QCOMPARE(shownColour(yellow, dark.color(QPalette::Window), dark), yellow);
  }

  // A fixed background behind the palette's light text darkens instead.
  void aFixedBackgroundDarkensBehindLightText() {
    const QPalette dark = testing::darkPalette();
    const QColor text = dark.color(QPalette::Text);
    const QColor shown = shownColour(fixed_colour::red, text, dark);
    QVERIFY(contrastRatio(shown, text) >= kReadableContrast);
    QVERIFY(lightnessOf(shown) < lightnessOf(fixed_colour::red));
    QCOMPARE(shown.green(), 0);
    QCOMPARE(shown.blue(), 0);
  }

  // A widget's own colours: a fixed text colour shows against the widget's
  // background, a role's colour copies that role, and a cleared role follows
  // the palette again.  All of it follows a change of the application's
  // palette.
  void widgetsFollowThePaletteTheyAreShownIn() {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(lightPalette());
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Heading"), &window);
    auto* field = new QLineEdit(&window);
    setFixedColour(label, QPalette::WindowText, fixed_colour::navy);
    setRoleColour(field, QPalette::Base, QPalette::Button);
    setFixedColour(field, QPalette::Text, fixed_colour::red);
    QCOMPARE(label->palette().color(QPalette::WindowText), fixed_colour::navy);
    QCOMPARE(field->palette().color(QPalette::Base), QColor(0xEF, 0xEF, 0xEF));
    QCOMPARE(field->palette().color(QPalette::Text), fixed_colour::red);
    QVERIFY(hasOwnColour(field, QPalette::Base));

    QApplication::setPalette(testing::darkPalette());
    QApplication::processEvents();  // the change reaches the widgets through the event loop
    const QPalette dark = testing::darkPalette();
    QVERIFY(contrastRatio(label->palette().color(QPalette::WindowText), dark.color(QPalette::Window)) >=
            kReadableContrast);
    QCOMPARE(field->palette().color(QPalette::Base), dark.color(QPalette::Button));
    QVERIFY(contrastRatio(field->palette().color(QPalette::Text), dark.color(QPalette::Button)) >= kReadableContrast);
    // Roles of no colour of their own follow the palette.
    QCOMPARE(label->palette().color(QPalette::Window), dark.color(QPalette::Window));

    clearColour(field, QPalette::Base);
    QVERIFY(!hasOwnColour(field, QPalette::Base));
    QCOMPARE(field->palette().color(QPalette::Base), dark.color(QPalette::Base));

    QApplication::setPalette(lightPalette());
    QApplication::processEvents();
    QCOMPARE(label->palette().color(QPalette::WindowText), fixed_colour::navy);
    QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(field->palette().color(QPalette::Text), fixed_colour::red);
    QApplication::setPalette(before);
  }
};

MORVID_TEST_MAIN(TestColours)
#include "tst_colours.moc"
