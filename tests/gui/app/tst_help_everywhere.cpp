// F1 on any control of any window opens a topic about that control, at its
// own section, and the built-in help holds together: every topic a window
// names exists, every section it opens is there, every link resolves and the
// contents page lists every topic.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <map>
#include <set>

#include "gui/app/form1.h"
#include "gui/common/help.h"
#include "gui/common/help_viewer.h"
#include "gui/common/window.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;

namespace {

// A help page as Qt reads it: its anchors and the links it makes.
struct HelpPage {
  std::set<QString> anchors;
  QStringList links;
};

HelpPage readHelpPage(const QString& resource) {
  HelpPage page;
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return page;
  QTextDocument doc;
  doc.setHtml(QString::fromUtf8(file.readAll()));
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      for (const QString& name : format.anchorNames()) page.anchors.insert(name);
      if (format.isAnchor() && !format.anchorHref().isEmpty()) page.links << format.anchorHref();
    }
  }
  return page;
}

// Every help page built in, by file name.
std::map<QString, HelpPage> allHelpPages() {
  std::map<QString, HelpPage> pages;
  const QDir dir(QStringLiteral(":/help"));
  for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files))
    pages[name] = readHelpPage(dir.filePath(name));
  return pages;
}

QString topicPage(int topic) { return QStringLiteral("topic%1.html").arg(topic); }

// The program's windows as it made them: the main window and every window
// of its own class at the top level.
QList<QWidget*> programWindows() {
  QList<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<TFormBase*>(w) || qobject_cast<TForm1*>(w)) windows << w;
  }
  std::sort(windows.begin(), windows.end(),
            [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
  return windows;
}

void makeControls(QWidget* window) {
  if (auto* form = qobject_cast<TFormBase*>(window)) form->ensureBuilt();
}

QString describe(const QWidget* control) {
  const QString name =
      control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : control->objectName();
  const QWidget* parent = control->parentWidget();
  if (auto* button = qobject_cast<const QAbstractButton*>(control); button && parent && control->objectName().isEmpty())
    return parent->objectName() + QLatin1Char('/') + button->text();
  return control->window()->objectName() + QLatin1Char('/') + name;
}

}  // namespace

class TestHelpEverywhere : public QObject {
  Q_OBJECT

  std::unique_ptr<AppFixture> f;

 private slots:
  void init() { f = std::make_unique<AppFixture>(); }
  void cleanup() { f.reset(); }

