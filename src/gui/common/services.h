#pragma once

// Everything the user sees or answers outside the windows' own fields goes
// through this one interface: the error box, Yes/No questions, the beep, file
// dialogs, the printer, help and modal showing.  The program installs
// QtServices; tests install ScriptedServices, which answers from a queue and
// records what was shown, so no test ever waits on a real dialog.

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/drawing/drawing.h"
#include "core/drawing/report_page.h"

class QDialog;
class QImage;

namespace morvid {

// Lays out a report's page for a page size, measuring texts on the surface
// it is printed on.
using ReportPageMaker = std::function<Drawing(const PageSize& page, const TextMeasure& measure)>;

struct FileDialogOptions {
  QString title;
  QString filter;       // "Motor Data (*.mot)|*.MOT" style: pairs separated by "|"
  int filterIndex = 1;  // 1-based
  QString defaultExt;   // without the dot
  QString initialDir;
  QString fileName;  // proposed name
  bool overwritePrompt = false;
};

// One printed document.  Pages are laid out from the page size in device
// pixels, their texts measured by the job's measure.  Destroying a job
// without end() abandons it.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual const TextMeasure& measure() const = 0;
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
  virtual int dpi() const = 0;
  PageSize pageSize() const { return PageSize{.width = pageWidth(), .height = pageHeight(), .dpi = dpi()}; }
  // Prints the page, on paper colours.
  virtual void draw(const Drawing& page) = 0;
  // Finishes the document; throws RunError when it cannot be completed.
  virtual void end() = 0;
};

class Services {
 public:
  virtual ~Services() = default;

  // The general error box: the run-time message of a failed handler, or a
  // message a window reports itself.
  virtual void errorBox(const QString& message) = 0;
  virtual bool yesNo(const QString& message, const QString& caption) = 0;
  virtual void beep() = 0;

  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<QString> openFileName(const FileDialogOptions& options) = 0;
  virtual std::optional<QString> saveFileName(const FileDialogOptions& options) = 0;

  // The printer set-up dialog: true for Print, false for Cancel, which means
  // "do not print": a report then prints nothing and changes nothing.  The
  // choice made in it holds for later documents of the run.
  virtual bool printerSetup() = 0;
  // Begins a one-page document on the current printer.  Throws RunError with
  // a clear message when there is no usable printer or it cannot begin.
  virtual std::unique_ptr<PrintJob> beginDocument(const QString& title) = 0;
  // The platform's print preview of the document on the current printer,
  // its pages made as they are printed; the preview's own Print button
  // prints them.
  virtual void printPreview(const QString& title, const ReportPageMaker& page) = 0;
  // The page of the current printer (size, orientation, margins): a report
  // saved as PDF has the pages the printer would print.
  virtual QPageLayout pageLayout() = 0;

  // The size of an exported chart, starting from `proposed`; nothing when
  // the user cancelled.
  virtual std::optional<QSize> imageSize(const QSize& proposed) = 0;
  // Puts the image on the clipboard.
  virtual void copyImage(const QImage& image) = 0;

  // Help: topic N of the named help file, opened at the named section (an
  // anchor of the topic; empty: its top), or the file's contents.
  virtual void helpTopic(const QString& helpFile, int topic, const QString& section) = 0;
  virtual void helpContents(const QString& helpFile) = 0;

  // Shows the window modally and returns when it is closed.
  virtual int showModal(QDialog& window) = 0;
};

// The program's title, the caption of the general error box.  It is kept
// apart from Qt's application display name, which Qt would append to every
// window's title on the screen.
const QString& applicationTitle();
void setApplicationTitle(const QString& title);

// The services in force.  Never null once the program (or a test) started.
Services& services();
// Installs `s` (not owned) and returns the previous one.
Services* setServices(Services* s);

}  // namespace morvid
