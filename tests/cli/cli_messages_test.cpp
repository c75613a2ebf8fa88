// What the program says: --help, every error path with its message and
// exit code, the verdicts the options share with the other front-ends, and
// the built program run as a process for its exit codes and streams.

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "api/calculators.h"
#include "cli/batch.h"
#include "cli_kit.h"

namespace morvid {
namespace {

// Every command's --help names each input with its unit, default and
// limits, and shows an example.
TEST(Help, NamesEveryInputWithUnitDefaultAndLimits) {
  // Each registered calculator is run with --help, and its output must show an example that begins
  // with the calculator's own group and name, then one entry per parameter.
  for (const cli::Calculator& c : cli::calculators()) {
    const Outcome r = cli({c.group, c.name, "--help"});
    ASSERT_EQ(r.code, 0) << c.group << " " << c.name;
    EXPECT_NE(r.out.find("Example:\n  morvid-cli " + c.group + " " + c.name), std::string::npos) << c.name;
    for (const cli::Param& p : c.params) {
      const std::string what = c.group + " " + c.name + " --" + p.name;
      // The trailing space keeps the match to the whole option name, so an option whose name only
      // begins another's is not taken for it.
      const auto at = r.out.find("--" + p.name + " ");
      ASSERT_NE(at, std::string::npos) << what;
      // An entry runs from its option up to the next line that opens with two spaces and "--"; for
      // the last option find gives npos, and substr then takes the rest of the output.
      const std::string entry = r.out.substr(at, r.out.find("\n  --", at + 1) - at);
      // A default is shown as "=value" beside the option, so it is checked only where the
      // parameter has one; units likewise, while limits are required of every parameter.
      if (!p.fallback.empty()) {
        EXPECT_NE(entry.find("=" + p.fallback), std::string::npos) << what << "\n" << entry;
      }
      if (!p.unit.empty()) {
        EXPECT_NE(entry.find("[unit: " + p.unit + "]"), std::string::npos) << what;
      }
      EXPECT_NE(entry.find("[limits: "), std::string::npos) << what;
    }
  }
  // One concrete entry pinned down: busbar rating's ambient defaults to 45 and gives its limits in
  // both Celsius and Fahrenheit, 0 to 90 C and 0 to 192 F.
  const Outcome bus = cli({"busbar", "rating", "--help"});
  EXPECT_NE(bus.out.find("--ambient NUMBER=45"), std::string::npos) << bus.out;
  EXPECT_NE(bus.out.find("[unit: C, or F] [limits: 0 to 90 C, 0 to 192 F]"), std::string::npos) << bus.out;
}

// The settings file's option names its value FILE and says its default in
// its description, not beside its name, where a whole path would push the
// description off its column.
TEST(Help, TheSettingsOptionSaysItsDefaultInItsDescription) {
  // XDG_CONFIG_HOME points at a temporary folder so the default settings path in the help is known
  // in advance: that folder's "config" plus "/morvid/MORVID.INI".
  testing::TempDir dir;
  const char* before = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = before != nullptr ? before : "";
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1), 0);
  const Outcome r = cli({"pf", "bulk", "--help"});
  // The variable is restored before any ASSERT can return early, so later tests see the
  // environment as it was, or unset if it was unset.
  if (before != nullptr)
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(r.code, 0);
  const auto at = r.out.find("\n  --settings ");
  ASSERT_NE(at, std::string::npos) << r.out;
  // Starting at at + 1 drops the newline before the entry, and the length stops just before the
  // next option's line; the expected text puts the description on its own line indented 30 spaces.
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
  // The help must state that a non-numeric fan point is refused, and must no longer say it "ends
  // its curve".
  const Outcome help = cli({"fan", "operating-point", "--help"});
  EXPECT_NE(help.out.find("A file with a point that is not a number is\nrefused, naming the field."), std::string::npos)
      << help.out;
  EXPECT_EQ(help.out.find("ends its curve"), std::string::npos) << help.out;
}

// --- errors -----------------------------------------------------------------------

struct ErrorCase {
  // Used in test output and, through the name generator, as the test's own name, so each must be
  // unique and a valid identifier.
  const char* name;
  std::vector<std::string> args;
  // Exit code expected: in the cases below 2 for a usage error in the arguments, 1 for a file that
  // cannot be read or is too short.
  int code;
  std::string message;  // part of standard error
};

class Errors : public ::testing::TestWithParam<ErrorCase> {};

