/*
 * Starts the Qt application, installs QtServices as the program's services, shows the main window
 * and runs the event loop.
 */
#include <QApplication>

#include "gui/app/application.h"
#include "gui/app/form1.h"
#include "gui/common/qt_services.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("morvid"));
  morvid::QtServices services;
  morvid::setServices(&services);
  int code = 0;
  {
    morvid::MorvidApplication program;
    program.mainWindow().show();
    code = QApplication::exec();
  }
  morvid::setServices(nullptr);
  return code;
}
