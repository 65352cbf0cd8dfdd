#pragma once
#include <cairo.h>

#include "tools/contentgen/UiColor.h"

// The plain, pattern and gradient background layers. They are stacked over the scenery
// (plain, then pattern, then gradient), so patterns are motifs on a clear ground and gradients
// fade to clear: any pattern and gradient combine with any plain colour.
namespace contentgen::bg {

// Item numbers start at 1; any positive number is valid (the looks repeat with variations).
Rgba PlainColor(int number);
void PaintPlain(cairo_t* cr, int number);
void PaintPattern(cairo_t* cr, int number);
void PaintGradient(cairo_t* cr, int number);

}  // namespace contentgen::bg
