/*
 * Exercises the main window and the behaviour every window shares, each test starting from a fresh
 * AppFixture that init makes and cleanup destroys. The fixture's services record errors, modal
 * dialogs, help calls and file dialogs; modalScripts run while a modal dialog is up, so a test can
 * drive the dialog and read its state before it closes. The tests cover the start-up state, the
 * menu structure and its access keys, keyboard closing, menu bar width, busbar rating seeding,
 * what each menu item opens, the help commands, the about box, window placement, client areas,
 * refusal of a decimal comma, and Exit.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <functional>

#include "gui/app/about_box.h"
#include "gui/app/form1.h"
#include "gui/busbar/bb_rating.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/window.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;

class TestForm1 : public QObject {
  Q_OBJECT

 private:
  // One fixture per test; resetting it in cleanup destroys every window before the next test
  // begins.
  std::unique_ptr<AppFixture> f;

  // Lists each action as "objectName:text", with "-" for separators; a disabled item is marked
  // only while visible, and any hidden item is marked "[hidden]", e.g. "Enclosure1:&Enclosure
  // [hidden]".
  static QStringList itemsOf(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) {
      QString entry = a->objectName() + QLatin1Char(':') + (a->isSeparator() ? QStringLiteral("-") : a->text());
      if (!a->isEnabled() && a->isVisible()) entry += QStringLiteral(" [disabled]");
      if (!a->isVisible()) entry += QStringLiteral(" [hidden]");
      out << entry;
    }
    return out;
  }

 private slots:
  void init() { f = std::make_unique<AppFixture>(); }
  void cleanup() { f.reset(); }

  void startUp() {
    // The title captions the error box; Qt's display name stays unset (it
    // then falls back to the application name), so Qt appends nothing to the
    // windows' titles.
    QCOMPARE(applicationTitle(), QStringLiteral("Morvid Calculations"));
    // With the display name unset, Qt reports the application name for it, so the two are equal.
    QCOMPARE(QApplication::applicationDisplayName(), QApplication::applicationName());
    QCOMPARE(helpFile(), QStringLiteral("C:\\MORVID\\MORVID32\\MORVID.HLP"));
    const auto windows = f->app->windows();
    // At least three windows exist, the main window is listed first, and nothing is shown before a
    // test asks for it.
    QVERIFY(windows.size() >= 3);
    QCOMPARE(windows.front(), static_cast<QWidget*>(f->w.Form1));
    for (QWidget* w : windows) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    // Each window is made once, under a name of its own (its snapshot is
    // filed under it).
    QStringList names;
    for (QWidget* w : windows) {
      // Names must be non-empty and unique, since later lookups and snapshots go by object name.
      QVERIFY2(!w->objectName().isEmpty() && !names.contains(w->objectName()), qPrintable(w->objectName()));
      names << w->objectName();
    }
  }

  // A normal start prints nothing on standard error: every window is made and
  // the main window shown without a single message from Qt.
  void aNormalStartIsSilent() {
    // Drops the fixture made by init so that the start being observed happens entirely inside the
    // capture.
    f.reset();
    // Static because the handler lambda must capture nothing to convert to a QtMessageHandler
    // function pointer.
    static QStringList messages;
    messages.clear();
    struct Capture {
      // The previous handler is kept and put back by the destructor, which also runs if a QVERIFY
      // inside the block returns early.
      QtMessageHandler previous =
          qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            // The offscreen platform of the tests lacks what a real display
            // offers and says so; the end-to-end test checks the real one.
            if (!message.startsWith(QLatin1String("This plugin does not support"))) messages << message;
          });
      ~Capture() { qInstallMessageHandler(previous); }
    };
    {
      const Capture capture;
      AppFixture started;
      started.w.Form1->show();
      QVERIFY(QTest::qWaitForWindowExposed(started.w.Form1));
    }
    // Checked only after the capture has gone, so a failure report is printed through the restored
    // handler.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
  }

  void mainWindow() {
    TForm1* m = f->w.Form1;
    // The title keeps its two leading spaces, and the central widget keeps its designed 479 by 243
    // pixels.
    QCOMPARE(m->windowTitle(), QStringLiteral("  Morvid Calculations"));
    QCOMPARE(m->centralWidget()->size(), QSize(479, 243));
    QVERIFY(!(m->windowFlags() & Qt::WindowMaximizeButtonHint));
    auto* heading = m->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(heading->text(), QStringLiteral("Electrical"));
    QCOMPARE(heading->font().pixelSize(), 32);
    QVERIFY(heading->font().bold());
    QCOMPARE(m->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Calculations"));
  }

  void theWholeMenu() {
    TForm1* m = f->w.Form1;
    QStringList bar;
    // Each top-level action is expected to carry a menu; the entry pairs that menu's object name
    // with the title.
    for (const QAction* a : m->menuBar()->actions()) bar << a->menu()->objectName() + QLatin1Char(':') + a->text();
    QCOMPARE(bar, QStringList({QStringLiteral("Calculate1:&Busbar"), QStringLiteral("Cable1:&Cable"),
                               QStringLiteral("PowerFactor1:&PowerFactor"),
                               QStringLiteral("MotorStarting1:&Motor Starting"), QStringLiteral("Fan1:&Ventilation"),
                               QStringLiteral("Conversion:C&onversions"), QStringLiteral("Help1:&Help")}));
    QCOMPARE(itemsOf(m->busbarMenu),
             QStringList({QStringLiteral("Rating1:&Rating"), QStringLiteral("Dissipation1:&Dissipation/Time Constant"),
                          QStringLiteral("VoltageDrop1:&Voltage Drop"), QStringLiteral("N1:-"),
                          QStringLiteral("Exit1:&Exit")}));
    QCOMPARE(itemsOf(m->cableMenu),
             QStringList({QStringLiteral("Cable_Rating:&Rating"), QStringLiteral("VoltageDrop2:&Voltage Drop")}));
    QCOMPARE(itemsOf(m->powerFactorMenu),
             QStringList({QStringLiteral("Calculate2:Calculate &Static correction"),
                          QStringLiteral("CalculateBulkCorrection1Action:Calculate &Bulk Correction"),
                          QStringLiteral("About2:About &pf correction")}));
    QCOMPARE(itemsOf(m->bulkCorrectionMenu), QStringList({QStringLiteral("PFKnown1:&PF Known"),
                                                          QStringLiteral("KWKVAKnown1:&KW/KVA Known [disabled]")}));
    QCOMPARE(itemsOf(m->motorStartingMenu), QStringList({QStringLiteral("Old1:&Start Current")}));
    QCOMPARE(itemsOf(m->fanMenu), QStringList({QStringLiteral("CoolingFan1:&Cooling Fan"),
                                               QStringLiteral("Enclosure1:&Enclosure [hidden]")}));
    QCOMPARE(
        itemsOf(m->conversionMenu),
        QStringList({QStringLiteral("Area:&Area"), QStringLiteral("Flow1:&Flow"), QStringLiteral("Linear1:&Length"),
                     QStringLiteral("Mass1:&Mass"), QStringLiteral("Pressure1:&Pressure"),
                     QStringLiteral("Torque1:&Torque"), QStringLiteral("Volume:&Volume")}));
    QCOMPARE(itemsOf(m->helpMenu),
             QStringList({QStringLiteral("Contents1:&Contents"), QStringLiteral("Introduction1:&Introduction"),
                          QStringLiteral("N2:-"), QStringLiteral("About1:&About")}));
  }

  // Every menu title and item of every window has an access key of its own
  // within its menu, so the keyboard reaches every command; only a caption
  // whose every letter and digit is another item's key has none (the soft
  // starter's nine percentages share six digits).
  void everyMenuHasUniqueAccessKeys() {
    // A std::function rather than a plain lambda so that it can call itself for submenus, each
    // submenu level collecting its own list of keys.
    const std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& actions,
                                                                                  const QString& where) {
      QStringList keys, unmarked;
      for (const QAction* a : actions) {
        if (a->isSeparator()) continue;
        const QString caption = a->text();
        // The key is the character after the first '&' that is followed by something other than
        // another '&'.
        const qsizetype mark = caption.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (mark < 0) {
          unmarked << caption;
          continue;
        }
        // Upper-cased, so "&a" and "&A" in the same menu count as the same key.
        const QString key = caption.mid(mark + 1, 1).toUpper();
        QVERIFY2(!keys.contains(key), qPrintable(where + QStringLiteral(": ") + caption));
        keys << key;
        if (a->menu()) check(a->menu()->actions(), where + QStringLiteral(" > ") + caption);
      }
      // A caption with no key passes only when each of its letters and digits is already some
      // marked item's key in the same menu; "50%" passes if 5 and 0 are both taken.
      for (const QString& caption : unmarked)
        for (const QChar c : caption)
          if (c.isLetterOrNumber())
            QVERIFY2(keys.contains(QString(c.toUpper())), qPrintable(where + QStringLiteral(": ") + caption));
    };
    for (QWidget* window : f->app->windows()) {
      // Windows that make their controls on first use have no menu bar until built, so each one is
      // built before being searched.
      if (auto* form = qobject_cast<TFormBase*>(window)) form->ensureBuilt();
      for (QMenuBar* bar : window->findChildren<QMenuBar*>()) check(bar->actions(), window->objectName());
    }
  }

  // Alt and a title's key opens that menu.
  void altAndTheKeyOpensTheMenu() {
    TForm1* m = f->w.Form1;
    m->show();
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    // Alt+M matches the "&Motor Starting" title.
    QTest::keyClick(m, Qt::Key_M, Qt::AltModifier);
    QVERIFY(m->motorStartingMenu->isVisible());
    m->motorStartingMenu->close();
  }

  // Every window but the main one closes with the desktop's close shortcut;
  // Escape leaves a modeless one open, as before.
  void ctrlWClosesEveryWindow() {
    // Each window is shown modeless and activated, and keys go to its focus widget or to the
    // window itself when nothing has focus.
    for (QWidget* widget : f->app->windows()) {
      auto* window = qobject_cast<TFormBase*>(widget);
      if (!window) continue;
      const QString name = window->objectName();
      window->showModeless();
      QVERIFY(QTest::qWaitForWindowActive(window));
      QWidget* target = window->focusWidget() ? window->focusWidget() : window;
      // The about box is left with Escape as with its button.
      if (window != f->w.AboutBox) {
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY2(window->isVisible(), qPrintable(name));
      }
      QTest::keyClick(target, Qt::Key_W, Qt::ControlModifier);
      QVERIFY2(!window->isVisible(), qPrintable(name));
    }
    QVERIFY(f->services.errors.isEmpty());
  }

  // Every title has room on the bar; the window keeps its designed width
  // unless a larger menu font needs more, and then widens just so far.
  void theWholeMenuBarFitsTheWindow_data() {
    // Zero means the bar keeps the program's font; 22 forces a larger pixel size.
    QTest::addColumn<int>("menuFontPixels");  // 0: the program's own font
    QTest::newRow("program's font") << 0;
    QTest::newRow("larger menu font") << 22;
  }
  void theWholeMenuBarFitsTheWindow() {
    QFETCH(int, menuFontPixels);
    TForm1* m = f->w.Form1;
    QMenuBar* bar = m->menuBar();
    // Set before show so that the first layout already uses the larger font.
    if (menuFontPixels) {
      QFont big = bar->font();
      big.setPixelSize(menuFontPixels);
      bar->setFont(big);
    }
    m->show();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    int right = 0;
    for (QAction* a : bar->actions()) {
      const QRect r = bar->actionGeometry(a);
      // Every title gets a non-empty rectangle that ends inside the bar; right tracks the furthest
      // edge to measure the slack left over.
      QVERIFY2(!r.isEmpty() && r.right() < bar->width(), qPrintable(a->text()));
      right = std::max(right, r.right());
    }
    if (!menuFontPixels) {
      QCOMPARE(m->centralWidget()->width(), 479);
    } else {
      QVERIFY(m->centralWidget()->width() > 479);
      // With the larger font the window grows, but by less than 40 pixels more than the widest
      // title needs.
      QVERIFY2(bar->width() - right < 40, qPrintable(QString::number(bar->width() - right)));  // no more than needed
    }
    // The window is exactly as wide as its central widget.
    QCOMPARE(m->width(), m->centralWidget()->width());
  }

  void busbarRatingIsSeededEachTime() {
    TBBRating* r = f->w.BBRating;
    f->w.Form1->busbarRatingItem->trigger();
    QVERIFY(r->isVisible());
    // The focus arriving with the shown window leaves the results in place.
    QVERIFY(QTest::qWaitForWindowActive(r));
    QVERIFY(r->focusWidget());
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    QCOMPARE(r->AlRating->text(), QStringLiteral("101.2"));
    QCOMPARE(r->CuRating->text(), QStringLiteral("168.4"));

    // The user's edits to width go; the ambient and units stay.
    r->bwidth->setValue(20);
    r->bAmbTemp->setValue(30);
    r->close();
    f->w.Form1->busbarRatingItem->trigger();
    QCOMPARE(r->bwidth->text(), QStringLiteral("12.0"));
    QCOMPARE(r->bAmbTemp->text(), QStringLiteral("30"));
    QCOMPARE(r->AlRating->text(), QStringLiteral("116.9"));

    // Seeds are not converted: in inches the bar is 12 in by 3 in.
    r->metricSection->click();
    f->w.Form1->busbarRatingItem->trigger();
    QCOMPARE(r->bwidth->text(), QStringLiteral("12.000"));
    QCOMPARE(r->bthickness->text(), QStringLiteral("3.000"));
    QVERIFY(f->services.errors.isEmpty());
  }

  // What each item of the main menu does, as the user finds it: the window
  // it shows (by its title) and whether it waits for that window, the help
  // it opens, the help file F1 then uses, or the end of the program.  Every
  // item the user can choose is in the table, so an item that does nothing
  // or opens another window fails.
  void everyMenuItemOpensWhatItSays() {
    // Shown first so that Exit hiding the main window can be detected.
    TForm1* m = f->w.Form1;
    m->show();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    QStringList done;
    QList<QPair<QString, QAction*>> items;
    // Walks submenus recursively, skipping separators and disabled or hidden items; paths drop '&'
    // and lose their leading '/', giving e.g. "Busbar/Rating".
    std::function<void(const QMenu*, const QString&)> collect = [&](const QMenu* menu, const QString& path) {
      for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
        const QString itemPath = path + QLatin1Char('/') + QString(a->text()).remove(QLatin1Char('&'));
        if (a->menu())
          collect(a->menu(), itemPath);
        else
          items.append({itemPath.mid(1), a});
      }
    };
    for (const QAction* a : m->menuBar()->actions())
      if (a->menu() && a->isEnabled() && a->isVisible())
        collect(a->menu(), QLatin1Char('/') + QString(a->text()).remove(QLatin1Char('&')));

    // For each item, the windows already visible are noted, services are cleared and the help file
    // set to a marker, so everything recorded afterwards comes from this item alone.
    for (const auto& [path, item] : items) {
      QList<QWidget*> shownBefore;
      for (QWidget* w : f->app->windows())
        if (w->isVisible()) shownBefore << w;
      f->services.clear();
      setHelpFile(QStringLiteral("elsewhere"));
      item->trigger();
      QStringList what;
      for (QWidget* w : f->app->windows()) {
        // Each newly shown window is listed and then hidden, so it does not count against the next
        // item.
        if (w->isVisible() && !shownBefore.contains(w)) {
          what << QStringLiteral("shows \"%1\"").arg(w->windowTitle());
          w->hide();
        }
      }
      for (const QPointer<QDialog>& d : f->services.modalShown)
        what << QStringLiteral("waits for \"%1\"").arg(d->windowTitle());
      for (const auto& [file, topic] : f->services.helpTopics)
        what << QStringLiteral("help topic %1 of %2").arg(topic).arg(file);
      for (const QString& file : f->services.helpContentsShown) what << QStringLiteral("help contents of ") + file;
      // A hidden main window means the item ended the program; it is shown again so the remaining
      // items still run.
      if (!m->isVisible()) {
        what << QStringLiteral("ends the program");
        m->show();
      }
      // Reported only when the item changed the help file away from the marker.
      if (helpFile() != QLatin1String("elsewhere")) what << QStringLiteral("F1 in ") + helpFile();
      what << f->services.errors;
      done << path + QStringLiteral(": ") + what.join(QStringLiteral(", "));
    }
    const QStringList expected{
        QStringLiteral("Busbar/Rating: shows \"Busbar Rating\", F1 in Morvid.HLP"),
        QStringLiteral("Busbar/Dissipation/Time Constant: shows \"Busbar Dissipation\", F1 in Morvid.HLP"),
        QStringLiteral("Busbar/Voltage Drop: shows \" Busbar Calculated Voltage Drop\", F1 in Morvid.HLP"),
        QStringLiteral("Busbar/Exit: ends the program"),
        QStringLiteral("Cable/Rating: waits for \"PVC Cable Rating\", F1 in Morvid.HLP"),
        QStringLiteral("Cable/Voltage Drop: waits for \" Copper Cable Voltage Drop\", F1 in Morvid.HLP"),
        QStringLiteral("PowerFactor/Calculate Static correction: shows \"Power Factor Correction Calculations.\", F1 "
                       "in Morvid.HLP"),
        QStringLiteral("PowerFactor/Calculate Bulk Correction/PF Known: waits for \" Bulk Power Factor Correction\", "
                       "F1 in Morvid.HLP"),
        QStringLiteral("PowerFactor/About pf correction: help topic 13 of Morvid.Hlp, F1 in Morvid.Hlp"),
        QStringLiteral("Motor Starting/Start Current: waits for \" Motor Start Current \", F1 in Morvid.HLP"),
        QStringLiteral("Ventilation/Cooling Fan: waits for \"Cooling Fan\", F1 in Morvid.HLP"),
        QStringLiteral("Conversions/Area: shows \" Area Conversions\", F1 in Morvid.HLP"),
        QStringLiteral("Conversions/Flow: waits for \"Flow Conversions\", F1 in Morvid.HLP"),
        QStringLiteral("Conversions/Length: shows \"Linear Conversions\", F1 in Morvid.HLP"),
        QStringLiteral("Conversions/Mass: shows \" Mass Conversions\", F1 in Morvid.HLP"),
        QStringLiteral("Conversions/Pressure: waits for \"Pressure Conversions\", F1 in Morvid.HLP"),
        QStringLiteral("Conversions/Torque: waits for \"Torque Conversions\", F1 in Morvid.HLP"),
        QStringLiteral("Conversions/Volume: shows \" Volume Conversions\", F1 in Morvid.HLP"),
        QStringLiteral("Help/Contents: help contents of Morvid.Hlp, F1 in Morvid.Hlp"),
        QStringLiteral("Help/Introduction: help topic 1 of Morvid.Hlp, F1 in Morvid.Hlp"),
        QStringLiteral("Help/About: waits for \"About Morvid\", F1 in Morvid.HLP"),
    };
    QCOMPARE(done, expected);
  }

  // "Start Current" and "Cooling Fan" set the help file and show their
  // window modally.
  void motorAndFanCommandsShowTheirWindowsModally() {
    // The marker is reset before each command, so each comparison proves that command itself set
    // the help file.
    setHelpFile(QStringLiteral("elsewhere"));
    f->w.Form1->startCurrentItem->trigger();
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    setHelpFile(QStringLiteral("elsewhere"));
    f->w.Form1->coolingFanItem->trigger();
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    // Both windows are shown modally, in the order the commands were triggered.
    QCOMPARE(f->services.modalShown.size(), 2);
    QCOMPARE(f->services.modalShown[0]->objectName(), QStringLiteral("StartCurrent"));
    QCOMPARE(f->services.modalShown[1]->objectName(), QStringLiteral("CoolingFan"));
    QVERIFY(f->services.errors.isEmpty());
  }

  void helpCommands() {
    TForm1* m = f->w.Form1;
    m->introductionItem->trigger();
    m->aboutCorrectionItem->trigger();
    m->contentsItem->trigger();
    // Contents is recorded separately from topic calls, so only Introduction (1) and About pf
    // correction (13) appear as topics.
    QCOMPARE(f->services.helpTopics,
             (QList<QPair<QString, int>>{{QStringLiteral("Morvid.Hlp"), 1}, {QStringLiteral("Morvid.Hlp"), 13}}));
    QCOMPARE(f->services.helpContentsShown, QStringList({QStringLiteral("Morvid.Hlp")}));
  }

  void aboutBoxIsModal() {
    bool okFocused = false;
    QString version;
    // Runs while the about box is modal: it records the focus and version, then clicks OK so the
    // modal call returns.
    f->services.modalScripts << [&](QDialog& d) {
      auto* box = qobject_cast<TAboutBox*>(&d);
      QVERIFY(box);
      okFocused = box->focusWidget() == box->OKButton;
      version = box->Version->text();
      box->OKButton->click();
    };
    f->w.Form1->aboutItem->trigger();
    QCOMPARE(f->services.modalShown.size(), 1);
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    QCOMPARE(f->w.AboutBox->windowTitle(), QStringLiteral("About Morvid"));
    QCOMPARE(version, QStringLiteral("Version  2.31"));
    QCOMPARE(f->w.AboutBox->Copyright->text(), QStringLiteral("March 2000"));
    // The about box's client area keeps its designed 298 by 216 pixels.
    QCOMPARE(f->w.AboutBox->client()->size(), QSize(298, 216));
    QVERIFY(okFocused);
    // After OK the box is no longer visible.
    QVERIFY(!f->w.AboutBox->isVisible());
  }

  void aboutBoxClosesFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
  }

  // OK is the default button, Escape closes the box.
  void aboutBoxClosesFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    bool isDefault = false;
    bool closedByKey = false;
    f->services.modalScripts << [&](QDialog& d) {
      auto* box = qobject_cast<TAboutBox*>(&d);
      QVERIFY(box);
      box->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(box));
      isDefault = box->OKButton->isDefault();
      // Sent to the focus widget while the box is still modal, so whether the box closed is read
      // within the same script.
      QTest::keyClick(box->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      closedByKey = !box->isVisible();
    };
    f->w.Form1->aboutItem->trigger();
    QVERIFY(isDefault);
    QVERIFY(closedByKey);
  }

  void mainWindowOpensCentred() {
    TForm1* m = f->w.Form1;
    m->show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred on the primary screen's available area within 2 pixels on each axis.
    QVERIFY(qAbs(m->geometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(m->geometry().center().y() - screen.center().y()) <= 2);
  }

  // The size a window is given is its client area's: a menu bar adds to the
  // window instead of cutting the bottom off (Exit buttons, verdicts, charts).
  void everyClientAreaIsWholeBelowItsMenuBar() {
    for (QWidget* widget : f->app->windows()) {
      auto* window = qobject_cast<TFormBase*>(widget);
      if (!window) continue;
      window->showModeless();
      QVERIFY(QTest::qWaitForWindowExposed(window));
      const QString name = window->objectName();
      const auto* bar = window->findChild<QMenuBar*>();
      // Windows without a menu bar have a client area starting at the top.
      const int menu = bar ? bar->height() : 0;
      if (bar) QVERIFY2(menu >= bar->sizeHint().height(), qPrintable(name));
      // The client area begins directly below the bar and takes the whole remaining width and
      // height.
      QCOMPARE(window->client()->geometry(), QRect(0, menu, window->width(), window->height() - menu));
      const QSize given = window->client()->minimumSize();
      // A client area with equal minimum and maximum size must be shown at exactly that size.
      if (given == window->client()->maximumSize()) QCOMPARE(window->client()->size(), given);
      window->close();
    }
  }

  // A comma is no decimal point, nor a thousands separator the user types:
  // "1,5" is refused with the field's usual error, not read as 15.
  void decimalCommaIsRefused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("cable length") << "CabVoltDrop"
                                  << "cablength";
    QTest::newRow("existing power factor") << "BulkPowerFactor"
                                           << "InitPwrFact";
    QTest::newRow("busbar width") << "BBRating"
                                  << "bwidth";
    QTest::newRow("magnetising current") << "PowerFactor"
                                         << "magcurrent";
  }

  void decimalCommaIsRefused() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    TFormBase* w = nullptr;
    for (QWidget* widget : f->app->windows())
      if (widget->objectName() == window) w = qobject_cast<TFormBase*>(widget);
    QVERIFY(w);
    w->ensureBuilt();
    auto* edit = w->findChild<TNumberEdit*>(field);
    QVERIFY(edit);
    const QString before = edit->text();
    const long double value = edit->value();
    edit->selectAll();
    // Inserted in one step, as a paste would be; the field reports the error and keeps both its
    // previous text and value.
    edit->insert(QStringLiteral("1,5"));  // pasted whole
    QCOMPARE(f->services.errors, QStringList{QStringLiteral("1,5 is not a valid number")});
    QCOMPARE(edit->text(), before);
    QCOMPARE(edit->value(), value);

    f->services.errors.clear();
    edit->selectAll();
    // Typed one key at a time: "0" is accepted, the comma is refused, so the text stays "0" and
    // the error quotes "0,".
    QTest::keyClicks(edit, QStringLiteral("0,"));  // typed: refused at the comma
    QCOMPARE(f->services.errors, QStringList{QStringLiteral("0, is not a valid number")});
    QCOMPARE(edit->text(), QStringLiteral("0"));
  }

  void exitClosesTheMainWindow() {
    f->w.Form1->show();
    // Exit hides the main window; showing it first makes that change observable.
    f->w.Form1->exitItem->trigger();
    QVERIFY(!f->w.Form1->isVisible());
  }
};

MORVID_TEST_MAIN(TestForm1)
#include "tst_form1.moc"
