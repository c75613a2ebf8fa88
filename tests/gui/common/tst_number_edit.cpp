/*
 * Drives TNumberEdit by code, by key clicks and by whole-text pastes, and checks what it shows and
 * what it holds. It checks thousands grouping with fixed decimals and full precision kept, red
 * text for negative values, and limits checked by setValue and again when a typed entry ends. It
 * also checks that refused text beeps, reports an error and brings back the text, caret and
 * selection, and that Enter moves the focus. Each test gets a fresh ScriptedServices from init,
 * deleted in cleanup. Fields report into it without being handed it, so its error and beep counts
 * start empty in every test. Tests that need focus show a host window and wait until it is active.
 */
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <clocale>

#include "gui/common/number_edit.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

class TestNumberEdit : public QObject {
  Q_OBJECT

 private:
  ScriptedServices* s = nullptr;

  // Each character goes through the field's key handling in turn, so every text on the way must be
  // accepted, unlike pasteInto, which offers the whole text in one edit.
  static void typeInto(TNumberEdit& f, const QString& text) {
    f.clear();
    QTest::keyClicks(&f, text);
  }
  // The whole text at once, as pasted over the field's text.
  static void pasteInto(TNumberEdit& f, const QString& text) {
    f.selectAll();
    f.insert(text);
  }

 private slots:
  void init() { s = new ScriptedServices; }
  void cleanup() { delete s; }

