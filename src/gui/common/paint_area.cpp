/*
 * Widget that asks its draw function for a Drawing at the widget's size and paints it, either on
 * screen or into an image. The function runs inside guard, so a fault leaves an empty drawing.
 */
#include "gui/common/paint_area.h"

#include <QPainter>

#include "gui/common/drawing_painter.h"
#include "gui/common/guard.h"

namespace morvid {

TPaintArea::TPaintArea(QWidget* parent, DrawFunction draw) : QWidget(parent), draw_(std::move(draw)) {}

void TPaintArea::setDraw(DrawFunction draw) {
  draw_ = std::move(draw);
  update();
}

QImage TPaintArea::grabDrawing() {
  QImage image(size(), QImage::Format_RGB32);
  // The image is filled with the button colour first, because paintOn paints only what the drawing
  // holds.
  image.fill(palette().color(QPalette::Button));
  paintOn(image);
  return image;
}

Drawing TPaintArea::drawing(const TextMeasure& measure, QSize size) const {
  Drawing out;
  if (size.isEmpty()) size = this->size();
  if (draw_) guard([&] { out = draw_(size, measure); });
  return out;
}

void TPaintArea::paintEvent(QPaintEvent*) { paintOn(*this); }

void TPaintArea::paintOn(QPaintDevice& device) {
  if (!draw_) return;
  const QtTextMeasure measure(&device, font());
  const Drawing shown = drawing(measure);
  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing, antialiased_);
  paintDrawing(painter, shown, SurfaceColours::screen(palette()), font());
}

}  // namespace morvid
