/*
 * Runs the motor-start window, which holds one MotorStartModel and shows its motor and load
 * plates, the starting chart, the starter verdicts and the menus. Commands that change records
 * mostly work on a copy of the model, assign it back and then call recordsChanged. That path goes
 * through showResults, which recalculates, renders and only afterwards rethrows any fault, so the
 * window always shows what the model holds. render rebuilds the plates, the title, the verdicts
 * and the screen-reader text, then asks the chart to repaint. The paint callback reads the model
 * at paint time. File access for motor and load goes through RecordFileSlot with kMotorFiles and
 * kLoadFiles, and editing goes through the two editors the window keeps by reference.
 */
#include "gui/motorstart/start_current.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <exception>
#include <optional>
#include <vector>

#include "core/common/remembered_path.h"
#include "core/motorstart/start_chart_description.h"
#include "core/motorstart/start_chart_drawing.h"
#include "core/motorstart/start_faults.h"
#include "core/motorstart/start_report_page.h"
#include "gui/common/accessibility.h"
#include "gui/common/colours.h"
#include "gui/common/command_table.h"
#include "gui/common/drawing_painter.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/paint_area.h"
#include "gui/common/record_file_slot.h"
#include "gui/common/record_text.h"
#include "gui/common/report.h"
#include "gui/common/report_commands.h"
#include "gui/common/services.h"
#include "gui/common/widgets.h"
#include "gui/motorstart/edit_load_data.h"
#include "gui/motorstart/edit_motor_data.h"

