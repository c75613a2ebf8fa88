/*
 * Builds and runs the cooling fan window: a menu bar whose items call the Click handlers, a bevel
 * of five read-only name fields, and a paint area whose drawing is computed from the model's fan
 * and heatsink records at each paint. Every handler that creates, edits, loads or saves a record
 * does it through a RecordFileSlot built over that record, its path and its file kind, then calls
 * PlotFanCurve so the name fields and chart follow the model. An opening reads the settings file
 * once into openingSettings_, which LoadDefaultFan and LoadDefaultHS read through
 * openingSettings() until prepareFromMenu resets it. Showing or activating the window refreshes it
 * too.
 */
#include "gui/ventilation/cooling_fan.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "core/common/remembered_path.h"
#include "core/ventilation/fan_chart_description.h"
#include "core/ventilation/fan_drawings.h"
#include "gui/common/accessibility.h"
#include "gui/common/command_table.h"
#include "gui/common/connect.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/paint_area.h"
#include "gui/common/record_file_slot.h"
#include "gui/common/report.h"
#include "gui/common/report_commands.h"
#include "gui/common/services.h"
#include "gui/common/widgets.h"
#include "gui/ventilation/airflow_data.h"
#include "gui/ventilation/airflow_editors.h"

namespace morvid {

namespace {

// A field the user can neither type in nor tab to; PlotFanCurve fills it from the records.
QLineEdit* nameField(QWidget* parent, const char* name, const QRect& geometry) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setGeometry(geometry);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  return field;
}

// How RecordFileSlot handles fan files: dialog titles, the *.fan filter and extension, and the
// settings key under which the last file's path is remembered. The heatsink kind below sets the
// two flags alike and differs only in titles, filters, extension and key.
const RecordFileKind kFanFiles{.openTitle = QStringLiteral("Load Fan Data"),
                               .saveTitle = QStringLiteral("Save Fan Data"),
                               .openFilter = QStringLiteral("Fan Data|*.fan"),
                               .saveFilter = QStringLiteral("Fan Data|*.fan"),
                               .extension = QStringLiteral("fan"),
                               .remembered = kFanFileKey,
                               .saveProposesLastFile = true,
                               .clearWithoutRememberedFile = false};
const RecordFileKind kHeatsinkFiles{.openTitle = QStringLiteral("Load Heatsink"),
                                    .saveTitle = QStringLiteral("Save Heatsink"),
                                    .openFilter = QStringLiteral("HeatSink Data|*.hs"),
                                    .saveFilter = QStringLiteral("HeatSink Data|*.hs"),
                                    .extension = QStringLiteral("hs"),
                                    .remembered = kHeatsinkFileKey,
                                    .saveProposesLastFile = true,
                                    .clearWithoutRememberedFile = false};

}  // namespace

// The editors are held by reference, so they must outlive the window. The client size leaves a
// 4-pixel margin: the chart ends at 184 + 489 = 673 of 677 across, and both panels end at 3 + 453
// = 456 of 459 down.
TCoolingFan::TCoolingFan(TEditFanData& fanEditor, TEditHSData& heatsinkEditor, QWidget* parent)
    : TFormBase(parent), fanEditor_(fanEditor), heatsinkEditor_(heatsinkEditor) {
  setObjectName(QStringLiteral("CoolingFan"));
  setWindowTitle(QStringLiteral("Cooling Fan"));
  setHelpContext(this, kCoolingFanHelp);
  setClientSize(677, 459);
  buildControls([this] { makeControls(); });
}

