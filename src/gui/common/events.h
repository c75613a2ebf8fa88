#pragma once

// Small event hooks for controls whose Qt class has no matching signal:
// key-release and click handlers as the windows use them.

#include <QObject>
#include <functional>

class QFocusEvent;
class QKeyEvent;
class QWidget;

namespace morvid {

// Key codes as the key-release handlers see them.
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;

// The code of a key event: 13 for Return/Enter, 9 for Tab, 27 for Escape,
// the upper-case letter or digit for those keys, otherwise Qt's key value.
int keyCode(const QKeyEvent* event);

// Calls `handler(code)` when a key is released while `widget` has the focus,
// only when the same key was pressed while `widget` had the focus (a Tab
// counts in the control its press moved the focus to).  A key
// pressed elsewhere and released here does not count: the Enter that closes an
// error box or chooses a menu item comes up in the field that gets the focus
// next, which must not calculate for it (a failing calculation would bring
// the box straight back).  Every key-release handler of the program is reached
// through this hook, the numeric field's keyReleased signal included.
void onKeyUp(QWidget* widget, std::function<void(int)> handler);

// Calls `handler()` when `widget` is clicked with the left mouse button.
void onClick(QWidget* widget, std::function<void()> handler);

// True for a focus change the user made inside a window (click, Tab, a
// shortcut, code), false when the focus only comes or goes with the whole
// window (another window, an error box or a popup menu taking over).  A
// handler that calculates on focus must ignore the latter: a failing
// calculation shows the error box, which takes the focus and gives it back,
// and would calculate and fail again without end.
bool isUserFocusChange(Qt::FocusReason reason);

// The reason of a focus-in event as the handlers should see it: the focus a
// dialog hands its focus widget as it is shown counts as coming with the
// window (Qt::ActiveWindowFocusReason), whatever reason Qt gives it.
Qt::FocusReason focusInReason(const QWidget* widget, const QFocusEvent* event);

// Calls `handler()` when `widget` receives the focus by a user focus change.
void onFocusIn(QWidget* widget, std::function<void()> handler);

}  // namespace morvid
