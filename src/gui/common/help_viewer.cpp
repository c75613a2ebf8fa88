/*
 * A top-level help window: a text browser fed from the :/help resources, with Contents and Back
 * buttons, and Escape or the platform close key to close it. showTopic and showContents load a
 * page and then present the window. placeBeside sizes the window and moves it next to the calling
 * window through besideRect, which picks a side by the free room around the caller. The accessible
 * reading is installed before the browser gets its caption.
 */
#include "gui/common/help_viewer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/common/accessibility.h"
#include "gui/common/help.h"
#include "gui/common/help_reading.h"

namespace morvid {

namespace {
// Client size of the help window; placeBeside adds the frame to it.
const QSize kHelpSize(640, 560);
}

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Morvid Calculations Help"));
  makeAccessibleFrame(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  makeHelpDocumentReadable(browser_);
  setAccessibleCaption(browser_, QStringLiteral("Help topic"));
  browser_->setOpenExternalLinks(false);
  // Relative links such as contents.html are looked up in the :/help resource folder.
  browser_->setSearchPaths({QStringLiteral(":/help")});

  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  contents->setObjectName(QStringLiteral("Contents"));
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  back->setObjectName(QStringLiteral("Back"));
  connect(contents, &QPushButton::clicked, this, &THelpViewer::showContents);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  // Back follows the browser's history and starts disabled, since a new window has no history.
  back->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  // Escape and the platform close key both close the window from any control in it.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  close->setContext(Qt::WindowShortcut);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  auto* closeKey = new QShortcut(QKeySequence::Close, this);
  closeKey->setContext(Qt::WindowShortcut);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
  resize(kHelpSize);
}

void THelpViewer::showTopic(int topic, const QString& anchor) {
  const QString res = helpTopicResource(topic);
  // A topic without a page shows a placeholder naming its number, with a link to the contents.
  if (res.isEmpty()) {
    browser_->setHtml(QStringLiteral("<h2>Help topic %1</h2><p>There is no help for this topic. "
                                     "See the <a href=\"contents.html\">contents</a>.</p>")
                          .arg(topic));
  } else {
    // "qrc" plus ":/help/topicN.html" makes the URL qrc:/help/topicN.html; an anchor such as
    // "power" becomes its fragment.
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
  // A caller that is on no screen leaves the help window where it is.
  if (!screen) return;
  // The frame's size is known once the window has been shown; before, the
  // frame counts as nothing.
  const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                       frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QSize outer = kHelpSize.grownBy(frame);
  QRect focus;
  // The focused control's screen rectangle, used only by besideRect's last resort; it stays
  // invalid when nothing has focus.
  if (const QWidget* field = caller.focusWidget()) focus = QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
  const QRect place = besideRect(caller.frameGeometry(), outer, screen->availableGeometry(), focus);
  // The frame is taken off again, because resize sets the client size while move places the outer
  // frame.
  resize(place.size().shrunkBy(frame));
  move(place.topLeft());
}

QRect besideRect(const QRect& caller, const QSize& size, const QRect& area, const QRect& focus) {
  // The least help window worth reading beside the caller, and the least
  // width it keeps when it has to overlap.
  constexpr int kLeastFreeWidth = 280, kLeastFreeHeight = 240, kLeastWidth = 360;
  const int width = std::min(size.width(), area.width());
  const int height = std::min(size.height(), area.height());
  // Keeps the window inside the area and as near the caller's top edge as it can be. For example,
  // an area of 0..1079 with height 560 and caller top 700 gives top = min(700, 520) = 520.
  const int top = std::max(area.top(), std::min(caller.top(), area.bottom() + 1 - height));
  const int left = std::max(area.left(), std::min(caller.left(), area.right() + 1 - width));
  // Free room on each side of the caller; it is negative when the caller sticks out of the area.
  const int roomRight = area.right() - caller.right();
  const int roomLeft = caller.left() - area.left();
  const int roomBelow = area.bottom() - caller.bottom();
  const int roomAbove = caller.top() - area.top();

  // The full size is tried beside the caller, right then left, then below, then above.
  if (width <= roomRight) return QRect(caller.right() + 1, top, width, height);
  if (width <= roomLeft) return QRect(caller.left() - width, top, width, height);
  if (height <= roomBelow) return QRect(left, caller.bottom() + 1, width, height);
  if (height <= roomAbove) return QRect(left, caller.top() - height, width, height);

  // Narrowed beside the caller, else shortened below or above it.
  if (std::max(roomRight, roomLeft) >= kLeastFreeWidth) {
    // The window is narrowed to the wider side when that leaves at least 280 pixels. For example,
    // 300 free on the right and 100 on the left gives a 300-wide window at the caller's right
    // edge.
    return roomRight >= roomLeft ? QRect(caller.right() + 1, top, roomRight, height)
                                 : QRect(area.left(), top, roomLeft, height);
  }
  if (std::max(roomBelow, roomAbove) >= kLeastFreeHeight) {
    // Otherwise it is shortened to the taller gap below or above, when that leaves at least 240
    // pixels.
    return roomBelow >= roomAbove ? QRect(left, caller.bottom() + 1, width, roomBelow)
                                  : QRect(left, area.top(), width, roomAbove);
  }

  // The last resort overlaps the caller, on the side away from the focused control. A focus left
  // of the caller's centre puts help on the right; with no focus, the side with more room is used.
  const bool right = focus.isValid() ? focus.center().x() < caller.center().x() : roomRight >= roomLeft;
  // For example, width 640, room 100 and an area 1920 wide give min(640, max(100, min(360, 1920)))
  // = 360.
  const int overlapWidth = std::min(width, std::max(right ? roomRight : roomLeft, std::min(kLeastWidth, area.width())));
  // On the right the window slides left until it ends inside the area; on the left it stops at the
  // area's left edge.
  const int x = right ? std::min(caller.right() + 1, area.right() + 1 - overlapWidth)
                      : std::max(area.left(), caller.left() - overlapWidth);
  return QRect(x, top, overlapWidth, height);
}

void THelpViewer::keyPressEvent(QKeyEvent* event) {
  // Enter presses the focused button, as Space does, as in every window.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Only an enabled push button with the focus takes Enter; every other key and control goes on
    // to QWidget.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
      button->click();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void THelpViewer::present() {
  // Raising and activating bring forward a window that is already open behind others.
  show();
  raise();
  activateWindow();
}

}  // namespace morvid
