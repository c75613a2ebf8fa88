#pragma once

// The seven unit converter windows: one design, configured per quantity.
// Each names its fields and handlers as its own window does; the names refer
// to the shared design's controls, which are made on first use.

#include "gui/conversions/converter_window.h"

namespace morvid {

class TLinConvert : public TConverterWindow {
  Q_OBJECT
 public:
  explicit TLinConvert(QWidget* parent = nullptr);
  TNumberEdit*& LinInput;
  TNumberEdit*& LinOutput;
  QLabel*& FromUnit;
  QLabel*& ToUnit;
  void InputGroupClick();
  void LinInputKeyUp(int key);
};

class TAreaConvert : public TConverterWindow {
  Q_OBJECT
 public:
  explicit TAreaConvert(QWidget* parent = nullptr);
  TNumberEdit*& AreaInput;
  TNumberEdit*& AreaOutput;
  void InputGroupClick();
  void AreaInputKeyUp(int key);
};

class TVolConvert : public TConverterWindow {
  Q_OBJECT
 public:
  explicit TVolConvert(QWidget* parent = nullptr);
  TNumberEdit*& VolumeInput;
  TNumberEdit*& VolumeOutput;
  void VolumeOutputClick();
  void VolumeInputKeyDown(int key);  // bound to the key release
};

class TMassConvert : public TConverterWindow {
  Q_OBJECT
 public:
  explicit TMassConvert(QWidget* parent = nullptr);
  TNumberEdit*& MassInput;
  TNumberEdit*& MassOutput;
  void InputGroupClick();
  void MassInputKeyUp(int key);
};

class TTorqueConvert : public TConverterWindow {
  Q_OBJECT
 public:
  explicit TTorqueConvert(QWidget* parent = nullptr);
  TNumberEdit*& TorqueInput;
  TNumberEdit*& TorqueOutput;
  void InputGroupClick();
  void TorqueInputKeyUp(int key);
};

class TPressureConvert : public TConverterWindow {
  Q_OBJECT
 public:
  explicit TPressureConvert(QWidget* parent = nullptr);
  TNumberEdit*& PressureInput;
  TNumberEdit*& PressureOutput;
  void InputGroupClick();
  void PressureInputKeyUp(int key);
};

class TFlowConvert : public TConverterWindow {
  Q_OBJECT
 public:
  explicit TFlowConvert(QWidget* parent = nullptr);
  TNumberEdit*& FlowInput;
  TNumberEdit*& FlowOutput;
  void InputGroupClick();
  void FlowInputKeyUp(int key);
};

}  // namespace morvid
