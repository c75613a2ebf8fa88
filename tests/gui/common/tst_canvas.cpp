// Texts on the painter canvas: drawn from kept layouts on screen and image
// painting, they must look and measure exactly as the painter draws them.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "gui/common/canvas.h"
#include "kit/test_main.h"

using namespace morvid;

namespace {

// The text at (x, y) (its top-left), with the box behind it, as the canvas
// is specified to draw it.
QImage drawnByPainter(const CanvasFont& font, const QString& text, const QColor& box) {
  QImage image(320, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(makeFont(font));
  const QFontMetrics m = painter.fontMetrics();
  painter.fillRect(QRect(7, 9, m.horizontalAdvance(text), m.height()), box);
  painter.setPen(font.color);
  painter.drawText(QPoint(7, 9 + m.ascent()), text);
  return image;
}

}  // namespace

class TestCanvas : public QObject {
  Q_OBJECT

 private slots:
  void textsMatchThePainter_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::newRow("chart label") << QStringLiteral("MS Sans Serif") << 8 << false << QStringLiteral(" 450");
    QTest::newRow("report heading") << QStringLiteral("Times New Roman") << 14 << true
                                    << QStringLiteral("Motor Start Current");
    QTest::newRow("leading blanks") << QStringLiteral("Arial") << 10 << false << QStringLiteral("  0");
  }
  void textsMatchThePainter() {
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    CanvasFont font;
    font.name = family;
    font.size = size;
    font.bold = bold;
    font.color = Qt::darkBlue;
    const QColor box(200, 220, 240);

    // Twice on one canvas and once on a fresh one: the first lays the text
    // out, the others draw from the kept layout.
    for (int round = 0; round < 3; ++round) {
      QImage image(320, 60, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      PainterCanvas canvas(painter);
      canvas.setFont(font);
      canvas.setTextBackground(box);
      const int width = canvas.textWidth(text);
      canvas.textOut(7, 9, text);
      painter.end();
      QCOMPARE(width, QFontMetrics(makeFont(font)).horizontalAdvance(text));
      QCOMPARE(canvas.penPos(), QPoint(7 + width, 9));
      QCOMPARE(image, drawnByPainter(font, text, box));
    }
  }

  // One text in two faces on one device, and in one face on two devices of
  // other resolutions: each measured in its own.
  void keptLayoutsBelongToTheirFontAndDevice() {
    const QString text = QStringLiteral("Speed %");
    CanvasFont small;
    small.name = QStringLiteral("Arial");
    small.size = 8;
    CanvasFont large = small;
    large.size = 20;
    large.bold = true;
    for (const int dpi : {96, 300}) {
      QImage image(400, 100, QImage::Format_RGB32);
      image.setDotsPerMeterX(qRound(dpi / 0.0254));
      image.setDotsPerMeterY(qRound(dpi / 0.0254));
      QPainter painter(&image);
      PainterCanvas canvas(painter);
      for (const CanvasFont& f : {small, large, small}) {
        canvas.setFont(f);
        QCOMPARE(canvas.textWidth(text), QFontMetrics(makeFont(f), &image).horizontalAdvance(text));
      }
    }
  }
};

MORVID_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
