/*
 * Builds the bulk power factor report in two steps. bulk_pf_report_lines turns the shown values
 * into text lines at grid positions, and the only arithmetic it does is the two reductions.
 * bulk_pf_report_page then draws those lines, scaling the grid by the page width over 200 and the
 * page height over 260. Because all the arithmetic happens in the first step, a caller can catch
 * FloatError before any drawing begins.
 */
#include "core/powerfactor/bulk_report_page.h"

#include "core/common/checked.h"
#include "core/common/numtext.h"

namespace morvid {

namespace {

// Grid columns, in units of 1/200 of the page width.
constexpr int kLabelColumn = 25;
// These are x positions in grid units: the label, the colon and the value of a Row, and the x of a
// Heading.
constexpr int kColonColumn = 70;
constexpr int kValueColumn = 83;
constexpr int kHeadingColumn = 43;

}  // namespace

std::vector<BulkPfReportLine> bulk_pf_report_lines(const BulkPfReportValues& v) {
  using K = BulkPfReportLine::Kind;
  std::vector<BulkPfReportLine> out;
  auto row = [&](int y, const char* label, const std::string& value) {
    out.push_back({.kind = K::Row, .y = y, .label = label, .value = value});
  };
  auto heading = [&](int y, const char* label) { out.push_back({.kind = K::Heading, .y = y, .label = label}); };

  // The y values are in units of 1/260 of the page height, counted from the top.
  row(45, "Supply Voltage", fixed_text(v.line_voltage, 4, 0) + " Volt");
  row(50, "Line Current", fixed_text(v.line_current, 4, 0) + " Amp");
  row(55, "Initial Power Factor", fixed_text(v.init_pf, 3, 2));
  row(60, "Target Power Factor", fixed_text(v.target_pf, 3, 2));
  // The Correction line puts its whole text, colon included, into the label, and it is drawn in a
  // larger font with no columns.
  out.push_back({.kind = K::Correction,
                 .y = 70,
                 .label = "Calculated Correction Required  : " + fixed_text(v.correction_kvar, 6, 1) + " KVAR"});
  heading(85, "With Calculated Capacitor");
  row(90, "Corrected Line Current", fixed_text(v.corr_current, 5, 1) + " Amp");
  row(95, "Corrected Load", fixed_text(v.corr_load, 5, 1) + " KVA");

  // This block appears only for a positive capacitor. The supply kVA is taken from the uncorrected
  // values; for example, 400 V and 135 A give about 1.732 × 135 × 400 / 1000 = 93.5 kVA, and the
  // corrected load is subtracted from that.
  if (v.capacitor_kvar > 0) {
    const long double current_reduction = fcheck(v.line_current - v.corr_line_amp);
    const long double supply_kva = fdiv(fcheck(fsqrt(3.0L) * fcheck(v.line_current * v.line_voltage)), 1000.0L);
    const long double kva_reduction = fcheck(supply_kva - v.corr_load1);
    heading(110, "With Actual Capacitor");
    row(115, "Correction Capacitor", fixed_text(v.capacitor_kvar, 6, 1) + " KVAR");
    row(120, "Corrected Power Factor", fixed_text(v.corr_pf, 3, 2));
    row(125, "Corrected Line Current", fixed_text(v.corr_line_amp, 5, 1) + " Amp");
    row(130, "Corrected Load", fixed_text(v.corr_load1, 5, 1) + " KVA");
    row(135, "Line Current Reduction", fixed_text(current_reduction, 5, 1) + " Amp");
    row(140, "KVA Reduction", fixed_text(kva_reduction, 5, 1) + " KVA");
  }

  // The savings block needs a positive annual cost, a positive installation cost and a positive
  // capacitor. The penalty cost is not printed.
  if (v.annual_cost > 0 && v.installation_cost > 0 && v.capacitor_kvar > 0) {
    heading(155, "Savings");
    row(160, "Annual Cost / KVA", "$" + fixed_text(v.annual_cost, 5, 2));
    row(165, "Installation Cost / KVA", "$" + fixed_text(v.installation_cost, 5, 2));
    row(170, "Annual Savings", "$" + fixed_text(v.annual_saving, 5, 2));
    row(175, "Pay Back Period", fixed_text(v.payback, 3, 1) + " Years");
  }
  return out;
}

Drawing bulk_pf_report_page(const std::vector<BulkPfReportLine>& lines, const std::string& footer, const PageSize& page,
                            const TextMeasure& measure) {
  Drawing drawing = report_drawing(page);
  DrawingBuilder b(drawing, measure);
  // These divisions are integer divisions; for example, a width of 2400 gives an xu of 12, which
  // puts the value column at 996.
  const int xu = page.width / 200;
  const int yu = page.height / 260;
  // Text is centred by starting it half its measured width left of the page's middle.
  auto centred = [&](int y, const std::string& text) { b.text_out(page.width / 2 - b.text_width(text) / 2, y, text); };

  b.set_font(report_font(22));
  centred(30 * yu, kBulkPfReportTitle);

  for (const BulkPfReportLine& line : lines) {
    // A line's grid y becomes device units here; for example, Supply Voltage sits at 45 × yu.
    const int y = line.y * yu;
    switch (line.kind) {
      case BulkPfReportLine::Kind::Row:
        b.set_font(report_font(12));
        b.text_out(kLabelColumn * xu, y, line.label);
        b.text_out(kColonColumn * xu, y, ":");
        b.text_out(kValueColumn * xu, y, line.value);
        break;
      case BulkPfReportLine::Kind::Correction:
        b.set_font(report_font(16));
        b.text_out(kLabelColumn * xu, y, line.label);
        break;
      case BulkPfReportLine::Kind::Heading:
        b.set_font(report_font(12, true));
        b.text_out(kHeadingColumn * xu, y, line.label);
        break;
    }
  }

  b.set_font(report_font(8, true));
  // The footer sits 10 grid units above the bottom edge.
  centred(page.height - 10 * yu, footer);
  return drawing;
}

}  // namespace morvid
