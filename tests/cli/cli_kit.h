#pragma once

// What every morvid-cli test uses: the program run in-process with its own
// streams, the lines and cells of what it wrote, and data files to read.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/app.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/ventilation/airflow_records.h"
#include "support/airflow_curves.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using nlohmann::json;

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

inline Outcome cli(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "morvid-cli");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Outcome r;
  r.code = cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

inline std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The value beside a heading in the text output of a single result.
inline std::string text_value(const std::string& out, const std::string& heading) {
  for (const std::string& l : lines(out))
    if (l.rfind(heading + "  ", 0) == 0) return l.substr(l.find_first_not_of(' ', heading.size()));
  return "<no " + heading + ">";
}

// A cage motor of 10 kW, 4 poles, 50 Hz, 20 A full load, all curves in
// percent: current 650 % falling to 250 %, torque 160 % with a pull-up dip,
// against a fan-like load.
struct Files {
  testing::TempDir dir;
  std::string motor = dir.file("pump.mot");
  std::string load = dir.file("fan.lod");
  Files() {
    TMotorData m;
    m.RatedPower = "10";
    m.PowerUnit = "KW";
    m.Poles = 4;
    m.Frequency = "50";
    m.FullLoadCurrent = "20";
    m.Manufacturer = "M\xE9tro";  // Latin-1
    m.Model = "CX-10";
    const char* cur[] = {"650", "640", "630", "615", "600", "580", "550", "500", "420", "250"};
    const char* tor[] = {"160", "150", "140", "135", "140", "150", "170", "200", "230", "180"};
    const char* lod[] = {"10", "11", "14", "19", "26", "35", "46", "59", "74", "91"};
    TLoadData l;
    l.LoadType = "Fan";
    l.DemandTorqueUnits = 0;
    for (std::size_t k = 0; k < 10; ++k) {
      m.StartCurrent[k] = cur[k];
      m.StartTorque[k] = tor[k];
      l.DemandTorque[k] = lod[k];
    }
    write_record_file(motor, m);
    write_record_file(load, l);
  }
};

using testing::AirflowPoints;
using testing::kFallingFan;
using testing::kSquareHeatsink;

inline std::string write_fan(const testing::TempDir& dir, const AirflowPoints& points,
                             const char* name = "blower.fan") {
  TFanData f = testing::fan_with(points);
  f.FanMan = "Ventilatorwerk M\xFCller";  // Windows-1252
  f.FanType = "EB-120";
  f.FanSize = "120 mm";
  f.FanVolt = "230 V \x80";  // the euro sign in Windows-1252, not a Latin-1 control
  f.Reserved.fill(0x5A);
  const std::string path = dir.file(name);
  write_record_file(path, f);
  return path;
}

inline std::string write_heatsink(const testing::TempDir& dir, const AirflowPoints& points,
                                  const char* name = "fins.hs") {
  THSData h = testing::heatsink_with(points);
  h.HSMan = "Alu Profil";
  h.HSType = "HS-40";
  h.HSSize = "100 mm";
  h.Reserved.fill(0x5A);
  const std::string path = dir.file(name);
  write_record_file(path, h);
  return path;
}

}  // namespace
}  // namespace morvid
