/*
 * Carries out the application's message boxes, file dialogs, printing, clipboard and help services
 * with Qt. A QPrinterJob is one painter session on a QPrinter: constructing it begins the
 * document, draw paints each page, end finishes it, and destroying it without end aborts.
 * QtServices creates a single high-resolution printer on first use and shares it among setup,
 * printing, preview and page layout, so setup choices carry over. It also owns one help viewer.
 * The viewer is reparented into whichever modal window is open, so it stays usable while that
 * window blocks the rest.
 */
#include "gui/common/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSpinBox>

#include "core/common/errors.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/help_viewer.h"
#include "gui/common/report.h"
#include "gui/common/window.h"

namespace morvid {

// A painter that fails to begin throws, so every constructed job holds an active painter; text is
// measured on the printer with the painter's font.
QPrinterJob::QPrinterJob(QPrinter& printer, const QString& title) : printer_(printer) {
  printer_.setDocName(title);
  if (!painter_.begin(&printer_)) {
    throw RunError("The printer could not begin the document \"" + title.toStdString() + "\"");
  }
  measure_ = std::make_unique<QtTextMeasure>(&printer_, painter_.font());
}

// A job destroyed before end(), for example while an exception from a page unwinds, aborts the
// print run.
QPrinterJob::~QPrinterJob() {
  if (!ended_ && painter_.isActive()) {
    printer_.abort();
    painter_.end();
  }
}

int QPrinterJob::pageWidth() const { return printer_.width(); }
int QPrinterJob::pageHeight() const { return printer_.height(); }
int QPrinterJob::dpi() const { return printer_.resolution(); }

void QPrinterJob::draw(const Drawing& page) { paintDrawing(painter_, page, SurfaceColours::paper(), painter_.font()); }

// ended_ is set first, so the destructor does not abort even when end() fails and throws.
void QPrinterJob::end() {
  ended_ = true;
  if (!painter_.end()) throw RunError("The printer could not complete the document");
}

// Turns "Description|*.ext;*.ext2|..." pairs into Qt name filters. Each pattern is listed once in
// lower and once in upper case, and any parenthesised part of the description is dropped: "Charts
// (*.bmp)|*.bmp" gives "Charts (*.bmp *.BMP)". A trailing part without a partner is ignored.
QStringList toQtNameFilters(const QString& filter) {
  QStringList out;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      for (const QString& v : {p.toLower(), p.toUpper()})
        if (!patterns.contains(v)) patterns << v;
    }
    const qsizetype paren = description.indexOf(QLatin1Char('('));
    if (paren >= 0) description = description.left(paren).trimmed();
    out << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
  }
  return out;
}

QtServices::QtServices() = default;
// With no modal window open the viewer has no parent, so it is deleted here; data() is null once a
// parent has already deleted it, and deleting null does nothing.
QtServices::~QtServices() { delete viewer_.data(); }

void QtServices::errorBox(const QString& message) {
  QMessageBox::critical(QApplication::activeWindow(), applicationTitle(), message);
}

