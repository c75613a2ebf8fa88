#pragma once

// Paints the core's drawings with cairo: the command line's and Python's
// second painter beside the windows' Qt one.  Everything is painted as on
// paper: the colour roles take the light defaults and fixed colours show as
// given, whatever a desktop's colour scheme.

#include <cairo.h>

#include "core/drawing/drawing.h"
#include "picture/cairo_text_measure.h"

namespace morvid::picture {

// A colour as paper shows it: the face and the paper white, the face's text
// black, fixed colours as they are.
Rgb paper_colour(const Colour& colour);

// Paints every element of `drawing` in order, in the drawing's device units
// as `cr`'s user space (the caller scales to the surface), texts in the
// fonts `measure` measured them in.  On a raster surface (`pixel_grid`)
// lines are placed on pixel centres and not smoothed, as the windows draw
// them; on PDF and SVG they lie on the coordinates as given.
void paint_drawing(cairo_t* cr, const Drawing& drawing, const CairoTextMeasure& measure, bool pixel_grid);

}  // namespace morvid::picture
