/*
 * A unit converter window: a numeric input, an equals sign, an output field, optional unit marks,
 * and two radio groups that list the same units, one for the source and one for the target. The
 * constructor sizes the window from the number of units and hands makeControls to buildControls,
 * which may run it later. Group clicks, user focus moves on the input, optional input clicks and
 * each new showing all call runConvertHandler; key releases call runKeyUpHandler. Both call
 * whatever bindHandlers installed, so the events do nothing until the window is bound. convert()
 * reads both groups and the input, then writes the output and the marks.
 */
#include "gui/conversions/converter_window.h"

#include <QLabel>
#include <QShowEvent>

#include "gui/common/accessibility.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/radio_group.h"
#include "gui/common/widgets.h"

namespace morvid {

namespace {
// The height of one radio button row in a unit group.
constexpr int kUnitHeight = 21;
}

TConverterWindow::TConverterWindow(const ConverterDesign& design, QWidget* parent)
    : TFormBase(parent), design_(design) {
  const ConverterInfo& info = converter_info(design.kind);
  setObjectName(QLatin1String(design.name));
  setWindowTitle(QString::fromLatin1(design.caption));

  const int units = static_cast<int>(info.units.size());
  // 26 pixels plus one row per unit. For example, 5 units give 26 + 105 = 131, so the client area
  // is 64 + 131 = 195 pixels high.
  const int groupHeight = 26 + units * kUnitHeight;
  const int width = 392;
  setClientSize(width, 64 + groupHeight);
  setSizeable(design.sizeable);
  if (design.fixedPosition) setScreenPosition(design.position);
  setHelpContext(this, design.helpTopic);
  // The controls may be made now or only at first use, so makeControls recomputes what it needs
  // from design_ instead of using these locals.
  buildControls([this] { makeControls(); });
}

void TConverterWindow::makeControls() {
  const ConverterDesign& design = design_;
  const ConverterInfo& info = converter_info(design.kind);
  const int units = static_cast<int>(info.units.size());
  const int groupHeight = 26 + units * kUnitHeight;
  // The input starts at 1, so the first conversion shows how much one source unit is in the target
  // unit.
  input_ = makeNumberEdit(client(), QLatin1String(design.inputName), QRect(12, 16, 130, 24), info.input_decimals, 1);
  QLabel* equals = makeLabel(client(), QStringLiteral("Label1"), QStringLiteral("="), QRect(180, 16, 32, 24));
  equals->setAlignment(Qt::AlignCenter);
  QFont bold = equals->font();
  bold.setBold(true);
  equals->setFont(bold);
  output_ =
      makeNumberEdit(client(), QLatin1String(design.outputName), QRect(216, 16, 130, 24), info.output_decimals, 0);
  output_->setNumberText(QString());  // empty until the first conversion

  // Editable leaves the output as an ordinary, typeable field.
  switch (design.output) {
    case ConverterDesign::Output::DisplayOnly:
      makeDisplayField(output_);
      break;
    case ConverterDesign::Output::Editable:
      break;
    case ConverterDesign::Output::ReadOnly:
      makeResultField(output_);
      break;
  }

  if (info.has_marks) {
    // Empty until the first conversion writes the marks of the chosen units.
    fromUnit_ = makeLabel(client(), QStringLiteral("FromUnit"), QString(), QRect(146, 16, 30, 24));
    fromUnit_->setFont(bold);
    toUnit_ = makeLabel(client(), QStringLiteral("ToUnit"), QString(), QRect(350, 16, 30, 24));
  }

  QStringList captions;
  for (const ConversionUnit& u : info.units) captions << QString::fromLatin1(u.caption);
  // Both groups are given the same captions in the same order, so an index names the same unit in
  // either group; convert_units and nameValueFields depend on that.
  InputGroup = new TRadioGroup(client(), QStringLiteral("InputGroup"), QStringLiteral("From"), captions,
                               QRect(12, 52, 180, groupHeight));
  OutputGroup = new TRadioGroup(client(), QStringLiteral("OutputGroup"), QStringLiteral("To"), captions,
                                QRect(200, 52, 180, groupHeight));
  InputGroup->setItemIndex(info.start_from);
  OutputGroup->setItemIndex(info.start_to);

  setHelpSection(input_, QStringLiteral("input"));
  setHelpSection(output_, QStringLiteral("output"));
  setHelpSection(InputGroup, QStringLiteral("units"));
  setHelpSection(OutputGroup, QStringLiteral("units"));

  nameValueFields();
  // These are connected before the conversion handlers, so Qt calls them first and the accessible
  // names are updated before each conversion runs.
  connect(InputGroup, &TRadioGroup::clicked, this, &TConverterWindow::nameValueFields);
  connect(OutputGroup, &TRadioGroup::clicked, this, &TConverterWindow::nameValueFields);
  connectGuarded(InputGroup, &TRadioGroup::clicked, this, &TConverterWindow::runConvertHandler);
  connectGuarded(OutputGroup, &TRadioGroup::clicked, this, &TConverterWindow::runConvertHandler);
  // Focus moves that isUserFocusChange rejects do not convert; showEvent converts for the focus
  // that arrives with the window.
  const auto onUserFocusChange = [this] {
    if (isUserFocusChange(input_->focusReason())) runConvertHandler();
  };
  connectGuarded(input_, &TNumberEdit::focusEntered, this, onUserFocusChange);
  connectGuarded(input_, &TNumberEdit::focusLeft, this, onUserFocusChange);
  if (design.convertOnInputClick)
    connectGuarded(input_, &TNumberEdit::clicked, this, &TConverterWindow::runConvertHandler);
  connectGuarded(input_, &TNumberEdit::keyReleased, this, &TConverterWindow::runKeyUpHandler);
}

TConverterWindow::~TConverterWindow() {
  // The input loses the focus while the base class deletes the controls,
  // after this window's handlers are gone.
  if (input_) disconnect(input_, nullptr, this, nullptr);
}

void TConverterWindow::bindHandlers(std::function<void()> convertHandler, std::function<void(int)> keyUpHandler) {
  convertHandler_ = std::move(convertHandler);
  keyUpHandler_ = std::move(keyUpHandler);
}

void TConverterWindow::runConvertHandler() {
  // With no handler bound, the event does nothing.
  if (convertHandler_) convertHandler_();
}

void TConverterWindow::runKeyUpHandler(int key) {
  if (keyUpHandler_) keyUpHandler_(key);
}

void TConverterWindow::convert() {
  const ConversionResult r =
      convert_units(design_.kind, InputGroup->itemIndex(), OutputGroup->itemIndex(), input_->value());
  output_->setValue(r.output);
  // The mark labels exist only when the converter has marks; otherwise they are null and skipped.
  if (fromUnit_) fromUnit_->setText(QString::fromLatin1(r.input_mark.c_str()));
  if (toUnit_) toUnit_->setText(QString::fromLatin1(r.output_mark.c_str()));
}

void TConverterWindow::nameValueFields() {
  const auto& units = converter_info(design_.kind).units;
  const auto unitName = [&](const TRadioGroup& group) {
    const int i = group.itemIndex();
    // An index outside the units, such as -1 when no button is checked, gives an empty name, so
    // the caption is just "From " or "To ".
    return i >= 0 && i < static_cast<int>(units.size()) ? QString::fromLatin1(units[i].caption) : QString();
  };
  setAccessibleCaption(input_, QStringLiteral("From ") + unitName(*InputGroup));
  setAccessibleCaption(output_, QStringLiteral("To ") + unitName(*OutputGroup));
}

void TConverterWindow::inputKeyUp(int key) {
  // Only Enter and Tab convert here; other keys leave the output unchanged until the focus moves
  // or a unit is clicked.
  if (key == kKeyEnter || key == kKeyTab) convert();
}

void TConverterWindow::showEvent(QShowEvent* event) {
  TFormBase::showEvent(event);
  if (event->spontaneous()) return;  // restored from minimised: not a new showing
  // The focus goes to the input, which converts.  The focus only arrives
  // with the window's activation, which the focus handlers ignore, so the
  // conversion is made here.
  input_->setFocus(Qt::OtherFocusReason);
  // A failure here is reported only once the window is exposed, so the error box appears over it.
  guardShowing([this] { runConvertHandler(); });
}

}  // namespace morvid
