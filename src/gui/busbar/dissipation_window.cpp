/*
 * Builds the busbar dissipation window from a TBarInputs panel, which supplies the size, current
 * and ambient fields, their unit boxes and the warning line. The panel calls back
 * calculate_dissipation when it wants a result. The constructor hands control creation to
 * buildControls. makeControls copies the panel's control pointers into this window, lays out the
 * four result rows and wires Exit. calculate_dissipation reads converted values from the panel,
 * writes each stage dissipate_busbar reached, then rethrows a fault.
 */
#include "gui/busbar/dissipation_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/busbar/dissipation.h"
#include "core/common/checked.h"
#include "gui/busbar/ambient_units.h"
#include "gui/busbar/bar_drawing.h"
#include "gui/busbar/bar_fields.h"
#include "gui/busbar/bar_inputs.h"
#include "gui/common/accessibility.h"
#include "gui/common/colours.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/number_edit.h"
#include "gui/common/rows.h"
#include "gui/common/widgets.h"

namespace morvid {

namespace {

// Centres, enlarges and underlines a panel title across the given width, so callers pass the panel
// width.
QLabel* panelHeading(QWidget* parent, const QString& name, const QString& text, int width) {
  QLabel* heading = makeLabel(parent, name, text, QRect(0, 8, width, 22));
  heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  QFont f = heading->font();
  f.setPixelSize(16);
  f.setBold(true);
  f.setUnderline(true);
  heading->setFont(f);
  setFixedColour(heading, QPalette::WindowText, fixed_colour::navy);
  return heading;
}

}  // namespace

TDissipation::TDissipation(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("Dissipation"));
  setWindowTitle(QStringLiteral("Busbar Dissipation"));
  setClientSize(678, 471);

  buildControls([this] { makeControls(); });
}

