/*
 * Tests the cooling fan window inside a fixture that builds the whole application with scripted
 * services. Those services record every modal show, file dialog and error box, and answer from
 * queues the test fills. Each test starts from a fresh fixture, a fresh temporary directory and no
 * settings file. The test drives the window through its menu actions, or opens it through the main
 * window's command, which reads the remembered files from the settings, shows the window modally
 * and writes the settings back when it closes. Queued modal scripts run while the window is shown.
 * Afterwards the test checks the window's model, its read-only name fields, the files on disk and
 * the settings text.
 */
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#include "core/common/recordfile.h"
#include "gui/app/form1.h"
#include "gui/common/help.h"
#include "gui/common/paint_area.h"
#include "gui/common/point_table.h"
#include "gui/common/qt_services.h"
#include "gui/common/record_file_slot.h"
#include "gui/ventilation/airflow_data.h"
#include "gui/ventilation/airflow_editors.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/app_fixture.h"
#include "kit/settings_fixture.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;

// The cooling fan window in the running program: its controls and menus, the
// main window's command with the remembered files, and the file and editor
// commands.
class TestCoolingFan : public QObject {
  Q_OBJECT

 private:
  // The application fixture: the built windows are reached through f->w, and the scripted services
  // with their queues and records through f->services.
  std::unique_ptr<AppFixture> f;
  // Every file a test writes lives here, named through path(); it is reset after the fixture in
  // cleanup, so the window is gone before its files are removed.
  std::unique_ptr<QTemporaryDir> dir;
  // Non-owning pointer to the cooling fan window that the fixture built; it is cleared before the
  // fixture is destroyed so it never outlives it.
  TCoolingFan* w = nullptr;

