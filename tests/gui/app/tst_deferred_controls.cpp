// Windows made by the program make their controls on first use; what the
// user then finds must be exactly what a window that made them at once has.
#include <QTest>
#include <functional>

#include "gui/app/about_box.h"
#include "gui/app/app_windows.h"
#include "gui/app/form1.h"
#include "gui/busbar/bb_rating.h"
#include "gui/busbar/bb_volt_drop.h"
#include "gui/busbar/dissipation_window.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/cable/cable_rating.h"
#include "gui/common/number_edit.h"
#include "gui/conversions/converter_windows.h"
#include "gui/motorstart/edit_load_data.h"
#include "gui/motorstart/edit_motor_data.h"
#include "gui/motorstart/start_current.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "gui/powerfactor/power_factor.h"
#include "gui/ventilation/airflow_editors.h"
#include "gui/ventilation/cooling_fan.h"
#include "kit/app_fixture.h"
#include "kit/snapshot.h"
#include "kit/test_main.h"

using namespace morvid;
using morvid::testing::AppFixture;

namespace {

using Factory = std::function<std::unique_ptr<TFormBase>()>;

template <class T>
Factory make() {
  return [] { return std::make_unique<T>(); };
}

// The cooling fan window with editors of its own, made before it and freed
// after it.
struct FanEditors {
  TEditFanData fanEditor;
  TEditHSData heatsinkEditor;
};
class CoolingFanWithEditors : private FanEditors, public TCoolingFan {
 public:
  CoolingFanWithEditors() : TCoolingFan(fanEditor, heatsinkEditor) {}
};

// Every control of a window as a user meets it; which control has the focus
// depends on which of the two windows is active, so it is left out.
QStringList controlsOf(TFormBase& window) {
  QStringList lines = testing::dumpWindow(window);
  lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("  focus ")); });
  return lines;
}

}  // namespace

class TestDeferredControls : public QObject {
  Q_OBJECT

 private slots:
  void sameControlsWhenMadeOnFirstShowing_data() {
    QTest::addColumn<Factory>("factory");
    QTest::newRow("Dissipation") << make<TDissipation>();
    QTest::newRow("BBRating") << make<TBBRating>();
    QTest::newRow("bbVoltDrop") << make<TbbVoltDrop>();
    QTest::newRow("CableRating") << make<TCableRating>();
    QTest::newRow("CabVoltDrop") << make<TCabVoltDrop>();
    QTest::newRow("PowerFactor") << make<TPowerFactor>();
    QTest::newRow("BulkPowerFactor") << make<TBulkPowerFactor>();
    QTest::newRow("LinConvert") << make<TLinConvert>();
    QTest::newRow("VolConvert") << make<TVolConvert>();
    QTest::newRow("FlowConvert") << make<TFlowConvert>();
    QTest::newRow("EditMotorData") << make<TEditMotorData>();
    QTest::newRow("EditLoadData") << make<TEditLoadData>();
    QTest::newRow("EditFanData") << make<TEditFanData>();
    QTest::newRow("EditHSData") << make<TEditHSData>();
    QTest::newRow("CoolingFan") << make<CoolingFanWithEditors>();
  }
  void sameControlsWhenMadeOnFirstShowing() {
    QFETCH(Factory, factory);
    const std::unique_ptr<TFormBase> atOnce = factory();
    std::unique_ptr<TFormBase> deferred;
    {
      const DeferredControls scope;
      deferred = factory();
    }
    QVERIFY(atOnce->isBuilt());
    QVERIFY(!deferred->isBuilt());
    QVERIFY(deferred->client()->children().isEmpty());

    atOnce->show();
    deferred->show();
    QVERIFY(deferred->isBuilt());
    QCOMPARE(controlsOf(*deferred), controlsOf(*atOnce));
  }

  // The menu readies a window (seeds and calculates) before showing it; one
  // still waiting for its controls makes them first.
  void openedFromTheMenuMakesItsControlsFirst() {
    std::unique_ptr<TDissipation> window;
    {
      const DeferredControls scope;
      window = std::make_unique<TDissipation>();
    }
    window->openFromMenu(Showing::Modeless);
    QVERIFY(window->isBuilt());
    TDissipation atOnce;
    atOnce.openFromMenu(Showing::Modeless);
    const auto sameFields = [&] {
      for (const char* name : {"ddwidth", "ddcurrent", "AlDissipation", "CuDissipation", "AlTimeConst", "CuTimeConst"})
        if (window->findChild<TNumberEdit*>(QLatin1String(name))->text() !=
            atOnce.findChild<TNumberEdit*>(QLatin1String(name))->text())
          return false;
      return true;
    };
    QVERIFY(sameFields());
    // And they calculate alike from there.
    const QString before = atOnce.AlDissipation->text();
    for (TDissipation* d : {window.get(), &atOnce}) {
      d->ddcurrent->setValue(400);
      d->calculate_dissipation();
    }
    QVERIFY(atOnce.AlDissipation->text() != before);
    QVERIFY(sameFields());
  }

  // At start only the main window has its controls: the others wait.
  void theProgramStartsWithOnlyTheMainWindowBuilt() {
    AppFixture f;
    int waiting = 0;
    for (QWidget* w : f.app->windows()) {
      const auto* form = qobject_cast<const TFormBase*>(w);
      if (!form || form == f.w.AboutBox) continue;  // the main window; the about box is a few labels
      QVERIFY2(!form->isBuilt(), qPrintable(form->objectName()));
      ++waiting;
    }
    QCOMPARE(waiting, 20);
  }
};

MORVID_TEST_MAIN(TestDeferredControls)
#include "tst_deferred_controls.moc"
