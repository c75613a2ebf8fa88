#pragma once

// What a chart or a report page shows, described once and painted by any
// surface: the windows and the printer through Qt, the command line and
// Python through cairo.  A drawing is made for one surface, in that
// surface's device units, because its layout depends on how wide the
// surface sets each text; the maker measures texts through `TextMeasure`,
// so a painter that measures alike puts every text where the maker meant.
//
// Texts are UTF-8 and placed by their top-left corner.  Lines are cosmetic
// pixels: a line of width w is w device units wide on every surface.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvid {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colours a surface decides: on screen the palette in force, on paper
// the light defaults.
enum class ColourRole {
  Face,      // a chart's background: the window's button face
  FaceText,  // texts and labels on the face
  Paper,     // a report page's background
};

// A colour is fixed (the curves' red, a frame's black) or taken from the
// surface.  A fixed colour on a dark screen is lightened against the
// drawing's ground by the program's one mapping; paper is always light and
// shows fixed colours as given.
struct Colour {
  std::variant<Rgb, ColourRole> value = Rgb{};
  static Colour fixed(Rgb rgb) { return Colour{rgb}; }
  static Colour fixed(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { return Colour{Rgb{red, green, blue}}; }
  static Colour role(ColourRole role) { return Colour{role}; }
  const Rgb* rgb() const { return std::get_if<Rgb>(&value); }
  const ColourRole* colour_role() const { return std::get_if<ColourRole>(&value); }
  friend bool operator==(const Colour&, const Colour&) = default;
};

namespace drawing_colour {
inline const Colour black = Colour::fixed(0, 0, 0);
inline const Colour white = Colour::fixed(255, 255, 255);
inline const Colour red = Colour::fixed(255, 0, 0);
inline const Colour blue = Colour::fixed(0, 0, 255);
inline const Colour navy = Colour::fixed(0, 0, 128);
inline const Colour dark_green = Colour::fixed(0, 128, 0);
}  // namespace drawing_colour

enum class LineStyle { Solid, Dash, Dot };

struct Pen {
  Colour colour = drawing_colour::black;
  int width = 1;  // device units
  LineStyle style = LineStyle::Solid;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// A font as the program names it; each surface finds the face (with its
// metric twin where the named face is missing).  The size is in points and
// scales with the surface's resolution.  An empty face stands for the
// surface's own font (a window's font on screen), whatever the size and
// style say: a chart on screen labels its scales in the window's font, which
// may be set in pixels.
struct Font {
  std::string face = "Arial";
  int points = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
  bool is_surface_font() const { return face.empty(); }
};

// The surface's own font (see Font).
inline Font surface_font() { return Font{.face = {}}; }

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Straight segments joined end to end in one pen.  Each segment is painted
// as its own line, so a polyline looks exactly as the same segments drawn
// one by one.
struct Polyline {
  std::vector<Point> points;
  Pen pen;
};

struct FilledRect {
  Rect rect;
  Colour fill;
};

struct Text {
  Point top_left;
  std::string text;
  Font font;
  Colour colour;
  // When set, the text stands on a box of this colour, as wide as the text
  // and as high as the font's line.
  std::optional<Colour> background;
  int width = 0;  // as measured when the drawing was made
};

using DrawnElement = std::variant<Polyline, FilledRect, Text>;

struct Drawing {
  int width = 0;   // device units
  int height = 0;  // device units
  // What fixed colours stand on: the face for a chart on screen, paper for
  // a report.
  ColourRole ground = ColourRole::Paper;
  std::vector<DrawnElement> elements;
};

// How wide and high a surface sets a text, in its device units.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int text_width(const Font& font, std::string_view text) const = 0;
  // The height of the font's line (ascent + descent), the same for every
  // text in one font.
  virtual int line_height(const Font& font) const = 0;
};

// Makes a drawing the way the charts and reports are laid out: a pen that
// moves and draws to, a current font and text colour, texts placed by their
// top-left corner that move the pen to their end.
class DrawingBuilder {
 public:
  DrawingBuilder(Drawing& drawing, const TextMeasure& measure);

  void set_pen(const Colour& colour, int width = 1, LineStyle style = LineStyle::Solid);
  void set_brush(const Colour& colour) { brush_ = colour; }
  void set_font(const Font& font, const Colour& colour = drawing_colour::black);
  void set_text_colour(const Colour& colour) { text_colour_ = colour; }
  // Texts drawn after this stand on a box of the colour; nullopt: none.
  void set_text_background(std::optional<Colour> colour) { text_background_ = std::move(colour); }

  void move_to(int x, int y);
  void line_to(int x, int y);
  // A polyline from its first point through the rest (nothing for none).
  void polyline(const std::vector<Point>& points);
  void text_out(int x, int y, std::string_view text);
  void fill_rect(const Rect& rect);

  int text_width(std::string_view text) const;
  int text_height() const;
  Point pen_position() const { return position_; }
  const Font& font() const { return font_; }

 private:
  Drawing& drawing_;
  const TextMeasure& measure_;
  Pen pen_;
  Colour brush_ = drawing_colour::white;
  Font font_;
  Colour text_colour_ = drawing_colour::black;
  std::optional<Colour> text_background_;
  Point position_;
  // Whether the last element is the polyline a line_to may continue.
  bool drawing_line_ = false;
};

}  // namespace morvid
