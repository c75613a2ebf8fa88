/*
 * Lays out the printed report page. start_report_text gathers the chosen starter's chart title and
 * the records' names as UTF-8. start_report_page draws the title, the framed chart with scales and
 * captions, the three curves and four name lines through one DrawingBuilder. Positions are
 * fractions of the page width and of a line height LH of PH / 60, and the chart's bottom is
 * clamped so the name lines fit below it.
 */
#include "core/motorstart/start_report_page.h"

#include <algorithm>

#include "core/common/codepage.h"
#include "core/drawing/chart_scales.h"
#include "core/motorstart/start_chart_drawing.h"

namespace morvid {

StartReportText start_report_text(const MotorStartModel& model) {
  const TMotorData& m = model.motor;
  const TLoadData& l = model.load;
  const auto text = [](const auto& field) { return utf8_from_cp1252(field.str()); };
  return StartReportText{.chart_title = starter_title(starter_mode(model.starter)),
                         .motor_manufacturer = text(m.Manufacturer),
                         .motor_model = text(m.Model),
                         .rated_power = text(m.RatedPower),
                         .power_unit = text(m.PowerUnit),
                         .full_load_current = text(m.FullLoadCurrent),
                         .frequency = text(m.Frequency),
                         .load_manufacturer = text(l.Manufacturer),
                         .load_model = text(l.Model),
                         .load_type = text(l.LoadType),
                         .load_rating = text(l.LoadRating)};
}

namespace {

// The printed chart's closed frame, ticks, labels (the current font and pen)
// and axis captions (size 10).
void print_axis(DrawingBuilder& b, int left, int bottom, int top, int right) {
  // Five points so the frame closes back at its top-left corner.
  b.polyline({Point{left, top}, Point{left, bottom}, Point{right, bottom}, Point{right, top}, Point{left, top}});
  const ChartTextMetrics m = measure_chart_text(b);
  const StartChartFrame f{.left = left, .top = top, .right = right, .bottom = bottom};
  for (const ChartScale& scale : start_chart_scales(f, m)) {
    draw_ticks(b, scale);
    draw_labels(b, scale, m);
  }

  // The font changes only after the labels, so the tick labels use the font and pen the caller
  // set.
  b.set_font(report_font(10));
  const int h = m.half_height;
  const std::string current = "Current (%FLC)";
  // Centred on the left axis, two half text heights above the frame.
  b.text_out(left - b.text_width(current) / 2, top - 2 * h, current);
  // Measured without its last three characters, which stand beyond the axis.
  b.text_out(right - b.text_width("Torque (%F"), top - 2 * h, "Torque (%FLT)");
  const std::string speed = "Rotor Speed (%)";
  // Centred under the chart, four half text heights below the speed axis.
  b.text_out(left + (right - left) / 2 - b.text_width(speed) / 2, bottom + 4 * h, speed);
}

}  // namespace

Drawing start_report_page(const TStartCurve& curve, const StartReportText& text, const PageSize& page,
                          const TextMeasure& measure) {
  Drawing drawing = report_drawing(page);
  DrawingBuilder b(drawing, measure);
  const int PW = page.width, PH = page.height;
  // With PH 6000, for example, LH is 100 and the chart top sits at 800.
  const int LH = PH / 60;
  const int X1 = PW / 10, X2 = PW / 3, X3 = PW / 2;
  const int top = 8 * LH;
  const int right = static_cast<int>(PW * 0.95L);
  // The step between a name and its rating line, 133 when LH is 100.
  const int s = (4 * LH) / 3;
  auto centred = [&](int y, const std::string& t) { b.text_out(PW / 2 - b.text_width(t) / 2, y, t); };

  b.set_pen(drawing_colour::black, 6);
  b.set_font(report_font(18));
  centred(3 * LH, kStartReportTitle);
  b.set_font(report_font(14));
  centred(5 * LH, text.chart_title);

  b.set_font(report_font(12));
  // The chart is 0.8 of the page width high, which on a landscape page would
  // push the speed axis and the four name lines off its lower edge: there
  // the chart ends where the lowest line still fits.
  const int below_chart = 7 * LH + 2 * s + 2 * LH + b.text_height();
  // Portrait example with PW 4800, PH 6000, LH 100, s 133 and text height 100: top + 3840 = 4640
  // against 6000 - 1266 = 4734, so the bottom is 4640. The outer max keeps the bottom from rising
  // above the top on a very short page.
  const int bottom = std::max(top, std::min(top + static_cast<int>(PW * 0.8L), PH - below_chart));
  print_axis(b, X1, bottom, top, right);

  // The curves are drawn after the axes, into the same frame.
  draw_start_curves(
      b, StartChartFrame{.left = X1, .top = top, .right = right, .bottom = bottom}, curve,
      StartCurvePens{.current = Pen{.colour = kCurrentColour, .width = 8},
                     .motor_torque = Pen{.colour = kMotorTorqueColour, .width = 4, .style = LineStyle::Dot},
                     .load_torque = Pen{.colour = kLoadTorqueColour, .width = 6, .style = LineStyle::Dash}});

  // Set again because print_axis leaves the size-10 caption font.
  b.set_font(report_font(12));
  // The four lines sit at y, y + s, y + s + 2 LH and y + 2 s + 2 LH, which is the height
  // below_chart reserves.
  const int y = bottom + 7 * LH;
  b.text_out(X1, y, "Motor          :");
  b.text_out(X2, y, text.motor_manufacturer);
  b.text_out(X3, y, text.motor_model);
  b.text_out(X2, y + s, text.rated_power + ' ' + text.power_unit);
  b.text_out(X3, y + s, text.full_load_current + " Amps  " + text.frequency + " Hz");
  b.text_out(X1, y + s + 2 * LH, "Load           :");
  b.text_out(X2, y + s + 2 * LH, text.load_manufacturer);
  b.text_out(X3, y + s + 2 * LH, text.load_model);
  b.text_out(X2, y + 2 * s + 2 * LH, text.load_type + ' ' + text.load_rating);
  return drawing;
}

}  // namespace morvid
