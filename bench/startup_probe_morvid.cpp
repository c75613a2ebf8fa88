// The program's own start-up, ending after the main window's first paint.
#include "first_paint.h"
#include "gui/app/application.h"
#include "gui/app/form1.h"

int main(int argc, char* argv[]) {
  QuitAfterFirstPaint quit;
  return morvid::runProgram(argc, argv, [&](morvid::TForm1& main) { main.installEventFilter(&quit); });
}
