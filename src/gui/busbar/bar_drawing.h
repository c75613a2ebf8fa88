#pragma once

#include "gui/common/paint_area.h"

namespace morvid {

class TCanvas;

// The line drawing of a rectangular bar in perspective with its width,
// thickness and length marked by dimension arrows, shared by the busbar
// windows.
void drawBusbar(TCanvas& canvas, int width, int height);

class TBarDrawing : public TPaintArea {
  Q_OBJECT

 public:
  explicit TBarDrawing(QWidget* parent = nullptr);
};

}  // namespace morvid
