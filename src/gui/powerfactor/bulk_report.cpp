/*
 * Builds and draws the one-page bulk power factor report in two steps. bulkPfReportLines turns the
 * values into a list of positioned lines and works out the two reductions it prints;
 * drawBulkPfReport then places those lines on a canvas grid. Because the checked arithmetic runs
 * in the first step, a FloatError is raised before anything is drawn. Each line's kind picks its
 * font and column when it is drawn.
 */
#include "gui/powerfactor/bulk_report.h"

#include "core/common/checked.h"
#include "core/common/numtext.h"
#include "gui/common/canvas.h"
#include "gui/common/report_font.h"

namespace morvid {

namespace {

// Wraps fixed_text so that every figure on the report is formatted the same way and arrives as a
// QString for the canvas.
QString num(long double v, int precision, int decimals) {
  return QString::fromStdString(fixed_text(v, precision, decimals));
}

// Grid columns, in units of 1/200 of the page width.
constexpr int kLabelColumn = 25;
// On a page 2000 units wide, xu is 10, so labels start at 250, colons at 700 and values at 830.
constexpr int kColonColumn = 70;
constexpr int kValueColumn = 83;
constexpr int kHeadingColumn = 43;

}  // namespace

// The y values are grid rows of 1/260 of the page height. The fixed block takes 45–95, the
// actual-capacitor block 110–140 and the savings 155–175, so the blocks never overlap whichever of
// them appear.
QVector<BulkPfReportLine> bulkPfReportLines(const BulkPfReportValues& v) {
  using K = BulkPfReportLine::Kind;
  QVector<BulkPfReportLine> out;
  auto row = [&](int y, const char* label, const QString& value) {
    out.push_back({K::Row, y, QString::fromLatin1(label), value});
  };
  auto heading = [&](int y, const char* label) { out.push_back({K::Heading, y, QString::fromLatin1(label), {}}); };

  row(45, "Supply Voltage", num(v.line_voltage, 4, 0) + QStringLiteral(" Volt"));
  row(50, "Line Current", num(v.line_current, 4, 0) + QStringLiteral(" Amp"));
  row(55, "Initial Power Factor", num(v.init_pf, 3, 2));
  row(60, "Target Power Factor", num(v.target_pf, 3, 2));
  // The correction line carries its own colon and value in a single string. It is drawn larger, at
  // the label column only, instead of being split into the three columns.
  out.push_back(
      {K::Correction,
       70,
       QStringLiteral("Calculated Correction Required  : ") + num(v.correction_kvar, 6, 1) + QStringLiteral(" KVAR"),
       {}});
  heading(85, "With Calculated Capacitor");
  row(90, "Corrected Line Current", num(v.corr_current, 5, 1) + QStringLiteral(" Amp"));
  row(95, "Corrected Load", num(v.corr_load, 5, 1) + QStringLiteral(" KVA"));

  // The actual-capacitor block appears only when a positive capacitor rating was entered.
  if (v.capacitor_kvar > 0) {
    const long double current_reduction = fcheck(v.line_current - v.corr_line_amp);
    // Supply kVA is √3·V·I/1000. For example, 400 V and 100 A give 69.28 kVA, and the corrected
    // load is subtracted from that.
    const long double supply_kva = fdiv(fcheck(fsqrt(3.0L) * fcheck(v.line_current * v.line_voltage)), 1000.0L);
    const long double kva_reduction = fcheck(supply_kva - v.corr_load1);
    heading(110, "With Actual Capacitor");
    row(115, "Correction Capacitor", num(v.capacitor_kvar, 6, 1) + QStringLiteral(" KVAR"));
    row(120, "Corrected Power Factor", num(v.corr_pf, 3, 2));
    row(125, "Corrected Line Current", num(v.corr_line_amp, 5, 1) + QStringLiteral(" Amp"));
    row(130, "Corrected Load", num(v.corr_load1, 5, 1) + QStringLiteral(" KVA"));
    row(135, "Line Current Reduction", num(current_reduction, 5, 1) + QStringLiteral(" Amp"));
    row(140, "KVA Reduction", num(kva_reduction, 5, 1) + QStringLiteral(" KVA"));
  }

  // Savings need both costs and a capacitor to be positive; otherwise the whole block is left off
  // the page.
  if (v.annual_cost > 0 && v.installation_cost > 0 && v.capacitor_kvar > 0) {
    heading(155, "Savings");
    row(160, "Annual Cost / KVA", QStringLiteral("$") + num(v.annual_cost, 5, 2));
    row(165, "Installation Cost / KVA", QStringLiteral("$") + num(v.installation_cost, 5, 2));
    row(170, "Annual Savings", QStringLiteral("$") + num(v.annual_saving, 5, 2));
    row(175, "Pay Back Period", num(v.payback, 3, 1) + QStringLiteral(" Years"));
  }
  return out;
}

void drawBulkPfReport(TCanvas& canvas, int pageWidth, int pageHeight, const QVector<BulkPfReportLine>& lines,
                      const QString& footer) {
  // Integer division truncates the grid units, so the grid can fall slightly short of the right
  // and bottom edges.
  const int xu = pageWidth / 200;
  const int yu = pageHeight / 260;
  auto centred = [&](int y, const QString& text) {
    canvas.textOut(pageWidth / 2 - canvas.textWidth(text) / 2, y, text);
  };

  canvas.setFont(reportFont(22));
  centred(30 * yu, kBulkPfReportTitle);

  for (const BulkPfReportLine& line : lines) {
    const int y = line.y * yu;
    switch (line.kind) {
      case BulkPfReportLine::Kind::Row:
        canvas.setFont(reportFont(12));
        canvas.textOut(kLabelColumn * xu, y, line.label);
        canvas.textOut(kColonColumn * xu, y, QStringLiteral(":"));
        canvas.textOut(kValueColumn * xu, y, line.value);
        break;
      case BulkPfReportLine::Kind::Correction:
        canvas.setFont(reportFont(16));
        canvas.textOut(kLabelColumn * xu, y, line.label);
        break;
      case BulkPfReportLine::Kind::Heading:
        canvas.setFont(reportFont(12, true));
        canvas.textOut(kHeadingColumn * xu, y, line.label);
        break;
    }
  }

  // The footer is centred 10 grid rows above the bottom of the page, in bold.
  canvas.setFont(reportFont(8, true));
  centred(pageHeight - 10 * yu, footer);
  // Leaves the canvas set to the plain 8-point font after the bold footer.
  canvas.setFont(reportFont(8));
}

}  // namespace morvid
