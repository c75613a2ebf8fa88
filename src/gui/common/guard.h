#pragma once

// Runs an event handler.  A failure inside it (a conversion error, a
// floating-point fault, an input/output error or any other exception) ends
// the handler and shows its message in the general error box; results written
// before the failure stay and the program carries on.  Nothing throws through
// Qt's event loop.

#include <exception>
#include <utility>

#include "gui/common/services.h"

namespace morvid {

void showException(const std::exception& e);
void showUnknownException();

template <class F>
bool guard(F&& handler) {
  try {
    std::forward<F>(handler)();
    return true;
  } catch (const std::exception& e) {
    showException(e);
  } catch (...) {
    showUnknownException();
  }
  return false;
}

}  // namespace morvid
