/*
 * Draws the reusable pieces of the painted scenes straight onto a cairo context, in reference
 * units with y growing downwards. Most helpers follow one pattern: build a path, set a gradient or
 * flat colour as source, then fill, which also empties the path for the next piece. Pieces cover
 * what was painted earlier, so the order of calls, inside a helper and in a scene, decides what
 * lies in front. Helpers that take an Rng draw from the scene's shared stream, so changing how
 * many values one of them uses changes what later pieces look like.
 */
#include "tools/contentgen/BgShapes.h"

#include <cmath>

#include "tools/contentgen/UiPaint.h"

namespace contentgen::bg {

using namespace paint;
using palette::kWhite;

// Fills the full width down to bottomY and leaves what lies below untouched. The middle colour
// sits at 55% of the height: with the default of 1920 that is y = 1056.
void Sky(cairo_t* cr, Rgba top, Rgba middle, Rgba bottom, double bottomY) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, bottomY);
    top.AddStop(p, 0);
    middle.AddStop(p, 0.55);
    bottom.AddStop(p, 1);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, kW, bottomY);
    cairo_fill(cr);
    // Drops only this function's reference; the context keeps its own for as long as the pattern
    // is its source.
    cairo_pattern_destroy(p);
}

void Rect(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom) {
    VerticalGradient(cr, y, y + h, top, bottom);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// Fades to the same colour at alpha 0, so the hue holds right out to the rim. The current path
// must be empty on entry, because cairo_arc would otherwise join the circle to the last point.
void Glow(cairo_t* cr, double x, double y, double r, Rgba color) {
    RadialGlow(cr, x, y, r, color, color.WithAlpha(0));
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
}

// Two halos of 3.2 and 1.6 times the radius go down first, the disc on top. The disc's light
// centre is moved up and left by 0.3 r, which makes it look round rather than flat.
void Sun(cairo_t* cr, double x, double y, double r, Rgba color) {
    Glow(cr, x, y, r * 3.2, color.WithAlpha(0.45));
    Glow(cr, x, y, r * 1.6, color.Lighter(0.4).WithAlpha(0.6));
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    RadialGlow(cr, x - r * 0.3, y - r * 0.3, r * 1.3, color.Lighter(0.7), color);
    cairo_fill(cr);
}

void Moon(cairo_t* cr, double x, double y, double r) {
    Glow(cr, x, y, r * 3, Rgba::Hex(0xfff6d0, 0.35));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    // Without a new sub-path cairo would draw a straight line from the end of the first circle to
    // the start of the second.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x + r * 0.45, y - r * 0.25, r * 0.85, 0, -2 * kPi);
    RadialGlow(cr, x - r * 0.4, y, r * 1.4, Rgba::Hex(0xfffbe6), Rgba::Hex(0xffe7a0));
    cairo_fill(cr);
}

// Draws the same cloud shape twice. For a width of 300 the lilac copy sits 9 units lower at 80% of
// the alpha, and the body is 291 wide, so a soft shadow shows along the lower edge.
void FluffyCloud(cairo_t* cr, double x, double y, double width, double alpha, Rgba tint) {
    cairo_save(cr);
    // Shaded underside first, then the bright body slightly higher.
    cairo_new_path(cr);
    Cloud(cr, x, y + width * 0.03, width);
    tint.Mix(Rgba::Hex(0xc9b8e8), 0.45).WithAlpha(alpha * 0.8).Apply(cr);
    cairo_fill(cr);
    Cloud(cr, x, y, width * 0.97);
    VerticalGradient(cr, y - width * 0.35, y + width * 0.2, kWhite.WithAlpha(alpha),
                     tint.Mix(kWhite, 0.4).WithAlpha(alpha));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Stars(cairo_t* cr, Rng& rng, int count, double y0, double y1, double maxR) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(y0, y1);
        const double r = rng.Range(2, maxR);
        // Position, size and alpha are drawn before the branch, so large and small stars use up
        // the same number of random values.
        const double a = rng.Range(0.5, 1);
        // With the default maxR of 9, stars above 6.3 get a halo and a twinkle shape; the others
        // become dots of 0.45 r, so a star of r = 4 is a dot of radius 1.8.
        if (r > maxR * 0.7) {
            Glow(cr, x, y, r * 2.5, Rgba::Hex(0xfff6c8, a * 0.4));
            kWhite.WithAlpha(a).Apply(cr);
            Twinkle(cr, x, y, r * 1.6);
            cairo_fill(cr);
        } else {
            Rgba::Hex(0xfffbe8, a).Apply(cr);
            cairo_arc(cr, x, y, r * 0.45, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
}

// Unlike Glow, the rim keeps half of the centre's alpha (0.6 falls to 0.3), so the discs have a
// visible edge like lights out of focus.
void Bokeh(cairo_t* cr, Rng& rng, int count, double y0, double y1, Rgba color, double r0,
           double r1) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(y0, y1), r = rng.Range(r0, r1);
        const double a = rng.Range(0.25, 0.6);
        RadialGlow(cr, x, y, r, color.WithAlpha(a), color.WithAlpha(a * 0.5));
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// The outline starts at x = -20 and ends at x = 1100, beyond both sides and below the bottom, so
// no gap shows at the picture's edges. The control points on either side of x = 540 both lie at
// yMid, which makes the two curves meet level, without a kink.
void Hill(cairo_t* cr, double yLeft, double yMid, double yRight, Rgba top, Rgba bottom) {
    cairo_move_to(cr, -20, yLeft);
    cairo_curve_to(cr, 200, yLeft - (yLeft - yMid) * 1.2, 380, yMid, 540, yMid);
    cairo_curve_to(cr, 700, yMid, 880, yRight - (yRight - yMid) * 0.4, 1100, yRight);
    cairo_line_to(cr, 1100, kH + 20);
    cairo_line_to(cr, -20, kH + 20);
    cairo_close_path(cr);
    // The smallest y is the highest of the three points, so the gradient starts there whichever
    // side of the hill is tallest.
    const double crest = std::min({yLeft, yMid, yRight});
    VerticalGradient(cr, crest, kH, top, bottom);
    cairo_fill(cr);
}

// All measures are fractions of size, counted up from groundY. The trunk ends at 0.8 of size,
// inside the canopy, which is drawn later and hides its tip. The highest puffs reach 1.5 times
// size, so a tree of size 200 stands 300 units tall.
void RoundTree(cairo_t* cr, double x, double groundY, double size, Rgba leaf, Rgba trunk) {
    const double s = size;
    cairo_move_to(cr, x - s * 0.09, groundY);
    cairo_curve_to(cr, x - s * 0.06, groundY - s * 0.4, x - s * 0.05, groundY - s * 0.6, x,
                   groundY - s * 0.8);
    cairo_curve_to(cr, x + s * 0.05, groundY - s * 0.6, x + s * 0.06, groundY - s * 0.4,
                   x + s * 0.09, groundY);
    cairo_close_path(cr);
    VerticalGradient(cr, groundY - s, groundY, trunk.Lighter(0.15), trunk.Darker(0.15));
    cairo_fill(cr);
    struct Puff {
        double dx, dy, r;
    };
    const Puff puffs[] = {{0, -1.0, 0.42},    {-0.32, -0.78, 0.32}, {0.32, -0.8, 0.33},
                          {-0.18, -1.2, 0.3}, {0.2, -1.18, 0.3},    {0, -0.7, 0.34}};
    // The puffs are gathered into one path and filled once, so a single gradient runs over the
    // whole canopy and no seams show where they overlap.
    for (const Puff& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p.dx * s, groundY + p.dy * s, p.r * s, 0, 2 * kPi);
    }
    VerticalGradient(cr, groundY - 1.5 * s, groundY - 0.4 * s, leaf.Lighter(0.3), leaf.Darker(0.1));
    cairo_fill(cr);
    // Light dabs on the upper left of the canopy.
    for (const Puff& p : puffs) {
        // Leaves out the two puffs on the right, so the light seems to come from the upper left.
        if (p.dx > 0.05) continue;
        kWhite.WithAlpha(0.18).Apply(cr);
        Ellipse(cr, x + (p.dx - 0.08) * s, groundY + (p.dy - 0.1) * s, p.r * s * 0.45,
                p.r * s * 0.3);
        cairo_fill(cr);
    }
}

void PineTree(cairo_t* cr, double x, double groundY, double size, Rgba leaf, bool snow) {
    const double s = size;
    Rect(cr, x - s * 0.06, groundY - s * 0.25, s * 0.12, s * 0.25, Rgba::Hex(0x9a6a58),
         Rgba::Hex(0x7a5044));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers are painted from the bottom up, and each is 0.42 of size tall but only 0.28 above
        // the last. The overlap of 0.14 lets the skirt of a higher tier cover the tip below it.
        // The bases lie at 0.18, 0.46 and 0.74 of size, and the top at 1.16.
        const double baseY = groundY - s * (0.18 + tier * 0.28);
        const double half = s * (0.42 - tier * 0.1);
        const double topY = baseY - s * 0.42;
        cairo_move_to(cr, x - half, baseY);
        cairo_curve_to(cr, x - half * 0.6, baseY - s * 0.1, x - half * 0.2, topY + s * 0.1, x,
                       topY);
        cairo_curve_to(cr, x + half * 0.2, topY + s * 0.1, x + half * 0.6, baseY - s * 0.1,
                       x + half, baseY);
        cairo_curve_to(cr, x + half * 0.4, baseY + s * 0.05, x - half * 0.4, baseY + s * 0.05,
                       x - half, baseY);
        cairo_close_path(cr);
        VerticalGradient(cr, topY, baseY, leaf.Lighter(0.2), leaf.Darker(0.15));
        cairo_fill(cr);
        // The cap covers the tier's tip down to about 55% of its height. Its lower edge waves
        // between control points at 0.4 and 0.62 of the height, so the snow looks uneven.
        if (snow) {
            cairo_move_to(cr, x - half * 0.55, topY + (baseY - topY) * 0.55);
            cairo_curve_to(cr, x - half * 0.3, topY + s * 0.05, x - half * 0.1, topY + s * 0.02, x,
                           topY);
            cairo_curve_to(cr, x + half * 0.1, topY + s * 0.02, x + half * 0.3, topY + s * 0.05,
                           x + half * 0.55, topY + (baseY - topY) * 0.55);
            cairo_curve_to(cr, x + half * 0.2, topY + (baseY - topY) * 0.4, x,
                           topY + (baseY - topY) * 0.62, x - half * 0.2,
                           topY + (baseY - topY) * 0.45);
            cairo_close_path(cr);
            kWhite.WithAlpha(0.95).Apply(cr);
            cairo_fill(cr);
        }
    }
}

// Mirror only turns the lean of the trunk, whose top lies a quarter of size to one side. The leaf
// angles don't use it, so the crown has the same shape both ways.
void PalmTree(cairo_t* cr, double x, double groundY, double size, bool mirror) {
    const double s = size, d = mirror ? -1 : 1;
    const double topX = x + d * s * 0.25, topY = groundY - s;
    cairo_move_to(cr, x - s * 0.05, groundY);
    cairo_curve_to(cr, x + d * s * 0.02, groundY - s * 0.5, x + d * s * 0.1, groundY - s * 0.8,
                   topX - s * 0.03, topY);
    cairo_line_to(cr, topX + s * 0.03, topY);
    cairo_curve_to(cr, x + d * s * 0.16, groundY - s * 0.8, x + d * s * 0.1, groundY - s * 0.5,
                   x + s * 0.06, groundY);
    cairo_close_path(cr);
    VerticalGradient(cr, topY, groundY, Rgba::Hex(0xd9a877), Rgba::Hex(0xa8744c));
    cairo_fill(cr);
    const double angles[] = {-170, -135, -100, -60, -25, 10, 40};
    for (double a : angles) {
        const double rad = Deg(a);
        const double len = s * 0.55;
        // The vertical reach is flattened to 0.6 and then lowered by 0.1 of size, so leaves droop
        // at their ends. For size 400 and an angle of 10 degrees, the tip lies about 217 units
        // right of and 63 below the top of the trunk.
        const double ex = topX + std::cos(rad) * len,
                     ey = topY + std::sin(rad) * len * 0.6 + s * 0.1;
        const double mx = topX + std::cos(rad) * len * 0.5,
                     my = topY + std::sin(rad) * len * 0.5 - s * 0.06;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx, my - s * 0.05, ex, ey - s * 0.04, ex, ey);
        cairo_curve_to(cr, ex - std::cos(rad) * s * 0.05, ey + s * 0.03, mx, my + s * 0.06, topX,
                       topY + s * 0.02);
        cairo_close_path(cr);
        VerticalGradient(cr, topY - s * 0.3, topY + s * 0.3, Rgba::Hex(0x7fe0a0),
                         Rgba::Hex(0x2fae78));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, topX - s * 0.04 + i * s * 0.04, topY + s * 0.04 + (i % 2) * s * 0.02,
                  s * 0.03, 0, 2 * kPi);
        Rgba::Hex(0x8a5a3a).Apply(cr);
        cairo_fill(cr);
    }
}

