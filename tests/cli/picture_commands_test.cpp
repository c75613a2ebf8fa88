// The commands that draw (charts and reports as PDF, SVG and PNG) and the
// batch of motor starts.

#include <cairo.h>
#include <expat.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/app.h"
#include "cli_kit.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "support/airflow_curves.h"
#include "support/tempdir.h"

namespace morvid {
namespace {

using nlohmann::json;

// The program run in-process, as every command-line test runs it.
using CliRun = Outcome;
// Runs the program with these arguments and hands `input` to it as standard input; the batch tests
// pass their CSV this way with `--batch -`.
CliRun morvid_cli(std::vector<std::string> args, const std::string& input = "") { return cli(std::move(args), input); }

// A 10 kW 4-pole 50 Hz motor of 20 A (full-load torque 10 x 9600 / 50 / 60
// x 2 = 64 N m), a fan load and a heavy conveyor no star/delta starter
// starts.
struct StartFiles {
  // The directory is declared before the three paths so that it is built first; the member
  // initialisers below call dir.file on it.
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
    // Ten points per curve, matched by index k: motor current and torque fall and rise across the
    // start, while the fan's demand grows from 10 to 91.
    const char* current[] = {"650", "640", "630", "615", "600", "580", "550", "500", "420", "250"};
    const char* torque[] = {"160", "150", "140", "135", "140", "150", "170", "200", "230", "180"};
    const char* fan_torque[] = {"10", "11", "14", "19", "26", "35", "46", "59", "74", "91"};
    TLoadData l;
    l.LoadType = "Fan";
    TLoadData c;
    c.LoadType = "Conveyor";
    // Every record field is a string, so the numbers are given as text; the conveyor asks a flat
    // 110 at every point.
    for (std::size_t k = 0; k < 10; ++k) {
      m.StartCurrent[k] = current[k];
      m.StartTorque[k] = torque[k];
      l.DemandTorque[k] = fan_torque[k];
      c.DemandTorque[k] = "110";
    }
    // All three records are on disk before the constructor returns, so every test can pass the
    // paths straight to the program.
    write_record_file(motor, m);
    write_record_file(fan, l);
    write_record_file(conveyor, c);
  }
};

// Fourteen starters: direct on line, star/delta, nine soft-start current limits from 200 to 600 in
// steps of 50, and three autotransformer taps.
const std::vector<std::string> kStarters = {"dol",      "star-delta", "soft:200", "soft:250", "soft:300",
                                            "soft:350", "soft:400",   "soft:450", "soft:500", "soft:550",
                                            "soft:600", "auto:50",    "auto:65",  "auto:80"};

// The batch must give, row by row, the same numbers and verdicts as running each start alone.
TEST(MotorStartBatch, GivesRowForRowWhatSingleStartsGive) {
  StartFiles f;
  std::string csv = "motor,load,starter\n";
  std::vector<std::pair<std::string, std::string>> starts;
  for (const std::string& load : {f.fan, f.conveyor})
    for (const std::string& starter : kStarters) {
      // Rows are grouped by load: all fourteen starters with the fan, then all fourteen with the
      // conveyor.
      csv += f.motor + "," + load + "," + starter + "\n";
      starts.emplace_back(load, starter);
    }
  // Fifty rows: the twenty-eight starts, then again from the first.
  for (std::size_t i = 0; starts.size() < 50; ++i) {
    // Reading starts[i] while appending is sound because i stays well below the size; rows 28 to
    // 49 repeat starts 0 to 21.
    starts.push_back(starts[i]);
    csv += f.motor + "," + starts[i].first + "," + starts[i].second + "\n";
  }
  // With `--batch -` the program reads the CSV from standard input, and JSON output gives one
  // object per data row.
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
    // These motor values come from the `motor` object of the single run.
    for (const char* key : {"full_load_torque", "full_load_current", "line_frequency", "starter_end"})
      EXPECT_EQ(row[key], one["motor"][key]) << key;
    // The single run's verdicts are read by position: 0 is the soft starter, 1 is star/delta and 2
    // is the autotransformer.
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
  // Row 14 is the first conveyor row, because the first fourteen rows are the fan rows.
  EXPECT_EQ(rows[kStarters.size()]["star_delta_suitable"], false);
}

// The CSV leaves out the motor column and gives an empty load, so both come from the options. Row
// 3 names an unknown starter and row 4 names a load file that does not exist.
TEST(MotorStartBatch, ColumnsLeftOutTakeTheOptionsAndABadRowFailsAlone) {
  StartFiles f;
  const std::string csv = "starter,load\nsoft:300,\nsoft:301,\ndol," + f.dir.file("none.lod") + "\n";
  const CliRun r =
      morvid_cli({"motor", "start", "--batch", "-", "--motor", f.motor, "--load", f.fan, "--format", "csv"}, csv);
  // Any failed row makes the exit code 1, yet every row still gets an output line: the header plus
  // three rows.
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

// Both cases are usage errors with exit code 2: a missing --motor when no batch is given, and a
// batch header naming a column that motor start does not take.
TEST(MotorStartBatch, WithoutABatchBothFilesAreNeeded) {
  StartFiles f;
  const CliRun r = morvid_cli({"motor", "start", "--load", f.fan});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err,
            "morvid-cli: --motor: a value is needed\nTry 'morvid-cli motor start --help' for more information.\n");
  const CliRun header = morvid_cli({"motor", "start", "--batch", "-"}, "motor,speed\n");
  EXPECT_EQ(header.code, 2);
  EXPECT_NE(header.err.find("column 'speed' of the header is not an input of motor start"), std::string::npos)
      << header.err;
}

// --- pictures -----------------------------------------------------------------

struct Pixel {
  int x = 0;
  int y = 0;
  // The defaulted comparison orders pixels by x, then by y, so Pixel can serve as a key of
  // std::set and std::map.
  friend auto operator<=>(const Pixel&, const Pixel&) = default;
};

using Rgb = std::array<int, 3>;

// The end points of every stroked segment of an SVG, by stroke colour,
// read by a real XML parser.
std::map<Rgb, std::set<Pixel>> svg_segment_ends(const std::string& svg) {
  // Expat calls the start handler for each element; a captureless lambda converts to the C
  // function pointer it needs, and the map reaches it through the user data.
  std::map<Rgb, std::set<Pixel>> ends;
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &ends);
  XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attributes) {
    // Only path elements are read; any other element adds nothing.
    if (std::string(name) != "path") return;
    std::string style;
    std::string d;
    // Expat hands the attributes as a null-terminated array of alternating names and values.
    for (int i = 0; attributes[i] != nullptr; i += 2) {
      if (std::string(attributes[i]) == "style") style = attributes[i + 1];
      if (std::string(attributes[i]) == "d") d = attributes[i + 1];
    }
    const std::size_t stroke = style.find("stroke:rgb(");
    if (stroke == std::string::npos) return;
    double r = 0, g = 0, b = 0;
    // The colour is read as three percentages; 2.55 scales them to 0 to 255, so 50.196 % rounds to
    // 128, the green of kDarkGreen.
    if (std::sscanf(style.c_str() + stroke, "stroke:rgb(%lf%%,%lf%%,%lf%%)", &r, &g, &b) != 3) return;
    const Rgb colour{static_cast<int>(std::lround(r * 2.55)), static_cast<int>(std::lround(g * 2.55)),
                     static_cast<int>(std::lround(b * 2.55))};
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Only a d of the form "M x y L x y" counts; sscanf reads its first move and line, and
    // anything after them is not read.
    if (std::sscanf(d.c_str(), "M %lf %lf L %lf %lf", &x1, &y1, &x2, &y2) != 4) return;
    auto& set = (*static_cast<std::map<Rgb, std::set<Pixel>>*>(data))[colour];
    // Coordinates are truncated toward zero, matching the integer pixel places the tests compute;
    // a repeated end collapses in the set.
    set.insert(Pixel{static_cast<int>(x1), static_cast<int>(y1)});
    set.insert(Pixel{static_cast<int>(x2), static_cast<int>(y2)});
  });
  // The whole SVG goes in one call marked final, so a truncated document fails here.
  const bool parsed = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  EXPECT_TRUE(parsed) << "the SVG is no XML";
  return ends;
}

