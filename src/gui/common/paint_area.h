#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "core/drawing/drawing.h"

namespace morvid {

// A drawing area that shows a drawing made for its size: the same drawing
// serves the screen, the exported images and the tests, which check the
// drawing itself.  The maker runs inside the error guard, so a fault in it
// shows the error box instead of escaping the paint event.
class TPaintArea : public QWidget {
  Q_OBJECT

 public:
  using DrawFunction = std::function<Drawing(QSize size, const TextMeasure& measure)>;

  explicit TPaintArea(QWidget* parent = nullptr, DrawFunction draw = {});
  void setDraw(DrawFunction draw);
  // Smooth edges suit a picture; charts keep their exact pixel geometry.
  void setAntialiased(bool on) { antialiased_ = on; }
  bool antialiased() const { return antialiased_; }

  // The area as it would paint now, drawn into an image of its size.
  QImage grabDrawing();
  // The drawing at `size` (the area's own by default) as `measure` sets its
  // texts; empty when there is nothing to draw or the maker failed (the
  // error box said why).
  Drawing drawing(const TextMeasure& measure, QSize size = {}) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintOn(QPaintDevice& device);
  DrawFunction draw_;
  bool antialiased_ = false;
};

}  // namespace morvid
