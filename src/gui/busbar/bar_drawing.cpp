#include "gui/busbar/bar_drawing.h"

#include <QLabel>

#include "gui/common/accessibility.h"
#include "gui/common/canvas.h"
#include "gui/common/number_edit.h"

namespace morvid {

namespace {

void arrowHead(TCanvas& c, int x, int y, int dx, int dy) {
  // A small open head pointing along (dx, dy), one of the eight compass steps.
  const int s = 5;
  c.moveTo(x, y);
  c.lineTo(x - dx * s - dy * s / 2, y - dy * s + dx * s / 2);
  c.moveTo(x, y);
  c.lineTo(x - dx * s + dy * s / 2, y - dy * s - dx * s / 2);
}

void dimension(TCanvas& c, int x1, int y1, int x2, int y2, int dx, int dy) {
  c.moveTo(x1, y1);
  c.lineTo(x2, y2);
  arrowHead(c, x2, y2, dx, dy);
  arrowHead(c, x1, y1, -dx, -dy);
}

}  // namespace

void drawBusbar(TCanvas& c, int w, int h) {
  c.setBrush(Qt::white);
  c.fillRect(QRect(0, 0, w, h));
  // Front face (width by thickness) at the lower left, the bar running back
  // to the upper right.
  const int fx = w * 28 / 100, fy = h * 55 / 100;   // front top-left
  const int fw = w * 34 / 100, ft = h * 12 / 100;   // front width, thickness
  const int dx = w * 34 / 100, dy = -h * 36 / 100;  // depth (length) offset

  c.setPen(QColor(0x80, 0x40, 0x00), 2);
  c.moveTo(fx, fy);
  c.lineTo(fx + fw, fy);
  c.lineTo(fx + fw, fy + ft);
  c.lineTo(fx, fy + ft);
  c.lineTo(fx, fy);
  c.lineTo(fx + dx, fy + dy);
  c.lineTo(fx + fw + dx, fy + dy);
  c.lineTo(fx + fw, fy);
  c.moveTo(fx + fw + dx, fy + dy);
  c.lineTo(fx + fw + dx, fy + dy + ft);
  c.lineTo(fx + fw, fy + ft);

  c.setPen(Qt::blue, 1);
  c.setFont(CanvasFont{QStringLiteral("Arial"), 8, false, false, false, Qt::blue});
  // Width along the front edge, below it.
  const int wy = fy + ft + 12;
  dimension(c, fx, wy, fx + fw, wy, 1, 0);
  c.textOut(fx + fw / 2 - c.textWidth(QStringLiteral("Width")) / 2, wy + 3, QStringLiteral("Width"));
  // Thickness beside the front face, on the left.
  const int tx = fx - 8;
  dimension(c, tx, fy, tx, fy + ft, 0, 1);
  const QString thick = QStringLiteral("Thickness");
  c.textOut(std::max(0, tx - c.textWidth(thick) - 3), fy + ft / 2 - c.textHeight(thick) / 2, thick);
  // Length along the far right edge.
  const int lx = fx + fw + 10, ly = fy + ft + 4;
  c.moveTo(lx, ly);
  c.lineTo(lx + dx, ly + dy);
  c.moveTo(lx + dx, ly + dy);
  c.lineTo(lx + dx - 6, ly + dy + 1);
  c.moveTo(lx + dx, ly + dy);
  c.lineTo(lx + dx - 2, ly + dy + 6);
  c.moveTo(lx, ly);
  c.lineTo(lx + 6, ly - 1);
  c.moveTo(lx, ly);
  c.lineTo(lx + 2, ly - 6);
  // Beside the middle of the arrow, on the side facing the bar, so that it
  // stays inside the drawing at any width.
  const QString length = QStringLiteral("Length");
  c.textOut(std::min(lx + dx / 2 + 6, w - c.textWidth(length) - 2), ly + dy / 2 + 4, length);
}

TBarDrawing::TBarDrawing(QWidget* parent)
    : TPaintArea(parent, [](TCanvas& canvas, QSize size) { drawBusbar(canvas, size.width(), size.height()); }) {
  setObjectName(QStringLiteral("BarDrawing"));
  setAntialiased(true);
  describeDrawing(this, QStringLiteral("Busbar"), QString());
}

void TBarDrawing::describeBar(const QLabel* widthCaption, TNumberEdit* width, const QLabel* thicknessCaption,
                              TNumberEdit* thickness) {
  const auto describe = [=, this] {
    describeDrawing(this, QStringLiteral("Busbar"),
                    captionAsName(widthCaption->text()) + QStringLiteral(" ") + width->text() + QStringLiteral(", ") +
                        captionAsName(thicknessCaption->text()) + QStringLiteral(" ") + thickness->text());
  };
  describe();
  // The captions change with the unit toggle before the fields are
  // converted, so a change of either field catches both.
  connect(width, &TNumberEdit::changed, this, describe);
  connect(thickness, &TNumberEdit::changed, this, describe);
}

}  // namespace morvid
