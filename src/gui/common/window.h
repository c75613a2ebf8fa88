#pragma once

#include <QDialog>
#include <exception>
#include <functional>
#include <utility>

class QMenuBar;

namespace morvid {

enum class Showing { Modeless, Modal };

// The base of every calculator and editor window.  A window is created once
// at start and lives for the run: closing it only hides it, so the next
// showing finds its fields as the user left them.  It opens centred on the
// screen, with a fixed border unless made sizeable, and is shown either
// modeless (shown and brought to the front) or modal (through the services,
// with a nested event loop).  F1 opens the help context of the focused
// control or of its nearest parent that has one.  Enter presses the focused
// push button; Escape closes a modal window, Ctrl+W any, as its close box does.
class TFormBase : public QDialog {
  Q_OBJECT

 public:
  explicit TFormBase(QWidget* parent = nullptr);
  ~TFormBase() override;

  // The client area, below the menu bar when there is one.  Controls are its
  // children.
  QWidget* client() const { return client_; }
  // The window's own menu bar, made on first use.
  QMenuBar* menuBar();

  void setClientSize(int width, int height);
  // A sizeable window can be resized by the user; the default border is fixed.
  void setSizeable(bool sizeable);

  // Centres the window on the screen the first time it is shown, or puts its
  // top-left corner at a fixed screen position when one is set.
  void placeOnScreen();
  void setScreenPosition(const QPoint& topLeft);
  void showModeless();
  int showModal();

  // How the main menu opens the window: the window makes its controls if
  // still waiting, readies itself (openingFromMenu), shows, and, for a modal
  // showing, once it is closed however it was closed, finishes
  // (closedFromMenu).  A fault while readying leaves the window unshown.
  void openFromMenu(Showing showing);

  // The help topic F1 would open now (0: none).
  int currentHelpContext() const;

  // Makes the window's controls now if they are still waiting for their
  // first use.  Showing the window and opening it from the menu call it; so
  // does an entry point another window uses before showing this one (an
  // editor's edit()).
  void ensureBuilt() const;
  bool isBuilt() const { return !build_; }
  void setVisible(bool visible) override;

 protected:
  // Makes the controls at once, or, for a window created inside a
  // DeferredControls scope, at its first showing or first use.  The window's
  // data (records, remembered values) are set in its constructor either way,
  // so what a window reads at creation does not depend on when its controls
  // are made.
  void buildControls(std::function<void()> build);
  // The window's own steps around a menu opening; none by default.
  virtual void openingFromMenu() {}
  virtual void closedFromMenu() {}
  void keyPressEvent(QKeyEvent* event) override;

  // Runs what the window does as it is shown, as guard() does, except that
  // the error box of a failure waits until the window is on the screen: an
  // error box must have its window behind it.
  template <class F>
  void guardShowing(F&& handler) {
    try {
      std::forward<F>(handler)();
    } catch (const std::exception& e) {
      errorBoxOnceShown(QString::fromUtf8(e.what()));
    } catch (...) {
      errorBoxOnceShown(QStringLiteral("Unknown error"));
    }
  }
  void errorBoxOnceShown(const QString& message);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applySize();
  void keyTheMenus() const;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  int clientWidth_ = 0, clientHeight_ = 0;
  bool sizeable_ = false;
  bool placed_ = false;
  bool fixedPosition_ = false;
  bool shownModal_ = false;  // inside showModal
  QPoint position_;
  QString pendingError_;  // shown once the window is on the screen
  // Mutable: making the controls on first use does not change what the
  // window holds, so const readers of its controls may do it.
  mutable std::function<void()> build_;
};

// While one lives, the windows created make their controls on first use.
// The program starts with twenty-odd windows of which the user opens a few;
// making every control of every one before the main window appears would
// slow the start for nothing.
class DeferredControls {
 public:
  DeferredControls();
  ~DeferredControls();
  DeferredControls(const DeferredControls&) = delete;
  DeferredControls& operator=(const DeferredControls&) = delete;

 private:
  bool previous_;
};

// Moves a top-level window to the centre of the screen.
void centreOnScreen(QWidget& window);

}  // namespace morvid
