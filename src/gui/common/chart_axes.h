#pragma once

// Frames, ticks and tick labels of the charts and their printed versions.
// A scale is data: where its axis stands, where its ticks (or grid lines)
// run, and its labels, each placed by the width of its own "width text",
// which may differ from the label (a wider one leaves a gap to the frame).

#include <QPoint>
#include <QString>
#include <QVector>

namespace morvid {

class TCanvas;

enum class ScaleSide {
  Left,    // labels left of a vertical axis: x = axis - width(widthText), y = at - h
  Right,   // labels right of a vertical axis: x = axis + w, y = at - h
  Bottom,  // labels under a horizontal axis: x = at - width(widthText) div 2, y = axis + h
};

struct ScaleLabel {
  QString text{};
  QString widthText{};  // measured to place the label
  int at = 0;           // the y (Left, Right) or x (Bottom) the label belongs to
};

struct ChartScale {
  ScaleSide side = ScaleSide::Left;
  int axis = 0;  // x of a vertical axis, y of the horizontal one
  // Each tick is a line from the axis to `tickEnd` (an x for a vertical
  // axis, a y for the horizontal one) at one of `ticks`; a grid line simply
  // ends on the far side of the frame.
  int tickEnd = 0;
  QVector<int> ticks{};
  QVector<ScaleLabel> labels{};
};

// The two text measures every scale is laid out by, in the canvas's current
// font: h = half the height of "10" (cut toward zero), w = the width of "0".
struct ChartTextMetrics {
  int halfHeight = 0;
  int zeroWidth = 0;
};
ChartTextMetrics measureChartText(TCanvas& canvas);

// Where a label's top-left corner goes.
QPoint labelPosition(TCanvas& canvas, const ChartScale& scale, const ScaleLabel& label, const ChartTextMetrics& m);

// Draws the ticks with the current pen, then the labels with the current
// font.  A scale may carry no ticks or no labels.
void drawTicks(TCanvas& canvas, const ChartScale& scale);
void drawLabels(TCanvas& canvas, const ChartScale& scale, const ChartTextMetrics& m);

// One polyline with the current pen: a frame, open or closed.
void drawPolyline(TCanvas& canvas, const QVector<QPoint>& points);

}  // namespace morvid
