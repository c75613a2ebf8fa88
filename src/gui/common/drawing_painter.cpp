/*
 * Maps the core's drawing model onto Qt. Fonts, colours and pen styles are converted here.
 * QtTextMeasure answers a layout's text widths and line heights. paintDrawing walks the elements
 * with a visitor that keeps the painter's pen and font between elements and changes them only when
 * an element needs another. Two static caches, one of widths and one of prepared static texts, are
 * shared by every measure and painter; they are keyed by font, device resolution and text, and
 * each is emptied whole when it reaches kMostTexts.
 */
#include "gui/common/drawing_painter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>

#include "gui/common/colours.h"

namespace morvid {

void substituteMissingFaces() {
  // The static initialiser registers the substitutions once per run; later calls only read the
  // flag.
  static const bool done = [] {
    for (const char* face : {"MS Sans Serif", "MS Shell Dlg"})
      QFont::insertSubstitutions(QLatin1String(face), {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return true;
  }();
  (void)done;
}

QColor qtColour(const Colour& colour) {
  const Rgb* rgb = colour.rgb();
  // A colour holds either a fixed RGB or a role. A role has no rgb and comes out black here.
  return rgb ? QColor(rgb->red, rgb->green, rgb->blue) : QColor(Qt::black);
}

QFont qtFont(const Font& f, const QFont& surface) {
  if (f.is_surface_font()) return surface;
  substituteMissingFaces();
  QFont font(QString::fromStdString(f.face));
  // Point sizes of 0 or below become 1.
  font.setPointSize(f.points > 0 ? f.points : 1);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

namespace {

QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The font and the device's resolution, as a prefix of a text's key.
QString fontKey(const QFont& font, const QPaintDevice* device) {
  // A null device gives 0x0. The trailing separator ends the prefix, so font and text cannot run
  // together in the key.
  return font.key() + QLatin1Char('@') + QString::number(device ? device->logicalDpiX() : 0) + QLatin1Char('x') +
         QString::number(device ? device->logicalDpiY() : 0) + QLatin1Char('\x1f');
}

// Shared by every measure and painter of the run; bounded, as a program that
// draws many different texts would otherwise keep each one.
constexpr qsizetype kMostTexts = 2048;

template <class T>
void makeRoom(QHash<QString, T>& cache) {
  // Clearing the whole cache at the limit keeps it bounded without tracking use; later texts fill
  // it again.
  if (cache.size() >= kMostTexts) cache.clear();
}

bool keepsLayouts(const QPaintDevice* device) {
  // Screens and images draw the same labels again and again; a printer or
  // PDF page mostly draws texts once.
  if (!device) return false;
  const int type = device->devType();
  return type == QInternal::Widget || type == QInternal::Image || type == QInternal::Pixmap;
}

}  // namespace

struct QtTextMeasure::Current {
  QFont font;
  QFontMetrics metrics;
  QString key;
};

QtTextMeasure::QtTextMeasure(const QPaintDevice* device, QFont surface)
    : device_(device), surface_(std::move(surface)), keepsWidths_(keepsLayouts(device)) {}

QtTextMeasure::~QtTextMeasure() = default;

const QtTextMeasure::Current& QtTextMeasure::current(const Font& font) const {
  // Font, metrics and key are rebuilt only when the font differs from the one last asked for, so a
  // run of texts in one font reuses them. The mutable members let this happen inside const
  // methods.
  if (!font_ || !(*font_ == font)) {
    QFont qfont = qtFont(font, surface_);
    QFontMetrics metrics = device_ ? QFontMetrics(qfont, const_cast<QPaintDevice*>(device_)) : QFontMetrics(qfont);
    // The key is built only when widths are kept, as only the width cache uses it.
    current_ = std::make_unique<Current>(Current{qfont, metrics, keepsWidths_ ? fontKey(qfont, device_) : QString()});
    font_ = font;
  }
  return *current_;
}

int QtTextMeasure::text_width(const Font& font, std::string_view text) const {
  const Current& c = current(font);
  // Printer and PDF devices measure each text every time.
  if (!keepsWidths_) return c.metrics.horizontalAdvance(qtText(text));
  static QHash<QString, int> widths;
  const QString shown = qtText(text);
  // For example, the prefix for one font at 96x96 followed by "Torque" names that label's width
  // for every later measure with the same font and resolution.
  const QString key = c.key + shown;
  auto found = widths.constFind(key);
  if (found != widths.constEnd()) return *found;
  // Room is made before the insert, so a clear never drops the width just measured.
  makeRoom(widths);
  return *widths.insert(key, c.metrics.horizontalAdvance(shown));
}

int QtTextMeasure::line_height(const Font& font) const { return current(font).metrics.height(); }

// Face is the palette's button colour and face text its window text. The palette is kept so
// resolve can adapt fixed colours.
SurfaceColours SurfaceColours::screen(const QPalette& palette) {
  SurfaceColours c;
  c.face_ = palette.color(QPalette::Button);
  c.faceText_ = palette.color(QPalette::WindowText);
  c.palette_ = palette;
  return c;
}

SurfaceColours SurfaceColours::paper() { return SurfaceColours(); }

QColor SurfaceColours::role(ColourRole role) const {
  switch (role) {
    case ColourRole::Face:
      return face_;
    case ColourRole::FaceText:
      return faceText_;
    case ColourRole::Paper:
      return Qt::white;
  }
  return Qt::white;
}

QColor SurfaceColours::resolve(const Colour& colour, ColourRole ground) const {
  // A role gives the role's colour unchanged; only fixed colours are adapted. Once the role check
  // fails, rgb() is taken to be non-null.
  if (const ColourRole* r = colour.colour_role()) return role(*r);
  const Rgb& rgb = *colour.rgb();
  const QColor fixed(rgb.red, rgb.green, rgb.blue);
  // Paper stays light on every surface.
  if (!palette_ || ground == ColourRole::Paper) return fixed;
  // The fixed colour is measured against the ground's colour. For example, navy on the face of a
  // dark palette comes out as the nearest lighter navy that reaches the readable contrast.
  return shownColour(fixed, role(ground), *palette_);
}

namespace {

Qt::PenStyle qtStyle(LineStyle style) {
  switch (style) {
    case LineStyle::Solid:
      return Qt::SolidLine;
    case LineStyle::Dash:
      return Qt::DashLine;
    case LineStyle::Dot:
      return Qt::DotLine;
  }
  return Qt::SolidLine;
}

class ElementPainter {
 public:
  ElementPainter(QPainter& painter, const Drawing& drawing, const SurfaceColours& colours, const QFont& surface)
      : painter_(painter), ground_(drawing.ground), colours_(colours), surface_(surface) {
    const QPaintEngine* engine = painter_.paintEngine();
    // The laid-out texts are kept for the raster engine (screen and images)
    // only: a printer or PDF page would lay each one out again to draw it.
    fromLayouts_ = engine && engine->type() == QPaintEngine::Raster;
  }

  void operator()(const Polyline& line) {
    // Curves and ticks come in runs of one pen: the painter is told once.
    if (!linePen_ || !(*linePen_ == line.pen)) {
      QPen pen(colours_.resolve(line.pen.colour, ground_));
      pen.setWidth(line.pen.width);
      pen.setStyle(qtStyle(line.pen.style));
      linePen_ = line.pen;
      qtLinePen_ = pen;
      // A new line pen also ends any text colour, so the next text sets its pen again.
      textColour_.reset();
      painter_.setPen(pen);
    } else if (textColour_) {
      textColour_.reset();
      painter_.setPen(qtLinePen_);
    }
    // Points are joined pairwise: n points give n−1 lines, and one point or none draws nothing.
    for (std::size_t i = 1; i < line.points.size(); ++i)
      painter_.drawLine(QPoint(line.points[i - 1].x, line.points[i - 1].y), QPoint(line.points[i].x, line.points[i].y));
  }

  void operator()(const FilledRect& fill) {
    painter_.fillRect(QRect(fill.rect.x, fill.rect.y, fill.rect.width, fill.rect.height),
                      QBrush(colours_.resolve(fill.fill, ground_)));
  }

  void operator()(const Text& text) {
    useFont(text.font);
    const QString shown = qtText(text.text);
    const QPoint at(text.top_left.x, text.top_left.y);
    // The box is filled here rather than by the painter's opaque background
    // mode, which draws the same box at twice the cost of the text itself.
    if (text.background)
      painter_.fillRect(QRect(at.x(), at.y(), text.width, lineHeight_), colours_.resolve(*text.background, ground_));
    // The pen is set only when this text's colour differs from the last text's. After a line it is
    // always set, because the line cleared textColour_.
    if (!textColour_ || !(*textColour_ == text.colour)) {
      painter_.setPen(colours_.resolve(text.colour, ground_));
      textColour_ = text.colour;
    }
    // A static text is placed by its top-left corner, while drawText takes the baseline; that is
    // why the other path adds ascent_.
    if (fromLayouts_)
      painter_.drawStaticText(at, laidOut(shown));
    else
      painter_.drawText(QPoint(at.x(), at.y() + ascent_), shown);
  }

 private:
  // A font change clears fontKey_, so laidOut rebuilds the key on its next use. Line height and
  // ascent are read once per font.
  void useFont(const Font& font) {
    if (font_ && *font_ == font) return;
    painter_.setFont(qtFont(font, surface_));
    font_ = font;
    fontKey_.clear();
    const QFontMetrics metrics = painter_.fontMetrics();
    lineHeight_ = metrics.height();
    ascent_ = metrics.ascent();
  }

  const QStaticText& laidOut(const QString& text) {
    static QHash<QString, QStaticText> cache;
    // The key is built lazily, only for the first laid-out text after a font change.
    if (fontKey_.isEmpty()) fontKey_ = fontKey(painter_.font(), painter_.device());
    const QString key = fontKey_ + text;
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    makeRoom(cache);
    QStaticText shape(text);
    shape.setTextFormat(Qt::PlainText);
    shape.setPerformanceHint(QStaticText::AggressiveCaching);
    shape.prepare(painter_.transform(), painter_.font());
    return *cache.insert(key, std::move(shape));
  }

  // These are references: the painter, colours and surface font must outlive this object, which
  // paintDrawing ensures by keeping it local.
  QPainter& painter_;
  ColourRole ground_;
  const SurfaceColours& colours_;
  const QFont& surface_;
  bool fromLayouts_ = false;
  std::optional<Font> font_;
  QString fontKey_;
  int lineHeight_ = 0;
  int ascent_ = 0;
  // The painter's pen: the last line's, or a text colour when set.
  std::optional<Pen> linePen_;
  QPen qtLinePen_;
  std::optional<Colour> textColour_;
};

}  // namespace

void paintDrawing(QPainter& painter, const Drawing& drawing, const SurfaceColours& colours, const QFont& surfaceFont) {
  // One visitor serves the whole drawing, so its pen and font state carry from element to element
  // in order.
  ElementPainter paint(painter, drawing, colours, surfaceFont);
  for (const DrawnElement& element : drawing.elements) std::visit(paint, element);
}

}  // namespace morvid
