#pragma once

// The line drawing of a rectangular bar in perspective with its width,
// thickness and length marked by dimension arrows, shared by the busbar
// windows.  The same picture for every bar, on a white ground.

#include "core/drawing/drawing.h"

namespace morvid {

Drawing busbar_picture(int width, int height, const TextMeasure& measure);

}  // namespace morvid
