// The program's style loads a standard icon when it is first drawn, and then
// draws exactly what the platform style would.
#include <QApplication>
#include <QImage>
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
};

MORVID_TEST_MAIN(TestAppStyle)
#include "tst_app_style.moc"
