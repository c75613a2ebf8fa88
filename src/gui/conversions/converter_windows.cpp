#include "gui/conversions/converter_windows.h"

namespace morvid {

namespace {

using Out = ConverterDesign::Output;

// kind, name, caption, input, output, output field, sizeable, convert on a
// click in the input, fixed position.
const ConverterDesign kLinDesign{Converter::Length,
                                 "LinConvert",
                                 "Linear Conversions",
                                 "LinInput",
                                 "LinOutput",
                                 Out::Disabled,
                                 false,
                                 false,
                                 false,
                                 {}};
const ConverterDesign kAreaDesign{Converter::Area,
                                  "AreaConvert",
                                  " Area Conversions",
                                  "AreaInput",
                                  "AreaOutput",
                                  Out::Disabled,
                                  false,
                                  true,
                                  false,
                                  {}};
const ConverterDesign kVolDesign{Converter::Volume,
                                 "VolConvert",
                                 " Volume Conversions",
                                 "VolumeInput",
                                 "VolumeOutput",
                                 Out::Disabled,
                                 false,
                                 true,
                                 false,
                                 {}};
const ConverterDesign kMassDesign{Converter::Mass,
                                  "MassConvert",
                                  " Mass Conversions",
                                  "MassInput",
                                  "MassOutput",
                                  Out::Disabled,
                                  false,
                                  false,
                                  false,
                                  {}};
const ConverterDesign kTorqueDesign{Converter::Torque,
                                    "TorqueConvert",
                                    "Torque Conversions",
                                    "TorqueInput",
                                    "TorqueOutput",
                                    Out::Editable,
                                    true,
                                    false,
                                    false,
                                    {}};
const ConverterDesign kPressureDesign{Converter::Pressure,
                                      "PressureConvert",
                                      "Pressure Conversions",
                                      "PressureInput",
                                      "PressureOutput",
                                      Out::ReadOnly,
                                      true,
                                      false,
                                      false,
                                      {}};
const ConverterDesign kFlowDesign{
    Converter::Flow, "FlowConvert", "Flow Conversions", "FlowInput", "FlowOutput", Out::ReadOnly, true,
    false,           true,          QPoint(200, 145)};

}  // namespace

TLinConvert::TLinConvert(QWidget* parent)
    : TConverterWindow(kLinDesign, parent), LinInput(input_), LinOutput(output_), FromUnit(fromUnit_), ToUnit(toUnit_) {
  bindHandlers([this] { InputGroupClick(); }, [this](int key) { LinInputKeyUp(key); });
}
void TLinConvert::InputGroupClick() { convert(); }
void TLinConvert::LinInputKeyUp(int key) { inputKeyUp(key); }

TAreaConvert::TAreaConvert(QWidget* parent)
    : TConverterWindow(kAreaDesign, parent), AreaInput(input_), AreaOutput(output_) {
  bindHandlers([this] { InputGroupClick(); }, [this](int key) { AreaInputKeyUp(key); });
}
void TAreaConvert::InputGroupClick() { convert(); }
void TAreaConvert::AreaInputKeyUp(int key) { inputKeyUp(key); }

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

TFlowConvert::TFlowConvert(QWidget* parent)
    : TConverterWindow(kFlowDesign, parent), FlowInput(input_), FlowOutput(output_) {
  bindHandlers([this] { InputGroupClick(); }, [this](int key) { FlowInputKeyUp(key); });
}
void TFlowConvert::InputGroupClick() { convert(); }
void TFlowConvert::FlowInputKeyUp(int key) { inputKeyUp(key); }

}  // namespace morvid
