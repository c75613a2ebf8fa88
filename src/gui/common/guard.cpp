/*
 * Turns an exception caught by guard into the general error box.
 */
#include "gui/common/guard.h"

namespace morvid {

void showException(const std::exception& e) { services().errorBox(QString::fromUtf8(e.what())); }

void showUnknownException() { services().errorBox(QStringLiteral("Unknown error")); }

}  // namespace morvid
