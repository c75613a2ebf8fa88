#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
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
#include "gui/common/window.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

class TestWindow : public QObject {
  Q_OBJECT

 private slots:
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
    QCOMPARE(s.errors, QStringList({"Floating point division by zero", "something else", "Unknown error"}));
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
      QVERIFY2(isBuiltinHelp(name), qPrintable(name));
    for (const char* name : {"Other.hlp", "MORVID.HLP.bak", ""}) QVERIFY2(!isBuiltinHelp(name), qPrintable(name));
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
    QTest::addColumn<QRect>("expected");
    // Screen 1280 x 1024, help 640 x 560, at least 360 wide.
    QTest::newRow("room on the right") << QRect(100, 100, 300, 200) << QRect(400, 100, 640, 560);
    QTest::newRow("room on the left only") << QRect(900, 100, 300, 200) << QRect(260, 100, 640, 560);
    QTest::newRow("no room: the roomier side, narrowed") << QRect(464, 300, 352, 295) << QRect(816, 300, 464, 560);
    QTest::newRow("less room than the least width") << QRect(0, 0, 1200, 1000) << QRect(920, 0, 360, 560);
    QTest::newRow("low caller: moved up onto the screen") << QRect(100, 900, 300, 100) << QRect(400, 464, 640, 560);
    QTest::newRow("the left side roomier, narrowed") << QRect(500, 50, 700, 100) << QRect(0, 50, 500, 560);
    QTest::newRow("the left side roomier, too narrow") << QRect(300, 50, 950, 100) << QRect(0, 50, 360, 560);
  }

  void helpWindowGoesBesideTheCaller() {
    QFETCH(QRect, caller);
    QFETCH(QRect, expected);
    QCOMPARE(besideRect(caller, QSize(640, 560), QRect(0, 0, 1280, 1024)), expected);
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