  // Turns a menu into one string per action: "objectName:caption", with "-" as the caption of a
  // separator and " [disabled]" after a disabled item. A disabled action S1 captioned "&Save"
  // gives "S1:&Save [disabled]", so one QCOMPARE checks a whole menu's names, order and states.
  static QStringList itemsOf(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) {
      QString entry = a->objectName() + QLatin1Char(':') + (a->isSeparator() ? QStringLiteral("-") : a->text());
      if (!a->isEnabled()) entry += QStringLiteral(" [disabled]");
      out << entry;
    }
    return out;
  }

  QString path(const char* name) const { return dir->filePath(QLatin1String(name)); }

  // Six points with flows 0, 40, ..., 200 and pressures 180, 150, ..., 30. Reserved[0] is set to
  // 0xAB so tests can tell that clearing the record keeps the reserved bytes.
  static TFanData sampleFan() {
    TFanData fan;
    for (std::size_t i = 0; i < 6; ++i) {
      fan.AirFlow[i] = 40.0 * static_cast<double>(i);
      fan.AirPress[i] = 180.0 - 30.0 * static_cast<double>(i);
    }
    fan.FanMan = "Papst";
    fan.FanType = "4412 FN";
    fan.Reserved[0] = 0xAB;
    return fan;
  }
  // Six points with flows 0, 40, ..., 200 and pressures 4·i², that is 0, 4, 16, 36, 64, 100, plus
  // all three name fields filled.
  static THSData sampleHeatsink() {
    THSData hs;
    for (std::size_t i = 0; i < 6; ++i) {
      hs.AirFlow[i] = 40.0f * static_cast<float>(i);
      hs.AirPress[i] = 4.0f * static_cast<float>(i * i);
    }
    hs.HSMan = "Fischer";
    hs.HSType = "SK 89";
    hs.HSSize = "200 mm";
    return hs;
  }

  // Goes through the main window's command rather than showing the window directly, so the
  // settings are read at opening and written at closing as in the running program.
  void openCoolingFan() { f->w.Form1->coolingFanItem->trigger(); }

 private slots:
  // The settings file is removed after the fixture is built, so a test sees a settings file only
  // if it writes one itself.
  void init() {
    f = std::make_unique<AppFixture>();
    dir = std::make_unique<QTemporaryDir>();
    w = f->built(f->w.CoolingFan);
    QFile::remove(settingsFilePath());
  }
  // The pointer is dropped first, then the fixture that owns the window, then the directory.
  void cleanup() {
    w = nullptr;
    f.reset();
    dir.reset();
  }

  // Checks the window's geometry, captions and name fields; the five fields must be read-only,
  // take no focus and sit left of the chart.
  void controls() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Cooling Fan"));
    QCOMPARE(w->client()->size(), QSize(677, 459));
    QCOMPARE(w->chart->size(), QSize(489, 453));
    const struct {
      const char* name;
      const char* caption;
    } labels[] = {{"StaticText1", "Fan Manufacturer"}, {"StaticText2", "Fan Model"}, {"StaticText3", "Heatsink"}};
    for (const auto& l : labels)
      QCOMPARE(w->findChild<QLabel*>(QLatin1String(l.name))->text(), QLatin1String(l.caption));
    for (QLineEdit* e : {w->EFanManufacturer, w->EFanModel, w->EHSManufacturer, w->EHSType, w->EHSSize}) {
      QVERIFY(e->isReadOnly());
      QCOMPARE(e->focusPolicy(), Qt::NoFocus);
      // The field's x is relative to its parent, so the parent's x is added to compare it with the
      // chart's position.
      QVERIFY(e->x() + e->parentWidget()->x() < w->chart->x());
    }
    QCOMPARE(effectiveHelpContext(w->chart), kCoolingFanHelp);
  }

  // The menu bar's captions in order; only File, Fan and Heatsink are enabled.
  void menus() {
    QStringList bar;
    for (const QAction* a : w->menuBar()->actions())
      bar << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" [disabled]"));
    QCOMPARE(bar, QStringList({QStringLiteral("&File"), QStringLiteral("F&an"), QStringLiteral("&Inlet [disabled]"),
                               QStringLiteral("Fi&lter [disabled]"), QStringLiteral("&Exhaust [disabled]"),
                               QStringLiteral("&Heatsink")}));
    // The report and chart commands follow the window's own items.
    QCOMPARE(itemsOf(w->fileMenu),
             QStringList({QStringLiteral("Print2:&Print"), QStringLiteral("PrintPreview:Print Pre&view..."),
                          QStringLiteral("SaveReportAsPdf:Save Report as P&DF..."), QStringLiteral("ChartSeparator:-"),
                          QStringLiteral("ExportChart:E&xport Chart..."), QStringLiteral("CopyChart:&Copy Chart"),
                          QStringLiteral("N2:-"), QStringLiteral("Exit2:&Exit")}));
    QCOMPARE(
        itemsOf(w->fanMenu),
        QStringList({QStringLiteral("NewFanData1:&New Fan Data"), QStringLiteral("LoadFanData1:&Load Fan Data"),
                     QStringLiteral("SaveFanData1:&Save Fan Data"), QStringLiteral("EdiitFanData1:&Ediit Fan Data"),
                     QStringLiteral("N1:-"), QStringLiteral("Exit1:E&xit")}));
    QCOMPARE(itemsOf(w->inletMenu),
             QStringList(
                 {QStringLiteral("NewFanInlet1:&New Fan Inlet"), QStringLiteral("LoadFanInlet1:&Load Fan Inlet"),
                  QStringLiteral("SaveFanInlet1:&Save Fan Inlet"), QStringLiteral("EditFanInlet1:&Edit Fan Inlet")}));
    // The filter and exhaust menus are checked only by their size and by one item.
    QCOMPARE(itemsOf(w->filterMenu).size(), 4);
    QCOMPARE(itemsOf(w->exhaustMenu)[3], QStringLiteral("EditFanExhaust1:&Edit Fan Exhaust"));
    QCOMPARE(
        itemsOf(w->heatsinkMenu),
        QStringList({QStringLiteral("NewHeatsink1:&New Heatsink"), QStringLiteral("LoadHeatsink1:&Load Heatsink"),
                     QStringLiteral("SaveHeatsink1:&Save Heatsink"), QStringLiteral("EditHeatsink1:&Edit Heatsink")}));
  }

  // Opening with no settings file: one modal show of this window, no error, empty fields and empty
  // records.
  void firstRunWithAnEmptySettingsFile() {
    openCoolingFan();
    QCOMPARE(f->services.modalShown.size(), 1);
    QCOMPARE(f->services.modalShown[0].data(), static_cast<QDialog*>(w));
    QVERIFY(f->services.errors.isEmpty());
    QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    for (QLineEdit* e : {w->EFanManufacturer, w->EFanModel, w->EHSManufacturer, w->EHSType, w->EHSSize})
      QCOMPARE(e->text(), QString());
    // Records are compared through their encoded bytes, so every field, including the reserved
    // bytes, must match.
    QCOMPARE(encode_fan(w->model().fan), encode_fan(TFanData{}));
    QCOMPARE(encode_heatsink(w->model().heatsink), encode_heatsink(THSData{}));
    // No file was ever named: nothing is written.
    QVERIFY(!QFile::exists(settingsFilePath()));
    // Only frame, ticks and labels: no pixel of the curves' red.
    const QImage chart = w->chart->grabDrawing();
    // Scans every pixel for pure red, the heatsink curve's colour, stopping at the first hit.
    bool red = false;
    for (int y = 0; y < chart.height() && !red; ++y)
      for (int x = 0; x < chart.width() && !red; ++x) red = chart.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(!red);
    // x = 48 is where the frame's left edge is drawn on the 489 by 453 chart.
    QCOMPARE(chart.pixelColor(48, 200), QColor(Qt::black));  // the frame's left edge
  }

  // The fan path has spaces and a long folder name, and the settings use CRLF line ends; both must
  // still resolve to the two files.
  void rememberedFilesAreLoadedAndWrittenBackWhole() {
    const QString fanPath = path("a folder with a long name for the fan files/the cooling fan data file.fan");
    QVERIFY(QDir().mkpath(QFileInfo(fanPath).absolutePath()));
    write_record_file(filePath(fanPath), sampleFan());
    write_record_file(filePath(path("h.hs")), sampleHeatsink());
    QVERIFY(testing::writeSettings("[Default]\r\nfan=" + fanPath.toUtf8() + "\r\nheatsink=" + path("h.hs").toUtf8() +
                                   "\r\n"));
    openCoolingFan();
    QVERIFY(f->services.errors.isEmpty());
    QCOMPARE(displayPath(w->model().fan_path), fanPath);
    QCOMPARE(encode_fan(w->model().fan), encode_fan(sampleFan()));
    QCOMPARE(encode_heatsink(w->model().heatsink), encode_heatsink(sampleHeatsink()));
    QCOMPARE(w->EFanManufacturer->text(), QStringLiteral("Papst"));
    QCOMPARE(w->EFanModel->text(), QStringLiteral("4412 FN"));
    QCOMPARE(w->EHSManufacturer->text(), QStringLiteral("Fischer"));
    QCOMPARE(w->EHSType->text(), QStringLiteral("SK 89"));
    QCOMPARE(w->EHSSize->text(), QStringLiteral("200 mm"));
    // After the window closes, the settings still hold the fan path exactly as it was read.
    QVERIFY(testing::readSettings().contains("fan=" + fanPath.toUtf8()));
  }

  // The remembered fan file does not exist: no error box, the fan record is cleared except its
  // reserved bytes, and its path is kept and written back.
  void anUnreadableRememberedFileClearsSilently() {
    const QString missing = path("gone.fan");
    QVERIFY(testing::writeSettings("[Default]\nfan=" + missing.toUtf8() + "\n"));
    // Both records are filled before opening, so the test can tell a clearing from a record that
    // was never set.
    w->model().fan = sampleFan();
    w->model().heatsink = sampleHeatsink();
    openCoolingFan();
    QVERIFY(f->services.errors.isEmpty());
    QCOMPARE(w->model().fan.AirFlow[1], 0.0);
    QCOMPARE(w->model().fan.FanMan.str(), std::string());
    QCOMPARE(w->model().fan.Reserved[0], std::uint8_t{0xAB});  // the editor's zero leaves them
    // An empty heatsink path leaves the heatsink as it was.
    QCOMPARE(w->model().heatsink.HSMan.str(), std::string("Fischer"));
    QCOMPARE(displayPath(w->model().fan_path), missing);
    QVERIFY(testing::readSettings().contains("fan=" + missing.toUtf8()));
    // With no heatsink named at opening, no heatsink key is written at closing.
    QVERIFY(!testing::readSettings().contains("heatsink="));
  }

  // From the menu, with a settings file that cannot be read: said once at
  // opening for both files it would name, with the system's reason; a fan
  // file opened in the window is used, and on closing the path cannot be
  // remembered, which is said with its reason too.
  void anUnreadableSettingsFileIsSaidOnceAtOpeningAndOnceAtClosing() {
    // A directory at the settings path makes both reading and writing it fail; the scope guard
    // removes it on any exit from the test, QCOMPARE's early return included.
    write_record_file(filePath(path("a.fan")), sampleFan());
    QVERIFY(QDir().mkpath(settingsFilePath()));
    const auto restore = qScopeGuard([] { QDir(settingsFilePath()).removeRecursively(); });
    w->model().heatsink = sampleHeatsink();
    // This open answer is used up by the load triggered inside the modal script, while the window
    // is shown.
    f->services.openAnswers << path("a.fan");
    // Runs while the window is shown: by then only the opening error has been reported, with the
    // system's reason in brackets.
    f->services.modalScripts << [&](QDialog&) {
      QCOMPARE(f->services.errors,
               QStringList({QStringLiteral(
                   "MORVID.INI cannot be read (Is a directory); the settings it holds are not used, and it is "
                   "left as it is")}));
      QVERIFY(w->model().fan_path.empty());
      QCOMPARE(w->EFanManufacturer->text(), QString());
      // No heatsink remembered leaves the heatsink as it was.
      QCOMPARE(w->EHSManufacturer->text(), QStringLiteral("Fischer"));
      w->loadFanItem->trigger();
      QCOMPARE(w->EFanManufacturer->text(), QStringLiteral("Papst"));
    };
    openCoolingFan();
    // Two errors in all, one from reading at opening and one from writing at closing, and the
    // directory is left empty.
    QCOMPARE(f->services.modalShown.size(), 1);
    QCOMPARE(
        f->services.errors,
        QStringList(
            {QStringLiteral("MORVID.INI cannot be read (Is a directory); the settings it holds are not used, and it is "
                            "left as it is"),
             QStringLiteral("Unable to write to MORVID.INI: Is a directory")}));
    QVERIFY(QFileInfo(settingsFilePath()).isDir());
    QVERIFY(QDir(settingsFilePath()).isEmpty());
  }

  // The first open dialog offers the fan filter with extension "fan" and starts in the home
  // folder.
  void loadFanData() {
    write_record_file(filePath(path("a.fan")), sampleFan());
    f->services.openAnswers << path("a.fan");
    w->loadFanItem->trigger();
    QCOMPARE(f->services.openDialogs.size(), 1);
    const FileDialogOptions& o = f->services.openDialogs[0];
    QCOMPARE(toQtNameFilters(o.filter), QStringList({QStringLiteral("Fan Data (*.fan *.FAN)")}));
    QCOMPARE(o.filterIndex, 1);
    QCOMPARE(o.defaultExt, QStringLiteral("fan"));
    QCOMPARE(o.initialDir, QDir::homePath());
    QCOMPARE(encode_fan(w->model().fan), encode_fan(sampleFan()));
    QCOMPARE(displayPath(w->model().fan_path), path("a.fan"));
    QCOMPARE(w->EFanManufacturer->text(), QStringLiteral("Papst"));

    // Cancelled: nothing changes.
    w->loadFanItem->trigger();
    // No answer is queued, so this second dialog is cancelled; it starts in the folder of the file
    // loaded before.
    QCOMPARE(f->services.openDialogs[1].initialDir, dir->path());
    QCOMPARE(displayPath(w->model().fan_path), path("a.fan"));
    QCOMPARE(w->model().fan.FanMan.str(), std::string("Papst"));
  }

  // A 327-byte file is one byte shorter than the 328-byte fan record, so the read runs past its
  // end; the record and path must stay as they were.
  void aFailedLoadReportsAndKeepsRecordAndPath() {
    w->model().fan = sampleFan();
    w->model().fan_path = filePath(path("a.fan"));
    QFile shortFile(path("short.fan"));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(327, 'x'));
    shortFile.close();
    f->services.openAnswers << path("short.fan");
    w->loadFanItem->trigger();
    QCOMPARE(f->services.errors, QStringList({QStringLiteral("Read beyond end of file")}));
    QCOMPARE(encode_fan(w->model().fan), encode_fan(sampleFan()));
    QCOMPARE(displayPath(w->model().fan_path), path("a.fan"));
  }

  // The first save dialog proposes no name, asks before replacing, and the written file is exactly
  // the 328 encoded bytes.
  void saveFanDataAsksBeforeReplacing() {
    w->model().fan = sampleFan();
    f->services.saveAnswers << path("b.fan");
    w->saveFanItem->trigger();
    QCOMPARE(f->services.saveDialogs.size(), 1);
    QVERIFY(f->services.saveDialogs[0].overwritePrompt);
    QCOMPARE(f->services.saveDialogs[0].fileName, QString());
    QCOMPARE(f->services.saveDialogs[0].defaultExt, QStringLiteral("fan"));
    QCOMPARE(displayPath(w->model().fan_path), path("b.fan"));
    QFile saved(path("b.fan"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const auto expected = encode_fan(sampleFan());
    QCOMPARE(bytes, QByteArray(reinterpret_cast<const char*>(expected.data()), 328));

    // New Fan Data clears the fan but not its file name: the next save
    // proposes it.
    w->newFanItem->trigger();
    // New Fan Data shows the fan editor modally; the fan is cleared except Reserved, and the path
    // kept from the save.
    QCOMPARE(f->services.modalShown.back().data(), static_cast<QDialog*>(f->w.EditFanData));
    QCOMPARE(w->model().fan.AirFlow[1], 0.0);
    QCOMPARE(w->model().fan.Reserved[0], std::uint8_t{0xAB});
    QCOMPARE(w->EFanManufacturer->text(), QString());
    w->saveFanItem->trigger();  // cancelled
    // With nothing queued this save is cancelled, but its dialog already proposes b.fan inside the
    // temporary folder.
    QCOMPARE(f->services.saveDialogs[1].fileName, path("b.fan"));
    QCOMPARE(f->services.saveDialogs[1].initialDir, dir->path());
  }

  // Saving writes a 220-byte heatsink file; loading it back into a cleared record restores every
  // byte, the path and the size field.
  void heatsinkFiles() {
    w->model().heatsink = sampleHeatsink();
    f->services.saveAnswers << path("c.hs");
    w->saveHeatsinkItem->trigger();
    QCOMPARE(toQtNameFilters(f->services.saveDialogs[0].filter),
             QStringList({QStringLiteral("HeatSink Data (*.hs *.HS)")}));
    QCOMPARE(f->services.saveDialogs[0].defaultExt, QStringLiteral("hs"));
    QVERIFY(f->services.saveDialogs[0].overwritePrompt);
    QCOMPARE(QFileInfo(path("c.hs")).size(), 220);
    w->model().heatsink = THSData{};
    f->services.openAnswers << path("c.hs");
    w->loadHeatsinkItem->trigger();
    QCOMPARE(toQtNameFilters(f->services.openDialogs[0].filter),
             QStringList({QStringLiteral("HeatSink Data (*.hs *.HS)")}));
    QCOMPARE(encode_heatsink(w->model().heatsink), encode_heatsink(sampleHeatsink()));
    QCOMPARE(displayPath(w->model().heatsink_path), path("c.hs"));
    QCOMPARE(w->EHSSize->text(), QStringLiteral("200 mm"));
    QVERIFY(f->services.errors.isEmpty());
  }

  // Each modal script edits the editor's controls while it is shown; once the command returns, the
  // record and the window's fields carry the edits.
  void editorsCommitOnClose() {
    w->model().fan = sampleFan();
    f->services.modalScripts << [](QDialog& d) {
      auto& editor = static_cast<TEditFanData&>(d);
      QCOMPARE(editor.FanManStr->text(), QStringLiteral("Papst"));
      editor.FanManStr->setText(QStringLiteral("ebm"));
      // Sets the flow of point 1 to 55, which reaches the record as AirFlow[1].
      editor.flowColumn()->setValue(1, 55);
    };
    w->editFanItem->trigger();
    QCOMPARE(w->model().fan.FanMan.str(), std::string("ebm"));
    QCOMPARE(w->model().fan.AirFlow[1], 55.0);
    QCOMPARE(w->EFanManufacturer->text(), QStringLiteral("ebm"));

    w->model().heatsink = sampleHeatsink();
    // New Heatsink clears the record before the editor shows, so the manufacturer field starts
    // empty, and AirFlow[2], which was 80, becomes 0.
    f->services.modalScripts << [](QDialog& d) {
      auto& editor = static_cast<TEditHSData&>(d);
      QCOMPARE(editor.HSManStr->text(), QString());  // New: cleared before it shows
      editor.HSManStr->setText(QStringLiteral("Aavid"));
    };
    w->newHeatsinkItem->trigger();
    QCOMPARE(w->model().heatsink.HSMan.str(), std::string("Aavid"));
    QCOMPARE(w->model().heatsink.AirFlow[2], 0.0f);
    // With no script queued, editing only shows the heatsink editor and changes nothing.
    w->editHeatsinkItem->trigger();
    QCOMPARE(f->services.modalShown.back().data(), static_cast<QDialog*>(f->w.EditHSData));
    QCOMPARE(w->EHSManufacturer->text(), QStringLiteral("Aavid"));
  }

  // The first opening loads a.fan inside the modal script, so closing remembers it; at the second
  // opening the file is read again and replaces the typed name.
  void editedDataIsReplacedByTheRememberedFileAtTheNextOpening() {
    write_record_file(filePath(path("a.fan")), sampleFan());
    f->services.openAnswers << path("a.fan");
    f->services.modalScripts << [this](QDialog&) { w->loadFanItem->trigger(); };
    openCoolingFan();
    QVERIFY(testing::readSettings().contains("fan=" + path("a.fan").toUtf8()));
    w->model().fan.FanMan = "typed";
    openCoolingFan();
    QCOMPARE(w->model().fan.FanMan.str(), std::string("Papst"));
  }

  // Each window's help context must map to a resource page that mentions the unit m³/h, and the
  // contents page must link to the three topic pages.
  void helpTopicsExist() {
    const QList<QPair<TFormBase*, int>> windows = {
        {w, kCoolingFanHelp}, {f->w.EditFanData, kFanDataHelp}, {f->w.EditHSData, kHeatsinkDataHelp}};
    for (const auto& [window, topic] : windows) {
      QCOMPARE(window->currentHelpContext(), topic);
      const QString page = helpTopicResource(topic);
      QVERIFY2(!page.isEmpty(), qPrintable(QString::number(topic)));
      QFile file(page);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("m&sup3;/h")));
    }
    QFile contents(helpContentsResource());
    QVERIFY(contents.open(QIODevice::ReadOnly));
    const QByteArray links = contents.readAll();
    for (const char* page : {"topic1801.html", "topic1802.html", "topic1803.html"}) QVERIFY(links.contains(page));
  }

  // Exit from the File menu closes the window while it is shown modally; Exit from the Fan menu
  // hides it when shown again.
  void exitClosesTheWindow() {
    f->services.modalScripts << [this](QDialog&) { w->exitItem->trigger(); };
    openCoolingFan();
    QVERIFY(!w->isVisible());
    w->show();
    w->fanExitItem->trigger();
    QVERIFY(!w->isVisible());
  }

  // A fan or heatsink file holding a point that is no number is refused when
  // loaded: one box naming the file and the point, record, names, chart and
  // path as they were, and no box after it.
  void damagedFileIsRefused_data() {
    // The same check runs once for a fan file and once for a heatsink file.
    QTest::addColumn<bool>("heatsink");
    QTest::newRow("fan") << false;
    QTest::newRow("heatsink") << true;
  }
  void damagedFileIsRefused() {
    QFETCH(bool, heatsink);
    w->model().fan = sampleFan();
    w->model().heatsink = sampleHeatsink();
    w->model().fan_path = filePath(path("a.fan"));
    w->model().heatsink_path = filePath(path("a.hs"));
    // The chart is drawn from the current records first, so its description and image can be
    // compared after the refused load.
    w->PlotFanCurve();
    QString damaged;
    if (heatsink) {
      THSData hs = sampleHeatsink();
      // A NaN pressure at point 2 makes the file damaged while its size stays right.
      hs.AirPress[2] = std::numeric_limits<float>::quiet_NaN();
      damaged = path("bad.hs");
      write_record_file(filePath(damaged), hs);
    } else {
      TFanData fan = sampleFan();
      fan.AirPress[2] = std::numeric_limits<double>::quiet_NaN();
      damaged = path("bad.fan");
      write_record_file(filePath(damaged), fan);
    }
    const QString description = w->chart->accessibleDescription();
    const QImage chart = w->chart->grabDrawing();
    f->services.openAnswers << damaged;
    (heatsink ? w->loadHeatsinkItem : w->loadFanItem)->trigger();
    QCOMPARE(f->services.errors.size(), 1);
    QVERIFY2(f->services.errors[0].contains(damaged), qPrintable(f->services.errors[0]));
    // The single box names both the file and the damaged point.
    QVERIFY2(f->services.errors[0].contains(QStringLiteral("Pressure of point 2")), qPrintable(f->services.errors[0]));
    QCOMPARE(encode_fan(w->model().fan), encode_fan(sampleFan()));
    QCOMPARE(encode_heatsink(w->model().heatsink), encode_heatsink(sampleHeatsink()));
    QCOMPARE(displayPath(w->model().fan_path), path("a.fan"));
    QCOMPARE(displayPath(w->model().heatsink_path), path("a.hs"));
    QCOMPARE(w->EFanManufacturer->text(), QStringLiteral("Papst"));
    QCOMPARE(w->EHSManufacturer->text(), QStringLiteral("Fischer"));
    QCOMPARE(w->chart->accessibleDescription(), description);
    QCOMPARE(w->chart->grabDrawing(), chart);
    // A repaint after the refusal must not raise a second box.
    w->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(f->services.errors.size(), 1);
  }

  // Both remembered files damaged: one box at opening naming both, both
  // cleared as files that cannot be read, their paths kept.
  void damagedRememberedFilesAreSaidOnce() {
    // An infinite fan flow and a NaN heatsink flow damage both remembered files.
    TFanData fan = sampleFan();
    fan.AirFlow[1] = std::numeric_limits<double>::infinity();
    THSData hs = sampleHeatsink();
    hs.AirFlow[0] = std::numeric_limits<float>::quiet_NaN();
    write_record_file(filePath(path("bad.fan")), fan);
    write_record_file(filePath(path("bad.hs")), hs);
    QVERIFY(testing::writeSettings("[Default]\nfan=" + path("bad.fan").toUtf8() +
                                   "\nheatsink=" + path("bad.hs").toUtf8() + "\n"));
    // Repaints while the window is shown, so a box raised while painting would show up in the
    // error count.
    f->services.modalScripts << [this](QDialog&) {
      w->repaint();
      QCoreApplication::processEvents();
    };
    openCoolingFan();
    QCOMPARE(f->services.errors.size(), 1);
    QVERIFY2(f->services.errors[0].contains(path("bad.fan")), qPrintable(f->services.errors[0]));
    QVERIFY2(f->services.errors[0].contains(path("bad.hs")), qPrintable(f->services.errors[0]));
    // The fan is cleared to an empty record and the heatsink's names are emptied, while both paths
    // are kept.
    QCOMPARE(encode_fan(w->model().fan), encode_fan(TFanData{}));
    QCOMPARE(w->model().heatsink.HSMan.str(), std::string());
    QCOMPARE(displayPath(w->model().fan_path), path("bad.fan"));
    QCOMPARE(displayPath(w->model().heatsink_path), path("bad.hs"));
  }

  // A save that fails leaves the path as it was, for both kinds.
  void failedSaveKeepsThePath_data() {
    // The same check runs once for a fan save and once for a heatsink save.
    QTest::addColumn<bool>("heatsink");
    QTest::newRow("fan") << false;
    QTest::newRow("heatsink") << true;
  }
  void failedSaveKeepsThePath() {
    QFETCH(bool, heatsink);
    w->model().fan_path = filePath(path("a.fan"));
    w->model().heatsink_path = filePath(path("a.hs"));
    // The folder does not exist, so the write fails and raises one error.
    f->services.saveAnswers << path("no-such-folder/x");
    (heatsink ? w->saveHeatsinkItem : w->saveFanItem)->trigger();
    QCOMPARE(f->services.errors.size(), 1);
    QCOMPARE(displayPath(w->model().fan_path), path("a.fan"));
    QCOMPARE(displayPath(w->model().heatsink_path), path("a.hs"));
    // Writing the defaults directly shows that the kept paths, not the failed target, are what
    // gets remembered.
    w->SaveDefaultFan();
    w->SaveDefaultHS();
    QVERIFY(testing::readSettings().contains("fan=" + path("a.fan").toUtf8()));
    QVERIFY(testing::readSettings().contains("heatsink=" + path("a.hs").toUtf8()));
  }
};

MORVID_TEST_MAIN(TestCoolingFan)
#include "tst_cooling_fan.moc"
