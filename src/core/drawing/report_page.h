#pragma once

// What every printed report shares: its face, and the size of the page it is
// laid out on.

#include "core/drawing/drawing.h"

namespace morvid {

// Every printed report and chart is set in one face.
inline Font report_font(int points, bool italic = false) {
  return Font{.face = "Times New Roman", .points = points, .italic = italic};
}

// A report page in device units of the surface it is printed on.
struct PageSize {
  int width = 0;
  int height = 0;
  int dpi = 0;
};

// A fresh page of the given size, on paper.
inline Drawing report_drawing(const PageSize& page) {
  return Drawing{.width = page.width, .height = page.height, .ground = ColourRole::Paper, .elements = {}};
}

}  // namespace morvid