  // F1 on every control that can hold the focus, in every window the
  // program makes, opens an existing topic at an existing section.
  void f1OnEveryControlOpensItsTopic() {
    const std::map<QString, HelpPage> pages = allHelpPages();
    const QList<QWidget*> windows = programWindows();
    QVERIFY(windows.size() >= 22);
    int pressed = 0;
    for (QWidget* window : windows) {
      makeControls(window);
      window->show();
      window->activateWindow();
      QVERIFY2(QTest::qWaitForWindowActive(window), qPrintable(window->objectName()));
      QList<QWidget*> controls{window};
      for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->focusPolicy() != Qt::NoFocus && c->window() == window && c->isVisibleTo(window)) controls << c;
      }
      for (QWidget* control : controls) {
        const QString what = describe(control);
        HelpTarget target;
        if (control != window && control->isEnabled()) control->setFocus(Qt::TabFocusReason);
        if (control != window && QApplication::focusWidget() == control) {
          f->services.clear();
          QTest::keyClick(control, Qt::Key_F1);
          QVERIFY2(f->services.helpTopics.size() == 1, qPrintable(what + QStringLiteral(": F1 opened nothing")));
          target = {f->services.helpTopics[0].second, f->services.helpSections[0]};
          ++pressed;
        } else {
          // The window itself, or a control that cannot hold the focus now
          // (one of an inactive group): what F1 would open once it does.
          target = effectiveHelpTarget(control);
        }
        QVERIFY2(target.topic != 0, qPrintable(what + QStringLiteral(": no topic")));
        const auto page = pages.find(topicPage(target.topic));
        QVERIFY2(page != pages.end(), qPrintable(what + QStringLiteral(": no page for topic %1").arg(target.topic)));
        QVERIFY2(target.section.isEmpty() || page->second.anchors.count(target.section),
                 qPrintable(what +
                            QStringLiteral(": topic %1 has no section \"%2\"").arg(target.topic).arg(target.section)));
      }
      window->hide();
    }
    // The walk reached the controls themselves, not only their windows.
    QVERIFY(pressed > 100);
  }

  // Every context set anywhere in a window, focusable or not, names a topic
  // of the built-in help.
  void everyContextNamesATopic() {
    const std::map<QString, HelpPage> pages = allHelpPages();
    for (QWidget* window : programWindows()) {
      makeControls(window);
      QList<QWidget*> widgets = window->findChildren<QWidget*>();
      widgets << window;
      for (const QWidget* w : widgets) {
        const HelpTarget target = effectiveHelpTarget(w);
        if (!target.topic) continue;
        const auto page = pages.find(topicPage(target.topic));
        QVERIFY2(page != pages.end(), qPrintable(describe(w)));
        QVERIFY2(target.section.isEmpty() || page->second.anchors.count(target.section), qPrintable(describe(w)));
      }
    }
  }

  // Controls that share a long topic open it at their own section, not at
  // its top.
  void sharedTopicsOpenAtTheControlsSection_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("section");
    QTest::newRow("cable drop length") << "CabVoltDrop"
                                       << "cablength"
                                       << "length";
    QTest::newRow("cable drop current") << "CabVoltDrop"
                                        << "cabCurrent"
                                        << "current";
    QTest::newRow("cable drop circuit") << "CabVoltDrop"
                                        << "ThreePhase"
                                        << "circuit";
    QTest::newRow("cable drop size") << "CabVoltDrop"
                                     << "CableSize"
                                     << "size";
    QTest::newRow("motor power") << "EditMotorData"
                                 << "Power"
                                 << "power";
    QTest::newRow("motor power unit") << "EditMotorData"
                                      << "SelectHP"
                                      << "power";
  }
  void sharedTopicsOpenAtTheControlsSection() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, section);
    QWidget* w = nullptr;
    for (QWidget* candidate : programWindows())
      if (candidate->objectName() == window) w = candidate;
    QVERIFY(w);
    makeControls(w);
    auto* c = w->findChild<QWidget*>(control);
    QVERIFY(c);
    QCOMPARE(effectiveHelpTarget(c).section, section);
  }

  // The links of every page lead to a page and a section that exist, and the
  // contents page lists every topic.
  void linksResolveAndContentsListsEveryTopic() {
    const std::map<QString, HelpPage> pages = allHelpPages();
    QVERIFY(pages.count(QStringLiteral("contents.html")));
    for (const auto& [name, page] : pages) {
      for (const QString& link : page.links) {
        const QUrl url(link);
        QVERIFY2(url.scheme().isEmpty(), qPrintable(name + QStringLiteral(": leads outside: ") + link));
        const QString target = url.path().isEmpty() ? name : url.path();
        const auto linked = pages.find(target);
        QVERIFY2(linked != pages.end(), qPrintable(name + QStringLiteral(": no page ") + link));
        QVERIFY2(!url.hasFragment() || linked->second.anchors.count(url.fragment()),
                 qPrintable(name + QStringLiteral(": no section ") + link));
      }
    }
    QStringList listed;
    for (const QString& link : pages.at(QStringLiteral("contents.html")).links) listed << QUrl(link).path();
    for (const auto& [name, page] : pages) {
      if (name != QStringLiteral("contents.html"))
        QVERIFY2(listed.contains(name), qPrintable(name + QStringLiteral(" is not in the contents")));
    }
  }

  // The viewer scrolls to the section asked for.
  void viewerOpensTheSection() {
    THelpViewer viewer;
    viewer.showTopic(21, QStringLiteral("length"));
    QCOMPARE(viewer.browser()->source().fragment(), QStringLiteral("length"));
    QVERIFY(viewer.browser()->source().path().endsWith(QStringLiteral("topic21.html")));
    viewer.showTopic(2);
    QVERIFY(!viewer.browser()->source().hasFragment());
  }
};

MORVID_TEST_MAIN(TestHelpEverywhere)
#include "tst_help_everywhere.moc"