namespace morvid {

namespace {

// The chart as a screen reader tells it; the title and the verdicts change
// apart (a starter chosen, a record loaded), and each change calls this.
void describeStartChart(QWidget* chart, const std::string& title, const TStartTable& table) {
  describeDrawing(chart, QStringLiteral("Starting chart"),
                  QString::fromStdString(starting_chart_description(title, table)));
}

// Help file and topic numbers passed to the help service by the window and the Help menu.
const QString kHelpFile = QStringLiteral("Morvid.Hlp");
constexpr int kWindowHelpTopic = 1701;
constexpr int kIntroductionTopic = 1023;

// Shown as "Motor Data (*.mot *.MOT)": the dialogs list both cases.  The load
// file's two dialogs have captions of their own, which differ in one letter.
const RecordFileKind kMotorFiles{.openTitle = QStringLiteral("Open"),
                                 .saveTitle = QStringLiteral("Save As"),
                                 .openFilter = QStringLiteral("Motor Data (*.mot)|*.mot"),
                                 .saveFilter = QStringLiteral("Motor Data (*.mot)|*.mot"),
                                 .extension = QStringLiteral("mot"),
                                 .remembered = kMotorFileKey,
                                 .saveProposesLastFile = false,
                                 .clearWithoutRememberedFile = true};
const RecordFileKind kLoadFiles{.openTitle = QStringLiteral("Open"),
                                .saveTitle = QStringLiteral("Save As"),
                                .openFilter = QStringLiteral("Load Data (*.lod)|*.lod"),
                                .saveFilter = QStringLiteral("Load data (*.lod)|*.lod"),
                                .extension = QStringLiteral("lod"),
                                .remembered = kLoadFileKey,
                                .saveProposesLastFile = false,
                                .clearWithoutRememberedFile = true};

// The caption beside a plate value, named after it ("MotManDes" has
// "MotManCaption").
void plateCaption(QWidget* box, const char* valueName, const char* caption, int y) {
  QString name = QLatin1String(valueName);
  name.replace(QStringLiteral("Des"), QStringLiteral("Caption"));
  makeLabel(box, name, QLatin1String(caption), QRect(8, y, 112, 16));
}

// Value labels sit at x 122 in bold, beside the plain captions that start at x 8.
QLabel* plateValue(QWidget* box, const char* name, int y) {
  QLabel* value = makeLabel(box, QLatin1String(name), QLatin1String(name), QRect(122, y, 136, 16));
  QFont bold = value->font();
  bold.setBold(true);
  value->setFont(bold);
  return value;
}

}  // namespace

// The editors are held by reference, so they must outlive this window.
TStartCurrent::TStartCurrent(TEditMotorData& motorEditor, TEditLoadData& loadEditor, QWidget* parent)
    : TFormBase(parent), motorEditor_(motorEditor), loadEditor_(loadEditor) {
  setObjectName(QStringLiteral("StartCurrent"));
  setWindowTitle(QStringLiteral(" Motor Start Current "));
  setClientSize(790, 516);
  setHelpContext(this, kWindowHelpTopic);
  buildControls([this] { makeControls(); });
}

void TStartCurrent::makeControls() {
  QWidget* c = client();

  // The motor and load data plates.
  QFrame* motorBox = makePanel(c, QStringLiteral("Bevel1"), QRect(8, 8, 264, 178), QFrame::Sunken);
  QLabel* motorHeading =
      makeLabel(motorBox, QStringLiteral("MotorHeading"), QStringLiteral("Induction Motor"), QRect(4, 6, 256, 18));
  motorHeading->setAlignment(Qt::AlignHCenter);
  QFont headingFont = motorHeading->font();
  headingFont.setBold(true);
  motorHeading->setFont(headingFont);
  const char* motorCaptions[] = {"Manufacturer",      "Model",           "Rating", "Speed", "Line Frequency",
                                 "Full Load Current", "Full Load Torque"};
  QLabel** motorValues[] = {&MotManDes, &MotModDes, &MotRatDes, &MotSpeedDes, &MotFreqDes, &MotCurDes, &MotTorqueDes};
  const char* motorNames[] = {"MotManDes",  "MotModDes", "MotRatDes",   "MotSpeedDes",
                              "MotFreqDes", "MotCurDes", "MotTorqueDes"};
  // Rows are 20 px apart from y 32, so the seventh row sits at y 152 inside the 178 px motor box.
  for (int i = 0; i < 7; ++i) {
    const int y = 32 + 20 * i;
    plateCaption(motorBox, motorNames[i], motorCaptions[i], y);
    *motorValues[i] = plateValue(motorBox, motorNames[i], y);
  }

  QFrame* loadBox = makePanel(c, QStringLiteral("Bevel2"), QRect(8, 194, 264, 118), QFrame::Sunken);
  QLabel* loadHeading =
      makeLabel(loadBox, QStringLiteral("LoadHeading"), QStringLiteral("Driven Load"), QRect(4, 6, 256, 18));
  loadHeading->setAlignment(Qt::AlignHCenter);
  loadHeading->setFont(headingFont);
  const char* loadCaptions[] = {"Type", "Manufacturer", "Model", "Rating"};
  QLabel** loadValues[] = {&LodTypeDes, &LodManDes, &LodModDes, &LodRatDes};
  const char* loadNames[] = {"LodTypeDes", "LodManDes", "LodModDes", "LodRatDes"};
  // The four load rows end at y 92 inside the 118 px load box.
  for (int i = 0; i < 4; ++i) {
    const int y = 32 + 20 * i;
    plateCaption(loadBox, loadNames[i], loadCaptions[i], y);
    *loadValues[i] = plateValue(loadBox, loadNames[i], y);
  }

  // The chart with its fixed captions over it.
  chart = new TPaintArea(c, [this](QSize size, const TextMeasure& measure) {
    // The callback reads model_ each time it paints, so any change followed by chart->update()
    // shows the current curve.
    return start_chart_drawing(model_.analysis.starter_curve, size.width(), size.height(), measure);
  });
  chart->setObjectName(QStringLiteral("PaintBox1"));
  chart->setGeometry(280, 8, 505, 449);
  struct Caption {
    const char* name;
    const char* text;
    QPoint at;
    std::optional<QColor> colour;  // none: the window-text colour
  };
  const Caption captions[] = {
      {"CurrentCaption", "Current (%FLC)", QPoint(280, 8), std::nullopt},
      {"TorqueCaption", "Torque (%FLT)", QPoint(712, 8), std::nullopt},
      {"SpeedCaption", "Rotor Speed (%)", QPoint(496, 432), std::nullopt},
      {"CurrentLegend", "________ Start Current", QPoint(448, 32), qtColour(kCurrentColour)},
      {"MotorTorqueLegend", "________ Start Torque", QPoint(448, 48), qtColour(kMotorTorqueColour)},
      {"LoadTorqueLegend", "________ Load Torque", QPoint(448, 64), qtColour(kLoadTorqueColour)},
  };
  // Captions are created after the paint area and raised, so they stay on top of it. Each label is
  // first sized to its text.
  for (const Caption& cap : captions) {
    QLabel* label = makeLabel(c, QLatin1String(cap.name), QLatin1String(cap.text), QRect(cap.at, QSize(10, 16)));
    label->adjustSize();
    // Whole on the window even where the face runs wider than planned.
    if (label->geometry().right() >= c->width()) label->move(c->width() - label->width(), label->y());
    // Only the legends carry a curve colour. The axis captions keep the palette's window-text
    // colour.
    if (cap.colour) setFixedColour(label, QPalette::WindowText, *cap.colour);
    label->raise();
  }
  // Placeholder text only: render replaces it with the starter title and resizes the label each
  // time.
  Graph = makeLabel(c, QStringLiteral("Graph"), QStringLiteral("Graph"), QRect(384, 8, 10, 16));
  Graph->setAlignment(Qt::AlignHCenter);
  Graph->setFont(headingFont);
  Graph->adjustSize();
  Graph->raise();

  SuitStarter = new QGroupBox(QStringLiteral("Suitable Starters"), c);
  SuitStarter->setObjectName(QStringLiteral("SuitStarter"));
  SuitStarter->setGeometry(8, 462, 774, 50);
  SuitStarter->setFont(headingFont);
  QFont plain = SuitStarter->font();
  plain.setBold(false);
  // The group box title is bold, but each verdict label gets the unbolded font back.
  auto verdict = [&](const char* name, const char* text, int x) {
    QLabel* label = makeLabel(SuitStarter, QLatin1String(name), QLatin1String(text), QRect(x, 24, 250, 16));
    label->setFont(plain);
    return label;
  };
  verdictSoftStarter = verdict("Label32", "Constant Current Soft Starter", 10);
  verdictStarDelta = verdict("Label34", "Star Delta Starter", 270);
  verdictAutotransformer = verdict("Label33", "Autotransformer Starter", 520);

  // The menu.
  auto run = [this](void (TStartCurrent::*handler)()) { return [this, handler] { (this->*handler)(); }; };
  auto starter = [this](const char* name, const QString& caption, Starter chosen) {
    return MenuEntry{.name = name, .caption = caption, .run = [this, chosen] { chooseStarter(chosen); }};
  };
  // The names, made from the limits, are copied into the items as they are
  // made; they live until then.
  std::vector<QByteArray> softStarterNames;
  // Builds nine limits, 200 to 600 in steps of 50; limit 250 gives the name "N2501" and the
  // caption "250%". The whole vector is filled before any constData pointer is taken, so no later
  // growth can move the bytes those pointers refer to.
  for (int limit = 200; limit <= 600; limit += 50)
    softStarterNames.push_back((QStringLiteral("N%1").arg(limit) + QLatin1Char('1')).toLatin1());
  std::vector<MenuEntry> softStarters;
  for (std::size_t i = 0; i < softStarterNames.size(); ++i) {
    // Works out the same limit again from the index, which keeps each name, caption and starter in
    // step.
    const int limit = 200 + 50 * static_cast<int>(i);
    softStarters.push_back(
        starter(softStarterNames[i].constData(), QStringLiteral("%1%").arg(limit), soft_starter(limit)));
  }
  using W = TStartCurrent;
  // Open and Save appear both under File and under Motor or Load, and both copies run the same
  // handlers. The action pointers let the window reach each item afterwards.
  buildMenus(menuBar(), this,
             {
                 {.name = "File1",
                  .title = QStringLiteral("File"),
                  .entries = joined({{{.name = "OpenLoad1",
                                       .caption = QStringLiteral("Open Load"),
                                       .run = run(&W::OpenLoadClick),
                                       .action = &openLoadItem},
                                      {.name = "OpenMotor1",
                                       .caption = QStringLiteral("Open Motor"),
                                       .run = run(&W::OpenMotorClick),
                                       .action = &openMotorItem},
                                      {.name = "SaveLoadData1",
                                       .caption = QStringLiteral("Save Load"),
                                       .run = run(&W::SaveLoadClick),
                                       .action = &saveLoadItem},
                                      {.name = "SaveMotorData1",
                                       .caption = QStringLiteral("Save Motor"),
                                       .run = run(&W::SaveMotorClick),
                                       .action = &saveMotorItem},
                                      {.name = "Print1",
                                       .caption = QStringLiteral("Print"),
                                       .run = run(&W::Print1Click),
                                       .action = &printItem}},
                                     reportEntries(ReportSource{.title = QString::fromUtf8(kStartReportTitle),
                                                                .page = [this] { return reportPage(); }}),
                                     {separatorEntry("ChartSeparator")},
                                     chartEntries([this] { return chart; }),
                                     {separatorEntry("N1", &fileSeparator),
                                      {.name = "Exit1",
                                       .caption = QStringLiteral("Exit"),
                                       .run = run(&W::Exit1Click),
                                       .action = &exitItem}}}),
                  .menu = &fileMenu},
                 {.name = "Motor1",
                  .title = QStringLiteral("Motor"),
                  .entries = {{.name = "NewMotorData1",
                               .caption = QStringLiteral("New Motor Data"),
                               .run = run(&W::NewMotorData1Click),
                               .action = &newMotorItem},
                              {.name = "OpenMotorData1",
                               .caption = QStringLiteral("Open MotorData"),
                               .run = run(&W::OpenMotorClick),
                               .action = &motorOpenItem},
                              {.name = "EditMotorData1",
                               .caption = QStringLiteral("Edit Motor Data"),
                               .run = run(&W::EditMotorData1Click),
                               .action = &editMotorItem},
                              {.name = "SaveMotorData2",
                               .caption = QStringLiteral("Save Motor Data"),
                               .run = run(&W::SaveMotorClick),
                               .action = &motorSaveItem}},
                  .menu = &motorMenu},
                 {.name = "Load1",
                  .title = QStringLiteral("Load"),
                  .entries = {{.name = "NewLoadData1",
                               .caption = QStringLiteral("New Load Data"),
                               .run = run(&W::NewLoadData1Click),
                               .action = &newLoadItem},
                              {.name = "OpenLoadData1",
                               .caption = QStringLiteral("Open Load Data"),
                               .run = run(&W::OpenLoadClick),
                               .action = &loadOpenItem},
                              {.name = "EditLoadData1",
                               .caption = QStringLiteral("Edit Load Data"),
                               .run = run(&W::EditLoadData1Click),
                               .action = &editLoadItem},
                              {.name = "SaveLoadData2",
                               .caption = QStringLiteral("Save Load Data"),
                               .run = run(&W::SaveLoadClick),
                               .action = &loadSaveItem}},
                  .menu = &loadMenu},
                 {.name = "Starter1",
                  .title = QStringLiteral("Starter"),
                  .entries = {{.name = "MinimumStartCurrent1",
                               .caption = QStringLiteral("Direct On Line"),
                               .run = [this] { chooseStarter(Starter::DirectOnLine); },
                               .action = &minimumStartCurrentItem},
                              {.name = "SoftStarter1",
                               .caption = QStringLiteral("Soft Starter"),
                               .submenu = softStarters,
                               .menu = &softStarterMenu},
                              {.name = "Autotransformer1",
                               .caption = QStringLiteral("Autotransformer"),
                               .submenu = {starter("N501", QStringLiteral("50%"), Starter::Auto50),
                                           // The item says 66 %; the tap it runs, and the title, are 65 %.
                                           starter("N661", QStringLiteral("66%"), Starter::Auto65),
                                           starter("N801", QStringLiteral("80%"), Starter::Auto80)},
                               .menu = &autotransformerMenu},
                              {.name = "StarDelta1",
                               .caption = QStringLiteral("Star / Delta"),
                               .run = [this] { chooseStarter(Starter::StarDelta); },
                               .action = &starDeltaItem}},
                  .menu = &starterMenu},
                 {.name = "Help1",
                  .title = QStringLiteral("Help"),
                  .entries = {{.name = "Contents1",
                               .caption = QStringLiteral("Contents"),
                               .run = run(&W::Contents1Click),
                               .action = &contentsItem},
                              {.name = "Introduction1",
                               .caption = QStringLiteral("Introduction"),
                               .run = run(&W::Introduction1Click),
                               .action = &introductionItem}},
                  .menu = &helpMenu},
             });

  // The chart also gets its own right-click menu, alongside the chart entries in the File menu.
  addChartContextMenu(chart);
}

void TStartCurrent::prepareFromMenu() {
  // LoadDefaultMotor can throw a RunError that gathers every fault; it runs inside guard.
  guard([this] { LoadDefaultMotor(); });
}

void TStartCurrent::LoadDefaultMotor() {
  // A remembered file that is gone clears its data without a word: the user
  // simply starts afresh.  A damaged one is cleared too, and said, in one
  // box with anything else that goes wrong here.
  // An unreadable settings file is worth a word: every file it names is
  // forgotten for this opening.
  QStringList faults;
  // Forgets the last fault that was reported, so a fault in the reloaded records is reported
  // again.
  saidFault_.clear();
  const IniFile settings = settingsFile();
  noteUnreadableSettings(faults, settings);
  // A remembered file that cannot be read leaves that record cleared rather than half-filled.
  if (!RecordFileSlot(kMotorFiles, model_.motor, model_.motor_path).readRemembered(faults, settings))
    model_.clear_motor();
  if (!RecordFileSlot(kLoadFiles, model_.load, model_.load_path).readRemembered(faults, settings)) model_.clear_load();
  // Faults from taking the values or from the first calculation join the reading faults, so the
  // user sees all of them in one box. UpdateDataTable has already rendered before it throws.
  try {
    model_.motor_values_from_record();
    model_.load_values_from_record();
    UpdateDataTable();
  } catch (const std::exception& e) {
    faults << QString::fromUtf8(e.what());
  }
  // Example: one damaged motor file together with a calculation fault gives a two-line message.
  if (!faults.isEmpty()) throw RunError(faults.join(QLatin1Char('\n')).toStdString());
}

// Remembers the current motor path in the settings so the next opening reads it back.
void TStartCurrent::SaveDefaultMotor() { RecordFileSlot(kMotorFiles, model_.motor, model_.motor_path).rememberPath(); }

void TStartCurrent::SaveDefaultLoad() { RecordFileSlot(kLoadFiles, model_.load, model_.load_path).rememberPath(); }

void TStartCurrent::UpdateDataTable() { showResults(); }

// Recalculates and renders. A StartFaultError whose text matches saidFault_ is swallowed, so
// choosing another starter on the same bad records stays quiet. A new fault text is recorded and
// rethrown, and any other exception is always rethrown. Rendering comes first, so the cleared
// results are on screen before the error box appears.
void TStartCurrent::showResults() {
  std::exception_ptr fault;
  try {
    model_.recalculate();
  } catch (const StartFaultError& e) {
    // Records that give no start are said once, naming the file and field,
    // not again at every starter chosen; the results stay cleared.
    if (saidFault_ != e.what()) {
      saidFault_ = e.what();
      fault = std::current_exception();
    }
  } catch (...) {
    fault = std::current_exception();
  }
  // Shown also when cleared: no verdict or curve of other records stays.
  render();
  if (fault) std::rethrow_exception(fault);
}

void TStartCurrent::render() {
  ShowMotorDataPlate();
  ShowLoadDataPlate();
  // The title comes from the starter mode. It is used both as the Graph label and in the
  // screen-reader description.
  const std::string title = starter_title(starter_mode(model_.starter));
  Graph->setText(QString::fromStdString(title));
  Graph->adjustSize();
  showVerdicts(model_.analysis.verdicts);
  describeStartChart(chart, title, model_.analysis.start_table);
  // Only schedules a repaint; the paint callback then reads the new analysis.
  chart->update();
}

void TStartCurrent::showVerdicts(const StarterVerdicts& v) {
  // Each verdict is either set red or has its colour cleared, so red from an earlier verdict never
  // carries over.
  auto show = [&](QLabel* label, const StarterVerdict& verdict) {
    label->setText(QString::fromStdString(verdict.text));
    if (verdict.red)
      setFixedColour(label, QPalette::WindowText, fixed_colour::red);
    else
      clearColour(label, QPalette::WindowText);
  };
  show(verdictSoftStarter, v.soft_starter);
  show(verdictStarDelta, v.star_delta);
  show(verdictAutotransformer, v.autotransformer);
}

void TStartCurrent::ShowMotorDataPlate() {
  const TMotorData& m = model_.motor;
  MotManDes->setText(textFromRecord(m.Manufacturer.str()));
  MotModDes->setText(textFromRecord(m.Model.str()));
  // The rating shows the record's own power text followed by its unit text, for example "15 kW".
  MotRatDes->setText(textFromRecord(m.RatedPower.str()) + QLatin1Char(' ') + textFromRecord(m.PowerUnit.str()));
  MotSpeedDes->setText(QString::number(m.Poles) + QStringLiteral(" Poles"));
  MotCurDes->setText(textFromRecord(m.FullLoadCurrent.str()) + QStringLiteral(" Amps"));
  MotFreqDes->setText(textFromRecord(m.Frequency.str()) + QStringLiteral(" Hz"));
  // A torque that could not be derived shows as nothing, not as a value
  // from another motor.
  MotTorqueDes->setText(
      model_.ratings_fault ? QString() : QString::fromStdString(torque_label_text(model_.ratings.FullLoadTorque)));
}

// Load plate: type, manufacturer, model and rating, taken straight from the record texts.
void TStartCurrent::ShowLoadDataPlate() {
  const TLoadData& l = model_.load;
  LodManDes->setText(textFromRecord(l.Manufacturer.str()));
  LodModDes->setText(textFromRecord(l.Model.str()));
  LodTypeDes->setText(textFromRecord(l.LoadType.str()));
  LodRatDes->setText(textFromRecord(l.LoadRating.str()));
}

// DrawGraph recalculates; RefreshGraph only redraws what the model already holds.
void TStartCurrent::DrawGraph() { showResults(); }

void TStartCurrent::RefreshGraph() { render(); }

// Sets the starter, then recalculates and redraws. Any new fault propagates to whoever called
// this.
void TStartCurrent::chooseStarter(Starter starter) {
  model_.starter = starter;
  DrawGraph();
}

void TStartCurrent::FormCreate() {
  // The motor values are taken from the record before the calculation, which works from them.
  model_.motor_values_from_record();
  // A fault here is the records' own, already said by the command that
  // opened the window (LoadDefaultMotor); the results are cleared for it.
  try {
    chooseStarter(kDefaultStarter);
  } catch (const RunError&) {
  }
}

void TStartCurrent::FormRefresh() {
  // While the motor editor is open the user is changing the motor there.
  if (!motorEditor_.isVisible()) model_.motor_values_from_record();
  render();
}

// Every show refreshes the window first and then goes back to kDefaultStarter through FormCreate,
// so a starter chosen before the window was hidden does not survive.
void TStartCurrent::showEvent(QShowEvent* event) {
  TFormBase::showEvent(event);
  guardShowing([&] { FormRefresh(); });
  guardShowing([&] { FormCreate(); });
}

void TStartCurrent::changeEvent(QEvent* event) {
  TFormBase::changeEvent(event);
  // Coming back to the window shows the records as they now stand.  Never
  // an error box here: the records were checked, and their faults said, by
  // the command that brought them.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
    try {
      FormRefresh();
    } catch (const std::exception&) {
    }
  }
}

