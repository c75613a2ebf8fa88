// A minimal Qt Widgets program with one main window, ending after its first
// paint: the yardstick for the program's start-up.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
  QuitAfterFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}
