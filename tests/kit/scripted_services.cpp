/*
 * Stands in for the program's dialogs, printer and help during tests. Each call records what the
 * program asked for in a public list or counter and answers from the front of a queue, falling
 * back to a cancel when the queue is empty. Construction installs it through setServices and
 * destruction puts back the services it replaced, so instances must be destroyed in reverse order
 * of creation. Printing records each page into a RecordedDrawing shared through lastDrawing, or
 * writes a real PDF while still noting the document's end, or throws. Modal windows are shown
 * without exec and run the next queued script.
 */
#include "kit/scripted_services.h"

#include <QDialog>
#include <QPrinter>

#include "core/common/errors.h"
#include "gui/common/qt_services.h"
#include "gui/common/window.h"

namespace morvid {

namespace {

class RecordingJob : public PrintJob {
 public:
  // Each job makes a fresh recording and publishes it at once through lastDrawing, so a test can
  // read the pages before end is called. The shared pointer keeps them after the job is gone.
  RecordingJob(ScriptedServices& owner, QString title)
      : owner_(owner), title_(std::move(title)), drawing_(std::make_shared<RecordedDrawing>(owner.pageDpi)) {
    owner_.lastDrawing = drawing_;
  }
  const TextMeasure& measure() const override { return drawing_->measure(); }
  int pageWidth() const override { return owner_.pageWidth; }
  int pageHeight() const override { return owner_.pageHeight; }
  int dpi() const override { return owner_.pageDpi; }
  // Printed pages resolve their colours as on paper.
  void draw(const Drawing& page) override { drawing_->record(page, SurfaceColours::paper()); }
  void end() override { owner_.documentsEnded << title_; }

 private:
  ScriptedServices& owner_;
  QString title_;
  std::shared_ptr<RecordedDrawing> drawing_;
};

// Wraps a real job so its title still reaches documentsEnded, added only after the inner end
// returns without throwing.
class EndRecordingJob : public PrintJob {
 public:
  EndRecordingJob(ScriptedServices& owner, QString title, std::unique_ptr<PrintJob> inner)
      : owner_(owner), title_(std::move(title)), inner_(std::move(inner)) {}
  const TextMeasure& measure() const override { return inner_->measure(); }
  int pageWidth() const override { return inner_->pageWidth(); }
  int pageHeight() const override { return inner_->pageHeight(); }
  int dpi() const override { return inner_->dpi(); }
  void draw(const Drawing& page) override { inner_->draw(page); }
  void end() override {
    inner_->end();
    owner_.documentsEnded << title_;
  }

 private:
  ScriptedServices& owner_;
  QString title_;
  std::unique_ptr<PrintJob> inner_;
};

// Takes the next scripted answer, shrinking the queue by one, or fallback when none is left.
template <class T>
T takeFirstOr(QList<T>& queue, T fallback) {
  return queue.isEmpty() ? fallback : queue.takeFirst();
}

}  // namespace

// setServices returns the services it replaced, kept so the destructor can put them back.
ScriptedServices::ScriptedServices() : previous_(setServices(this)) {}

ScriptedServices::~ScriptedServices() { setServices(previous_); }

// Resets only what was shown: answer queues, scripts, printer settings and onErrorBox stay as they
// are.
void ScriptedServices::clear() {
  errors.clear();
  beeps = 0;
  questions.clear();
  openDialogs.clear();
  saveDialogs.clear();
  printerSetups = 0;
  documentsBegun.clear();
  documentsEnded.clear();
  helpTopics.clear();
  helpSections.clear();
  helpContentsShown.clear();
  modalShown.clear();
  lastDrawing.reset();
  previews.clear();
  imageSizes.clear();
  copiedImages.clear();
}

void ScriptedServices::errorBox(const QString& message) {
  errors << message;
  if (onErrorBox) onErrorBox(message);
}

bool ScriptedServices::yesNo(const QString& message, const QString&) {
  questions << message;
  return takeFirstOr(yesNoAnswers, false);
}

void ScriptedServices::beep() { ++beeps; }

std::optional<QString> ScriptedServices::openFileName(const FileDialogOptions& options) {
  openDialogs << options;
  return takeFirstOr(openAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedServices::saveFileName(const FileDialogOptions& options) {
  saveDialogs << options;
  return takeFirstOr(saveAnswers, std::optional<QString>());
}

bool ScriptedServices::printerSetup() {
  ++printerSetups;
  return printerSetupAnswer;
}

std::unique_ptr<PrintJob> ScriptedServices::beginDocument(const QString& title) {
  switch (printerMode) {
    // Fail throws before anything is recorded, so a failed begin leaves documentsBegun unchanged.
    case PrinterMode::Fail:
      throw RunError(printerFailure.toStdString());
    case PrinterMode::Pdf: {
      // The printer is made once and reused, but pdfPath is applied on each begin, so a test may
      // change it between documents.
      if (!pdfPrinter_) pdfPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      pdfPrinter_->setOutputFormat(QPrinter::PdfFormat);
      pdfPrinter_->setOutputFileName(pdfPath);
      documentsBegun << title;
      return std::make_unique<EndRecordingJob>(*this, title, std::make_unique<QPrinterJob>(*pdfPrinter_, title));
    }
    case PrinterMode::Record:
      break;
  }
  documentsBegun << title;
  return std::make_unique<RecordingJob>(*this, title);
}

void ScriptedServices::printPreview(const QString& title, const ReportPageMaker& page) {
  previews << title;
  // The preview's pages, as the printer would get them.
  RecordingJob job(*this, title);
  // A preview records one page, built at the recorded job's page size and measure, and replaces
  // lastDrawing. It never calls end, so documentsEnded is unchanged.
  job.draw(page(job.pageSize(), job.measure()));
}

QPageLayout ScriptedServices::pageLayout() {
  // Only the orientation follows the page fields: with the defaults 4800 by 6600 it is Portrait,
  // and the size stays A4 either way.
  const QPageLayout::Orientation orientation = pageWidth > pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait;
  return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

std::optional<QSize> ScriptedServices::imageSize(const QSize& proposed) {
  imageSizes << proposed;
  return takeFirstOr(imageSizeAnswers, std::optional<QSize>());
}

void ScriptedServices::copyImage(const QImage& image) { copiedImages << image; }

void ScriptedServices::helpTopic(const QString& helpFile, int topic, const QString& section) {
  helpTopics.append({helpFile, topic});
  helpSections << section;
}

void ScriptedServices::helpContents(const QString& helpFile) { helpContentsShown << helpFile; }

int ScriptedServices::showModal(QDialog& window) {
  modalShown << &window;
  // Placed as the real modal showing places it.
  if (auto* form = qobject_cast<TFormBase*>(&window)) form->placeOnScreen();
  // Starting from Rejected, a window closed without being accepted reports Rejected.
  window.setResult(QDialog::Rejected);
  window.show();
  // Scripts are taken one per showing, in order, and each runs while the window is visible.
  if (!modalScripts.isEmpty()) modalScripts.takeFirst()(window);
  if (window.isVisible()) window.close();
  // An editor refuses to close on a value it cannot hand over, and a real
  // user would stay in it; a script that left one there is done with it.
  if (window.isVisible()) window.hide();
  // Returns the result the script or the window's closing left.
  return window.result();
}

}  // namespace morvid
