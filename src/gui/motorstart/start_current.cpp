#include "gui/motorstart/start_current.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <exception>
#include <optional>

#include "core/common/remembered_path.h"
#include "core/motorstart/start_chart_description.h"
#include "core/motorstart/start_chart_drawing.h"
#include "core/motorstart/start_faults.h"
#include "core/motorstart/start_report_page.h"
#include "gui/common/accessibility.h"
#include "gui/common/colours.h"
#include "gui/common/connect.h"
#include "gui/common/drawing_painter.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/menus.h"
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
void describeStartChart(QWidget* chart, const QLabel& title, const TStartTable& table) {
  describeDrawing(chart, QStringLiteral("Starting chart"),
                  QString::fromStdString(starting_chart_description(title.text().toStdString(), table)));
}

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

QLabel* plateValue(QWidget* box, const char* name, int y) {
  QLabel* value = makeLabel(box, QLatin1String(name), QLatin1String(name), QRect(122, y, 136, 16));
  QFont bold = value->font();
  bold.setBold(true);
  value->setFont(bold);
  return value;
}

}  // namespace

TStartCurrent::TStartCurrent(QWidget* parent) : TFormBase(parent) {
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
  for (int i = 0; i < 4; ++i) {
    const int y = 32 + 20 * i;
    plateCaption(loadBox, loadNames[i], loadCaptions[i], y);
    *loadValues[i] = plateValue(loadBox, loadNames[i], y);
  }

  // The chart with its fixed captions over it.
  chart = new TPaintArea(c, [this](QSize size, const TextMeasure& measure) {
    return start_chart_drawing(model_.starter_curve, size.width(), size.height(), measure);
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
  for (const Caption& cap : captions) {
    QLabel* label = makeLabel(c, QLatin1String(cap.name), QLatin1String(cap.text), QRect(cap.at, QSize(10, 16)));
    label->adjustSize();
    // Whole on the window even where the face runs wider than planned.
    if (label->geometry().right() >= c->width()) label->move(c->width() - label->width(), label->y());
    if (cap.colour) setFixedColour(label, QPalette::WindowText, *cap.colour);
    label->raise();
  }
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
  auto verdict = [&](const char* name, const char* text, int x) {
    QLabel* label = makeLabel(SuitStarter, QLatin1String(name), QLatin1String(text), QRect(x, 24, 250, 16));
    label->setFont(plain);
    return label;
  };
  verdictSoftStarter = verdict("Label32", "Constant Current Soft Starter", 10);
  verdictStarDelta = verdict("Label34", "Star Delta Starter", 270);
  verdictAutotransformer = verdict("Label33", "Autotransformer Starter", 520);

  // The menu.
  QMenuBar* bar = menuBar();
  auto item = [&](QMenu* m, const char* name, const QString& caption, void (TStartCurrent::*handler)()) {
    QAction* a = addItem(m, name, caption);
    connectGuarded(a, &QAction::triggered, this, handler);
    return a;
  };
  auto starter = [&](QMenu* m, const char* name, const QString& caption, Starter chosen) {
    QAction* a = addItem(m, name, caption);
    connectGuarded(a, &QAction::triggered, this, [this, chosen] { chooseStarter(chosen); });
    return a;
  };

  fileMenu = addMenu(bar, "File1", QStringLiteral("File"));
  openLoadItem = item(fileMenu, "OpenLoad1", QStringLiteral("Open Load"), &TStartCurrent::OpenLoadClick);
  openMotorItem = item(fileMenu, "OpenMotor1", QStringLiteral("Open Motor"), &TStartCurrent::OpenMotorClick);
  saveLoadItem = item(fileMenu, "SaveLoadData1", QStringLiteral("Save Load"), &TStartCurrent::SaveLoadClick);
  saveMotorItem = item(fileMenu, "SaveMotorData1", QStringLiteral("Save Motor"), &TStartCurrent::SaveMotorClick);
  printItem = item(fileMenu, "Print1", QStringLiteral("Print"), &TStartCurrent::Print1Click);
  fileSeparator = addSeparator(fileMenu, "N1");
  exitItem = item(fileMenu, "Exit1", QStringLiteral("Exit"), &TStartCurrent::Exit1Click);

  motorMenu = addMenu(bar, "Motor1", QStringLiteral("Motor"));
  newMotorItem = item(motorMenu, "NewMotorData1", QStringLiteral("New Motor Data"), &TStartCurrent::NewMotorData1Click);
  motorOpenItem = item(motorMenu, "OpenMotorData1", QStringLiteral("Open MotorData"), &TStartCurrent::OpenMotorClick);
  editMotorItem =
      item(motorMenu, "EditMotorData1", QStringLiteral("Edit Motor Data"), &TStartCurrent::EditMotorData1Click);
  motorSaveItem = item(motorMenu, "SaveMotorData2", QStringLiteral("Save Motor Data"), &TStartCurrent::SaveMotorClick);

  loadMenu = addMenu(bar, "Load1", QStringLiteral("Load"));
  newLoadItem = item(loadMenu, "NewLoadData1", QStringLiteral("New Load Data"), &TStartCurrent::NewLoadData1Click);
  loadOpenItem = item(loadMenu, "OpenLoadData1", QStringLiteral("Open Load Data"), &TStartCurrent::OpenLoadClick);
  editLoadItem = item(loadMenu, "EditLoadData1", QStringLiteral("Edit Load Data"), &TStartCurrent::EditLoadData1Click);
  loadSaveItem = item(loadMenu, "SaveLoadData2", QStringLiteral("Save Load Data"), &TStartCurrent::SaveLoadClick);

  starterMenu = addMenu(bar, "Starter1", QStringLiteral("Starter"));
  minimumStartCurrentItem =
      starter(starterMenu, "MinimumStartCurrent1", QStringLiteral("Direct On Line"), Starter::DirectOnLine);
  softStarterMenu = addSubmenu(starterMenu, "SoftStarter1", QStringLiteral("Soft Starter"));
  for (int limit = 200; limit <= 600; limit += 50) {
    const QByteArray name = (QStringLiteral("N%1").arg(limit) + QLatin1Char('1')).toLatin1();
    starter(softStarterMenu, name.constData(), QStringLiteral("%1%").arg(limit), soft_starter(limit));
  }
  autotransformerMenu = addSubmenu(starterMenu, "Autotransformer1", QStringLiteral("Autotransformer"));
  starter(autotransformerMenu, "N501", QStringLiteral("50%"), Starter::Auto50);
  // The item says 66 %; the tap it runs, and the title, are 65 %.
  starter(autotransformerMenu, "N661", QStringLiteral("66%"), Starter::Auto65);
  starter(autotransformerMenu, "N801", QStringLiteral("80%"), Starter::Auto80);
  starDeltaItem = starter(starterMenu, "StarDelta1", QStringLiteral("Star / Delta"), Starter::StarDelta);

  helpMenu = addMenu(bar, "Help1", QStringLiteral("Help"));
  contentsItem = item(helpMenu, "Contents1", QStringLiteral("Contents"), &TStartCurrent::Contents1Click);
  introductionItem =
      item(helpMenu, "Introduction1", QStringLiteral("Introduction"), &TStartCurrent::Introduction1Click);

  addReportCommands(
      fileMenu, ReportSource{.title = QString::fromUtf8(kStartReportTitle), .page = [this] { return reportPage(); }});
  addChartCommands(fileMenu, chart);
}

void TStartCurrent::setEditors(TEditMotorData* motor, TEditLoadData* load) {
  motor_ = motor;
  load_ = load;
  load_->setMotorModel(&model_);
}

void TStartCurrent::prepareFromMenu() {
  guard([this] { LoadDefaultMotor(); });
}

void TStartCurrent::LoadDefaultMotor() {
  // A remembered file that is gone clears its data without a word: the user
  // simply starts afresh.  A damaged one is cleared too, and said, in one
  // box with anything else that goes wrong here.
  // An unreadable settings file is worth a word: every file it names is
  // forgotten for this opening.
  QStringList faults;
  saidFault_.clear();
  const IniFile settings = settingsFile();
  noteUnreadableSettings(faults, settings);
  if (!RecordFileSlot(kMotorFiles, model_.motor, model_.motor_path).readRemembered(faults, settings))
    model_.clear_motor();
  if (!RecordFileSlot(kLoadFiles, model_.load, model_.load_path).readRemembered(faults, settings)) model_.clear_load();
  try {
    model_.motor_values_from_record();
    model_.load_values_from_record();
    UpdateDataTable();
  } catch (const std::exception& e) {
    faults << QString::fromUtf8(e.what());
  }
  if (!faults.isEmpty()) throw RunError(faults.join(QLatin1Char('\n')).toStdString());
}

void TStartCurrent::SaveDefaultMotor() { RecordFileSlot(kMotorFiles, model_.motor, model_.motor_path).rememberPath(); }

void TStartCurrent::SaveDefaultLoad() { RecordFileSlot(kLoadFiles, model_.load, model_.load_path).rememberPath(); }

void TStartCurrent::UpdateDataTable() { showResults(); }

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
  showVerdicts(model_.verdicts);
  RefreshGraph();
  if (fault) std::rethrow_exception(fault);
}

void TStartCurrent::showVerdicts(const StarterVerdicts& v) {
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
  describeStartChart(chart, *Graph, model_.start_table);
}

void TStartCurrent::ShowMotorDataPlate() {
  const TMotorData& m = model_.motor;
  MotManDes->setText(textFromRecord(m.Manufacturer.str()));
  MotModDes->setText(textFromRecord(m.Model.str()));
  MotRatDes->setText(textFromRecord(m.RatedPower.str()) + QLatin1Char(' ') + textFromRecord(m.PowerUnit.str()));
  MotSpeedDes->setText(QString::number(m.Poles) + QStringLiteral(" Poles"));
  MotCurDes->setText(textFromRecord(m.FullLoadCurrent.str()) + QStringLiteral(" Amps"));
  MotFreqDes->setText(textFromRecord(m.Frequency.str()) + QStringLiteral(" Hz"));
  // A torque that could not be derived shows as nothing, not as a value
  // from another motor.
  MotTorqueDes->setText(
      model_.ratings_fault ? QString() : QString::fromStdString(torque_label_text(model_.ratings.FullLoadTorque)));
}

void TStartCurrent::ShowLoadDataPlate() {
  const TLoadData& l = model_.load;
  LodManDes->setText(textFromRecord(l.Manufacturer.str()));
  LodModDes->setText(textFromRecord(l.Model.str()));
  LodTypeDes->setText(textFromRecord(l.LoadType.str()));
  LodRatDes->setText(textFromRecord(l.LoadRating.str()));
}

void TStartCurrent::DrawGraph() { showResults(); }

void TStartCurrent::RefreshGraph() { chart->update(); }

void TStartCurrent::chooseStarter(Starter starter) {
  model_.starter = starter;
  Graph->setText(QString::fromStdString(starter_title(starter_mode(starter))));
  Graph->adjustSize();
  describeStartChart(chart, *Graph, model_.start_table);
  DrawGraph();
}

void TStartCurrent::FormCreate() {
  model_.motor_values_from_record();
  ShowMotorDataPlate();
  ShowLoadDataPlate();
  // A fault here is the records' own, already said by the command that
  // opened the window (LoadDefaultMotor); the results are cleared for it.
  try {
    chooseStarter(kDefaultStarter);
  } catch (const RunError&) {
  }
}

void TStartCurrent::refreshFromRecords() {
  // While the motor editor is open the user is changing the motor there.
  if (!motor_->isVisible()) model_.motor_values_from_record();
  ShowMotorDataPlate();
  ShowLoadDataPlate();
}

void TStartCurrent::FormRefresh() {
  refreshFromRecords();
  RefreshGraph();
}

void TStartCurrent::showEvent(QShowEvent* event) {
  TFormBase::showEvent(event);
  if (!motor_ || !load_) return;
  guardShowing([&] { FormRefresh(); });
  guardShowing([&] { FormCreate(); });
}

void TStartCurrent::paintEvent(QPaintEvent* event) {
  TFormBase::paintEvent(event);
  if (!motor_ || !load_) return;
  // The chart paints itself; asking it to repaint from here would paint
  // without end.  A repaint never shows an error box: the records it reads
  // were checked, and their faults said, by the command that brought them.
  try {
    refreshFromRecords();
  } catch (const std::exception&) {
  }
}

void TStartCurrent::motorChanged() {
  saidFault_.clear();
  ShowMotorDataPlate();
  showResults();
}

void TStartCurrent::loadChanged() {
  saidFault_.clear();
  ShowLoadDataPlate();
  showResults();
}

void TStartCurrent::editMotor(MotorStartModel next) {
  std::optional<MotorRatings> ratings;
  if (!next.ratings_fault) ratings = next.ratings;
  const TEditMotorData::Result edited = motor_->edit(next.motor_values, ratings);
  next.accept_motor(edited.values);
  model_ = std::move(next);
  motorChanged();
}

void TStartCurrent::OpenMotorClick() {
  // Read into a copy: the motor and its path change together, and only once
  // the file was read whole and its values taken.
  MotorStartModel next = model_;
  if (RecordFileSlot(kMotorFiles, next.motor, next.motor_path).open()) next.motor_values_from_record();
  model_ = std::move(next);
  motorChanged();
}

void TStartCurrent::SaveMotorClick() {
  // What is saved is the motor as last edited, in the record's own texts.
  RecordFileSlot(kMotorFiles, model_.motor, model_.motor_path).save([this] { model_.store_motor_values(); });
  ShowMotorDataPlate();
}

void TStartCurrent::OpenLoadClick() {
  MotorStartModel next = model_;
  if (RecordFileSlot(kLoadFiles, next.load, next.load_path).open()) next.load_values_from_record();
  model_ = std::move(next);
  loadChanged();
}

void TStartCurrent::SaveLoadClick() {
  RecordFileSlot(kLoadFiles, model_.load, model_.load_path).save([this] { model_.store_load_values(); });
  ShowLoadDataPlate();
}

void TStartCurrent::NewMotorData1Click() {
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
  model_.accept_load(load_->edit(model_.load_values));
  loadChanged();
}

void TStartCurrent::EditLoadData1Click() { NewLoadData1Click(); }

ReportPageMaker TStartCurrent::reportPage() const {
  return
      [text = start_report_text(model_), curve = model_.starter_curve](
          const PageSize& page, const TextMeasure& measure) { return start_report_page(curve, text, page, measure); };
}

void TStartCurrent::Print1Click() { printReport(QString::fromUtf8(kStartReportTitle), reportPage()); }

void TStartCurrent::Exit1Click() { close(); }

void TStartCurrent::Contents1Click() { services().helpContents(kHelpFile); }

void TStartCurrent::Introduction1Click() { services().helpTopic(kHelpFile, kIntroductionTopic, QString()); }

}  // namespace morvid
