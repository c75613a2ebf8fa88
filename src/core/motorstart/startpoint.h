#pragma once

// One point of the motor-starting tables: all values in percent of the
// motor's full-load values at one rotor speed.

#include <array>

namespace morvid {

struct TStartPoint {
  double Speed = 0;        // % of synchronous speed
  double Current = 0;      // % of full-load current
  double MotorTorque = 0;  // % of full-load torque
  double LoadTorque = 0;   // % of full-load torque
  double MinCurrent = 0;   // % of full-load current; start table only
  double MinVoltage = 0;   // % of line voltage; start table only
};

// Entry k is speed 10 k % (k = 0..9).
using TStartTable = std::array<TStartPoint, 10>;
// Entry i is speed i + 1 % (i = 0..89).
using TStartCurve = std::array<TStartPoint, 90>;

}  // namespace morvid
