// The batch mode: CSV rows as spreadsheets write them, a row that fails
// with its line and column while the others go on, and inputs that are no
// rows at all.

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "api/calculators.h"
#include "cli/batch.h"
#include "cli_kit.h"

namespace morvid {
namespace {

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

// A header the batch cannot use is said at its line, naming the column,
// with the input meant when one is near; nothing is calculated.
struct HeaderCase {
  const char* name;
  std::string input;
  std::string err;  // all of standard error
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class BatchHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BatchHeader, IsAUsageErrorAtItsLine) {
  const Outcome r = cli({"busbar", "rating", "--batch"}, GetParam().input);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, GetParam().err);
  EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Batch, BatchHeader,
    ::testing::Values(
        HeaderCase{"ColumnCutShort", "width,thick\n12,3\n",
                   "morvid-cli: -:1: column 'thick' of the header is not an input of busbar rating; did you mean "
                   "'thickness'?\n"},
        HeaderCase{"ColumnMistyped", "widht\n12\n",
                   "morvid-cli: -:1: column 'widht' of the header is not an input of busbar rating; did you mean "
                   "'width'?\n"},
        HeaderCase{"ColumnNearNone", "girth\n12\n",
                   "morvid-cli: -:1: column 'girth' of the header is not an input of busbar rating\n"},
        HeaderCase{"ColumnTwiceAfterBlankLines", "\n\nwidth, width\n12,12\n",
                   "morvid-cli: -:3: column 'width' appears twice in the header\n"},
        HeaderCase{"LongColumnQuotedByItsStart", std::string(5000, 'g') + "\n12\n",
                   "morvid-cli: -:1: column '" + std::string(40, 'g') +
                       "\xE2\x80\xA6' of the header is not an input of busbar rating\n"},
        HeaderCase{"NoHeader", "\n  \n", "morvid-cli: -: the batch input has no header row\n"}),
    [](const ::testing::TestParamInfo<HeaderCase>& p) { return std::string(p.param.name); });

// Every format echoes a field as the file held it where no number of the
// calculations is what it says.
struct EchoCase {
  const char* format;
  const char* row;  // the output row of the field 1e400
};

class BatchEcho : public ::testing::TestWithParam<EchoCase> {};

TEST_P(BatchEcho, ANumberBeyondTheLargestAsWritten) {
  const Outcome r = cli({"busbar", "rating", "--batch", "--format", GetParam().format}, "width,thickness\n1e400,3\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find(GetParam().row), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Batch, BatchEcho,
                         ::testing::Values(EchoCase{"text", "   2  1e400  "}, EchoCase{"csv", "\n2,1e400,3,45,"},
                                           EchoCase{"json", R"({"line":2,"width":"1e400","thickness":3.0,)"}),
                         [](const ::testing::TestParamInfo<EchoCase>& p) { return std::string(p.param.format); });

// A batch's CSV names every column once: an input echoed beside the result
// that is the input as used ("existing-pf" beside "existing_pf") would be
// one quantity under two spellings.
TEST(Batch, EveryColumnHasANameOfItsOwn) {
  for (const cli::Calculator& calc : cli::calculators()) {
    const Outcome r = cli({calc.group, calc.name, "--batch", "--format", "csv"}, calc.params[0].name + "\n");
    ASSERT_EQ(r.code, 0) << calc.name << "\n" << r.err;
    std::vector<std::string> names = split(lines(r.out).at(0));
    for (std::string& n : names) std::replace(n.begin(), n.end(), '-', '_');
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << calc.group << " " << calc.name << "\n"
                                                                           << r.out;
  }
}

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
  std::string input;    // a good row on line 2, the bad one on line 3, a good one on line 4
  std::string message;  // the bad row's message on standard error
};

void PrintTo(const BadColumnCase& c, std::ostream* os) { *os << c.name; }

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
    ::testing::Values(
        BadColumnCase{"UnitsMisspelt",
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
        BadColumnCase{"CableInstallation",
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
                      "morvid-cli: -:3: expected 2 fields, found 1\n"},
        BadColumnCase{"WidthBeyondTheLargestNumber",
                      {"busbar", "rating"},
                      "thickness,width\n3,12\n3,1e400\n3,12\n",
                      "morvid-cli: -:3: width: '1e400' is not a valid floating point value"},
        BadColumnCase{"FieldPastItsSize",
                      {"cable", "rating"},
                      "size\n4 mm\n" + std::string(1025, 'm') + "\n6 mm\n",
                      "morvid-cli: -:3: size: the field is longer than 1024 bytes; no input takes more\n"},
        BadColumnCase{
            "LongFieldQuotedByItsStart",
            {"cable", "rating"},
            "size\n4 mm\n" + std::string(1024, 'm') + "\n6 mm\n",
            "morvid-cli: -:3: size: '" + std::string(40, 'm') + "\xE2\x80\xA6' is not a cable size of the tables"}),
    [](const ::testing::TestParamInfo<BadColumnCase>& p) { return std::string(p.param.name); });

// CSV as spreadsheets write it.
struct CsvCase {
  const char* name;
  std::string input;
  std::vector<std::vector<std::string>> records;
  std::vector<long> lines;  // where each record begins
};

class CsvRecords : public ::testing::TestWithParam<CsvCase> {};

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
  try {
    reader.next(fields);
    FAIL() << "an unclosed quote was accepted";
  } catch (const cli::CsvError& e) {
    EXPECT_EQ(e.line(), 2);
  }
  const Outcome r = cli({"busbar", "rating", "--batch", "--format", "csv"}, "width,thickness\n12,3\n12,\"3\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("morvid-cli: -:3: a quoted field is not closed\n"), std::string::npos) << r.err;
  EXPECT_EQ(lines(r.out).size(), 2u) << r.out;  // the header and the good row
}

TEST(Batch, ASpreadsheetExportWithMarkAndCrLf) {
  const Outcome r = cli({"cable", "rating", "--batch", "--format", "json"},
                        "\xEF\xBB\xBFsize,installation\r\n\"16 mm\",enclosed\r\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const json j = json::parse(r.out);
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(j[0]["size"], "16 mm");
  EXPECT_EQ(j[0]["installation"], "enclosed");
}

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
  EXPECT_EQ(text.err, "morvid-cli: -:2: " + c.message + "\nmorvid-cli: 1 row failed\n");
  ASSERT_EQ(lines(text.out).size(), 2u) << text.out;
  const std::string row = lines(text.out)[1];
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
  EXPECT_EQ(j[0]["error"].get<std::string>(), c.in_json);
}

using namespace std::string_literals;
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
  testing::TempDir dir;
  std::string rows = "width,thickness\n";
  for (int i = 0; i < 20000; ++i) rows += "100,10\n";
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before != nullptr ? before : "";
  const std::string missing = dir.file("no such folder");

  ASSERT_EQ(::setenv("TMPDIR", missing.c_str(), 1), 0);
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
  ASSERT_EQ(out.size(), 20001u);
  // The last row read back from the file as the first was kept: the same
  // but for its line number.
  EXPECT_EQ(out[20000].substr(0, 5), "20001");
  EXPECT_EQ(out[20000].substr(5), out[1].substr(5));
  EXPECT_EQ(out[1].substr(0, 5), "    2");
}

}  // namespace
}  // namespace morvid
