#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

#include "gui/common/services.h"
#include "kit/recorded_drawing.h"

class QPrinter;

namespace morvid {

// Services for tests: answers come from queues, everything shown is recorded.
// Constructing one installs it; destroying it restores the previous services.
class ScriptedServices : public Services {
 public:
  ScriptedServices();
  ~ScriptedServices() override;
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;

  // What was shown.
  QStringList errors;
  int beeps = 0;
  QStringList questions;
  QList<FileDialogOptions> openDialogs, saveDialogs;
  int printerSetups = 0;
  QStringList documentsBegun, documentsEnded;
  QList<QPair<QString, int>> helpTopics;  // (help file, topic)
  QStringList helpSections;               // the section of each topic opened
  QStringList helpContentsShown;          // help files
  QList<QPointer<QDialog>> modalShown;
  QStringList previews;     // print previews shown, by document title
  QList<QSize> imageSizes;  // the size each chart size question proposed
  QList<QImage> copiedImages;

  // Answers, taken from the front; when a queue is empty the user "cancels"
  // (No, no file).
  QList<bool> yesNoAnswers;
  QList<std::optional<QString>> openAnswers, saveAnswers;
  QList<std::optional<QSize>> imageSizeAnswers;
  // Each modal showing runs the next script while the window is visible, then
  // closes the window.  Without a script the window is closed at once.
  QList<std::function<void(QDialog&)>> modalScripts;
  // Runs as each error box is shown (after it is recorded), to see what is on
  // the screen behind it.
  std::function<void(const QString&)> onErrorBox;

  // The printer: by default a recorded drawing of the given page; or a real
  // PDF file; or a printer that fails to begin with the given message.  Its
  // page layout is A4 with 10 mm margins, on its side when the page is wider
  // than high.
  enum class PrinterMode { Record, Pdf, Fail };
  PrinterMode printerMode = PrinterMode::Record;
  int pageWidth = 4800, pageHeight = 6600, pageDpi = 600;
  QString pdfPath;
  QString printerFailure = QStringLiteral("No printer is available.");
  bool printerSetupAnswer = true;
  std::shared_ptr<RecordedDrawing> lastDrawing;  // the last recorded document or preview

  void clear();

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

 private:
  Services* previous_;
  std::unique_ptr<QPrinter> pdfPrinter_;
};

}  // namespace morvid
