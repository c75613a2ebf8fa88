/*
 * Runs a printed report: the set-up dialog, then one job whose page is built for the job's size
 * and text measure, drawn and ended.
 */
#include "gui/common/report.h"

#include <memory>

namespace morvid {

void printPage(PrintJob& job, const ReportPageMaker& page) {
  job.draw(page(job.pageSize(), job.measure()));
  job.end();
}

bool printReport(const QString& documentTitle, const ReportPageMaker& page) {
  if (!services().printerSetup()) return false;
  std::unique_ptr<PrintJob> job = services().beginDocument(documentTitle);
  printPage(*job, page);
  return true;
}

}  // namespace morvid
