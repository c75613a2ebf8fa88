#include "gui/common/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include "gui/common/accessibility.h"
#include "gui/common/help.h"
#include "gui/common/menus.h"
#include "gui/common/number_edit.h"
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
  // The desktop's close shortcut closes the window as its close box does,
  // so a window without an Exit button can be left from the keyboard too.
  auto* closeKey = new QShortcut(QKeySequence::Close, this);
  closeKey->setContext(Qt::WindowShortcut);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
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
  keyTheMenus();
}

void TFormBase::keyTheMenus() const {
  // Every menu reachable from the keyboard, whatever its captions mark.
  if (menuBar_) giveAccessKeys(menuBar_);
}

void TFormBase::ensureBuilt() const {
  if (!build_) return;
  // Cleared first: a builder that calls a public member must not build twice.
  const std::function<void()> build = std::move(build_);
  build_ = nullptr;
  build();
  keyTheMenus();
}

namespace {

// A read-only text field shows the start of a long text, as numeric fields
// do (TNumberEdit): Qt would scroll it to the tail, where the cursor is left.
void showReadOnlyTextsFromTheStart(QWidget& window) {
  for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
    if (qobject_cast<TNumberEdit*>(field) || field->property("showsStart").toBool()) continue;
    field->setProperty("showsStart", true);
    const auto home = [field] {
      if (field->isReadOnly()) field->setCursorPosition(0);
    };
    QObject::connect(field, &QLineEdit::textChanged, field, home);
    home();
  }
}

}  // namespace

void TFormBase::setVisible(bool visible) {
  if (visible) {
    ensureBuilt();
    showReadOnlyTextsFromTheStart(*this);
    // The menu bar has its items, and so its height, only now.
    applySize();
  }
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
  // The client area keeps its size below the menu bar, which is as high as
  // its items need at the client's width (an empty bar measures less).
  const int menu = menuBar_ ? menuBar_->heightForWidth(clientWidth_) : 0;
  if (sizeable_) {
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The user's size stands once the window has been shown.
    if (!placed_) resize(clientWidth_, clientHeight_ + menu);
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
  applySize();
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

void TFormBase::errorBoxOnceShown(const QString& message) {
  QWindow* window = windowHandle();
  if (!window || window->isExposed()) {
    QMetaObject::invokeMethod(
        this, [message] { services().errorBox(message); }, Qt::QueuedConnection);
    return;
  }
  // One box per showing: a second failure while the first waits is dropped.
  if (!pendingError_.isEmpty()) return;
  pendingError_ = message;
  window->installEventFilter(this);
}

bool TFormBase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() &&
      !pendingError_.isEmpty()) {
    watched->removeEventFilter(this);
    // After the window's first paint, which follows this event.
    QMetaObject::invokeMethod(
        this, [message = std::exchange(pendingError_, QString())] { services().errorBox(message); },
        Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

void TFormBase::openFromMenu(Showing showing) {
  ensureBuilt();
  openingFromMenu();
  if (showing == Showing::Modeless) {
    showModeless();
    return;
  }
  showModal();
  closedFromMenu();
}

int TFormBase::showModal() {
  // Set for the whole showing: the scripted services of the tests show the
  // window without Qt's modality, and Escape must close it there too.
  const bool wasModal = shownModal_;
  shownModal_ = true;
  const int result = services().showModal(*this);
  shownModal_ = wasModal;
  return result;
}

int TFormBase::currentHelpContext() const {
  const QWidget* focus = focusWidget();
  return effectiveHelpContext(focus ? focus : this);
}

void TFormBase::keyPressEvent(QKeyEvent* event) {
  // Keys reach the window only when the focused control left them alone.
  // Enter does not "accept" these windows (they have no default button): it
  // presses the focused push button, as Space does.  Escape closes a modal
  // window as its close box would, so that a window without an Exit button
  // can be left from the keyboard; a calculator shown modeless stays open.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) button->click();
      event->accept();
      return;
    case Qt::Key_Escape:
      if (isModal() || shownModal_) close();
      event->accept();
      return;
    default:
      break;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace morvid
