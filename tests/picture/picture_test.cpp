/*
 * Checks that drawings turn into pictures: PNG pixels are decoded through cairo, SVG elements are
 * read through expat, and PDF text is read back by running pdftotext. sample_drawing places one
 * element of each kind at known coordinates, and one static rendering of it serves every pixel
 * case. Further tests cover paper colours, resolution and sheet placement, page-count rules, UTF-8
 * repair, font matching, text measurement, picking a format from a path's extension, and writing
 * to a file or to standard output.
 */
#include <cairo.h>
#include <expat.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/common/errors.h"
#include "picture/cairo_painter.h"
#include "picture/cairo_text_measure.h"
#include "picture/picture_file.h"
#include "support/tempdir.h"

namespace morvid {

// A colour as a failure shows it.
void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "rgb(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << ")";
}

namespace picture {
namespace {

using testing::TempDir;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kYellow{255, 255, 0};

// A drawing of 100 x 80 units at 96 units an inch, every kind of element at
// a known place.
Drawing sample_drawing() {
  // The Face ground shows as white on paper (see the paper colour test), which is why every pixel
  // not covered by an element is expected to be white.
  Drawing d;
  d.width = 100;
  d.height = 80;
  d.ground = ColourRole::Face;
  d.elements.emplace_back(
      FilledRect{.rect = {.x = 10, .y = 10, .width = 20, .height = 20}, .fill = Colour::fixed(kBlue)});
  // A curve: a horizontal run, then a diagonal, as the chart's segments are.
  d.elements.emplace_back(Polyline{.points = {{0, 50}, {40, 50}, {60, 70}},
                                   .pen = Pen{.colour = Colour::fixed(kRed), .width = 1, .style = LineStyle::Solid}});
  // A width of 3 centred on x=70 is expected to cover pixels 69, 70 and 71.
  d.elements.emplace_back(Polyline{.points = {{70, 0}, {70, 79}},
                                   .pen = Pen{.colour = Colour::fixed(kGreen), .width = 3, .style = LineStyle::Solid}});
  d.elements.emplace_back(Polyline{.points = {{0, 75}, {40, 75}},
                                   .pen = Pen{.colour = Colour::fixed(kBlue), .width = 1, .style = LineStyle::Dash}});
  d.elements.emplace_back(Polyline{.points = {{0, 78}, {40, 78}},
                                   .pen = Pen{.colour = Colour::fixed(kRed), .width = 1, .style = LineStyle::Dot}});
  // The background is expected to span x=75 to 94, its 20 units, whatever width the two letters
  // take.
  d.elements.emplace_back(Text{.top_left = {75, 20},
                               .text = "Ab",
                               .font = Font{},
                               .colour = Colour::role(ColourRole::FaceText),
                               .background = Colour::fixed(kYellow),
                               .width = 20});
  return d;
}

// Pixels are stored row by row as 0xRRGGBB; at() requires x and y to lie inside the image.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  Rgb at(int x, int y) const {
    const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
    return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
  }
};

// cairo reads PNG data only through a C callback, so the bytes and the read position travel in a
// Reader passed as the closure, and the lambda captures nothing so that it converts to a function
// pointer.
Image decode_png(const std::string& bytes) {
  struct Reader {
    const std::string& bytes;
    std::size_t at = 0;
  } reader{bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // A read past the end of the bytes reports a read error instead of copying beyond the
        // string.
        if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->bytes.data() + r->at, length, data);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &reader);
  // EXPECT rather than ASSERT, because a function that returns a value cannot hold an ASSERT.
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  Image image;
  image.width = cairo_image_surface_get_width(surface);
  image.height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.pixels.push_back(*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF);
  cairo_surface_destroy(surface);
  return image;
}

struct PixelCase {
  const char* name;
  int x;
  int y;
  Rgb colour;
};

class PngPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PngPixels, HoldTheElementsColours) {
  // Rendered once for all pixel cases. At 96 units an inch, with the size asserted as 100 × 80,
  // one unit is one pixel, so each case's coordinates are drawing coordinates.
  static const Image image = [] {
    const CairoTextMeasure measure(96);
    return decode_png(render_pages({sample_drawing()}, PictureFormat::Png, measure));
  }();
  ASSERT_EQ(image.width, 100);
  ASSERT_EQ(image.height, 80);
  EXPECT_EQ(image.at(GetParam().x, GetParam().y), GetParam().colour);
}

// Lines lie on their coordinates' pixels, square-ended and unsmoothed as the
// windows draw them; a dash is four widths and a gap two, a dot one and two.
INSTANTIATE_TEST_SUITE_P(
    Picture, PngPixels,
    ::testing::Values(PixelCase{"box_inside", 15, 15, kBlue}, PixelCase{"box_last_pixel", 29, 29, kBlue},
                      PixelCase{"box_ends", 30, 30, kWhite}, PixelCase{"face_is_paper_white", 5, 5, kWhite},
                      PixelCase{"curve_start", 0, 50, kRed}, PixelCase{"curve_run", 20, 50, kRed},
                      PixelCase{"curve_corner", 40, 50, kRed}, PixelCase{"curve_diagonal", 50, 60, kRed},
                      PixelCase{"curve_end", 60, 70, kRed}, PixelCase{"below_curve", 20, 51, kWhite},
                      PixelCase{"above_curve", 20, 49, kWhite}, PixelCase{"wide_line_left", 69, 40, kGreen},
                      PixelCase{"wide_line_middle", 70, 40, kGreen}, PixelCase{"wide_line_right", 71, 40, kGreen},
                      PixelCase{"beside_wide_line", 72, 40, kWhite}, PixelCase{"dash_on", 3, 75, kBlue},
                      PixelCase{"dash_gap", 4, 75, kWhite}, PixelCase{"dash_gap_end", 5, 75, kWhite},
                      PixelCase{"next_dash", 6, 75, kBlue}, PixelCase{"dot", 0, 78, kRed},
                      PixelCase{"dot_gap", 1, 78, kWhite}, PixelCase{"dot_gap_end", 2, 78, kWhite},
                      PixelCase{"next_dot", 3, 78, kRed}, PixelCase{"text_background", 75, 20, kYellow},
                      PixelCase{"text_background_end", 94, 20, kYellow},
                      PixelCase{"past_text_background", 95, 20, kWhite}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Picture, PaperShowsRolesLightAndFixedColoursAsGiven) {
  EXPECT_EQ(paper_colour(Colour::role(ColourRole::Face)), kWhite);
  EXPECT_EQ(paper_colour(Colour::role(ColourRole::Paper)), kWhite);
  // Paper shows the text role as black.
  EXPECT_EQ(paper_colour(Colour::role(ColourRole::FaceText)), (Rgb{0, 0, 0}));
  EXPECT_EQ(paper_colour(Colour::fixed(kGreen)), kGreen);
}

// 600 × 300 units at 600 an inch is 1 × 0.5 inch, which at 100 pixels an inch is 100 × 50 pixels;
// the red fill starting at unit 300 therefore starts at pixel 50.
TEST(Picture, PngOfAPageAtAPrintersResolutionIsMadeAtTheAskedResolution) {
  Drawing page;
  page.width = 600;
  page.height = 300;
  page.elements.emplace_back(
      FilledRect{.rect = {.x = 300, .y = 0, .width = 300, .height = 300}, .fill = Colour::fixed(kRed)});
  const CairoTextMeasure measure(600);
  const Image image = decode_png(render_pages({page}, PictureFormat::Png, measure,
                                              {.png_pixels_per_inch = 100, .title = "", .sheet = std::nullopt}));
  EXPECT_EQ(image.width, 100);
  EXPECT_EQ(image.height, 50);
  EXPECT_EQ(image.at(49, 25), kWhite);
  EXPECT_EQ(image.at(50, 25), kRed);
}

// A report's printable area stands on its sheet at the margins, the rest of
// the sheet white.
TEST(Picture, APageStandsOnItsSheetAtItsMargins) {
  Drawing page;
  page.width = 100;
  page.height = 80;
  page.elements.emplace_back(
      FilledRect{.rect = {.x = 0, .y = 0, .width = 100, .height = 80}, .fill = Colour::fixed(kRed)});
  const CairoTextMeasure measure(96);
  // A 100 × 80 page set 30 in and 20 down on a 200 × 150 sheet covers pixels 30 to 129 across and
  // 20 to 99 down, which are the edges the checks probe.
  const Image image = decode_png(render_pages(
      {page}, PictureFormat::Png, measure,
      {.png_pixels_per_inch = 96, .title = "", .sheet = Sheet{.width = 200, .height = 150, .left = 30, .top = 20}}));
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 150);
  EXPECT_EQ(image.at(29, 50), kWhite);
  EXPECT_EQ(image.at(30, 20), kRed);
  EXPECT_EQ(image.at(129, 99), kRed);
  EXPECT_EQ(image.at(130, 99), kWhite);
  EXPECT_EQ(image.at(60, 100), kWhite);
}