// The colour of each pixel of a PNG.
struct Png {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  // Pixels are stored row by row, so (x, y) is at y * width + x.
  Rgb at(Pixel p) const { return pixels[static_cast<std::size_t>(p.y * width + p.x)]; }
};

Png read_png(const std::string& bytes) {
  struct Reader {
    const std::string& bytes;
    std::size_t at = 0;
  } reader{bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // Cairo asks for exact lengths; a request past the end is refused as a read error, not
        // padded.
        if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->bytes.data() + r->at, length, data);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &reader);
  Png png;
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  png.width = cairo_image_surface_get_width(surface);
  png.height = cairo_image_surface_get_height(surface);
  // Rows can be longer than width * 4 bytes, so each row is addressed through the stride.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < png.height; ++y)
    for (int x = 0; x < png.width; ++x) {
      // Cairo keeps each pixel as a native 32-bit word with red in bits 16 to 23, green in 8 to 15
      // and blue in 0 to 7; the top byte, alpha, is dropped.
      const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      png.pixels.push_back(
          Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
    }
  cairo_surface_destroy(surface);
  return png;
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kDarkGreen{0, 128, 0};
constexpr Rgb kBlack{0, 0, 0};

struct Curve {
  const char* key;
  Rgb colour;
  // Current is drawn on a scale topped at 900, the two torques on one topped at 300.
  int scale_top;    // % at the top of its scale
  bool above_axis;  // drawn only where it stands above the speed axis
};

// The curves of the starting chart, in the order drawn.
const std::vector<Curve> kStartCurves = {
    {"current", kRed, 900, true}, {"motor_torque", kBlue, 300, true}, {"load_torque", kDarkGreen, 300, false}};

// The name becomes the test's name; the starter and size are handed to the program.
struct ChartCase {
  const char* name;
  const char* starter;
  int width;
  int height;
};

class MotorChart : public ::testing::TestWithParam<ChartCase> {};

// On a W x H chart the frame's left is W div 18, its right W - trunc(1.2
// left), the speed axis trunc(0.87 H); a point at speed s and value v of a
// scale topped at T lies at x = left + trunc(s) (right - left) div 100, y =
// trunc(bottom - bottom v / T).
TEST_P(MotorChart, PutsEveryCurvePointAtItsPlaceInSvgAndPng) {
  const ChartCase& c = GetParam();
  StartFiles f;
  const CliRun start = morvid_cli({"motor", "start", "--motor", f.motor, "--load", f.fan, "--starter", c.starter,
                                   "--table", "curve", "--format", "json"});
  ASSERT_EQ(start.code, 0) << start.err;
  const json curve = json::parse(start.out);
  // The curve table has 90 rows, and every curve is checked against each of them.
  ASSERT_EQ(curve.size(), 90u);
  const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
  const CliRun svg = morvid_cli({"motor", "chart", "--motor", f.motor, "--load", f.fan, "--starter", c.starter,
                                 "--size", size, "--output", "-", "--format", "svg"});
  ASSERT_EQ(svg.code, 0) << svg.err;
  // The SVG must carry the requested width in pixels.
  EXPECT_NE(svg.out.find("width=\"" + std::to_string(c.width) + "px\""), std::string::npos);
  const std::map<Rgb, std::set<Pixel>> ends = svg_segment_ends(svg.out);
  testing::TempDir dir;
  const std::string png_path = dir.file("chart.png");
  // No --format is given, so the program has only the .png ending of the output path to choose the
  // format by.
  const CliRun png_run = morvid_cli({"motor", "chart", "--motor", f.motor, "--load", f.fan, "--starter", c.starter,
                                     "--size", size, "--output", png_path});
  ASSERT_EQ(png_run.code, 0) << png_run.err;
  const Png png = read_png(testing::slurp(png_path));
  ASSERT_EQ(png.width, c.width);
  ASSERT_EQ(png.height, c.height);

  const int left = c.width / 18;
  // For a width of 800: left = 44 and right = 800 - trunc(52.8) = 748.
  const int right = c.width - static_cast<int>(left * 1.2L);
  // For a height of 480: bottom = trunc(417.6) = 417.
  const int bottom = static_cast<int>(c.height * 0.87L);
  std::map<Pixel, Rgb> last_drawn;  // the colour a pixel shows: the last curve through it
  std::vector<std::pair<Pixel, const Curve*>> points;
  for (const Curve& k : kStartCurves) {
    int drawn = 0;
    for (const json& p : curve) {
      const long double speed = p["speed"].get<double>();
      const long double value = p[k.key].get<double>();
      // The speed is truncated before the multiply and the division is an integer one: speed 50 at
      // width 800 gives 44 + 50 * 704 / 100 = 396.
      const int x = left + static_cast<int>(std::trunc(speed)) * (right - left) / 100;
      // With bottom 417, a current of 600 on the 900 scale gives y = trunc(417 - 278) = 139.
      const int y = static_cast<int>(std::trunc(bottom - bottom * value / k.scale_top));
      // Current and motor torque are skipped where they fall on or below the speed axis; load
      // torque is checked even there.
      if (k.above_axis && y >= bottom) continue;
      const Pixel at{x, y};
      EXPECT_TRUE(ends.count(k.colour) > 0 && ends.at(k.colour).count(at) > 0)
          << k.key << " at speed " << static_cast<double>(speed) << ": (" << x << ", " << y << ") is no point";
      points.emplace_back(at, &k);
      ++drawn;
    }
    // More than 80 of the 90 points must be checked for each curve, so a curve lying mostly under
    // the axis fails.
    EXPECT_GT(drawn, 80) << k.key;
  }
  // Each point shows its curve's colour unless a later curve or the frame
  // crosses it within a pixel.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& [at, k] = points[i];
    // A point within one pixel of the frame's left, right or the speed axis may show the frame's
    // colour, so it is not checked.
    bool covered = at.x <= left + 1 || at.x >= right - 1 || at.y >= bottom - 1;
    // Only later points can paint over this one, and only those of another curve count; they cover
    // it when they lie within 8 pixels in both x and y.
    for (std::size_t j = i + 1; j < points.size() && !covered; ++j)
      covered =
          points[j].second != k && std::abs(points[j].first.x - at.x) <= 8 && std::abs(points[j].first.y - at.y) <= 8;
    if (!covered) {
      EXPECT_EQ(png.at(at), k->colour) << k->key << " at (" << at.x << ", " << at.y << ")";
    }
  }
}

