/*
 * Builds the About dialog: a raised panel holds the product name in a large bold face, a version
 * line, a release-date line and one label per line of the publisher's address, with a bold default
 * OK button below that accepts the dialog. The button's icon is attached on the first show only,
 * and OK takes the focus on every show. Key presses go straight to QDialog's handling.
 */
#include "gui/app/about_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/publisher.h"
#include "gui/common/widgets.h"

namespace morvid {

TAboutBox::TAboutBox(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About Morvid"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setClientSize(298, 216);
  setHelpContext(this, help_topic::kIntroduction, QStringLiteral("about"));

  QFrame* panel = makePanel(client(), QStringLiteral("Panel1"), QRect(8, 8, 282, 161), QFrame::Raised);
  ProductName =
      makeLabel(panel, QStringLiteral("ProductName"), QStringLiteral("Morvid Calculations"), QRect(8, 8, 266, 24));
  QFont big(QStringLiteral("MS Sans Serif"));
  big.setPixelSize(19);
  big.setBold(true);
  ProductName->setFont(big);
  Version = makeLabel(panel, QStringLiteral("Version"), QString(), QRect(8, 38, 266, 16));
  Copyright = makeLabel(panel, QStringLiteral("Copyright"), QString(), QRect(8, 56, 266, 16));
  Version->setText(QStringLiteral("Version  2.31"));
  Copyright->setText(QStringLiteral("March 2000"));
  const QStringList address = publisherAddress();
  for (int i = 0; i < address.size(); ++i) {
    // Address lines stack 18 pixels apart from y = 80 and are named Comments1, Comments2 and so
    // on; the panel's 161-pixel height has room for four of them, the fourth (i = 3) ending at y =
    // 150.
    makeLabel(panel, QStringLiteral("Comments%1").arg(i + 1), address[i], QRect(8, 80 + 18 * i, 266, 16));
  }

  OKButton = makeButton(client(), QStringLiteral("OKButton"), QStringLiteral("OK"), QRect(111, 178, 75, 28));
  QFont bold = OKButton->font();
  bold.setBold(true);
  OKButton->setFont(bold);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // The glyph is loaded when the box is first shown, not at start-up.
  if (OKButton->icon().isNull()) OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  TFormBase::showEvent(event);
  // Runs after the base show handling, so each time the box opens, Enter goes to OK.
  OKButton->setFocus();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }

}  // namespace morvid
