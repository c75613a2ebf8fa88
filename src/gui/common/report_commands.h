#pragma once

// The commands a window with a report or a chart adds after its own: a
// preview of the printed page, the report saved as a PDF file without the
// print dialog, and the chart exported as a PNG or SVG image at a chosen
// size or copied to the clipboard.  Each is one call per window; the
// commands go through the services, so the tests answer their dialogs.

#include <QString>
#include <functional>
#include <vector>

#include "core/drawing/drawing.h"
#include "gui/common/command_table.h"
#include "gui/common/services.h"

class QAbstractButton;
class QAction;
class QMenu;
class QPageLayout;

namespace morvid {

class TPaintArea;

struct ReportSource {
  QString title;  // the document's title, and the PDF file's proposed name
  // Works out the figures (throwing, before anything is written, on figures
  // the report cannot print) and gives the page.
  std::function<ReportPageMaker()> page;
};

// "Print Preview..." and "Save Report as PDF..." as entries of a window's
// command table.
std::vector<MenuEntry> reportEntries(const ReportSource& source);
// The same two on the context menu of a window's Print button (the Menu key
// or Shift+F10 opens it).
void addReportCommands(QAbstractButton* printButton, const ReportSource& source);

// "Export Chart..." and "Copy Chart" as entries of a window's command table,
// for the chart `chart` gives when chosen, and the same two on the chart's
// own context menu.
std::vector<MenuEntry> chartEntries(std::function<TPaintArea*()> chart);
void addChartContextMenu(TPaintArea* chart);

// What the commands do.
void previewReport(const ReportSource& source);
// False when the user cancelled the file dialog.
bool saveReportAsPdf(const ReportSource& source);
bool exportChart(TPaintArea& chart);
void copyChart(TPaintArea& chart);

// The page written to `path` as a one-page PDF on `layout`, replacing the
// file only once it is complete; throws RunError naming the file when it
// cannot be written.
void writeReportPdf(const QString& path, const QString& title, const ReportPageMaker& page, const QPageLayout& layout);
// The chart at `size` as an SVG or PNG file (by the path's extension),
// written as the PDF is.
void writeChartImage(const QString& path, const TPaintArea& chart, QSize size);

}  // namespace morvid
