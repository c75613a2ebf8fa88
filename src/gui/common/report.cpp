#include "gui/common/report.h"

#include <memory>

#include "gui/common/services.h"

namespace morvid {

bool printReport(const QString& documentTitle, const std::function<void(ReportPage&)>& drawPage) {
  if (!services().printerSetup()) return false;
  std::unique_ptr<PrintJob> job = services().beginDocument(documentTitle);
  ReportPage page{.canvas = job->canvas(), .width = job->pageWidth(), .height = job->pageHeight(), .dpi = job->dpi()};
  drawPage(page);
  job->end();
  return true;
}

}  // namespace morvid
