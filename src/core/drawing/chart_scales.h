#pragma once

// Frames, ticks and tick labels of the charts and their printed versions.
// A scale is data: where its axis stands, where its ticks (or grid lines)
// run, and its labels, each placed by the width of its own "width text",
// which may differ from the label (a wider one leaves a gap to the frame).

#include <string>
#include <vector>

#include "core/drawing/drawing.h"

namespace morvid {

enum class ScaleSide {
  Left,    // labels left of a vertical axis: x = axis - width(width_text), y = at - h
  Right,   // labels right of a vertical axis: x = axis + w, y = at - h
  Bottom,  // labels under a horizontal axis: x = at - width(width_text) div 2, y = axis + h
};

struct ScaleLabel {
  std::string text{};
  std::string width_text{};  // measured to place the label
  int at = 0;                // the y (Left, Right) or x (Bottom) the label belongs to
};

struct ChartScale {
  ScaleSide side = ScaleSide::Left;
  int axis = 0;  // x of a vertical axis, y of the horizontal one
  // Each tick is a line from the axis to `tick_end` (an x for a vertical
  // axis, a y for the horizontal one) at one of `ticks`; a grid line simply
  // ends on the far side of the frame.
  int tick_end = 0;
  std::vector<int> ticks{};
  std::vector<ScaleLabel> labels{};
};

// The two text measures every scale is laid out by, in the builder's current
// font: h = half the height of "10" (cut toward zero), w = the width of "0".
struct ChartTextMetrics {
  int half_height = 0;
  int zero_width = 0;
};
ChartTextMetrics measure_chart_text(const DrawingBuilder& builder);

// Where a label's top-left corner goes.
Point label_position(const DrawingBuilder& builder, const ChartScale& scale, const ScaleLabel& label,
                     const ChartTextMetrics& m);

// Draws the ticks with the current pen, then the labels with the current
// font.  A scale may carry no ticks or no labels.
void draw_ticks(DrawingBuilder& builder, const ChartScale& scale);
void draw_labels(DrawingBuilder& builder, const ChartScale& scale, const ChartTextMetrics& m);

}  // namespace morvid
