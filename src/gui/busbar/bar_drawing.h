#pragma once

#include "gui/common/paint_area.h"

class QLabel;

namespace morvid {

class TNumberEdit;

// The busbar windows' picture of the bar (core/busbar/bar_picture.h).
class TBarDrawing : public TPaintArea {
  Q_OBJECT

 public:
  explicit TBarDrawing(QWidget* parent = nullptr);

  // The picture is the same for every bar; screen readers are told the bar
  // the window holds, width and thickness with their captions (and so their
  // units), kept up to date as the fields change.
  void describeBar(const QLabel* widthCaption, TNumberEdit* width, const QLabel* thicknessCaption,
                   TNumberEdit* thickness);
};

}  // namespace morvid
