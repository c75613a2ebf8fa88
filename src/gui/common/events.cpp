#include "gui/common/events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace morvid {

int keyCode(const QKeyEvent* event) {
  const int key = event->key();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kKeyTab;
    case Qt::Key_Escape:
      return 27;
    default:
      break;
  }
  return key;  // letters and digits are their upper-case character codes
}

namespace {

class HookFilter : public QObject {
 public:
  HookFilter(QWidget* target, QEvent::Type type, std::function<void(QEvent*)> handler)
      : QObject(target), type_(type), handler_(std::move(handler)) {
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) handler_(event);
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void(QEvent*)> handler_;
};

}  // namespace

void onKeyUp(QWidget* widget, std::function<void(int)> handler) {
  new HookFilter(widget, QEvent::KeyRelease, [h = std::move(handler)](QEvent* e) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (!k->isAutoRepeat()) h(keyCode(k));
  });
}

void onClick(QWidget* widget, std::function<void()> handler) {
  new HookFilter(widget, QEvent::MouseButtonRelease, [h = std::move(handler)](QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton) h();
  });
}

bool isUserFocusChange(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

Qt::FocusReason focusInReason(const QWidget* widget, const QFocusEvent* event) {
  // A dialog being shown sends its focus widget a focus event (as if by Tab)
  // before the window is active; that focus comes with the window.
  return widget->hasFocus() ? event->reason() : Qt::ActiveWindowFocusReason;
}

void onFocusIn(QWidget* widget, std::function<void()> handler) {
  new HookFilter(widget, QEvent::FocusIn, [widget, h = std::move(handler)](QEvent* e) {
    if (isUserFocusChange(focusInReason(widget, static_cast<QFocusEvent*>(e)))) h();
  });
}

}  // namespace morvid
