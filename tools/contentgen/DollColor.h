#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

namespace contentgen {

// A non-premultiplied RGBA colour in 0..1, the currency of all doll art.
struct DollColor {
    double r = 1, g = 1, b = 1, a = 1;

    static DollColor Hex(uint32_t rgb, double alpha = 1.0);
    DollColor Mul(const DollColor& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    DollColor Mix(const DollColor& o, double t) const;
    // Darker with a slight shift towards violet, the way cel shadows are coloured.
    DollColor Shade(double amount) const;
    DollColor Lighter(double amount) const { return Mix({1, 1, 1, a}, amount); }
    DollColor Alpha(double alpha) const { return {r, g, b, alpha}; }
    bool IsWhite() const { return r >= 1 && g >= 1 && b >= 1 && a >= 1; }
    // "rrggbbaa" as the skeleton format writes colours.
    std::string ToHex() const;
    void Set(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

}  // namespace contentgen
