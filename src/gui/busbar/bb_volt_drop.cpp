/*
 * Builds and runs the busbar voltage-drop window: a drawing of the bar, the shared TBarInputs
 * panel, a circuit choice, and aluminium and copper drop results. TBarInputs owns the input wiring
 * and calls calculate_vdrop on Enter, Tab, either toggle or a refused ambient entry. The circuit
 * buttons call it here as well. calculate_vdrop writes as much as the core calculation reached and
 * only then throws any fault it reported.
 */
#include "gui/busbar/bb_volt_drop.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/busbar/volt_drop.h"
#include "core/common/checked.h"
#include "gui/busbar/ambient_units.h"
#include "gui/busbar/bar_drawing.h"
#include "gui/busbar/bar_fields.h"
#include "gui/busbar/bar_inputs.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/number_edit.h"
#include "gui/common/rows.h"
#include "gui/common/widgets.h"

namespace morvid {

TbbVoltDrop::TbbVoltDrop(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("bbVoltDrop"));
  setWindowTitle(QStringLiteral(" Busbar Calculated Voltage Drop"));
  // An ordinary window: the user may resize or maximise it.
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setSizeable(true);
  setClientSize(638, 375);

  buildControls([this] { makeControls(); });
}

void TbbVoltDrop::makeControls() {
  QFrame* panel = makePanel(client(), QStringLiteral("Panel1"), QRect(0, 0, 638, 375), QFrame::Raised);
  // The layout stretches the panel over the client area as the window resizes, while the controls
  // inside keep their fixed positions.
  auto* fill = new QVBoxLayout(client());
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(panel);

  barDrawing = new TBarDrawing(panel);
  barDrawing->setGeometry(10, 12, 250, 210);

  inputs = new TBarInputs(panel, {.geometry = QRect(272, 8, 358, 232), .warning = QRect(10, 198, 338, 20)},
                          [this] { calculate_vdrop(); });
  // Copies the panel's control pointers into this window's own BarInputControls base, so ddwidth
  // and the rest name the same widgets in both places. The panel must be fully built first, or
  // null pointers would be copied.
  static_cast<BarInputControls&>(*this) = *inputs;
  // Uses the copied pointers, so it must come after the copy; before it they are still null.
  barDrawing->describeBar(widthCaption, ddwidth, thicknessCaption, ddthickness);

  constexpr RowColumns results{
      .captionX = 300, .captionWidth = 90, .fieldX = 400, .fieldWidth = 110, .unitX = 518, .unitWidth = 60};
  // clang-format off
  addFieldRow(panel, results, 252, {.caption = {"Label5", QStringLiteral("Aluminium")}, .name = "AlDissipation",
      .value = 4.7L, .decimals = 3, .unit = {"Label7", QStringLiteral("Volts")},
      .hint = QStringLiteral("Votage Drop in Aluminium Busbar"), .helpContext = 9,
      .helpSection = QStringLiteral("voltage-drop")}).into(aluminiumCaption, AlDissipation, aluminiumUnit);
  addFieldRow(panel, results, 284, {.caption = {"Label6", QStringLiteral("Copper")}, .name = "CuDissipation",
      .value = 3.1L, .decimals = 3, .unit = {"Label8", QStringLiteral("Volts")},
      .hint = QStringLiteral("Voltage Drop in Copper Busbar"), .helpContext = 10,
      .helpSection = QStringLiteral("voltage-drop")}).into(copperCaption, CuDissipation, copperUnit);
  // clang-format on
  makeResultField(AlDissipation);
  makeResultField(CuDissipation);
  // Without this registration, edits of the inputs would leave old drops on screen.
  inputs->setResults({AlDissipation, CuDissipation});

  // The circuit, in one row along the bottom left.
  SingleBar =
      makeRadioButton(panel, QStringLiteral("SingleBar"), QStringLiteral("Single Bar"), QRect(16, 336, 110, 22));
  SingleBar->setToolTip(QStringLiteral("Voltage Drop on Single bar"));
  // Starts checked, to match the single-bar case that calculate_vdrop falls back on.
  SingleBar->setChecked(true);
  SinglePhase =
      makeRadioButton(panel, QStringLiteral("SinglePhase"), QStringLiteral("Single Phase"), QRect(136, 336, 120, 22));
  SinglePhase->setToolTip(QStringLiteral("Voltage Drop on Single Phase circuit"));
  ThreePhase =
      makeRadioButton(panel, QStringLiteral("ThreePhase"), QStringLiteral("Three Phase"), QRect(266, 336, 120, 22));
  ThreePhase->setToolTip(QStringLiteral("Voltage Drop on Three phase circuit."));

  exitButton = makeButton(panel, QStringLiteral("Button1"), QStringLiteral("E&xit"), QRect(530, 334, 90, 28));
  // The controls without a topic of their own open the busbar windows' one.
  setHelpContext(this, help_topic::kBusbarWindows, QStringLiteral("voltage-drop"));
  for (QRadioButton* b : {SingleBar, SinglePhase, ThreePhase}) setHelpSection(b, QStringLiteral("circuit"));

  // All three buttons run the same handler, which recalculates with whichever button is now
  // checked.
  for (QRadioButton* b : {SingleBar, SinglePhase, ThreePhase})
    connectGuarded(b, &QRadioButton::clicked, this, &TbbVoltDrop::ThreePhaseClick);
  connectGuarded(exitButton, &QPushButton::clicked, this, &TbbVoltDrop::Button1Click);
}

void TbbVoltDrop::calculate_vdrop() {
  const BarSize bar = inputs->barInMetric();
  const double I = inputs->currentAmps();
  const double T = inputs->ambientInCelsius();
  // SingleBar is never read: it is the case used when neither of the other two is checked.
  BusbarCircuit circuit = BusbarCircuit::SingleBar;
  if (SinglePhase->isChecked()) {
    circuit = BusbarCircuit::SinglePhase;
  } else if (ThreePhase->isChecked()) {
    circuit = BusbarCircuit::ThreePhase;
  }

  using Stage = BusbarDrop::Stage;
  // Results appear only for the stages drop_busbar reached: from Overload the field colours and
  // warning, and from All both voltages as well.
  const BusbarDrop d = drop_busbar(bar.width, bar.thickness, bar.length, I, T, circuit);
  // If the calculation stops at Overload, the warning shows but the drop fields are not rewritten.
  if (d.reached >= Stage::Overload) inputs->showOverload(d.overload, *AlDissipation, *CuDissipation);
  if (d.reached >= Stage::All) {
    writeResult(*AlDissipation, d.aluminium_volts, 3);
    writeResult(*CuDissipation, d.copper_volts, 3);
  }
  // Thrown only after the partial results are on screen, so the window shows how far the
  // calculation got.
  if (d.fault) throw FloatError(*d.fault);
}

void TbbVoltDrop::prepareFromMenu() {
  inputs->seed();
  // calculate_vdrop can throw FloatError, so it runs through guard here, just as the connected
  // handlers run through connectGuarded.
  guard([this] { calculate_vdrop(); });
}

// Any of the three circuit buttons lands here, not only ThreePhase.
void TbbVoltDrop::ThreePhaseClick() { calculate_vdrop(); }

// Closing is the window's only exit path here; it has no menu.
void TbbVoltDrop::Button1Click() { close(); }

}  // namespace morvid
