#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>

#include "core/ventilation/airflow_records.h"
#include "gui/common/record_file_slot.h"
#include "kit/scripted_services.h"
#include "kit/settings_fixture.h"
#include "kit/test_main.h"

using namespace morvid;

namespace {

const RecordFileKind kProposing{.openTitle = QStringLiteral("Load Fan Data"),
                                .saveTitle = QStringLiteral("Save Fan Data"),
                                .openFilter = QStringLiteral("Fan Data|*.fan"),
                                .saveFilter = QStringLiteral("Fan Data|*.fan"),
                                .extension = QStringLiteral("fan"),
                                .remembered = kFanFileKey,
                                .saveProposesLastFile = true,
                                .clearWithoutRememberedFile = false};
const RecordFileKind kClearing{.openTitle = QStringLiteral("Open"),
                               .saveTitle = QStringLiteral("Save As"),
                               .openFilter = QStringLiteral("Fan Data|*.fan"),
                               .saveFilter = QStringLiteral("Fan Data|*.fan"),
                               .extension = QStringLiteral("fan"),
                               .remembered = kFanFileKey,
                               .saveProposesLastFile = false,
                               .clearWithoutRememberedFile = true};

TFanData named(const char* maker) {
  TFanData f;
  f.FanMan.assign(maker);
  f.AirFlow[3] = 42;
  return f;
}

}  // namespace

