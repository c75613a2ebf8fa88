// The program's own start-up (as src/main.cpp does it), ending after the main
// window's first paint.
#include <QApplication>

#include "first_paint.h"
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
    QuitAfterFirstPaint quit;
    program.mainWindow().installEventFilter(&quit);
    program.mainWindow().show();
    code = QApplication::exec();
  }
  morvid::setServices(nullptr);
  return code;
}
