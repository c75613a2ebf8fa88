/*
 * Lays out and draws chart scales on a canvas: measureChartText takes the two text measures from
 * the canvas's current font, labelPosition turns each label's anchor into a top-left corner by the
 * scale's side, and drawTicks, drawLabels and drawPolyline draw with whatever pen and font are
 * current, so those are set first.
 */
#include "gui/common/chart_axes.h"

#include <algorithm>

#include "gui/common/canvas.h"

namespace morvid {

ChartTextMetrics measureChartText(TCanvas& canvas) {
  // Integer division cuts toward zero: a text height of 13 gives 6.
  return ChartTextMetrics{.halfHeight = canvas.textHeight(QStringLiteral("10")) / 2,
                          .zeroWidth = canvas.textWidth(QStringLiteral("0"))};
}

QPoint labelPosition(TCanvas& canvas, const ChartScale& scale, const ScaleLabel& label, const ChartTextMetrics& m) {
  switch (scale.side) {
    case ScaleSide::Left:
      // Kept on the paint area when the face is wider than the one the
      // scale was laid out for: a label cut at the left edge reads as
      // another number ("800" as "300").
      return QPoint(std::max(0, scale.axis - canvas.textWidth(label.widthText)), label.at - m.halfHeight);
    case ScaleSide::Right:
      return QPoint(scale.axis + m.zeroWidth, label.at - m.halfHeight);
    // Centred on its x: a 30-pixel width text at 100 starts at 85; unlike Left, nothing keeps it
    // on the paint area.
    case ScaleSide::Bottom:
      return QPoint(label.at - canvas.textWidth(label.widthText) / 2, scale.axis + m.halfHeight);
  }
  return {};
}

void drawTicks(TCanvas& canvas, const ChartScale& scale) {
  // Left and Right scales stand on vertical axes, so their ticks run along x at each y.
  const bool vertical = scale.side != ScaleSide::Bottom;
  for (int at : scale.ticks) {
    if (vertical) {
      canvas.moveTo(scale.axis, at);
      canvas.lineTo(scale.tickEnd, at);
    } else {
      canvas.moveTo(at, scale.axis);
      canvas.lineTo(at, scale.tickEnd);
    }
  }
}

void drawLabels(TCanvas& canvas, const ChartScale& scale, const ChartTextMetrics& m) {
  for (const ScaleLabel& label : scale.labels) {
    const QPoint at = labelPosition(canvas, scale, label, m);
    canvas.textOut(at.x(), at.y(), label.text);
  }
}

void drawPolyline(TCanvas& canvas, const QVector<QPoint>& points) {
  // An empty list leaves the pen where it was; a single point only moves it.
  if (points.isEmpty()) return;
  canvas.moveTo(points.front().x(), points.front().y());
  for (qsizetype i = 1; i < points.size(); ++i) canvas.lineTo(points[i].x(), points[i].y());
}

}  // namespace morvid
