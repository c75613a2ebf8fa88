// The commands that draw (charts and reports as PDF, SVG and PNG) and the
// batch of motor starts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/app.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using nlohmann::json;

struct CliRun {
  int code = -1;
  std::string out;
  std::string err;
};

CliRun morvid_cli(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "morvid-cli");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  CliRun r;
  r.code = cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// A 10 kW 4-pole 50 Hz motor of 20 A (full-load torque 10 x 9600 / 50 / 60
// x 2 = 64 N m), a fan load and a heavy conveyor no star/delta starter
// starts.
struct StartFiles {
  testing::TempDir dir;
  std::string motor = dir.file("m.mot");
  std::string fan = dir.file("fan.lod");
  std::string conveyor = dir.file("conveyor.lod");
  StartFiles() {
    TMotorData m;
    m.RatedPower = "10";
    m.PowerUnit = "KW";
    m.Poles = 4;
    m.Frequency = "50";
    m.FullLoadCurrent = "20";
    m.Manufacturer = "Acme";
    m.Model = "CX-10";
    const char* current[] = {"650", "640", "630", "615", "600", "580", "550", "500", "420", "250"};
    const char* torque[] = {"160", "150", "140", "135", "140", "150", "170", "200", "230", "180"};
    const char* fan_torque[] = {"10", "11", "14", "19", "26", "35", "46", "59", "74", "91"};
    TLoadData l;
    l.LoadType = "Fan";
    TLoadData c;
    c.LoadType = "Conveyor";
    for (std::size_t k = 0; k < 10; ++k) {
      m.StartCurrent[k] = current[k];
      m.StartTorque[k] = torque[k];
      l.DemandTorque[k] = fan_torque[k];
      c.DemandTorque[k] = "110";
    }
    write_record_file(motor, m);
    write_record_file(fan, l);
    write_record_file(conveyor, c);
  }
};

const std::vector<std::string> kStarters = {"dol",      "star-delta", "soft:200", "soft:250", "soft:300",
                                            "soft:350", "soft:400",   "soft:450", "soft:500", "soft:550",
                                            "soft:600", "auto:50",    "auto:65",  "auto:80"};

TEST(MotorStartBatch, GivesRowForRowWhatSingleStartsGive) {
  StartFiles f;
  std::string csv = "motor,load,starter\n";
  std::vector<std::pair<std::string, std::string>> starts;
  for (const std::string& load : {f.fan, f.conveyor})
    for (const std::string& starter : kStarters) {
      csv += f.motor + "," + load + "," + starter + "\n";
      starts.emplace_back(load, starter);
    }
  // Fifty rows: the twenty-eight starts, then again from the first.
  for (std::size_t i = 0; starts.size() < 50; ++i) {
    starts.push_back(starts[i]);
    csv += f.motor + "," + starts[i].first + "," + starts[i].second + "\n";
  }
  const CliRun batch = morvid_cli({"motor", "start", "--batch", "-", "--format", "json"}, csv);
  ASSERT_EQ(batch.code, 0) << batch.err;
  const json rows = json::parse(batch.out);
  ASSERT_EQ(rows.size(), starts.size());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(starts[i].first + " " + starts[i].second);
    const CliRun single = morvid_cli({"motor", "start", "--motor", f.motor, "--load", starts[i].first, "--starter",
                                      starts[i].second, "--format", "json"});
    ASSERT_EQ(single.code, 0) << single.err;
    const json one = json::parse(single.out);
    const json& row = rows[i];
    EXPECT_EQ(row["line"], i + 2);
    EXPECT_EQ(row["starter"], starts[i].second);
    EXPECT_EQ(row["error"], nullptr);
    for (const char* key : {"full_load_torque", "full_load_current", "line_frequency", "starter_end"})
      EXPECT_EQ(row[key], one["motor"][key]) << key;
    const json& v = one["verdicts"];
    EXPECT_EQ(row["soft_starter"], v[0]["verdict"]);
    EXPECT_EQ(row["soft_starter_suitable"], v[0]["suitable"]);
    EXPECT_EQ(row["current_limit"], v[0]["current_limit"]);
    EXPECT_EQ(row["star_delta"], v[1]["verdict"]);
    EXPECT_EQ(row["star_delta_suitable"], v[1]["suitable"]);
    EXPECT_EQ(row["autotransformer"], v[2]["verdict"]);
    EXPECT_EQ(row["autotransformer_suitable"], v[2]["suitable"]);
    EXPECT_EQ(row["tap"], v[2]["tap"]);
  }
  // Worked from the plate: 64 N m, 20 A, 50 Hz; the conveyor's 110 % of
  // full-load torque is more than a star/delta start gives.
  EXPECT_DOUBLE_EQ(rows[0]["full_load_torque"].get<double>(), 64);
  EXPECT_DOUBLE_EQ(rows[0]["full_load_current"].get<double>(), 20);
  EXPECT_EQ(rows[0]["line_frequency"], 50);
  EXPECT_EQ(rows[kStarters.size()]["star_delta_suitable"], false);
}

TEST(MotorStartBatch, ColumnsLeftOutTakeTheOptionsAndABadRowFailsAlone) {
  StartFiles f;
  const std::string csv = "starter,load\nsoft:300,\nsoft:301,\ndol," + f.dir.file("none.lod") + "\n";
  const CliRun r =
      morvid_cli({"motor", "start", "--batch", "-", "--motor", f.motor, "--load", f.fan, "--format", "csv"}, csv);
  EXPECT_EQ(r.code, 1);
  std::vector<std::string> lines;
  std::istringstream s(r.out);
  for (std::string l; std::getline(s, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  EXPECT_EQ(lines[1].substr(0, 2), "2,");
  EXPECT_NE(lines[1].find(f.fan), std::string::npos);
  EXPECT_NE(lines[1].find(",Constant Current Soft Starter at "), std::string::npos);
  EXPECT_NE(lines[2].find("Unknown starter 'soft:301'"), std::string::npos);
  EXPECT_NE(lines[3].find("none.lod: File not found"), std::string::npos);
  EXPECT_NE(r.err.find("morvid-cli: -:3: starter: Unknown starter 'soft:301'"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("morvid-cli: 2 rows failed"), std::string::npos) << r.err;
}

TEST(MotorStartBatch, WithoutABatchBothFilesAreNeeded) {
  StartFiles f;
  const CliRun r = morvid_cli({"motor", "start", "--load", f.fan});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "morvid-cli: --motor is required\nTry 'morvid-cli motor start --help' for more information.\n");
  const CliRun header = morvid_cli({"motor", "start", "--batch", "-"}, "motor,speed\n");
  EXPECT_EQ(header.code, 2);
  EXPECT_NE(header.err.find("column 'speed' of the header is not an input of motor start"), std::string::npos)
      << header.err;
}

}  // namespace
}  // namespace morvid
