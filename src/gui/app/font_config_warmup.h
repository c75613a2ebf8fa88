#pragma once

#include <thread>

namespace morvid {

// Reads the system's font configuration on a thread of its own while the
// program connects to the display and creates its windows.  Fontconfig
// parses its XML files (some thirty on Debian) the first time a font is
// resolved, which Qt does only when the main window is first laid out: left
// to the main thread, that is the largest single wait before the first
// paint.  The library keeps one configuration for the process, so the main
// thread finds it ready.
class FontConfigWarmup {
 public:
  FontConfigWarmup();
  ~FontConfigWarmup();
  // Called before the first font is needed: waiting for what is left of the
  // reading is never longer than reading the whole configuration again,
  // which is what the main thread would otherwise do alongside.
  void finish();
  FontConfigWarmup(const FontConfigWarmup&) = delete;
  FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

 private:
  std::thread thread_;
};

}  // namespace morvid
