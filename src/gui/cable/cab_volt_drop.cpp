/*
 * Builds the copper cable voltage drop window and works out the drop through CableDrop from the
 * selected size row, the length, the current and the circuit button. Every trigger ends in
 * CalculateVoltDrop, which reads all inputs afresh: a new or clicked list row, focus in the list
 * or a field, a field click, Enter or Tab, or a circuit button. prepareFromMenu fills the list
 * before the first calculation needs a row.
 */
#include "gui/cable/cab_volt_drop.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/cable/cable_volt_drop.h"
#include "gui/cable/size_list.h"
#include "gui/common/accessibility.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/field_limits.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/number_edit.h"
#include "gui/common/rows.h"
#include "gui/common/widgets.h"

namespace morvid {

TCabVoltDrop::TCabVoltDrop(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("CabVoltDrop"));
  setWindowTitle(QStringLiteral(" Copper Cable Voltage Drop"));
  setSizeable(true);
  setClientSize(350, 283);

  buildControls([this] { makeControls(); });
}

void TCabVoltDrop::makeControls() {
  sizeCaption = makeLabel(client(), QStringLiteral("Label1"), QStringLiteral("Cable Size"), QRect(12, 8, 110, 16));
  CableSize = makeSizeList(client(), QRect(12, 26, 110, 160), 13);
  setHelpContext(CableSize, help_topic::kCableSize, QStringLiteral("size"));
  nameAfterCaption(CableSize, sizeCaption);

  constexpr RowColumns rows{.captionX = 138, .captionWidth = 110, .fieldX = 250, .fieldWidth = 88};
  // clang-format off
  addFieldRow(client(), rows, 26, {.caption = {"Label2", QStringLiteral("Cable Length (M)")}, .name = "cablength",
      .value = 1, .decimals = 2, .helpSection = QStringLiteral("length")}).into(lengthCaption, cablength);
  addFieldRow(client(), rows, 58, {.caption = {"Label3", QStringLiteral("Current (Amp)")}, .name = "cabCurrent",
      .value = 10, .decimals = 2, .helpSection = QStringLiteral("current")}).into(currentCaption, cabCurrent);
  addFieldRow(client(), rows, 110, {.caption = {"Label4", QStringLiteral("Voltage Drop (mV)")}, .name = "VoltDrop",
      .value = 0, .decimals = 2, .helpSection = QStringLiteral("drop")}).into(dropCaption, VoltDrop);
  // clang-format on
  makeResultField(VoltDrop);
  // Both inputs share the kQuantity limits; the read-only drop is not limited.
  setFieldLimits(*cablength, api::kQuantity);
  setFieldLimits(*cabCurrent, api::kQuantity);

  SingleBar =
      makeRadioButton(client(), QStringLiteral("SingleBar"), QStringLiteral("Single Cable"), QRect(12, 198, 100, 20));
  SingleBar->setToolTip(QStringLiteral("Voltage Drop on Single bar"));
  // Single cable is the default, matching the circuit CalculateVoltDrop uses when neither other
  // button is checked.
  SingleBar->setChecked(true);
  SinglePhase = makeRadioButton(client(), QStringLiteral("SinglePhase"), QStringLiteral("Single Phase"),
                                QRect(124, 198, 100, 20));
  SinglePhase->setToolTip(QStringLiteral("Voltage Drop on Single Phase circuit"));
  ThreePhase =
      makeRadioButton(client(), QStringLiteral("ThreePhase"), QStringLiteral("Three Phase"), QRect(236, 198, 100, 20));
  ThreePhase->setToolTip(QStringLiteral("Voltage Drop on Three phase circuit."));

  ExitButton = makeButton(client(), QStringLiteral("ExitButton"), QStringLiteral("Exit"), QRect(12, 240, 75, 25));
  // The cable size topic also explains the drop: each control opens it at
  // its own section.
  setHelpContext(this, help_topic::kCableSize, QStringLiteral("voltage-drop"));
  // All three buttons open the same circuit section of the help.
  for (QRadioButton* b : {SingleBar, SinglePhase, ThreePhase}) setHelpSection(b, QStringLiteral("circuit"));

  const auto calculate = [this] { guard([&] { CableSizeClick(); }); };
  const auto keyUp = [this](int key) { guard([&] { CableSizeKeyUp(key); }); };
  // The row is −1 when the list has no current item, and then no calculation runs.
  connectGuarded(CableSize, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) CableSizeClick();
  });
  // itemClicked also fires on the row that is already current, where currentRowChanged does not,
  // so clicking it recalculates after a field edit.
  connectGuarded(CableSize, &QListWidget::itemClicked, this, &TCabVoltDrop::CableSizeClick);
  onFocusIn(CableSize, calculate);
  onKeyUp(CableSize, keyUp);
  for (TNumberEdit* field : {cablength, cabCurrent}) {
    connectGuarded(field, &TNumberEdit::clicked, this, &TCabVoltDrop::CableSizeClick);
    // Only focus changes that isUserFocusChange accepts recalculate; focus moved any other way
    // does not.
    connectGuarded(field, &TNumberEdit::focusEntered, this, [this, field] {
      if (isUserFocusChange(field->focusReason())) CableSizeClick();
    });
    // CableSizeKeyUp ignores every key but Enter and Tab, so typing alone leaves the drop
    // unchanged.
    connectGuarded(field, &TNumberEdit::keyReleased, this, &TCabVoltDrop::CableSizeKeyUp);
  }
  // A circuit button recalculates at once, and CalculateVoltDrop picks the circuit from whichever
  // button is checked.
  for (QRadioButton* b : {SingleBar, SinglePhase, ThreePhase})
    connectGuarded(b, &QRadioButton::clicked, this, &TCabVoltDrop::CableSizeClick);
  connectGuarded(ExitButton, &QPushButton::clicked, this, &TCabVoltDrop::ExitButtonClick);
}

void TCabVoltDrop::InitList() { fillSizeList(CableSize); }

void TCabVoltDrop::prepareFromMenu() {
  // Setting row 1 recalculates through currentRowChanged only when the row actually changes. The
  // explicit call covers a reopening with row 1 still current.
  InitList();
  CableSize->setCurrentRow(1);
  CalculateVoltDrop();
}

void TCabVoltDrop::CalculateVoltDrop() {
  // The selected row is what CableDrop looks up. For example, with ThreePhase checked, the circuit
  // passed is CableCircuit::ThreePhase; with neither SinglePhase nor ThreePhase checked, it stays
  // SingleCable.
  const int row = selectedSizeRow(CableSize);
  CableCircuit circuit = CableCircuit::SingleCable;
  if (SinglePhase->isChecked())
    circuit = CableCircuit::SinglePhase;
  else if (ThreePhase->isChecked())
    circuit = CableCircuit::ThreePhase;
  VoltDrop->setValue(CableDrop(row, cablength->value(), cabCurrent->value(), circuit));
}

void TCabVoltDrop::CableSizeClick() { CalculateVoltDrop(); }

void TCabVoltDrop::CableSizeKeyUp(int key) {
  if (key == kKeyEnter || key == kKeyTab) CalculateVoltDrop();
}

// Closes the window without recalculating.
void TCabVoltDrop::ExitButtonClick() { close(); }

}  // namespace morvid