// A change of records resets the fault memory, so the new records' fault is reported even when its
// text matches the old one.
void TStartCurrent::recordsChanged() {
  saidFault_.clear();
  showResults();
}

// next is a separate copy. Ratings go to the editor only when they could be derived, and the
// editor runs modally before the copy, carrying the edited values, replaces the model.
void TStartCurrent::editMotor(MotorStartModel next) {
  std::optional<MotorRatings> ratings;
  if (!next.ratings_fault) ratings = next.ratings;
  const TEditMotorData::Result edited = motorEditor_.edit(next.motor_values, ratings);
  next.accept_motor(edited.values);
  model_ = std::move(next);
  recordsChanged();
}

void TStartCurrent::OpenMotorClick() {
  // Read into a copy: the motor and its path change together, and only once
  // the file was read whole and its values taken.
  MotorStartModel next = model_;
  // When open fails or is cancelled, next is still the unchanged copy. The model is reassigned
  // anyway and recordsChanged recalculates.
  if (RecordFileSlot(kMotorFiles, next.motor, next.motor_path).open()) next.motor_values_from_record();
  model_ = std::move(next);
  recordsChanged();
}

void TStartCurrent::SaveMotorClick() {
  // What is saved is the motor as last edited, in the record's own texts.
  RecordFileSlot(kMotorFiles, model_.motor, model_.motor_path).save([this] { model_.store_motor_values(); });
  // Only redraws; the path may have changed, but nothing the calculation uses has.
  render();
}

