// A user who presses anything: every window in turn gets thousands of random
// keys, texts and clicks, with the scripted services answering every dialog;
// file dialogs answer with real files of a scratch folder (records, a FIFO, a
// folder, a missing name) and save there.  Under the sanitizers this finds
// crashes, undefined behaviour and exceptions escaping an event; afterwards
// every window must still respond, and the bulk correction shows results of
// the inputs it shows.  The program then starts again from the settings it
// just saved, and once from a hostile settings file.  The seed and the
// number of events are fixed here so a failure can be replayed.

#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/powerfactor/bulk_correction.h"
#include "core/ventilation/airflow_records.h"
#include "gui/app/app_windows.h"
#include "gui/app/form1.h"
#include "gui/common/number_edit.h"
#include "gui/common/settings_file.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;

namespace {

// A PDF, PNG or SVG written whole: its signature at the start, its end mark
// at the end.
bool isWholePicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (bytes.startsWith("%PDF-")) return bytes.trimmed().endsWith("%%EOF");
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return bytes.endsWith(QByteArray::fromHex("49454e44ae426082"));
  if (bytes.startsWith("<?xml")) return bytes.trimmed().endsWith("</svg>");
  return false;
}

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

// A scratch folder with one real record of each kind, a FIFO and a folder
// named like records: what the file dialogs answer with.
struct ScratchFiles {
  QTemporaryDir dir;
  QStringList names;

  ScratchFiles() {
    const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)).toStdString(); };
    TMotorData motor;
    motor.Manufacturer = "ABB";
    write_record_file(path("pump.mot"), motor);
    TLoadData load;
    load.Manufacturer = "KSB";
    write_record_file(path("pump.lod"), load);
    TFanData fan;
    fan.FanMan = "Sunon";
    write_record_file(path("small.fan"), fan);
    THSData heatsink;
    heatsink.HSMan = "Aavid";
    write_record_file(path("plate.hs"), heatsink);
    ::mkfifo(path("fifo.mot").c_str(), 0600);
    QDir(dir.path()).mkdir(QStringLiteral("folder.fan"));
    for (const char* name : {"pump.mot", "pump.lod", "small.fan", "plate.hs", "fifo.mot", "folder.fan", "missing.hs",
                             "new file.mot ", "saved.fan"})
      names << dir.filePath(QLatin1String(name));
  }

  // Keeps a few answers waiting in both file dialogs' queues.
  template <class Pick>
  void refill(ScriptedServices& services, Pick pick) const {
    while (services.openAnswers.size() < 2) services.openAnswers << names[pick(names.size())];
    while (services.saveAnswers.size() < 2) services.saveAnswers << names[pick(names.size())];
  }
};

// The windows of the program, menus left out.
QList<QPointer<QWidget>> programWindows() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isWindow() && !w->objectName().isEmpty() && !qobject_cast<QMenu*>(w)) windows << w;
  return windows;
}

// The required correction shown, when it is shown, is that of the inputs
// shown.
bool bulkResultsMatchInputs(TBulkPowerFactor* b) {
  if (b->PFCorrection->isHidden()) return true;
  const RequiredCorrection fresh = required_correction(b->SuppVolt->value(), b->SuppCurrent->value(),
                                                       b->InitPwrFact->value(), b->TargPwrFact->value());
  if (!fresh.kvar) return true;  // nothing to compare with
  return b->PFCorrection->value() == *fresh.kvar;
}

}  // namespace

class TestRandomUser : public QObject {
  Q_OBJECT

