#include "gui/common/help_viewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/common/accessibility.h"
#include "gui/common/help.h"

namespace morvid {

namespace {
const QSize kHelpSize(640, 560);
}

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Morvid Calculations Help"));
  makeAccessibleFrame(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  setAccessibleCaption(browser_, QStringLiteral("Help topic"));
  browser_->setOpenExternalLinks(false);
  browser_->setSearchPaths({QStringLiteral(":/help")});

  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  contents->setObjectName(QStringLiteral("Contents"));
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  back->setObjectName(QStringLiteral("Back"));
  connect(contents, &QPushButton::clicked, this, &THelpViewer::showContents);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  back->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  close->setContext(Qt::WindowShortcut);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  resize(kHelpSize);
}

void THelpViewer::showTopic(int topic, const QString& anchor) {
  const QString res = helpTopicResource(topic);
  if (res.isEmpty()) {
    browser_->setHtml(QStringLiteral("<h2>Help topic %1</h2><p>There is no help for this topic. "
                                     "See the <a href=\"contents.html\">contents</a>.</p>")
                          .arg(topic));
  } else {
    QUrl url(QStringLiteral("qrc") + res);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
  }
  present();
}

void THelpViewer::showContents() {
  browser_->setSource(QUrl(QStringLiteral("qrc") + helpContentsResource()));
  present();
}

void THelpViewer::placeBeside(const QWidget& caller) {
  const QScreen* screen = caller.screen();
  if (!screen) return;
  // The frame's size is known once the window has been shown; before, the
  // frame counts as nothing.
  const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                       frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QSize outer = kHelpSize.grownBy(frame);
  const QRect place = besideRect(caller.frameGeometry(), outer, screen->availableGeometry());
  resize(place.size().shrunkBy(frame));
  move(place.topLeft());
}

QRect besideRect(const QRect& caller, const QSize& size, const QRect& area, int minWidth) {
  const int height = std::min(size.height(), area.height());
  const int top = std::max(area.top(), std::min(caller.top(), area.bottom() + 1 - height));
  const int roomRight = area.right() - caller.right();
  const int roomLeft = caller.left() - area.left();
  int width = std::min(size.width(), area.width());
  if (width <= roomRight) return QRect(caller.right() + 1, top, width, height);
  if (width <= roomLeft) return QRect(caller.left() - width, top, width, height);
  const bool right = roomRight >= roomLeft;
  width = std::min(width, std::max(right ? roomRight : roomLeft, std::min(minWidth, area.width())));
  const int x =
      right ? std::min(caller.right() + 1, area.right() + 1 - width) : std::max(area.left(), caller.left() - width);
  return QRect(x, top, width, height);
}

void THelpViewer::present() {
  show();
  raise();
  activateWindow();
}

}  // namespace morvid
