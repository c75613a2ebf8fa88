#include "gui/app/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/app/menu_commands.h"
#include "gui/common/accessibility.h"
#include "gui/common/colours.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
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
  setFixedColour(label, QPalette::WindowText, colour);
  return label;
}

QFont pixelFont(const QString& family, int pixels, bool bold = false) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

constexpr int kPanelWidth = 479;
constexpr int kPanelHeight = 243;
constexpr int kAddressWidth = 279;

// The width the menu bar needs to show every title on one line, worked out
// as the bar lays its items out.
int menuBarWidth(const QMenuBar& bar) {
  const QStyle* style = bar.style();
  const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &bar);
  const int margins = 2 * (style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar) +
                           style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar)) +
                      bar.contentsMargins().left() + bar.contentsMargins().right();
  // The bar leaves the spacing before its first title and after each one.
  int width = margins + spacing;
  for (const QAction* action : bar.actions()) {
    if (!action->isVisible()) continue;
    QStyleOptionMenuItem option;
    option.initFrom(&bar);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.text = action->text();
    option.fontMetrics = bar.fontMetrics();
    const QSize text = bar.fontMetrics().size(Qt::TextShowMnemonic, action->text());
    width += style->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, &bar).width() + spacing;
  }
  return width;
}

// The title panel keeps the design's width, and widens only when a larger
// menu font or a roomier style would otherwise fold the last titles away
// behind the bar's extension button, where a user would not look for them.
void fitPanelToMenuBar(QMainWindow& window) {
  const int width = std::max(kPanelWidth, menuBarWidth(*window.menuBar()));
  QWidget* central = window.centralWidget();
  if (central->width() == width && central->minimumWidth() == width) return;
  central->setFixedSize(width, kPanelHeight);
  for (QWidget* across : central->findChildren<QWidget*>()) {
    const QString name = across->objectName();
    if (name == QLatin1String("Panel1") || name == QLatin1String("Label1") || name == QLatin1String("Label2") ||
        name == QLatin1String("WebAddress"))
      across->setGeometry(across->x(), across->y(), width, across->height());
    if (name == QLatin1String("Bevel1")) across->move((width - kAddressWidth) / 2, across->y());
  }
  // The window takes its new size before it is placed.
  window.layout()->activate();
}

}  // namespace

TForm1::TForm1(const AppWindows& windows, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("  Morvid Calculations"));
  makeAccessibleFrame(this);

  menuBar()->setNativeMenuBar(false);
  buildMenus(menuBar(), this, mainMenuCommands(*this, *this, windows));

  // The title panel.
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("ClientArea"));
  central->setFixedSize(kPanelWidth, kPanelHeight);
  setCentralWidget(central);
  QFrame* panel = makePanel(central, QStringLiteral("Panel1"), QRect(0, 0, kPanelWidth, kPanelHeight), QFrame::Raised);
  centredLabel(panel, QStringLiteral("Label1"), QStringLiteral("Electrical"), QRect(0, 8, 479, 40),
               pixelFont(QStringLiteral("Arial"), 32, true), fixed_colour::black);
  centredLabel(panel, QStringLiteral("Label2"), QStringLiteral("Calculations"), QRect(0, 50, 479, 40),
               pixelFont(QStringLiteral("Arial"), 32), fixed_colour::black);
  QFrame* bevel = makePanel(panel, QStringLiteral("Bevel1"), QRect(100, 100, 279, 100), QFrame::Sunken);
  const QStringList address = publisherAddress();
  for (int i = 0; i < address.size(); ++i) {
    centredLabel(bevel, QStringLiteral("Address%1").arg(i + 1), address[i], QRect(0, 10 + 20 * i, 279, 18),
                 pixelFont(QStringLiteral("Times New Roman"), 11), fixed_colour::blue);
  }
  centredLabel(panel, QStringLiteral("WebAddress"), publisherWebAddress(), QRect(0, 210, 479, 20),
               pixelFont(QStringLiteral("Arial"), 12), fixed_colour::navy);

  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // F1 here opens the introduction at its tour of this menu.
  setHelpContext(this, help_topic::kIntroduction, QStringLiteral("menu"));
  installHelpKey(this);
}

void TForm1::showEvent(QShowEvent* event) {
  // The fonts and style are final only now, a platform theme's included.
  fitPanelToMenuBar(*this);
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
