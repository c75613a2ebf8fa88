#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

namespace morvid {

struct AppWindows;

// The main window: a title panel and the menu that opens every calculator.
// Each menu item is a row of the command table (menu_commands.h), which
// opens the program's `windows` when chosen.  Closing it ends the program.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(const AppWindows& windows, QWidget* parent = nullptr);

  // The menus and items, as the command table makes them.
  QMenu* busbarMenu = nullptr;  // "&Busbar"
  QAction* busbarRatingItem = nullptr;
  QAction* dissipationItem = nullptr;
  QAction* busbarVoltDropItem = nullptr;
  QAction* busbarSeparator = nullptr;
  QAction* exitItem = nullptr;
  QMenu* cableMenu = nullptr;
  QAction* cableRatingItem = nullptr;
  QAction* cableVoltDropItem = nullptr;
  QMenu* powerFactorMenu = nullptr;
  QAction* staticCorrectionItem = nullptr;
  QMenu* bulkCorrectionMenu = nullptr;
  QAction* pfKnownItem = nullptr;
  QAction* kwKvaKnownItem = nullptr;
  QAction* aboutCorrectionItem = nullptr;
  QMenu* motorStartingMenu = nullptr;
  QAction* startCurrentItem = nullptr;
  QMenu* fanMenu = nullptr;
  QAction* coolingFanItem = nullptr;
  QAction* enclosureItem = nullptr;
  QMenu* conversionMenu = nullptr;
  QAction* areaItem = nullptr;
  QAction* flowItem = nullptr;
  QAction* linearItem = nullptr;
  QAction* massItem = nullptr;
  QAction* pressureItem = nullptr;
  QAction* torqueItem = nullptr;
  QAction* volumeItem = nullptr;
  QMenu* helpMenu = nullptr;
  QAction* contentsItem = nullptr;
  QAction* introductionItem = nullptr;
  QAction* helpSeparator = nullptr;
  QAction* aboutItem = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
};

}  // namespace morvid
