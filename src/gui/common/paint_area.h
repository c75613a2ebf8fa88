#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace morvid {

class TCanvas;

// A drawing area that paints through the canvas: the same drawing routine
// serves the screen, the printer, PDF files and the recording canvas of the
// tests.  The routine runs inside the error guard, so a fault in it shows
// the error box instead of escaping the paint event.
class TPaintArea : public QWidget {
  Q_OBJECT

 public:
  using DrawFunction = std::function<void(TCanvas& canvas, QSize size)>;

  explicit TPaintArea(QWidget* parent = nullptr, DrawFunction draw = {});
  void setDraw(DrawFunction draw);
  // Smooth edges suit a picture; charts keep their exact pixel geometry.
  void setAntialiased(bool on) { antialiased_ = on; }

  // The area as it would paint now, drawn into an image of its size.
  QImage grabDrawing();
  // The area's drawing routine run on `canvas` at the area's size.
  void drawOn(TCanvas& canvas);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawOn(QPaintDevice& device);
  DrawFunction draw_;
  bool antialiased_ = false;
};

}  // namespace morvid