  // One session: every window gets `events` random events.  Returns the
  // number of error boxes shown.
  qsizetype randomSession(testing::AppFixture& f, std::mt19937& random, const ScratchFiles& files, int events) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    qsizetype errorBoxes = 0;
    const QList<QPointer<QWidget>> windows = programWindows();
    [&] { QVERIFY(windows.size() >= 16); }();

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
      for (int event = 0; event < events && window; ++event) {
        files.refill(f.services, pick);
        if (!window->isVisible()) window->show();
        const QList<QWidget*> children = window->findChildren<QWidget*>();
        QWidget* target = children.isEmpty() ? window.data() : children[pick(children.size())];
        if (!target->isVisible() || !target->isEnabled()) target = window;
        switch (pick(5)) {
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
          case 3: {
            // A command from the window's menus, as a click on its item.
            QList<QAction*> commands;
            for (QAction* action : window->findChildren<QAction*>())
              if (action->isEnabled() && !action->isSeparator() && !action->menu()) commands << action;
            if (!commands.isEmpty()) commands[pick(commands.size())]->trigger();
            break;
          }
          default:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(),
                            static_cast<Qt::Key>(kKeys[pick(std::size(kKeys))]));
            break;
        }
        closePopups();
      }
      [&] { QVERIFY2(window, "a window was deleted"); }();
      if (!window) continue;
      if (auto* bulk = qobject_cast<TBulkPowerFactor*>(window.data()))
        [&] { QVERIFY2(bulkResultsMatchInputs(bulk), "bulk correction results of other inputs"); }();
      // Still responding: it shows, takes a value and hides again.
      window->show();
      [&] { QVERIFY(window->isVisible()); }();
      for (TNumberEdit* field : window->findChildren<TNumberEdit*>()) {
        if (!field->isEnabled() || field->isReadOnly()) continue;
        errorBoxes += f.services.errors.size();
        f.services.errors.clear();
        // Its own value is always within its limits, so it must be taken
        // without a word.
        [&] {
          QVERIFY2(field->setValue(field->value()), qPrintable(field->objectName()));
          QVERIFY2(f.services.errors.isEmpty(), qPrintable(field->objectName()));
        }();
        break;
      }
      window->hide();
    }
    return errorBoxes + f.services.errors.size();
  }

 private slots:
  void everyWindowSurvivesARandomUser() {
    ScratchFiles files;
    QVERIFY(files.dir.isValid());
    std::mt19937 random(kSeed);
    qsizetype errorBoxes = 0;
    {
      testing::AppFixture f;
      errorBoxes = randomSession(f, random, files, kEventsPerWindow);
      if (QTest::currentTestFailed()) return;
      // The bulk correction from the menu, as the user opens it, with random
      // supply inputs: its values are remembered when it closes.
      TBulkPowerFactor* bulk = f.w.BulkPowerFactor;
      f.services.modalScripts << [&](QDialog&) {
        for (TNumberEdit* field : {bulk->SuppVolt, bulk->SuppCurrent, bulk->InitPwrFact}) {
          field->setFocus();
          field->selectAll();
          typeText(field, kTexts[std::uniform_int_distribution<int>(0, kTexts.size() - 1)(random)]);
          QTest::keyClick(field, Qt::Key_Return);
        }
        QVERIFY2(bulkResultsMatchInputs(bulk), "bulk correction results of other inputs");
      };
      f.w.Form1->pfKnownItem->trigger();
      for (QWidget* w : QApplication::topLevelWidgets()) w->close();
      // The file dialogs were answered with the scratch files.
      QVERIFY(!f.services.openDialogs.isEmpty());
      QVERIFY(!f.services.saveDialogs.isEmpty());
    }
    qInfo("random user: %d events in each window; %lld error boxes shown", kEventsPerWindow,
          static_cast<long long>(errorBoxes));
    // Records were saved there, and reports and charts the user saved under
    // the same names: each file is now one whole record of some kind, or one
    // whole PDF, PNG or SVG, and no temporary file is left beside them.
    const QList<qint64> recordSizes = {TMotorData::kFileSize, TLoadData::kFileSize, TFanData::kFileSize,
                                       THSData::kFileSize};
    for (const QFileInfo& entry :
         QDir(files.dir.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
      QVERIFY2(files.names.contains(entry.filePath()), qPrintable(entry.fileName()));
      if (entry.isFile())
        QVERIFY2(recordSizes.contains(entry.size()) || isWholePicture(entry.filePath()), qPrintable(entry.fileName()));
    }

    // The program starts again from what it just saved.
    testing::AppFixture again;
    randomSession(again, random, files, kEventsPerWindow / 10);
  }

  // A settings file another program mangled: the program starts, every
  // window works, and nothing hangs on the odd remembered files.
  void startsFromAHostileSettingsFile() {
    ScratchFiles files;
    QVERIFY(files.dir.isValid());
    const QByteArray fifo = files.dir.filePath(QStringLiteral("fifo.mot")).toUtf8();
    const QByteArray folder = files.dir.filePath(QStringLiteral("folder.fan")).toUtf8();
    QByteArray hostile =
        "\xEF\xBB\xBF[Bulk Power Factor]\r\nSupply Voltage=1E+400\r\nSupply Current=INF\r\n"
        "Init PF=-0\r\nTarget PF=NAN\r\nAnnual Cost/KVA=" +
        QByteArray(5000, '9') + "\r\nInstallation Cost/KVA=\x01\xff\r\n[Default]\r\nMotor=" + fifo +
        "\r\nLoad=/dev/zero\r\nfan=" + folder + "\r\nheatsink=\"\r\n[Default\r\n=\r\n";
    QDir().mkpath(QFileInfo(settingsFilePath()).path());
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(hostile);
    file.close();
    std::mt19937 random(kSeed + 1);
    testing::AppFixture f;
    randomSession(f, random, files, kEventsPerWindow / 10);
  }
};

MORVID_TEST_MAIN(TestRandomUser)
#include "tst_random_user.moc"