// Every element of an SVG with its attributes, read by a real XML parser.
struct SvgElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  // An attribute the element lacks reads as an empty string.
  std::string attribute(const std::string& key) const {
    for (const auto& [k, v] : attributes)
      if (k == key) return v;
    return "";
  }
};

// Collects only start tags, with their attributes, in document order; text content is ignored. The
// handler lambda captures nothing and reaches the list through the parser's user data.
std::vector<SvgElement> parse_svg(const std::string& svg) {
  std::vector<SvgElement> elements;
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetUserData(parser, &elements);
  XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attributes) {
    SvgElement e{.name = name, .attributes = {}};
    for (int i = 0; attributes[i] != nullptr; i += 2) e.attributes.emplace_back(attributes[i], attributes[i + 1]);
    static_cast<std::vector<SvgElement>*>(data)->push_back(std::move(e));
  });
  // The final argument 1 marks this as the whole document, so unclosed elements are reported as
  // errors.
  const XML_Status status = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1);
  // The error text is read before the parser is freed and thrown only after it is freed, so the
  // parser is released on both paths.
  const std::string error = status == XML_STATUS_OK ? "" : XML_ErrorString(XML_GetErrorCode(parser));
  XML_ParserFree(parser);
  if (!error.empty()) throw std::runtime_error("not XML: " + error);
  return elements;
}

TEST(Picture, SvgIsXmlOfTheDrawingsSizeWithEverySegmentAtItsCoordinates) {
  const CairoTextMeasure measure(96);
  const std::vector<SvgElement> svg = parse_svg(render_pages({sample_drawing()}, PictureFormat::Svg, measure));
  ASSERT_FALSE(svg.empty());
  EXPECT_EQ(svg.front().name, "svg");
  EXPECT_EQ(svg.front().attribute("width"), "100px");
  EXPECT_EQ(svg.front().attribute("height"), "80px");
  std::vector<std::string> red_paths;
  for (const SvgElement& e : svg)
    if (e.name == "path" && e.attribute("style").find("stroke:rgb(100%,0%,0%)") != std::string::npos)
      red_paths.push_back(e.attribute("d"));
  // The curve's two segments and the dotted line, each on its own.
  EXPECT_EQ(red_paths, (std::vector<std::string>{"M 0 50 L 40 50 ", "M 40 50 L 60 70 ", "M 0 78 L 40 78 "}));
}

// Writes the PDF to a temporary file and reads pdftotext's output from standard output ("-"). When
// the tool cannot be started, the returned message makes the following finds fail with that
// message shown.
std::string pdf_text(const std::string& pdf) {
  TempDir dir;
  const std::string path = dir.file("page.pdf");
  std::ofstream(path, std::ios::binary) << pdf;
  std::string text;
  FILE* pipe = ::popen(("pdftotext -layout '" + path + "' -").c_str(), "r");
  if (pipe == nullptr) return "pdftotext did not run";
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) text.append(buffer.data(), n);
  ::pclose(pipe);
  return text;
}