// Menus first, then the bevel and the chart; PlotFanCurve comes last because it dereferences the
// five name fields and chart, which are null until created here.
void TCoolingFan::makeControls() {
  // Turns a handler into a callable with no arguments, bound to this window, for a menu entry's
  // run.
  auto run = [this](void (TCoolingFan::*handler)()) { return [this, handler] { (this->*handler)(); }; };
  // Items of the menus the window shows greyed: named, doing nothing.
  auto greyed = [](const char* name, const char* caption) {
    return MenuEntry{.name = name, .caption = QLatin1String(caption)};
  };
  using W = TCoolingFan;
  // Menus in order File, Fan, Inlet, Filter, Exhaust, Heatsink; each .action and .menu passes the
  // address of the public member that names that item. chartEntries is given a lambda rather than
  // chart itself because chart is still null at this point and is created below. The report
  // source's page lambda calls reportPage() at each use, so a report shows the records as they are
  // then.
  buildMenus(
      menuBar(), this,
      {{.name = "Print1",
        .title = QStringLiteral("File"),
        .entries = joined(
            {{{.name = "Print2",
               .caption = QStringLiteral("Print"),
               .run = run(&W::Print2Click),
               .action = &printItem}},
             reportEntries(
                 ReportSource{.title = QString::fromUtf8(kFanReportTitle), .page = [this] { return reportPage(); }}),
             {separatorEntry("ChartSeparator")},
             chartEntries([this] { return chart; }),
             {separatorEntry("N2", &fileSeparator),
              {.name = "Exit2", .caption = QStringLiteral("Exit"), .run = run(&W::Exit2Click), .action = &exitItem}}}),
        .menu = &fileMenu},
       {.name = "File1",
        .title = QStringLiteral("Fan"),
        .entries =
            {{.name = "NewFanData1",
              .caption = QStringLiteral("New Fan Data"),
              .run = run(&W::NewFanData1Click),
              .action = &newFanItem},
             {.name = "LoadFanData1",
              .caption = QStringLiteral("Load Fan Data"),
              .run = run(&W::LoadFanData1Click),
              .action = &loadFanItem},
             {.name = "SaveFanData1",
              .caption = QStringLiteral("Save Fan Data"),
              .run = run(&W::SaveFanData1Click),
              .action = &saveFanItem},
             {.name = "EdiitFanData1",
              .caption = QStringLiteral("Ediit Fan Data"),
              .run = run(&W::EdiitFanData1Click),
              .action = &editFanItem},
             separatorEntry("N1", &fanSeparator),
             {.name = "Exit1", .caption = QStringLiteral("Exit"), .run = run(&W::Exit1Click), .action = &fanExitItem}},
        .menu = &fanMenu},
       {.name = "Inlet1",
        .title = QStringLiteral("Inlet"),
        .entries = {greyed("NewFanInlet1", "New Fan Inlet"), greyed("LoadFanInlet1", "Load Fan Inlet"),
                    greyed("SaveFanInlet1", "Save Fan Inlet"), greyed("EditFanInlet1", "Edit Fan Inlet")},
        .enabled = false,
        .menu = &inletMenu},
       {.name = "Filter1",
        .title = QStringLiteral("Filter"),
        .entries = {greyed("NewFanFilter1", "New Fan Filter"), greyed("LoadFanFilter1", "Load Fan Filter"),
                    greyed("SaveFanFilter1", "Save Fan Filter"), greyed("EditFanFilter1", "Edit Fan Filter")},
        .enabled = false,
        .menu = &filterMenu},
       {.name = "Exhaust1",
        .title = QStringLiteral("Exhaust"),
        .entries = {greyed("NewFanExhaust1", "New Fan Exhaust"), greyed("LoadFanExhaust1", "Load Fan Exhaust"),
                    greyed("SaveFanExhaust1", "Save Fan Exhaust"), greyed("EditFanExhaust1", "Edit Fan Exhaust")},
        .enabled = false,
        .menu = &exhaustMenu},
       {.name = "Heatsink1",
        .title = QStringLiteral("Heatsink"),
        .entries = {{.name = "NewHeatsink1",
                     .caption = QStringLiteral("New Heatsink"),
                     .run = run(&W::NewHeatsink1Click),
                     .action = &newHeatsinkItem},
                    {.name = "LoadHeatsink1",
                     .caption = QStringLiteral("Load Heatsink"),
                     .run = run(&W::LoadHeatsink1Click),
                     .action = &loadHeatsinkItem},
                    {.name = "SaveHeatsink1",
                     .caption = QStringLiteral("Save Heatsink"),
                     .run = run(&W::SaveHeatsink1Click),
                     .action = &saveHeatsinkItem},
                    {.name = "EditHeatsink1",
                     .caption = QStringLiteral("Edit Heatsink"),
                     .run = run(&W::EditHeatsink1Click),
                     .action = &editHeatsinkItem}},
        .menu = &heatsinkMenu}});

  QWidget* c = client();
  // The left panel, holding the captions and the five name fields.
  QFrame* bevel = makePanel(c, QStringLiteral("Bevel1"), QRect(4, 3, 174, 453), QFrame::Sunken);
  QLabel* fanMaker =
      makeLabel(bevel, QStringLiteral("StaticText1"), QStringLiteral("Fan Manufacturer"), QRect(10, 14, 154, 16));
  EFanManufacturer = nameField(bevel, "EFanManufacturer", QRect(10, 32, 154, 22));
  nameAfterCaption(EFanManufacturer, fanMaker);
  QLabel* fanModel =
      makeLabel(bevel, QStringLiteral("StaticText2"), QStringLiteral("Fan Model"), QRect(10, 66, 154, 16));
  EFanModel = nameField(bevel, "EFanModel", QRect(10, 84, 154, 22));
  nameAfterCaption(EFanModel, fanModel);
  // One caption over the three heatsink fields: each is named for its line.
  makeLabel(bevel, QStringLiteral("StaticText3"), QStringLiteral("Heatsink"), QRect(10, 126, 154, 16));
  EHSManufacturer = nameField(bevel, "EHSManufacturer", QRect(10, 144, 154, 22));
  EHSType = nameField(bevel, "EHSType", QRect(10, 172, 154, 22));
  EHSSize = nameField(bevel, "EHSSize", QRect(10, 200, 154, 22));
  setAccessibleCaption(EHSManufacturer, QStringLiteral("Heatsink Manufacturer"));
  setAccessibleCaption(EHSType, QStringLiteral("Heatsink Model"));
  setAccessibleCaption(EHSSize, QStringLiteral("Heatsink Length"));

  // The paint area calls this lambda with its current size and a text measure; it reads model_
  // through this, not a copy, so any later change to the records shows at the next paint.
  chart = new TPaintArea(c, [this](QSize size, const TextMeasure& measure) {
    return fan_chart_drawing(model_.fan, model_.heatsink, size.width(), size.height(), measure);
  });
  chart->setObjectName(QStringLiteral("PaintBox1"));
  // Starts 6 pixels right of the bevel's edge at 4 + 174 = 178.
  chart->setGeometry(184, 3, 489, 453);
  addChartContextMenu(chart);

  // Fills the name fields and chart description from the records as they stand at construction.
  PlotFanCurve();
}

