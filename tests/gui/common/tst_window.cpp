#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "core/common/checked.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_viewer.h"
#include "gui/common/number_edit.h"
#include "gui/common/qt_services.h"
#include "gui/common/settings_file.h"
#include "gui/common/widgets.h"
#include "gui/common/window.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

class TestWindow : public QObject {
  Q_OBJECT

 private slots:
  // The help window closes with Escape, as before, and with the desktop's
  // close shortcut like every other window.
  void helpViewerClosesByKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
  }
  void helpViewerClosesByKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    THelpViewer viewer;
    viewer.showTopic(2, QString());
    viewer.show();
    viewer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QWidget* target = viewer.focusWidget() ? viewer.focusWidget() : &viewer;
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!viewer.isVisible());
  }

  void f1WalksUpToTheNearestHelpContext() {
    ScriptedServices s;
    TFormBase form;
    form.setClientSize(200, 100);
    auto* panel = new QFrame(form.client());
    auto* withContext = new TNumberEdit(panel);
    auto* without = new TNumberEdit(panel);
    setHelpContext(withContext, 7);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    without->setFocus();
    QTest::keyClick(without, Qt::Key_F1);
    QVERIFY(s.helpTopics.isEmpty());  // all contexts 0: nothing opens

    setHelpContext(panel, 4);
    QTest::keyClick(without, Qt::Key_F1);
    withContext->setFocus();
    QTest::keyClick(withContext, Qt::Key_F1);
    QCOMPARE(s.helpTopics.size(), 2);
    QCOMPARE(s.helpTopics[0].second, 4);
    QCOMPARE(s.helpTopics[1].second, 7);
  }

  void closingOnlyHidesAndSizesAreClientSizes() {
    ScriptedServices s;
    TFormBase form;
    form.setClientSize(300, 120);
    auto* field = new TNumberEdit(form.client());
    field->setValue(42);
    form.showModeless();
    QVERIFY(form.isVisible());
    QCOMPARE(form.client()->size(), QSize(300, 120));
    QCOMPARE(form.minimumSize(), form.maximumSize());  // a fixed border
    form.close();
    QVERIFY(!form.isVisible());
    form.showModeless();
    QCOMPARE(field->value(), 42.0L);  // the window kept its state
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());  // Escape does not close a calculator
  }

  // The size a window is given is its client area's, below the menu bar;
  // the bar is measured with its menus in it, not as it was made empty, for
  // a fixed border and a sizeable one alike.
  void clientAreaKeepsItsSizeBelowTheMenuBar_data() {
    QTest::addColumn<bool>("sizeable");
    QTest::newRow("fixed") << false;
    QTest::newRow("sizeable") << true;
  }

  void clientAreaKeepsItsSizeBelowTheMenuBar() {
    QFETCH(bool, sizeable);
    ScriptedServices s;
    TFormBase form;
    form.setClientSize(473, 269);
    form.setSizeable(sizeable);
    QMenuBar* bar = form.menuBar();
    for (const char* title : {"&File", "&Options", "&Help"})
      bar->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    form.showModeless();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(bar->height() > 10);
    QCOMPARE(form.client()->geometry(), QRect(0, bar->height(), 473, 269));
    QCOMPARE(form.height(), bar->height() + 269);
  }

  // A long text shows from its start: a read-only field, a result, and an
  // input the user is not typing in; Qt would show their tails.
  void longTextsShowTheirStart() {
    ScriptedServices s;
    TFormBase form;
    form.setClientSize(200, 100);
    auto* name = new QLineEdit(form.client());
    name->setReadOnly(true);
    auto* result = makeNumberEdit(form.client(), QStringLiteral("Result"), QRect(0, 30, 60, 20), 1, 0);
    makeResultField(result);
    auto* input = makeNumberEdit(form.client(), QStringLiteral("Input"), QRect(0, 60, 60, 20), 1, 0);
    auto* other = makeNumberEdit(form.client(), QStringLiteral("Other"), QRect(100, 60, 60, 20), 1, 0);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    name->setText(QStringLiteral("Manufacturer of 24 chars"));
    QVERIFY(result->setValue(1e308L));
    QVERIFY(input->setValue(12345678));
    for (QLineEdit* field : {name, static_cast<QLineEdit*>(result), static_cast<QLineEdit*>(input)})
      QVERIFY2(field->cursorPosition() == 0, qPrintable(field->text()));

    // Typing keeps the cursor where it types; leaving shows the start again.
    input->setFocus();
    input->selectAll();
    QTest::keyClicks(input, QStringLiteral("87654321"));
    QCOMPARE(input->text(), QStringLiteral("87654321"));
    other->setFocus();
    QCOMPARE(input->text(), QStringLiteral("87,654,321.0"));
    QCOMPARE(input->cursorPosition(), 0);
  }

  // Enter presses the focused push button, as Space does, keypad Enter too;
  // in a field it presses nothing.  Escape closes a window shown modal, as
  // its close box does; a modeless one stays open (above).
  void enterPressesTheFocusedButtonAndEscapeClosesAModalWindow() {
    ScriptedServices s;
    TFormBase form;
    form.setClientSize(200, 100);
    auto* field = new TNumberEdit(form.client());
    auto* button = makeButton(form.client(), QStringLiteral("Button1"), QStringLiteral("E&xit"), QRect(10, 40, 90, 28));
    int presses = 0;
    connect(button, &QPushButton::clicked, &form, [&presses] { ++presses; });
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(presses, 2);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(presses, 2);
    QVERIFY(form.isVisible());
    form.hide();

    bool closedByEscape = false;
    s.modalScripts << [&](QDialog& d) {
      field->setFocus();
      QTest::keyClick(field, Qt::Key_Escape);
      closedByEscape = !d.isVisible();
    };
    form.showModal();
    QVERIFY(closedByEscape);
    form.showModeless();
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());  // modal only while shown modal
  }

  // A key release counts for a control only when the same key went down while
  // it had the focus; a Tab counts where its press moved the focus.
  void keyReleaseCountsOnlyWhereTheKeyWasPressed_data() {
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QList<int>>("seen");
    QTest::newRow("Enter pressed and released in the field") << 0 << QList<int>{13};
    QTest::newRow("Enter released alone (it closed an error box)") << 1 << QList<int>{};
    QTest::newRow("Enter pressed in another field") << 2 << QList<int>{};
    QTest::newRow("the focus left between press and release") << 3 << QList<int>{};
    QTest::newRow("a Tab whose press moved the focus here") << 4 << QList<int>{9};
    QTest::newRow("a digit pressed and released") << 5 << QList<int>{'5'};
    QTest::newRow("one press counts for one release") << 6 << QList<int>{13};
  }

  void keyReleaseCountsOnlyWhereTheKeyWasPressed() {
    QFETCH(int, scenario);
    QFETCH(QList<int>, seen);
    ScriptedServices s;
    TFormBase form;
    form.setClientSize(200, 100);
    auto* before = new TNumberEdit(form.client());
    auto* field = new TNumberEdit(form.client());
    QList<int> got;
    connect(field, &TNumberEdit::keyReleased, &form, [&got](int key) { got << key; });
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    switch (scenario) {
      case 0:
        QTest::keyPress(field, Qt::Key_Return);
        QTest::keyRelease(field, Qt::Key_Return);
        break;
      case 1:
        QTest::keyRelease(field, Qt::Key_Return);
        break;
      case 2:
        before->setFocus();
        QTest::keyPress(before, Qt::Key_Return);
        field->setFocus();
        QTest::keyRelease(field, Qt::Key_Return);
        break;
      case 3:
        QTest::keyPress(field, Qt::Key_Return);
        before->setFocus();
        field->setFocus();
        QTest::keyRelease(field, Qt::Key_Return);
        break;
      case 4:
        before->setFocus();
        QTest::keyPress(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        QTest::keyRelease(field, Qt::Key_Tab);
        break;
      case 5:
        QTest::keyPress(field, Qt::Key_5);
        QTest::keyRelease(field, Qt::Key_5);
        break;
      default:
        QTest::keyPress(field, Qt::Key_Return);
        QTest::keyRelease(field, Qt::Key_Return);
        QTest::keyRelease(field, Qt::Key_Return);
        break;
    }
    QCOMPARE(got, seen);
    QVERIFY(s.errors.isEmpty());
  }

  // The hook for other controls follows the same rule.
  void keyUpHookCountsOnlyWhereTheKeyWasPressed() {
    ScriptedServices s;
    TFormBase form;
    form.setClientSize(200, 100);
    auto* control = new QFrame(form.client());
    control->setFocusPolicy(Qt::StrongFocus);
    QList<int> got;
    onKeyUp(control, [&got](int key) { got << key; });
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    control->setFocus();
    QTest::keyRelease(control, Qt::Key_Return);
    QVERIFY(got.isEmpty());
    QTest::keyClick(control, Qt::Key_Escape);
    QCOMPARE(got, QList<int>{27});
  }

  void deletingAWindowWithAFocusedFieldRunsNoHandler() {
    ScriptedServices s;
    struct Window : TFormBase {
      std::vector<int> seen{1};
      TNumberEdit* a = new TNumberEdit(client());
      TNumberEdit* b = new TNumberEdit(client());
      int* calls;
      explicit Window(int* c) : calls(c) {
        connect(a, &TNumberEdit::focusLeft, this, [this] {
          seen.push_back(2);  // a handler that uses the window's members
          ++*calls;
        });
      }
    };
    int calls = 0;
    auto* w = new Window(&calls);
    w->show();
    QApplication::setActiveWindow(w);
    w->a->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->a));
    delete w;  // the sanitizers catch a handler run on a dead window
    QCOMPARE(calls, 0);
  }

  void modalShowingGoesThroughTheServices() {
    ScriptedServices s;
    TFormBase form;
    bool visibleDuring = false;
    s.modalScripts << [&](QDialog& d) { visibleDuring = d.isVisible(); };
    form.showModal();
    QVERIFY(visibleDuring);
    QVERIFY(!form.isVisible());
    QCOMPARE(s.modalShown.size(), 1);
  }

  // A window may open at a fixed place instead of centred, shown either way.
  void fixedScreenPosition() {
    ScriptedServices s;
    TFormBase modeless, modal, centred;
    for (TFormBase* f : {&modeless, &modal, &centred}) f->setClientSize(200, 100);
    modeless.setScreenPosition(QPoint(200, 145));
    modal.setScreenPosition(QPoint(30, 40));
    modeless.showModeless();
    QCOMPARE(modeless.pos(), QPoint(200, 145));
    modal.showModal();
    QCOMPARE(modal.pos(), QPoint(30, 40));
    centred.showModeless();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(qAbs(centred.frameGeometry().center().x() - screen.center().x()) <= 2);
  }

  // Handlers that calculate on focus must tell a focus change inside the
  // window from the whole window losing or regaining the activation.
  void focusReasonOfANumberField() {
    ScriptedServices s;
    TFormBase form;
    form.setClientSize(200, 100);
    auto* a = new TNumberEdit(form.client());
    auto* b = new TNumberEdit(form.client());
    b->move(0, 40);
    QList<bool> entered, left;
    connect(a, &TNumberEdit::focusEntered, a, [&] { entered << isUserFocusChange(a->focusReason()); });
    connect(a, &TNumberEdit::focusLeft, a, [&] { left << isUserFocusChange(a->focusReason()); });
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    b->setFocus(Qt::TabFocusReason);
    entered.clear();
    left.clear();
    a->setFocus(Qt::TabFocusReason);
    b->setFocus(Qt::MouseFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(a, &in);
    QApplication::sendEvent(a, &out);
    QCOMPARE(entered, QList<bool>({true, false}));
    QCOMPARE(left, QList<bool>({true, false}));
  }

  void guardTurnsAnyFailureIntoTheErrorBox() {
    ScriptedServices s;
    int after = 0;
    QVERIFY(!guard([&] {
      morvid::fdiv(1.0L, 0.0L);
      ++after;
    }));
    QVERIFY(!guard([] { throw std::runtime_error("something else"); }));
    QVERIFY(!guard([] { throw 42; }));
    QVERIFY(guard([&] { ++after; }));
    QCOMPARE(after, 1);
    QCOMPARE(s.errors, QStringList({QStringLiteral("Floating point division by zero"), QStringLiteral("something else"),
                                    QStringLiteral("Unknown error")}));
  }

  void settingsFileLivesInTheUsersConfigFolder() {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY2(!config.isEmpty(), "tests run with their own XDG_CONFIG_HOME");
    QCOMPARE(settingsFilePath(), QDir(config).filePath(QStringLiteral("morvid/MORVID.INI")));
    QDir(config).removeRecursively();
    settingsFile().write_string("Default", "Motor", "a.mot");  // makes the folder
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Default]\nMotor=a.mot\n"));
    QCOMPARE(settingsFile().read_string("default", "motor", ""), std::string("a.mot"));
  }

  void builtinHelpByBareNameAnyCase() {
    for (const char* name : {"C:\\MORVID\\MORVID32\\MORVID.HLP", "Morvid.HLP", "Morvid.Hlp", "morvid.hlp"})
      QVERIFY2(isBuiltinHelp(QString::fromLatin1(name)), name);
    for (const char* name : {"Other.hlp", "MORVID.HLP.bak", ""})
      QVERIFY2(!isBuiltinHelp(QString::fromLatin1(name)), name);
  }

  void helpViewerShowsTopicsAndContents() {
    THelpViewer viewer;
    viewer.showTopic(1);
    QVERIFY(viewer.isVisible());
    QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("Morvid Calculations")));
    viewer.showContents();
    const QString contents = viewer.browser()->toPlainText();
    QVERIFY(contents.contains(QStringLiteral("Contents")));
    QVERIFY(contents.contains(QStringLiteral("Busbar rating")));
    for (int topic : {1, 2, 3, 4, 5, 6, 13})
      QVERIFY2(!helpTopicResource(topic).isEmpty(), qPrintable(QString::number(topic)));
    viewer.showTopic(999);
    QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("no help for this topic")));
  }

  void helpWindowGoesBesideTheCaller_data() {
    QTest::addColumn<QRect>("caller");
    QTest::addColumn<QRect>("focus");
    QTest::addColumn<QRect>("expected");
    // Screen 1280 x 1024, help 640 x 560.
    const QRect none;
    QTest::newRow("room on the right") << QRect(100, 100, 300, 200) << none << QRect(400, 100, 640, 560);
    QTest::newRow("room on the left only") << QRect(900, 100, 300, 200) << none << QRect(260, 100, 640, 560);
    QTest::newRow("low caller: moved up onto the screen")
        << QRect(100, 900, 300, 100) << none << QRect(400, 464, 640, 560);
    QTest::newRow("wide and short: below") << QRect(500, 50, 700, 100) << none << QRect(500, 150, 640, 560);
    QTest::newRow("wide and low: above") << QRect(100, 600, 1100, 300) << none << QRect(100, 40, 640, 560);
    QTest::newRow("no room: the roomier side, narrowed")
        << QRect(464, 300, 352, 295) << none << QRect(816, 300, 464, 560);
    QTest::newRow("wide busbar window: narrowed, not over it")
        << QRect(300, 262, 680, 500) << none << QRect(980, 262, 300, 560);
    QTest::newRow("narrowed to the left") << QRect(380, 262, 680, 500) << none << QRect(0, 262, 380, 560);
    QTest::newRow("no room anywhere: over the side away from the focus, left of centre")
        << QRect(0, 0, 1200, 1000) << QRect(100, 100, 90, 20) << QRect(920, 0, 360, 560);
    QTest::newRow("no room anywhere: over the side away from the focus, right of centre")
        << QRect(0, 0, 1200, 1000) << QRect(900, 100, 90, 20) << QRect(0, 0, 360, 560);
    QTest::newRow("no room anywhere, no focus: the roomier side")
        << QRect(40, 0, 1200, 1000) << none << QRect(920, 0, 360, 560);
  }

  void helpWindowGoesBesideTheCaller() {
    QFETCH(QRect, caller);
    QFETCH(QRect, focus);
    QFETCH(QRect, expected);
    QCOMPARE(besideRect(caller, QSize(640, 560), QRect(0, 0, 1280, 1024), focus), expected);
  }

  // On a small screen nothing is free: the help covers the half of the window
  // away from the field asked about.
  void helpOnASmallScreenLeavesTheFocusedFieldClear() {
    const QRect screen(0, 0, 800, 600);
    const QRect caller(5, 30, 790, 540);
    for (const QRect& field : {QRect(60, 100, 90, 20), QRect(700, 400, 60, 20)}) {
      const QRect help = besideRect(caller, QSize(640, 560), screen, field);
      QVERIFY(screen.contains(help));
      QVERIFY(!help.intersects(field));
    }
  }

  // Help open before a modal window opens keeps answering the mouse while
  // that window is open, and is a window of its own again afterwards.
  void helpOpenBeforeAModalWindowStillAnswers() {
    QtServices qt;
    qt.helpTopic(QStringLiteral("MORVID.HLP"), 1, QString());
    THelpViewer* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<THelpViewer*>(w)) viewer = v;
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QRect place = viewer->geometry();
    auto* contents = viewer->findChild<QPushButton*>(QStringLiteral("Contents"));

    TFormBase form;
    form.setClientSize(300, 200);
    bool answered = false;
    QTimer::singleShot(0, &form, [&] {
      const auto closeAtTheEnd = qScopeGuard([&form] { form.close(); });  // however the checks end
      QVERIFY(viewer->isVisible());
      QCOMPARE(viewer->geometry(), place);
      QVERIFY(form.windowHandle()->isAncestorOf(viewer->windowHandle(), QWindow::IncludeTransients));
      QTest::mouseClick(contents, Qt::LeftButton);
      answered = viewer->browser()->source() == QUrl(QStringLiteral("qrc:/help/contents.html"));
    });
    qt.showModal(form);
    QVERIFY(answered);
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->parentWidget());
  }

  // A modal window blocks the input of every other window; help asked for in
  // one must still take the mouse, and opens beside it.
  void helpFromAModalWindowTakesTheMouse() {
    QtServices qt;
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.setGeometry(100, 100, 300, 200);
    modal.show();
    modal.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&modal));

    qt.helpTopic(QStringLiteral("MORVID.HLP"), 19, QString());
    auto* viewer = modal.findChild<THelpViewer*>();
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(!viewer->frameGeometry().intersects(modal.frameGeometry()));
    auto* contents = viewer->findChild<QPushButton*>(QStringLiteral("Contents"));
    QVERIFY(contents);
    // What Qt asks before it lets input through to a window while a modal
    // window is open (the end-to-end test sees it on a real X server).
    QVERIFY(modal.windowHandle()->isAncestorOf(viewer->windowHandle(), QWindow::IncludeTransients));
    QTest::mouseClick(contents, Qt::LeftButton);
    QCOMPARE(viewer->browser()->source(), QUrl(QStringLiteral("qrc:/help/contents.html")));
    QTest::keyClick(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());

    // With no modal window open the viewer is a window of its own again.
    modal.hide();
    QWidget plain;
    plain.show();
    plain.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&plain));
    qt.helpContents(QStringLiteral("MORVID.HLP"));
    QVERIFY(viewer->isVisible() && !viewer->parentWidget());
  }
};

MORVID_TEST_MAIN(TestWindow)
#include "tst_window.moc"
