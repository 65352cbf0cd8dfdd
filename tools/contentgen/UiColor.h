/*
 * Defines the colour value used for drawing and a palette of named constants. A colour starts from
 * Hex, is adjusted by methods that return a new value and leave the original alone, and ends in
 * Apply or AddStop, which hand it to cairo. The arithmetic is constexpr, so the palette is
 * computed at compile time.
 */
#pragma once
#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace contentgen {

// A straight (not premultiplied) colour with components in 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    // Bits above the lowest 24 are ignored. For 0xff8cc6 the result is r = 1, g = 140/255 = 0.549,
    // b = 198/255 = 0.776.
    static constexpr Rgba Hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                alpha};
    }
    constexpr Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Nothing is clamped, so t must stay in 0..1. Alpha is blended too, which is why Lighter and
    // Ink pass their own a as the target.
    constexpr Rgba Mix(Rgba o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    constexpr Rgba Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
    constexpr Rgba Darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
    // Darkens towards a plum ink rather than grey, which keeps outlines warm and pastel-friendly.
    constexpr Rgba Ink(double t) const { return Mix({0.33, 0.16, 0.36, a}, t); }

    void Apply(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
    void AddStop(cairo_pattern_t* p, double offset) const {
        cairo_pattern_add_color_stop_rgba(p, offset, r, g, b, a);
    }
};

// The shared pastel palette of the interface.
namespace palette {
constexpr Rgba kWhite = Rgba::Hex(0xffffff);
constexpr Rgba kCream = Rgba::Hex(0xfff6e8);
constexpr Rgba kPink = Rgba::Hex(0xff8cc6);
constexpr Rgba kHotPink = Rgba::Hex(0xff5fa2);
constexpr Rgba kLilac = Rgba::Hex(0xb99bff);
constexpr Rgba kMint = Rgba::Hex(0x6fdcbc);
constexpr Rgba kSky = Rgba::Hex(0x7cc8ff);
constexpr Rgba kPeach = Rgba::Hex(0xffa98a);
constexpr Rgba kLemon = Rgba::Hex(0xffd95a);
constexpr Rgba kCoral = Rgba::Hex(0xff6f7f);
constexpr Rgba kGold = Rgba::Hex(0xffc53d);
constexpr Rgba kGray = Rgba::Hex(0xc4bccb);
constexpr Rgba kPlum = Rgba::Hex(0x6a3f78);
constexpr Rgba kRed = Rgba::Hex(0xff4d6a);
constexpr Rgba kGreen = Rgba::Hex(0x4fcf7a);
}  // namespace palette

}  // namespace contentgen
