#pragma once

#include <QPoint>
#include <functional>

#include "core/conversions/converters.h"
#include "gui/common/window.h"

class QLabel;

namespace morvid {

class TNumberEdit;
class TRadioGroup;

// How one converter window differs from the others.
struct ConverterDesign {
  enum class Output {
    DisplayOnly,  // not editable, out of the keyboard's reach, normal text colour
    Editable,     // typed text is ignored and overwritten by the next conversion
    ReadOnly,
  };

  Converter kind;
  const char* name;  // object name: the class name without T
  const char* caption;
  const char* inputName;
  const char* outputName;
  int helpTopic;  // about the units, their factors and the precision shown
  Output output = Output::DisplayOnly;
  bool sizeable = false;
  bool convertOnInputClick = false;
  bool fixedPosition = false;  // at `position` instead of centred
  QPoint position{};
};

// One window design for every unit converter: an input and an output field,
// a "From" and a "To" radio group listing the converter's units, and for
// length the unit marks beside the fields.  It converts when shown, on a
// click in either group, when the input gains or loses the focus and on
// Enter or Tab released in the input; typing alone converts nothing.
class TConverterWindow : public TFormBase {
  Q_OBJECT

 public:
  explicit TConverterWindow(const ConverterDesign& design, QWidget* parent = nullptr);
  ~TConverterWindow() override;

  const ConverterDesign& design() const { return design_; }

  // Converts the input from the "From" unit to the "To" unit and writes the
  // output (and the marks).  When the conversion fails nothing is written.
  void convert();

  TRadioGroup* InputGroup = nullptr;   // "From"
  TRadioGroup* OutputGroup = nullptr;  // "To"

 protected:
  // The window's named handlers: `convertHandler` for the radio groups,
  // focus and clicks, `keyUpHandler` for keys released in the input.
  void bindHandlers(std::function<void()> convertHandler, std::function<void(int)> keyUpHandler);
  // Enter and Tab convert; other keys do nothing.
  void inputKeyUp(int key);

  void showEvent(QShowEvent* event) override;

  TNumberEdit* input_ = nullptr;
  TNumberEdit* output_ = nullptr;
  QLabel* fromUnit_ = nullptr;
  QLabel* toUnit_ = nullptr;

 private:
  void makeControls();
  // The two numbers are read out with the units chosen: "From Inch".
  void nameValueFields();
  void runConvertHandler();
  void runKeyUpHandler(int key);

  ConverterDesign design_;
  std::function<void()> convertHandler_;
  std::function<void(int)> keyUpHandler_;
};

}  // namespace morvid
