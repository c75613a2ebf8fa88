#include "gui/common/app_style.h"

#include <QApplication>
#include <QEvent>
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

namespace {

// Every kind of control a platform theme may give a font of its own.
constexpr const char* kThemedClasses[] = {
    "QMenu",
    "QMenuBar",
    "QMenuItem",
    "QMessageBox",
    "QLabel",
    "QTipLabel",
    "QStatusBar",
    "QMdiSubWindowTitleBar",
    "QDockWidgetTitle",
    "QAbstractItemView",
    "QListView",
    "QHeaderView",
    "QListBox",
    "QComboMenuItem",
    "QComboLineEdit",
    "QSmallFont",
    "QMiniFont",
    "QPushButton",
    "QToolButton",
    "QCheckBox",
    "QRadioButton",
    "QGroupBox",
    "QTabBar",
    "QLineEdit",
    "QTextEdit",
    "QPlainTextEdit",
    "QComboBox",
    "QSpinBox",
    "QTreeView",
    "QTableView",
    "QTabWidget",
    "QDialog",
    "QWidget",
};

class FontKeeper : public QObject {
 public:
  explicit FontKeeper(QApplication* app) : QObject(app) { app->installEventFilter(this); }

  void keep(const QFont& font) {
    font_ = font;
    restore();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Seen for the application and for each control; one check afterwards,
    // once the theme has finished, covers them all.
    const QEvent::Type type = event->type();
    if ((type == QEvent::ApplicationFontChange || type == QEvent::ThemeChange) && !pending_) {
      pending_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            pending_ = false;
            restore();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void restore() {
    bool kept = QApplication::font() == font_;
    for (const char* name : kThemedClasses) kept = kept && QApplication::font(name) == font_;
    // Setting the font for the whole program also drops every per-class font.
    if (!kept) QApplication::setFont(font_);
  }

  QFont font_;
  bool pending_ = false;
};

QPointer<FontKeeper> fontKeeper;

}  // namespace

void keepApplicationFont(const QFont& font) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  if (!fontKeeper) fontKeeper = new FontKeeper(app);
  fontKeeper->keep(font);
}

}  // namespace morvid
