// Whatever values the editors hold on Exit, they are either refused there,
// on a field, or they survive accept, write and read unchanged and give a
// start: no value is ever refused only when the file is opened again.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <span>
#include <string>
#include <type_traits>

#include "core/common/errors.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/motorstart/motor_start.h"
#include "core/motorstart/start_faults.h"
#include "core/ventilation/airflow_records.h"

namespace {

using morvid::TFanData;
using morvid::THSData;
using morvid::TLoadData;
using morvid::TMotorData;

// A value as a field holds one: mostly plain numbers, sometimes at the ends
// of the range the field takes.
long double field_value(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return in.ConsumeIntegralInRange(-100000, 100000) / 100.0L;
    case 1:
      return in.ConsumeFloatingPoint<double>();
    case 2:
      return in.ConsumeFloatingPoint<long double>();
    default:
      return in.ConsumeIntegralInRange(-20, 20) * 1e8L;
  }
}

// The record written to its file and read back, as the reader reads it.
template <class R>
R written_and_read(const R& record) {
  const auto bytes = encode_record(record);
  return decode_record(std::span<const std::uint8_t, R::kFileSize>(bytes), std::type_identity<R>{});
}

template <class R>
void same_bytes(const R& a, const R& b) {
  if (encode_record(a) != encode_record(b)) std::abort();
}

void motor_and_load(FuzzedDataProvider& in) {
  morvid::MotorEditorValues motor;
  for (auto& v : motor.current) v = field_value(in);
  for (auto& v : motor.torque) v = field_value(in);
  motor.current_units = in.ConsumeIntegralInRange(0, 1);
  motor.torque_units = in.ConsumeIntegralInRange(0, 2);
  motor.frequency = in.ConsumeRandomLengthString(4);
  motor.full_load_current = in.ConsumeRandomLengthString(9);
  motor.power = in.ConsumeRandomLengthString(9);
  motor.kilowatts = in.ConsumeBool();
  const int poles[] = {0, 2, 4, 6, 8, 10, 12};
  motor.poles = poles[in.ConsumeIntegralInRange(0, 6)];
  morvid::LoadEditorValues load;
  for (auto& v : load.torque) v = field_value(in);
  load.torque_units = in.ConsumeIntegralInRange(0, 2);

  const bool motor_refused = morvid::motor_editor_fault(motor).has_value();
  const bool load_refused = morvid::load_editor_fault(load).has_value();
  TMotorData m;
  TLoadData l;
  if (!motor_refused) {
    morvid::update_motor_record(motor, m);
    const TMotorData read = written_and_read(m);
    same_bytes(read, m);
    if (damaged_field(read) || morvid::motor_fault(read)) std::abort();
  }
  if (!load_refused) {
    morvid::update_load_record(load, l);
    const TLoadData read = written_and_read(l);
    same_bytes(read, l);
    if (damaged_field(read)) std::abort();
  }
  // A motor and a load both accepted give a start, or a fault that names a
  // field the start alone sees (a load torque below 0 where the motor gives
  // torque); never a bare floating-point fault.
  if (!motor_refused && !load_refused) {
    if (const std::optional<morvid::RecordFault> f = morvid::start_fault(m, l)) {
      if (f->record != morvid::RecordFault::Record::Load) std::abort();
      return;
    }
    morvid::MotorStartModel model = morvid::model_of_records(m, l, morvid::Starter::StarDelta);
    try {
      (void)model.analyse();
    } catch (const morvid::FloatError&) {
      std::abort();
    }
  }
}

template <class R, class Values>
void airflow(FuzzedDataProvider& in, std::optional<morvid::AirflowFault> (*refuse)(const morvid::AirflowEditorValues&),
             void (*update)(const Values&, R&)) {
  Values ed;
  for (auto& v : ed.points.flow) v = field_value(in);
  for (auto& v : ed.points.pressure) v = field_value(in);
  ed.points.flow_unit = in.ConsumeIntegralInRange(0, 1);
  ed.points.pressure_unit = in.ConsumeIntegralInRange(0, 2);
  if (refuse(ed.points)) return;
  R record;
  update(ed, record);
  const R read = written_and_read(record);
  same_bytes(read, record);
  if (damaged_field(read)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
      motor_and_load(in);
      break;
    case 1:
      airflow<TFanData, morvid::FanEditorValues>(in, &morvid::fan_editor_fault, &morvid::update_fan_record);
      break;
    default:
      airflow<THSData, morvid::HeatsinkEditorValues>(in, &morvid::heatsink_editor_fault,
                                                     &morvid::update_heatsink_record);
      break;
  }
  return 0;
}