// Five circles 72 degrees apart, the first pointing straight up, share one fill. The centre goes
// on last and hides the place where they meet.
void Flower(cairo_t* cr, double x, double y, double r, Rgba petal, Rgba centre) {
    for (int i = 0; i < 5; ++i) {
        const double a = Deg(i * 72 - 90);
        Ellipse(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5, r * 0.5);
    }
    VerticalGradient(cr, y - r, y + r, petal.Lighter(0.35), petal);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.3, 0, 2 * kPi);
    centre.Apply(cr);
    cairo_fill(cr);
}

// x, y, w and h measure the glass; the frame adds 14 units on each side, so a pane of 300 by 400
// takes up 328 by 428. The cross bars come last and lie over the glints.
void Window(cairo_t* cr, double x, double y, double w, double h, Rgba skyTop, Rgba skyBottom,
            Rgba frame) {
    RoundedRect(cr, x - 14, y - 14, w + 28, h + 28, 34);
    frame.Apply(cr);
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, 24);
    VerticalGradient(cr, y, y + h, skyTop, skyBottom);
    cairo_fill(cr);
    // Diagonal glints on the glass.
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, 24);
    // The glints run the full height of the pane, so they are clipped to its rounded corners. A
    // clip can only be widened again by a restore, hence the save around this step.
    cairo_clip(cr);
    kWhite.WithAlpha(0.22).Apply(cr);
    cairo_move_to(cr, x + w * 0.15, y + h);
    cairo_line_to(cr, x + w * 0.45, y);
    cairo_line_to(cr, x + w * 0.6, y);
    cairo_line_to(cr, x + w * 0.3, y + h);
    cairo_fill(cr);
    cairo_restore(cr);
    frame.Apply(cr);
    cairo_rectangle(cr, x + w / 2 - 7, y, 14, h);
    cairo_rectangle(cr, x, y + h / 2 - 7, w, 14);
    cairo_fill(cr);
}

