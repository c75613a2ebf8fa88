// Each command through its text, CSV and JSON output, and the inputs the
// bulk correction takes from the settings file.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "cli_kit.h"

namespace morvid {
namespace {

// --- one result per command, in all three formats -----------------------------

struct CommandCase {
  // Becomes the gtest name of the case through the naming lambda at the end of the instantiation,
  // so it must be unique and hold only letters, digits and underscores.
  const char* name;
  // Command words and options for the text run; the CSV and JSON runs append "--format" and its
  // value to a copy, so these args carry no format of their own.
  std::vector<std::string> args;
  const char* heading;  // text output
  // Compared as an exact string with the text output, so thousands separators and the number of
  // decimals count: "1,445.0" for 1444.7575...
  const char* shown;    // as the window shows it
  // One name serves both lookups: the CSV header cell that locates the value column, and the
  // member read from the JSON object.
  const char* key;      // CSV column and JSON member
  double value;         // worked by hand
  // Bound passed to EXPECT_NEAR for the CSV and JSON values; 0 demands an exact match, as for the
  // cable ratings 42 and 154.
  double tolerance;
};

// Empty fixture: TestWithParam supplies GetParam, which hands each TEST_P run one CommandCase from
// the instantiation below.
class OneResult : public ::testing::TestWithParam<CommandCase> {};

// Runs one command three times, as text, CSV and JSON, and checks that each format carries the
// same result: the rounded figure in text and the full-precision figure in CSV and JSON.
TEST_P(OneResult, TextCsvAndJsonAgree) {
  const CommandCase& c = GetParam();
  // No --format option, so the text form; ASSERT stops the case on a nonzero exit, before any
  // output is parsed, and prints stderr.
  const Outcome text = cli(c.args);
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text_value(text.out, c.heading), c.shown) << text.out;

