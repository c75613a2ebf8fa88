#include <QCheckBox>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "gui/common/connect.h"
#include "gui/common/number_edit.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

namespace {

// A receiver with handlers as the windows have them.
class Receiver : public QObject {
 public:
  QList<int> keys;
  int clicks = 0;
  void keyUp(int key) {
    keys << key;
    if (key == 27) throw std::runtime_error("Escape fault");
  }
  void click() { ++clicks; }
};

}  // namespace

class TestConnect : public QObject {
  Q_OBJECT

 private slots:
  // A member handler gets the signal's arguments when it takes them, and
  // none when it does not (a click handler on clicked(bool)).
  void handlersGetTheArgumentsTheyTake() {
    ScriptedServices s;
    TNumberEdit field;
    QCheckBox box;
    Receiver r;
    connectGuarded(&field, &TNumberEdit::keyReleased, &r, &Receiver::keyUp);
    connectGuarded(&box, &QCheckBox::clicked, &r, &Receiver::click);
    emit field.keyReleased(13);
    emit field.keyReleased(9);
    box.click();
    QCOMPARE(r.keys, QList<int>({13, 9}));
    QCOMPARE(r.clicks, 1);
    QVERIFY(s.errors.isEmpty());
  }

  void lambdasToo() {
    ScriptedServices s;
    TNumberEdit field;
    Receiver r;
    int withKey = 0;
    int without = 0;
    connectGuarded(&field, &TNumberEdit::keyReleased, &r, [&](int key) { withKey = key; });
    connectGuarded(&field, &TNumberEdit::keyReleased, &r, [&] { ++without; });
    emit field.keyReleased(9);
    QCOMPARE(withKey, 9);
    QCOMPARE(without, 1);
  }

  // A failure ends the handler and shows its message; the next signal runs
  // the handler again.
  void aFailureIsShownAndTheProgramCarriesOn() {
    ScriptedServices s;
    TNumberEdit field;
    Receiver r;
    connectGuarded(&field, &TNumberEdit::keyReleased, &r, &Receiver::keyUp);
    emit field.keyReleased(27);
    QCOMPARE(s.errors, QStringList{QStringLiteral("Escape fault")});
    emit field.keyReleased(13);
    QCOMPARE(r.keys, QList<int>({27, 13}));
    QCOMPARE(s.errors.size(), 1);
  }

  // The receiver is the connection's context: once it is gone, nothing runs.
  void theConnectionEndsWithTheReceiver() {
    ScriptedServices s;
    TNumberEdit field;
    int runs = 0;
    auto r = std::make_unique<Receiver>();
    connectGuarded(&field, &TNumberEdit::keyReleased, r.get(), [&] { ++runs; });
    emit field.keyReleased(13);
    r.reset();
    emit field.keyReleased(13);
    QCOMPARE(runs, 1);
  }
};

MORVID_TEST_MAIN(TestConnect)
#include "tst_connect.moc"
