#pragma once

// The sequence every printed report follows.  The caller works out its
// figures first, so a fault prints nothing; then the printer set-up dialog,
// whose Cancel prints nothing and changes nothing; then one document whose
// page is drawn on the canvas from the page size in device pixels.  A
// printer that cannot begin or finish throws, and the handler's guard shows
// the message in the error box; a document abandoned by a fault is not sent.

#include <QString>
#include <functional>

namespace morvid {

class TCanvas;

struct ReportPage {
  TCanvas& canvas;
  int width = 0;   // device pixels
  int height = 0;  // device pixels
  int dpi = 0;
};

// Returns false when the user cancelled the printer set-up dialog.
bool printReport(const QString& documentTitle, const std::function<void(ReportPage&)>& drawPage);

}  // namespace morvid