// Every case gets fresh data files in its own temporary folder, so cases share no state; standard
// output must stay empty, since an error writes only to standard error.
TEST_P(Errors, MessageAndExitCode) {
  Files f;
  const ErrorCase& c = GetParam();
  std::vector<std::string> args;
  const std::string fan = write_fan(f.dir, kFallingFan);
  const std::string heatsink = write_heatsink(f.dir, kSquareHeatsink);
  // Placeholders MOTOR, LOAD, FAN and HEATSINK become the paths just written; any other argument
  // passes through unchanged.
  for (const std::string& a : c.args)
    args.push_back(a == "MOTOR" ? f.motor : a == "LOAD" ? f.load : a == "FAN" ? fan : a == "HEATSINK" ? heatsink : a);
  // The short file is written only when a case names SHORT: 100 bytes of 'x', too few for any
  // record, giving "Read beyond end of file". It is always named short.mot, so the fan and
  // heatsink cases expect that name too.
  if (std::find(args.begin(), args.end(), std::string("SHORT")) != args.end()) {
    const std::string shortfile = f.dir.file("short.mot");
    std::ofstream(shortfile) << std::string(100, 'x');
    std::replace(args.begin(), args.end(), std::string("SHORT"), shortfile);
  }
  const Outcome r = cli(args);
  EXPECT_EQ(r.code, c.code) << r.err;
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// Cases are listed under the prefix Paths; the lambda at the end turns each case's name field into
// its test name.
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
        ErrorCase{"OperatingPointWithoutHeatsink",
                  {"fan", "operating-point", "--fan", "FAN"},
                  2,
                  "morvid-cli: --heatsink: a value is needed\n"},
        ErrorCase{"FanShowWithoutFile", {"fan", "show"}, 2, "morvid-cli: FILE: a value is needed\n"},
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
        // The parser's faults, in the words of the program's other messages.
        ErrorCase{"UnknownOption",
                  {"busbar", "rating", "--widht", "3"},
                  2,
                  "morvid-cli: busbar rating has no option '--widht'; did you mean '--width'?\n"},
        ErrorCase{"UnknownOptionWithItsValue",
                  {"pf", "bulk", "--from-setings=yes"},
                  2,
                  "morvid-cli: pf bulk has no option '--from-setings'; did you mean '--from-settings'?\n"},
        ErrorCase{"UnknownOptionOfNoCommand",
                  {"--verzion"},
                  2,
                  "morvid-cli: morvid-cli has no option '--verzion'; did you mean '--version'?\n"},
        ErrorCase{"UnknownOptionNearNone",
                  {"busbar", "rating", "--girth", "3"},
                  2,
                  "morvid-cli: busbar rating has no option '--girth'\n"},
        ErrorCase{"OptionGivenTwice",
                  {"busbar", "rating", "--width", "1", "--width", "2"},
                  2,
                  "morvid-cli: --width: given 2 times; give it once\n"},
        ErrorCase{
            "OptionWithoutItsValue", {"busbar", "rating", "--width"}, 2, "morvid-cli: --width: a value is needed\n"},
        ErrorCase{"FormatMistyped",
                  {"busbar", "rating", "--format", "jsn"},
                  2,
                  "morvid-cli: --format: 'jsn' is not a choice: use text, csv or json; did you mean 'json'?\n"},
        ErrorCase{"ArgumentTooMany",
                  {"convert", "1", "mm", "m", "4"},
                  2,
                  "morvid-cli: convert takes no further argument '4'\n"},
        ErrorCase{"GroupWithoutCommand",
                  {"busbar"},
                  2,
                  "morvid-cli: busbar needs a command: rating, dissipation or voltage-drop\n"},
        ErrorCase{"SettingsWithoutFromSettings",
                  {"pf", "bulk", "--settings", "mine.ini"},
                  2,
                  "morvid-cli: --settings is read only with --from-settings\n"},
        // A number no calculation holds is refused as one that is no number.
        ErrorCase{"WidthBeyondTheLargestNumber",
                  {"busbar", "rating", "--width", "1e400"},
                  2,
                  "morvid-cli: --width: '1e400' is not a valid floating point value (beyond the largest number, "
                  "1.8E+308)\n"},
        ErrorCase{"WidthInfinite",
                  {"busbar", "rating", "--width", "inf"},
                  2,
                  "morvid-cli: --width: 'inf' is not a valid floating point value\n"},
        ErrorCase{"CurrentBeyondTheLargestNumber",
                  {"cable", "voltage-drop", "--size", "4 mm", "--current", "-1E+400"},
                  2,
                  "morvid-cli: --current: '-1E+400' is not a valid floating point value"},
        ErrorCase{"WidthBelowTheSmallestNumber",
                  {"busbar", "rating", "--width", "1e-400"},
                  2,
                  "morvid-cli: --width: Number out of range (more than 0)\n"},
        // A long text the user gave is quoted by its first 40 characters.
        ErrorCase{"LongChoiceCut",
                  {"busbar", "rating", "--units", std::string(39, 'm') + "\xC3\xA9" + std::string(100, 'x')},
                  2,
                  "morvid-cli: --units: '" + std::string(39, 'm') +
                      "\xC3\xA9\xE2\x80\xA6' is not a choice: use metric or "
                      "imperial\n"},
        ErrorCase{
            "LongNumberCut",
            {"busbar", "rating", "--width", std::string(45, '1') + "x"},
            2,
            "morvid-cli: --width: '" + std::string(40, '1') + "\xE2\x80\xA6' is not a valid floating point value\n"},
        ErrorCase{"LongCommandCut",
                  {"busbar", std::string(100, 'w')},
                  2,
                  "morvid-cli: unknown command 'busbar " + std::string(40, 'w') + "\xE2\x80\xA6'\n"},
        ErrorCase{"LongOptionCut",
                  {"busbar", "rating", "--" + std::string(100, 'w')},
                  2,
                  "morvid-cli: busbar rating has no option '--" + std::string(38, 'w') + "\xE2\x80\xA6'\n"},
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

// --- the program as a process -----------------------------------------------------

TEST(Program, ExitCodesAndStreams) {
  // Each case runs the built program through the shell, with standard error discarded, so only
  // standard output and the exit code are checked.
  const struct {
    const char* args;
    int code;
    // A fragment looked for with find; the empty string is always found, so cases with "" check
    // only the exit code.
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
  // Arguments are joined with spaces and parsed by the shell, so no case here can pass an argument
  // that itself holds a space.
  for (const auto& c : cases) {
    const std::string command = std::string(MORVID_CLI_PROGRAM) + " " + c.args + " 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 4096> buf{};
    // Reads in 4096-byte blocks until fread returns 0; pclose yields the wait status, from which
    // WEXITSTATUS takes the exit code.
    for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    const int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args;
    EXPECT_NE(out.find(c.out), std::string::npos) << c.args << "\n" << out;
  }
}

// Output that cannot be written fails the program with a message, as for
// cat: a full disk never passes for a result.
TEST(Program, AFullDiskIsAnErrorAndTheVersionIsPrinted) {
  // A batch file of 100000 rows, widths cycling 10 to 99 and thickness 5, used by the batch cases
  // that write to /dev/full.
  testing::TempDir dir;
  const std::string rows = dir.file("rows.csv");
  {
    std::ofstream file(rows);
    file << "width,thickness\n";
    for (int i = 0; i < 100000; ++i) file << 10 + i % 90 << ",5\n";
  }
  // Each case's args are appended to the program path; a redirect to /dev/full makes every write
  // of standard output fail with ENOSPC.
  const struct {
    std::string args;
    int code;
    // Compared whole, so the write error must be the only text produced and must appear exactly
    // once.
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
  // The loop reads the pipe to its end before pclose, so the program is never left blocked on a
  // full pipe.
  for (const auto& c : cases) {
    // Standard error to the pipe first, then standard output where the case says.
    const std::string command = std::string(MORVID_CLI_PROGRAM) + " 2>&1 " + c.args;
    // The shell applies redirections left to right: standard error joins the pipe, then standard
    // output alone moves to /dev/full, so only error text reaches the pipe.
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    const int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args;
    EXPECT_EQ(out, c.out) << c.args;
  }
}

// --- one verdict per input, as the windows and Python give it --------------

TEST(InputVerdicts, TheOptionsGiveTheSharedVerdicts) {
  // MORVID_INPUT_VERDICTS names a shared CSV of inputs and verdicts; the test fails at once if it
  // cannot be opened rather than passing on no rows.
  std::ifstream verdicts(MORVID_INPUT_VERDICTS);
  ASSERT_TRUE(verdicts.is_open());
  for (std::string line; std::getline(verdicts, line);) {
    // Blank lines, lines starting with '#' and the header row, the one starting "input,", are
    // skipped; every other line must hold exactly three fields: input, value, verdict.
    if (line.empty() || line[0] == '#' || line.rfind("input,", 0) == 0) continue;
    const std::vector<std::string> f = cli::split_csv_line(line);
    ASSERT_EQ(f.size(), 3u) << line;
    // The input field has the form group.option, for example "busbar.current", which gives the
    // group "busbar" and the option "--current".
    const std::string group = f[0].substr(0, f[0].find('.'));
    const std::string option = "--" + f[0].substr(f[0].find('.') + 1);
    // Busbar inputs run busbar voltage-drop; every other group runs cable voltage-drop, which
    // needs a --size (without one it is a usage error), so "4 mm" is supplied.
    std::vector<std::string> args = group == "busbar"
                                        ? std::vector<std::string>{"busbar", "voltage-drop"}
                                        : std::vector<std::string>{"cable", "voltage-drop", "--size", "4 mm"};
    args.push_back(option);
    args.push_back(f[1]);
    const Outcome r = cli(args);
    // Only the verdict "accepted" expects success; any other word counts as refused and must exit
    // 2 with the option's "Number out of range" message.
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