void Curtain(cairo_t* cr, double x, double y, double w, double h, Rgba color, bool left) {
    const double d = left ? 1 : -1;
    const double x0 = left ? x : x + w;
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x0 + d * w, y);
    cairo_curve_to(cr, x0 + d * w * 0.9, y + h * 0.35, x0 + d * w * 0.25, y + h * 0.45,
                   x0 + d * w * 0.35, y + h * 0.62);
    cairo_curve_to(cr, x0 + d * w * 0.45, y + h * 0.8, x0 + d * w * 0.5, y + h * 0.9,
                   x0 + d * w * 0.6, y + h);
    cairo_line_to(cr, x0, y + h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x0 + d * w, 0);
    // Seven stops alternate between light and dark across the width, giving four bright folds with
    // three shadows between them.
    for (int i = 0; i <= 6; ++i) {
        (i % 2 == 0 ? color.Lighter(0.2) : color.Darker(0.06)).AddStop(p, i / 6.0);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Tie-back.
    RoundedRect(cr, x0 + d * w * 0.18 - 34, y + h * 0.6, 68, 26, 13);
    color.Darker(0.2).Apply(cr);
    cairo_fill(cr);
}

// A count of n gives n - 1 seams, and a count of 1 or less leaves the floor plain. With 10 planks
// the first seam runs from x = 151 at the back to x = -410 at the front, well outside the picture.
void Planks(cairo_t* cr, double y, double h, Rgba light, Rgba dark, int count) {
    Rect(cr, 0, y, kW, h, light, dark);
    for (int i = 1; i < count; ++i) {
        const double t = i / static_cast<double>(count);
        // Lines fan out towards the viewer for a little perspective.
        cairo_move_to(cr, kW / 2 + (t - 0.5) * kW * 0.9, y);
        cairo_line_to(cr, kW / 2 + (t - 0.5) * kW * 2.2, y + h);
    }
    dark.Darker(0.12).WithAlpha(0.35).Apply(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Rect(cr, 0, y, kW, 18, dark.Darker(0.2).WithAlpha(0.35), dark.WithAlpha(0));
}

// Paints the whole floor in colour a, then lays every second tile over it in colour b. Squaring
// the row fraction makes rows grow towards the viewer: for h = 600 the row edges lie at 0, 17, 67,
// 150, 267, 417 and 600.
void Tiles(cairo_t* cr, double y, double h, Rgba a, Rgba b) {
    Rect(cr, 0, y, kW, h, a, a.Darker(0.05));
    const int cols = 8;
    for (int row = 0; row < 6; ++row) {
        const double t0 = row / 6.0, t1 = (row + 1) / 6.0;
        const double y0 = y + h * t0 * t0, y1 = y + h * t1 * t1;
        // Four extra columns on each side are needed because the far edge is narrower than the
        // picture: eight tiles of 108 units cover only 864 of 1080.
        for (int c = -4; c < cols + 4; ++c) {
            // Comparing with 0 also works for negative odd sums, where the remainder is -1 rather
            // than 1.
            if ((c + row) % 2 != 0) continue;
            const double w0 = kW * (0.8 + t0 * 1.6) / cols, w1 = kW * (0.8 + t1 * 1.6) / cols;
            const double cx0 = kW / 2 + (c - cols / 2.0) * w0, cx1 = kW / 2 + (c - cols / 2.0) * w1;
            cairo_move_to(cr, cx0, y0);
            cairo_line_to(cr, cx0 + w0, y0);
            cairo_line_to(cr, cx1 + w1, y1);
            cairo_line_to(cr, cx1, y1);
            cairo_close_path(cr);
        }
    }
    b.Apply(cr);
    cairo_fill(cr);
}

void LightString(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int bulbs,
                 Rng& rng) {
    // The term 4t(1 - t) is 0 at both ends and 1 in the middle, so the wire starts and ends
    // exactly at the given points and hangs by sag at t = 0.5.
    auto at = [&](double t, double& x, double& y) {
        x = x0 + (x1 - x0) * t;
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= 40; ++i) {
        double x, y;
        at(i / 40.0, x, y);
        cairo_line_to(cr, x, y);
    }
    Rgba::Hex(0x6b4f6f, 0.7).Apply(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    static const uint32_t colours[] = {0xfff3a0, 0xffb3d9, 0xb8f0ff, 0xc9b8ff, 0xb8ffd9};
    for (int i = 0; i < bulbs; ++i) {
        double x, y;
        // Half a step of offset keeps bulbs off the fixing points: four bulbs hang at t = 0.125,
        // 0.375, 0.625 and 0.875.
        at((i + 0.5) / bulbs, x, y);
        const Rgba c = Rgba::Hex(colours[rng.Below(5)]);
        Glow(cr, x, y + 14, 34, c.WithAlpha(0.55));
        Ellipse(cr, x, y + 14, 9, 12);
        c.Lighter(0.4).Apply(cr);
        cairo_fill(cr);
    }
}

void Building(cairo_t* cr, Rng& rng, double x, double w, double top, double groundY, Rgba wall,
              Rgba windowLit, double litChance) {
    Rect(cr, x, top, w, groundY - top, wall.Lighter(0.08), wall.Darker(0.08));
    wall.Darker(0.18).Apply(cr);
    cairo_rectangle(cr, x - 6, top - 12, w + 12, 16);
    cairo_fill(cr);
    const double cell = 46;
    // Only whole columns of 46 units are used and the rest is shared between the sides. A wall 200
    // wide gets 3 columns and a margin of 31; one narrower than 66 gets no windows.
    const int cols = static_cast<int>((w - 20) / cell);
    const double ox = x + (w - cols * cell) / 2;
    // A row is started only if it ends clear of the ground. From top 1000 to ground 1300 the rows
    // lie at 1030, 1094, 1158 and 1222.
    for (double y = top + 30; y + 40 < groundY - 20; y += 64) {
        for (int c = 0; c < cols; ++c) {
            // One random value is used per window, lit or not, so changing litChance leaves the
            // scene's later random details as they were.
            const bool lit = rng.Unit() < litChance;
            RoundedRect(cr, ox + c * cell + 8, y, cell - 16, 38, 6);
            (lit ? windowLit : wall.Darker(0.25).WithAlpha(0.7)).Apply(cr);
            cairo_fill(cr);
        }
    }
}

void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, int flags, Rng& rng) {
    static const uint32_t colours[] = {0xff8cc6, 0xffd95a, 0x7fd8ff, 0x8fe6c4, 0xc9a7ff};
    const double sag = 60;
    auto at = [&](double t, double& x, double& y) {
        x = x0 + (x1 - x0) * t;
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= 30; ++i) {
        double x, y;
        at(i / 30.0, x, y);
        cairo_line_to(cr, x, y);
    }
    Rgba::Hex(0xffffff, 0.8).Apply(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A single random start, then the colours in turn, so neighbouring flags differ in colour,
    // which a random pick for each flag couldn't promise.
    const int offset = rng.Below(5);
    for (int i = 0; i < flags; ++i) {
        double ax, ay, bx, by;
        at((i + 0.1) / flags, ax, ay);
        at((i + 0.9) / flags, bx, by);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, (ax + bx) / 2, (ay + by) / 2 + 70);
        cairo_close_path(cr);
        Rgba::Hex(colours[(i + offset) % 5]).Apply(cr);
        cairo_fill(cr);
    }
}

// The beam is 80 units wide at the top and twice spread at the bottom edge. Its strength scales
// with the colour's own alpha: 0.5 starts at 0.45 and fades to nothing.
void Spotlight(cairo_t* cr, double x, double topY, double spread, Rgba color) {
    cairo_move_to(cr, x - 40, topY);
    cairo_line_to(cr, x + 40, topY);
    cairo_line_to(cr, x + spread, kH);
    cairo_line_to(cr, x - spread, kH);
    cairo_close_path(cr);
    VerticalGradient(cr, topY, kH, color.WithAlpha(color.a * 0.9), color.WithAlpha(0));
    cairo_fill(cr);
}

// Clear within 576 units of a point just above the middle, then rising to full strength at 1440.
// The farthest corner is about 1186 away, so a strength of 0.16 reaches only about 0.11 there.
void Vignette(cairo_t* cr, double strength) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(kW / 2, kH * 0.45, kH * 0.3, kW / 2, kH * 0.45, kH * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.3, 0.15, 0.35, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.15, 0.35, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void FloorGlow(cairo_t* cr, double y, Rgba color) {
    cairo_save(cr);
    cairo_translate(cr, kW / 2, y);
    // Squashing the space turns the circle and its gradient together into an ellipse of 520 by
    // 114. The translation must come first, so that the squeeze is centred on the floor point and
    // doesn't move y.
    cairo_scale(cr, 1, 0.22);
    RadialGlow(cr, 0, 0, 520, color, color.WithAlpha(0));
    cairo_arc(cr, 0, 0, 520, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The right edge is drawn downwards and the left one upwards with the same control points in
// reverse order, which keeps the two sides mirror images about the middle of the picture.
void Path(cairo_t* cr, double horizonY, double topHalf, double bottomHalf, Rgba top, Rgba bottom) {
    cairo_move_to(cr, kW / 2 - topHalf, horizonY);
    cairo_line_to(cr, kW / 2 + topHalf, horizonY);
    cairo_curve_to(cr, kW / 2 + topHalf * 3, horizonY + 200, kW / 2 + bottomHalf * 0.6, kH - 300,
                   kW / 2 + bottomHalf, kH);
    cairo_line_to(cr, kW / 2 - bottomHalf, kH);
    cairo_curve_to(cr, kW / 2 - bottomHalf * 0.6, kH - 300, kW / 2 - topHalf * 3, horizonY + 200,
                   kW / 2 - topHalf, horizonY);
    cairo_close_path(cr);
    VerticalGradient(cr, horizonY, kH, top, bottom);
    cairo_fill(cr);
}

}  // namespace contentgen::bg
