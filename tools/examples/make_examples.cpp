// Writes the example data files installed with the program, from the values
// below, through the program's own editors' rules and file codecs, so the
// files are exactly what the program itself would save.  Run at build time:
//   morvid_make_examples <folder>

#include <array>
#include <cstdio>
#include <exception>
#include <string>

#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/motorstart/motor_units.h"
#include "core/ventilation/airflow_records.h"

namespace morvid {
namespace {

using Curve = std::array<long double, 10>;  // at rotor speeds 0, 10, ..., 90 %

// A 7.5 kW, 400 V, 50 Hz, 4-pole cage motor (about 1450 rpm at full load):
// 14.5 A full-load current, locked rotor at 6.5 x full-load current and
// 2.2 x full-load torque, a pull-up dip near a third of full speed and the
// breakdown torque, 2.75 x, at about 80 % speed.
constexpr Curve kMotorCurrentPercent = {650, 645, 635, 625, 610, 590, 560, 515, 450, 350};
constexpr Curve kMotorTorquePercent = {220, 210, 200, 195, 200, 210, 225, 250, 275, 265};

// A centrifugal pump: its torque grows with the square of the speed to 90 %
// of the motor's full-load torque at full speed; standing still, the gland
// and bearing friction ask for a little more than the square law says.
constexpr Curve kPumpTorquePercent = {10, 5, 4, 8.1, 14.4, 22.5, 32.4, 44.1, 57.6, 72.9};

// A belt conveyor: about full-load torque at every speed, and 120 % to
// break the loaded belt away.  Too much for a star/delta starter or a soft
// starter at low current.
constexpr Curve kConveyorTorquePercent = {120, 105, 100, 100, 100, 100, 100, 100, 100, 100};

// A 120 x 38 mm axial fan for 24 V: free air 250 m3/h, 150 Pa shut off, with
// the usual flattening where the blades begin to stall.
constexpr std::array<long double, kAirflowPoints> kFanFlow = {0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250};
constexpr std::array<long double, kAirflowPoints> kFanPressure = {150, 128, 110, 100, 95, 88, 76, 60, 42, 22, 0};

// A 200 mm finned heatsink: the pressure drop grows with the square of the
// air flow.  On the fan above it settles near 160 m3/h and 70 Pa.
constexpr std::array<long double, kAirflowPoints> kHeatsinkFlow = {0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250};
constexpr std::array<long double, kAirflowPoints> kHeatsinkPressure = {0,    1.7,  6.8,   15.4,  27.3, 42.7,
                                                                       61.5, 83.7, 109.4, 138.4, 170.9};

TMotorData exampleMotor() {
  MotorEditorValues ed;
  ed.current = kMotorCurrentPercent;
  ed.torque = kMotorTorquePercent;
  ed.current_units = kUnitPercent;
  ed.torque_units = kUnitPercent;
  ed.frequency = "50";
  ed.full_load_current = "14.5";
  ed.power = "7.5";
  ed.kilowatts = true;
  ed.poles = 4;
  ed.manufacturer = "Example";
  ed.model = "7.5 kW 400 V";
  TMotorData motor;
  update_motor_record(ed, motor);
  return motor;
}

TLoadData exampleLoad(const Curve& torque, const char* type, const char* model) {
  LoadEditorValues ed;
  ed.torque = torque;
  ed.torque_units = kUnitPercent;
  ed.load_type = type;
  ed.manufacturer = "Example";
  ed.model = model;
  ed.rating = "7.5 kW";
  TLoadData load;
  update_load_record(ed, load);
  return load;
}

AirflowEditorValues points(const std::array<long double, kAirflowPoints>& flow,
                           const std::array<long double, kAirflowPoints>& pressure) {
  AirflowEditorValues p;
  p.flow = flow;
  p.pressure = pressure;
  p.flow_unit = static_cast<int>(FlowUnit::CubicMetresPerHour);
  p.pressure_unit = static_cast<int>(PressureUnit::Pascal);
  return p;
}

TFanData exampleFan() {
  FanEditorValues ed;
  ed.points = points(kFanFlow, kFanPressure);
  ed.fan_man = "Example";
  ed.fan_type = "Axial 12038";
  ed.fan_size = "120 x 38 mm";
  ed.fan_volt = "24 V DC";
  TFanData fan;
  update_fan_record(ed, fan);
  return fan;
}

THSData exampleHeatsink() {
  HeatsinkEditorValues ed;
  ed.points = points(kHeatsinkFlow, kHeatsinkPressure);
  ed.hs_man = "Example";
  ed.hs_type = "Finned 120";
  ed.hs_size = "200 mm";
  THSData heatsink;
  update_heatsink_record(ed, heatsink);
  return heatsink;
}

}  // namespace
}  // namespace morvid

int main(int argc, char* argv[]) {
  using namespace morvid;
  if (argc != 2) {
    std::fputs("usage: morvid_make_examples FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  try {
    write_record_file(folder + "motor-7.5kw-4-pole.mot", exampleMotor());
    write_record_file(folder + "centrifugal-pump.lod",
                      exampleLoad(kPumpTorquePercent, "Centrifugal pump", "CP 65-200"));
    write_record_file(folder + "belt-conveyor.lod", exampleLoad(kConveyorTorquePercent, "Belt conveyor", "BC 650"));
    write_record_file(folder + "axial-fan-120mm.fan", exampleFan());
    write_record_file(folder + "finned-heatsink-200mm.hs", exampleHeatsink());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvid_make_examples: %s\n", e.what());
    return 1;
  }
  return 0;
}
