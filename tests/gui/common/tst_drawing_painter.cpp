// The painter of drawings: texts drawn from kept layouts on screen and image
// painting must look and measure exactly as QPainter draws them, and a
// polyline exactly as its segments drawn one by one.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "gui/common/colours.h"
#include "gui/common/drawing_painter.h"
#include "kit/test_main.h"

using namespace morvid;

namespace {

// The text at (7, 9) (its top-left), with the box behind it, as the painter
// is specified to draw it.
QImage drawnByQPainter(const QFont& font, const QString& text, const QColor& colour, const QColor& box) {
  QImage image(320, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  const QFontMetrics m = painter.fontMetrics();
  painter.fillRect(QRect(7, 9, m.horizontalAdvance(text), m.height()), box);
  painter.setPen(colour);
  painter.drawText(QPoint(7, 9 + m.ascent()), text);
  return image;
}

}  // namespace

class TestDrawingPainter : public QObject {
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
    const Font font{.face = family.toStdString(), .points = size, .bold = bold};
    const QColor box(200, 220, 240);

    // Three times: the first lays the text out, the others draw from the
    // kept layout.
    for (int round = 0; round < 3; ++round) {
      QImage image(320, 60, QImage::Format_RGB32);
      image.fill(Qt::white);
      const QtTextMeasure measure(&image);
      Drawing drawing{.width = 320, .height = 60, .ground = ColourRole::Paper, .elements = {}};
      DrawingBuilder b(drawing, measure);
      b.set_font(font, Colour::fixed(0, 0, 128));
      b.set_text_background(Colour::fixed(200, 220, 240));
      b.text_out(7, 9, text.toStdString());
      QPainter painter(&image);
      paintDrawing(painter, drawing, SurfaceColours::paper());
      painter.end();
      const int width = QFontMetrics(qtFont(font, QFont())).horizontalAdvance(text);
      QCOMPARE(measure.text_width(font, text.toStdString()), width);
      QCOMPARE(b.pen_position(), (Point{7 + width, 9}));
      QCOMPARE(image, drawnByQPainter(qtFont(font, QFont()), text, QColor(0, 0, 128), box));
    }
  }

  // One text in two faces on one device, and in one face on two devices of
  // other resolutions: each measured in its own.
  void keptWidthsBelongToTheirFontAndDevice() {
    const QString text = QStringLiteral("Speed %");
    const Font small{.face = "Arial", .points = 8};
    const Font large{.face = "Arial", .points = 20, .bold = true};
    for (const int dpi : {96, 300}) {
      QImage image(400, 100, QImage::Format_RGB32);
      image.setDotsPerMeterX(qRound(dpi / 0.0254));
      image.setDotsPerMeterY(qRound(dpi / 0.0254));
      const QtTextMeasure measure(&image);
      for (const Font& f : {small, large, small})
        QCOMPARE(measure.text_width(f, text.toStdString()),
                 QFontMetrics(qtFont(f, QFont()), &image).horizontalAdvance(text));
    }
  }

  // A text in the surface's own font is set in the font the surface gives.
  void theSurfaceFontIsTheSurfaces() {
    QImage image(10, 10, QImage::Format_RGB32);
    QFont surface(QStringLiteral("Arial"));
    surface.setPixelSize(12);
    const QtTextMeasure measure(&image, surface);
    QCOMPARE(measure.text_width(surface_font(), "0123"),
             QFontMetrics(surface, &image).horizontalAdvance(QStringLiteral("0123")));
    QCOMPARE(measure.line_height(surface_font()), QFontMetrics(surface, &image).height());
  }

