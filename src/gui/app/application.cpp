#include "gui/app/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFont>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "gui/app/about_box.h"
#include "gui/app/app_windows.h"
#include "gui/app/font_config_warmup.h"
#include "gui/app/form1.h"
#include "gui/busbar/bb_rating.h"
#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation_window.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/app_style.h"
#include "gui/common/drawing_painter.h"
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

namespace {
template <class T, class... Args>
T* create(std::vector<std::unique_ptr<QWidget>>& owner, Args&&... args) {
  auto window = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = window.get();
  owner.push_back(std::move(window));
  return raw;
}

// The name and version every start-up gives its application object before
// the command line is read; --version prints them.
void nameApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("morvid"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MORVID_VERSION));
}

struct ProgramOptions {
  QCommandLineParser parser;
  QCommandLineOption help = parser.addHelpOption();
  QCommandLineOption version = parser.addVersionOption();
  ProgramOptions() {
    parser.setApplicationDescription(
        QStringLiteral("Morvid Calculations: busbar, cable, power factor correction, motor starting, cooling fan and "
                       "unit conversion calculators."));
  }
};

bool asksForText(std::string_view arg) {
  return arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" || arg == "--version";
}

// `morvid --help` and `morvid --version` answer in a terminal without a
// display, so they are answered before the GUI application object exists
// (that one needs a display server).  Nothing: the window is wanted.
std::optional<int> answerTextOptions(int argc, char* argv[]) {
  bool asked = false;
  for (int i = 1; i < argc; ++i) asked = asked || asksForText(argv[i]);
  if (!asked) return std::nullopt;
  QCoreApplication core(argc, argv);
  nameApplication();
  ProgramOptions options;
  // An unknown option next to --help is not worth refusing the help for.
  (void)options.parser.parse(QCoreApplication::arguments());
  QString text;
  if (options.parser.isSet(options.help) || options.parser.isSet(QStringLiteral("help-all")))
    text = options.parser.helpText();
  else
    text = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
           QLatin1Char('\n');
  std::fputs(text.toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
  return 0;
}

// What is left of the command line once Qt has taken its own options
// (-platform, -style, ...): nothing is expected, so anything is a mistake
// worth saying before a window appears.
bool acceptCommandLine() {
  ProgramOptions options;
  QString error;
  if (!options.parser.parse(QCoreApplication::arguments()))
    error = options.parser.errorText();
  else if (!options.parser.positionalArguments().isEmpty())
    error = QStringLiteral("Unexpected argument '%1'.").arg(options.parser.positionalArguments().front());
  if (error.isEmpty()) return true;
  std::fprintf(stderr, "morvid: %s\nTry 'morvid --help' for more information.\n", error.toLocal8Bit().constData());
  return false;
}

}  // namespace

MorvidApplication::MorvidApplication() {
  // Not Qt's application display name: Qt would append it to every window's
  // title, and each window shows exactly its own caption.
  setApplicationTitle(kApplicationTitle);
  // The windows are laid out in pixels for a compact sans-serif face of about
  // 8 points (Arial, which fontconfig maps to a metric twin); a larger
  // desktop or theme font would cut labels and push the main menu's last
  // items off its fixed width.
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  keepApplicationFont(font);
  substituteMissingFaces();
  if (!qobject_cast<CachedIconStyle*>(QApplication::style())) QApplication::setStyle(new CachedIconStyle);
  setHelpFile(kStartHelpFile);

  // Created in a fixed order, each reading what it reads at creation, but
  // only the main window makes its controls now; each other window makes
  // its own when first shown or used.
  const DeferredControls deferred;
  // The editors come right after the main window: the calculators that
  // show them are handed them as they are made.
  AppWindows& w = windowSet_;
  w.Form1 = create<TForm1>(windows_, windowSet_);
  w.EditHSData = create<TEditHSData>(windows_);
  w.EditMotorData = create<TEditMotorData>(windows_);
  w.EditLoadData = create<TEditLoadData>(windows_);
  w.EditFanData = create<TEditFanData>(windows_);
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
  w.StartCurrent = create<TStartCurrent>(windows_, *w.EditMotorData, *w.EditLoadData);
  w.FlowConvert = create<TFlowConvert>(windows_);
  w.CoolingFan = create<TCoolingFan>(windows_, *w.EditFanData, *w.EditHSData);
  w.BulkPowerFactor = create<TBulkPowerFactor>(windows_);
}

MorvidApplication::~MorvidApplication() {
  while (!windows_.empty()) windows_.pop_back();
}

TForm1& MorvidApplication::mainWindow() const { return *windowSet_.Form1; }

std::vector<QWidget*> MorvidApplication::windows() const {
  std::vector<QWidget*> out;
  for (const auto& w : windows_) out.push_back(w.get());
  return out;
}

int runProgram(int argc, char* argv[], const std::function<void(TForm1&)>& afterShow) {
  if (const std::optional<int> code = answerTextOptions(argc, argv)) return *code;
  FontConfigWarmup fonts;
  QApplication app(argc, argv);
  nameApplication();
  // Lets the desktop match the windows to the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(MORVID_APP_ID));
  if (!acceptCommandLine()) return 2;
  QtServices services;
  Services* previous = setServices(&services);
  int code = 0;
  {
    MorvidApplication program;
    fonts.finish();
    program.mainWindow().show();
    if (afterShow) afterShow(program.mainWindow());
    code = QApplication::exec();
  }
  setServices(previous);
  return code;
}

}  // namespace morvid
