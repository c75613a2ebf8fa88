/*
 * Drives the Conversions menu actions of the main window inside an AppFixture and checks what each
 * converter shows. Four actions show their window modeless. Three go through the services' modal
 * path, where a script queued in modalScripts runs while the dialog is up and reads its output.
 * Every trigger also sets the help file back to Morvid.HLP. A converter's input and group choices
 * survive to its next showing.
 */
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "gui/app/form1.h"
#include "gui/busbar/bb_rating.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/radio_group.h"
#include "gui/conversions/converter_windows.h"
#include "kit/app_fixture.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;

// The "Conversions" menu: length, area, volume and mass beside the main
// window, torque, pressure and flow modal.
class TestConversionCommands : public QObject {
  Q_OBJECT

 private slots:
  void modelessConverters() {
    AppFixture f;
    // Each window is built here, before its controls are read into cases and busbarWidth below.
    for (TFormBase* window : std::initializer_list<TFormBase*>{f.w.LinConvert, f.w.AreaConvert, f.w.VolConvert,
                                                               f.w.MassConvert, f.w.BBRating})
      window->ensureBuilt();
    const struct {
      QAction* item;
      TConverterWindow* window;
      TNumberEdit* output;
      const char* shown;
    } cases[] = {
        {f.w.Form1->linearItem, f.w.LinConvert, f.w.LinConvert->LinOutput, "25.4000"},
        {f.w.Form1->areaItem, f.w.AreaConvert, f.w.AreaConvert->AreaOutput, "645.1600"},
        {f.w.Form1->volumeItem, f.w.VolConvert, f.w.VolConvert->VolumeOutput, "16.387064"},
        {f.w.Form1->massItem, f.w.MassConvert, f.w.MassConvert->MassOutput, "28.3495"},
    };
    // Kept to show that opening the converters leaves the busbar window's width field as it was.
    const QString busbarWidth = f.w.BBRating->bwidth->text();
    for (const auto& c : cases) {
      // Set elsewhere each time, so the check after the trigger proves that this trigger restored
      // Morvid.HLP.
      setHelpFile(QStringLiteral("elsewhere"));
      c.item->trigger();
      QVERIFY(c.window->isVisible());
      QCOMPARE(c.output->text(), QString::fromLatin1(c.shown));
      QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    }
    // No modeless converter went through the modal path.
    QVERIFY(f.services.modalShown.isEmpty());
    // All four stay open together.
    for (const auto& c : cases) QVERIFY(c.window->isVisible());
    QCOMPARE(f.w.LinConvert->FromUnit->text(), QStringLiteral("\""));
    QCOMPARE(f.w.BBRating->bwidth->text(), busbarWidth);
    QVERIFY(f.services.errors.isEmpty());
  }

  void modalConverters() {
    AppFixture f;
    for (TFormBase* window : std::initializer_list<TFormBase*>{f.w.TorqueConvert, f.w.PressureConvert, f.w.FlowConvert})
      window->ensureBuilt();
    const struct {
      QAction* item;
      TConverterWindow* window;
      TNumberEdit* output;
      const char* shown;
    } cases[] = {
        {f.w.Form1->torqueItem, f.w.TorqueConvert, f.w.TorqueConvert->TorqueOutput, "8.850746"},
        {f.w.Form1->pressureItem, f.w.PressureConvert, f.w.PressureConvert->PressureOutput, "51.715124"},
        {f.w.Form1->flowItem, f.w.FlowConvert, f.w.FlowConvert->FlowOutput, "0.000472"},
    };
    for (const auto& c : cases) {
      QString seen;
      // The window is hidden again once triggering returns, so its output is read from inside the
      // modal showing.
      f.services.modalScripts << [&](QDialog&) { seen = c.output->text(); };
      setHelpFile(QStringLiteral("elsewhere"));
      c.item->trigger();
      // The newest modal entry must be this case's window.
      QCOMPARE(f.services.modalShown.last().data(), static_cast<QDialog*>(c.window));
      QCOMPARE(seen, QString::fromLatin1(c.shown));
      QVERIFY(!c.window->isVisible());
      QCOMPARE(helpFile(), QStringLiteral("Morvid.HLP"));
    }
    QCOMPARE(f.services.modalShown.size(), 3);
    // Flow opens at its own place, the others centred.
    QCOMPARE(f.w.FlowConvert->pos(), QPoint(200, 145));
    QVERIFY(f.w.PressureConvert->pos() != QPoint(200, 145));
  }

  // The windows keep their state between showings.
  void stateBetweenShowings() {
    AppFixture f;
    TPressureConvert* w = f.w.PressureConvert;
    // The first showing enters 2 and picks button 0 for input and button 3 for output; the checks
    // below show nothing is reset when it closes.
    f.services.modalScripts << [&](QDialog&) {
      w->PressureInput->setValue(2);
      w->InputGroup->button(0)->click();   // bar
      w->OutputGroup->button(3)->click();  // kPA
    };
    f.w.Form1->pressureItem->trigger();
    QString seen;
    // The second showing only reads the result, so 200.000000 can come only from the input and
    // choices kept from the first.
    f.services.modalScripts << [&](QDialog&) { seen = w->PressureOutput->text(); };
    f.w.Form1->pressureItem->trigger();
    QCOMPARE(w->InputGroup->itemIndex(), 0);
    QCOMPARE(w->OutputGroup->itemIndex(), 3);
    QCOMPARE(seen, QStringLiteral("200.000000"));
  }
};

MORVID_TEST_MAIN(TestConversionCommands)
#include "tst_conversion_commands.moc"
