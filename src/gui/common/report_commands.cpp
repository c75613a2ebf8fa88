/*
 * Builds the report and chart commands and carries them out. Commands become table entries or
 * QActions whose triggers go through connectGuarded. Reports call the ReportSource's page function
 * before any dialog. Charts are drawn by the TPaintArea into a Drawing and painted onto a PDF
 * writer, an SVG generator or a white image. Files go through writeWhole, so a failed write keeps
 * the old file and throws RunError. Only after success is the path stored under its key, which
 * sets the next dialog's starting folder.
 */
#include "gui/common/report_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "core/common/errors.h"
#include "core/common/remembered_path.h"
#include "gui/common/connect.h"
#include "gui/common/drawing_painter.h"
#include "gui/common/help_topics.h"
#include "gui/common/paint_area.h"
#include "gui/common/settings_file.h"

namespace morvid {

namespace {

// The description serves as both tool tip and status tip; triggered runs `run` through
// connectGuarded with owner as context.
QAction* command(QWidget* owner, const char* name, const QString& caption, const QString& accessible,
                 std::function<void()> run) {
  auto* a = new QAction(caption, owner);
  a->setObjectName(QLatin1String(name));
  a->setToolTip(accessible);
  a->setStatusTip(accessible);
  connectGuarded(a, &QAction::triggered, owner, std::move(run));
  return a;
}

// The starting folder comes from the remembered file path, with the home folder given to
// dialog_folder as the fallback.
QString rememberedFolder(const RememberedPathKey& key) {
  const std::string remembered = read_remembered_path(settingsFile(), key);
  return QString::fromStdString(dialog_folder(remembered, QDir::homePath().toStdString()));
}

void remember(const RememberedPathKey& key, const QString& path) {
  write_remembered_path(settingsFile(), key, path.toStdString());
}

// Writes through `write` into a file that replaces `path` only when whole.
template <class Write>
void writeWhole(const QString& path, Write write) {
  // QSaveFile writes to a temporary file and replaces path only on commit. If open, write or
  // commit fails, this throws with QSaveFile's error text, and the old file stays.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit())
    throw RunError("Cannot write the file " + QDir::toNativeSeparators(path).toStdString() + ": " +
                   file.errorString().toStdString());
}

// Each command as the tables and the context menus name it.
struct CommandText {
  const char* name;
  QString caption;
  QString description;
};
// The '&' marks the caption's mnemonic letter; the description also names the menu entry.
const CommandText kPreview{"PrintPreview", QStringLiteral("Print Pre&view..."), QStringLiteral("Print preview")};
const CommandText kSavePdf{"SaveReportAsPdf", QStringLiteral("Save Report as P&DF..."),
                           QStringLiteral("Save report as PDF")};
const CommandText kExport{"ExportChart", QStringLiteral("E&xport Chart..."), QStringLiteral("Export chart as image")};
const CommandText kCopy{"CopyChart", QStringLiteral("&Copy Chart"), QStringLiteral("Copy chart to clipboard")};

MenuEntry entry(const CommandText& text, std::function<void()> run) {
  // F1 on a highlighted item opens the topic that explains all four.
  return MenuEntry{.name = text.name,
                   .caption = text.caption,
                   .run = std::move(run),
                   .helpTopic = help_topic::kReportsAndCharts,
                   .description = text.description};
}

QAction* command(QWidget* owner, const CommandText& text, std::function<void()> run) {
  return command(owner, text.name, text.caption, text.description, std::move(run));
}

}  // namespace

std::vector<MenuEntry> reportEntries(const ReportSource& source) {
  // The lambdas copy the ReportSource, so page() runs at each use, not when the entries are made.
  return {entry(kPreview, [source] { previewReport(source); }), entry(kSavePdf, [source] { saveReportAsPdf(source); })};
}

void addReportCommands(QAbstractButton* printButton, const ReportSource& source) {
  // ActionsContextMenu shows the button's own actions as its context menu.
  printButton->setContextMenuPolicy(Qt::ActionsContextMenu);
  printButton->addActions({command(printButton, kPreview, [source] { previewReport(source); }),
                           command(printButton, kSavePdf, [source] { saveReportAsPdf(source); })});
}

std::vector<MenuEntry> chartEntries(std::function<TPaintArea*()> chart) {
  // chart() is asked at each run, so the entries act on whichever chart it gives then.
  return {entry(kExport, [chart] { exportChart(*chart()); }), entry(kCopy, [chart] { copyChart(*chart()); })};
}

void addChartContextMenu(TPaintArea* chart) {
  const QList<QAction*> actions{command(chart, kExport, [chart] { exportChart(*chart); }),
                                command(chart, kCopy, [chart] { copyChart(*chart); })};
  // Shown from a menu of their own: made the chart's actions, they would be
  // listed again for screen readers at every change of its description.
  chart->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(chart, &QWidget::customContextMenuRequested, chart, [chart, actions](const QPoint& at) {
    // The menu opens at the request point mapped to screen coordinates.
    QMenu::exec(actions, chart->mapToGlobal(at), nullptr, chart);
  });
}

// source.page() runs first, so a fault in the figures shows no preview.
void previewReport(const ReportSource& source) { services().printPreview(source.title, source.page()); }

void writeReportPdf(const QString& path, const QString& title, const ReportPageMaker& page, const QPageLayout& layout) {
  writeWhole(path, [&](QSaveFile& file) {
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Morvid Calculations"));
    writer.setPageLayout(layout);
    // At 1200 dpi, an A4 width of 210 mm is about 9921 device pixels, less the margins, and the
    // page is made for that size.
    writer.setResolution(1200);
    // Text is measured on the writer itself, so the layout uses the metrics the painter will.
    const QtTextMeasure measure(&writer);
    const Drawing drawn = page(PageSize{.width = writer.width(), .height = writer.height(), .dpi = 1200}, measure);
    QPainter painter;
    // Returning false makes writeWhole throw without committing.
    if (!painter.begin(&writer)) return false;
    paintDrawing(painter, drawn, SurfaceColours::paper(), painter.font());
    // end() finishes the PDF, and its result decides whether the file is committed.
    return painter.end();
  });
}

bool saveReportAsPdf(const ReportSource& source) {
  // The figures first: a fault asks for no file and writes nothing.
  const ReportPageMaker page = source.page();
  const std::optional<QString> path =
      services().saveFileName(FileDialogOptions{.title = QStringLiteral("Save Report as PDF"),
                                                .filter = QStringLiteral("PDF Document (*.pdf)|*.pdf"),
                                                .filterIndex = 1,
                                                .defaultExt = QStringLiteral("pdf"),
                                                .initialDir = rememberedFolder(kReportFileKey),
                                                .fileName = source.title + QStringLiteral(".pdf"),
                                                .overwritePrompt = true});
  if (!path) return false;
  // A failed write throws here, before remember, so the remembered folder stays as it was.
  writeReportPdf(*path, source.title, page, services().pageLayout());
  remember(kReportFileKey, *path);
  return true;
}

void writeChartImage(const QString& path, const TPaintArea& chart, QSize size) {
  // The format follows the suffix in any case: "Chart.SVG" gives SVG, and any other suffix gives
  // PNG bytes.
  const bool svg = QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
  writeWhole(path, [&](QSaveFile& file) {
    if (svg) {
      QSvgGenerator generator;
      generator.setOutputDevice(&file);
      generator.setSize(size);
      // The view box equals the size, so drawing coordinates map one to one onto SVG units.
      generator.setViewBox(QRect(QPoint(0, 0), size));
      generator.setTitle(chart.accessibleName());
      generator.setDescription(chart.accessibleDescription());
      const QtTextMeasure measure(&generator, chart.font());
      const Drawing drawn = chart.drawing(measure, size);
      QPainter painter;
      if (!painter.begin(&generator)) return false;
      painter.setRenderHint(QPainter::Antialiasing, chart.antialiased());
      paintDrawing(painter, drawn, SurfaceColours::paper(), chart.font());
      return painter.end();
    }
    // RGB32 has no alpha channel; the white fill is the background under the drawing.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QtTextMeasure measure(&image, chart.font());
    const Drawing drawn = chart.drawing(measure, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, chart.antialiased());
    paintDrawing(painter, drawn, SurfaceColours::paper(), chart.font());
    painter.end();
    // The format is named here because a device has no file name to take it from.
    return image.save(&file, "PNG");
  });
}

bool exportChart(TPaintArea& chart) {
  const std::optional<QSize> size = services().imageSize(chart.size());
  // A cancelled size dialog, or a zero width or height, ends the command before any file dialog.
  if (!size || size->isEmpty()) return false;
  const std::optional<QString> path = services().saveFileName(
      FileDialogOptions{.title = QStringLiteral("Export Chart"),
                        .filter = QStringLiteral("PNG Image (*.png)|*.png|SVG Image (*.svg)|*.svg"),
                        .filterIndex = 1,
                        .defaultExt = QStringLiteral("png"),
                        .initialDir = rememberedFolder(kChartFileKey),
                        .fileName = chart.accessibleName() + QStringLiteral(".png"),
                        .overwritePrompt = true});
  if (!path) return false;
  writeChartImage(*path, chart, *size);
  // This is reached only after writeChartImage returns without throwing.
  remember(kChartFileKey, *path);
  return true;
}

void copyChart(TPaintArea& chart) {
  // The copy is made at the chart's on-screen size; drawing() is given no size here, unlike
  // export.
  QImage image(chart.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  const QtTextMeasure measure(&image, chart.font());
  const Drawing drawn = chart.drawing(measure);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, chart.antialiased());
  paintDrawing(painter, drawn, SurfaceColours::paper(), chart.font());
  painter.end();
  // The finished image goes to the clipboard through the services.
  services().copyImage(image);
}

}  // namespace morvid
