#pragma once

// Connects a control's signal to an event handler that runs inside the
// error guard (guard.h), so a failure in the handler is shown in the error
// box and nothing throws through Qt.

#include <QObject>
#include <functional>
#include <type_traits>

#include "gui/common/guard.h"

namespace morvid {

namespace detail {

// Calls `handler` with the signal's arguments when it takes them, otherwise
// with none; a member function is called on `receiver`.
template <class Receiver, class Handler, class... Args>
void invokeHandler(Receiver* receiver, const Handler& handler, const Args&... args) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    if constexpr (std::is_invocable_v<const Handler&, Receiver*, const Args&...>)
      std::invoke(handler, receiver, args...);
    else
      std::invoke(handler, receiver);
  } else {
    if constexpr (std::is_invocable_v<const Handler&, const Args&...>)
      std::invoke(handler, args...);
    else
      std::invoke(handler);
  }
}

}  // namespace detail

// Connects `signal` of `sender` to `handler`, run inside the guard.  The
// handler is a member function of `receiver` or any callable; it gets the
// signal's arguments when it takes them (`keyReleased(int key)`), none
// otherwise (a click handler for `clicked(bool)`).  `receiver` is also the
// connection's context: the connection ends with it.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver, Handler handler) {
  return QObject::connect(sender, signal, receiver, [receiver, handler](const auto&... args) -> void {
    guard([&] { detail::invokeHandler(receiver, handler, args...); });
  });
}

}  // namespace morvid
