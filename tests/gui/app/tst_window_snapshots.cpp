// Every window of the program as the main menu first opens it (and each
// record editor as its window's menu opens it), every window again with
// example data in it, what its charts draw, and every page it
// prints, upright and on its side, compared line by line with the snapshots
// under tests/gui/snapshots.  A change that should change nothing the user
// sees (a rename, a move of state into a model, controls made at another
// moment) passes untouched; anything else shows as a diff of what moved,
// appeared or went.
//
// To accept a change on screen or paper that is meant, rerun with
// MORVID_UPDATE_SNAPSHOTS=1 (e.g. `MORVID_UPDATE_SNAPSHOTS=1 ctest -R
// gui_tst_window_snapshots`) and review the rewritten files in the diff.
//
// Everything recorded is fixed offscreen at 96 dpi with the program's own
// fonts (fontconfig's metric twins of Arial and Times New Roman, which the
// install script puts in place), so sizes made from text widths, such as the
// menu bars' heights and the report's measured texts, are stable on the
// build machine and in CI.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>

#include "gui/app/form1.h"
#include "gui/common/paint_area.h"
#include "gui/common/window.h"
#include "kit/app_fixture.h"
#include "kit/settings_fixture.h"
#include "kit/snapshot.h"
#include "kit/test_main.h"
#include "kit/window_scenes.h"

using namespace morvid;
using morvid::testing::AppFixture;

namespace {

const QString kSnapshots = QStringLiteral(MORVID_SNAPSHOT_DIR);

// Texts that name a folder of this run only.
QStringList volatileTexts() {
  return {QStringLiteral(MORVID_EXAMPLES_DIR), qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::tempPath()};
}

QString withoutMnemonic(QString caption) { return caption.remove(QLatin1Char('&')).trimmed(); }

// What a user can press to print in `window`: each menu item and each
// button captioned "Print".
QList<QObject*> printCommands(QWidget& window) {
  QList<QObject*> out;
  for (QAction* a : window.findChildren<QAction*>())
    if (!a->menu() && withoutMnemonic(a->text()) == QLatin1String("Print")) out << a;
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (withoutMnemonic(b->text()) == QLatin1String("Print")) out << b;
  return out;
}

void press(QObject* command) {
  if (auto* a = qobject_cast<QAction*>(command))
    a->trigger();
  else if (auto* b = qobject_cast<QAbstractButton*>(command))
    b->click();
}

// The menu items of a menu bar a user can choose, by their captions' path.
QList<QPair<QString, QAction*>> menuItems(const QMenuBar* bar) {
  QList<QPair<QString, QAction*>> items;
  if (!bar) return items;
  std::function<void(const QMenu*, const QString&)> collect = [&](const QMenu* menu, const QString& path) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
      const QString itemPath = path + QLatin1Char('/') + withoutMnemonic(a->text());
      if (a->menu())
        collect(a->menu(), itemPath);
      else
        items.append({itemPath, a});
    }
  };
  for (const QAction* a : bar->actions())
    if (a->menu() && a->isEnabled() && a->isVisible()) collect(a->menu(), withoutMnemonic(a->text()));
  return items;
}

// The window's own menu bar, if it has one.
const QMenuBar* menuBarOf(const QWidget& window) {
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
    if (bar->window() == &window) return bar;
  return nullptr;
}

QAction* menuItem(const QWidget& window, const QString& path) {
  for (const auto& [itemPath, a] : menuItems(menuBarOf(window)))
    if (itemPath == path) return a;
  return nullptr;
}

// Chooses `item` as the user does and runs `whileShown` on the program
// window it shows, modal or not, once that window is active; returns false
// when it shows none.
bool openWith(AppFixture& f, QAction* item, const std::function<void(QWidget&)>& whileShown) {
  bool shown = false;
  const qsizetype scripts = f.services.modalScripts.size();
  f.services.modalScripts << [&](QDialog& d) {
    shown = true;
    if (!QTest::qWaitForWindowActive(&d)) qWarning() << d.objectName() << "did not become active";
    whileShown(d);
  };
  QList<QWidget*> shownBefore;
  for (QWidget* w : f.app->windows())
    if (w->isVisible()) shownBefore << w;
  item->trigger();
  if (f.services.modalScripts.size() > scripts) f.services.modalScripts.removeLast();
  for (QWidget* w : f.app->windows()) {
    if (!w->isVisible() || shownBefore.contains(w)) continue;
    shown = true;
    if (!QTest::qWaitForWindowActive(w)) qWarning() << w->objectName() << "did not become active";
    whileShown(*w);
    w->hide();
  }
  return shown;
}

