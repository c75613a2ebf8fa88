#include <cstdlib>

#include "core/common/errors.h"
#include "core/motorstart/motor_data.h"
#include "core/motorstart/motor_start.h"
#include "record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  morvid::fuzz::check_record<morvid::TMotorData>(data, size);
  if (size < morvid::TMotorData::kFileSize) return 0;
  // A record the file check lets through always opens: the window takes its
  // values without a conversion error (a full-load fault is kept, not
  // thrown), so a file that opens can never lock the window.
  morvid::MotorStartModel model;
  model.motor =
      decode_record(std::span<const std::uint8_t, morvid::TMotorData::kFileSize>(data, morvid::TMotorData::kFileSize),
                    std::type_identity<morvid::TMotorData>{});
  if (damaged_field(model.motor)) return 0;
  try {
    model.motor_values_from_record();
  } catch (const morvid::RunError&) {
    std::abort();
  }
  return 0;
}