Drawing text_page(const CairoTextMeasure& measure, const std::string& line) {
  Drawing page;
  page.width = 4961;  // A4 at 600 an inch
  page.height = 7016;
  // Text is placed through DrawingBuilder with the same 600-an-inch measure the PDF renders with,
  // one inch in from the top left corner.
  DrawingBuilder builder(page, measure);
  builder.set_font(Font{.face = "Times New Roman", .points = 12, .bold = false, .italic = false, .underline = false});
  builder.text_out(600, 600, line);
  return page;
}

TEST(Picture, PdfPagesReadBackAsTheirTexts) {
  const CairoTextMeasure measure(600);
  const std::string pdf =
      render_pages({text_page(measure, "Motor Start Current: 6.5 \xC3\x97 FLC"), text_page(measure, "Second page")},
                   PictureFormat::Pdf, measure, {.png_pixels_per_inch = 96, .title = "Report", .sheet = std::nullopt});
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  const std::string text = pdf_text(pdf);
  const std::size_t first = text.find("Motor Start Current: 6.5 \xC3\x97 FLC");
  // pdftotext separates pages with a form feed, so each text's position against the first one
  // shows which page it landed on.
  const std::size_t page_break = text.find('\f');
  const std::size_t second = text.find("Second page");
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(second, std::string::npos) << text;
  EXPECT_LT(first, page_break);
  EXPECT_GT(second, page_break);
}

// SVG and PNG hold one page each, and PDF refuses an empty list of pages.
TEST(Picture, OnePageFormatsRefuseSeveralPages) {
  const CairoTextMeasure measure(96);
  for (const PictureFormat format : {PictureFormat::Svg, PictureFormat::Png})
    EXPECT_THROW(render_pages({sample_drawing(), sample_drawing()}, format, measure), std::invalid_argument);
  EXPECT_THROW(render_pages({}, PictureFormat::Pdf, measure), std::invalid_argument);
}

TEST(Picture, BadUtf8InATextIsReplacedNotTheWholePictureLost) {
  Drawing d = sample_drawing();
  // The text is the last element of sample_drawing, so only its string is replaced.
  std::get<Text>(d.elements.back()).text = "A\xFF\xC3";
  const CairoTextMeasure measure(96);
  const Image image = decode_png(render_pages({d}, PictureFormat::Png, measure));
  // Pixels of the box and of the text's background prove that the rest of the picture was still
  // drawn.
  EXPECT_EQ(image.at(15, 15), kBlue);
  EXPECT_EQ(image.at(75, 20), kYellow);
}

struct Utf8Case {
  const char* name;
  std::string text;
  std::string valid;
};

class ValidUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8, KeepsTextAndReplacesWhatIsNone) { EXPECT_EQ(valid_utf8_text(GetParam().text), GetParam().valid); }

