#pragma once

#include <memory>

#include "gui/app/app_windows.h"
#include "gui/app/application.h"
#include "kit/scripted_services.h"

namespace morvid::testing {

// The whole program as it starts, with scripted services in place of the
// real dialogs.
struct AppFixture {
  ScriptedServices services;
  std::unique_ptr<MorvidApplication> app = std::make_unique<MorvidApplication>();
  const AppWindows& w = app->programWindows();

  // A window of the program with its controls made, as after its first
  // showing, for a test that sets its fields before opening it.
  template <class Window>
  static Window* built(Window* window) {
    window->ensureBuilt();
    return window;
  }
};

}  // namespace morvid::testing