// A program just started, on an empty settings file as at the first start.
struct StartedProgram {
  StartedProgram() {
    QFile::remove(settingsFilePath());
    f = std::make_unique<AppFixture>();
    f->w.Form1->show();
    if (!QTest::qWaitForWindowExposed(f->w.Form1)) qWarning() << "the main window did not show";
  }
  ~StartedProgram() {
    f.reset();
    // What the windows wrote as they closed is not left for the next start.
    QFile::remove(settingsFilePath());
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  std::unique_ptr<AppFixture> f;
};

void verifySnapshot(const QString& name, const QStringList& lines) {
  const QString diff = testing::compareWithSnapshot(kSnapshots, name, lines);
  QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// A chart or page: the same when it paints alike.
void verifyDrawingSnapshot(const QString& name, const QStringList& lines) {
  const QString diff = testing::compareDrawingWithSnapshot(kSnapshots, name, lines);
  QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

}  // namespace

class TestWindowSnapshots : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<AppFixture> f;

  // The program with example data in every window, made once for the
  // tests that follow.
  AppFixture& staged() {
    if (!f) {
      f = std::make_unique<AppFixture>();
      testing::stageExampleScenes(*f);
      if (!f->services.errors.isEmpty()) qWarning() << f->services.errors;
      f->services.clear();
    }
    return *f;
  }

  QWidget* window(const QString& name) const {
    for (QWidget* w : f->app->windows())
      if (w->objectName() == name) return w;
    return nullptr;
  }

 private slots:
  // Each window as the main menu first opens it in a program just started,
  // its controls made at that first showing.
  void openedFromTheMenu_data() {
    QTest::addColumn<QString>("item");
    const StartedProgram started;
    for (const auto& [path, action] : menuItems(menuBarOf(*started.f->w.Form1)))
      QTest::newRow(qPrintable(path)) << path;
  }

  void openedFromTheMenu() {
    QFETCH(QString, item);
    const StartedProgram started;
    AppFixture& p = *started.f;
    QAction* action = menuItem(*p.w.Form1, item);
    QVERIFY(action);
    QStringList lines;
    // Help and Exit open no window of the program (the main window's tests
    // check what they do).
    if (!openWith(p, action, [&](QWidget& w) { lines = testing::dumpWindow(w, volatileTexts()); })) return;
    for (const QString& e : p.services.errors) lines << QStringLiteral("error box: ") + e;
    verifySnapshot(lines.front().section(QLatin1Char(' '), 2, 2) + QStringLiteral(".opened.txt"), lines);
  }

  // Each window that another window's menu opens (the record editors), as it
  // first opens in a program just started.
  void openedFromAWindow_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("subitem");
    const StartedProgram started;
    AppFixture& p = *started.f;
    for (const auto& [path, action] : menuItems(menuBarOf(*p.w.Form1))) {
      QStringList subitems;
      openWith(p, action, [&](QWidget& w) {
        for (const auto& [subpath, subaction] : menuItems(menuBarOf(w))) subitems << subpath;
      });
      for (const QString& subpath : subitems)
        QTest::newRow(qPrintable(path + QStringLiteral(" > ") + subpath)) << path << subpath;
    }
  }

  void openedFromAWindow() {
    QFETCH(QString, item);
    QFETCH(QString, subitem);
    const StartedProgram started;
    AppFixture& p = *started.f;
    QStringList lines;
    QString opener;
    const bool opened = openWith(p, menuItem(*p.w.Form1, item), [&](QWidget& w) {
      opener = w.objectName();
      QAction* sub = menuItem(w, subitem);
      if (!sub) return;
      openWith(p, sub, [&](QWidget& editor) {
        if (&editor != &w) lines = testing::dumpWindow(editor, volatileTexts());
      });
    });
    QVERIFY(opened);
    if (lines.isEmpty()) return;  // the item opens no other window
    for (const QString& e : p.services.errors) lines << QStringLiteral("error box: ") + e;
    // New and Edit may open the same editor differently: each item has its own.
    QString by = opener + QLatin1Char(' ') + subitem;
    by.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    verifySnapshot(
        lines.front().section(QLatin1Char(' '), 2, 2) + QStringLiteral(".opened-by-") + by + QStringLiteral(".txt"),
        lines);
  }

  // The windows as the program makes them, in its order.
  // The windows as the program makes them, in its order.
  void everyWindow_data() {
    QTest::addColumn<QString>("name");
    for (QWidget* w : staged().app->windows()) QTest::newRow(qPrintable(w->objectName())) << w->objectName();
  }

