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
  // besideRect), so it covers as little of the calling window as it can.
  void placeBeside(const QWidget& caller);

 private:
  void present();
  QTextBrowser* browser_;
};

// Where a window of `size` (frame included) goes beside the window `caller`
// within the screen `area`: to its right, else to its left; when it fits on
// neither side, on the roomier side, narrowed to the room there but no
// narrower than `minWidth`, overlapping the caller only as far as that needs.
// Its top is level with the caller's top, moved up as far as the screen needs.
QRect besideRect(const QRect& caller, const QSize& size, const QRect& area, int minWidth = 360);

}  // namespace morvid
