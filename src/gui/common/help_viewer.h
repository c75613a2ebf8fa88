#pragma once

#include <QWidget>

class QTextBrowser;

namespace morvid {

// The help window: the built-in HTML topics, with links between them and a
// contents page.
class THelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit THelpViewer(QWidget* parent = nullptr);

  void showTopic(int topic);
  void showContents();
  QTextBrowser* browser() const { return browser_; }

 private:
  void present();
  QTextBrowser* browser_;
};

}  // namespace morvid
