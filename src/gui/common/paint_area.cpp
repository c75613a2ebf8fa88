#include "gui/common/paint_area.h"

#include <QPainter>

#include "gui/common/canvas.h"
#include "gui/common/guard.h"

namespace morvid {

TPaintArea::TPaintArea(QWidget* parent, DrawFunction draw) : QWidget(parent), draw_(std::move(draw)) {}

void TPaintArea::setDraw(DrawFunction draw) {
  draw_ = std::move(draw);
  update();
}

QImage TPaintArea::grabDrawing() {
  QImage image(size(), QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Button));
  drawOn(image);
  return image;
}

void TPaintArea::paintEvent(QPaintEvent*) { drawOn(*this); }

void TPaintArea::drawOn(TCanvas& canvas) {
  if (draw_) guard([&] { draw_(canvas, size()); });
}

void TPaintArea::drawOn(QPaintDevice& device) {
  if (!draw_) return;
  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing, antialiased_);
  painter.setFont(font());
  PainterCanvas canvas(painter);
  guard([&] { draw_(canvas, size()); });
}

}  // namespace morvid
