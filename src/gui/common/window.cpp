#include "gui/common/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/common/accessibility.h"
#include "gui/common/help.h"
#include "gui/common/services.h"

namespace morvid {

namespace {
bool deferControls = false;
}  // namespace

DeferredControls::DeferredControls() : previous_(deferControls) { deferControls = true; }
DeferredControls::~DeferredControls() { deferControls = previous_; }

TFormBase::TFormBase(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this)) {
  client_->setObjectName(QStringLiteral("ClientArea"));
  makeAccessibleFrame(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(client_);
  setSizeGripEnabled(false);

  installHelpKey(this);
}

TFormBase::~TFormBase() {
  // Qt hides a window as it deletes it, after the window's own members are
  // gone; the control holding the focus then loses it and would call a
  // handler of a window that no longer exists.  Silence that control.
  if (QWidget* focus = focusWidget()) focus->blockSignals(true);
}

void TFormBase::buildControls(std::function<void()> build) {
  if (deferControls) {
    build_ = std::move(build);
    return;
  }
  build();
}

void TFormBase::ensureBuilt() const {
  if (!build_) return;
  // Cleared first: a builder that calls a public member must not build twice.
  const std::function<void()> build = std::move(build_);
  build_ = nullptr;
  build();
}

void TFormBase::setVisible(bool visible) {
  if (visible) ensureBuilt();
  QDialog::setVisible(visible);
}

QMenuBar* TFormBase::menuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    layout()->setMenuBar(menuBar_);
    applySize();
  }
  return menuBar_;
}

void TFormBase::setClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  applySize();
}

void TFormBase::setSizeable(bool sizeable) {
  sizeable_ = sizeable;
  applySize();
}

void TFormBase::applySize() {
  if (clientWidth_ <= 0 || clientHeight_ <= 0) return;
  const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
  if (sizeable_) {
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(clientWidth_, clientHeight_ + menu);
  } else {
    client_->setFixedSize(clientWidth_, clientHeight_);
    setFixedSize(clientWidth_, clientHeight_ + menu);
  }
}

void TFormBase::setScreenPosition(const QPoint& topLeft) {
  fixedPosition_ = true;
  position_ = topLeft;
}

void TFormBase::placeOnScreen() {
  // The size, menu bar included, is known only once the controls are made.
  ensureBuilt();
  if (placed_) return;
  placed_ = true;
  if (fixedPosition_) {
    move(position_);
    return;
  }
  centreOnScreen(*this);
}

void centreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window.frameGeometry().size().expandedTo(window.size());
  window.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void TFormBase::showModeless() {
  placeOnScreen();
  show();
  raise();
  activateWindow();
}

int TFormBase::showModal() { return services().showModal(*this); }

int TFormBase::currentHelpContext() const {
  const QWidget* focus = focusWidget();
  return effectiveHelpContext(focus ? focus : this);
}

void TFormBase::keyPressEvent(QKeyEvent* event) {
  // Escape does not close a calculator window, and Enter does not "accept"
  // it: these windows have no default or cancel button.
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace morvid
