/*
 * Keeps two process-wide values: the installed Services pointer, which setServices swaps, and the
 * application title, held in a function-local static string.
 */
#include "gui/common/services.h"

#include <cassert>

namespace morvid {

namespace {
Services* g_services = nullptr;

QString& titleStore() {
  static QString title;
  return title;
}
}  // namespace

const QString& applicationTitle() { return titleStore(); }

void setApplicationTitle(const QString& title) { titleStore() = title; }

Services& services() {
  assert(g_services && "no services installed");
  return *g_services;
}

Services* setServices(Services* s) {
  Services* old = g_services;
  // The caller gets the previous pointer back so it can put it back later.
  g_services = s;
  return old;
}

}  // namespace morvid
