#pragma once

#include <array>
#include <functional>

#include "core/motorstart/load_data.h"
#include "gui/common/editor_window.h"
#include "gui/common/help_topics.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace morvid {

class TNumberEdit;
class TPointColumn;

// The help topic of the load torque, its units and the load editor.
inline constexpr int kLoadTorqueHelpTopic = help_topic::kLoadData;

// The load data editor: the torque the driven machine demands at ten speeds
// and four lines naming it.  It edits a copy of the load handed to it (edit)
// and hands back what the user left; a unit change converts through the
// full-load torque of the motor it is shown with, asked for only when a
// conversion needs it (a motor whose torque cannot be derived says why
// then, not before).
class TEditLoadData : public TEditorWindow {
  Q_OBJECT

 public:
  explicit TEditLoadData(QWidget* parent = nullptr);

  using FullLoadTorque = std::function<long double()>;

  // Shows the load modally and returns what the user left in the editor.
  LoadEditorValues edit(const LoadEditorValues& values, FullLoadTorque fullLoadTorque);
  // The load in the fields, its torques converting through `fullLoadTorque`
  // (none: as a motor without torque, 0).
  void showValues(const LoadEditorValues& values, FullLoadTorque fullLoadTorque = {});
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
  FullLoadTorque fullLoadTorque_;
};

}  // namespace morvid
