// The data-file commands: every field of motor, load, fan and heatsink
// files, motor starting, the operating point of a fan on a heatsink, and
// damaged or wrong-kind files.

#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>

#include "cli_kit.h"

namespace morvid {
namespace {

// Reads the fixture motor file and checks that the JSON keeps each field as the file holds it:
// text fields such as rated power, frequency and point currents stay strings, while poles and
// speeds are numbers.
TEST(MotorShow, EveryFieldOfTheFile) {
  Files f;
  const Outcome r = cli({"motor", "show", f.motor, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  EXPECT_EQ(j["plate"]["manufacturer"], "M\u00e9tro");
  EXPECT_EQ(j["plate"]["model"], "CX-10");
  EXPECT_EQ(j["plate"]["rated_power"], "10");
  EXPECT_EQ(j["plate"]["power_unit"], "KW");
  EXPECT_EQ(j["plate"]["poles"], 4);
  EXPECT_EQ(j["plate"]["frequency"], "50");
  EXPECT_EQ(j["plate"]["current_unit"], "%");
  // Derived as motor start derives it: 10 x 9600 / 50 / 60 = 32 N m for 2
  // poles, 64 for 4.
  EXPECT_DOUBLE_EQ(j["plate"]["full_load_torque"].get<double>(), 64);
  // Ten start points; index 3 is at 30 % speed, and index 9 holds the last torque.
  ASSERT_EQ(j["points"].size(), 10u);
  EXPECT_EQ(j["points"][3]["speed"], 30);
  EXPECT_EQ(j["points"][3]["current"], "615");
  EXPECT_EQ(j["points"][9]["torque"], "180");
  // No text in the output may contain "reserved", so reserved parts of the record stay out of the
  // JSON.
  EXPECT_FALSE(r.out.find("reserved") != std::string::npos);

  // Without --format the text shows the same derived torque, written "64" with no decimals.
  const Outcome text = cli({"motor", "show", f.motor});
  EXPECT_EQ(text_value(text.out, "Rated power"), "10");
  EXPECT_EQ(text_value(text.out, "Full load torque (NM)"), "64");
}

// A plate that gives no full-load torque (no line frequency) is shown all
// the same, without one.
TEST(MotorShow, APlateWithoutAFullLoadTorque) {
  // The fixture motor is rewritten with frequency "0"; show still succeeds and gives null for the
  // torque, while motor start refuses the same plate in the FrequencyZero case below.
  Files f;
  TMotorData m;
  // read_record_file fills m from the fixture file and write_record_file puts it back over the
  // same path, so f.motor is the altered file from here on.
  read_record_file(f.motor, m);
  m.Frequency = "0";
  write_record_file(f.motor, m);
  const Outcome r = cli({"motor", "show", f.motor, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  EXPECT_TRUE(j["plate"]["full_load_torque"].is_null()) << r.out;
  EXPECT_EQ(j["plate"]["frequency"], "0");
}

// CSV of a load file: each table starts with a "# table:" marker and a header, and a blank line
// separates the plate from the points.
TEST(LoadShow, EveryFieldOfTheFile) {
  Files f;
  const Outcome r = cli({"load", "show", f.load, "--format", "csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> rows = lines(r.out);
  // Each block named: plate, a blank line, points.
  ASSERT_EQ(rows.size(), 3u + 1 + 12) << r.out;
  EXPECT_EQ(rows[0], "# table: plate");
  EXPECT_EQ(rows[1], "manufacturer,model,load_type,load_rating,torque_units,torque_unit");
  // An empty manufacturer and model give empty cells.
  EXPECT_EQ(rows[2], ",,Fan,,0,%");
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(rows[4], "# table: points");
  EXPECT_EQ(rows[5], "speed,torque");
  EXPECT_EQ(rows[15], "90,91");
}

// One starter and the curve figures it must give at 10 % speed; every other figure the test checks
// is the same for each starter.
struct StartCase {
  const char* starter;
  double current_at_10;  // % FLC at 10 % speed
  double torque_at_10;   // % FLT
};

class MotorStart : public ::testing::TestWithParam<StartCase> {};

// Runs the fixture motor and load through motor start with the given starter and checks the start
// table, the 90-point curve and the verdicts.
TEST_P(MotorStart, CurvesTableAndVerdicts) {
  Files f;
  const StartCase& c = GetParam();
  const Outcome r =
      cli({"motor", "start", "--motor", f.motor, "--load", f.load, "--starter", c.starter, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  // 10 kW at 50 Hz: 10 x 9600 / 50 / 60 = 32 N m for 2 poles, 64 for 4.
  EXPECT_DOUBLE_EQ(j["motor"]["full_load_torque"].get<double>(), 64);
  // Full-load current is 20 A; ACurrentUnitOutsideTheListIsAmperes below divides 650 A by it.
  EXPECT_DOUBLE_EQ(j["motor"]["full_load_current"].get<double>(), 20);
  ASSERT_EQ(j["start_table"].size(), 10u);
  EXPECT_EQ(j["start_table"][0]["motor_torque"], 160);
  // sqrt(46 / 170) x 550 at 60 % speed, and sqrt(91 / 180) x 100 at 90 %.
  EXPECT_NEAR(j["start_table"][6]["least_current"].get<double>(), 286.0995301926771, 1e-9);
  EXPECT_NEAR(j["start_table"][9]["least_voltage"].get<double>(), 71.10243002567181, 1e-9);
  // The curve holds 90 points and index 9 is 10 % speed, so index i is at speed i + 1 %, from 1 to
  // 90.
  ASSERT_EQ(j["curve"].size(), 90u);
  EXPECT_EQ(j["curve"][9]["speed"], 10);
  EXPECT_NEAR(j["curve"][9]["current"].get<double>(), c.current_at_10, 1e-9);
  EXPECT_NEAR(j["curve"][9]["motor_torque"].get<double>(), c.torque_at_10, 1e-9);
  // The load torque, 11 % at 10 % speed, is expected to be the same for each starter; only current
  // and motor torque are scaled.
  EXPECT_NEAR(j["curve"][9]["load_torque"].get<double>(), 11, 1e-9);
  // The verdicts cover all three starter kinds, so they are the same whichever --starter is given.
  ASSERT_EQ(j["verdicts"].size(), 3u);
  EXPECT_EQ(j["verdicts"][0]["verdict"], "Constant Current Soft Starter at 300%");
  EXPECT_EQ(j["verdicts"][1]["verdict"], "Star / Delta (Wye / Delta) starter not suitable");
  EXPECT_EQ(j["verdicts"][1]["suitable"], false);
  EXPECT_EQ(j["verdicts"][2]["verdict"], "Auto Transformer on the 80% tap");
  // The figures of the verdicts as numbers: the largest least current before
  // 90 % speed (at 60 %) with the 5 % margin, and the tap.
  EXPECT_NEAR(j["verdicts"][0]["current_limit"].get<double>(), 286.0995301926771 * 1.05, 1e-9);
  // A figure that does not apply to a verdict is JSON null: the soft starter has no tap,
  // star/delta has neither figure, the autotransformer no current limit.
  EXPECT_EQ(j["verdicts"][0]["tap"], nullptr);
  EXPECT_EQ(j["verdicts"][1]["current_limit"], nullptr);
  EXPECT_EQ(j["verdicts"][1]["tap"], nullptr);
  EXPECT_EQ(j["verdicts"][2]["current_limit"], nullptr);
  EXPECT_EQ(j["verdicts"][2]["tap"], 80);
}

// Worked scalings of 640 % current and 150 % torque at 10 % speed: star-delta at 58 % voltage
// multiplies by 0.58^2 = 0.3364, giving 215.296 and 50.46; a 300 % limit scales torque by (300 /
// 640)^2 = 0.2197265625 to 32.958984375; a tap scales both by its square; auto:66 must give the
// same as auto:65.
INSTANTIATE_TEST_SUITE_P(Starters, MotorStart,
                         ::testing::Values(StartCase{"dol", 640, 150},
                                           // 58 % voltage: 640 and 150 times 0.3364
                                           StartCase{"star-delta", 215.296, 50.46},
                                           // limited to 300 %: 150 x 300^2 / 640^2
                                           StartCase{"soft:300", 300, 32.958984375},
                                           // 50 % tap: times 0.25
                                           StartCase{"auto:50", 160, 37.5},
                                           // 65 % tap: times 0.4225, named as the window's menu names it too
                                           StartCase{"auto:65", 270.4, 63.375}, StartCase{"auto:66", 270.4, 63.375},
                                           // blanks around, as around a batch field
                                           StartCase{" soft:300\t", 300, 32.958984375}),
                         [](const auto& p) {
                           // gtest names allow only letters, digits and underscores, so every
                           // other character becomes '_': "soft:300" gives soft_300 and "
                           // soft:300\t" gives _soft_300_, which keeps the two cases apart.
                           std::string n = p.param.starter;
                           for (char& ch : n)
                             if (std::isalnum(static_cast<unsigned char>(ch)) == 0) ch = '_';
                           return n;
                         });

// A spreadsheet gets the verdicts' figures as numbers of their own; text
// rounds the current limit as the verdict does.
TEST(MotorStartVerdicts, FiguresAsNumbers) {
  Files f;
  const Outcome csv =
      cli({"motor", "start", "--motor", f.motor, "--load", f.load, "--table", "verdicts", "--format", "csv"});
  ASSERT_EQ(csv.code, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  // A header and one row for each of the three verdicts.
  ASSERT_EQ(rows.size(), 4u) << csv.out;
  EXPECT_EQ(rows[0], "starter,verdict,suitable,current_limit,tap");
  // 286.0995... x 1.05 = 300.4045..., so only the start up to "300.40" is compared; the last
  // character is the separator before the empty tap cell.
  EXPECT_EQ(rows[1].rfind("soft starter,Constant Current Soft Starter at 300%,true,300.40", 0), 0u) << rows[1];
  EXPECT_EQ(rows[1].back(), ',');
  // An unsuitable starter leaves both figure cells empty.
  EXPECT_EQ(rows[2], "star/delta,Star / Delta (Wye / Delta) starter not suitable,false,,");
  EXPECT_EQ(rows[3], "autotransformer,Auto Transformer on the 80% tap,true,,80");

  const Outcome text = cli({"motor", "start", "--motor", f.motor, "--load", f.load, "--table", "verdicts"});
  ASSERT_EQ(text.code, 0) << text.err;
  const std::vector<std::string> shown = lines(text.out);
  ASSERT_EQ(shown.size(), 4u) << text.out;
  EXPECT_NE(shown[0].find("Current limit (% FLC)  Tap (% V)"), std::string::npos) << shown[0];
  // Text shows the limit rounded to whole percent, 300, at the end of its line, and the tap 80
  // likewise.
  EXPECT_EQ(shown[1].substr(shown[1].size() - 3), "300") << shown[1];
  EXPECT_EQ(shown[3].substr(shown[3].size() - 2), "80") << shown[3];
}

// Point 3 is replaced with 1234.5 m3/h and 0.126 Pa to check thousands separators and rounding in
// text against the full figures in JSON.
TEST(FanShow, EveryFieldOfTheFile) {
  testing::TempDir dir;
  AirflowPoints points = kFallingFan;
  points[3] = {1234.5, 0.126};
  const std::string fan = write_fan(dir, points);
  const Outcome r = cli({"fan", "show", fan, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  EXPECT_EQ(j["plate"], json::parse(R"({"manufacturer": "Ventilatorwerk M\u00fcller", "model": "EB-120",
                                        "size": "120 mm", "voltage": "230 V \u20ac"})"));
  // Eleven points, numbered 0 to 10 in the JSON.
  ASSERT_EQ(j["points"].size(), 11u);
  EXPECT_EQ(j["points"][3], json::parse(R"({"point": 3, "flow": 1234.5, "pressure": 0.126})"));
  EXPECT_EQ(j["points"][10], json::parse(R"({"point": 10, "flow": 400, "pressure": 0})"));
  // "eserved" matches both "Reserved" and "reserved"; the search for "Z" below counts on no
  // expected field holding a capital Z.
  EXPECT_EQ(r.out.find("eserved"), std::string::npos);
  EXPECT_EQ(r.out.find("Z"), std::string::npos);  // no reserved byte leaks

  // Text as the fan editor shows the fields: two decimals.
  const Outcome text = cli({"fan", "show", fan});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text_value(text.out, "Fan Voltage"), "230 V \u20ac");
  EXPECT_EQ(text_value(text.out, "Fan Manufacturer"), "Ventilatorwerk M\u00fcller");
  const std::vector<std::string> rows = lines(text.out);
  // 4 plate lines, a blank, the header and 11 points: rows[5] is the header and rows[6 + n] is
  // point n.
  ASSERT_EQ(rows.size(), 4u + 1 + 12) << text.out;
  EXPECT_EQ(rows[5], "Point  Air flow (m3/h)  Pressure (Pa)");
  // Right-aligned under the headers; 0.126 rounds to 0.13, and 1234.5 gains a separator and a
  // second decimal.
  EXPECT_EQ(rows[6 + 3], "    3         1,234.50           0.13");
}

// Heatsink CSV: 3 plate lines, a blank, then the marker, the header and 11 points, so rows[6 + n]
// is point n.
TEST(HeatsinkShow, EveryFieldOfTheFile) {
  testing::TempDir dir;
  AirflowPoints points = kSquareHeatsink;
  points[1] = {0.1, 2.5};
  const std::string hs = write_heatsink(dir, points);
  const Outcome r = cli({"heatsink", "show", hs, "--format", "csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> rows = lines(r.out);
  ASSERT_EQ(rows.size(), 3u + 1 + 13) << r.out;
  EXPECT_EQ(rows[0], "# table: plate");
  EXPECT_EQ(rows[1], "manufacturer,model,length");
  EXPECT_EQ(rows[2], "Alu Profil,HS-40,100 mm");
  EXPECT_EQ(rows[4], "# table: points");
  EXPECT_EQ(rows[5], "point,flow,pressure");
  // The file holds single-precision numbers: 0.1 is stored as the single
  // nearest to it, written in full.
  EXPECT_EQ(rows[7], "1,0.10000000149011612,2.5");
  // Point 10 holds whole values, written without decimals.
  EXPECT_EQ(rows[16], "10,400,100");

  const Outcome js = cli({"heatsink", "show", hs, "--format", "json"});
  ASSERT_EQ(js.code, 0) << js.err;
  EXPECT_EQ(json::parse(js.out)["plate"]["length"], "100 mm");
  // JSON and text read the same plate; the length stays the string "100 mm" rather than a number.
  const Outcome text = cli({"heatsink", "show", hs});
  EXPECT_EQ(text_value(text.out, "Heat Sink Model"), "HS-40");
}

struct OperatingCase {
  const char* name;
  AirflowPoints fan;
  AirflowPoints heatsink;
  int heatsink_points;  // joined
  int crossings;
  double flow;      // the first crossing, worked by hand
  double pressure;  // (ignored without a crossing)
  const char* flow_shown;
  const char* result;
  std::vector<int> segments;  // fan from, fan to, heatsink from, heatsink to of the first crossing
};

// gtest prints a failing parameter through PrintTo when one is found; without it this struct would
// be dumped as raw bytes.
void PrintTo(const OperatingCase& c, std::ostream* os) { *os << c.name; }

class FanOperatingPoint : public ::testing::TestWithParam<OperatingCase> {};

// Writes the case's fan and heatsink files, then checks that JSON, CSV and text agree on the
// crossing count, the first crossing and the result sentence.
TEST_P(FanOperatingPoint, TextCsvAndJson) {
  const OperatingCase& c = GetParam();
  testing::TempDir dir;
  const std::vector<std::string> args = {
      "fan", "operating-point", "--fan", write_fan(dir, c.fan), "--heatsink", write_heatsink(dir, c.heatsink)};
  // With no crossing the case's flow and pressure are not used; the formats must instead leave
  // them null or empty.
  const bool crossing = c.crossings > 0;

  std::vector<std::string> with_format = args;
  with_format.insert(with_format.end(), {"--format", "json"});
  const Outcome js = cli(with_format);
  ASSERT_EQ(js.code, 0) << js.err;
  // A good run writes nothing to stderr, not even a warning.
  EXPECT_EQ(js.err, "");
  const json j = json::parse(js.out);
  const json& op = j["operating_point"];
  // The fan gives 11 points in every case; heatsink_points varies, 4 for the file with skipped
  // rows.
  EXPECT_EQ(op["fan_points"], 11);
  EXPECT_EQ(op["heatsink_points"], c.heatsink_points);
  EXPECT_EQ(op["crossings"], c.crossings);
  EXPECT_EQ(op["result"], c.result);
  ASSERT_EQ(j["crossings"].size(), static_cast<std::size_t>(c.crossings));
  if (crossing) {
    EXPECT_NEAR(op["flow"].get<double>(), c.flow, 1e-12);
    EXPECT_NEAR(op["pressure"].get<double>(), c.pressure, 1e-12);
    const json& first = j["crossings"][0];
    EXPECT_EQ(first["crossing"], 1);
    EXPECT_NEAR(first["flow"].get<double>(), c.flow, 1e-12);
    // The four segment indices of the first crossing are read as ints into one vector, so a
    // mismatch prints all four.
    EXPECT_EQ((std::vector<int>{first["fan_from"], first["fan_to"], first["heatsink_from"], first["heatsink_to"]}),
              c.segments);
  } else {
    EXPECT_TRUE(op["flow"].is_null());
    EXPECT_TRUE(op["pressure"].is_null());
  }

  // Reuses the arguments with "json" replaced by "csv".
  with_format.back() = "csv";
  const Outcome csv = cli(with_format);
  ASSERT_EQ(csv.code, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  // 3 rows of the operating_point table, a blank line, the crossings marker and header, and one
  // row per crossing.
  ASSERT_EQ(rows.size(), 3u + 1 + 2 + static_cast<std::size_t>(c.crossings)) << csv.out;
  EXPECT_EQ(rows[0], "# table: operating_point");
  EXPECT_EQ(rows[1], "fan_points,heatsink_points,crossings,flow,pressure,result");
  const std::vector<std::string> cells = split(rows[2]);
  ASSERT_EQ(cells.size(), 6u) << rows[2];
  EXPECT_EQ(cells[2], std::to_string(c.crossings));
  // Without a crossing the flow cell is empty, not 0.
  if (crossing)
    EXPECT_NEAR(std::stod(cells[3]), c.flow, 1e-12);
  else
    EXPECT_EQ(cells[3], "");
  EXPECT_EQ(cells[5], c.result);
  EXPECT_EQ(rows[4], "# table: crossings");
  EXPECT_EQ(rows[5], "crossing,flow,pressure,fan_from,fan_to,heatsink_from,heatsink_to");

  const Outcome text = cli(args);
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text_value(text.out, "Crossings"), std::to_string(c.crossings));
  EXPECT_EQ(text_value(text.out, "Air flow (m3/h)"), c.flow_shown) << text.out;
  EXPECT_EQ(text_value(text.out, "Result"), c.result);
  // Without a crossing the text ends with the result: no empty table.
  EXPECT_EQ(text.out.find("\nCrossing  ") != std::string::npos, crossing) << text.out;
}

// Worked results: 5680 / 23 = 246.9565... is shown 246.96, with pressure 880 / 23; 2400 / 13 =
// 184.615... is shown 184.62, where the heatsink segment runs from point 1 to 3; 240 / 7 =
// 34.2857... is shown 34.29, the first of three crossings along the fan curve.
INSTANTIATE_TEST_SUITE_P(
    Curves, FanOperatingPoint,
    ::testing::Values(OperatingCase{"TwoCrossingCurves",
                                    kFallingFan,
                                    kSquareHeatsink,
                                    11,
                                    1,
                                    5680.0 / 23,
                                    880.0 / 23,
                                    "246.96",
                                    "The curves cross once: the operating point",
                                    {6, 7, 6, 7}},
                      OperatingCase{"CurvesThatDoNotCross",
                                    testing::kFanEndingAbove,
                                    testing::kHeatsinkEndingBelow,
                                    11,
                                    0,
                                    0,
                                    0,
                                    "<no Air flow (m3/h)>",
                                    "The fan curve does not cross the heatsink curve within the points given",
                                    {}},
                      OperatingCase{"HeatsinkWithSkippedPoints",
                                    kFallingFan,
                                    testing::kHeatsinkWithSkippedRows,
                                    4,
                                    1,
                                    2400.0 / 13,
                                    700.0 / 13,
                                    "184.62",
                                    "The curves cross once: the operating point",
                                    {4, 5, 1, 3}},
                      OperatingCase{"ThreeCrossings",
                                    testing::kStallingFan,
                                    testing::kHalfHeatsink,
                                    6,
                                    3,
                                    240.0 / 7,
                                    120.0 / 7,
                                    "34.29",
                                    "The curves cross 3 times; the first along the fan curve is the operating point",
                                    {0, 1, 0, 1}}),
    [](const ::testing::TestParamInfo<OperatingCase>& p) { return std::string(p.param.name); });

// --- damaged and wrong-kind data files ----------------------------------------------

TEST(DataFiles, AFieldThatIsNoNumberIsRefusedNamingFileAndField) {
  // Builds three damaged files next to the fixtures: a motor torque of "abc", a load torque of
  // control bytes, and a fan pressure of NaN.
  Files f;
  TMotorData m;
  read_record_file(f.motor, m);
  m.StartTorque[3] = "abc";
  const std::string damaged = f.dir.file("damaged.mot");
  write_record_file(damaged, m);
  TLoadData l;
  // This TLoadData is default-built, not read from the fixture; the expected message names its
  // first demand torque.
  l.DemandTorque[0] = "\x01KW\x1B";
  const std::string bad_load = f.dir.file("bad.lod");
  write_record_file(bad_load, l);
  TFanData fan = testing::fan_with(kFallingFan);
  // A NaN is stored as a number, yet the message treats it as no number and spells it 'NaN'.
  fan.AirPress[5] = std::numeric_limits<double>::quiet_NaN();
  const std::string bad_fan = f.dir.file("bad.fan");
  write_record_file(bad_fan, fan);
  const std::string heatsink = write_heatsink(f.dir, kSquareHeatsink);
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {"MotorShow", {"motor", "show", damaged}, damaged + ": Torque at 30 % speed: 'abc' is not a number\n"},
      {"MotorStart", {"motor", "start", "--motor", damaged, "--load", f.load}, damaged + ": Torque at 30 % speed"},
      {"LoadControlBytes",
       {"load", "show", bad_load},
       bad_load + ": Torque at 0 % speed: '\\x01KW\\x1B' is not a number\n"},
      {"FanNaN",
       {"fan", "operating-point", "--fan", bad_fan, "--heatsink", heatsink},
       bad_fan + ": Pressure of point 5: 'NaN' is not a number\n"},
  };
  // Every case must exit 1, write nothing to stdout and start stderr with the program name, the
  // file and the field; where the expected message ends in a newline, the whole first line is
  // compared.
  for (const auto& c : cases) {
    const Outcome r = cli(c.args);
    EXPECT_EQ(r.code, 1) << c.name;
    EXPECT_EQ(r.err.rfind("morvid-cli: " + c.message, 0), 0u) << c.name << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

// Motor files that read well but give no start, or hold a code outside its
// list: said once as "FILE: field: message", exit 1, as the windows and
// Python say it.
TEST(DataFiles, AFileThatGivesNoStartIsNamedWithItsField) {
  // Each case spoils one field of a fresh read of the fixture motor and writes it under its own
  // name, so the spoils never combine.
  Files f;
  const struct {
    const char* name;
    // A captureless lambda converts to this plain function pointer.
    void (*spoil)(TMotorData&);
    const char* said;  // after "morvid-cli: FILE: "
  } cases[] = {
      {"FrequencyZero", [](TMotorData& m) { m.Frequency = "0"; }, "Line frequency: '0' gives no full-load torque"},
      {"PolesSeven", [](TMotorData& m) { m.Poles = 7; }, "Poles: '7' is not 2, 4, 6, 8, 10 or 12"},
      {"TorqueBeyondRange", [](TMotorData& m) { m.StartTorque[3] = "1E+400"; },
       "Torque at 30 % speed: '1E+400' is beyond 1E+9, the largest value a start takes"},
      {"NoAmperesInCurrentUnitSeven",
       [](TMotorData& m) {
         // Current unit 7 counts as amperes (see the next test), and a full-load current of 0
         // gives no way to turn them into percent.
         m.CurrentUnits = 7;
         m.FullLoadCurrent = "0";
       },
       "Full load current: '0' leaves the currents in amperes without a percentage"},
  };
  for (const auto& c : cases) {
    TMotorData m;
    read_record_file(f.motor, m);
    c.spoil(m);
    const std::string odd = f.dir.file(std::string(c.name) + ".mot");
    write_record_file(odd, m);
    const Outcome r = cli({"motor", "start", "--motor", odd, "--load", f.load});
    EXPECT_EQ(r.code, 1) << c.name;
    // stderr is exactly one line: the message, said once.
    EXPECT_EQ(r.err, "morvid-cli: " + odd + ": " + c.said + "\n") << c.name;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

// Any current unit but percent is amperes: 650 A of 20 A is 3250 %.
TEST(DataFiles, ACurrentUnitOutsideTheListIsAmperes) {
  // The start table alone is requested, so the JSON is an array and [0] is its first row.
  Files f;
  TMotorData m;
  read_record_file(f.motor, m);
  m.CurrentUnits = 7;
  write_record_file(f.motor, m);
  const Outcome r =
      cli({"motor", "start", "--motor", f.motor, "--load", f.load, "--table", "start_table", "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_DOUBLE_EQ(json::parse(r.out)[0]["current"].get<double>(), 3250);
}

// 100000 bytes of fixed noise must never be shown as a motor, load, fan or heatsink record.
TEST(DataFiles, RandomBytesAreNeverShownAsARecord) {
  testing::TempDir dir;
  const std::string noise = dir.file("noise.bin");
  {
    std::ofstream file(noise, std::ios::binary);
    // A fixed seed gives the same bytes on every run; the unsigned multiply-add wraps modulo 2^32.
    std::uint32_t state = 12345;
    for (int i = 0; i < 100000; ++i) {
      state = state * 1664525u + 1013904223u;  // any fixed noise will do
      // Only the top byte is written; in a power-of-two linear congruential generator the low bits
      // repeat with short periods.
      file.put(static_cast<char>(state >> 24));
    }
  }
  for (const char* kind : {"motor", "load", "fan", "heatsink"}) {
    const Outcome r = cli({kind, "show", noise});
    // Refused with exit 1 and nothing on stdout.
    EXPECT_EQ(r.code, 1) << kind << "\n" << r.out;
    EXPECT_EQ(r.out, "") << kind;
    // Named as many times a record, then refused naming a field.
    EXPECT_NE(r.err.find("morvid-cli: " + noise + ": warning: the file holds 100000 bytes"), std::string::npos)
        << r.err;
    // Exactly two lines of stderr: the size warning and the refusal.
    EXPECT_EQ(lines(r.err).size(), 2u) << r.err;
    EXPECT_NE(lines(r.err).back().rfind("morvid-cli: " + noise + ": ", 0), std::string::npos) << r.err;
    // No raw escape byte from the noise may reach stderr.
    EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << kind;
  }
}

// An escape sequence in the model is shown as the four characters \x1B in text and CSV, while JSON
// carries the byte itself and the JSON encoding escapes it.
TEST(DataFiles, NamesAreShownWithControlBytesEscaped) {
  Files f;
  TMotorData m;
  read_record_file(f.motor, m);
  m.Model =
      "\x1B[2J"
      "CX";
  write_record_file(f.motor, m);
  const Outcome text = cli({"motor", "show", f.motor, "--table", "plate"});
  ASSERT_EQ(text.code, 0) << text.err;
  // The escaped form: a backslash, x, 1 and B, then the rest of the name unchanged.
  EXPECT_EQ(text_value(text.out, "Model"), "\\x1B[2JCX");
  const Outcome csv = cli({"motor", "show", f.motor, "--table", "plate", "--format", "csv"});
  // The search needs commas on both sides, so the model is neither the first nor the last CSV
  // column.
  EXPECT_NE(csv.out.find(",\\x1B[2JCX,"), std::string::npos) << csv.out;
  const Outcome j = cli({"motor", "show", f.motor, "--format", "json", "--table", "plate"});
  EXPECT_EQ(json::parse(j.out)["model"],
            "\x1B[2J"
            "CX");  // JSON escapes it itself
}

}  // namespace
}  // namespace morvid