  void everyWindow() {
    QFETCH(QString, name);
    QWidget* w = window(name);
    QVERIFY(w);
    f->services.clear();
    if (auto* form = qobject_cast<TFormBase*>(w))
      form->showModeless();
    else
      w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QStringList lines = testing::dumpWindow(*w, volatileTexts());
    for (const QString& e : f->services.errors) lines << QStringLiteral("error box: ") + e;
    // Hidden, not closed: closing the main window would end the program.
    w->hide();
    verifySnapshot(name + QStringLiteral(".txt"), lines);
  }

  // What each chart and drawing of a window draws at its size on screen.
  void everyDrawing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("area");
    for (QWidget* w : staged().app->windows()) {
      if (auto* form = qobject_cast<TFormBase*>(w)) form->ensureBuilt();
      for (const TPaintArea* area : w->findChildren<TPaintArea*>())
        QTest::newRow(qPrintable(w->objectName() + QLatin1Char(' ') + area->objectName()))
            << w->objectName() << area->objectName();
    }
  }

  void everyDrawing() {
    QFETCH(QString, name);
    QFETCH(QString, area);
    QWidget* w = window(name);
    QVERIFY(w);
    auto* drawing = w->findChild<TPaintArea*>(area);
    QVERIFY(drawing);
    f->services.clear();
    RecordedDrawing canvas;
    canvas.recordArea(*drawing);
    QVERIFY2(f->services.errors.isEmpty(), qPrintable(f->services.errors.join(QLatin1Char('\n'))));
    QStringList lines{QStringLiteral("size %1x%2").arg(drawing->width()).arg(drawing->height())};
    lines << testing::dumpDrawing(canvas);
    verifyDrawingSnapshot(name + QLatin1Char('.') + area + QStringLiteral(".txt"), lines);
  }

  // Each page a window prints, upright and on its side, as a user prints it
  // (the busbar rating window's Print prints nothing, and says so).
  void everyReport_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("landscape");
    for (QWidget* w : staged().app->windows()) {
      if (auto* form = qobject_cast<TFormBase*>(w)) form->ensureBuilt();
      const qsizetype commands = printCommands(*w).size();
      if (commands == 0) continue;
      QVERIFY2(commands == 1, qPrintable(w->objectName()));
      for (const bool landscape : {false, true})
        QTest::newRow(
            qPrintable(w->objectName() + (landscape ? QStringLiteral(" landscape") : QStringLiteral(" portrait"))))
            << w->objectName() << landscape;
    }
  }

  void everyReport() {
    QFETCH(QString, name);
    QFETCH(bool, landscape);
    QWidget* w = window(name);
    QVERIFY(w);
    f->services.clear();
    // A4 at 600 dpi, as the printer set-up gives it.
    f->services.pageDpi = 600;
    f->services.pageWidth = landscape ? 6600 : 4800;
    f->services.pageHeight = landscape ? 4800 : 6600;
    press(printCommands(*w).front());
    QVERIFY2(f->services.errors.isEmpty(), qPrintable(f->services.errors.join(QLatin1Char('\n'))));
    QStringList lines{QStringLiteral("page %1x%2 at %3 dpi")
                          .arg(f->services.pageWidth)
                          .arg(f->services.pageHeight)
                          .arg(f->services.pageDpi)};
    if (f->services.documentsEnded.isEmpty()) lines << QStringLiteral("nothing printed");
    for (const QString& d : f->services.documentsEnded) lines << QStringLiteral("document ") + d;
    if (f->services.lastDrawing) lines << testing::dumpDrawing(*f->services.lastDrawing);
    verifyDrawingSnapshot(
        name + (landscape ? QStringLiteral(".report-landscape.txt") : QStringLiteral(".report-portrait.txt")), lines);
  }

  void cleanupTestCase() { f.reset(); }

  void theDiffShowsWhatChanged() {
    const QStringList before = QStringLiteral("a b c d e f g h i j k l m n o").split(QLatin1Char(' '));
    QStringList after = before;
    after[1] = QStringLiteral("B");
    after.insert(12, QStringLiteral("new"));
    QCOMPARE(testing::lineDiff(before, after),
             QStringLiteral(" a\n-b\n+B\n c\n d\n e\n...\n j\n k\n l\n+new\n m\n n\n o"));
    QCOMPARE(testing::lineDiff(before, before), QString());
  }
};

MORVID_TEST_MAIN(TestWindowSnapshots)
#include "tst_window_snapshots.moc"
