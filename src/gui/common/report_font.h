#pragma once

#include "gui/common/canvas.h"

namespace morvid {

// Every printed report and chart is set in one face.
inline CanvasFont reportFont(int size, bool italic = false) {
  CanvasFont f;
  f.name = QStringLiteral("Times New Roman");
  f.size = size;
  f.italic = italic;
  return f;
}

}  // namespace morvid
