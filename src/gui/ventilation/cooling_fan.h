#pragma once

#include <optional>

#include "core/common/inifile.h"
#include "core/ventilation/ventilation_model.h"
#include "gui/common/services.h"
#include "gui/common/window.h"

class QAction;
class QLineEdit;
class QMenu;

namespace morvid {

class TEditFanData;
class TEditHSData;

class TPaintArea;

// One cooling fan against one heatsink: their names, and the fan's
// pressure/flow curve with the heatsink's pressure-drop curve on one chart,
// where the user reads the operating point at their crossing.  The window is
// a view of its VentilationModel (the records and their files); it loads,
// saves and edits them, remembers the files last used in the settings file,
// and prints the chart.
class TCoolingFan : public TFormBase {
  Q_OBJECT

 public:
  // The window edits the fan and the heatsink in these editors, which
  // outlive it.
  TCoolingFan(TEditFanData& fanEditor, TEditHSData& heatsinkEditor, QWidget* parent = nullptr);

  QLineEdit* EFanManufacturer = nullptr;
  QLineEdit* EFanModel = nullptr;
  QLineEdit* EHSManufacturer = nullptr;
  QLineEdit* EHSType = nullptr;
  QLineEdit* EHSSize = nullptr;
  TPaintArea* chart = nullptr;

  QMenu* fileMenu = nullptr;  // "File"
  QAction* printItem = nullptr;
  QAction* fileSeparator = nullptr;
  QAction* exitItem = nullptr;
  QMenu* fanMenu = nullptr;  // "Fan"
  QAction* newFanItem = nullptr;
  QAction* loadFanItem = nullptr;
  QAction* saveFanItem = nullptr;
  QAction* editFanItem = nullptr;
  QAction* fanSeparator = nullptr;
  QAction* fanExitItem = nullptr;
  QMenu* inletMenu = nullptr;  // disabled, as are filterMenu and exhaustMenu
  QMenu* filterMenu = nullptr;
  QMenu* exhaustMenu = nullptr;
  QMenu* heatsinkMenu = nullptr;
  QAction* newHeatsinkItem = nullptr;
  QAction* loadHeatsinkItem = nullptr;
  QAction* saveHeatsinkItem = nullptr;
  QAction* editHeatsinkItem = nullptr;

  VentilationModel& model() { return model_; }
  const VentilationModel& model() const { return model_; }

  void NewFanData1Click();
  void EdiitFanData1Click();
  void LoadFanData1Click();
  void SaveFanData1Click();
  void NewHeatsink1Click();
  void EditHeatsink1Click();
  void LoadHeatsink1Click();
  void SaveHeatsink1Click();
  void Exit1Click();
  void Exit2Click();
  void Print2Click();
  // The report's page as the model stands now.
  ReportPageMaker reportPage() const;

  // The five names into the read-only fields, and the whole chart redrawn.
  void PlotFanCurve();

  // The remembered path from the settings file and that file read; a file
  // that cannot be read clears the data without a message.  An empty path
  // leaves the data as they are.  A damaged file clears the data too, then
  // throws RunError naming the file.
  void LoadDefaultFan();
  void LoadDefaultHS();
  // The main window's preparation: a settings file that cannot be read said
  // once, with its reason, then both remembered files read and the chart
  // drawn, with any damaged file said in one error box.
  void prepareFromMenu();
  // The remembered path into the settings file, when there is one.
  void SaveDefaultFan();
  void SaveDefaultHS();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void openingFromMenu() override {
    prepareFromMenu();
    PlotFanCurve();
  }
  // A fan path that cannot be remembered ends the closing: the heatsink path
  // is then left as it was, and one box says why.
  void closedFromMenu() override {
    SaveDefaultFan();
    SaveDefaultHS();
  }
  void makeControls();
  // The settings an opening reads its remembered files from, else a fresh
  // reading.
  IniFile openingSettings() const;
  VentilationModel model_;
  std::optional<IniFile> openingSettings_;
  TEditFanData& fanEditor_;
  TEditHSData& heatsinkEditor_;
};

}  // namespace morvid
