/*
 * Draws the printed page of the starting analysis onto a canvas. drawStartReport sizes everything
 * from the page size: the titles, a chart frame, the three curves and four name lines. It hands
 * the frame to PrintAxis for the border, scales and captions, and to drawStartCurves for the
 * curves. Both get the same left, top, right and bottom, so the ticks and the curves line up.
 */
#include "gui/motorstart/start_report.h"

#include <algorithm>

#include "gui/common/canvas.h"
#include "gui/common/chart_axes.h"
#include "gui/common/report_font.h"
#include "gui/motorstart/start_chart.h"

namespace morvid {

// The arguments come in the order left, bottom, top, right, not left, top, right, bottom.
void PrintAxis(TCanvas& canvas, int left, int bottom, int top, int right) {
  // Five points, the last equal to the first, so the rectangle closes.
  drawPolyline(canvas,
               {QPoint(left, top), QPoint(left, bottom), QPoint(right, bottom), QPoint(right, top), QPoint(left, top)});
  const ChartTextMetrics m = measureChartText(canvas);
  const StartChartFrame f{.left = left, .top = top, .right = right, .bottom = bottom};
  // The ticks and labels come from the same frame and text metrics, so they match the on-screen
  // chart's scales.
  for (const ChartScale& scale : startChartScales(f, m)) {
    drawTicks(canvas, scale);
    drawLabels(canvas, scale, m);
  }

  // The captions are set in size 10 after the labels were drawn in the canvas's current font.
  canvas.setFont(reportFont(10));
  const int h = m.halfHeight;
  const QString current = QStringLiteral("Current (%FLC)");
  // Centred on the left axis line, two half-heights above the frame.
  canvas.textOut(left - canvas.textWidth(current) / 2, top - 2 * h, current);
  // Measured without its last three characters, which stand beyond the axis.
  canvas.textOut(right - canvas.textWidth(QStringLiteral("Torque (%F")), top - 2 * h, QStringLiteral("Torque (%FLT)"));
  const QString speed = QStringLiteral("Rotor Speed (%)");
  // Centred under the frame, four half-heights below the speed axis.
  canvas.textOut(left + (right - left) / 2 - canvas.textWidth(speed) / 2, bottom + 4 * h, speed);
}

void drawStartReport(TCanvas& canvas, int pageWidth, int pageHeight, const TStartCurve& curve,
                     const StartReportText& text) {
  const int PW = pageWidth, PH = pageHeight;
  // All vertical spacing is in LH, a sixtieth of the page height. For example, PH 6000 gives LH
  // 100, a top of 800 and s = 400 / 3 = 133 after integer division.
  const int LH = PH / 60;
  const int X1 = PW / 10, X2 = PW / 3, X3 = PW / 2;
  const int top = 8 * LH;
  // The right edge sits at 95 % of the page width, truncated to whole pixels.
  const int right = static_cast<int>(PW * 0.95L);
  const int s = (4 * LH) / 3;
  auto centred = [&](int y, const QString& t) { canvas.textOut(PW / 2 - canvas.textWidth(t) / 2, y, t); };

  canvas.setPen(Qt::black, 6);
  canvas.setFont(reportFont(18));
  centred(3 * LH, kStartReportTitle);
  canvas.setFont(reportFont(14));
  centred(5 * LH, text.chartTitle);

  canvas.setFont(reportFont(12));
  // The chart is 0.8 of the page width high, which on a landscape page would
  // push the speed axis and the four name lines off its lower edge: there
  // the chart ends where the lowest line still fits.
  const int belowChart = 7 * LH + 2 * s + 2 * LH + canvas.textHeight(QStringLiteral("Load"));
  // For a portrait page of PW 4800 and PH 6600: LH 110, top 880, s 146, a chart reaching 880 +
  // 3840 = 4720, and a limit of 6600 − (770 + 292 + 220 + text height). The full height is kept
  // unless the text height passes 598. The max with top keeps the frame from turning upside down
  // on a very short page.
  const int bottom = std::max(top, std::min(top + static_cast<int>(PW * 0.8L), PH - belowChart));
  PrintAxis(canvas, X1, bottom, top, right);

  StartCurvePens pens;
  pens.current = CurvePen{kCurrentColour, 8, Qt::SolidLine};
  pens.motorTorque = CurvePen{kMotorTorqueColour, 4, Qt::DotLine};
  pens.loadTorque = CurvePen{kLoadTorqueColour, 6, Qt::DashLine};
  drawStartCurves(canvas, StartChartFrame{.left = X1, .top = top, .right = right, .bottom = bottom}, curve, pens);
  // Leaves the canvas with a solid pen in the load-torque colour for the text that follows.
  canvas.setPen(kLoadTorqueColour, 6, Qt::SolidLine);

  // Size 12 again, because PrintAxis ended by switching to size 10.
  canvas.setFont(reportFont(12));
  // The four lines sit at y, y + s, y + s + 2·LH and y + 2s + 2·LH, which is the sum that
  // belowChart reserves.
  const int y = bottom + 7 * LH;
  canvas.textOut(X1, y, QStringLiteral("Motor          :"));
  canvas.textOut(X2, y, text.motorManufacturer);
  canvas.textOut(X3, y, text.motorModel);
  canvas.textOut(X2, y + s, text.ratedPower + QLatin1Char(' ') + text.powerUnit);
  canvas.textOut(X3, y + s, text.fullLoadCurrent + QStringLiteral(" Amps  ") + text.frequency + QStringLiteral(" Hz"));
  canvas.textOut(X1, y + s + 2 * LH, QStringLiteral("Load           :"));
  canvas.textOut(X2, y + s + 2 * LH, text.loadManufacturer);
  canvas.textOut(X3, y + s + 2 * LH, text.loadModel);
  canvas.textOut(X2, y + 2 * s + 2 * LH, text.loadType + QLatin1Char(' ') + text.loadRating);
}

}  // namespace morvid
