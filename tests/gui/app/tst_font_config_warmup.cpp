#include <QFont>
#include <QFontInfo>
#include <QTest>

#include "gui/app/font_config_warmup.h"
#include "kit/test_main.h"

// The font configuration is read on a thread while the application object is
// made and the first fonts are resolved, as at the program's start: whichever
// thread gets there first, the faces the windows ask for by name resolve to
// their metric twins.
class TestFontConfigWarmup : public QObject {
  Q_OBJECT

 private slots:
  void facesResolveWhileTheConfigurationIsRead_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << QStringLiteral("Arial") << false << QStringLiteral("Liberation Sans");
    QTest::newRow("Arial bold") << QStringLiteral("Arial") << true << QStringLiteral("Liberation Sans");
    QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << false
                                     << QStringLiteral("Liberation Serif");
  }
  void facesResolveWhileTheConfigurationIsRead() {
    QFETCH(QString, asked);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    QFont font(asked);
    font.setPixelSize(32);
    font.setBold(bold);
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.pixelSize(), 32);
  }
};

int main(int argc, char** argv) {
  const morvid::FontConfigWarmup warmup;
  return morvid::testing::runGuiTest<TestFontConfigWarmup>(argc, argv);
}

#include "tst_font_config_warmup.moc"
