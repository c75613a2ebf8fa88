#pragma once

// The printed report of the bulk power factor correction: one page laid out
// on a grid of 1/200 of the page width by 1/260 of its height.

#include <QString>
#include <QVector>

namespace morvid {

class TCanvas;

// The values the report prints, as the window's fields hold them.
struct BulkPfReportValues {
  long double line_voltage = 0, line_current = 0, init_pf = 0, target_pf = 0;
  long double correction_kvar = 0, corr_current = 0, corr_load = 0;
  long double capacitor_kvar = 0, corr_pf = 0, corr_line_amp = 0, corr_load1 = 0;
  long double annual_cost = 0, installation_cost = 0, annual_saving = 0, payback = 0;
};

struct BulkPfReportLine {
  enum class Kind { Row, Correction, Heading };
  Kind kind;
  int y;  // grid units from the top
  QString label;
  QString value;  // Row only
};

// The lines below the title, with the blocks the values call for.  Computes
// the two reductions it prints, so it throws FloatError on absurd values:
// call it before the document begins, so a fault prints nothing.
QVector<BulkPfReportLine> bulkPfReportLines(const BulkPfReportValues& v);

inline const QString kBulkPfReportTitle = QStringLiteral("Power Factor Calculations");

// Draws the page: title, lines, footer with `footer` (the web address).
void drawBulkPfReport(TCanvas& canvas, int pageWidth, int pageHeight, const QVector<BulkPfReportLine>& lines,
                      const QString& footer);

}  // namespace morvid
