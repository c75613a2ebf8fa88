#pragma once

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace morvid {

// The platform's style, with its standard icons loaded once, and only when
// one is first drawn or measured.  Every menu bar asks for its
// extension-button icon as it is built, though the button shows only when
// the menus overflow; loading it (the icon theme is searched) is a visible
// part of the start-up time.
class CachedIconStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  friend class DeferredStandardIcon;
  QIcon loadStandardIcon(StandardPixmap icon) const;
  mutable QHash<int, QIcon> cache_;
};

// Makes `font` the font of every control and keeps it so: the windows are
// laid out in fixed pixels for it, so a font a platform theme sets later,
// for the whole program or for one kind of control (menu bars, labels, ...),
// is put back before it is drawn.  Called again, it keeps the new font.
void keepApplicationFont(const QFont& font);

}  // namespace morvid
