#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "core/drawing/drawing.h"
#include "gui/common/drawing_painter.h"

namespace morvid {

class TPaintArea;

// A drawing as the painter would paint it, told as the drawing operations
// that paint it (pens, brushes and fonts as they change, moves, lines,
// texts and fills), each colour as the surface shows it.  Its measure sets
// texts as a device of the given resolution would, in the faces the
// painter uses, with Arial 10 as the surface's own font.
class RecordedDrawing {
 public:
  enum class Op { Pen, Brush, Font, MoveTo, LineTo, Text, Fill };
  struct Pen {
    QColor color = Qt::black;
    int width = 1;
    Qt::PenStyle style = Qt::SolidLine;
  };
  struct Brush {
    QColor color = Qt::white;
    Qt::BrushStyle style = Qt::SolidPattern;
  };
  struct Entry {
    Op op = Op::Pen;
    QPoint at{};              // MoveTo, LineTo, Text: the point; LineTo: the end
    QPoint from{};            // LineTo: the start
    QString text{};           // Text; Font: the name
    QColor color{};           // Pen, Brush; Font and Text: the text colour
    int size = 0;             // Pen: width; Font and Text: the point size
    bool bold = false;        // Font, Text
    bool italic = false;      // Font, Text
    QColor textBackground{};  // Text: its background box (invalid: none)
    QRect rect{};             // Fill
    Pen pen{};                // the pen in force (LineTo: the line's pen)
    Brush brush{};            // the brush in force (Fill: the fill's brush)
  };

  explicit RecordedDrawing(int dpi = 96);
  ~RecordedDrawing();

  const TextMeasure& measure() const { return *measure_; }
  // Adds the drawing's elements in the colours of `colours`.
  void record(const Drawing& drawing, const SurfaceColours& colours);
  // The area's drawing at its size, on screen under its palette.
  void recordArea(const TPaintArea& area);

  const QVector<Entry>& entries() const { return entries_; }
  // The drawings recorded, in order.
  const QVector<Drawing>& drawings() const { return drawings_; }
  // The texts drawn, in order.
  QStringList texts() const;
  // The first Text entry whose text equals `text`, or nullptr.
  const Entry* findText(const QString& text) const;
  // The lines drawn, in order.
  QVector<Entry> lines() const;
  // A text's width and the line height in the last font set, as the
  // measure gives them.
  int textWidth(const QString& text) const;
  int textHeight(const QString& text = {}) const;
  // Measures in `font` from now on (until the next drawing sets one).
  void setFont(const Font& font) { font_ = font; }
  // The last font and pen set.
  const Font& font() const { return font_; }
  const Pen& pen() const { return pen_; }
  void clear();

 private:
  QImage device_;
  std::unique_ptr<QtTextMeasure> measure_;
  Font font_;
  Pen pen_;
  Brush brush_;
  bool penSet_ = false, brushSet_ = false;
  QVector<Entry> entries_;
  QVector<Drawing> drawings_;
};

// The face the recorded measure gives a drawing's surface font.
Font recordedSurfaceFont();

}  // namespace morvid
