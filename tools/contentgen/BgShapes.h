#pragma once
#include <cairo.h>

#include "tools/contentgen/UiColor.h"
#include "tools/contentgen/UiRandom.h"

// Building blocks of the painted sceneries. Every scene is drawn in the canvas's reference
// space of 1080 × 1920 units, whatever the pixel size of the picture.
namespace contentgen::bg {

constexpr double kW = 1080;
constexpr double kH = 1920;

void Sky(cairo_t* cr, Rgba top, Rgba middle, Rgba bottom, double bottomY = kH);
void Rect(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom);
void Glow(cairo_t* cr, double x, double y, double r, Rgba color);
void Sun(cairo_t* cr, double x, double y, double r, Rgba color);
void Moon(cairo_t* cr, double x, double y, double r);
void FluffyCloud(cairo_t* cr, double x, double y, double width, double alpha = 1,
                 Rgba tint = {1, 1, 1, 1});
void Stars(cairo_t* cr, Rng& rng, int count, double y0, double y1, double maxR = 9);
void Bokeh(cairo_t* cr, Rng& rng, int count, double y0, double y1, Rgba color, double r0,
           double r1);
// A hill band whose crest runs through the given heights at x = 0, 540, 1080.
void Hill(cairo_t* cr, double yLeft, double yMid, double yRight, Rgba top, Rgba bottom);
void RoundTree(cairo_t* cr, double x, double groundY, double size, Rgba leaf, Rgba trunk);
void PineTree(cairo_t* cr, double x, double groundY, double size, Rgba leaf, bool snow);
void PalmTree(cairo_t* cr, double x, double groundY, double size, bool mirror);
void Flower(cairo_t* cr, double x, double y, double r, Rgba petal, Rgba centre);
void Window(cairo_t* cr, double x, double y, double w, double h, Rgba skyTop, Rgba skyBottom,
            Rgba frame);
void Curtain(cairo_t* cr, double x, double y, double w, double h, Rgba color, bool left);
void Planks(cairo_t* cr, double y, double h, Rgba light, Rgba dark, int count);
void Tiles(cairo_t* cr, double y, double h, Rgba a, Rgba b);
// A row of light bulbs hanging along a sagging wire between two points.
void LightString(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int bulbs,
                 Rng& rng);
void Building(cairo_t* cr, Rng& rng, double x, double w, double top, double groundY, Rgba wall,
              Rgba windowLit, double litChance);
void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, int flags, Rng& rng);
// Soft light from above onto the middle of the picture, where the dolls stand.
void Spotlight(cairo_t* cr, double x, double topY, double spread, Rgba color);
// A path or road that narrows towards the horizon.
void Path(cairo_t* cr, double horizonY, double topHalf, double bottomHalf, Rgba top, Rgba bottom);
void Vignette(cairo_t* cr, double strength);
// A ring of soft light on the floor where the couple stands.
void FloorGlow(cairo_t* cr, double y, Rgba color);

}  // namespace contentgen::bg
