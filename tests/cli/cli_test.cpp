// The command-line program: each command through its text, CSV and JSON
// output, every error path with its message and exit code, and the batch
// mode.  The program runs in-process (cli::run) with its own streams; one
// table runs the built program for the exit codes of a real process.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "api/calculators.h"
#include "cli/app.h"
#include "cli/batch.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/ventilation/airflow_records.h"
#include "support/airflow_curves.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using nlohmann::json;

// The result of one in-process run: the exit code and everything written to standard output and
// standard error. The code starts at -1 and is always replaced by the value cli::run returns.
struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs the program in-process as a shell would call it, with `input` as its standard input and
// fresh string streams for its output. Each run gets new streams, so several runs in one test
// never mix output. `args` is taken by value, so the caller's vector is left unchanged.
Outcome cli(std::vector<std::string> args, const std::string& input = "") {
  // argv[0] is the program name. Putting it first makes the group and command land at argv[1] and
  // argv[2], as in a real process, and it is the name the error messages start with.
  args.insert(args.begin(), "morvid-cli");
  std::vector<const char*> argv;
  // The pointers point into the strings held by `args`. Nothing changes `args` before run returns,
  // so every pointer stays valid for the whole call.
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Outcome r;
  // run returns the exit code instead of ending the process, which lets one test make many runs
  // and read each code.
  r.code = cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// Splits on '\n' with getline, so a final newline adds no empty element: "a\nb\n" gives {"a",
// "b"}. An empty line in the middle is kept as "", and a '\r' stays part of its line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

// Splits on every comma and pays no attention to quotes. It starts with one empty field, so ""
// gives {""} and "a," gives {"a", ""}, and a trailing empty cell still counts as a column.
std::vector<std::string> split(const std::string& line) {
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
std::string text_value(const std::string& out, const std::string& heading) {
  // Matches the first line that starts with the heading followed by two spaces, then returns the
  // text from the first non-space after the heading. For example, "Rated power   10" with heading
  // "Rated power" gives "10". A missing heading gives "<no heading>". A case that expects no such
  // line compares against that string, as CurvesThatDoNotCross does.
  for (const std::string& l : lines(out))
    if (l.rfind(heading + "  ", 0) == 0) return l.substr(l.find_first_not_of(' ', heading.size()));
  return "<no " + heading + ">";
}

// --- one result per command, in all three formats -----------------------------

struct CommandCase {
  // Used as the test name suffix, so it must be a valid test name with no spaces or punctuation.
  const char* name;
  std::vector<std::string> args;
  const char* heading;  // text output
  const char* shown;    // as the window shows it
  const char* key;      // CSV column and JSON member
  double value;         // worked by hand
  // 0 makes the comparison exact. The cable and table cases use 0 because their results are looked
  // up, not computed.
  double tolerance;
};

// A parameterised fixture with no state of its own. Each instantiated value is one command checked
// in all three formats.
class OneResult : public ::testing::TestWithParam<CommandCase> {};

// Runs the same command three times: first with the default text format, then with --format csv,
// then with --format json. Each format must give the same figure, so a change to one output writer
// cannot drift from the others unnoticed.
TEST_P(OneResult, TextCsvAndJsonAgree) {
  const CommandCase& c = GetParam();
  const Outcome text = cli(c.args);
  // ASSERT stops the case here. Without a zero exit there is no output to parse, and the message
  // shows standard error.
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text_value(text.out, c.heading), c.shown) << text.out;

  // A copy, so that --format can be added once and its value then swapped between the CSV and JSON
  // runs.
  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"--format", "csv"});
  const Outcome csv = cli(args);
  ASSERT_EQ(csv.code, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  // A single result in CSV is exactly one header line and one data line, with no blank line or
  // trailer.
  ASSERT_EQ(rows.size(), 2u) << csv.out;
  const std::vector<std::string> header = split(rows[0]);
  const std::vector<std::string> cells = split(rows[1]);
  // Equal counts make the header index found below a valid index into the data cells.
  ASSERT_EQ(header.size(), cells.size());
  const auto at = std::find(header.begin(), header.end(), c.key);
  ASSERT_NE(at, header.end()) << rows[0];
  // The column's position in the header picks the cell in the data row. stod parses the cell, so
  // the CSV must write the number without thousands separators, unlike the text.
  EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(at - header.begin())]), c.value, c.tolerance);

  // The last two arguments are "--format" and "csv", so overwriting the last one reuses the same
  // option for JSON.
  args.back() = "json";
  const Outcome js = cli(args);
  ASSERT_EQ(js.code, 0) << js.err;
  // parse throws on anything that is not one JSON document, which ends the test with that
  // exception.
  const json j = json::parse(js.out);
  ASSERT_TRUE(j.contains(c.key)) << js.out;
  EXPECT_NEAR(j[c.key].get<double>(), c.value, c.tolerance);
}

// Values that the core tests prove; the full-precision ones worked out from
// the formulas by hand.
INSTANTIATE_TEST_SUITE_P(
    Commands, OneResult,
    ::testing::Values(
        CommandCase{
            "RatingAluminium", {"busbar", "rating"}, "Aluminium (A)", "101.2", "aluminium", 101.22679734141548, 1e-9},
        CommandCase{"RatingFourFigures",
                    {"busbar", "rating", "--width", "100", "--thickness", "10"},
                    "Aluminium (A)",
                    "1,445.0",
                    "aluminium",
                    1444.7575056043142,
                    1e-9},
        CommandCase{"RatingCopperFourFigures",
                    {"busbar", "rating", "--width", "100", "--thickness", "10"},
                    "Copper (A)",
                    "2,403.0",
                    "copper",
                    2402.848309818995,
                    1e-9},
        CommandCase{"RatingFloorFahrenheit",
                    {"busbar", "rating", "--temperature", "F", "--ambient", "70"},
                    "Copper (A)",
                    "194.4",
                    "copper",
                    194.4,
                    1e-9},
        CommandCase{"RatingAmbientRaised",
                    {"busbar", "rating", "--ambient", "20"},
                    "Aluminium (A)",
                    "116.9",
                    "aluminium",
                    116.88663738853984,
                    1e-9},
        CommandCase{"RatingInches",
                    {"busbar", "rating", "--units", "imperial", "--width", "0.4724409448818898", "--thickness",
                     "0.11811023622047245"},
                    "Aluminium (A)",
                    "101.2",
                    "aluminium",
                    101.22679734141548,
                    1e-9},
        CommandCase{"Dissipation", {"busbar", "dissipation"}, "Aluminium (W)", "4.70", "aluminium_watts", 4.66, 0.01},
        CommandCase{"TimeConstant",
                    {"busbar", "dissipation"},
                    "Aluminium time constant (s)",
                    "554.30",
                    "aluminium_time_constant",
                    554.3,
                    0.05},
        CommandCase{"DissipationLongBar",
                    {"busbar", "dissipation", "--length", "10"},
                    "Copper (W)",
                    "30.60",
                    "copper_watts",
                    30.65,
                    0.05},
        CommandCase{"DropSingleBar",
                    {"busbar", "voltage-drop"},
                    "Aluminium (V)",
                    "0.058",
                    "aluminium_volts",
                    0.05822222222222222,
                    1e-12},
        CommandCase{"DropThreePhase",
                    {"busbar", "voltage-drop", "--circuit", "three-phase"},
                    "Aluminium (V)",
                    "0.101",
                    "aluminium_volts",
                    0.10084088888888888,
                    1e-12},
        CommandCase{"DropCopper",
                    {"busbar", "voltage-drop", "--length", "100"},
                    "Copper (V)",
                    "3.831",
                    "copper_volts",
                    3.83111111111111,
                    1e-9},
        CommandCase{"DropFeet",
                    {"busbar", "voltage-drop", "--units", "imperial", "--width", "0.4724409448818898", "--thickness",
                     "0.11811023622047245", "--length", "3.2808"},
                    "Aluminium (V)",
                    "0.058",
                    "aluminium_volts",
                    0.05822222222222222,
                    1e-12},
        CommandCase{"CableRating",
                    {"cable", "rating", "--size", "4 mm", "--ambient", "30"},
                    "Current rating (A)",
                    "42",
                    "rating",
                    42,
                    0},
        CommandCase{"CableEnclosed",
                    {"cable", "rating", "--size", "240 mm", "--ambient", "30", "--installation", "enclosed"},
                    "Current rating (A)",
                    "319",
                    "rating",
                    318.756,
                    1e-9},
        CommandCase{"CableAwg",
                    {"cable", "rating", "--size", "1/0 AWG", "--ambient", "55"},
                    "Current rating (A)",
                    "154",
                    "rating",
                    154,
                    0},
        CommandCase{"CableDrop",
                    {"cable", "voltage-drop", "--size", "4 mm", "--length", "26", "--current", "10", "--circuit",
                     "single-phase"},
                    "Voltage drop (mV)",
                    "3,120.00",
                    "millivolts",
                    3120,
                    1e-9},
        CommandCase{"PfMagnetising",
                    {"pf", "motor", "--magnetising-current", "10"},
                    "Power Factor Correction (KVAR)",
                    "5.5",
                    "kvar",
                    5.5426,
                    1e-4},
        CommandCase{"PfHalfLoad",
                    {"pf", "motor", "--method", "half-load", "--rating", "10"},
                    "Power Factor Correction (KVAR)",
                    "3.1",
                    "kvar",
                    3.1007,
                    1e-4},
        CommandCase{"PfTable",
                    {"pf", "motor", "--method", "table", "--rating", "82", "--poles", "6"},
                    "Power Factor Correction (KVAR)",
                    "35.0",
                    "kvar",
                    35,
                    0},
        CommandCase{"PfTableBeyond",
                    {"pf", "motor", "--method", "table", "--rating", "300", "--poles", "8"},
                    "Rating used (kW)",
                    "186.5",
                    "rating_used",
                    186.5,
                    1e-9},
        CommandCase{"PfBulkRequired",
                    {"pf", "bulk", "--current", "100"},
                    "Correction Required (KVAR)",
                    "48.6",
                    "kvar_required",
                    48.6,
                    0.05},
        CommandCase{"PfBulkLoadPower",
                    {"pf", "bulk", "--current", "100"},
                    "Load Power (kW)",
                    "34.64",
                    "load_power",
                    34.641,
                    0.001},
        CommandCase{
            "PfBulkSaving",
            {"pf", "bulk", "--current", "100", "--capacitor", "40", "--annual-cost", "10", "--installation-cost", "30"},
            "Annual Savings ($)",
            "292.82",
            "annual_saving",
            292.82,
            0.005},
        CommandCase{
            "PfBulkPayback",
            {"pf", "bulk", "--current", "100", "--capacitor", "40", "--annual-cost", "10", "--installation-cost", "30"},
            "Pay Back Period (Years)",
            "4.10",
            "payback",
            4.10,
            0.005},
        CommandCase{
            "ConvertTorque", {"convert", "10", "ft lbs", "Nm"}, "Result", "13.558180", "result", 13.55818, 1e-12},
        CommandCase{
            "ConvertCaptions", {"convert", "1", "Foot", "Millimeter"}, "Result", "304.8000", "result", 304.8, 1e-12}),
    [](const ::testing::TestParamInfo<CommandCase>& p) { return std::string(p.param.name); });

