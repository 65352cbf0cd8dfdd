#pragma once
#include <cairo.h>

#include <functional>

#include "tools/contentgen/Atlas.h"
#include "tools/contentgen/UiColor.h"

// Drawing helpers shared by the interface and background generators.
namespace contentgen::paint {

using DrawFn = std::function<void(cairo_t*)>;

constexpr double kPi = 3.14159265358979323846;
constexpr double Deg(double d) {
    return d * kPi / 180.0;
}

// Creates a transparent surface, runs draw on it and returns it.
Surface Render(int width, int height, const DrawFn& draw);

// Path builders (they add to the current path, nothing is drawn).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotationDeg = -90);
void Heart(cairo_t* cr, double cx, double cy, double width);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Four-pointed twinkle used for sparkles and glints.
void Twinkle(cairo_t* cr, double cx, double cy, double radius, double waist = 0.18);
void Cloud(cairo_t* cr, double cx, double cy, double width);

// Sets a vertical linear gradient source between y0 and y1.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer);

// Box-blurs an ARGB32 surface in place (three passes approximate a Gaussian).
void Blur(cairo_surface_t* surface, int radius);

// Paints the shape that paintShape draws (with the shadow colour as source) blurred and
// offset in device pixels under whatever is drawn next. The target must be an image surface.
void SoftShadow(cairo_t* cr, const DrawFn& paintShape, double dx, double dy, int blur, Rgba color);

// The look of a sticker-like shape: soft shadow, white rim, coloured ink line, gradient body
// and a glossy highlight.
struct StickerStyle {
    Rgba top;
    Rgba bottom;
    Rgba ink;
    double inkWidth = 4;
    double rimWidth = 6;
    bool shadow = true;
    double shadowDy = 5;
    int shadowBlur = 5;
    double shadowAlpha = 0.28;
    double gloss = 0.55;  // 0 = no highlight
};
StickerStyle StyleFor(Rgba base, double inkWidth = 4, double rimWidth = 6);

// Fills the shape that path builds in the sticker style. detail (optional) draws on top of
// the body before the gloss, clipped to the shape.
void Sticker(cairo_t* cr, const DrawFn& path, const StickerStyle& style,
             const DrawFn& detail = nullptr);

// Glossy highlight band over the upper part of the shape built by path.
void Gloss(cairo_t* cr, const DrawFn& path, double strength);

// Strokes the line that path builds like a sticker: white rim, ink line, coloured core.
void LineSticker(cairo_t* cr, const DrawFn& path, double width, Rgba color, double inkWidth = 3.5,
                 double rimWidth = 5, bool shadow = true);

// Copies a picture scaled into a rectangle (cover: crops to keep the aspect ratio).
void DrawCover(cairo_t* cr, cairo_surface_t* src, double x, double y, double w, double h,
               double focusY = 0.5);

}  // namespace contentgen::paint
