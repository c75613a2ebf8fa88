// The program's style loads a standard icon when it is first drawn, and then
// draws exactly what the platform style would.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>

#include "gui/common/app_style.h"
#include "kit/test_main.h"

using namespace morvid;

class TestAppStyle : public QObject {
  Q_OBJECT

 private slots:
  void standardIconsDrawAsThePlatformStyle_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("menu bar extension") << static_cast<int>(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("message box warning") << static_cast<int>(QStyle::SP_MessageBoxWarning);
    QTest::newRow("dialog ok") << static_cast<int>(QStyle::SP_DialogOkButton);
  }
  void standardIconsDrawAsThePlatformStyle() {
    QFETCH(int, which);
    const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
    CachedIconStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));

    const QIcon deferred = ours.standardIcon(pixmap);
    const QIcon expected = plain->standardIcon(pixmap);
    QCOMPARE(deferred.isNull(), expected.isNull());
    QCOMPARE(deferred.availableSizes(), expected.availableSizes());
    for (const int side : {16, 32}) {
      const QSize size(side, side);
      QCOMPARE(deferred.actualSize(size), expected.actualSize(size));
      QCOMPARE(deferred.pixmap(size).toImage(), expected.pixmap(size).toImage());
      QCOMPARE(deferred.pixmap(size, QIcon::Disabled).toImage(), expected.pixmap(size, QIcon::Disabled).toImage());
    }
    // Asked again, the same icon, not another load.
    QCOMPARE(ours.standardIcon(pixmap).cacheKey(), deferred.cacheKey());
  }

  // The windows are laid out for the program's font: one a platform theme
  // sets later, for the whole program or for one kind of control, gives way
  // to it before anything is drawn.
  void theProgramsFontOutlastsAThemesFont() {
    QFont ours(QStringLiteral("Arial"));
    ours.setPixelSize(12);
    keepApplicationFont(ours);
    QMenuBar bar;
    QLabel label;
    QFont themed(QStringLiteral("DejaVu Sans"));
    themed.setPointSize(14);
    QApplication::setFont(themed, "QMenuBar");
    QApplication::setFont(themed, "QLabel");
    QApplication::setFont(themed);
    QTRY_COMPARE(QApplication::font(), ours);
    QCOMPARE(QApplication::font("QMenuBar"), ours);
    QCOMPARE(QApplication::font("QLabel"), ours);
    QCOMPARE(bar.font(), ours);
    QCOMPARE(label.font(), ours);
  }
};

MORVID_TEST_MAIN(TestAppStyle)
#include "tst_app_style.moc"
