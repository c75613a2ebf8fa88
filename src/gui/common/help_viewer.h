#pragma once

#include <QWidget>

class QTextBrowser;

namespace morvid {

// The help window: the built-in HTML topics, with links between them and a
// contents page.  Escape closes it.
class THelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit THelpViewer(QWidget* parent = nullptr);

  // Topic N, scrolled to its section `anchor` (empty: the top).
  void showTopic(int topic, const QString& anchor = QString());
  void showContents();
  QTextBrowser* browser() const { return browser_; }

  // Gives the window its usual size and puts it beside `caller` (see
  // besideRect), so it covers as little of the calling window as it can and
  // never the control that has the focus when it can help it.
  void placeBeside(const QWidget& caller);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void present();
  QTextBrowser* browser_;
};

// Where a window of `size` (frame included) goes beside the window `caller`
// within the screen `area`, covering none of the caller when the screen has
// room: whole to its right, else to its left, below, above; else narrowed
// into the roomier side, or else shortened into the roomier of below and
// above, when that leaves a window of a useful size.  Beside, its top is level with the caller's top, moved
// up as far as the screen needs; below or above, its left edge is level with
// the caller's.  Without such room it overlaps the caller on the side
// farthest from `focus` (the focused control; the roomier side when none),
// as narrow as it usefully can be.
QRect besideRect(const QRect& caller, const QSize& size, const QRect& area, const QRect& focus = QRect());

}  // namespace morvid
