#include "gui/app/font_config_warmup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace morvid {

FontConfigWarmup::FontConfigWarmup() {
  // Should the main thread need a font first, fontconfig lets both threads
  // load a configuration and keeps one.
  try {
    thread_ = std::thread([] { (void)FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: the main thread reads the configuration itself.
  }
}

FontConfigWarmup::~FontConfigWarmup() { finish(); }

void FontConfigWarmup::finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace morvid
