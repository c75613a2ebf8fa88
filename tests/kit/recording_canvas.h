#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include "gui/common/canvas.h"

namespace morvid {

// Records every operation with the pen, brush and font in force, and measures
// text as a device of the given resolution would, so layouts that depend on
// text widths come out as they would on the page.
class RecordingCanvas : public TCanvas {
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

  explicit RecordingCanvas(int dpi = 96);
  ~RecordingCanvas() override;

  void setPen(const QColor& color, int width = 1, Qt::PenStyle style = Qt::SolidLine) override;
  void setBrush(const QColor& color, Qt::BrushStyle style = Qt::SolidPattern) override;
  void setFont(const CanvasFont& font) override;
  void setTextColor(const QColor& color) override { font_.color = color; }
  void setTextBackground(const QColor& color) override { textBackground_ = color; }
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void textOut(int x, int y, const QString& text) override;
  int textWidth(const QString& text) override;
  int textHeight(const QString& text) override;
  void fillRect(const QRect& rect) override;
  QPoint penPos() const override { return pos_; }

  const QVector<Entry>& entries() const { return entries_; }
  // The texts drawn, in order.
  QStringList texts() const;
  // The first Text entry whose text equals `text`, or nullptr.
  const Entry* findText(const QString& text) const;
  // The lines drawn, in order.
  QVector<Entry> lines() const;
  const CanvasFont& font() const { return font_; }
  const Pen& pen() const { return pen_; }
  void clear() { entries_.clear(); }

 private:
  QImage device_;
  QPoint pos_;
  CanvasFont font_;
  Pen pen_;
  Brush brush_;
  QColor textBackground_;
  QVector<Entry> entries_;
};

}  // namespace morvid
