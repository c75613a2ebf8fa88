// A user who presses anything: every window in turn gets thousands of random
// keys, texts and clicks, with the scripted services answering every dialog.
// Under the sanitizers this finds crashes, undefined behaviour and exceptions
// escaping an event; afterwards every window must still respond.  The seed
// and the number of events are fixed here so a failure can be replayed.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <random>

#include "gui/common/number_edit.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;

namespace {

constexpr unsigned kSeed = 20261216;
constexpr int kEventsPerWindow = 1500;

const QStringList kTexts = {
    QStringLiteral("-"),        QStringLiteral("1e400"),   QStringLiteral("nan"),
    QStringLiteral("inf"),      QStringLiteral("-1e-400"), QStringLiteral("0"),
    QStringLiteral("12,345.6"), QStringLiteral("abc"),     QStringLiteral("\u0141\u00f3d\u017a \u7535\u673a"),
    QStringLiteral("1e"),       QStringLiteral("."),       QStringLiteral("999999999999999999999"),
};

const int kKeys[] = {Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,
                     Qt::Key_F1,     Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,
                     Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Space,  Qt::Key_Home,   Qt::Key_End,
                     Qt::Key_0,      Qt::Key_5,         Qt::Key_Minus,  Qt::Key_Period, Qt::Key_E};

// Types the text key by key; characters without a key of their own come as
// key events that carry only their text, as from an input method.
void typeText(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x7F && c.isPrint())
      QTest::keyClick(target, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Closes whatever popup menu a click opened, so the next events reach the
// window again.
void closePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace

class TestRandomUser : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowSurvivesARandomUser() {
    testing::AppFixture f;
    std::mt19937 random(kSeed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    qsizetype errorBoxes = 0;
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isWindow() && !w->objectName().isEmpty() && !qobject_cast<QMenu*>(w)) windows << w;
    QVERIFY(windows.size() >= 16);

    for (const QPointer<QWidget>& window : windows) {
      window->show();
      QApplication::setActiveWindow(window);
      // One very long text into every text field.
      const QString longText(10000, QLatin1Char('7'));
      for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isEnabled() || edit->isReadOnly()) continue;
        edit->setFocus();
        edit->setText(longText);
        QTest::keyClick(edit, Qt::Key_Return);
      }
      for (int event = 0; event < kEventsPerWindow && window; ++event) {
        if (!window->isVisible()) window->show();
        const QList<QWidget*> children = window->findChildren<QWidget*>();
        QWidget* target = children.isEmpty() ? window.data() : children[pick(children.size())];
        if (!target->isVisible() || !target->isEnabled()) target = window;
        switch (pick(4)) {
          case 0:
            target->setFocus();
            QTest::keyClick(target, static_cast<Qt::Key>(kKeys[pick(std::size(kKeys))]));
            break;
          case 1:
            target->setFocus();
            typeText(target, kTexts[pick(kTexts.size())]);
            break;
          case 2:
            if (auto* button = qobject_cast<QAbstractButton*>(target))
              button->click();
            else
              QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(pick(qMax(1, target->width())), 5));
            break;
          default:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(),
                            static_cast<Qt::Key>(kKeys[pick(std::size(kKeys))]));
            break;
        }
        closePopups();
      }
      QVERIFY2(window, "a window was deleted");
      // Still responding: it shows, takes a value and hides again.
      window->show();
      QVERIFY(window->isVisible());
      for (TNumberEdit* field : window->findChildren<TNumberEdit*>()) {
        if (!field->isEnabled() || field->isReadOnly()) continue;
        errorBoxes += f.services.errors.size();
        f.services.errors.clear();
        // Its own value is always within its limits, so it must be taken
        // without a word.
        QVERIFY2(field->setValue(field->value()), qPrintable(field->objectName()));
        QVERIFY2(f.services.errors.isEmpty(), qPrintable(field->objectName()));
        break;
      }
      window->hide();
    }
    qInfo("random user: %d events in each of %d windows; %lld error boxes shown", kEventsPerWindow,
          static_cast<int>(windows.size()), static_cast<long long>(errorBoxes + f.services.errors.size()));
  }
};

MORVID_TEST_MAIN(TestRandomUser)
#include "tst_random_user.moc"