  // A copy, so the appended options never reach the const case held by the parameter.
  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"--format", "csv"});
  const Outcome csv = cli(args);
  ASSERT_EQ(csv.code, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  // Exactly two lines, the header and one row of values; a second data row or a table marker fails
  // here.
  ASSERT_EQ(rows.size(), 2u) << csv.out;
  const std::vector<std::string> header = split(rows[0]);
  const std::vector<std::string> cells = split(rows[1]);
  // Equal lengths let a header position index straight into the cells.
  ASSERT_EQ(header.size(), cells.size());
  // Columns are found by name, not by position, so the command may write other columns around this
  // one; the distance from begin is the cell index.
  const auto at = std::find(header.begin(), header.end(), c.key);
  ASSERT_NE(at, header.end()) << rows[0];
  // The cell is read with stod, so it must be a plain number: stod("1,445.0") would stop at the
  // comma and give 1.
  EXPECT_NEAR(std::stod(cells[static_cast<std::size_t>(at - header.begin())]), c.value, c.tolerance);

  // The last argument is "csv" from the insert above; overwriting it keeps "--format" and swaps
  // the value, which relies on the format having been appended last.
  args.back() = "json";
  const Outcome js = cli(args);
  ASSERT_EQ(js.code, 0) << js.err;
  // Output that is not valid JSON makes parse throw, which gtest reports as a failure of the case.
  const json j = json::parse(js.out);
  // contains only checks that the member exists; its value is checked below against the same
  // figure as the CSV cell.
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
        // Blanks around an option's value are dropped, as around a batch
        // field: " 4 mm" as the windows' list shows it.
        CommandCase{"CableOptionsWithBlanks",
                    {"cable", "rating", "--size", " 4 mm ", "--ambient", "\t30"},
                    "Current rating (A)",
                    "42",
                    "rating",
                    42,
                    0},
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
        CommandCase{"PfBulkExistingUsed",
                    {"pf", "bulk", "--existing-pf", "0.5"},
                    "Existing Power Factor",
                    "0.50",
                    "existing_pf_used",
                    0.5,
                    0},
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

// At each current the JSON must flag each material's overload separately and give one warning
// naming the worse case: 80 A overloads neither, 150 A aluminium only, 200 A both.
TEST(Warnings, OverloadNamesTheWorseMaterial) {
  const struct {
    const char* current;
    bool aluminium, copper;
    const char* warning;  // nullptr: no warning, null in JSON
  } cases[] = {{"80", false, false, nullptr},
               {"150", true, false, "Current Too High for Aluminium"},
               {"200", true, true, "Current Too high for Alum. or Copper"}};
  // Each current is a separate run of the dissipation command; the current is streamed into every
  // failure message to tell the three apart.
  for (const auto& c : cases) {
    const Outcome r = cli({"busbar", "dissipation", "--current", c.current, "--format", "json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["aluminium_overload"], c.aluminium) << c.current;
    EXPECT_EQ(j["copper_overload"], c.copper) << c.current;
    // A case without a warning compares against JSON null, so an empty string would not pass.
    EXPECT_EQ(j["warning"], c.warning != nullptr ? json(c.warning) : json(nullptr)) << c.current;
  }
}

// The settings file supplies the bulk power-factor inputs when --from-settings is given, and an
// option on the command line overrides its matching remembered value.
TEST(PfBulk, FromSettingsTakesTheRememberedInputs) {
  testing::TempDir dir;
  const std::string ini = dir.file("MORVID.INI");
  // The ofstream is a temporary destroyed at the end of the statement, so the file is closed and
  // flushed before the command reads it.
  std::ofstream(ini) << "[Bulk Power Factor]\nSupply Voltage=400\nSupply Current=100\nInit PF=0.5\nTarget PF=0.95\n";
  const Outcome r = cli({"pf", "bulk", "--from-settings", "--settings", ini, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  // 100 A at power factor 0.5 raised to 0.95: 100 x 0.5 / 0.95 = 52.63 A.
  EXPECT_NEAR(j["corrected_current"].get<double>(), 52.63, 0.005);
  // An option given wins over the remembered value.
  const Outcome given =
      cli({"pf", "bulk", "--from-settings", "--settings", ini, "--current", "200", "--format", "json"});
  // At 400 V and power factor 0.5, 100 A is sqrt(3) x 400 x 100 x 0.5 = 34.64 kW, the load power
  // of the PfBulkLoadPower case, needing the 48.6 kvar of PfBulkRequired; 200 A doubles load and
  // kvar, which shows the option, not the remembered 100 A, was used.
  EXPECT_NEAR(json::parse(given.out)["kvar_required"].get<double>(), 2 * 48.6, 0.1);
}

// A remembered value that is no number (letter O's in "1OO") does not stop the command: it exits
// 0, writes a message to stderr naming the key and the text, and uses the default in its place.
TEST(PfBulk, ADamagedRememberedValueIsReportedAndKeepsItsDefault) {
  testing::TempDir dir;
  const std::string ini = dir.file("MORVID.INI");
  // Only the current is in the file, so every other input is absent from it as well.
  std::ofstream(ini) << "[Bulk Power Factor]\nSupply Current=1OO\n";
  const Outcome r = cli({"pf", "bulk", "--from-settings", "--settings", ini, "--format", "json"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The key and the bad text must each appear somewhere in stderr; their order and the wording
  // around them are not checked.
  EXPECT_NE(r.err.find("Supply Current"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("1OO"), std::string::npos) << r.err;
  // 135 A, the default current, at 0.5 raised to 0.95: 135 x 0.5 / 0.95.
  EXPECT_NEAR(json::parse(r.out)["corrected_current"].get<double>(), 71.05263157894737, 1e-9);
}

// A settings file named on the command line is read only when it is a file
// of settings: a FIFO or a huge file is refused at once, naming it as given,
// and a damaged value is reported under that name too.
TEST(PfBulk, ANamedSettingsFileThatIsNoSettingsIsRefused) {
  // Three named files fail in different ways: a FIFO, a file past the size limit, and one holding
  // a damaged value.
  testing::TempDir dir;
  const std::string fifo = dir.file("settings.fifo");
  // The FIFO must be created for the case to mean anything; mode 0600 gives the owner read and
  // write.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = dir.file("huge.ini");
  std::ofstream(huge) << "[Bulk Power Factor]\n";
  // Extends the file to 2 << 30 = 2,147,483,648 bytes, far past the 1 MB limit in the expected
  // message, without the test writing that much data itself.
  ASSERT_EQ(::truncate(huge.c_str(), off_t{2} << 30), 0);
  const std::string damaged = dir.file("mine.ini");
  std::ofstream(damaged) << "[Bulk Power Factor]\nSupply Current=1OO\n";
  // code is the expected exit status and err a prefix of stderr; the damaged value exits 0, since
  // it only falls back to the default, yet is still reported under the file name as given.
  const struct {
    std::string path;
    int code;
    std::string err;
  } cases[] = {
      {fifo, 1, "morvid-cli: " + fifo + " cannot be read (Not a data file: a device, FIFO or socket)"},
      {huge, 1, "morvid-cli: " + huge + " cannot be read (it is larger than 1 MB"},
      {damaged, 0, "morvid-cli: " + damaged + ", [Bulk Power Factor] Supply Current: '1OO' is not a valid number"},
  };
  // Each file runs the same command; only the expected exit code and message differ.
  for (const auto& c : cases) {
    const Outcome r = cli({"pf", "bulk", "--from-settings", "--settings", c.path, "--format", "json"});
    EXPECT_EQ(r.code, c.code) << c.path << "\n" << r.err;
    // rfind from position 0 can only match at the start, so a result of 0 is a prefix test; the
    // huge-file text ends before its closing parenthesis, so only that part is compared.
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.path << "\n" << r.err;
  }
}

// Text shows a conversion with six significant digits at least: the
// window's decimals where they give six (4 for length, 6 for torque), more
// where they give fewer, and the exponent form below 1E-10.
struct ConvertCase {
  const char* name;
  std::vector<std::string> args;
  // Both strings compare exactly with the text lines "Value" and "Result", so the echoed input
  // follows the same six-digit rule as the result.
  const char* value;   // as text output shows them
  const char* result;  // worked by hand
};

// Empty fixture supplying GetParam over the ConvertCase values.
class ConvertText : public ::testing::TestWithParam<ConvertCase> {};

// Only the text format is checked here; CSV and JSON of a conversion are covered by the
// ConvertTorque and ConvertCaptions command cases.
TEST_P(ConvertText, SixSignificantDigitsAtLeast) {
  const Outcome r = cli(GetParam().args);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(text_value(r.out, "Value"), GetParam().value) << r.out;
  EXPECT_EQ(text_value(r.out, "Result"), GetParam().result) << r.out;
}

// Worked digits: 1 in = 25.4000 mm fills six with the length's four decimals; 1 mm = 0.0393701 in
// needs seven decimals for six significant digits; 1e-9 mm = 1E-12 m lies below 1E-10 and takes
// the exponent form; 1e9 mm keeps four decimals, which already give more than six digits; zero has
// no digits to fill and keeps four decimals.
INSTANTIATE_TEST_SUITE_P(
    Convert, ConvertText,
    ::testing::Values(ConvertCase{"WindowDecimalsGiveSix", {"convert", "1", "in", "mm"}, "1.00000", "25.4000"},
                      ConvertCase{"TorqueWindowDecimals", {"convert", "10", "ft lbs", "Nm"}, "10.0000", "13.558180"},
                      // 1 / 25.4 = 0.03937007874...
                      ConvertCase{"MoreDecimalsForSix", {"convert", "1", "mm", "in"}, "1.00000", "0.0393701"},
                      ConvertCase{"Negative", {"convert", "-1", "mm", "in"}, "-1.00000", "-0.0393701"},
                      ConvertCase{"Thousandth", {"convert", "1", "mm", "m"}, "1.00000", "0.00100000"},
                      ConvertCase{"Millionth", {"convert", "0.001", "mm", "m"}, "0.00100000", "0.00000100000"},
                      ConvertCase{"Billionth", {"convert", "0.000001", "mm", "m"}, "0.00000100000", "0.00000000100000"},
                      ConvertCase{
                          "BelowTheTenthBillionth", {"convert", "1e-9", "mm", "m"}, "0.00000000100000", "1E-12"},
                      ConvertCase{"Large", {"convert", "1e9", "mm", "m"}, "1,000,000,000.0000", "1,000,000.0000"},
                      ConvertCase{"Zero", {"convert", "0", "mm", "in"}, "0.0000", "0.0000"}),
    [](const ::testing::TestParamInfo<ConvertCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace morvid
