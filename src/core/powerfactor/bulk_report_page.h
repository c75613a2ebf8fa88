#pragma once

// The printed report of the bulk power factor correction: one page laid out
// on a grid of 1/200 of the page width by 1/260 of its height.

#include <string>
#include <vector>

#include "core/drawing/drawing.h"
#include "core/drawing/report_page.h"

namespace morvid {

// The values the report prints, as the window shows them.
struct BulkPfReportValues {
  long double line_voltage = 0, line_current = 0, init_pf = 0, target_pf = 0;
  long double correction_kvar = 0, corr_current = 0, corr_load = 0;
  long double capacitor_kvar = 0, corr_pf = 0, corr_line_amp = 0, corr_load1 = 0;
  long double annual_cost = 0, installation_cost = 0, annual_saving = 0, payback = 0;
};

struct BulkPfReportLine {
  enum class Kind { Row, Correction, Heading };
  Kind kind = Kind::Row;
  int y = 0;  // grid units from the top
  std::string label{};
  std::string value{};  // Row only
};

// The lines below the title, with the blocks the values call for.  Computes
// the two reductions it prints, so it throws FloatError on absurd values:
// call it before the document begins, so a fault prints nothing.
std::vector<BulkPfReportLine> bulk_pf_report_lines(const BulkPfReportValues& v);

inline constexpr const char* kBulkPfReportTitle = "Power Factor Calculations";

// The page: title, lines, and `footer` (the web address) at its foot.
Drawing bulk_pf_report_page(const std::vector<BulkPfReportLine>& lines, const std::string& footer, const PageSize& page,
                            const TextMeasure& measure);

}  // namespace morvid
