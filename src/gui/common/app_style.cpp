#include "gui/common/app_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace morvid {

// An icon that loads the style's standard icon the first time anything
// about it is asked, and then answers from it.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(const CachedIconStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return loaded().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return loaded().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return loaded().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return loaded().availableSizes(mode, state);
  }
  QString iconName() override { return loaded().name(); }
  bool isNull() override { return loaded().isNull(); }
  QString key() const override { return QStringLiteral("morvid.deferred-standard-icon"); }
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

 private:
  const QIcon& loaded() {
    if (!done_) {
      done_ = true;
      if (style_) icon_ = style_->loadStandardIcon(which_);
    }
    return icon_;
  }

  QPointer<const CachedIconStyle> style_;
  QStyle::StandardPixmap which_;
  bool done_ = false;
  QIcon icon_;
};

QIcon CachedIconStyle::loadStandardIcon(StandardPixmap icon) const {
  return QProxyStyle::standardIcon(icon, nullptr, nullptr);
}

QIcon CachedIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  // An icon for a particular option may depend on it: not cached.  The
  // widget only says who asks.
  if (option) return QProxyStyle::standardIcon(icon, option, widget);
  auto it = cache_.constFind(icon);
  if (it != cache_.constEnd()) return *it;
  const QIcon made(new DeferredStandardIcon(this, icon));
  cache_.insert(icon, made);
  return made;
}

}  // namespace morvid
