#include "gui/app/application.h"

#include <QApplication>

#include "gui/app/about_box.h"
#include "gui/app/app_windows.h"
#include "gui/app/form1.h"
#include "gui/busbar/bb_rating.h"
#include "gui/common/app_style.h"
#include "gui/common/help.h"
#include "gui/common/qt_services.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "gui/powerfactor/power_factor.h"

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
  QApplication::setApplicationDisplayName(kApplicationTitle);
  if (!qobject_cast<CachedIconStyle*>(QApplication::style())) QApplication::setStyle(new CachedIconStyle);
  setHelpFile(kStartHelpFile);

  AppWindows& w = appWindows();
  w = AppWindows{};
  w.Form1 = create<TForm1>(windows_);
  // 2 TDissipation
  w.AboutBox = create<TAboutBox>(windows_);
  // 4 TLinConvert
  // 5 TAreaConvert
  // 6 TVolConvert
  // 7 TMassConvert
  w.PowerFactor = create<TPowerFactor>(windows_);
  // 9 TTorqueConvert
  // 10 TPressureConvert
  // 11 TbbVoltDrop
  // 12 TCableRating
  w.BBRating = create<TBBRating>(windows_);
  // 14 TCabVoltDrop
  // 15 TStartCurrent
  // 16 TFlowConvert
  // 17 TCoolingFan
  // 18 TEditHSData
  // 19 TEditMotorData
  // 20 TEditLoadData
  // 21 TEditFanData
  w.BulkPowerFactor = create<TBulkPowerFactor>(windows_);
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
