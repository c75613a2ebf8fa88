#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "gui/app/app_windows.h"

class QWidget;

namespace morvid {

class TForm1;

inline const QString kApplicationTitle = QStringLiteral("Morvid Calculations");
inline const QString kStartHelpFile = QStringLiteral("C:\\MORVID\\MORVID32\\MORVID.HLP");

// The program body: names the application, sets the help file and creates
// every window once, main window first, in the program's fixed order.  The
// windows live as long as this object; they are freed in reverse order.
// The caller shows the main window and runs the event loop.
class MorvidApplication {
 public:
  MorvidApplication();
  ~MorvidApplication();
  MorvidApplication(const MorvidApplication&) = delete;
  MorvidApplication& operator=(const MorvidApplication&) = delete;

  TForm1& mainWindow() const;
  // Each window by its name.
  const AppWindows& programWindows() const { return windowSet_; }
  // The windows in creation order.
  std::vector<QWidget*> windows() const;

 private:
  std::vector<std::unique_ptr<QWidget>> windows_;
  AppWindows windowSet_;
};

// The whole program: the application object, the Qt services, the program
// body and the event loop; returns the exit code.  `afterShow`, when given,
// runs once the main window is shown (the start-up benchmark uses it).
int runProgram(int argc, char* argv[], const std::function<void(TForm1&)>& afterShow = {});

}  // namespace morvid
