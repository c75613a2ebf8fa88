#include "gui/common/events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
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

// Passes a key release on only when the control saw the same key go down.
// The press of a Tab moves the focus, so a Tab counts in the control it moved
// the focus to, where it comes up.  What was pressed is forgotten when the
// focus leaves: a key pressed here and released in another window (an error
// box the press brought up) does not count when a later release of it comes
// back here.
class KeyUpFilter : public QObject {
 public:
  KeyUpFilter(QWidget* target, std::function<void(int)> handler)
      : QObject(target), target_(target), handler_(std::move(handler)) {
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        pressed_.insert(static_cast<QKeyEvent*>(event)->key());
        break;
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!k->isAutoRepeat() && pressed_.remove(k->key())) handler_(keyCode(k));
        break;
      }
      case QEvent::FocusIn: {
        const Qt::FocusReason reason = focusInReason(target_, static_cast<QFocusEvent*>(event));
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) pressed_ = {Qt::Key_Tab, Qt::Key_Backtab};
        break;
      }
      case QEvent::FocusOut:
        pressed_.clear();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QWidget* target_;
  std::function<void(int)> handler_;
  QSet<int> pressed_;  // Qt key values
};

}  // namespace

void onKeyUp(QWidget* widget, std::function<void(int)> handler) { new KeyUpFilter(widget, std::move(handler)); }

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
