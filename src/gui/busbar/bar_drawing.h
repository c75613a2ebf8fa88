#pragma once

#include <QWidget>

namespace morvid {

class TCanvas;

// The line drawing of a rectangular bar in perspective with its width,
// thickness and length marked by dimension arrows, shared by the busbar
// windows.
void drawBusbar(TCanvas& canvas, int width, int height);

class TBarDrawing : public QWidget {
  Q_OBJECT

 public:
  explicit TBarDrawing(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace morvid