bool QtServices::yesNo(const QString& message, const QString& caption) {
  return QMessageBox::question(QApplication::activeWindow(), caption, message, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void QtServices::beep() { QApplication::beep(); }

std::optional<QString> QtServices::fileDialog(const FileDialogOptions& o, bool save) {
  QFileDialog dialog(QApplication::activeWindow(), o.title);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = toQtNameFilters(o.filter);
  dialog.setNameFilters(filters);
  // filterIndex counts from 1; a value outside 1 to the number of filters leaves the dialog's
  // default.
  if (o.filterIndex >= 1 && o.filterIndex <= filters.size()) dialog.selectNameFilter(filters[o.filterIndex - 1]);
  if (!o.defaultExt.isEmpty()) dialog.setDefaultSuffix(o.defaultExt);
  if (!o.initialDir.isEmpty()) dialog.setDirectory(o.initialDir);
  if (!o.fileName.isEmpty()) dialog.selectFile(o.fileName);
  // Qt's option is the inverse of overwritePrompt.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !o.overwritePrompt);
  // Cancel and an empty selection both give nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtServices::openFileName(const FileDialogOptions& o) { return fileDialog(o, false); }

std::optional<QString> QtServices::saveFileName(const FileDialogOptions& o) { return fileDialog(o, true); }

QPrinter& QtServices::printer() {
  // Created once and kept, so printer set-up choices last from one print to the next.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool QtServices::printerSetup() {
  // The dialog writes the choices into the printer only when accepted, so a
  // Cancel leaves the printer (and a PDF file chosen before) as it was.
  QPrintDialog dialog(&printer(), QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<PrintJob> QtServices::beginDocument(const QString& title) {
  QPrinter& p = printer();
  // PDF format or a set output file counts as printing to a file, which needs no installed
  // printer; that case skips the no-printer check.
  const bool toFile = p.outputFormat() == QPrinter::PdfFormat || !p.outputFileName().isEmpty();
  if (!toFile && QPrinterInfo::availablePrinters().isEmpty()) {
    throw RunError(
        "No printer is available. Choose \"Print to File (PDF)\" in the printer set-up to print to a PDF file.");
  }
  if (!p.isValid()) throw RunError("The selected printer is not available");
  return std::make_unique<QPrinterJob>(p, title);
}

void QtServices::printPreview(const QString& title, const ReportPageMaker& page) {
  QPrintPreviewDialog dialog(&printer(), QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("Print Preview"));
  // The preview paints on the printer itself, through the job a print uses,
  // so it shows the very pages the printer gets; printing from it prints
  // them.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* previewed) {
    guard([&] {
      QPrinterJob job(*previewed, title);
      printPage(job, page);
    });
  });
  dialog.exec();
}

QPageLayout QtServices::pageLayout() { return printer().pageLayout(); }

std::optional<QSize> QtServices::imageSize(const QSize& proposed) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("Chart Size"));
  setHelpContext(&dialog, help_topic::kReportsAndCharts, QStringLiteral("export"));
  installHelpKey(&dialog);
  auto* form = new QFormLayout(&dialog);
  auto* width = new QSpinBox(&dialog);
  auto* height = new QSpinBox(&dialog);
  for (QSpinBox* box : {width, height}) {
    // Both sides run from 16 to 10000 px; a proposed size outside that range is clamped by the
    // spin box.
    box->setRange(16, 10000);
    box->setSuffix(QStringLiteral(" px"));
  }
  width->setValue(proposed.width());
  height->setValue(proposed.height());
  width->setAccessibleName(QStringLiteral("Width in pixels"));
  height->setAccessibleName(QStringLiteral("Height in pixels"));
  form->addRow(QStringLiteral("&Width:"), width);
  form->addRow(QStringLiteral("&Height:"), height);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return QSize(width->value(), height->value());
}

void QtServices::copyImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

THelpViewer* QtServices::viewer(const QString& helpFile) {
  // Only built-in help can be shown; any other file gets an error box and null, which helpTopic
  // and helpContents treat as nothing to show.
  if (!isBuiltinHelp(helpFile)) {
    errorBox(QStringLiteral("Cannot find the help file %1.").arg(helpFile));
    return nullptr;
  }
  if (!viewer_) viewer_ = new THelpViewer;
  // A modal window blocks the input of every window but its own children, so
  // the viewer becomes a child window of the modal window asking for help;
  // with no modal window open it is a window of its own again.
  QWidget* modal = QApplication::activeModalWidget();
  // Reparented only when the modal window has changed; passing the current flags keeps it a
  // separate window instead of an embedded child.
  if (viewer_->parentWidget() != modal) viewer_->setParent(modal, viewer_->windowFlags());
  QWidget* caller = QApplication::activeWindow();
  // Not placed when the viewer is itself the active window, as when help is asked for from inside
  // it.
  if (caller && caller != viewer_) viewer_->placeBeside(*caller);
  return viewer_;
}

void QtServices::helpTopic(const QString& helpFile, int topic, const QString& section) {
  if (THelpViewer* v = viewer(helpFile)) v->showTopic(topic, section);
}

void QtServices::helpContents(const QString& helpFile) {
  if (THelpViewer* v = viewer(helpFile)) v->showContents();
}

int QtServices::showModal(QDialog& window) {
  if (auto* form = qobject_cast<TFormBase*>(&window)) form->placeOnScreen();
  // Help already open would be blocked with every other window while this
  // one is open: it moves into this window for as long as it is shown.
  QPointer<QWidget> helpParent;
  // Only a visible viewer is moved; a hidden one is reparented the next time viewer() is called.
  const bool moveHelp = viewer_ && viewer_->isVisible();
  if (moveHelp) {
    helpParent = viewer_->parentWidget();
    moveViewer(&window);
  }
  const int result = window.exec();
  // Moved back only if it still sits in this window. If the previous parent has been deleted
  // meanwhile, helpParent is null and the viewer becomes a top-level window again.
  if (moveHelp && viewer_ && viewer_->parentWidget() == &window) moveViewer(helpParent);
  return result;
}

void QtServices::moveViewer(QWidget* parent) {
  // A new parent hides a window; it comes back where it was.
  const QRect place = viewer_->geometry();
  const bool shown = viewer_->isVisible();
  // Geometry and visibility are taken before setParent and restored after it.
  viewer_->setParent(parent, viewer_->windowFlags());
  viewer_->setGeometry(place);
  if (shown) viewer_->show();
}

}  // namespace morvid
