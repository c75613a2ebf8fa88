#pragma once

// Motor and load records that read well (every field a number, every code in
// its list) but give no start: a frequency of 0 gives no full-load torque, a
// full-load current of 0 no percentage of currents in amperes.  The front-ends
// open such a file so the user can mend it in the editor, and say once which
// file and field and why, instead of repeating a bare floating-point fault at
// every calculation.  The editors refuse at Exit what these refuse.

#include <optional>
#include <string>

#include "core/common/errors.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"

namespace morvid {

struct RecordFault {
  enum class Record { Motor, Load };
  Record record = Record::Motor;
  std::string field;    // as the messages about a file name it: "Line frequency"
  std::string message;  // said of the field: "'0' gives no full-load torque"
};

// A start refused for a record's fault, named by the file it came from
// ("/data/pump.mot: Line frequency: '0' gives no full-load torque"), or by
// the field alone for a record that came from no file.
class StartFaultError : public RunError {
 public:
  StartFaultError(std::string path, RecordFault fault);
  const std::string& path() const noexcept { return path_; }
  const RecordFault& fault() const noexcept { return fault_; }

 private:
  std::string path_;
  RecordFault fault_;
};

// The first field of the motor that gives no full-load torque or current, or
// that no calculation can take: a damaged field (damaged_field), the plate (rated power, line frequency,
// full-load current), then the currents and torques by speed.
std::optional<RecordFault> motor_fault(const TMotorData& motor);

// The first torque of the load no calculation can take: beyond the record's
// range, or below 0 where the motor gives torque (the least starting current
// is the square root of their ratio).  `motor` must have no motor_fault.
std::optional<RecordFault> load_fault(const TMotorData& motor, const TLoadData& load);

// motor_fault, then load_fault.
std::optional<RecordFault> start_fault(const TMotorData& motor, const TLoadData& load);

// What an editor's Exit refuses, so that what it hands over the record holds,
// the save writes and the reader opens again equal, and gives a start: the
// record's own text widths, damaged_field, then motor_fault (the motor), or a
// torque the record cannot hold or no start takes (the load).  A curve value
// without a record text is refused with its floating-point fault.
std::optional<RecordFault> motor_editor_fault(const MotorEditorValues& values);
std::optional<RecordFault> load_editor_fault(const LoadEditorValues& values);

}  // namespace morvid