// Three sizes with three starters; each test is named by the case's name field.
INSTANTIATE_TEST_SUITE_P(Pictures, MotorChart,
                         ::testing::Values(ChartCase{"star_delta_800x600", "star-delta", 800, 600},
                                           ChartCase{"soft_300_1000x500", "soft:300", 1000, 500},
                                           ChartCase{"dol_640x480", "dol", 640, 480}),
                         [](const auto& test) { return std::string(test.param.name); });

// On a W x H fan chart the frame's left is W div 10, its right W - 1, the
// flow axis trunc(0.9 H); flow f and pressure p lie at x = left + trunc((right
// - left) f / 400), y = bottom - trunc(bottom p / 200).
TEST(FanChart, PutsEveryPointOfBothCurvesAtItsPlace) {
  testing::TempDir dir;
  const std::string fan = dir.file("blower.fan");
  const std::string heatsink = dir.file("fins.hs");
  write_record_file(fan, testing::fan_with(testing::kFallingFan));
  write_record_file(heatsink, testing::heatsink_with(testing::kSquareHeatsink));
  const CliRun svg = morvid_cli(
      {"fan", "chart", "--fan", fan, "--heatsink", heatsink, "--output", "-", "--format", "svg", "--size", "800x600"});
  ASSERT_EQ(svg.code, 0) << svg.err;
  const std::map<Rgb, std::set<Pixel>> ends = svg_segment_ends(svg.out);
  // The place formula with the 800x600 values: left 80, right - left = 719, bottom 540.
  const auto at = [](double flow, double pressure) {
    return Pixel{80 + static_cast<int>(std::trunc(719 * flow / 400)),
                 540 - static_cast<int>(std::trunc(540 * pressure / 200))};
  };
  // Worked: the fan's (40 m3/h, 90 Pa) is 80 + trunc(71.9), 540 - 243.
  EXPECT_EQ(at(40, 90), (Pixel{151, 297}));
  for (const auto& [flow, pressure] : testing::kFallingFan)
    EXPECT_EQ(ends.count(kBlack) > 0 ? ends.at(kBlack).count(at(flow, pressure)) : 0u, 1u) << "fan " << flow;
  for (const auto& [flow, pressure] : testing::kSquareHeatsink)
    EXPECT_EQ(ends.count(kRed) > 0 ? ends.at(kRed).count(at(flow, pressure)) : 0u, 1u) << "heatsink " << flow;
}

