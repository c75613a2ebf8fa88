/*
 * Sets up the seven unit converter windows on one shared window class. A constant design for each
 * quantity fixes the converter kind, object and field names, caption and help topic, plus the few
 * options that differ. Each window class passes its design to TConverterWindow, binds its named
 * reference members to the base's control pointers, and hands the base two handlers. Those
 * handlers only forward to convert() or inputKeyUp(). The references alias the base's pointer
 * members, so they read whatever control the base holds there at the time of use.
 */
#include "gui/conversions/converter_windows.h"

#include "gui/common/help_topics.h"

namespace morvid {

namespace {

using Out = ConverterDesign::Output;

// Length keeps every default: display-only output, fixed size, no conversion on an input click and
// a centred window. Designated initializers must name members in ConverterDesign's declaration
// order, or the code does not compile, and each member left out takes its default.
const ConverterDesign kLinDesign{.kind = Converter::Length,
                                 .name = "LinConvert",
                                 .caption = "Linear Conversions",
                                 .inputName = "LinInput",
                                 .outputName = "LinOutput",
                                 .helpTopic = help_topic::kLengthConversions};
// Area and Volume are the only designs that also convert when the input field is clicked.
const ConverterDesign kAreaDesign{.kind = Converter::Area,
                                  .name = "AreaConvert",
                                  .caption = " Area Conversions",
                                  .inputName = "AreaInput",
                                  .outputName = "AreaOutput",
                                  .helpTopic = help_topic::kAreaConversions,
                                  .convertOnInputClick = true};
const ConverterDesign kVolDesign{.kind = Converter::Volume,
                                 .name = "VolConvert",
                                 .caption = " Volume Conversions",
                                 .inputName = "VolumeInput",
                                 .outputName = "VolumeOutput",
                                 .helpTopic = help_topic::kVolumeConversions,
                                 .convertOnInputClick = true};
const ConverterDesign kMassDesign{.kind = Converter::Mass,
                                  .name = "MassConvert",
                                  .caption = " Mass Conversions",
                                  .inputName = "MassInput",
                                  .outputName = "MassOutput",
                                  .helpTopic = help_topic::kMassConversions};
// Torque's output accepts typing, but the next conversion overwrites it; this window and the two
// after it can be resized.
const ConverterDesign kTorqueDesign{.kind = Converter::Torque,
                                    .name = "TorqueConvert",
                                    .caption = "Torque Conversions",
                                    .inputName = "TorqueInput",
                                    .outputName = "TorqueOutput",
                                    .helpTopic = help_topic::kTorqueConversions,
                                    .output = Out::Editable,
                                    .sizeable = true};
// Pressure's output is read-only instead of display-only.
const ConverterDesign kPressureDesign{.kind = Converter::Pressure,
                                      .name = "PressureConvert",
                                      .caption = "Pressure Conversions",
                                      .inputName = "PressureInput",
                                      .outputName = "PressureOutput",
                                      .helpTopic = help_topic::kPressureConversions,
                                      .output = Out::ReadOnly,
                                      .sizeable = true};
// Flow is the only window placed at `position`, here (200, 145), instead of centred.
const ConverterDesign kFlowDesign{.kind = Converter::Flow,
                                  .name = "FlowConvert",
                                  .caption = "Flow Conversions",
                                  .inputName = "FlowInput",
                                  .outputName = "FlowOutput",
                                  .helpTopic = help_topic::kFlowConversions,
                                  .output = Out::ReadOnly,
                                  .sizeable = true,
                                  .fixedPosition = true,
                                  .position = QPoint(200, 145)};

}  // namespace

// The base is built first, so input_, output_, fromUnit_ and toUnit_ already exist as members. The
// references bind to those pointer variables, not to their current values, which may still be null
// here. Only the length window binds the two unit labels.
TLinConvert::TLinConvert(QWidget* parent)
    : TConverterWindow(kLinDesign, parent), LinInput(input_), LinOutput(output_), FromUnit(fromUnit_), ToUnit(toUnit_) {
  // The first lambda becomes the convert handler for group clicks, focus changes and input clicks.
  // The second receives each key released in the input.
  bindHandlers([this] { InputGroupClick(); }, [this](int key) { LinInputKeyUp(key); });
}
void TLinConvert::InputGroupClick() { convert(); }
// Passes the key code through unchanged, so the base alone decides which keys convert.
void TLinConvert::LinInputKeyUp(int key) { inputKeyUp(key); }

TAreaConvert::TAreaConvert(QWidget* parent)
    : TConverterWindow(kAreaDesign, parent), AreaInput(input_), AreaOutput(output_) {
  bindHandlers([this] { InputGroupClick(); }, [this](int key) { AreaInputKeyUp(key); });
}
void TAreaConvert::InputGroupClick() { convert(); }
void TAreaConvert::AreaInputKeyUp(int key) { inputKeyUp(key); }

// As in the other windows, but the convert handler is named VolumeOutputClick and the key-release
// handler VolumeInputKeyDown.
TVolConvert::TVolConvert(QWidget* parent)
    : TConverterWindow(kVolDesign, parent), VolumeInput(input_), VolumeOutput(output_) {
  bindHandlers([this] { VolumeOutputClick(); }, [this](int key) { VolumeInputKeyDown(key); });
}
void TVolConvert::VolumeOutputClick() { convert(); }
void TVolConvert::VolumeInputKeyDown(int key) { inputKeyUp(key); }

TMassConvert::TMassConvert(QWidget* parent)
    : TConverterWindow(kMassDesign, parent), MassInput(input_), MassOutput(output_) {
  bindHandlers([this] { InputGroupClick(); }, [this](int key) { MassInputKeyUp(key); });
}
void TMassConvert::InputGroupClick() { convert(); }
void TMassConvert::MassInputKeyUp(int key) { inputKeyUp(key); }

TTorqueConvert::TTorqueConvert(QWidget* parent)
    : TConverterWindow(kTorqueDesign, parent), TorqueInput(input_), TorqueOutput(output_) {
  bindHandlers([this] { InputGroupClick(); }, [this](int key) { TorqueInputKeyUp(key); });
}
void TTorqueConvert::InputGroupClick() { convert(); }
void TTorqueConvert::TorqueInputKeyUp(int key) { inputKeyUp(key); }

TPressureConvert::TPressureConvert(QWidget* parent)
    : TConverterWindow(kPressureDesign, parent), PressureInput(input_), PressureOutput(output_) {
  bindHandlers([this] { InputGroupClick(); }, [this](int key) { PressureInputKeyUp(key); });
}
void TPressureConvert::InputGroupClick() { convert(); }
void TPressureConvert::PressureInputKeyUp(int key) { inputKeyUp(key); }

// Same wiring as the others; the fixed placement and read-only output come from kFlowDesign alone.
TFlowConvert::TFlowConvert(QWidget* parent)
    : TConverterWindow(kFlowDesign, parent), FlowInput(input_), FlowOutput(output_) {
  bindHandlers([this] { InputGroupClick(); }, [this](int key) { FlowInputKeyUp(key); });
}
void TFlowConvert::InputGroupClick() { convert(); }
void TFlowConvert::FlowInputKeyUp(int key) { inputKeyUp(key); }

}  // namespace morvid
