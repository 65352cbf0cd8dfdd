/*
 * Draws the small sprites for particle effects and registers them under the Particles/ names. The
 * helpers take no shared state: each returns a Surface from Render, and AddParticles passes it to
 * Add without slice margins, since these pictures are not stretched in parts. Soft sprites first
 * set a radial gradient as the source and paint or fill with it, then draw a solid core on top, so
 * the order of these steps decides what stays visible.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiNames.h"

// Particle sprites. Most are white with a little soft shading, because particle systems tint
// them with their start colour (the home hearts are pink, or red in the seasonal theme);
// confetti pieces carry their own colours.
namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// Clears the path first because path only appends to it. y0 and y1 should enclose the shape, as
// the shading from white to pale grey runs between them.
void WhiteShaded(cairo_t* cr, const DrawFn& path, double y0, double y1) {
    cairo_new_path(cr);
    path(cr);
    VerticalGradient(cr, y0, y1, kWhite, Rgba::Hex(0xe6e0ea));
    cairo_fill(cr);
}

Surface Sparkle() {
    return Render(64, 64, [](cairo_t* cr) {
        RadialGlow(cr, 32, 32, 32, kWhite.WithAlpha(0.7), kWhite.WithAlpha(0));
        cairo_paint(cr);
        kWhite.Apply(cr);
        // The source is still plain white here, so the crisp twinkle sits on top of the 70% glow.
        Twinkle(cr, 32, 32, 30, 0.14);
        cairo_fill(cr);
    });
}

Surface HeartWhite() {
    return Render(64, 64, [](cairo_t* cr) {
        WhiteShaded(
            cr, [](cairo_t* t) { Heart(t, 32, 33, 56); }, 6, 60);
        kWhite.Apply(cr);
        // At y 20 the shading is about a quarter of the way to grey, (20 - 6) / 54, so a pure
        // white spot still stands out.
        Ellipse(cr, 20, 20, 6, 4);
        cairo_fill(cr);
    });
}

Surface StarWhite() {
    return Render(64, 64, [](cairo_t* cr) {
        // The centre is 2 px low because a five-pointed star reaches further up than down: with
        // radius 30 it spans y 4 to about 58.
        WhiteShaded(
            cr, [](cairo_t* t) { Star(t, 32, 34, 30, 13, 5); }, 4, 62);
    });
}

// The gradient is the source for the first disc only; the second, of radius 7, gives the dot a
// solid centre that remains visible at small sizes.
Surface Dot() {
    return Render(32, 32, [](cairo_t* cr) {
        RadialGlow(cr, 16, 16, 16, kWhite, kWhite.WithAlpha(0));
        cairo_arc(cr, 16, 16, 16, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_arc(cr, 16, 16, 7, 0, 2 * kPi);
        kWhite.Apply(cr);
        cairo_fill(cr);
    });
}

Surface Glow() {
    return Render(128, 128, [](cairo_t* cr) {
        RadialGlow(cr, 64, 64, 64, kWhite.WithAlpha(0.9), kWhite.WithAlpha(0));
        cairo_paint(cr);
    });
}

Surface Ring() {
    return Render(128, 128, [](cairo_t* cr) {
        // With no offset and a white colour the shadow helper produces a halo: a blurred 10 px
        // ring beneath the sharp 4 px one.
        SoftShadow(
            cr,
            [](cairo_t* t) {
                cairo_arc(t, 64, 64, 52, 0, 2 * kPi);
                cairo_set_line_width(t, 10);
                cairo_stroke(t);
            },
            0, 0, 6, kWhite.WithAlpha(0.9));
        cairo_arc(cr, 64, 64, 52, 0, 2 * kPi);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    });
}

Surface Bullet() {
    return Render(64, 64, [](cairo_t* cr) {
        RadialGlow(cr, 32, 32, 32, kWhite, kWhite.WithAlpha(0));
        cairo_paint(cr);
        cairo_arc(cr, 32, 32, 12, 0, 2 * kPi);
        kWhite.Apply(cr);
        cairo_fill(cr);
        // Fills with the white set for the core, adding thin rays that reach 28 px from the
        // centre.
        Twinkle(cr, 32, 32, 28, 0.1);
        cairo_fill(cr);
    });
}

Surface Snowflake() {
    return Render(64, 64, [](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int k = 0; k < 6; ++k) {
            const double a = Deg(k * 60);
            cairo_move_to(cr, 32, 32);
            cairo_line_to(cr, 32 + 26 * std::cos(a), 32 + 26 * std::sin(a));
            for (int s = -1; s <= 1; s += 2) {
                // The twigs leave the arm 15 px out and lean 40 degrees to either side of its
                // direction, so they point outwards. An arm ends at 26 px plus a 2 px round cap,
                // inside the 32 px half width.
                const double b = a + s * Deg(40);
                const double bx = 32 + 15 * std::cos(a), by = 32 + 15 * std::sin(a);
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + 8 * std::cos(b), by + 8 * std::sin(b));
            }
        }
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    });
}

Surface Petal() {
    return Render(48, 48, [](cairo_t* cr) {
        cairo_move_to(cr, 24, 6);
        // The two curves mirror each other about x 24, with control points at 40 and 8, and meet
        // in a point at the top and bottom.
        cairo_curve_to(cr, 40, 14, 40, 34, 24, 42);
        cairo_curve_to(cr, 8, 34, 8, 14, 24, 6);
        cairo_close_path(cr);
        VerticalGradient(cr, 6, 42, Rgba::Hex(0xffe0ee), Rgba::Hex(0xff9fc8));
        cairo_fill(cr);
        cairo_move_to(cr, 24, 6);
        cairo_line_to(cr, 24, 16);
        Rgba::Hex(0xff7fb0).Apply(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

Surface Bubble() {
    return Render(64, 64, [](cairo_t* cr) {
        cairo_arc(cr, 32, 32, 27, 0, 2 * kPi);
        kWhite.WithAlpha(0.15).Apply(cr);
        // Keeps the circle so that the stronger rim is stroked along the same path.
        cairo_fill_preserve(cr);
        kWhite.WithAlpha(0.85).Apply(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Ellipse(cr, 23, 22, 7, 5);
        kWhite.Apply(cr);
        cairo_fill(cr);
    });
}

Surface Confetti(int shape, Rgba color) {
    return Render(40, 40, [&](cairo_t* cr) {
        // Puts the origin in the middle, so the shapes and the gradient from -14 to 14 use
        // coordinates around zero.
        cairo_translate(cr, 20, 20);
        cairo_new_path(cr);
        switch (shape) {
            case 0:
                RoundedRect(cr, -14, -5, 28, 10, 3);
                break;
            case 1:
                cairo_arc(cr, 0, 0, 10, 0, 2 * kPi);
                break;
            case 2:
                RoundedRect(cr, -10, -10, 20, 20, 3);
                break;
            case 3:
                cairo_move_to(cr, 0, -13);
                cairo_line_to(cr, 12, 10);
                cairo_line_to(cr, -12, 10);
                cairo_close_path(cr);
                break;
            case 4:
                Star(cr, 0, 1, 14, 6, 5);
                break;
            // Shape 5, and any number without a case of its own, becomes a heart.
            default:
                Heart(cr, 0, 1, 26);
                break;
        }
        VerticalGradient(cr, -14, 14, color.Lighter(0.35), color);
        cairo_fill(cr);
    });
}

}  // namespace

void AddParticles(AtlasBuilder& atlas) {
    Add(atlas, "Particles/Sparkle", Sparkle());
    Add(atlas, "Particles/Heart", HeartWhite());
    Add(atlas, "Particles/Star", StarWhite());
    Add(atlas, "Particles/Dot", Dot());
    Add(atlas, "Particles/Glow", Glow());
    Add(atlas, "Particles/Ring", Ring());
    Add(atlas, "Particles/Bullet", Bullet());
    Add(atlas, "Particles/Snowflake", Snowflake());
    Add(atlas, "Particles/Petal", Petal());
    Add(atlas, "Particles/Bubble", Bubble());
    const Rgba colours[] = {palette::kHotPink, palette::kLemon, palette::kSky,
                            palette::kMint,    palette::kLilac, palette::kPeach};
    // The index picks both the shape and the colour, so the limit must not exceed the number of
    // colours; the sixth entry reaches the heart through the default case.
    for (int i = 0; i < 6; ++i) {
        Add(atlas, "Particles/Confetti" + TwoDigits(i), Confetti(i, colours[i]));
    }
    // The bar shape again in a pale grey, leaving the colour to the particle system's tint.
    Add(atlas, "Particles/ConfettiWhite", Confetti(0, Rgba::Hex(0xe8e2ec)));
}

}  // namespace contentgen::ui