// Runs pdftotext on the file, with its output going to standard output, and gathers that text; if
// the pipe cannot be opened the text is empty, and every check for a line then fails.
std::string pdf_text(const std::string& path) {
  std::string text;
  FILE* pipe = ::popen(("pdftotext '" + path + "' -").c_str(), "r");
  if (pipe == nullptr) return "";
  std::array<char, 4096> buffer{};
  // Reads in 4096-byte chunks until fread gives 0 at the end of the output.
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) text.append(buffer.data(), n);
  ::pclose(pipe);
  return text;
}

TEST(Reports, ReadBackAsThePrintedReportsTexts) {
  StartFiles f;
  const std::string start = f.dir.file("start.pdf");
  const CliRun r = morvid_cli({"motor", "report", "--motor", f.motor, "--load", f.fan, "--starter", "soft:300",
                               "--output", start, "--paper", "Letter", "--orientation", "landscape"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string text = pdf_text(start);
  for (const char* line : {"Motor Starting Curves", "Acme", "CX-10", "Rotor Speed (%)"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  // A Letter page on its side: 11 x 8.5 inches.
  const std::string pdf = testing::slurp(start);
  // PDF sizes are in points of 1/72 inch: 11 x 72 = 792 wide and 8.5 x 72 = 612 high.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 792 612 ]"), std::string::npos);

  const std::string bulk = f.dir.file("bulk.pdf");
  const CliRun b = morvid_cli({"pf", "bulk", "report", "--voltage", "400", "--current", "100", "--existing-pf", "0.5",
                               "--target-pf", "0.95", "--capacitor", "40", "--output", bulk});
  ASSERT_EQ(b.code, 0) << b.err;
  const std::string bulk_text = pdf_text(bulk);
  // 400 V, 100 A at 0.5 to 0.95: 34.64 kW need 48.6 KVAR; 40 KVAR give 0.87.
  for (const char* line : {"Power Factor Calculations", "400 Volt", "48.6 KVAR", "40.0 KVAR", "0.87"})
    EXPECT_NE(bulk_text.find(line), std::string::npos) << line << " in\n" << bulk_text;
  // A4, 210 x 297 mm in whole printer dots of 1/1200 inch.
  EXPECT_NE(testing::slurp(bulk).find("/MediaBox [ 0 0 595.26 841.86 ]"), std::string::npos);
}

// A report column writes each row's report to its path, in the format its ending names; the third
// row leaves it empty and writes none.
TEST(Reports, ABatchRowWritesItsReport) {
  StartFiles f;
  const std::string csv = "load,starter,report\n" + f.fan + ",dol," + f.dir.file("fan.pdf") + "\n" + f.conveyor +
                          ",soft:400," + f.dir.file("conveyor.png") + "\n" + f.fan + ",dol,\n";
  const CliRun r = morvid_cli({"motor", "start", "--batch", "-", "--motor", f.motor, "--format", "csv"}, csv);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(testing::slurp(f.dir.file("fan.pdf")).substr(0, 5), "%PDF-");
  // A PNG file starts with one byte and then the letters PNG, so the letters sit at offset 1.
  EXPECT_EQ(testing::slurp(f.dir.file("conveyor.png")).substr(1, 3), "PNG");
  EXPECT_NE(pdf_text(f.dir.file("fan.pdf")).find("Direct On Line"), std::string::npos);
}

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  int code;
  std::string message;
};

class PictureErrors : public ::testing::TestWithParam<ErrorCase> {};

// Placeholders in the arguments are swapped for the fixture's files before the run; each case must
// give its exit code and error, and write nothing to standard output.
TEST_P(PictureErrors, AreSaidInTheProgramsForm) {
  StartFiles f;
  std::vector<std::string> args = GetParam().args;
  for (std::string& a : args) {
    if (a == "MOTOR") a = f.motor;
    if (a == "LOAD") a = f.fan;
    // The subfolder none is never made, so saving into it must fail.
    if (a == "MISSING") a = f.dir.file("none/chart.svg");
  }
  const CliRun r = morvid_cli(args);
  EXPECT_EQ(r.code, GetParam().code);
  std::string expected = GetParam().message;
  // The expected message names the same missing path; 7 is the length of "MISSING".
  if (const std::size_t at = expected.find("MISSING"); at != std::string::npos)
    expected.replace(at, 7, f.dir.file("none/chart.svg"));
  // Only the start of the error is compared, so whatever the program writes after the message does
  // not matter.
  EXPECT_EQ(r.err.substr(0, expected.size()), expected) << r.err;
  EXPECT_EQ(r.out, "");
}

// Usage mistakes end with code 2, and files that cannot be read or written end with code 1.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureErrors,
    ::testing::Values(
        ErrorCase{"no_output",
                  {"motor", "chart", "--motor", "MOTOR", "--load", "LOAD"},
                  2,
                  "morvid-cli: --output: a value is needed"},
        ErrorCase{"unknown_extension",
                  {"motor", "chart", "--motor", "MOTOR", "--load", "LOAD", "--output", "chart.jpg"},
                  2,
                  "morvid-cli: --output: 'chart.jpg' does not end in .pdf, .svg or .png"},
        ErrorCase{"standard_output_without_format",
                  {"motor", "chart", "--motor", "MOTOR", "--load", "LOAD", "--output", "-"},
                  2,
                  "morvid-cli: --format: a picture on standard output needs its format: pdf, svg or png"},
        ErrorCase{"bad_size",
                  {"motor", "chart", "--motor", "MOTOR", "--load", "LOAD", "--output", "-", "--format", "svg", "--size",
                   "800by600"},
                  2,
                  "morvid-cli: --size: '800by600' is no size: give WIDTHxHEIGHT in pixels, as 800x600"},
        ErrorCase{"size_too_small",
                  {"motor", "chart", "--motor", "MOTOR", "--load", "LOAD", "--output", "-", "--format", "png", "--size",
                   "99x600"},
                  2,
                  "morvid-cli: --size: Number out of range (100 to 10000 each)"},
        ErrorCase{"bad_paper",
                  {"motor", "report", "--motor", "MOTOR", "--load", "LOAD", "--output", "r.pdf", "--paper", "A3"},
                  2,
                  "morvid-cli: --paper: 'A3' is not a choice: use A4 or Letter"},
        ErrorCase{"folder_missing",
                  {"motor", "chart", "--motor", "MOTOR", "--load", "LOAD", "--output", "MISSING"},
                  1,
                  "morvid-cli: MISSING was not saved: No such file or directory"},
        ErrorCase{"motor_missing",
                  {"motor", "report", "--motor", "none.mot", "--load", "LOAD", "--output", "-", "--format", "pdf"},
                  1,
                  "morvid-cli: none.mot: File not found"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace morvid
