#include "gui/common/app_style.h"

namespace morvid {

QIcon CachedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (option) return QProxyStyle::standardIcon(icon, option, widget);
  auto it = cache_.constFind(icon);
  if (it != cache_.constEnd()) return *it;
  const QIcon made = QProxyStyle::standardIcon(icon, nullptr, widget);
  cache_.insert(icon, made);
  return made;
}

}  // namespace morvid