void TDissipation::makeControls() {
  QFrame* panel = makePanel(client(), QStringLiteral("Panel1"), QRect(0, 0, 678, 471), QFrame::Raised);

  barDrawing = new TBarDrawing(panel);
  barDrawing->setGeometry(12, 12, 300, 240);

  // The callback is the panel's route to a recalculation. The warning rectangle places the
  // overload line inside the panel, below the ambient row.
  inputs = new TBarInputs(panel,
                          {.geometry = QRect(326, 8, 344, 250), .warning = QRect(10, 204, 324, 20), .widthHelp = false},
                          [this] { calculate_dissipation(); });
  // Copies the BarInputControls part of the panel into this window's own base, so ddwidth,
  // ddAmbTemp, widthCaption, metricSection and the rest name the panel's widgets. This has to come
  // before describeBar and the tab order below, which read those members.
  static_cast<BarInputControls&>(*this) = *inputs;
  barDrawing->describeBar(widthCaption, ddwidth, thicknessCaption, ddthickness);

  // One set of columns for all four result rows: caption at 16, field at 110, unit at 228.
  constexpr RowColumns results{
      .captionX = 16, .captionWidth = 90, .fieldX = 110, .fieldWidth = 110, .unitX = 228, .unitWidth = 60};

  // clang-format off
  // Bottom right: the dissipations, in watts.
  QFrame* power = makePanel(panel, QStringLiteral("Panel2"), QRect(348, 270, 322, 150), QFrame::Sunken);
  panelHeading(power, QStringLiteral("Label13"), QStringLiteral("Busbar Power Dissipation"), 322);
  addFieldRow(power, results, 56, {.caption = {"Label5", QStringLiteral("Aluminium")}, .name = "AlDissipation",
      .value = 4.7L, .decimals = 2, .unit = {"Label7", QStringLiteral("Watts")},
      .hint = QStringLiteral("Power dissipated in Aluminium Busbar"), .helpContext = 9,
      .helpSection = QStringLiteral("dissipation")})
      .into(aluminiumPowerCaption, AlDissipation, aluminiumPowerUnit);
  addFieldRow(power, results, 96, {.caption = {"Label6", QStringLiteral("Copper")}, .name = "CuDissipation",
      .value = 3.1L, .decimals = 2, .unit = {"Label8", QStringLiteral("Watts")},
      .hint = QStringLiteral("Power Dissipated in Copper Busbar"), .helpContext = 10,
      .helpSection = QStringLiteral("dissipation")})
      .into(copperPowerCaption, CuDissipation, copperPowerUnit);

  // Bottom left: the time constants, in seconds (no unit shown).
  QFrame* thermal = makePanel(panel, QStringLiteral("Panel3"), QRect(8, 270, 322, 150), QFrame::Sunken);
  panelHeading(thermal, QStringLiteral("Label14"), QStringLiteral("Thermal Time Constant"), 322);
  addFieldRow(thermal, results, 56, {.caption = {"Label11", QStringLiteral("Aluminium")}, .name = "AlTimeConst",
      .value = 4.7L, .decimals = 2, .helpContext = 9, .helpSection = QStringLiteral("time-constant")})
      .into(aluminiumTimeCaption, AlTimeConst);
  addFieldRow(thermal, results, 96, {.caption = {"Label12", QStringLiteral("Copper")}, .name = "CuTimeConst",
      .value = 3.1L, .decimals = 2, .helpContext = 10, .helpSection = QStringLiteral("time-constant")})
      .into(copperTimeCaption, CuTimeConst);
  // clang-format on
  for (TNumberEdit* f : {AlDissipation, CuDissipation, AlTimeConst, CuTimeConst}) makeResultField(f);
  // Their captions say only which metal; the panel headings, which a screen
  // reader does not join to the fields, say what is shown.
  setAccessibleCaption(AlDissipation, QStringLiteral("Aluminium power dissipation (Watts)"));
  setAccessibleCaption(CuDissipation, QStringLiteral("Copper power dissipation (Watts)"));
  setAccessibleCaption(AlTimeConst, QStringLiteral("Aluminium thermal time constant (seconds)"));
  setAccessibleCaption(CuTimeConst, QStringLiteral("Copper thermal time constant (seconds)"));
  // Only the two dissipations are passed to the panel; the time constants are not.
  inputs->setResults({AlDissipation, CuDissipation});

  exitButton = makeButton(panel, QStringLiteral("Button1"), QStringLiteral("E&xit"), QRect(294, 430, 90, 28));
  // The controls without a topic of their own open the busbar windows' one.
  setHelpContext(this, help_topic::kBusbarWindows, QStringLiteral("dissipation"));

  // The inputs, their unit boxes, then Exit, whose key release recalculates
  // like the inputs'.
  QWidget::setTabOrder(ddAmbTemp, metricSection);
  QWidget::setTabOrder(metricSection, metricAmbient);
  QWidget::setTabOrder(metricAmbient, exitButton);

  // The key release goes to the panel's KeyUp, so Exit answers the same keys as the inputs. The
  // guard reports a fault from the calculation this triggers.
  onKeyUp(exitButton, [this](int key) { guard([&] { inputs->KeyUp(key); }); });
  connectGuarded(exitButton, &QPushButton::clicked, this, &TDissipation::Button1Click);
}

void TDissipation::calculate_dissipation() {
  // Each value arrives already converted by the panel, which reads its own unit boxes.
  const BarSize bar = inputs->barInMetric();
  const double I = inputs->currentAmps();
  const double T = inputs->ambientInCelsius();

  using Stage = BusbarDissipation::Stage;
  const BusbarDissipation d = dissipate_busbar(bar.width, bar.thickness, bar.length, I, T);
  // What was known before a fault is shown, in the order it was found.
  if (d.reached >= Stage::Overload) inputs->showOverload(d.overload, *AlDissipation, *CuDissipation);
  if (d.reached >= Stage::AluminiumWatts) writeResult(*AlDissipation, d.aluminium_watts, 1);
  if (d.reached >= Stage::All) {
    writeResult(*CuDissipation, d.copper_watts, 1);
    writeResult(*AlTimeConst, d.aluminium_time_constant, 1);
    writeResult(*CuTimeConst, d.copper_time_constant, 1);
  }
  // The throw comes after the partial results are on screen, for the caller's guard to report.
  if (d.fault) throw FloatError(*d.fault);
}

void TDissipation::prepareFromMenu() {
  // seed() fills in the bar and current. The guard lets a fault be reported without stopping the
  // window from opening.
  inputs->seed();
  guard([this] { calculate_dissipation(); });
}

// A click only closes the window; the key release wired above is what recalculates.
void TDissipation::Button1Click() { close(); }

}  // namespace morvid
