#include "gui/app/application.h"

#include <QApplication>
#include <QFont>

#include "gui/app/about_box.h"
#include "gui/app/app_windows.h"
#include "gui/app/form1.h"
#include "gui/busbar/bb_rating.h"
#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/app_style.h"
#include "gui/common/help.h"
#include "gui/common/qt_services.h"
#include "gui/common/services.h"
#include "gui/conversions/converter_windows.h"
#include "gui/motorstart/edit_load_data.h"
#include "gui/motorstart/edit_motor_data.h"
#include "gui/motorstart/start_current.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "gui/powerfactor/power_factor.h"
#include "gui/ventilation/airflow_data.h"
#include "gui/ventilation/airflow_editors.h"
#include "gui/ventilation/cooling_fan.h"

namespace morvid {

AppWindows& appWindows() {
  static AppWindows windows;
  return windows;
}

namespace {
template <class T>
T* create(std::vector<std::unique_ptr<QWidget>>& owner) {
  auto window = std::make_unique<T>();
  T* raw = window.get();
  owner.push_back(std::move(window));
  return raw;
}
}  // namespace

MorvidApplication::MorvidApplication() {
  // Not Qt's application display name: Qt would append it to every window's
  // title, and each window shows exactly its own caption.
  setApplicationTitle(kApplicationTitle);
  // The windows are laid out in pixels for a compact sans-serif face of about
  // 8 points (Arial, which fontconfig maps to a metric twin); a larger
  // desktop default would push the main menu's last items off its fixed width.
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  if (!qobject_cast<CachedIconStyle*>(QApplication::style())) QApplication::setStyle(new CachedIconStyle);
  setHelpFile(kStartHelpFile);

  resetAirflowData();
  // Created in a fixed order, each reading what it reads at creation, but
  // only the main window makes its controls now; each other window makes
  // its own when first shown or used.
  const DeferredControls deferred;
  AppWindows& w = appWindows();
  w = AppWindows{};
  w.Form1 = create<TForm1>(windows_);
  w.Dissipation = create<TDissipation>(windows_);
  w.AboutBox = create<TAboutBox>(windows_);
  w.LinConvert = create<TLinConvert>(windows_);
  w.AreaConvert = create<TAreaConvert>(windows_);
  w.VolConvert = create<TVolConvert>(windows_);
  w.MassConvert = create<TMassConvert>(windows_);
  w.PowerFactor = create<TPowerFactor>(windows_);
  w.TorqueConvert = create<TTorqueConvert>(windows_);
  w.PressureConvert = create<TPressureConvert>(windows_);
  w.bbVoltDrop = create<TbbVoltDrop>(windows_);
  w.CableRating = create<TCableRating>(windows_);
  w.BBRating = create<TBBRating>(windows_);
  w.CabVoltDrop = create<TCabVoltDrop>(windows_);
  w.StartCurrent = create<TStartCurrent>(windows_);
  w.FlowConvert = create<TFlowConvert>(windows_);
  w.CoolingFan = create<TCoolingFan>(windows_);
  w.EditHSData = create<TEditHSData>(windows_);
  w.EditMotorData = create<TEditMotorData>(windows_);
  w.EditLoadData = create<TEditLoadData>(windows_);
  w.EditFanData = create<TEditFanData>(windows_);
  w.BulkPowerFactor = create<TBulkPowerFactor>(windows_);

  // The motor-starting window and its editors share the motor and load
  // records; the editors are made after the window.
  w.EditLoadData->setMotorRatings(&w.EditMotorData->Ratings);
  w.StartCurrent->setEditors(w.EditMotorData, w.EditLoadData);
  w.CoolingFan->setEditors(w.EditFanData, w.EditHSData);
}

MorvidApplication::~MorvidApplication() {
  while (!windows_.empty()) windows_.pop_back();
  appWindows() = AppWindows{};
}

TForm1& MorvidApplication::mainWindow() const { return *appWindows().Form1; }

std::vector<QWidget*> MorvidApplication::windows() const {
  std::vector<QWidget*> out;
  for (const auto& w : windows_) out.push_back(w.get());
  return out;
}

int runProgram(int argc, char* argv[], const std::function<void(TForm1&)>& afterShow) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("morvid"));
  QtServices services;
  Services* previous = setServices(&services);
  int code = 0;
  {
    MorvidApplication program;
    program.mainWindow().show();
    if (afterShow) afterShow(program.mainWindow());
    code = QApplication::exec();
  }
  setServices(previous);
  return code;
}

}  // namespace morvid
