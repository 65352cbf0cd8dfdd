#pragma once
#include <cairo.h>

#include <string>

#include "tools/contentgen/UiColor.h"

// Bubbly title lettering drawn from stroked centre lines, so titles look the same on every
// machine whatever fonts are installed. Upper-case A–Z, digits, space and "!" are known.
namespace contentgen::lettering {

struct Style {
    Rgba fillTop = palette::kLemon.Lighter(0.4);
    Rgba fillBottom = palette::kPeach;
    Rgba ink = palette::kPlum;
    double weight = 0.26;    // stroke width relative to the letter height
    double inkWidth = 0.07;  // relative to the letter height
    double rimWidth = 0.07;
    double slant = 0.12;  // horizontal shear, right-leaning
    bool shadow = true;
    bool gloss = true;
    bool rim = true;
};

// Width of text set at letter height (cap height plus the stroke), outlines included.
double Width(const std::string& text, double height, const Style& style = {});
// Draws text centred on (cx, cy).
void Draw(cairo_t* cr, const std::string& text, double cx, double cy, double height,
          const Style& style = {});
// Draws text centred and shrunk to fit maxWidth if needed; returns the height used.
double DrawFitted(cairo_t* cr, const std::string& text, double cx, double cy, double height,
                  double maxWidth, const Style& style = {});

}  // namespace contentgen::lettering
