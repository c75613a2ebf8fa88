#pragma once

#include <QString>
#include <string>

#include "core/motorstart/motor_start.h"
#include "gui/common/services.h"
#include "gui/common/window.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;

namespace morvid {

class TEditLoadData;
class TEditMotorData;
class TPaintArea;

// The motor-starting calculator: the motor's and the load's data plates, the
// starting chart of the chosen starter and the verdicts on which starters
// can start the load.  Its menu opens, edits and saves motor and load data
// files, chooses the starter and prints the report.
//
// The window is a view of its MotorStartModel (core/motorstart/motor_start.h),
// which holds the records, their files, the starter, the table, curves and
// verdicts.  A command changes the model, then the window shows it; the
// editors get a copy of the motor or load to edit and hand it back.
class TStartCurrent : public TFormBase {
  Q_OBJECT

 public:
  // The window shows the motor and the load in these editors, which outlive
  // it.
  TStartCurrent(TEditMotorData& motorEditor, TEditLoadData& loadEditor, QWidget* parent = nullptr);

  // Before the main window shows this window: the remembered motor and load
  // files read into their records (cleared silently when there is none or it
  // cannot be read), then the table and verdicts.  A damaged remembered file
  // (cleared as well) and a calculation fault are thrown once, as one
  // RunError, after everything was done.
  // A settings file that cannot be read is said once, with its reason.
  void LoadDefaultMotor();
  // The main window's preparation: LoadDefaultMotor, with data the
  // calculation cannot digest reported while the window still opens, so the
  // user can put them right.
  void prepareFromMenu();
  // After it closes: the files last used remembered, each only when known.
  void SaveDefaultMotor();
  void SaveDefaultLoad();

  // The start table, verdicts and curves from the motor and load as edited,
  // shown; when they cannot be computed they show cleared and the fault is
  // thrown.
  void UpdateDataTable();
  void ShowMotorDataPlate();
  void ShowLoadDataPlate();
  // The same (the curves of the chosen starter come with the table).
  void DrawGraph();
  // Shows the model as it stands, the chart from the curves as they are.
  void RefreshGraph();
  // Activation: every opening starts with the star/delta chart.
  void FormCreate();
  // Showing and coming back to the window: the motor's values from its
  // record (unless its editor is open), then everything shown.
  void FormRefresh();

  // Sets the starter (the chart title follows it), then DrawGraph.
  void chooseStarter(Starter starter);

  // File menu and the Motor and Load menus.
  void OpenMotorClick();
  void SaveMotorClick();
  void OpenLoadClick();
  void SaveLoadClick();
  void NewMotorData1Click();
  void EditMotorData1Click();
  void NewLoadData1Click();
  void EditLoadData1Click();
  void Print1Click();
  void Exit1Click();
  void Contents1Click();
  void Introduction1Click();

  // The report's page as the model stands now.
  ReportPageMaker reportPage() const;

  MotorStartModel& model() { return model_; }
  const MotorStartModel& model() const { return model_; }

  QLabel* MotManDes = nullptr;
  QLabel* MotModDes = nullptr;
  QLabel* MotRatDes = nullptr;
  QLabel* MotSpeedDes = nullptr;
  QLabel* MotFreqDes = nullptr;
  QLabel* MotCurDes = nullptr;
  QLabel* MotTorqueDes = nullptr;
  QLabel* LodTypeDes = nullptr;
  QLabel* LodManDes = nullptr;
  QLabel* LodModDes = nullptr;
  QLabel* LodRatDes = nullptr;
  QLabel* Graph = nullptr;
  QGroupBox* SuitStarter = nullptr;
  QLabel* verdictSoftStarter = nullptr;
  QLabel* verdictStarDelta = nullptr;
  QLabel* verdictAutotransformer = nullptr;
  TPaintArea* chart = nullptr;

  QMenu* fileMenu = nullptr;
  QAction* openLoadItem = nullptr;
  QAction* openMotorItem = nullptr;
  QAction* saveLoadItem = nullptr;
  QAction* saveMotorItem = nullptr;
  QAction* printItem = nullptr;
  QAction* fileSeparator = nullptr;
  QAction* exitItem = nullptr;
  QMenu* motorMenu = nullptr;
  QAction* newMotorItem = nullptr;
  QAction* motorOpenItem = nullptr;
  QAction* editMotorItem = nullptr;
  QAction* motorSaveItem = nullptr;
  QMenu* loadMenu = nullptr;
  QAction* newLoadItem = nullptr;
  QAction* loadOpenItem = nullptr;
  QAction* editLoadItem = nullptr;
  QAction* loadSaveItem = nullptr;
  QMenu* starterMenu = nullptr;
  QAction* minimumStartCurrentItem = nullptr;
  QMenu* softStarterMenu = nullptr;
  QMenu* autotransformerMenu = nullptr;
  QAction* starDeltaItem = nullptr;
  QMenu* helpMenu = nullptr;
  QAction* contentsItem = nullptr;
  QAction* introductionItem = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void openingFromMenu() override { prepareFromMenu(); }
  void closedFromMenu() override {
    SaveDefaultMotor();
    SaveDefaultLoad();
  }
  void makeControls();
  // Shows the model: plates, chart title, verdicts and chart.  Every
  // handler ends here.
  void render();
  void showVerdicts(const StarterVerdicts& v);
  // The model analysed again and shown, a fault said once per records.
  void showResults();
  // After a file or an editor changed the motor or the load.
  void recordsChanged();
  // The motor editor shown with the motor of `next`; what it hands back
  // becomes the motor, with `next`'s other changes, or nothing changes when
  // the record cannot hold it.
  void editMotor(MotorStartModel next);
  MotorStartModel model_;
  // The message of the records' start fault last said (StartFaultError):
  // said once after the records change, not at every recalculation.
  std::string saidFault_;
  TEditMotorData& motorEditor_;
  TEditLoadData& loadEditor_;
};

}  // namespace morvid