void TStartCurrent::OpenLoadClick() {
  MotorStartModel next = model_;
  if (RecordFileSlot(kLoadFiles, next.load, next.load_path).open()) next.load_values_from_record();
  model_ = std::move(next);
  // As with the motor, a load that fails to open leaves the model as it was before recalculation.
  recordsChanged();
}

void TStartCurrent::SaveLoadClick() {
  RecordFileSlot(kLoadFiles, model_.load, model_.load_path).save([this] { model_.store_load_values(); });
  render();
}

void TStartCurrent::NewMotorData1Click() {
  // The cleared copy goes to the editor, and the model changes only after the editor returns.
  MotorStartModel next = model_;
  next.clear_motor();
  editMotor(std::move(next));
}

void TStartCurrent::EditMotorData1Click() {
  // Opens whatever the record holds, also a motor whose full-load torque
  // cannot be derived (it shows empty), so the user can put it right.
  MotorStartModel next = model_;
  next.motor_values_from_record();
  editMotor(std::move(next));
}

void TStartCurrent::NewLoadData1Click() {
  // Shown with what it holds: nothing is cleared for new load data.
  model_.accept_load(loadEditor_.edit(model_.load_values, [this] { return model_.full_load_torque(); }));
  recordsChanged();
}

// Editing a load and starting new load data run the same command.
void TStartCurrent::EditLoadData1Click() { NewLoadData1Click(); }

ReportPageMaker TStartCurrent::reportPage() const {
  // Text and curve are captured by value when the page maker is made, so the report shows the
  // model as it stood at that moment.
  return
      [text = start_report_text(model_), curve = model_.analysis.starter_curve](
          const PageSize& page, const TextMeasure& measure) { return start_report_page(curve, text, page, measure); };
}

// Prints the same page that the report entries build.
void TStartCurrent::Print1Click() { printReport(QString::fromUtf8(kStartReportTitle), reportPage()); }

void TStartCurrent::Exit1Click() { close(); }

// Both help items open kHelpFile; Introduction goes straight to its topic.
void TStartCurrent::Contents1Click() { services().helpContents(kHelpFile); }

void TStartCurrent::Introduction1Click() { services().helpTopic(kHelpFile, kIntroductionTopic, QString()); }

}  // namespace morvid
