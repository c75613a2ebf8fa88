#pragma once

// Paints a drawing of the core on any Qt paint device: the chart areas, the
// printer and its preview, PDF files, images and SVG files.  Texts are
// measured through QtTextMeasure on the device the drawing is painted on, so
// every text stands where its drawing put it.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QString>
#include <memory>
#include <optional>

#include "core/drawing/drawing.h"

class QPainter;
class QPaintDevice;

namespace morvid {

// Faces the windows and charts name that no Linux system has ("MS Sans
// Serif") are drawn in Arial's metric twin: the default fallback face is
// wider and would cut texts laid out for the named one.  Done once, before
// the first font is made.
void substituteMissingFaces();

// A fixed colour as Qt has it (black for a role).
QColor qtColour(const Colour& colour);

// The Qt font a drawing's font stands for; `surface` where it names the
// surface's own font.
QFont qtFont(const Font& font, const QFont& surface);

// How wide and high texts come out on one paint device.  On screens and
// images the widths are kept across measures, as charts lay out the same few
// dozen labels at every repaint.
class QtTextMeasure : public TextMeasure {
 public:
  // `surface`: the font a drawing's surface font stands for (a widget's own).
  explicit QtTextMeasure(const QPaintDevice* device, QFont surface = QFont());
  ~QtTextMeasure() override;
  QtTextMeasure(const QtTextMeasure&) = delete;
  QtTextMeasure& operator=(const QtTextMeasure&) = delete;

  int text_width(const Font& font, std::string_view text) const override;
  int line_height(const Font& font) const override;
  const QFont& surfaceFont() const { return surface_; }

 private:
  struct Current;
  const Current& current(const Font& font) const;

  const QPaintDevice* device_;
  QFont surface_;
  bool keepsWidths_ = false;
  mutable std::optional<Font> font_;
  mutable std::unique_ptr<Current> current_;
};

// What the roles and fixed colours of a drawing come out as.  On screen the
// roles are the palette's and fixed colours stand out from the drawing's
// ground through shownColour(); paper is white with black texts and shows
// fixed colours as given.
class SurfaceColours {
 public:
  static SurfaceColours screen(const QPalette& palette);
  static SurfaceColours paper();

  QColor role(ColourRole role) const;
  QColor resolve(const Colour& colour, ColourRole ground) const;

 private:
  QColor face_ = Qt::white;
  QColor faceText_ = Qt::black;
  std::optional<QPalette> palette_;  // screen only
};

// Paints every element in order, each polyline segment as its own line.
// Texts in the surface font take `surfaceFont`.
void paintDrawing(QPainter& painter, const Drawing& drawing, const SurfaceColours& colours,
                  const QFont& surfaceFont = QFont());

}  // namespace morvid
