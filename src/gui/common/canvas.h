#pragma once

// The small drawing surface that charts and reports draw on.  The same
// drawing code serves the screen, the printer and PDF files, and tests record
// exactly what was drawn.  Coordinates are device pixels; text is placed by
// its top-left corner.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

namespace morvid {

struct CanvasFont {
  QString name = QStringLiteral("Arial");
  int size = 10;  // points; scales with the device resolution
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QColor color = Qt::black;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual void setPen(const QColor& color, int width = 1, Qt::PenStyle style = Qt::SolidLine) = 0;
  virtual void setBrush(const QColor& color, Qt::BrushStyle style = Qt::SolidPattern) = 0;
  virtual void setFont(const CanvasFont& font) = 0;
  // Texts drawn after this stand on a box of `color`; an invalid colour (the
  // default) leaves the background as it is.
  virtual void setTextBackground(const QColor& color) = 0;
  virtual void moveTo(int x, int y) = 0;
  virtual void lineTo(int x, int y) = 0;
  virtual void textOut(int x, int y, const QString& text) = 0;
  virtual int textWidth(const QString& text) = 0;
  virtual int textHeight(const QString& text) = 0;
  // Fills the rectangle with the brush (no outline).
  virtual void fillRect(const QRect& rect) = 0;
  virtual QPoint penPos() const = 0;
};

// A canvas over a QPainter on any paint device: widget, image or printer.
class PainterCanvas : public TCanvas {
 public:
  explicit PainterCanvas(QPainter& painter);

  void setPen(const QColor& color, int width = 1, Qt::PenStyle style = Qt::SolidLine) override;
  void setBrush(const QColor& color, Qt::BrushStyle style = Qt::SolidPattern) override;
  void setFont(const CanvasFont& font) override;
  void setTextBackground(const QColor& color) override;
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void textOut(int x, int y, const QString& text) override;
  int textWidth(const QString& text) override;
  int textHeight(const QString& text) override;
  void fillRect(const QRect& rect) override;
  QPoint penPos() const override { return pos_; }

  QPainter& painter() { return painter_; }

 private:
  struct ShapedText;
  // The text laid out once in the painter's font on its device: charts
  // draw the same few dozen labels at every repaint, and laying out a text
  // costs more than drawing it.
  const ShapedText& shaped(const QString& text);
  bool drawsFromLayouts() const;

  QPainter& painter_;
  QString font_key_;  // the painter's font and resolution; empty: not known yet
  QPoint pos_;
  QColor font_color_ = Qt::black;
  QColor text_background_;  // invalid: none
  QBrush brush_ = QBrush(Qt::white);
};

// The font a canvas font stands for on a device.
QFont makeFont(const CanvasFont& font);

// Faces the windows and charts name that no Linux system has ("MS Sans
// Serif") are drawn in Arial's metric twin: the default fallback face is
// wider and would cut texts laid out for the named one.  Done once, before
// the first font is made.
void substituteMissingFaces();

}  // namespace morvid
