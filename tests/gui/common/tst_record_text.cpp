/*
 * Checks how typed names are stored as Windows-1252 record text and shown again. Letters the code
 * page holds keep their own byte, some others lose their accent, and the rest become a question
 * mark. Record text turns back into the typed text.
 */
#include <QTest>

#include "gui/common/record_text.h"
#include "kit/test_main.h"

using namespace morvid;

class TestRecordText : public QObject {
  Q_OBJECT

 private slots:
  void typedNamesBecomeTheirNearestWindows1252Text_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("Latin-1") << QStringLiteral("M\u00fcller") << QByteArray("M\xfcller");
    QTest::newRow("accent dropped") << QStringLiteral("\u0141\u00f3d\u017a")
                                    << QByteArray(
                                           "?\xf3"
                                           "dz");
    QTest::newRow("the page's own") << QStringLiteral("\u017d\u20ac") << QByteArray("\x8e\x80");
    QTest::newRow("Chinese") << QStringLiteral("\u7535\u673a") << QByteArray("??");
  }
  // Each row of the data table runs through recordText, and its std::string result is compared
  // byte for byte with the stored column.
  void typedNamesBecomeTheirNearestWindows1252Text() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QCOMPARE(QByteArray::fromStdString(recordText(typed)), stored);
  }

  // The second check sends a typed name through recordText and back through textFromRecord, so a
  // Latin-1 name must survive the round trip unchanged.
  void storedNamesShowAsTyped() {
    QCOMPARE(textFromRecord("M\xfcller \x80"), QStringLiteral("M\u00fcller \u20ac"));
    QCOMPARE(textFromRecord(recordText(QStringLiteral("M\u00fcller"))), QStringLiteral("M\u00fcller"));
  }
};

MORVID_TEST_MAIN(TestRecordText)
#include "tst_record_text.moc"
