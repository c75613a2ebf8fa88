#include "core/drawing/chart_scales.h"

#include <algorithm>

namespace morvid {

ChartTextMetrics measure_chart_text(const DrawingBuilder& builder) {
  return ChartTextMetrics{.half_height = builder.text_height() / 2, .zero_width = builder.text_width("0")};
}

Point label_position(const DrawingBuilder& builder, const ChartScale& scale, const ScaleLabel& label,
                     const ChartTextMetrics& m) {
  switch (scale.side) {
    case ScaleSide::Left:
      // Kept on the paint area when the face is wider than the one the
      // scale was laid out for: a label cut at the left edge reads as
      // another number ("800" as "300").
      return Point{std::max(0, scale.axis - builder.text_width(label.width_text)), label.at - m.half_height};
    case ScaleSide::Right:
      return Point{scale.axis + m.zero_width, label.at - m.half_height};
    case ScaleSide::Bottom:
      return Point{label.at - builder.text_width(label.width_text) / 2, scale.axis + m.half_height};
  }
  return {};
}

void draw_ticks(DrawingBuilder& builder, const ChartScale& scale) {
  const bool vertical = scale.side != ScaleSide::Bottom;
  for (int at : scale.ticks) {
    if (vertical) {
      builder.move_to(scale.axis, at);
      builder.line_to(scale.tick_end, at);
    } else {
      builder.move_to(at, scale.axis);
      builder.line_to(at, scale.tick_end);
    }
  }
}

void draw_labels(DrawingBuilder& builder, const ChartScale& scale, const ChartTextMetrics& m) {
  for (const ScaleLabel& label : scale.labels) {
    const Point at = label_position(builder, scale, label, m);
    builder.text_out(at.x, at.y, label.text);
  }
}

}  // namespace morvid
