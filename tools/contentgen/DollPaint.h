#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "tools/contentgen/DollColor.h"

namespace contentgen {

// A point of an outline; a sharp point is a corner, the others are passed through smoothly.
struct DollPoint {
    double x = 0, y = 0;
    bool sharp = false;
};

// Emits a path in world units on the given context.
using DollPath = std::function<void(cairo_t*)>;

// Cel shading of one shape: flat base, a shadow along the edge away from the light
// (the light comes from the viewer's upper left), an optional highlight and a coloured line.
struct DollCel {
    DollColor base;
    DollColor shade;
    DollColor line;
    double lineWidth = 3.0;
    double shadeDx = 7.0, shadeDy = 6.0;
    bool gradient = false;  // base fades to `bottom` from the top of the shape
    DollColor bottom;
    bool highlight = false;  // a soft light band along the upper-left edge
    DollColor light{1, 1, 1, 0.45};
};

namespace dollpaint {

// Catmull-Rom spline through the points (corners at sharp points).
void Smooth(cairo_t* cr, const std::vector<DollPoint>& pts, bool closed, double tension = 1.0);
// The points mirrored about x = cx, in reverse order (to close a symmetric outline).
std::vector<DollPoint> Mirror(const std::vector<DollPoint>& pts, double cx = 0);
// Right half given top to bottom, mirrored to a closed symmetric outline.
std::vector<DollPoint> Symmetric(const std::vector<DollPoint>& rightHalf, double cx = 0);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double r, int points = 5, double inner = 0.45,
          double rotation = 0);
void Heart(cairo_t* cr, double cx, double cy, double size);
void Flower(cairo_t* cr, double cx, double cy, double r, int petals = 5);

DollCel Cel(const DollColor& base, double lineWidth = 3.0);
void CelFill(cairo_t* cr, const DollPath& path, const DollCel& cel);
void Fill(cairo_t* cr, const DollPath& path, const DollColor& c);
void Stroke(cairo_t* cr, const DollPath& path, const DollColor& c, double width);
// A tapered stroke: a band of width w0 at the first point narrowing to w1 at the last.
void Taper(cairo_t* cr, const std::vector<DollPoint>& spine, double w0, double w1);

enum class Pattern {
    None,
    Dots,
    Stripes,
    VStripes,
    Plaid,
    Gingham,
    Stars,
    Hearts,
    Flowers,
    Checks,
    Diagonal,
    Lace,
    Knit
};
// Paints the pattern over the current clip (call after clipping to a garment).
void PatternPaint(cairo_t* cr, Pattern pattern, const DollColor& ink, double size);
// Fills a shape with a pattern: clip to the path, paint, restore.
void PatternFill(cairo_t* cr, const DollPath& path, Pattern pattern, const DollColor& ink,
                 double size);

// A ribbon bow centred at (cx, cy), w wide.
void Bow(cairo_t* cr, double cx, double cy, double w, const DollColor& c, double tilt = 0);
// The "no item" symbol of an optional category, a soft ring with a slash, in a box of size s.
void NoneSymbol(cairo_t* cr, double s);

}  // namespace dollpaint
}  // namespace contentgen