  // Wide and dashed segments, with their joins, as QPainter draws each line.
  void aPolylineIsItsSegments_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style");
    QTest::newRow("hairline") << 1 << int(LineStyle::Solid);
    QTest::newRow("wide") << 6 << int(LineStyle::Solid);
    QTest::newRow("dashed") << 6 << int(LineStyle::Dash);
    QTest::newRow("dotted") << 4 << int(LineStyle::Dot);
  }
  void aPolylineIsItsSegments() {
    QFETCH(int, width);
    QFETCH(int, style);
    const std::vector<Point> points{{10, 90}, {40, 12}, {41, 60}, {120, 61}, {150, 5}};
    QImage drawn(160, 100, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QImage expected = drawn;
    Drawing drawing{.width = 160, .height = 100, .ground = ColourRole::Paper, .elements = {}};
    drawing.elements.emplace_back(Polyline{
        .points = points,
        .pen = Pen{.colour = Colour::fixed(0, 128, 0), .width = width, .style = static_cast<LineStyle>(style)}});
    QPainter painter(&drawn);
    paintDrawing(painter, drawing, SurfaceColours::paper());
    painter.end();

    QPainter by(&expected);
    const Qt::PenStyle qtStyle[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    QPen pen(QColor(0, 128, 0));
    pen.setWidth(width);
    pen.setStyle(qtStyle[style]);
    by.setPen(pen);
    for (std::size_t i = 1; i < points.size(); ++i)
      by.drawLine(QPoint(points[i - 1].x, points[i - 1].y), QPoint(points[i].x, points[i].y));
    by.end();
    QCOMPARE(drawn, expected);
  }

  // A line in a pen, a text in another colour, then a line in the first pen
  // again: the second line is not drawn in the text's colour.
  void aLineAfterATextTakesItsOwnPen() {
    QImage drawn(200, 60, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QImage expected = drawn;
    const QtTextMeasure measure(&drawn);
    Drawing drawing{.width = 200, .height = 60, .ground = ColourRole::Paper, .elements = {}};
    DrawingBuilder b(drawing, measure);
    b.set_pen(drawing_colour::red, 3);
    b.move_to(5, 50);
    b.line_to(60, 5);
    b.set_font(Font{.face = "Arial", .points = 10}, drawing_colour::blue);
    b.text_out(70, 10, "40");
    b.move_to(120, 50);
    b.line_to(190, 5);
    QPainter painter(&drawn);
    paintDrawing(painter, drawing, SurfaceColours::paper());
    painter.end();

    QPainter by(&expected);
    QPen red(QColor(255, 0, 0));
    red.setWidth(3);
    by.setPen(red);
    by.drawLine(QPoint(5, 50), QPoint(60, 5));
    by.setFont(qtFont(Font{.face = "Arial", .points = 10}, QFont()));
    by.setPen(QColor(0, 0, 255));
    by.drawText(QPoint(70, 10 + by.fontMetrics().ascent()), QStringLiteral("40"));
    by.setPen(red);
    by.drawLine(QPoint(120, 50), QPoint(190, 5));
    by.end();
    QCOMPARE(drawn, expected);
  }

  // On screen the roles are the palette's and fixed colours stand out from
  // the ground; paper is white and keeps fixed colours as they are.
  void coloursOnScreenAndPaper() {
    QPalette dark;
    dark.setColor(QPalette::Button, QColor(40, 40, 40));
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    const SurfaceColours screen = SurfaceColours::screen(dark);
    QCOMPARE(screen.resolve(Colour::role(ColourRole::Face), ColourRole::Face), QColor(40, 40, 40));
    QCOMPARE(screen.resolve(Colour::role(ColourRole::FaceText), ColourRole::Face), QColor(230, 230, 230));
    QCOMPARE(screen.resolve(drawing_colour::blue, ColourRole::Face),
             shownColour(QColor(0, 0, 255), QColor(40, 40, 40), dark));
    QVERIFY(screen.resolve(drawing_colour::blue, ColourRole::Face) != QColor(0, 0, 255));
    QCOMPARE(screen.resolve(drawing_colour::blue, ColourRole::Paper), QColor(0, 0, 255));
    const SurfaceColours paper = SurfaceColours::paper();
    QCOMPARE(paper.resolve(drawing_colour::blue, ColourRole::Face), QColor(0, 0, 255));
    QCOMPARE(paper.resolve(Colour::role(ColourRole::Face), ColourRole::Face), QColor(Qt::white));
    QCOMPARE(paper.resolve(Colour::role(ColourRole::FaceText), ColourRole::Face), QColor(Qt::black));
  }
};

MORVID_TEST_MAIN(TestDrawingPainter)
#include "tst_drawing_painter.moc"
