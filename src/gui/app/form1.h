#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

namespace morvid {

// The main window: a title panel and the menu that opens every calculator.
// What each menu item does is a row of the command table (menu_commands.h).
// Closing it ends the program.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  QMenu* busbarMenu;  // "&Busbar"
  QAction* busbarRatingItem;
  QAction* dissipationItem;
  QAction* busbarVoltDropItem;
  QAction* busbarSeparator;
  QAction* exitItem;
  QMenu* cableMenu;
  QAction* cableRatingItem;
  QAction* cableVoltDropItem;
  QMenu* powerFactorMenu;
  QAction* staticCorrectionItem;
  QMenu* bulkCorrectionMenu;
  QAction* pfKnownItem;
  QAction* kwKvaKnownItem;
  QAction* aboutCorrectionItem;
  QMenu* motorStartingMenu;
  QAction* startCurrentItem;
  QMenu* fanMenu;
  QAction* coolingFanItem;
  QAction* enclosureItem;
  QMenu* conversionMenu;
  QAction* areaItem;
  QAction* flowItem;
  QAction* linearItem;
  QAction* massItem;
  QAction* pressureItem;
  QAction* torqueItem;
  QAction* volumeItem;
  QMenu* helpMenu;
  QAction* contentsItem;
  QAction* introductionItem;
  QAction* helpSeparator;
  QAction* aboutItem;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
};

}  // namespace morvid