// The records can change while the window is hidden, so the fields and chart are refreshed before
// it shows.
void TCoolingFan::showEvent(QShowEvent* event) {
  PlotFanCurve();
  TFormBase::showEvent(event);
}

void TCoolingFan::changeEvent(QEvent* event) {
  // Only on becoming active, not on losing activation; the public model() lets other code change
  // the records while this window is inactive.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) PlotFanCurve();
  TFormBase::changeEvent(event);
}

// The fields show the records' stored strings through textFromRecord; the chart's accessible
// description is the text fan_chart_description builds from both records, read as Latin-1.
void TCoolingFan::PlotFanCurve() {
  const TFanData& fan = model_.fan;
  const THSData& hs = model_.heatsink;
  EFanManufacturer->setText(textFromRecord(fan.FanMan.str()));
  EFanModel->setText(textFromRecord(fan.FanType.str()));
  EHSManufacturer->setText(textFromRecord(hs.HSMan.str()));
  EHSType->setText(textFromRecord(hs.HSType.str()));
  EHSSize->setText(textFromRecord(hs.HSSize.str()));
  describeDrawing(chart, QStringLiteral("Cooling fan chart"),
                  QString::fromLatin1(fan_chart_description(fan, hs).c_str()));
  // The chart is drawn whole from the records at every paint of its area.
  chart->update();
}

// newRecord gets two callbacks: one clearing the fan through the model (its record argument
// unused), and one running the fan editor on the record and assigning what it returns. The editor
// has no Cancel, so its result always replaces the record.
void TCoolingFan::NewFanData1Click() {
  RecordFileSlot(kFanFiles, model_.fan, model_.fan_path)
      .newRecord([this](TFanData&) { model_.clear_fan(); }, [this](TFanData& r) { r = fanEditor_.edit(r); });
  PlotFanCurve();
}

void TCoolingFan::EdiitFanData1Click() {
  // Editing needs only the editor callback; the slot decides when it runs.
  RecordFileSlot(kFanFiles, model_.fan, model_.fan_path).editRecord([this](TFanData& r) { r = fanEditor_.edit(r); });
  PlotFanCurve();
}

void TCoolingFan::NewHeatsink1Click() {
  RecordFileSlot(kHeatsinkFiles, model_.heatsink, model_.heatsink_path)
      .newRecord([this](THSData&) { model_.clear_heatsink(); }, [this](THSData& r) { r = heatsinkEditor_.edit(r); });
  PlotFanCurve();
}

void TCoolingFan::EditHeatsink1Click() {
  RecordFileSlot(kHeatsinkFiles, model_.heatsink, model_.heatsink_path).editRecord([this](THSData& r) {
    r = heatsinkEditor_.edit(r);
  });
  PlotFanCurve();
}

