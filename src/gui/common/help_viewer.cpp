#include "gui/common/help_viewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/common/help.h"

namespace morvid {

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Morvid Calculations Help"));
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(false);
  browser_->setSearchPaths({QStringLiteral(":/help")});

  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  connect(contents, &QPushButton::clicked, this, &THelpViewer::showContents);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  back->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(640, 560);
}

void THelpViewer::showTopic(int topic) {
  const QString res = helpTopicResource(topic);
  if (res.isEmpty()) {
    browser_->setHtml(QStringLiteral("<h2>Help topic %1</h2><p>There is no help for this topic. "
                                     "See the <a href=\"contents.html\">contents</a>.</p>")
                          .arg(topic));
  } else {
    browser_->setSource(QUrl(QStringLiteral("qrc") + res));
  }
  present();
}

void THelpViewer::showContents() {
  browser_->setSource(QUrl(QStringLiteral("qrc") + helpContentsResource()));
  present();
}

void THelpViewer::present() {
  show();
  raise();
  activateWindow();
}

}  // namespace morvid
