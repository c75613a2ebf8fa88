#pragma once

#include <QPainter>
#include <QPointer>
#include <memory>

#include "gui/common/drawing_painter.h"
#include "gui/common/services.h"

class QPrinter;

namespace morvid {

class THelpViewer;

// A document on a real QPrinter (a printer or a PDF file).
class QPrinterJob : public PrintJob {
 public:
  // Begins the document; throws RunError when the printer cannot begin it.
  QPrinterJob(QPrinter& printer, const QString& title);
  ~QPrinterJob() override;

  const TextMeasure& measure() const override { return *measure_; }
  int pageWidth() const override;
  int pageHeight() const override;
  int dpi() const override;
  void draw(const Drawing& page) override;
  void end() override;

 private:
  QPrinter& printer_;
  QPainter painter_;
  std::unique_ptr<QtTextMeasure> measure_;
  bool ended_ = false;
};

// Converts a "Description|*.ext|..." filter to Qt's form, matching the
// extension in either case.
QStringList toQtNameFilters(const QString& filter);

// The program's services: Qt's message boxes, file dialogs, print dialog and
// the built-in help viewer.  One printer lives for the whole run, so a choice
// made in the printer set-up holds for later reports.
class QtServices : public Services {
 public:
  QtServices();
  ~QtServices() override;

  void errorBox(const QString& message) override;
  bool yesNo(const QString& message, const QString& caption) override;
  void beep() override;
  std::optional<QString> openFileName(const FileDialogOptions& options) override;
  std::optional<QString> saveFileName(const FileDialogOptions& options) override;
  bool printerSetup() override;
  std::unique_ptr<PrintJob> beginDocument(const QString& title) override;
  void printPreview(const QString& title, const ReportPageMaker& page) override;
  QPageLayout pageLayout() override;
  std::optional<QSize> imageSize(const QSize& proposed) override;
  void copyImage(const QImage& image) override;
  void helpTopic(const QString& helpFile, int topic, const QString& section) override;
  void helpContents(const QString& helpFile) override;
  int showModal(QDialog& window) override;

  QPrinter& printer();

 private:
  THelpViewer* viewer(const QString& helpFile);
  // Makes the viewer a window of `parent` (none: its own), where it was.
  void moveViewer(QWidget* parent);
  std::optional<QString> fileDialog(const FileDialogOptions& options, bool save);

  std::unique_ptr<QPrinter> printer_;
  // Owned here, or by the modal window it was last opened from (see viewer()).
  QPointer<THelpViewer> viewer_;
};

}  // namespace morvid