// The data-file slot every window's data files go through: what it asks,
// what it reads and writes, and when a path is remembered.
class TestRecordFileSlot : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedServices> s;
  std::unique_ptr<QTemporaryDir> dir;
  QString path(const char* name) const { return dir->filePath(QLatin1String(name)); }

 private slots:
  void init() {
    QFile::remove(settingsFilePath());
    s = std::make_unique<ScriptedServices>();
    dir = std::make_unique<QTemporaryDir>();
  }
  void cleanup() {
    s.reset();
    dir.reset();
  }

  // A name typed without extension gets the kind's; the path is remembered
  // after the write, and the file holds the record.
  void saveAddsTheExtensionAndRemembersAfterTheWrite() {
    TFanData record = named("Papst");
    std::string remembered;
    RecordFileSlot slot(kClearing, record, remembered);
    s->saveAnswers << path("cooler");
    QVERIFY(slot.save());
    QCOMPARE(displayPath(remembered), path("cooler.fan"));
    TFanData back;
    read_record_file(filePath(path("cooler.fan")), back);
    QCOMPARE(back.FanMan.str(), std::string("Papst"));
    QVERIFY(s->saveDialogs[0].overwritePrompt);
    QCOMPARE(s->saveDialogs[0].title, QStringLiteral("Save As"));
  }

  // A save or a read that fails leaves the path (and the record) as they
  // were: the next dialog proposes the file that worked.
  void failuresRememberNothing() {
    TFanData record = named("Papst");
    std::string remembered = filePath(path("good.fan"));
    RecordFileSlot slot(kProposing, record, remembered);
    s->saveAnswers << path("no-such-folder/x.fan");
    QVERIFY_THROWS_EXCEPTION(InOutError, slot.save());
    QCOMPARE(displayPath(remembered), path("good.fan"));

    QFile shortFile(path("short.fan"));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("too short");
    shortFile.close();
    s->openAnswers << path("short.fan");
    QVERIFY_THROWS_EXCEPTION(InOutError, slot.open());
    QCOMPARE(displayPath(remembered), path("good.fan"));
    QCOMPARE(record.FanMan.str(), std::string("Papst"));

    s->saveAnswers << std::optional<QString>{};  // cancelled
    QVERIFY(!slot.save());
    QCOMPARE(s->saveDialogs.back().fileName, path("good.fan"));
    QCOMPARE(s->saveDialogs.back().title, QStringLiteral("Save Fan Data"));
  }

  void openReadsAndRemembers() {
    write_record_file(filePath(path("a.fan")), named("ebm"));
    TFanData record;
    std::string remembered;
    RecordFileSlot slot(kClearing, record, remembered);
    s->openAnswers << path("a");  // typed without extension
    QVERIFY(slot.open());
    QCOMPARE(record.FanMan.str(), std::string("ebm"));
    QCOMPARE(displayPath(remembered), path("a.fan"));
    QCOMPARE(s->saveDialogs.size(), 0);
    slot.rememberPath();
    QVERIFY(testing::readSettings().contains("fan=" + path("a.fan").toUtf8()));
  }

  // A file whose numbers are no numbers is refused when opened, like a short
  // one, with a message naming the file and the field.
  void damagedFileIsRefused() {
    TFanData damaged = named("junk");
    damaged.AirPress[4] = std::numeric_limits<double>::quiet_NaN();
    write_record_file(filePath(path("damaged.fan")), damaged);
    TFanData record = named("Papst");
    std::string remembered = filePath(path("good.fan"));
    RecordFileSlot slot(kProposing, record, remembered);
    s->openAnswers << path("damaged.fan");
    try {
      slot.open();
      QFAIL("a damaged file was read");
    } catch (const RunError& e) {
      const QString message = QString::fromUtf8(e.what());
      QVERIFY2(message.contains(path("damaged.fan")), qPrintable(message));
      QVERIFY2(message.contains(QStringLiteral("Pressure of point 4")), qPrintable(message));
    }
    QCOMPARE(record.FanMan.str(), std::string("Papst"));
    QCOMPARE(displayPath(remembered), path("good.fan"));
  }

  // At opening: a remembered file is read; one that is gone (or whose folder
  // is) asks the window to clear; a damaged or cut short one too, and says
  // so, naming it; none remembered clears or keeps, as the kind says.  The
  // path stays what the settings hold.
  void rememberedFileAtOpening_data() {
    QTest::addColumn<bool>("clearing");
    QTest::addColumn<QString>("remembered");  // "" none, "gone", "a.fan", "damaged.fan"
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("said");
    QTest::newRow("read") << false << "a.fan" << true << 0;
    QTest::newRow("gone") << false << "gone.fan" << false << 0;
    QTest::newRow("damaged") << false << "damaged.fan" << false << 1;
    QTest::newRow("cut short") << false << "short.fan" << false << 1;
    QTest::newRow("folder gone") << false << "gone/a.fan" << false << 0;
    QTest::newRow("a folder") << false << "folder.fan" << false << 1;
    QTest::newRow("none, kept") << false << "" << true << 0;
    QTest::newRow("none, cleared") << true << "" << false << 0;
  }
  void rememberedFileAtOpening() {
    QFETCH(bool, clearing);
    QFETCH(QString, remembered);
    QFETCH(bool, kept);
    QFETCH(int, said);
    write_record_file(filePath(path("a.fan")), named("ebm"));
    TFanData damaged = named("junk");
    damaged.AirFlow[0] = std::numeric_limits<double>::infinity();
    write_record_file(filePath(path("damaged.fan")), damaged);
    write_record_file(filePath(path("short.fan")), named("cut"));
    QVERIFY(QFile::resize(path("short.fan"), 40));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder.fan")));
    if (!remembered.isEmpty())
      QVERIFY(testing::writeSettings("[Default]\nfan=" + dir->filePath(remembered).toUtf8() + "\n"));
    TFanData record = named("before");
    std::string p;
    QStringList damage;
    QCOMPARE(RecordFileSlot(clearing ? kClearing : kProposing, record, p).readRemembered(damage), kept);
    QCOMPARE(damage.size(), said);
    if (said) QVERIFY2(damage[0].contains(dir->filePath(remembered)), qPrintable(damage[0]));
    QCOMPARE(displayPath(p), remembered.isEmpty() ? QString() : dir->filePath(remembered));
    if (remembered == QStringLiteral("a.fan")) QCOMPARE(record.FanMan.str(), std::string("ebm"));
    if (!kept && !remembered.isEmpty()) QCOMPARE(record.FanMan.str(), std::string("before"));
    QVERIFY(s->errors.isEmpty());  // the window says it
  }
};

MORVID_TEST_MAIN(TestRecordFileSlot)
#include "tst_record_file_slot.moc"
