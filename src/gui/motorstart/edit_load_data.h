#pragma once

#include <array>

#include "core/motorstart/load_data.h"
#include "gui/common/editor_window.h"
#include "gui/common/help_topics.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace morvid {

class MotorStartModel;
class TNumberEdit;
class TPointColumn;

// The help topic of the load torque, its units and the load editor.
inline constexpr int kLoadTorqueHelpTopic = help_topic::kLoadData;

// The load data editor: the torque the driven machine demands at ten speeds
// and four lines naming it.  It edits a copy of the load handed to it (edit)
// and hands back what the user left; a unit change converts through the
// motor's full-load torque as last computed.
class TEditLoadData : public TEditorWindow {
  Q_OBJECT

 public:
  explicit TEditLoadData(QWidget* parent = nullptr);

  // The motor-starting model, whose motor's full-load torque converts
  // between percent and torque.
  void setMotorModel(const MotorStartModel* model) { motorModel_ = model; }

  // Shows the load modally and returns what the user left in the editor.
  LoadEditorValues edit(const LoadEditorValues& values);
  void showValues(const LoadEditorValues& values);
  void LTorqueUnitsClick();

  LoadEditorValues editorValues() const;
  int torqueUnits() const;

  QLineEdit* LoadType = nullptr;
  QLineEdit* LoadManufact = nullptr;
  QLineEdit* LoadModel = nullptr;
  QLineEdit* LoadRate = nullptr;
  std::array<TNumberEdit*, 10> LodTor{};
  QListWidget* LTorqueUnits = nullptr;
  QPushButton* exitButton = nullptr;

  int PrevLoadTorqueUnits = 0;

 protected:
  void checkBeforeClosing() override;

 private:
  void makeControls();
  TPointColumn* torqueColumn_ = nullptr;
  const MotorStartModel* motorModel_ = nullptr;
};

}  // namespace morvid
