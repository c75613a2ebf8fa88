#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace morvid {

// The platform's style, with its standard icons made once.  Every menu bar
// asks for its extension-button icon as it is built, and Qt loads it afresh
// each time; with twenty-odd windows made at start-up that is a visible part
// of the start-up time.
class CachedIconStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  mutable QHash<int, QIcon> cache_;
};

}  // namespace morvid
