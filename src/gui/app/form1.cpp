#include "gui/app/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "gui/app/menu_commands.h"
#include "gui/common/accessibility.h"
#include "gui/common/connect.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/menus.h"
#include "gui/common/publisher.h"
#include "gui/common/widgets.h"
#include "gui/common/window.h"

namespace morvid {

namespace {

QLabel* centredLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                     const QFont& font, const QColor& colour) {
  QLabel* label = makeLabel(parent, name, text, geometry);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(font);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  return label;
}

QFont pixelFont(const QString& family, int pixels, bool bold = false) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("  Morvid Calculations"));
  makeAccessibleFrame(this);

  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  Calculate1 = addMenu(bar, "Calculate1", QStringLiteral("&Busbar"));
  Rating1 = addItem(Calculate1, "Rating1", QStringLiteral("&Rating"));
  Dissipation1 = addItem(Calculate1, "Dissipation1", QStringLiteral("&Dissipation/Time Constant"));
  VoltageDrop1 = addItem(Calculate1, "VoltageDrop1", QStringLiteral("&Voltage Drop"));
  N1 = addSeparator(Calculate1, "N1");
  Exit1 = addItem(Calculate1, "Exit1", QStringLiteral("&Exit"));

  Cable1 = addMenu(bar, "Cable1", QStringLiteral("&Cable"));
  Cable_Rating = addItem(Cable1, "Cable_Rating", QStringLiteral("Rating"));
  VoltageDrop2 = addItem(Cable1, "VoltageDrop2", QStringLiteral("Voltage Drop"));

  PowerFactor1 = addMenu(bar, "PowerFactor1", QStringLiteral("PowerFactor"));
  Calculate2 = addItem(PowerFactor1, "Calculate2", QStringLiteral("Calculate &Static correction"));
  CalculateBulkCorrection1 =
      addSubmenu(PowerFactor1, "CalculateBulkCorrection1", QStringLiteral("Calculate &Bulk Correction"));
  PFKnown1 = addItem(CalculateBulkCorrection1, "PFKnown1", QStringLiteral("PF Known"));
  KWKVAKnown1 = addItem(CalculateBulkCorrection1, "KWKVAKnown1", QStringLiteral("KW/KVA Known"));
  KWKVAKnown1->setEnabled(false);
  About2 = addItem(PowerFactor1, "About2", QStringLiteral("About &pf correction"));

  MotorStarting1 = addMenu(bar, "MotorStarting1", QStringLiteral("Motor Starting"));
  Old1 = addItem(MotorStarting1, "Old1", QStringLiteral("Start Current"));

  Fan1 = addMenu(bar, "Fan1", QStringLiteral("Ventilation"));
  CoolingFan1 = addItem(Fan1, "CoolingFan1", QStringLiteral("Cooling Fan"));
  Enclosure1 = addItem(Fan1, "Enclosure1", QStringLiteral("Enclosure"));
  Enclosure1->setVisible(false);

  Conversion = addMenu(bar, "Conversion", QStringLiteral("Conversions"));
  Area = addItem(Conversion, "Area", QStringLiteral("Area"));
  Flow1 = addItem(Conversion, "Flow1", QStringLiteral("Flow"));
  Linear1 = addItem(Conversion, "Linear1", QStringLiteral("Length"));
  Mass1 = addItem(Conversion, "Mass1", QStringLiteral("Mass"));
  Pressure1 = addItem(Conversion, "Pressure1", QStringLiteral("Pressure"));
  Torque1 = addItem(Conversion, "Torque1", QStringLiteral("Torque"));
  Volume = addItem(Conversion, "Volume", QStringLiteral("Volume"));

  Help1 = addMenu(bar, "Help1", QStringLiteral("&Help"));
  Contents1 = addItem(Help1, "Contents1", QStringLiteral("Contents"));
  Introduction1 = addItem(Help1, "Introduction1", QStringLiteral("Introduction"));
  N2 = addSeparator(Help1, "N2");
  About1 = addItem(Help1, "About1", QStringLiteral("&About"));

  // Every command runs inside the guard, after setting its help file.
  for (const MenuCommand& command : menuCommands()) {
    if (!command.run) continue;
    connectGuarded(findChild<QAction*>(QLatin1String(command.item)), &QAction::triggered, this, [this, command] {
      if (!command.helpFile.isEmpty()) setHelpFile(command.helpFile);
      command.run(*this);
    });
  }

  // The title panel.
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("ClientArea"));
  central->setFixedSize(479, 243);
  setCentralWidget(central);
  QFrame* panel = makePanel(central, QStringLiteral("Panel1"), QRect(0, 0, 479, 243), QFrame::Raised);
  centredLabel(panel, QStringLiteral("Label1"), QStringLiteral("Electrical"), QRect(0, 8, 479, 40),
               pixelFont(QStringLiteral("Arial"), 32, true), Qt::black);
  centredLabel(panel, QStringLiteral("Label2"), QStringLiteral("Calculations"), QRect(0, 50, 479, 40),
               pixelFont(QStringLiteral("Arial"), 32), Qt::black);
  QFrame* bevel = makePanel(panel, QStringLiteral("Bevel1"), QRect(100, 100, 279, 100), QFrame::Sunken);
  const QStringList address = publisherAddress();
  for (int i = 0; i < address.size(); ++i) {
    centredLabel(bevel, QStringLiteral("Address%1").arg(i + 1), address[i], QRect(0, 10 + 20 * i, 279, 18),
                 pixelFont(QStringLiteral("Times New Roman"), 11), Qt::blue);
  }
  centredLabel(panel, QStringLiteral("WebAddress"), publisherWebAddress(), QRect(0, 210, 479, 20),
               pixelFont(QStringLiteral("Arial"), 12), QColor(0, 0, 128));

  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // F1 here opens the introduction at its tour of this menu.
  setHelpContext(this, help_topic::kIntroduction, QStringLiteral("menu"));
  installHelpKey(this);
}

void TForm1::showEvent(QShowEvent* event) {
  // Centred on the screen when it first appears.
  if (!placed_) {
    placed_ = true;
    centreOnScreen(*this);
  }
  QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  // Closing the main window ends the program, closing any window still open.
  QCoreApplication::exit(0);
}

}  // namespace morvid
