#include "gui/app/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "gui/app/about_box.h"
#include "gui/app/app_windows.h"
#include "gui/app/publisher.h"
#include "gui/busbar/bb_rating.h"
#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/services.h"
#include "gui/common/widgets.h"
#include "gui/common/window.h"
#include "gui/conversions/converter_windows.h"
#include "gui/motorstart/start_current.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "gui/powerfactor/power_factor.h"

namespace morvid {

namespace {

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& title) {
  QMenu* m = bar->addMenu(title);
  m->setObjectName(QLatin1String(name));
  m->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
  return m;
}

QAction* addItem(QMenu* menu, const char* name, const QString& title) {
  QAction* a = menu->addAction(title);
  a->setObjectName(QLatin1String(name));
  return a;
}

QAction* addSeparator(QMenu* menu, const char* name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(QLatin1String(name));
  return a;
}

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
  CalculateBulkCorrection1 = PowerFactor1->addMenu(QStringLiteral("Calculate &Bulk Correction"));
  CalculateBulkCorrection1->setObjectName(QStringLiteral("CalculateBulkCorrection1"));
  CalculateBulkCorrection1->menuAction()->setObjectName(QStringLiteral("CalculateBulkCorrection1Action"));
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

  wire(Rating1, &TForm1::Rating1Click);
  wire(Dissipation1, &TForm1::Dissipation1Click);
  wire(VoltageDrop1, &TForm1::VoltageDrop1Click);
  wire(Exit1, &TForm1::Exit1Click);
  wire(Calculate2, &TForm1::Calculate2Click);
  wire(PFKnown1, &TForm1::PFKnown1Click);
  wire(About2, &TForm1::About2Click);
  wire(Contents1, &TForm1::Contents1Click);
  wire(Introduction1, &TForm1::Introduction1Click);
  wire(About1, &TForm1::About1Click);
  wire(Cable_Rating, &TForm1::Cable_RatingClick);
  wire(VoltageDrop2, &TForm1::VoltageDrop2Click);
  wire(Area, &TForm1::AreaClick);
  wire(Flow1, &TForm1::Flow1Click);
  wire(Linear1, &TForm1::Linear1Click);
  wire(Mass1, &TForm1::Mass1Click);
  wire(Pressure1, &TForm1::Pressure1Click);
  wire(Torque1, &TForm1::Torque1Click);
  wire(Volume, &TForm1::VolumeClick);
  wire(Old1, &TForm1::Old1Click);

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
}

void TForm1::wire(QAction* item, void (TForm1::*command)()) {
  connect(item, &QAction::triggered, this, [this, command] { guard([&] { (this->*command)(); }); });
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

void TForm1::Rating1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  TBBRating* w = appWindows().BBRating;
  w->bwidth->setValue(12.0);
  w->bthickness->setValue(3.0);
  w->calc_rating();
  w->showModeless();
}

void TForm1::Exit1Click() { close(); }

void TForm1::About2Click() {
  setHelpFile(QStringLiteral("Morvid.Hlp"));
  openHelpTopic(13);
}

void TForm1::Contents1Click() {
  setHelpFile(QStringLiteral("Morvid.Hlp"));
  services().helpContents(helpFile());
}

void TForm1::Introduction1Click() {
  setHelpFile(QStringLiteral("Morvid.Hlp"));
  openHelpTopic(1);
}

void TForm1::About1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  appWindows().AboutBox->showModal();
}

void TForm1::Cable_RatingClick() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  TCableRating* w = appWindows().CableRating;
  w->InitList();
  w->CableSize->setCurrentRow(1);  // " 6 mm", whatever was chosen last time
  w->CalculateRating();
  w->showModal();
}

void TForm1::VoltageDrop2Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  TCabVoltDrop* w = appWindows().CabVoltDrop;
  w->InitList();
  w->CableSize->setCurrentRow(1);
  w->CalculateVoltDrop();
  w->showModal();
}

void TForm1::AreaClick() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  appWindows().AreaConvert->showModeless();
}

void TForm1::Flow1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  appWindows().FlowConvert->showModal();
}

void TForm1::Linear1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  appWindows().LinConvert->showModeless();
}

void TForm1::Mass1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  appWindows().MassConvert->showModeless();
}

void TForm1::Pressure1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  appWindows().PressureConvert->showModal();
}

void TForm1::Torque1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  appWindows().TorqueConvert->showModal();
}

void TForm1::VolumeClick() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  appWindows().VolConvert->showModeless();
}

void TForm1::Dissipation1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  TDissipation* w = appWindows().Dissipation;
  w->ddwidth->setValue(12.0);
  w->ddthickness->setValue(3.0);
  w->ddlength->setValue(1.0);
  w->ddcurrent->setValue(80.0);
  // A fault in the calculation is reported, but the window still opens: the
  // ambient that may cause it is kept between showings and must stay editable.
  guard([w] { w->calculate_dissipation(); });
  w->showModeless();
}

void TForm1::VoltageDrop1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  TbbVoltDrop* w = appWindows().bbVoltDrop;
  w->ddwidth->setValue(12.0);
  w->ddthickness->setValue(3.0);
  w->ddlength->setValue(1.0);
  w->ddcurrent->setValue(80.0);
  // A fault in the calculation is reported, but the window still opens: the
  // ambient that may cause it is kept between showings and must stay editable.
  guard([w] { w->calculate_vdrop(); });
  w->showModeless();
}

void TForm1::Calculate2Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  appWindows().PowerFactor->showModeless();
}

void TForm1::PFKnown1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  TBulkPowerFactor* w = appWindows().BulkPowerFactor;
  w->LoadDefaultValues();
  // A remembered value the calculation cannot digest is reported, but the
  // window still opens so that the user can put it right.
  guard([&] { w->CalculatePF(); });
  w->showModal();
  w->SaveDefaultValues();
}

void TForm1::Old1Click() {
  setHelpFile(QStringLiteral("Morvid.HLP"));
  TStartCurrent* w = appWindows().StartCurrent;
  // Data the calculation cannot digest are reported, but the window still
  // opens so that the user can put them right.
  guard([w] { w->LoadDefaultMotor(); });
  w->showModal();
  w->SaveDefaultMotor();
  w->SaveDefaultLoad();
}

}  // namespace morvid
