#pragma once

// The sequence every printed report follows.  The caller works out its
// figures first, so a fault prints nothing; then the printer set-up dialog,
// whose Cancel prints nothing and changes nothing; then one document whose
// page is made for the page size in device pixels and printed.  A printer
// that cannot begin or finish throws, and the handler's guard shows the
// message in the error box; a document abandoned by a fault is not sent.

#include <QString>

#include "gui/common/services.h"

namespace morvid {

// Returns false when the user cancelled the printer set-up dialog.
bool printReport(const QString& documentTitle, const ReportPageMaker& page);

// Prints one page on a job and ends it.
void printPage(PrintJob& job, const ReportPageMaker& page);

}  // namespace morvid