// Only --current changes here; width, thickness and the rest take their defaults. At 80 A neither
// material is overloaded, at 150 A only aluminium is, and at 200 A both are. Each warning string
// is compared exactly, letter case included.
TEST(Warnings, OverloadNamesTheWorseMaterial) {
  // Local and const, so the table lives only for this test and reads like the parameter tables
  // above.
  const struct {
    const char* current;
    bool aluminium, copper;
    const char* warning;  // nullptr: no warning, null in JSON
  } cases[] = {{"80", false, false, nullptr},
               {"150", true, false, "Current Too High for Aluminium"},
               {"200", true, true, "Current Too high for Alum. or Copper"}};
  for (const auto& c : cases) {
    // JSON is used because it gives both overload flags as booleans and the warning as a string or
    // null.
    const Outcome r = cli({"busbar", "dissipation", "--current", c.current, "--format", "json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["aluminium_overload"], c.aluminium) << c.current;
    EXPECT_EQ(j["copper_overload"], c.copper) << c.current;
    // A case with no warning needs the member to be JSON null, so a missing warning member or an
    // empty string would fail.
    EXPECT_EQ(j["warning"], c.warning != nullptr ? json(c.warning) : json(nullptr)) << c.current;
  }
}

// The INI file holds the bulk power factor inputs under their section. --from-settings takes them
// in place of the defaults. With 100 A at PF 0.5 raised to 0.95, the corrected current is 100 ×
// 0.5 / 0.95 = 52.63 A.
TEST(PfBulk, FromSettingsTakesTheRememberedInputs) {
  testing::TempDir dir;
  const std::string ini = dir.file("MORVID.INI");
  // The temporary stream is flushed and closed at the end of this statement, so the whole file is
  // on disk before the program reads it.
  std::ofstream(ini) << "[Bulk Power Factor]\nSupply Voltage=400\nSupply Current=100\nInit PF=0.5\nTarget PF=0.95\n";
  const Outcome r = cli({"pf", "bulk", "--from-settings", "--settings", ini, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  EXPECT_NEAR(j["corrected_current"].get<double>(), 52.63, 0.005);
  // An option given wins over the remembered value.
  const Outcome given =
      cli({"pf", "bulk", "--from-settings", "--settings", ini, "--current", "200", "--format", "json"});
  // An explicit --current overrides the remembered 100 A. Since 100 A needs 48.6 kvar in the
  // command table, twice the current must need twice that, within 0.1.
  EXPECT_NEAR(json::parse(given.out)["kvar_required"].get<double>(), 2 * 48.6, 0.1);
}

// The remembered current is written with letters in place of zeros. The run must still succeed,
// report the key and the raw text on standard error, and fall back to the default current, not a
// partly parsed number.
TEST(PfBulk, ADamagedRememberedValueIsReportedAndKeepsItsDefault) {
  testing::TempDir dir;
  const std::string ini = dir.file("MORVID.INI");
  std::ofstream(ini) << "[Bulk Power Factor]\nSupply Current=1OO\n";
  const Outcome r = cli({"pf", "bulk", "--from-settings", "--settings", ini, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  // Both the key and the text as written must appear, so the message tells which value to correct
  // and what it held.
  EXPECT_NE(r.err.find("Supply Current"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("1OO"), std::string::npos) << r.err;
  // 135 A, the default current, at 0.5 raised to 0.95: 135 x 0.5 / 0.95.
  EXPECT_NEAR(json::parse(r.out)["corrected_current"].get<double>(), 71.05263157894737, 1e-9);
}

// Every command's --help names each input with its unit, default and
// limits, and shows an example.
TEST(Help, NamesEveryInputWithUnitDefaultAndLimits) {
  // Walks every registered calculator, so a command added later is checked without a new test.
  // Each one's help must exit 0 and end with an example that starts with the program name, group
  // and command.
  for (const cli::Calculator& c : cli::calculators()) {
    const Outcome r = cli({c.group, c.name, "--help"});
    ASSERT_EQ(r.code, 0) << c.group << " " << c.name;
    EXPECT_NE(r.out.find("Example:\n  morvid-cli " + c.group + " " + c.name), std::string::npos) << c.name;
    for (const cli::Param& p : c.params) {
      const std::string what = c.group + " " + c.name + " --" + p.name;
      // The trailing space stops "--x" from matching the start of a longer option name such as
      // "--x-y".
      const auto at = r.out.find("--" + p.name + " ");
      ASSERT_NE(at, std::string::npos) << what;
      // The entry runs up to the next line that starts with two spaces and "--", which is the next
      // option. For the last option find returns npos, and npos minus `at` is still large enough
      // that substr takes the rest of the output.
      const std::string entry = r.out.substr(at, r.out.find("\n  --", at + 1) - at);
      // A default is shown straight after the value name, as "--ambient NUMBER=45". Options with
      // no default are not checked for one.
      if (!p.fallback.empty()) {
        EXPECT_NE(entry.find("=" + p.fallback), std::string::npos) << what << "\n" << entry;
      }
      if (!p.unit.empty()) {
        EXPECT_NE(entry.find("[unit: " + p.unit + "]"), std::string::npos) << what;
      }
      // Every input must state its limits, even when it has no unit or default.
      EXPECT_NE(entry.find("[limits: "), std::string::npos) << what;
    }
  }
  // One option checked in full. It shows the default in Celsius, and that the unit and limits name
  // both temperature scales.
  const Outcome bus = cli({"busbar", "rating", "--help"});
  EXPECT_NE(bus.out.find("--ambient NUMBER=45"), std::string::npos) << bus.out;
  EXPECT_NE(bus.out.find("[unit: C, or F] [limits: 0 to 90 C, 0 to 192 F]"), std::string::npos) << bus.out;
}

// The settings file's option names its value FILE and says its default in
// its description, not beside its name, where a whole path would push the
// description off its column.
TEST(Help, TheSettingsOptionSaysItsDefaultInItsDescription) {
  // XDG_CONFIG_HOME is pointed at the temporary folder so the default settings path in the help is
  // known in advance. The old value is copied into `saved` first, because setenv may invalidate
  // the pointer getenv returned.
  testing::TempDir dir;
  const char* before = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = before != nullptr ? before : "";
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1), 0);
  const Outcome r = cli({"pf", "bulk", "--help"});
  // The environment is restored before any assertion. A failing ASSERT returns from the test at
  // once and would otherwise leave the variable changed for the tests that follow.
  if (before != nullptr)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(r.code, 0);
  const auto at = r.out.find("\n  --settings ");
  ASSERT_NE(at, std::string::npos) << r.out;
  // The entry is taken from just after its leading newline up to the next option. It must be the
  // name line with the value name FILE, then the description indented by 30 spaces, with the
  // default path built from the folder set above plus "/morvid/MORVID.INI".
  const std::string entry = r.out.substr(at + 1, r.out.find("\n  --", at + 1) - at - 1);
  EXPECT_EQ(entry, "  --settings FILE Needs: --from-settings\n" + std::string(30, ' ') +
                       "The settings file read by --from-settings [default: " + dir.file("config") +
                       "/morvid/MORVID.INI]")
      << r.out;
}

// fan operating-point --help says of a point that is no number what the
// command does (the FanNaN case of the damaged data files below): the file
// is refused, naming the field.
TEST(Help, AFanPointThatIsNoNumberIsSaidToBeRefused) {
  // The sentence is matched with its line break where the help wraps it, and no other wording
  // about a curve ending may remain.
  const Outcome help = cli({"fan", "operating-point", "--help"});
  EXPECT_NE(help.out.find("A file with a point that is not a number is\nrefused, naming the field."), std::string::npos)
      << help.out;
  EXPECT_EQ(help.out.find("ends its curve"), std::string::npos) << help.out;
}

// --- data files -----------------------------------------------------------------

// A cage motor of 10 kW, 4 poles, 50 Hz, 20 A full load, all curves in
// percent: current 650 % falling to 250 %, torque 160 % with a pull-up dip,
// against a fan-like load.
struct Files {
  // `dir` is declared before `motor` and `load`. Members are initialised in declaration order, so
  // the folder exists when dir.file names the two files. Moving it below them would call file on
  // an unbuilt object.
  testing::TempDir dir;
  std::string motor = dir.file("pump.mot");
  std::string load = dir.file("fan.lod");
  // Writes both record files in the constructor, so every test that makes a Files gets a fresh
  // motor and load in its own folder.
  Files() {
    TMotorData m;
    m.RatedPower = "10";
    m.PowerUnit = "KW";
    m.Poles = 4;
    m.Frequency = "50";
    m.FullLoadCurrent = "20";
    // A byte outside ASCII in the manufacturer. MotorShow expects it back in JSON as U+00E9, so
    // the reader must convert it, not copy it raw.
    m.Manufacturer = "M\xE9tro";  // Latin-1
    m.Model = "CX-10";
    // Ten points per curve, one for each 10 % of speed from 0 to 90 %. Index k is speed 10k %, so
    // cur[3], "615", is the current at 30 % speed.
    const char* cur[] = {"650", "640", "630", "615", "600", "580", "550", "500", "420", "250"};
    const char* tor[] = {"160", "150", "140", "135", "140", "150", "170", "200", "230", "180"};
    const char* lod[] = {"10", "11", "14", "19", "26", "35", "46", "59", "74", "91"};
    TLoadData l;
    l.LoadType = "Fan";
    // MotorShow and LoadShow expect this 0 to be shown as the unit "%": load torque in percent.
    l.DemandTorqueUnits = 0;
    for (std::size_t k = 0; k < 10; ++k) {
      m.StartCurrent[k] = cur[k];
      m.StartTorque[k] = tor[k];
      l.DemandTorque[k] = lod[k];
    }
    // The curve values are strings, as the record holds them, and the commands parse them only
    // when they compute.
    write_record_file(motor, m);
    write_record_file(load, l);
  }
};

// Every plate field and point of the motor file in JSON, plus two headings in text. The strings
// stay as the file holds them, and only the poles and the derived torque are numbers.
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
  // Point 3 is speed 30, and its current stays the string "615". The last point, index 9, is speed
  // 90 with torque "180".
  ASSERT_EQ(j["points"].size(), 10u);
  EXPECT_EQ(j["points"][3]["speed"], 30);
  EXPECT_EQ(j["points"][3]["current"], "615");
  EXPECT_EQ(j["points"][9]["torque"], "180");
  // The record's reserved bytes must not appear under any name.
  EXPECT_FALSE(r.out.find("reserved") != std::string::npos);

  // The text format shows the same plate, and the derived torque is printed without decimals as
  // "64".
  const Outcome text = cli({"motor", "show", f.motor});
  EXPECT_EQ(text_value(text.out, "Rated power"), "10");
  EXPECT_EQ(text_value(text.out, "Full load torque (NM)"), "64");
}

// A plate that gives no full-load torque (no line frequency) is shown all
// the same, without one.
TEST(MotorShow, APlateWithoutAFullLoadTorque) {
  // The file is read back and rewritten with only the frequency changed, so the rest stays as
  // Files wrote it.
  Files f;
  TMotorData m;
  read_record_file(f.motor, m);
  m.Frequency = "0";
  write_record_file(f.motor, m);
  const Outcome r = cli({"motor", "show", f.motor, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  // The torque is null, not 0 or absent, while the frequency is still shown as the text "0" from
  // the file.
  EXPECT_TRUE(j["plate"]["full_load_torque"].is_null()) << r.out;
  EXPECT_EQ(j["plate"]["frequency"], "0");
}

// CSV of a show command is two tables separated by one blank line. That is the plate header and
// row, the blank, then the points header and 10 points: 2 + 1 + 11 = 14 lines.
TEST(LoadShow, EveryFieldOfTheFile) {
  Files f;
  const Outcome r = cli({"load", "show", f.load, "--format", "csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> rows = lines(r.out);
  ASSERT_EQ(rows.size(), 2u + 1 + 11) << r.out;  // plate, blank line, points
  EXPECT_EQ(rows[0], "manufacturer,model,load_type,load_rating,torque_units,torque_unit");
  // Manufacturer, model and load rating are empty because Files never set them.
  EXPECT_EQ(rows[1], ",,Fan,,0,%");
  EXPECT_EQ(rows[3], "speed,torque");
  // The last point: speed 90 and lod[9], 91.
  EXPECT_EQ(rows[13], "90,91");
}

// What one starter does to the motor curve at 10 % speed. The other figures checked do not depend
// on the starter.
struct StartCase {
  const char* starter;
  double current_at_10;  // % FLC at 10 % speed
  double torque_at_10;   // % FLT
};

class MotorStart : public ::testing::TestWithParam<StartCase> {};

// Runs motor start with the Files motor and load for each starter, then checks the plate figures,
// both tables, the curve point at 10 % speed and the three verdicts.
TEST_P(MotorStart, CurvesTableAndVerdicts) {
  Files f;
  const StartCase& c = GetParam();
  const Outcome r =
      cli({"motor", "start", "--motor", f.motor, "--load", f.load, "--starter", c.starter, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  // 10 kW at 50 Hz: 10 x 9600 / 50 / 60 = 32 N m for 2 poles, 64 for 4.
  EXPECT_DOUBLE_EQ(j["motor"]["full_load_torque"].get<double>(), 64);
  // Twenty amperes, straight from the plate's full load current.
  EXPECT_DOUBLE_EQ(j["motor"]["full_load_current"].get<double>(), 20);
  // The start table keeps the file's ten points: index k is speed 10k %, and row 0 has the file's
  // first torque, 160.
  ASSERT_EQ(j["start_table"].size(), 10u);
  EXPECT_EQ(j["start_table"][0]["motor_torque"], 160);
  // sqrt(46 / 170) x 550 at 60 % speed, and sqrt(91 / 180) x 100 at 90 %.
  EXPECT_NEAR(j["start_table"][6]["least_current"].get<double>(), 286.0995301926771, 1e-9);
  EXPECT_NEAR(j["start_table"][9]["least_voltage"].get<double>(), 71.10243002567181, 1e-9);
  // The curve has one entry per 1 % of speed from 1 to 90, so index 9 is speed 10 %. Its load
  // torque of 11 is lod[1].
  ASSERT_EQ(j["curve"].size(), 90u);
  EXPECT_EQ(j["curve"][9]["speed"], 10);
  EXPECT_NEAR(j["curve"][9]["current"].get<double>(), c.current_at_10, 1e-9);
  EXPECT_NEAR(j["curve"][9]["motor_torque"].get<double>(), c.torque_at_10, 1e-9);
  EXPECT_NEAR(j["curve"][9]["load_torque"].get<double>(), 11, 1e-9);
  // The verdicts judge every starter kind, so they are the same whichever --starter the case
  // gives.
  ASSERT_EQ(j["verdicts"].size(), 3u);
  EXPECT_EQ(j["verdicts"][0]["verdict"], "Constant Current Soft Starter at 300%");
  EXPECT_EQ(j["verdicts"][1]["verdict"], "Star / Delta (Wye / Delta) starter not suitable");
  EXPECT_EQ(j["verdicts"][1]["suitable"], false);
  EXPECT_EQ(j["verdicts"][2]["verdict"], "Auto Transformer on the 80% tap");
  // The figures of the verdicts as numbers: the largest least current before
  // 90 % speed (at 60 %) with the 5 % margin, and the tap.
  EXPECT_NEAR(j["verdicts"][0]["current_limit"].get<double>(), 286.0995301926771 * 1.05, 1e-9);
  // Each verdict carries only its own figure, the soft starter's current limit or the
  // transformer's tap, and leaves the other null.
  EXPECT_EQ(j["verdicts"][0]["tap"], nullptr);
  EXPECT_EQ(j["verdicts"][1]["current_limit"], nullptr);
  EXPECT_EQ(j["verdicts"][1]["tap"], nullptr);
  EXPECT_EQ(j["verdicts"][2]["current_limit"], nullptr);
  EXPECT_EQ(j["verdicts"][2]["tap"], 80);
}

INSTANTIATE_TEST_SUITE_P(Starters, MotorStart,
                         ::testing::Values(StartCase{"dol", 640, 150},
                                           // 58 % voltage: 640 and 150 times 0.3364
                                           StartCase{"star-delta", 215.296, 50.46},
                                           // limited to 300 %: 150 x 300^2 / 640^2
                                           StartCase{"soft:300", 300, 32.958984375},
                                           // 50 % tap: times 0.25
                                           StartCase{"auto:50", 160, 37.5}),
                         [](const auto& p) {
                           // Test names may hold only letters, digits and underscores, so
                           // "star-delta" becomes "star_delta" and "soft:300" becomes "soft_300".
                           std::string n = p.param.starter;
                           for (char& ch : n)
                             if (ch == '-' || ch == ':') ch = '_';
                           return n;
                         });

// A spreadsheet gets the verdicts' figures as numbers of their own; text
// rounds the current limit as the verdict does.
TEST(MotorStartVerdicts, FiguresAsNumbers) {
  // --table verdicts limits the output to that one table. In CSV that is a header and three rows.
  Files f;
  const Outcome csv =
      cli({"motor", "start", "--motor", f.motor, "--load", f.load, "--table", "verdicts", "--format", "csv"});
  ASSERT_EQ(csv.code, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  ASSERT_EQ(rows.size(), 4u) << csv.out;
  EXPECT_EQ(rows[0], "starter,verdict,suitable,current_limit,tap");
  // The limit is 286.0995… × 1.05 = 300.4045…. The row is checked only up to "300.40", since the
  // full digits follow.
  EXPECT_EQ(rows[1].rfind("soft starter,Constant Current Soft Starter at 300%,true,300.40", 0), 0u) << rows[1];
  // The soft starter has no tap, so its row ends in an empty last cell.
  EXPECT_EQ(rows[1].back(), ',');
  // Star/delta has neither figure, so both last cells are empty.
  EXPECT_EQ(rows[2], "star/delta,Star / Delta (Wye / Delta) starter not suitable,false,,");
  EXPECT_EQ(rows[3], "autotransformer,Auto Transformer on the 80% tap,true,,80");

  const Outcome text = cli({"motor", "start", "--motor", f.motor, "--load", f.load, "--table", "verdicts"});
  ASSERT_EQ(text.code, 0) << text.err;
  const std::vector<std::string> shown = lines(text.out);
  ASSERT_EQ(shown.size(), 4u) << text.out;
  EXPECT_NE(shown[0].find("Current limit (% FLC)  Tap (% V)"), std::string::npos) << shown[0];
  // Text rounds the limit of 300.40 to "300", the way the verdict says it. The transformer row
  // ends with its tap, 80.
  EXPECT_EQ(shown[1].substr(shown[1].size() - 3), "300") << shown[1];
  EXPECT_EQ(shown[3].substr(shown[3].size() - 2), "80") << shown[3];
}

// --- fan and heatsink files ------------------------------------------------------

using testing::AirflowPoints;
using testing::kFallingFan;
using testing::kSquareHeatsink;

// Builds a fan file from the given points with a fixed plate. The reserved bytes are filled with
// 0x5A, the letter 'Z', so FanShow can see that none of them leak into the output.
std::string write_fan(const testing::TempDir& dir, const AirflowPoints& points, const char* name = "blower.fan") {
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

// The heatsink counterpart of write_fan. It also fills the reserved bytes with 'Z' so a leak would
// show.
std::string write_heatsink(const testing::TempDir& dir, const AirflowPoints& points, const char* name = "fins.hs") {
  THSData h = testing::heatsink_with(points);
  h.HSMan = "Alu Profil";
  h.HSType = "HS-40";
  h.HSSize = "100 mm";
  h.Reserved.fill(0x5A);
  const std::string path = dir.file(name);
  write_record_file(path, h);
  return path;
}

// Every plate field and point of a fan file, with both non-ASCII plate bytes converted to UTF-8.
// Point 3 is given fractions so the rounding of the text table shows.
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
  // Eleven points, numbered 0 to 10. Point 10 of kFallingFan is 400 m3/h at 0 Pa.
  ASSERT_EQ(j["points"].size(), 11u);
  EXPECT_EQ(j["points"][3], json::parse(R"({"point": 3, "flow": 1234.5, "pressure": 0.126})"));
  EXPECT_EQ(j["points"][10], json::parse(R"({"point": 10, "flow": 400, "pressure": 0})"));
  // "eserved" matches both "Reserved" and "reserved". The 'Z' check catches the fill bytes
  // themselves.
  EXPECT_EQ(r.out.find("eserved"), std::string::npos);
  EXPECT_EQ(r.out.find("Z"), std::string::npos);  // no reserved byte leaks

  // Text as the fan editor shows the fields: two decimals.
  const Outcome text = cli({"fan", "show", fan});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text_value(text.out, "Fan Voltage"), "230 V \u20ac");
  EXPECT_EQ(text_value(text.out, "Fan Manufacturer"), "Ventilatorwerk M\u00fcller");
  const std::vector<std::string> rows = lines(text.out);
  // Four plate lines, a blank, then the points heading and 11 points: 4 + 1 + 12. So rows[5] is
  // the heading and rows[6 + k] is point k.
  ASSERT_EQ(rows.size(), 4u + 1 + 12) << text.out;
  EXPECT_EQ(rows[5], "Point  Air flow (m3/h)  Pressure (Pa)");
  // 1234.5 is shown with a thousands separator and two decimals, and 0.126 rounds to 0.13.
  EXPECT_EQ(rows[6 + 3], "    3         1,234.50           0.13");
}

TEST(HeatsinkShow, EveryFieldOfTheFile) {
  testing::TempDir dir;
  // 0.1 cannot be held exactly in single precision, so point 1 shows how a stored float is written
  // out.
  AirflowPoints points = kSquareHeatsink;
  points[1] = {0.1, 2.5};
  const std::string hs = write_heatsink(dir, points);
  const Outcome r = cli({"heatsink", "show", hs, "--format", "csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> rows = lines(r.out);
  // The plate header and row, a blank, the points header and 11 points. So rows[4] is point 0,
  // rows[5] is point 1 and rows[14] is point 10.
  ASSERT_EQ(rows.size(), 2u + 1 + 12) << r.out;
  EXPECT_EQ(rows[0], "manufacturer,model,length");
  EXPECT_EQ(rows[1], "Alu Profil,HS-40,100 mm");
  EXPECT_EQ(rows[3], "point,flow,pressure");
  // The file holds single-precision numbers: 0.1 is stored as the single
  // nearest to it, written in full.
  EXPECT_EQ(rows[5], "1,0.10000000149011612,2.5");
  EXPECT_EQ(rows[14], "10,400,100");

  const Outcome js = cli({"heatsink", "show", hs, "--format", "json"});
  ASSERT_EQ(js.code, 0) << js.err;
  EXPECT_EQ(json::parse(js.out)["plate"]["length"], "100 mm");
  const Outcome text = cli({"heatsink", "show", hs});
  EXPECT_EQ(text_value(text.out, "Heat Sink Model"), "HS-40");
}

// One pair of curves and what the operating point must be for them. `flow` and `pressure` are
// checked only when `crossings` is above zero.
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

// gtest prints parameters in failure messages. This prints only the name, not the two point
// arrays.
void PrintTo(const OperatingCase& c, std::ostream* os) { *os << c.name; }

class FanOperatingPoint : public ::testing::TestWithParam<OperatingCase> {};

// Writes the fan and heatsink files into a fresh folder, then runs the operating point in JSON,
// CSV and text, checking that each gives the same counts, result and first crossing.
TEST_P(FanOperatingPoint, TextCsvAndJson) {
  const OperatingCase& c = GetParam();
  testing::TempDir dir;
  const std::vector<std::string> args = {
      "fan", "operating-point", "--fan", write_fan(dir, c.fan), "--heatsink", write_heatsink(dir, c.heatsink)};
  // Decides whether numbers or nulls and empty cells are expected for the flow and pressure.
  const bool crossing = c.crossings > 0;

  std::vector<std::string> with_format = args;
  with_format.insert(with_format.end(), {"--format", "json"});
  const Outcome js = cli(with_format);
  ASSERT_EQ(js.code, 0) << js.err;
  // A good run writes nothing to standard error, not even a warning.
  EXPECT_EQ(js.err, "");
  const json j = json::parse(js.out);
  const json& op = j["operating_point"];
  // Every fan here has all 11 points. The heatsink count depends on the case.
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
    // The four segment indices of the first crossing. The empty vector of the no-crossing case is
    // never compared, because this sits inside the crossing branch.
    EXPECT_EQ((std::vector<int>{first["fan_from"], first["fan_to"], first["heatsink_from"], first["heatsink_to"]}),
              c.segments);
  } else {
    EXPECT_TRUE(op["flow"].is_null());
    EXPECT_TRUE(op["pressure"].is_null());
  }

  with_format.back() = "csv";
  const Outcome csv = cli(with_format);
  ASSERT_EQ(csv.code, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  // A summary header and row, a blank, the crossings header, and one row per crossing. With no
  // crossing that is still 4 lines, since the crossings header is printed anyway.
  ASSERT_EQ(rows.size(), 2u + 1 + 1 + static_cast<std::size_t>(c.crossings)) << csv.out;
  EXPECT_EQ(rows[0], "fan_points,heatsink_points,crossings,flow,pressure,result");
  const std::vector<std::string> cells = split(rows[1]);
  ASSERT_EQ(cells.size(), 6u) << rows[1];
  EXPECT_EQ(cells[2], std::to_string(c.crossings));
  // Without a crossing the flow cell is empty, not 0, so a spreadsheet sees no value.
  if (crossing)
    EXPECT_NEAR(std::stod(cells[3]), c.flow, 1e-12);
  else
    EXPECT_EQ(cells[3], "");
  EXPECT_EQ(cells[5], c.result);
  EXPECT_EQ(rows[3], "crossing,flow,pressure,fan_from,fan_to,heatsink_from,heatsink_to");

  const Outcome text = cli(args);
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text_value(text.out, "Crossings"), std::to_string(c.crossings));
  // For the no-crossing case the expected "<no Air flow (m3/h)>" means the text has no flow line
  // at all.
  EXPECT_EQ(text_value(text.out, "Air flow (m3/h)"), c.flow_shown) << text.out;
  EXPECT_EQ(text_value(text.out, "Result"), c.result);
  // Without a crossing the text ends with the result: no empty table.
  EXPECT_EQ(text.out.find("\nCrossing  ") != std::string::npos, crossing) << text.out;
}

// The text shows the flow to two decimals: 5680/23 = 246.956… is shown as 246.96, 2400/13 =
// 184.615… as 184.62, and 240/7 = 34.285… as 34.29.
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

// --- errors -----------------------------------------------------------------------

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  int code;
  const char* message;  // part of standard error
};

class Errors : public ::testing::TestWithParam<ErrorCase> {};

// MOTOR, LOAD, FAN and HEATSINK in a case stand for files written into this test's folder. SHORT
// stands for a file of 100 'x' bytes, too short to hold a record. Every other argument passes
// through unchanged.
TEST_P(Errors, MessageAndExitCode) {
  Files f;
  const ErrorCase& c = GetParam();
  std::vector<std::string> args;
  const std::string fan = write_fan(f.dir, kFallingFan);
  const std::string heatsink = write_heatsink(f.dir, kSquareHeatsink);
  for (const std::string& a : c.args)
    args.push_back(a == "MOTOR" ? f.motor : a == "LOAD" ? f.load : a == "FAN" ? fan : a == "HEATSINK" ? heatsink : a);
  // The short file is written only when a case asks for it. It is always named short.mot, which is
  // why the heatsink and fan messages end with that name too.
  if (std::find(args.begin(), args.end(), std::string("SHORT")) != args.end()) {
    const std::string shortfile = f.dir.file("short.mot");
    std::ofstream(shortfile) << std::string(100, 'x');
    std::replace(args.begin(), args.end(), std::string("SHORT"), shortfile);
  }
  const Outcome r = cli(args);
  // Each case checks three things: the exit code, a part of standard error, and that nothing went
  // to standard output. An error must never print a partial result.
  EXPECT_EQ(r.code, c.code) << r.err;
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// In this table, refused options, values and commands exit with 2, and files that cannot be found
// or read exit with 1.
INSTANTIATE_TEST_SUITE_P(
    Paths, Errors,
    ::testing::Values(
        ErrorCase{"BadNumber",
                  {"busbar", "rating", "--width", "abc"},
                  2,
                  "--width: 'abc' is not a valid floating point value"},
        ErrorCase{"OutOfLimit", {"busbar", "rating", "--ambient", "91"}, 2, "--ambient: Number out of range"},
        ErrorCase{"OutOfLimitFahrenheit",
                  {"busbar", "rating", "--temperature", "F", "--ambient", "193"},
                  2,
                  "Number out of range"},
        // A size of 0 only divides: refused before any calculation, as the
        // windows refuse it.
        ErrorCase{"ZeroWidth",
                  {"busbar", "voltage-drop", "--width", "0"},
                  2,
                  "morvid-cli: --width: Number out of range (more than 0)"},
        ErrorCase{"ZeroThickness",
                  {"busbar", "dissipation", "--thickness", "0"},
                  2,
                  "morvid-cli: --thickness: Number out of range (more than 0)"},
        ErrorCase{"ZeroLength",
                  {"busbar", "dissipation", "--length", "0"},
                  2,
                  "morvid-cli: --length: Number out of range (more than 0)"},
        ErrorCase{"NegativeBarCurrent",
                  {"busbar", "voltage-drop", "--current", "-80"},
                  2,
                  "morvid-cli: --current: Number out of range (0 or more)"},
        ErrorCase{
            "NegativeThickness", {"busbar", "rating", "--thickness", "-3"}, 2, "--thickness: Number out of range"},
        ErrorCase{"NegativeCableLength",
                  {"cable", "voltage-drop", "--size", "4 mm", "--length", "-1"},
                  2,
                  "--length: Number out of range (0 or more)"},
        ErrorCase{"MissingFile", {"motor", "show", "/nonexistent/pump.mot"}, 1, "File not found"},
        ErrorCase{"ShortFile", {"motor", "start", "--motor", "SHORT", "--load", "LOAD"}, 1, "Read beyond end of file"},
        ErrorCase{"MissingFanFile",
                  {"fan", "show", "/nonexistent/blower.fan"},
                  1,
                  "morvid-cli: /nonexistent/blower.fan: File not found\n"},
        ErrorCase{"ShortHeatsinkFile", {"heatsink", "show", "SHORT"}, 1, "short.mot: Read beyond end of file\n"},
        // The message names the file that failed of the two.
        ErrorCase{"OperatingPointMissingHeatsink",
                  {"fan", "operating-point", "--fan", "FAN", "--heatsink", "/nonexistent/fins.hs"},
                  1,
                  "morvid-cli: /nonexistent/fins.hs: File not found\n"},
        ErrorCase{"OperatingPointShortFan",
                  {"fan", "operating-point", "--fan", "SHORT", "--heatsink", "HEATSINK"},
                  1,
                  "short.mot: Read beyond end of file\n"},
        ErrorCase{
            "OperatingPointWithoutHeatsink", {"fan", "operating-point", "--fan", "FAN"}, 2, "--heatsink is required"},
        ErrorCase{"FanShowWithoutFile", {"fan", "show"}, 2, "FILE is required"},
        ErrorCase{"UnknownStarter",
                  {"motor", "start", "--motor", "MOTOR", "--load", "LOAD", "--starter", "soft:650"},
                  2,
                  "Unknown starter 'soft:650'"},
        ErrorCase{"UnknownUnit", {"convert", "10", "furlong", "Nm"}, 2, "Unknown unit 'furlong'"},
        ErrorCase{"UnitsOfTwoConverters", {"convert", "10", "ft", "Nm"}, 2, "belong to different converters"},
        ErrorCase{"UnknownCableSize", {"cable", "rating", "--size", "3 mm"}, 2, "'3 mm' is not a cable size"},
        ErrorCase{"MissingCableSize", {"cable", "voltage-drop"}, 2, "--size: a value is needed"},
        ErrorCase{"BadChoice", {"busbar", "rating", "--units", "cubits"}, 2, "cubits"},
        ErrorCase{"UnknownCommand", {"busbar", "weight"}, 2, "morvid-cli: unknown command 'busbar weight'\n"},
        ErrorCase{"MistypedGroup", {"busbr"}, 2, "morvid-cli: unknown command 'busbr'; did you mean 'busbar'?"},
        ErrorCase{"MistypedCommand",
                  {"cable", "ratng", "--size", "4 mm"},
                  2,
                  "morvid-cli: unknown command 'cable ratng'; did you mean 'cable rating'?"},
        ErrorCase{"UnknownOption", {"busbar", "rating", "--widht", "3"}, 2, "morvid-cli: The following arguments"},
        ErrorCase{"ChoiceCase", {"busbar", "rating", "--units", "Metric"}, 2, "--units: 'Metric' is not a choice"},
        ErrorCase{"SettingsFileMissing",
                  {"pf", "bulk", "--from-settings", "--settings", "/nonexistent/MORVID.INI"},
                  1,
                  "morvid-cli: /nonexistent/MORVID.INI: No such file or directory"},
        ErrorCase{"UnknownTable",
                  {"motor", "show", "MOTOR", "--table", "curves"},
                  2,
                  "--table: no table 'curves' in this output: plate, points"},
        ErrorCase{"BadPoles",
                  {"pf", "motor", "--method", "table", "--poles", "3"},
                  2,
                  "Motor poles must be 2, 4, 6, 8, 10 or 12"}),
    [](const ::testing::TestParamInfo<ErrorCase>& p) { return std::string(p.param.name); });

// --- batch ------------------------------------------------------------------------

TEST(Batch, OneBadRowInTheMiddle) {
  const Outcome r = cli({"busbar", "rating", "--batch", "--format", "csv", "--ambient", "30"},
                        "width,thickness\n12,3\n12,abc\n\n100,10\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("morvid-cli: -:3: thickness: 'abc' is not a valid floating point value"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("1 row failed"), std::string::npos) << r.err;
  const std::vector<std::string> rows = lines(r.out);
  ASSERT_EQ(rows.size(), 4u) << r.out;
  const std::vector<std::string> header = split(rows[0]);
  // Returns the index of a header key, or header.size() when the key is missing. The two ASSERT_LT
  // checks below stop the test before such an index is used for those columns.
  const auto column = [&](const char* key) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), key) - header.begin());
  };
  ASSERT_LT(column("aluminium"), header.size());
  ASSERT_LT(column("error"), header.size());
  const std::vector<std::string> first = split(rows[1]);
  const std::vector<std::string> bad = split(rows[2]);
  const std::vector<std::string> last = split(rows[3]);
  EXPECT_EQ(first[column("line")], "2");
  EXPECT_NEAR(std::stod(first[column("aluminium")]), 116.88663738853984, 1e-9);  // ambient from the option
  EXPECT_EQ(bad[column("line")], "3");
  EXPECT_EQ(bad[column("aluminium")], "");
  EXPECT_NE(bad[column("error")].find("is not a valid floating point value"), std::string::npos);
  EXPECT_EQ(last[column("line")], "5");  // the blank line is skipped but counted
  EXPECT_EQ(last[column("error")], "");
  EXPECT_NEAR(std::stod(last[column("copper")]), 2686.466080187874, 1e-9);  // 100 x 10 at 30 C
}

// "4 mm" is quoted and " 6 mm " has spaces around it, and both are read as cable sizes. The first
// row is 3120 mV over 26 m at 10 A, which is 12 mV per ampere-metre. The second row's empty
// circuit takes the default, single-cable.
TEST(Batch, JsonRowsAndChoices) {
  const Outcome r = cli({"cable", "voltage-drop", "--batch", "--format", "json"},
                        "size,length,current,circuit\n\"4 mm\",26,10,single-phase\n 6 mm ,1,10,\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  ASSERT_EQ(j.size(), 2u);
  EXPECT_DOUBLE_EQ(j[0]["millivolts"].get<double>(), 3120);
  EXPECT_EQ(j[1]["circuit"], "single-cable");  // an empty field takes the default
  EXPECT_DOUBLE_EQ(j[1]["millivolts"].get<double>(), 39);
  EXPECT_TRUE(j[1]["error"].is_null());
}

// A header naming a column that is no input ends the run with 2, as a usage error, instead of
// failing every row.
TEST(Batch, AHeaderThatNamesNoInputIsAUsageError) {
  const Outcome r = cli({"busbar", "rating", "--batch"}, "width,girth\n12,3\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("column 'girth'"), std::string::npos) << r.err;
}

// Every batch column is checked as its option is: a mistyped choice, a
// wrong case or a value out of limits fails its row with its line and
// column, never computing a default in its place, and the next row goes on.
struct BadColumnCase {
  const char* name;
  std::vector<std::string> command;
  const char* input;    // a good row on line 2, the bad one on line 3, a good one on line 4
  const char* message;  // the bad row's message on standard error
};

class BatchColumns : public ::testing::TestWithParam<BadColumnCase> {};

TEST_P(BatchColumns, ABadValueFailsItsRowWithLineAndColumn) {
  const BadColumnCase& c = GetParam();
  std::vector<std::string> args = c.command;
  for (const char* a : {"--batch", "--format", "json"}) args.emplace_back(a);
  const Outcome r = cli(args, c.input);
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("morvid-cli: 1 row failed"), std::string::npos) << r.err;
  const json rows = json::parse(r.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]["error"].is_null());
  EXPECT_EQ(rows[1]["line"], 3);
  EXPECT_FALSE(rows[1]["error"].is_null());
  EXPECT_TRUE(rows[2]["error"].is_null());
  // Nothing computed for the bad row.
  for (const cli::Calculator& calc : cli::calculators())
    if (calc.group == c.command[0] && calc.name == c.command[1]) {
      for (const auto& column : calc.columns) EXPECT_TRUE(rows[1][column.key].is_null()) << column.key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mistyped, BatchColumns,
    ::testing::Values(BadColumnCase{"UnitsMisspelt",
                                    {"busbar", "rating"},
                                    "width,thickness,units\n100,10,metric\n100,10,metrc\n100,10,imperial\n",
                                    "morvid-cli: -:3: units: 'metrc' is not a choice: use metric or imperial\n"},
                      BadColumnCase{"UnitsCase",
                                    {"busbar", "rating"},
                                    "units,width\nmetric,12\nMetric,12\nimperial,1\n",
                                    "morvid-cli: -:3: units: 'Metric' is not a choice"},
                      BadColumnCase{"TemperatureKelvin",
                                    {"busbar", "dissipation"},
                                    "temperature,ambient\nC,45\nK,45\nF,100\n",
                                    "morvid-cli: -:3: temperature: 'K' is not a choice: use C or F"},
                      BadColumnCase{"BarCircuit",
                                    {"busbar", "voltage-drop"},
                                    "circuit\nthree-phase\n3-phase\nsingle-phase\n",
                                    "morvid-cli: -:3: circuit: '3-phase' is not a choice"},
                      BadColumnCase{"AmbientOutOfLimits",
                                    {"busbar", "rating"},
                                    "ambient\n45\n91\n30\n",
                                    "morvid-cli: -:3: ambient: Number out of range"},
                      BadColumnCase{"NegativeWidth",
                                    {"busbar", "rating"},
                                    "width\n12\n-12\n12\n",
                                    "morvid-cli: -:3: width: Number out of range (more than 0)"},
                      BadColumnCase{
                          "CableInstallation",
                          {"cable", "rating"},
                          "size,installation\n4 mm,enclosed\n4 mm,conduit\n4 mm,free-air\n",
                          "morvid-cli: -:3: installation: 'conduit' is not a choice: use free-air or enclosed"},
                      BadColumnCase{"CableAmbientColumn",
                                    {"cable", "rating"},
                                    "size,ambient\n4 mm,30\n4 mm,40\n4 mm,55\n",
                                    "morvid-cli: -:3: ambient: '40' is not a choice: use 30, 45 or 55"},
                      BadColumnCase{"CableAmbientWord",
                                    {"cable", "rating"},
                                    "size,ambient\n4 mm,30\n4 mm,abc\n4 mm,55\n",
                                    "morvid-cli: -:3: ambient: 'abc' is not a choice"},
                      BadColumnCase{"CableCircuit",
                                    {"cable", "voltage-drop"},
                                    "size,circuit\n4 mm,single-phase\n4 mm,singlephase\n4 mm,three-phase\n",
                                    "morvid-cli: -:3: circuit: 'singlephase' is not a choice"},
                      BadColumnCase{"PfMethod",
                                    {"pf", "motor"},
                                    "method,rating,poles\ntable,30,4\ntabel,30,4\nhalf-load,30,4\n",
                                    "morvid-cli: -:3: method: 'tabel' is not a choice"},
                      BadColumnCase{"MissingField",
                                    {"busbar", "rating"},
                                    "width,thickness\n12,3\n12\n12,3\n",
                                    "morvid-cli: -:3: expected 2 fields, found 1\n"}),
    [](const ::testing::TestParamInfo<BadColumnCase>& p) { return std::string(p.param.name); });

// CSV as spreadsheets write it.
struct CsvCase {
  const char* name;
  std::string input;
  std::vector<std::vector<std::string>> records;
  std::vector<long> lines;  // where each record begins
};

class CsvRecords : public ::testing::TestWithParam<CsvCase> {};

// Reads the records straight from CsvReader, without the program. next returns false at the end of
// input, and line() after each record is the line that record began on.
TEST_P(CsvRecords, AsWritten) {
  std::istringstream in(GetParam().input);
  cli::CsvReader reader(in);
  std::vector<std::vector<std::string>> records;
  std::vector<long> lines;
  for (std::vector<std::string> fields; reader.next(fields);) {
    records.push_back(fields);
    lines.push_back(reader.line());
  }
  EXPECT_EQ(records, GetParam().records);
  EXPECT_EQ(lines, GetParam().lines);
}

// BlankLinesCounted and CrAlone show that blank lines, including one holding only spaces, are
// skipped but still counted. LineBreakInQuotes keeps the quoted break as "\n", and its record
// spans two lines. MarkOnlyAtTheStart splits its literal because a \x escape takes every hex digit
// after it, so "\xBF1" would be one escape, not a byte followed by '1'.
INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, CsvRecords,
    ::testing::Values(
        CsvCase{"ByteOrderMark", "\xEF\xBB\xBFwidth,thickness\n12,3\n", {{"width", "thickness"}, {"12", "3"}}, {1, 2}},
        CsvCase{"CrLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        CsvCase{"CrAlone", "a,b\r1,2\r\r3,4", {{"a", "b"}, {"1", "2"}, {"3", "4"}}, {1, 2, 4}},
        CsvCase{"QuotedComma", "size\n\"4 mm, PVC\"\n", {{"size"}, {"4 mm, PVC"}}, {1, 2}},
        CsvCase{"DoubledQuote", "a\n\"say \"\"hi\"\"\"\n", {{"a"}, {"say \"hi\""}}, {1, 2}},
        CsvCase{"LineBreakInQuotes",
                "a,b\n\"two\r\nlines\",2\n3,4\n",
                {{"a", "b"}, {"two\nlines", "2"}, {"3", "4"}},
                {1, 2, 4}},
        CsvCase{"BlankLinesCounted", "a\n\n  \n1\n", {{"a"}, {"1"}}, {1, 4}},
        CsvCase{"EmptyFields", "a,b,c\n,,\n", {{"a", "b", "c"}, {"", "", ""}}, {1, 2}},
        CsvCase{"EmptyQuotedFields", "a,b\n\"\",\"\"\n", {{"a", "b"}, {"", ""}}, {1, 2}},
        CsvCase{"QuotesWithinAField", "a,b\nab\"c,d\"e,f\n", {{"a", "b"}, {"abc,de", "f"}}, {1, 2}},
        CsvCase{"MarkOnlyAtTheStart",
                "a\n\xEF\xBB\xBF"
                "1\n",
                {{"a"},
                 {"\xEF\xBB\xBF"
                  "1"}},
                {1, 2}}),
    [](const ::testing::TestParamInfo<CsvCase>& p) { return std::string(p.param.name); });

TEST(CsvRecords, AnUnclosedQuoteNamesTheLineItOpened) {
  std::istringstream in("a,b\n1,\"2\n3,4\n");
  cli::CsvReader reader(in);
  std::vector<std::string> fields;
  ASSERT_TRUE(reader.next(fields));
  // If next returns instead of throwing, FAIL ends the test.
  try {
    reader.next(fields);
    FAIL() << "an unclosed quote was accepted";
  } catch (const cli::CsvError& e) {
    EXPECT_EQ(e.line(), 2);
  }
  // Through the program, the same fault on the third line ends the batch with exit 1. The good row
  // before it is kept, so the output is the header and one row.
  const Outcome r = cli({"busbar", "rating", "--batch", "--format", "csv"}, "width,thickness\n12,3\n12,\"3\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("morvid-cli: -:3: a quoted field is not closed\n"), std::string::npos) << r.err;
  EXPECT_EQ(lines(r.out).size(), 2u) << r.out;  // the header and the good row
}

// A byte order mark, CRLF line ends and a quoted size, as spreadsheet exports write them. The mark
// must not end up in the first column's name.
TEST(Batch, ASpreadsheetExportWithMarkAndCrLf) {
  const Outcome r = cli({"cable", "rating", "--batch", "--format", "json"},
                        "\xEF\xBB\xBFsize,installation\r\n\"16 mm\",enclosed\r\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(j[0]["size"], "16 mm");
  EXPECT_EQ(j[0]["installation"], "enclosed");
}

// "1e3" is read as 1000 and echoed as a float. The default units are echoed as "metric". 1000 A
// overloads both materials, and 0 A gives a null warning.
TEST(Batch, InputsEchoedAsNumbersAndNoWarningIsNull) {
  const Outcome r = cli({"busbar", "dissipation", "--batch", "--format", "json"}, "width,current\n12,1e3\n12,0\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  ASSERT_EQ(j.size(), 2u);
  EXPECT_TRUE(j[0]["current"].is_number_float());
  EXPECT_EQ(j[0]["current"].get<double>(), 1000.0);
  EXPECT_EQ(j[0]["units"], "metric");
  EXPECT_EQ(j[0]["warning"], "Current Too high for Alum. or Copper");
  EXPECT_TRUE(j[1]["warning"].is_null());
  // No "-0" anywhere, though a zero current may compute one.
  EXPECT_EQ(r.out.find("-0,"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("-0.0"), std::string::npos) << r.out;
}

// --batch takes an optional value. A name given after it or with "=" is read as a file. "-", or no
// value at all, means standard input. "--batch=false" is a file named false, not a switch turned
// off, so it fails because that file does not exist.
TEST(Batch, FromAFileNamedAfterTheOption) {
  testing::TempDir dir;
  const std::string rows = dir.file("bars.csv");
  std::ofstream(rows) << "width,thickness\n100,10\n12,x\n";
  const struct {
    std::vector<std::string> args;
    const char* input;
    int code;
    std::string err;
  } cases[] = {
      {{"--batch", rows}, "", 1, "morvid-cli: " + rows + ":3: thickness: "},
      {{"--batch=" + rows}, "", 1, "morvid-cli: " + rows + ":3: thickness: "},
      {{"--batch", "-"}, "width\n100\n", 0, ""},
      {{"--batch"}, "width\n100\n", 0, ""},
      {{"--batch=false"}, "width\n100\n", 1, "morvid-cli: false: No such file or directory"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"busbar", "rating", "--format", "csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = cli(args, c.input);
    // The last argument labels the case in a failure message.
    EXPECT_EQ(r.code, c.code) << c.args.back() << "\n" << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args.back() << "\n" << r.err;
    if (c.code == 0) {
      EXPECT_NE(r.out.find("\n2,100,"), std::string::npos) << r.out;
    }
  }
}

// Inputs that are no batch of rows are refused at once, saying what they are,
// however large: a folder, a device without line ends, a row past a megabyte.
// A bad row of a file whose name is no UTF-8 names it legibly.
TEST(Batch, InputsThatAreNoRowsAreRefusedAtOnce) {
  // dir.file("") names the folder itself, so the message must quote it exactly as given.
  testing::TempDir dir;
  const std::string folder = dir.file("");
  const std::string long_row = "width\n" + std::string(2 * 1024 * 1024, '1') + "\n";
  // A name that is no UTF-8 is said with the odd byte as its code.
  const std::string odd_name = dir.file("bad\xFF.csv");
  std::ofstream(odd_name) << "width\nx\n";
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string err;
  } cases[] = {
      {"folder", {"--batch", folder}, "", "morvid-cli: " + folder + ": Is a directory\n"},
      {"endless device", {"--batch", "/dev/zero"}, "", "morvid-cli: /dev/zero:1: a row is longer than 1 MB"},
      {"long row", {"--batch"}, long_row, "morvid-cli: -:2: a row is longer than 1 MB"},
      {"odd name", {"--batch", odd_name}, "", "morvid-cli: " + dir.file("bad\\xFF.csv") + ":2: width: 'x'"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"busbar", "rating", "--format", "csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = cli(args, c.input);
    // The cases end with different codes, so only a nonzero exit and the message are checked.
    EXPECT_NE(r.code, 0) << c.name;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << "\n" << r.err;
  }
}

// A control byte in a batch field is said as its code wherever the field is
// quoted: on standard error and in the Error column of text and CSV; JSON
// keeps the byte itself, as its escape.  A NUL byte is one of them: the
// message goes on past it.
struct ControlByteCase {
  const char* name;
  std::vector<std::string> command;
  std::string rows;     // the batch input, header first
  std::string message;  // as standard error and the text table say it
  std::string in_json;  // the error member of the JSON row, decoded
};

void PrintTo(const ControlByteCase& c, std::ostream* os) { *os << c.name; }

class BatchControlBytes : public ::testing::TestWithParam<ControlByteCase> {};

TEST_P(BatchControlBytes, AreEscapedInTheMessageAndTheErrorColumn) {
  const ControlByteCase& c = GetParam();
  std::vector<std::string> args = c.command;
  args.emplace_back("--batch");

  const Outcome text = cli(args, c.rows);
  EXPECT_EQ(text.code, 1);
  // Standard error is compared whole, so a message must carry on past a NUL byte and not stop
  // there.
  EXPECT_EQ(text.err, "morvid-cli: -:2: " + c.message + "\nmorvid-cli: 1 row failed\n");
  ASSERT_EQ(lines(text.out).size(), 2u) << text.out;
  const std::string row = lines(text.out)[1];
  // `said` is the message without its column prefix; for example, "size: '4 m\x00m' is not…" gives
  // "'4 m\x00m' is not…". The text row must end with it, and it must be the last CSV cell. Taking
  // the cell after the last comma works because none of these messages holds a comma.
  const std::string said = c.message.substr(c.message.find(": ") + 2);
  ASSERT_GE(row.size(), said.size()) << row;
  EXPECT_EQ(row.substr(row.size() - said.size()), said) << row;

  std::vector<std::string> csv_args = args;
  csv_args.insert(csv_args.end(), {"--format", "csv"});
  const Outcome csv = cli(csv_args, c.rows);
  ASSERT_EQ(lines(csv.out).size(), 2u) << csv.out;
  const std::string csv_row = lines(csv.out)[1];
  EXPECT_EQ(csv_row.substr(csv_row.rfind(',') + 1), said) << csv_row;

  std::vector<std::string> json_args = args;
  json_args.insert(json_args.end(), {"--format", "json"});
  const Outcome js = cli(json_args, c.rows);
  const json j = json::parse(js.out);
  ASSERT_EQ(j.size(), 1u);
  // JSON keeps the byte itself as an escape, so the decoded member is compared with the raw byte.
  EXPECT_EQ(j[0]["error"].get<std::string>(), c.in_json);
}

using namespace std::string_literals;
// The "s" suffix makes a std::string that keeps its embedded NUL bytes. A plain literal used as
// const char* would stop at the first one. AnotherControlByte holds no NUL, so it does without.
INSTANTIATE_TEST_SUITE_P(
    Batch, BatchControlBytes,
    ::testing::Values(
        ControlByteCase{
            "NulInAChoice",
            {"cable", "rating"},
            "size\n4 m\0m\n"s,
            "size: '4 m\\x00m' is not a cable size of the tables (morvid-cli cable rating --help lists them)",
            "'4 m\0m' is not a cable size of the tables (morvid-cli cable rating --help lists them)"s},
        ControlByteCase{"NulAtTheEndOfANumber",
                        {"busbar", "rating"},
                        "width,thickness\n12\0,3\n"s,
                        "width: '12\\x00' is not a valid floating point value",
                        "'12\0' is not a valid floating point value"s},
        ControlByteCase{
            "NulsAndTheBytesThatCouldStandInForThem",
            {"cable", "rating"},
            "size\n\xFF\0\xFE\0\n"s,
            "size: '\\xFF\\x00\\xFE\\x00' is not a cable size of the tables (morvid-cli cable rating --help "
            "lists them)",
            // JSON is UTF-8: a byte of no character is the replacement character there.
            "'\xEF\xBF\xBD\0\xEF\xBF\xBD\0' is not a cable size of the tables (morvid-cli cable rating "
            "--help lists them)"s},
        ControlByteCase{
            "AnotherControlByte",
            {"cable", "rating"},
            "size\n4 m\x01m\n",
            "size: '4 m\\x01m' is not a cable size of the tables (morvid-cli cable rating --help lists them)",
            "'4 m\x01m' is not a cable size of the tables (morvid-cli cable rating --help lists them)"}),
    [](const ::testing::TestParamInfo<ControlByteCase>& param) { return std::string(param.param.name); });

// The text table's rows, spooled to a temporary file once there are many,
// go where TMPDIR says; a TMPDIR that cannot take them is named.
TEST(Batch, TheTextTableSpoolsWhereTmpdirSays) {
  // Twenty thousand rows are enough for the text table to keep its rows in a temporary file. The
  // program runs once with TMPDIR pointing at a missing folder and once at the test folder. TMPDIR
  // is then restored as XDG_CONFIG_HOME was above.
  testing::TempDir dir;
  std::string rows = "width,thickness\n";
  for (int i = 0; i < 20000; ++i) rows += "100,10\n";
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before != nullptr ? before : "";
  const std::string missing = dir.file("no such folder");

  ASSERT_EQ(::setenv("TMPDIR", missing.c_str(), 1), 0);
  // This run must fail with exit 1 and one message that names the missing folder and the system
  // error, rather than writing a table.
  const Outcome refused = cli({"busbar", "rating", "--batch"}, rows);
  ASSERT_EQ(::setenv("TMPDIR", dir.file("").c_str(), 1), 0);
  const Outcome spooled = cli({"busbar", "rating", "--batch"}, rows);
  if (before != nullptr)
    ::setenv("TMPDIR", saved.c_str(), 1);
  else
    ::unsetenv("TMPDIR");

  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.err, "morvid-cli: cannot keep the rows of the text table in a temporary file in " + missing +
                             ": No such file or directory\n");
  EXPECT_EQ(spooled.code, 0) << spooled.err;
  const std::vector<std::string> out = lines(spooled.out);
  // The header plus 20000 rows. The line number fills the first five characters, right-aligned: "
  // 2" for the first row and "20001" for the last.
  ASSERT_EQ(out.size(), 20001u);
  // The last row read back from the file as the first was kept: the same
  // but for its line number.
  EXPECT_EQ(out[20000].substr(0, 5), "20001");
  EXPECT_EQ(out[20000].substr(5), out[1].substr(5));
  EXPECT_EQ(out[1].substr(0, 5), "    2");
}

// A settings file named on the command line is read only when it is a file
// of settings: a FIFO or a huge file is refused at once, naming it as given,
// and a damaged value is reported under that name too.
TEST(PfBulk, ANamedSettingsFileThatIsNoSettingsIsRefused) {
  // Opening a FIFO for reading waits until a writer opens it, so this test would hang unless the
  // program refuses the FIFO before reading. truncate extends the huge file to 2 << 30 bytes, 2
  // GiB, without writing them.
  testing::TempDir dir;
  const std::string fifo = dir.file("settings.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = dir.file("huge.ini");
  std::ofstream(huge) << "[Bulk Power Factor]\n";
  ASSERT_EQ(::truncate(huge.c_str(), off_t{2} << 30), 0);
  const std::string damaged = dir.file("mine.ini");
  std::ofstream(damaged) << "[Bulk Power Factor]\nSupply Current=1OO\n";
  const struct {
    std::string path;
    int code;
    std::string err;
  } cases[] = {
      {fifo, 1, "morvid-cli: " + fifo + " cannot be read (Not a data file: a device, FIFO or socket)"},
      {huge, 1, "morvid-cli: " + huge + " cannot be read (it is larger than 1 MB"},
      {damaged, 0, "morvid-cli: " + damaged + ", [Bulk Power Factor] Supply Current: '1OO' is not a valid number"},
  };
  for (const auto& c : cases) {
    const Outcome r = cli({"pf", "bulk", "--from-settings", "--settings", c.path, "--format", "json"});
    EXPECT_EQ(r.code, c.code) << c.path << "\n" << r.err;
    // rfind at 0 checks that standard error starts with the message. The huge file's message goes
    // on after the part given, and the damaged file still exits with 0 after its warning.
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.path << "\n" << r.err;
  }
}

// --- damaged and wrong-kind data files ----------------------------------------------

TEST(DataFiles, AFieldThatIsNoNumberIsRefusedNamingFileAndField) {
  // Three damaged files and one good one: a motor torque that is letters, a load torque made of
  // control bytes and text, and a fan pressure that is NaN. Each must be refused with exit 1,
  // naming the file and the field, and with no output.
  Files f;
  TMotorData m;
  read_record_file(f.motor, m);
  m.StartTorque[3] = "abc";
  const std::string damaged = f.dir.file("damaged.mot");
  write_record_file(damaged, m);
  TLoadData l;
  l.DemandTorque[0] = "\x01KW\x1B";
  const std::string bad_load = f.dir.file("bad.lod");
  write_record_file(bad_load, l);
  TFanData fan = testing::fan_with(kFallingFan);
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
  for (const auto& c : cases) {
    const Outcome r = cli(c.args);
    EXPECT_EQ(r.code, 1) << c.name;
    // Standard error must begin with the program, file and field. The MotorStart case gives only
    // that prefix.
    EXPECT_EQ(r.err.rfind("morvid-cli: " + c.message, 0), 0u) << c.name << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

// Motor files that read well but give no start, or hold a code outside its
// list: said once as "FILE: field: message", exit 1, as the windows and
// Python say it.
TEST(DataFiles, AFileThatGivesNoStartIsNamedWithItsField) {
  // Each case starts again from the good motor file, changes one field and writes it under its own
  // name, so changes never add up across cases. The lambdas capture nothing, so they convert to
  // the function pointer `spoil`.
  Files f;
  const struct {
    const char* name;
    void (*spoil)(TMotorData&);
    const char* said;  // after "morvid-cli: FILE: "
  } cases[] = {
      {"FrequencyZero", [](TMotorData& m) { m.Frequency = "0"; }, "Line frequency: '0' gives no full-load torque"},
      {"PolesSeven", [](TMotorData& m) { m.Poles = 7; }, "Poles: '7' is not 2, 4, 6, 8, 10 or 12"},
      {"TorqueBeyondRange", [](TMotorData& m) { m.StartTorque[3] = "1E+400"; },
       "Torque at 30 % speed: '1E+400' is beyond 1E+9, the largest value a start takes"},
      {"NoAmperesInCurrentUnitSeven",
       [](TMotorData& m) {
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
    // The whole of standard error is compared, so the message is said exactly once, on one line.
    EXPECT_EQ(r.err, "morvid-cli: " + odd + ": " + c.said + "\n") << c.name;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

// Any current unit but percent is amperes: 650 A of 20 A is 3250 %.
TEST(DataFiles, ACurrentUnitOutsideTheListIsAmperes) {
  // With CurrentUnits 7 the currents are taken as amperes. The first point, 650 A against 20 A
  // full load, becomes 650 / 20 × 100 = 3250 %.
  Files f;
  TMotorData m;
  read_record_file(f.motor, m);
  m.CurrentUnits = 7;
  write_record_file(f.motor, m);
  const Outcome r =
      cli({"motor", "start", "--motor", f.motor, "--load", f.load, "--table", "start_table", "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  // With --table start_table the JSON is that table alone, an array, so [0] is the row at 0 %
  // speed.
  EXPECT_DOUBLE_EQ(json::parse(r.out)[0]["current"].get<double>(), 3250);
}

// A fixed sequence of 100000 bytes stands in for a file that is no record. Every show command must
// refuse it with exit 1 and no output, after exactly two lines on standard error: a warning with
// the file's size, then a refusal that names the file.
TEST(DataFiles, RandomBytesAreNeverShownAsARecord) {
  testing::TempDir dir;
  const std::string noise = dir.file("noise.bin");
  {
    std::ofstream file(noise, std::ios::binary);
    // A fixed seed makes every run of the test use the same bytes.
    std::uint32_t state = 12345;
    for (int i = 0; i < 100000; ++i) {
      // The arithmetic is on a 32-bit unsigned value, so it wraps without overflow.
      state = state * 1664525u + 1013904223u;  // any fixed noise will do
      // Only the top 8 bits of each state are written, one byte per step.
      file.put(static_cast<char>(state >> 24));
    }
  }
  for (const char* kind : {"motor", "load", "fan", "heatsink"}) {
    const Outcome r = cli({kind, "show", noise});
    EXPECT_EQ(r.code, 1) << kind << "\n" << r.out;
    EXPECT_EQ(r.out, "") << kind;
    // Named as many times a record, then refused naming a field.
    EXPECT_NE(r.err.find("morvid-cli: " + noise + ": warning: the file holds 100000 bytes"), std::string::npos)
        << r.err;
    EXPECT_EQ(lines(r.err).size(), 2u) << r.err;
    EXPECT_NE(lines(r.err).back().rfind("morvid-cli: " + noise + ": ", 0), std::string::npos) << r.err;
    // An escape byte in the noise may reach the message only escaped.
    EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << kind;
  }
}

// A model name with an escape byte in it. Text and CSV must show that byte as the four characters
// \x1B, so nothing reaches the terminal raw, while JSON carries the byte as its own escape.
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
  EXPECT_EQ(text_value(text.out, "Model"), "\\x1B[2JCX");
  const Outcome csv = cli({"motor", "show", f.motor, "--table", "plate", "--format", "csv"});
  EXPECT_NE(csv.out.find(",\\x1B[2JCX,"), std::string::npos) << csv.out;
  const Outcome j = cli({"motor", "show", f.motor, "--format", "json", "--table", "plate"});
  EXPECT_EQ(json::parse(j.out)["model"],
            "\x1B[2J"
            "CX");  // JSON escapes it itself
}

TEST(Convert, TextKeepsTheSignificantDigitsOfSmallResults) {
  const struct {
    std::vector<std::string> args;
    const char* result;  // as text output shows it
  } cases[] = {
      {{"convert", "0.000001", "mm", "m"}, "1E-9"},
      {{"convert", "0.001", "mm", "m"}, "1E-6"},
      {{"convert", "1000", "mm", "m"}, "1.0000"},
  };
  for (const auto& c : cases) {
    const Outcome r = cli(c.args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(text_value(r.out, "Result"), c.result) << c.args[1];
  }
}

// --- the program as a process -----------------------------------------------------

TEST(Program, ExitCodesAndStreams) {
  // Runs the built program through the shell with standard error discarded, so the exit code comes
  // from a real process. An empty expected output is found in any output, so those cases check
  // only the code.
  const struct {
    const char* args;
    int code;
    const char* out;  // part of standard output
  } cases[] = {
      {"busbar rating --width 100 --thickness 10", 0, "1,445.0"},
      {"busbar rating --help", 0, "[limits: 0 to 90 C, 0 to 192 F]"},
      {"busbar voltage-drop --width 0", 2, ""},
      {"busbar rating --width", 2, ""},
      {"convert --list", 0, "pound-force foot"},
      {"fan operating-point --fan /nonexistent/a.fan --heatsink /nonexistent/b.hs", 1, ""},
      {"heatsink show", 2, ""},
      {"fan operating-point --help", 0, "Example:\n  morvid-cli fan operating-point --fan "},
  };
  for (const auto& c : cases) {
    // MORVID_CLI_PROGRAM is set by the build. The arguments pass through the shell, so spaces
    // separate them.
    const std::string command = std::string(MORVID_CLI_PROGRAM) + " " + c.args + " 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 4096> buf{};
    // Reads until fread returns 0, which is the end of the pipe.
    for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    // pclose returns the wait status of the shell. WEXITSTATUS takes the exit code from it.
    const int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args;
    EXPECT_NE(out.find(c.out), std::string::npos) << c.args << "\n" << out;
  }
}

// Output that cannot be written fails the program with a message, as for
// cat: a full disk never passes for a result.
TEST(Program, AFullDiskIsAnErrorAndTheVersionIsPrinted) {
  // A hundred thousand rows, with widths cycling from 10 to 99, make enough output that the writes
  // to /dev/full must fail even after buffering. Each failure must exit 1 with one write error
  // message.
  testing::TempDir dir;
  const std::string rows = dir.file("rows.csv");
  {
    std::ofstream file(rows);
    file << "width,thickness\n";
    for (int i = 0; i < 100000; ++i) file << 10 + i % 90 << ",5\n";
  }
  const struct {
    std::string args;
    int code;
    const char* out;  // standard output and error, together
  } cases[] = {
      {"busbar rating >/dev/full", 1, "morvid-cli: write error: No space left on device\n"},
      {"busbar rating --batch " + rows + " >/dev/full", 1, "morvid-cli: write error: No space left on device\n"},
      {"busbar rating --batch " + rows + " --format text >/dev/full", 1,
       "morvid-cli: write error: No space left on device\n"},
      {"convert --list >/dev/full", 1, "morvid-cli: write error: No space left on device\n"},
      {"--version", 0, "morvid-cli " MORVID_VERSION_TEXT "\n"},
      {"-V", 0, "morvid-cli " MORVID_VERSION_TEXT "\n"},
  };
  for (const auto& c : cases) {
    // Standard error to the pipe first, then standard output where the case says.
    const std::string command = std::string(MORVID_CLI_PROGRAM) + " 2>&1 " + c.args;
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    const int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args;
    // Standard output and standard error are compared whole: only the write error for /dev/full,
    // only the version line for --version and -V.
    EXPECT_EQ(out, c.out) << c.args;
  }
}

}  // namespace
}  // namespace morvid

// --- one verdict per input, as the windows and Python give it --------------

namespace morvid {
namespace {

TEST(InputVerdicts, TheOptionsGiveTheSharedVerdicts) {
  // MORVID_INPUT_VERDICTS is set by the build and names the shared file of input verdicts.
  std::ifstream verdicts(MORVID_INPUT_VERDICTS);
  ASSERT_TRUE(verdicts.is_open());
  for (std::string line; std::getline(verdicts, line);) {
    // Skips blank lines, lines starting with '#' and the header line, which starts with "input,".
    if (line.empty() || line[0] == '#' || line.rfind("input,", 0) == 0) continue;
    // Each row is "group.option,value,verdict". For example, "busbar.width" gives the group busbar
    // and the option --width.
    const std::vector<std::string> f = cli::split_csv_line(line);
    ASSERT_EQ(f.size(), 3u) << line;
    const std::string group = f[0].substr(0, f[0].find('.'));
    const std::string option = "--" + f[0].substr(f[0].find('.') + 1);
    // A busbar option is tried on voltage-drop. Any other group is tried on cable voltage-drop
    // with the 4 mm size, which that command requires.
    std::vector<std::string> args = group == "busbar"
                                        ? std::vector<std::string>{"busbar", "voltage-drop"}
                                        : std::vector<std::string>{"cable", "voltage-drop", "--size", "4 mm"};
    args.push_back(option);
    args.push_back(f[1]);
    const Outcome r = cli(args);
    // "accepted" must exit with 0. Any other verdict must exit with 2 and give the out-of-range
    // message for that option.
    if (f[2] == "accepted") {
      EXPECT_EQ(r.code, 0) << line << "\n" << r.err;
    } else {
      EXPECT_EQ(r.code, 2) << line;
      EXPECT_NE(r.err.find(option + ": Number out of range"), std::string::npos) << line << "\n" << r.err;
    }
  }
}

}  // namespace
}  // namespace morvid
