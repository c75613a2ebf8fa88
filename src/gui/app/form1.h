#pragma once

#include <QMainWindow>

#include "gui/app/menu_commands.h"

namespace morvid {

// The main window: a title panel and the menu that opens every calculator.
// Each menu item is a row of the command table (menu_commands.h), which
// opens the program's `windows` when chosen.  Closing it ends the program.
class TForm1 : public QMainWindow, public MainMenuItems {
  Q_OBJECT

 public:
  explicit TForm1(const AppWindows& windows, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
};

}  // namespace morvid