  void display_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimals") << 4.7 << 2 << "4.70";
    QTest::newRow("thousands") << 1445.0 << 1 << "1,445.0";
    QTest::newRow("millions") << -1234567.891 << 2 << "-1,234,567.89";
    QTest::newRow("fraction") << 0.5 << 3 << "0.500";
    // Rounding happens only in the text: 37.78 at no decimals shows 38, and 999.96 at one decimal
    // carries over into a new group as 1,000.0.
    QTest::newRow("no decimals") << 37.78 << 0 << "38";
    QTest::newRow("hundreds") << 999.96 << 1 << "1,000.0";
  }
  void display() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    TNumberEdit f;
    f.setDecimals(decimals);
    QVERIFY(f.setValue(value));
    QCOMPARE(f.text(), shown);
    // For example, -1234567.891 is shown as -1,234,567.89 while the value still compares equal to
    // the unrounded number.
    QCOMPARE(static_cast<double>(f.value()), value);  // full precision kept
    QCOMPARE(f.palette().color(QPalette::Text) == QColor(Qt::red), value < 0);
    QCOMPARE(f.alignment() & Qt::AlignRight, Qt::AlignRight);
  }

  // The text colour follows the sign through every way a value arrives,
  // and a result field's own background survives it.
  void negativeColourFollowsTheValue() {
    TNumberEdit f;
    const auto red = [&] { return f.palette().color(QPalette::Text) == QColor(Qt::red); };
    QVERIFY(!red());
    f.setValue(-2);
    QVERIFY(red());
    f.setValue(-3);
    QVERIFY(red());
    f.setNumberText(QStringLiteral("4.5"));
    QVERIFY(!red());
    f.setNumberText(QStringLiteral("-0.1"));
    QVERIFY(red());
    // An empty text holds no negative value, so the red goes away.
    f.setNumberText(QString());
    QVERIFY(!red());
    f.setValue(-1);
    // Only the Text colour follows the sign. A Base colour set from outside, here yellow, must
    // survive a sign change both ways.
    QPalette p = f.palette();
    p.setColor(QPalette::Base, Qt::yellow);
    f.setPalette(p);
    f.setValue(1);
    f.setValue(-1);
    QVERIFY(red());
    QCOMPARE(f.palette().color(QPalette::Base), QColor(Qt::yellow));
    QTest::keyClicks(&f, QStringLiteral("5"));  // typed on: -15
    QVERIFY(red());
    // Selecting all and typing 7 replaces the text, so the value becomes positive and the red goes
    // away.
    f.selectAll();
    QTest::keyClicks(&f, QStringLiteral("7"));
    QVERIFY(!red());
  }

  void pointDecimalWhateverTheLocale() {
    // The German locale writes a comma for the decimal point. The field must still show 1,234.50
    // and read "2.25" as two and a quarter. The process locale and the Qt default are put back
    // afterwards.
    const QLocale keep;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    TNumberEdit f;
    f.setDecimals(2);
    f.setValue(1234.5L);
    QCOMPARE(f.text(), QStringLiteral("1,234.50"));
    QVERIFY(f.setNumberText(QStringLiteral("2.25")));
    QCOMPARE(static_cast<double>(f.value()), 2.25);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(keep);
  }

  void setValueOutsideLimitsIsRefused() {
    TNumberEdit f;
    f.setLimits(0, 90);
    QVERIFY(f.setValue(45));
    // A value just past the upper limit and one below the lower limit each add one error and one
    // beep. Both leave 45 held and shown.
    QVERIFY(!f.setValue(90.0001L));
    QVERIFY(!f.setValue(-1));
    QCOMPARE(s->errors, QStringList({QStringLiteral("Number out of range"), QStringLiteral("Number out of range")}));
    QCOMPARE(s->beeps, 2);
    QCOMPARE(f.value(), 45.0L);
    QCOMPARE(f.text(), QStringLiteral("45"));
    QVERIFY(f.setValue(90));  // ends included
    QVERIFY(f.setValue(0));
  }

  void noLimitsAcceptsAnything() {
    TNumberEdit f;
    // Without setLimits there is no range check, even for magnitudes as extreme as these.
    QVERIFY(f.setValue(-1e30L));
    QVERIFY(f.setValue(1e300L));
    QVERIFY(s->errors.isEmpty());
  }

  void typingTextThatIsNotANumberIsRefused() {
    TNumberEdit f;
    f.setDecimals(1);
    f.setValue(12);
    QTest::keyClicks(&f, QStringLiteral("x"));
    // The error quotes the text as the key would have made it, "12.0x": the field showed 12.0
    // because of the one decimal set.
    QCOMPARE(s->errors, QStringList({QStringLiteral("12.0x is not a valid number")}));
    QCOMPARE(s->beeps, 1);
    QCOMPARE(f.text(), QStringLiteral("12.0"));
    QCOMPARE(f.value(), 12.0L);
  }

  void incompleteTextsHoldZeroUntilComplete() {
    TNumberEdit f;
    f.setValue(5);
    // Each of these can still grow into a number, so it is kept as typed with no error, and it
    // holds zero until it is complete.
    for (const char* partialText : {"-", ".", "-.", "1e", "1e-", ""}) {
      const QString partial = QString::fromLatin1(partialText);
      typeInto(f, partial);
      QCOMPARE(f.text(), partial);
      QCOMPARE(f.value(), 0.0L);
    }
    // Exponent form is accepted from the keyboard: -1.5e-3 is read in full.
    typeInto(f, QStringLiteral("-1.5e-3"));
    QCOMPARE(static_cast<double>(f.value()), -1.5e-3);
    pasteInto(f, QStringLiteral("1,234.5"));  // as the field shows numbers
    QCOMPARE(f.value(), 1234.5L);
    QVERIFY(s->errors.isEmpty());
  }

  // A comma is taken only as the field writes it, between whole groups of
  // three digits; anywhere else the text is no number: refused with the
  // usual error and the previous text back, never read as another number.
  void commaOutsideWholeGroupsIsRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << "1,5";
    // This is refused rather than read as 0 or 87.
    QTest::newRow("decimal comma after zero") << "0,87";
    QTest::newRow("short group") << "12,34.5";
    QTest::newRow("long group") << "1,2345";
    QTest::newRow("comma typed last") << "7,";
  }

  void commaOutsideWholeGroupsIsRefused() {
    QFETCH(QString, text);
    TNumberEdit f;
    f.setDecimals(2);
    f.setValue(3.5L);
    pasteInto(f, text);
    // The error quotes the pasted text unchanged.
    QCOMPARE(s->errors, QStringList{text + QStringLiteral(" is not a valid number")});
    QCOMPARE(s->beeps, 1);
    QCOMPARE(f.text(), QStringLiteral("3.50"));
    QCOMPARE(f.value(), 3.5L);
  }

  void typedValueOutsideLimitsIsRefusedWhenTheEntryEnds() {
    QWidget host;
    auto* f = new TNumberEdit(&host);
    auto* next = new TNumberEdit(&host);
    f->setLimits(0, 90);
    f->setValue(45);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    f->setFocus();
    typeInto(*f, QStringLiteral("100"));
    QVERIFY(s->errors.isEmpty());  // "1" and "10" were on the way to it
    // Moving the focus away is what ends the entry. Only then is 100 checked against 0..90,
    // refused, and the field set back to 45.
    next->setFocus();
    QCOMPARE(s->errors, QStringList({QStringLiteral("Number out of range")}));
    QCOMPARE(f->text(), QStringLiteral("45"));
    QCOMPARE(f->value(), 45.0L);
  }

  void settingTextFromCodeShowsItInTheFieldsFormat() {
    TNumberEdit f;
    f.setDecimals(2);
    QSignalSpy changed(&f, &TNumberEdit::changed);
    QVERIFY(f.setNumberText(QStringLiteral("1235.0")));
    QCOMPARE(f.text(), QStringLiteral("1,235.00"));
    // Code text in exponent form is reformatted: 1.445E+4 becomes 14450, shown as 14,450.00.
    QVERIFY(f.setNumberText(QStringLiteral("1.445E+4")));
    QCOMPARE(f.text(), QStringLiteral("14,450.00"));
    QVERIFY(f.setNumberText(QString()));
    QCOMPARE(f.text(), QString());
    QCOMPARE(f.value(), 0.0L);
    // There is one changed signal for each accepted call, the empty text included.
    QCOMPARE(changed.count(), 3);
    QVERIFY(!f.setNumberText(QStringLiteral("abc")));
    QCOMPARE(s->errors, QStringList({QStringLiteral("abc is not a valid number")}));
  }

  void enterMovesFocusWithActOnEnter() {
    QWidget host;
    auto* a = new TNumberEdit(&host);
    auto* b = new TNumberEdit(&host);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    a->setActOnEnter(true);
    a->setFocus();
    // The spy watches b only. The one release counted comes from b's Return once act-on-enter is
    // off, and it carries key code 13.
    QSignalSpy released(b, &TNumberEdit::keyReleased);
    QTest::keyClick(a, Qt::Key_Return);
    // With act-on-enter on, Return on a moves the focus on to b.
    QCOMPARE(QApplication::focusWidget(), b);
    b->setActOnEnter(false);
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), b);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.last().at(0).toInt(), 13);
  }

  void finishingAnEntryReformatsWithoutAChange() {
    QWidget host;
    auto* f = new TNumberEdit(&host);
    auto* next = new TNumberEdit(&host);
    f->setDecimals(1);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    f->setFocus();
    typeInto(*f, QStringLiteral("1234"));
    // The spy starts after the typing, so only the end of the entry is watched. Reformatting 1234
    // to 1,234.0 leaves the value unchanged and emits nothing.
    QSignalSpy changed(f, &TNumberEdit::changed);
    next->setFocus();
    QCOMPARE(f->text(), QStringLiteral("1,234.0"));
    QCOMPARE(changed.count(), 0);
  }

  // A refused key brings back the text as it was typed, the caret or the
  // selection where it was, though the error box took the focus meanwhile:
  // the next key goes where the user means it to, and the value shown is the
  // value held.
  void refusedKeyLeavesTheTextAsTyped_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("typed");    // over the whole text, selected
    QTest::addColumn<int>("caretMoves");   // Left presses before the refused key
    QTest::addColumn<QString>("refused");  // the key refused
    QTest::addColumn<QString>("kept");     // the text shown after the refusal
    QTest::addColumn<QString>("next");     // typed afterwards
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::newRow("letter after digits") << 1 << "12" << 0 << "x"
                                         << "12"
                                         << "3"
                                         << "123" << 123.0;
    // "1," is no whole group of three, so the comma is refused. Digits typed afterwards still give
    // 1234.
    QTest::newRow("comma after one digit") << 2 << "1" << 0 << ","
                                           << "1"
                                           << "234"
                                           << "1234" << 1234.0;
    // Two Left presses put the caret after the 1, so the error quotes 1x25. The later 0 goes in at
    // the same caret and gives 1025.
    QTest::newRow("inside the text") << 0 << "125" << 2 << "x"
                                     << "125"
                                     << "0"
                                     << "1025" << 1025.0;
    QTest::newRow("second point") << 2 << "4.5" << 0 << "."
                                  << "4.5"
                                  << "6"
                                  << "4.56" << 4.56;
  }
  void refusedKeyLeavesTheTextAsTyped() {
    QFETCH(int, decimals);
    QFETCH(QString, typed);
    QFETCH(int, caretMoves);
    QFETCH(QString, refused);
    QFETCH(QString, kept);
    QFETCH(QString, next);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QWidget host;
    auto* f = new TNumberEdit(&host);
    new TNumberEdit(&host);
    f->setDecimals(decimals);
    // The starting 7 is selected all at once below, so the typed text replaces it.
    f->setValue(7);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, typed);
    for (int i = 0; i < caretMoves; ++i) QTest::keyClick(f, Qt::Key_Left);
    // The error box is a window of its own, which takes the focus and gives
    // it back as it closes.
    s->onErrorBox = [&](const QString&) {
      QWidget box;
      box.show();
      box.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&box));
      box.close();
      host.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&host));
    };
    QTest::keyClicks(f, refused);
    // The expected message puts the refused key at the caret. For example, "125" with two Left
    // presses gives "1" + "x" + "25".
    QCOMPARE(s->errors, QStringList{typed.left(typed.size() - caretMoves) + refused + typed.right(caretMoves) +
                                    QStringLiteral(" is not a valid number")});
    QCOMPARE(f->text(), kept);
    QCOMPARE(f->hasFocus(), true);
    QTest::keyClicks(f, next);
    QCOMPARE(f->text(), shown);
    QCOMPARE(double(f->value()), value);
  }

  // A refused key over a selection leaves the selection as it was.
  void refusedKeyKeepsTheSelection() {
    TNumberEdit f;
    f.setDecimals(1);
    f.setValue(45.5);
    f.selectAll();
    QTest::keyClicks(&f, QStringLiteral("x"));
    QCOMPARE(f.text(), QStringLiteral("45.5"));
    // The whole text is still selected after the refusal, so the next key, 7, replaces all of it.
    QCOMPARE(f.selectedText(), QStringLiteral("45.5"));
    QTest::keyClicks(&f, QStringLiteral("7"));
    QCOMPARE(f.text(), QStringLiteral("7"));
  }

  void entryRestrictions() {
    TNumberEdit f;
    f.setAllowNegative(false);
    f.setMaxDecimals(1);
    f.setValue(2);
    // With negatives barred, "-" alone is refused. Because typeInto cleared the field first, the
    // text that comes back is empty.
    typeInto(f, QStringLiteral("-"));
    QCOMPARE(f.text(), QString());
    // With at most one decimal, the 5 is refused and "1.2" stays. This gives two errors and two
    // beeps so far.
    typeInto(f, QStringLiteral("1.25"));
    QCOMPARE(f.text(), QStringLiteral("1.2"));
    QCOMPARE(s->errors,
             QStringList({QStringLiteral("- is not a valid number"), QStringLiteral("1.25 is not a valid number")}));
    QCOMPARE(s->beeps, 2);
    // Texts within the rules, including a trailing point after grouped digits, are taken as pasted
    // with no new error.
    for (const char* taken : {"1.2", "1e-3", "12,345."}) {
      pasteInto(f, QString::fromLatin1(taken));
      QCOMPARE(f.text(), QString::fromLatin1(taken));
    }
    QCOMPARE(s->errors.size(), 2);
    // Text set by code still obeys the ban on negatives, but setValue does not.
    QVERIFY(!f.setNumberText(QStringLiteral("-4")));
    QVERIFY(f.setValue(-3));  // code is not restricted
    f.setMaxDecimals(0);
    typeInto(f, QStringLiteral("4."));
    // With no decimals allowed, typing "4." leaves the value at 4.
    QCOMPARE(f.value(), 4.0L);
  }
};

MORVID_TEST_MAIN(TestNumberEdit)
#include "tst_number_edit.moc"