// Valid sequences of one to four bytes pass through unchanged. In the other cases, each byte that
// is not part of a valid sequence becomes one replacement sequence of its own: the cut-short pair
// gives two, the overlong pair gives two, and the three surrogate bytes give three.
INSTANTIATE_TEST_SUITE_P(Picture, ValidUtf8,
                         ::testing::Values(Utf8Case{"ascii", "Speed (%)", "Speed (%)"},
                                           Utf8Case{"two_and_three_bytes",
                                                    "\xC2\xB0"
                                                    "C \xE2\x82\xAC",
                                                    "\xC2\xB0"
                                                    "C \xE2\x82\xAC"},
                                           Utf8Case{"four_bytes", "\xF0\x9F\x94\x8C", "\xF0\x9F\x94\x8C"},
                                           Utf8Case{"windows_1252_byte", "30\xB0", "30\xEF\xBF\xBD"},
                                           Utf8Case{"cut_short", "a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
                                           Utf8Case{"overlong_slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                                           Utf8Case{"surrogate", "\xED\xA0\x80",
                                                    "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The windows' faces, or their metric twins: never a face of other widths
// (fontconfig's own choice for an unknown face is DejaVu Sans).
TEST(Picture, FacesAreTheWindowsOrTheirMetricTwins) {
  // Every font attribute other than the face is held fixed, so only the face decides the match.
  const auto family = [](const char* face) {
    return matched_family(Font{.face = face, .points = 10, .bold = false, .italic = false, .underline = false});
  };
  // Streaming the matched family makes a failure show which face was actually chosen.
  EXPECT_TRUE(family("Arial") == "Arial" || family("Arial") == "Liberation Sans") << family("Arial");
  EXPECT_TRUE(family("MS Sans Serif") == "Arial" || family("MS Sans Serif") == "Liberation Sans")
      << family("MS Sans Serif");
  EXPECT_TRUE(family("Times New Roman") == "Times New Roman" || family("Times New Roman") == "Liberation Serif")
      << family("Times New Roman");
}

TEST(Picture, TextsMeasureInTheSurfacesUnits) {
  const Font font{.face = "Arial", .points = 12, .bold = false, .italic = false, .underline = false};
  const CairoTextMeasure screen(96);
  const CairoTextMeasure printer(600);
  // 12 points at 96 an inch are 16 units: a line is a little more.
  EXPECT_GE(screen.line_height(font), 16);
  EXPECT_LE(screen.line_height(font), 20);
  const int wide = screen.text_width(font, "Full-load current");
  EXPECT_GT(wide, screen.text_width(font, "Full"));
  // At 600 an inch widths scale by 600 / 96 = 6.25, allowing one screen unit of rounding after
  // scaling.
  EXPECT_NEAR(printer.text_width(font, "Full-load current"), wide * 600.0 / 96, 600.0 / 96);
  const Font bold{.face = "Arial", .points = 12, .bold = true, .italic = false, .underline = false};
  EXPECT_GT(screen.text_width(bold, "Full-load current"), wide);
  // The surface's own font is the windows' one, 12 pixels of Arial.
  const Font windows{.face = "Arial", .points = 9, .bold = false, .italic = false, .underline = false};
  // 9 points at 96 an inch are 9 × 96 / 72 = 12 pixels, the surface font's size.
  EXPECT_EQ(screen.text_width(surface_font(), "Speed (%)"), screen.text_width(windows, "Speed (%)"));
  EXPECT_EQ(screen.line_height(surface_font()), screen.line_height(windows));
}

struct PathCase {
  const char* path;
  std::optional<PictureFormat> format;
};

class FormatOfPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(FormatOfPath, ComesFromTheExtension) { EXPECT_EQ(picture_format_of_path(GetParam().path), GetParam().format); }

// The extension is matched without regard to case; a folder named like a picture, an unknown
// extension, no extension and "-" give no format.
INSTANTIATE_TEST_SUITE_P(Picture, FormatOfPath,
                         ::testing::Values(PathCase{"report.pdf", PictureFormat::Pdf},
                                           PathCase{"CHART.SVG", PictureFormat::Svg},
                                           PathCase{"out/chart.Png", PictureFormat::Png},
                                           PathCase{"chart.jpeg", std::nullopt}, PathCase{"chart", std::nullopt},
                                           PathCase{"charts.svg/chart", std::nullopt}, PathCase{"-", std::nullopt}));

TEST(Picture, WritesAFileWholeOrStandardOutput) {
  TempDir dir;
  const std::string path = dir.file("chart.svg");
  std::ostringstream out;
  // A real path goes to the file, and the stream stays empty.
  write_picture(path, "<svg/>", out);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<svg/>");
  EXPECT_EQ(out.str(), "");
  // "-" sends the picture to the given stream instead.
  write_picture("-", "<svg/>", out);
  EXPECT_EQ(out.str(), "<svg/>");
  // Only the picture is left in the folder: no temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")), {}), 1);
}

TEST(Picture, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  TempDir dir;
  std::ostringstream out;
  // The folder "missing" does not exist, so the file cannot be opened for writing.
  const std::string path = dir.file("missing/chart.png");
  try {
    write_picture(path, "x", out);
    FAIL() << "written";
  } catch (const InOutError& e) {
    // The error must name the path so that the user sees which file failed.
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace picture
}  // namespace morvid