void TCoolingFan::LoadFanData1Click() {
  // The refresh is unconditional, so it runs whether the file dialog was accepted or cancelled.
  RecordFileSlot(kFanFiles, model_.fan, model_.fan_path).open();
  PlotFanCurve();
}

void TCoolingFan::SaveFanData1Click() {
  RecordFileSlot(kFanFiles, model_.fan, model_.fan_path).save();
  PlotFanCurve();
}

void TCoolingFan::LoadHeatsink1Click() {
  RecordFileSlot(kHeatsinkFiles, model_.heatsink, model_.heatsink_path).open();
  PlotFanCurve();
}

void TCoolingFan::SaveHeatsink1Click() {
  RecordFileSlot(kHeatsinkFiles, model_.heatsink, model_.heatsink_path).save();
  PlotFanCurve();
}

// Exit in the Fan menu and Exit in the File menu both just close the window.
void TCoolingFan::Exit1Click() { close(); }

void TCoolingFan::Exit2Click() { close(); }

namespace {

// All messages go into one RunError, joined by newlines: faults "a" and "b" give "a\nb". An empty
// list throws nothing.
void throwIfAny(const QStringList& faults) {
  if (!faults.isEmpty()) throw RunError(faults.join(QLatin1Char('\n')).toStdString());
}

}  // namespace

// A remembered file that is gone clears its data without a word; a damaged
// one is cleared and said.
void TCoolingFan::LoadDefaultFan() {
  QStringList damaged;
  // readRemembered reads through openingSettings() and adds a message to damaged for a damaged
  // file; a false result clears the fan. The throw comes after that clearing, so the model is
  // already cleared when the error propagates.
  if (!RecordFileSlot(kFanFiles, model_.fan, model_.fan_path).readRemembered(damaged, openingSettings()))
    model_.clear_fan();
  throwIfAny(damaged);
}

void TCoolingFan::LoadDefaultHS() {
  QStringList damaged;
  // Same as LoadDefaultFan for the heatsink record, path and file kind.
  if (!RecordFileSlot(kHeatsinkFiles, model_.heatsink, model_.heatsink_path).readRemembered(damaged, openingSettings()))
    model_.clear_heatsink();
  throwIfAny(damaged);
}

// Inside prepareFromMenu this is a copy of the single reading; outside it, each call reads the
// settings file afresh.
IniFile TCoolingFan::openingSettings() const { return openingSettings_ ? *openingSettings_ : settingsFile(); }

// Faults gather in order: an unreadable settings file first, then any RunError from each loader.
// Catching per loader lets a damaged fan file still leave the heatsink loaded; with both damaged,
// one box shows two lines.
void TCoolingFan::prepareFromMenu() {
  // One reading of the settings file serves the whole opening.
  openingSettings_ = settingsFile();
  QStringList faults;
  noteUnreadableSettings(faults, *openingSettings_);
  // Fan before heatsink, through member pointers called on this window.
  for (void (TCoolingFan::*load)() : {&TCoolingFan::LoadDefaultFan, &TCoolingFan::LoadDefaultHS}) {
    try {
      (this->*load)();
    } catch (const RunError& e) {
      faults << QString::fromUtf8(e.what());
    }
  }
  // Cleared before drawing and reporting, so later direct calls to the loaders read the settings
  // file afresh.
  openingSettings_.reset();
  PlotFanCurve();
  if (!faults.isEmpty()) services().errorBox(faults.join(QLatin1Char('\n')));
}

// Stores model_.fan_path under the key named in kFanFiles.
void TCoolingFan::SaveDefaultFan() { RecordFileSlot(kFanFiles, model_.fan, model_.fan_path).rememberPath(); }

void TCoolingFan::SaveDefaultHS() {
  RecordFileSlot(kHeatsinkFiles, model_.heatsink, model_.heatsink_path).rememberPath();
}

ReportPageMaker TCoolingFan::reportPage() const {
  // The init-captures copy both records now, so the page maker draws the model as it stood when
  // reportPage was called, unaffected by later edits.
  return [fan = model_.fan, heatsink = model_.heatsink](const PageSize& page, const TextMeasure& measure) {
    return fan_report_page(fan, heatsink, page, measure);
  };
}

// Prints under the same title the report entries in the File menu use.
void TCoolingFan::Print2Click() { printReport(QString::fromUtf8(kFanReportTitle), reportPage()); }

}  // namespace morvid
