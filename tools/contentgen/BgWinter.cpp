/*
 * Paints two winter pictures in the 1080 × 1920 reference space: a village scene with two looks
 * and a calm backdrop. Helpers draw one motif each, and the two painters call them from far to
 * near, because cairo lays each shape over the last and a later snow bank hides the feet of what
 * stands behind it. Random placement comes from the caller's Rng, so adding, removing or moving a
 * draw shifts whatever is placed after it. The helpers set their own colour before filling and do
 * not restore the colour or line width they leave behind.
 */
#include <algorithm>
#include <cmath>

#include "tools/contentgen/BgScenery.h"
#include "tools/contentgen/BgShapes.h"
#include "tools/contentgen/UiPaint.h"

// The Christmas look's own pictures: one winter scene for home (and, lighter, for the photo
// frame) and a quiet studio backdrop for the dress-up screen.
namespace contentgen::bg {

using namespace paint;
using palette::kWhite;

namespace {

// Lights and the tree pick from this table with a literal % 5, so a change in its length must be
// carried over to those places. The parcels use entries 0 to 2 directly.
const Rgba kBulbs[] = {Rgba::Hex(0xff5a6e), Rgba::Hex(0xffd45a), Rgba::Hex(0x7fd8ff),
                       Rgba::Hex(0x8fe6a0), Rgba::Hex(0xff9ad0)};

// A bank of snow whose crest runs through the given heights, with a bluish shade at the bottom.
void SnowBank(cairo_t* cr, double yLeft, double yMid, double yRight, double shade) {
    // The crest stays white and only the lower colour depends on shade. The village raises it from
    // 0.2 to 0.4 to 0.6 as the banks come nearer, which keeps white crests apart from the bank
    // behind.
    Hill(cr, yLeft, yMid, yRight, kWhite, Rgba::Hex(0xdfe8fb).Mix(Rgba::Hex(0xc8d4f4), shade));
}

// Each flake is a faint halo with a small bright core on top, both scaled from one radius: r = 9
// gives a halo of 19.8 and a core of 6.3. The smallest radius is fixed at 2.5, so maxR should not
// be below that.
void Snowfall(cairo_t* cr, Rng& rng, int count, double y0, double y1, double maxR) {
    for (int i = 0; i < count; ++i) {
        // The three draws happen in the order x, y, r, which is part of what a seed reproduces.
        const double x = rng.Range(0, kW), y = rng.Range(y0, y1), r = rng.Range(2.5, maxR);
        Glow(cr, x, y, r * 2.2, kWhite.WithAlpha(0.35));
        cairo_arc(cr, x, y, r * 0.7, 0, 2 * kPi);
        kWhite.WithAlpha(0.9).Apply(cr);
        cairo_fill(cr);
    }
}

// A string of coloured bulbs that glow, hung along a sagging wire.
void Lights(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int bulbs,
            int offset) {
    // A straight line plus a parabola: 4t(1 - t) is 0 at both ends and 1 in the middle, so sag is
    // the exact drop at mid-span. From (-20, 250) to (1100, 300) with sag 170, the middle lies at
    // x = 540, y = 275 + 170 = 445.
    auto at = [&](double t, double& x, double& y) {
        x = x0 + (x1 - x0) * t;
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_move_to(cr, x0, y0);
    // The curve is approximated by 48 short lines. Dividing by 48.0 keeps t fractional and ends on
    // exactly 1, the second fixing point.
    for (int i = 1; i <= 48; ++i) {
        double x, y;
        at(i / 48.0, x, y);
        cairo_line_to(cr, x, y);
    }
    Rgba::Hex(0x2f3a5a, 0.8).Apply(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < bulbs; ++i) {
        double x, y;
        // The half step centres each bulb in its own share of the wire, so none sits on an end.
        // With 15 bulbs the first is at t = 1/30. A count of zero skips the loop and leaves a bare
        // wire.
        at((i + 0.5) / bulbs, x, y);
        // The offset turns the colour sequence so that neighbouring strings differ: offset 3
        // starts with entry 3, then 4, then 0. It must not be negative, or the index could fall
        // below zero.
        const Rgba c = kBulbs[(i + offset) % 5];
        // The halo goes down first; the socket, the bulb and its small highlight are then painted
        // over it.
        Glow(cr, x, y + 18, 46, c.WithAlpha(0.5));
        RoundedRect(cr, x - 5, y, 10, 8, 2);
        Rgba::Hex(0x4a5470).Apply(cr);
        cairo_fill(cr);
        Ellipse(cr, x, y + 19, 9, 13);
        c.Lighter(0.25).Apply(cr);
        cairo_fill(cr);
        Ellipse(cr, x - 3, y + 14, 3, 4);
        kWhite.WithAlpha(0.8).Apply(cr);
        cairo_fill(cr);
    }
}

// A snowed-in cottage with warm windows, a wreath on the door and lights under the eaves.
void Cottage(cairo_t* cr, double x, double groundY, double w, Rgba wall, int offset) {
    // Everything scales from the width, with x as the left wall edge and groundY as the foot. A
    // width of 230 gives walls 142.6 high and a roof rising 96.6 above them.
    const double h = w * 0.62, roofH = w * 0.42;
    Rect(cr, x, groundY - h, w, h, wall.Lighter(0.1), wall.Darker(0.12));
    // The roof, and the snow lying thick on it.
    cairo_move_to(cr, x - w * 0.1, groundY - h + 6);
    // The roof overhangs each wall by a tenth of the width and starts 6 units below the wall top,
    // which hides the seam.
    cairo_line_to(cr, x + w * 0.5, groundY - h - roofH);
    cairo_line_to(cr, x + w * 1.1, groundY - h + 6);
    cairo_close_path(cr);
    Rgba::Hex(0x8a4a5a).Apply(cr);
    cairo_fill(cr);
    // The snow outline is wider than the roof (0.14 against 0.1 of the width) and peaks 8 units
    // higher, so it caps the roof. Its lower edge runs back in two waves and leaves some roof
    // visible between them.
    cairo_move_to(cr, x - w * 0.14, groundY - h + 10);
    cairo_curve_to(cr, x + w * 0.1, groundY - h - roofH * 0.5, x + w * 0.35,
                   groundY - h - roofH * 1.05, x + w * 0.5, groundY - h - roofH - 8);
    cairo_curve_to(cr, x + w * 0.65, groundY - h - roofH * 1.05, x + w * 0.9,
                   groundY - h - roofH * 0.5, x + w * 1.14, groundY - h + 10);
    cairo_curve_to(cr, x + w * 0.9, groundY - h + 24, x + w * 0.7, groundY - h - 4, x + w * 0.5,
                   groundY - h + 14);
    cairo_curve_to(cr, x + w * 0.3, groundY - h - 4, x + w * 0.1, groundY - h + 26, x - w * 0.14,
                   groundY - h + 10);
    cairo_close_path(cr);
    VerticalGradient(cr, groundY - h - roofH, groundY - h + 20, kWhite, Rgba::Hex(0xe4ecfc));
    cairo_fill(cr);
    // Two windows with a warm glow, and the door.
    for (int side = -1; side <= 1; side += 2) {
        // This is the left edge of a window: its centre lies 0.3 w from the middle, less half its
        // 0.2 w width. The windows span 0.1 to 0.3 and 0.7 to 0.9 of the front, clear of the door
        // at 0.4 to 0.6.
        const double wx = x + w * 0.5 + side * w * 0.3 - w * 0.1;
        Glow(cr, wx + w * 0.1, groundY - h * 0.55, w * 0.3, Rgba::Hex(0xffd27a, 0.45));
        RoundedRect(cr, wx, groundY - h * 0.72, w * 0.2, w * 0.2, 4);
        Rgba::Hex(0xffe6a0).Apply(cr);
        cairo_fill(cr);
        // Both glazing bars go into one path and are filled together, so their crossing is painted
        // once.
        cairo_rectangle(cr, wx + w * 0.095, groundY - h * 0.72, w * 0.012, w * 0.2);
        cairo_rectangle(cr, wx, groundY - h * 0.72 + w * 0.095, w * 0.2, w * 0.012);
        wall.Darker(0.35).Apply(cr);
        cairo_fill(cr);
    }
    RoundedRect(cr, x + w * 0.4, groundY - h * 0.5, w * 0.2, h * 0.5, 6);
    Rgba::Hex(0x7a4a40).Apply(cr);
    cairo_fill(cr);
    // The wreath is a stroked circle, so the door shows through its middle.
    cairo_arc(cr, x + w * 0.5, groundY - h * 0.36, w * 0.055, 0, 2 * kPi);
    cairo_set_line_width(cr, w * 0.03);
    Rgba::Hex(0x3fa060).Apply(cr);
    cairo_stroke(cr);
    // The cast rounds down, giving one bulb per full 26 units: widths 230 and 220 both carry 8.
    // The string is drawn last so that it hangs in front of the snow and wall.
    Lights(cr, x - w * 0.05, groundY - h + 14, x + w * 1.05, groundY - h + 14, 14.0,
           static_cast<int>(w / 26), offset);
}

// A fir dressed with lights and baubles, a star on top and parcels at its foot.
void ChristmasTree(cairo_t* cr, Rng& rng, double x, double groundY, double size) {
    const double s = size;
    Glow(cr, x, groundY - s * 0.5, s * 0.75, Rgba::Hex(0xffe0a0, 0.35));
    Rect(cr, x - s * 0.05, groundY - s * 0.12, s * 0.1, s * 0.12, Rgba::Hex(0x9a6a58),
         Rgba::Hex(0x7a5044));
    // Tiers go from the bottom up so that each overlaps the one below. Bases rise by 0.2 s while a
    // tier is 0.32 s tall, which leaves no gap. The half width shrinks from 0.4 s to 0.145 s.
    for (int tier = 0; tier < 4; ++tier) {
        const double baseY = groundY - s * (0.1 + tier * 0.2);
        const double half = s * (0.4 - tier * 0.085);
        const double topY = baseY - s * 0.32;
        cairo_move_to(cr, x - half, baseY);
        cairo_curve_to(cr, x - half * 0.6, baseY - s * 0.08, x - half * 0.2, topY + s * 0.08, x,
                       topY);
        cairo_curve_to(cr, x + half * 0.2, topY + s * 0.08, x + half * 0.6, baseY - s * 0.08,
                       x + half, baseY);
        cairo_curve_to(cr, x + half * 0.4, baseY + s * 0.04, x - half * 0.4, baseY + s * 0.04,
                       x - half, baseY);
        cairo_close_path(cr);
        VerticalGradient(cr, topY, baseY, Rgba::Hex(0x4fbf7a), Rgba::Hex(0x1f7a52));
        cairo_fill(cr);
        // A dusting of snow along the tier's edge.
        cairo_move_to(cr, x - half * 0.95, baseY - 2);
        cairo_curve_to(cr, x - half * 0.4, baseY + s * 0.03, x + half * 0.4, baseY + s * 0.03,
                       x + half * 0.95, baseY - 2);
        cairo_set_line_width(cr, s * 0.014);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        kWhite.WithAlpha(0.9).Apply(cr);
        cairo_stroke(cr);
    }
    // A garland of lights spiralling down the tree.
    for (int i = 0; i < 34; ++i) {
        // t runs from top to bottom while the swing widens from 0.06 s to 0.36 s. The sine of 14t
        // makes a little over two full swings, which reads as a garland wound around the tree.
        const double t = (i + 0.5) / 34;
        const double y = groundY - s * 0.86 + t * s * 0.72;
        const double half = s * (0.06 + t * 0.3);
        const double bx = x + half * std::sin(t * 14.0);
        const Rgba c = kBulbs[i % 5];
        Glow(cr, bx, y, s * 0.035, c.WithAlpha(0.7));
        cairo_arc(cr, bx, y, s * 0.011, 0, 2 * kPi);
        c.Lighter(0.5).Apply(cr);
        cairo_fill(cr);
    }
    for (int i = 0; i < 12; ++i) {
        // Baubles keep to 80% of a half width that grows with t, so the random spread follows the
        // cone: at t = 0.95 they stay within about 0.25 s of the trunk line.
        const double t = rng.Range(0.15, 0.95);
        const double y = groundY - s * 0.86 + t * s * 0.72;
        const double bx = x + rng.Range(-0.8, 0.8) * s * (0.05 + t * 0.28);
        // Steps of two through five colours still reach them all, in the order 0, 2, 4, 1, 3.
        const Rgba c = kBulbs[(i * 2) % 5];
        cairo_arc(cr, bx, y, s * 0.022, 0, 2 * kPi);
        RadialGlow(cr, bx - s * 0.008, y - s * 0.008, s * 0.03, c.Lighter(0.5), c.Darker(0.1));
        cairo_fill(cr);
    }
    Glow(cr, x, groundY - s * 0.9, s * 0.16, Rgba::Hex(0xfff0a0, 0.7));
    Star(cr, x, groundY - s * 0.9, s * 0.075, s * 0.032, 5);
    Rgba::Hex(0xffd34a).Apply(cr);
    cairo_fill(cr);
    // Parcels.
    const double gifts[][4] = {{-0.3, 0.13, 0.12, 0}, {0.22, 0.16, 0.1, 1}, {-0.05, 0.1, 0.09, 2}};
    // Each row holds the centre offset, width and height as fractions of the tree size, then a
    // colour index. At size 560 the first parcel is 72.8 wide and 67.2 high, centred 168 left of
    // the trunk.
    for (const auto& g : gifts) {
        const double gw = s * g[1], gh = s * g[2];
        const double gx = x + s * g[0] - gw / 2;
        const Rgba c = kBulbs[static_cast<int>(g[3])];
        RoundedRect(cr, gx, groundY - gh, gw, gh, 4);
        VerticalGradient(cr, groundY - gh, groundY, c.Lighter(0.2), c.Darker(0.1));
        cairo_fill(cr);
        cairo_rectangle(cr, gx + gw * 0.42, groundY - gh, gw * 0.16, gh);
        kWhite.WithAlpha(0.85).Apply(cr);
        cairo_fill(cr);
    }
}

// Built from back to front around x, with groundY as the foot and every measure a fraction of
// size: ground shadow, body, scarf, face, hat and finally the arms.
void Snowman(cairo_t* cr, double x, double groundY, double size) {
    const double s = size;
    Ellipse(cr, x, groundY, s * 0.5, s * 0.08);
    Rgba::Hex(0xc8d4f4, 0.6).Apply(cr);
    cairo_fill(cr);
    cairo_arc(cr, x, groundY - s * 0.32, s * 0.34, 0, 2 * kPi);
    // Starting a new sub-path stops cairo from joining the two circles with a line. They are
    // filled together, so one gradient shades body and head as a single form.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, groundY - s * 0.8, s * 0.24, 0, 2 * kPi);
    RadialGlow(cr, x - s * 0.12, groundY - s * 0.9, s * 0.9, kWhite, Rgba::Hex(0xd6e0f6));
    cairo_fill(cr);
    RoundedRect(cr, x - s * 0.26, groundY - s * 0.6, s * 0.52, s * 0.1, s * 0.05);
    Rgba::Hex(0xe04a5a).Apply(cr);
    cairo_fill(cr);
    // The scarf's loose end has no colour call of its own, because cairo_fill clears the path but
    // keeps the red source set just above.
    RoundedRect(cr, x + s * 0.1, groundY - s * 0.58, s * 0.1, s * 0.26, s * 0.04);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, x + side * s * 0.08, groundY - s * 0.86, s * 0.03, 0, 2 * kPi);
        palette::kPlum.Apply(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, groundY - s * 0.8);
    cairo_line_to(cr, x + s * 0.2, groundY - s * 0.77);
    cairo_line_to(cr, x, groundY - s * 0.74);
    Rgba::Hex(0xff9a40).Apply(cr);
    cairo_fill(cr);
    // A knitted hat.
    cairo_move_to(cr, x - s * 0.22, groundY - s * 0.94);
    cairo_curve_to(cr, x - s * 0.2, groundY - s * 1.2, x + s * 0.2, groundY - s * 1.2, x + s * 0.22,
                   groundY - s * 0.94);
    cairo_close_path(cr);
    Rgba::Hex(0x4a8fe0).Apply(cr);
    cairo_fill(cr);
    cairo_arc(cr, x, groundY - s * 1.16, s * 0.06, 0, 2 * kPi);
    kWhite.Apply(cr);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x + side * s * 0.3, groundY - s * 0.42);
        cairo_line_to(cr, x + side * s * 0.62, groundY - s * 0.62);
        cairo_line_to(cr, x + side * s * 0.7, groundY - s * 0.72);
        cairo_set_line_width(cr, s * 0.03);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Rgba::Hex(0x7a5044).Apply(cr);
        cairo_stroke(cr);
    }
}

// A six-armed snowflake outline for the studio's soft motif.
void SnowflakeMotif(cairo_t* cr, double x, double y, double r, Rgba colour) {
    // All arms and twigs are gathered into one path and stroked once. With a translucent colour,
    // separate strokes would show brighter spots where the arms meet in the centre.
    for (int arm = 0; arm < 6; ++arm) {
        const double a = arm * kPi / 3;
        const double dx = std::cos(a), dy = std::sin(a);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dx * r, y + dy * r);
        for (int side = -1; side <= 1; side += 2) {
            const double b = a + side * 0.6;
            cairo_move_to(cr, x + dx * r * 0.55, y + dy * r * 0.55);
            cairo_line_to(cr, x + dx * r * 0.55 + std::cos(b) * r * 0.3,
                          y + dy * r * 0.55 + std::sin(b) * r * 0.3);
        }
    }
    // The line is a tenth of the radius but at least 2 units. The studio's radii of 26 to 44 give
    // 2.6 to 4.4, so the floor matters only below 20.
    cairo_set_line_width(cr, std::max(2.0, r * 0.1));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    colour.Apply(cr);
    cairo_stroke(cr);
}

}  // namespace

// The winter village at dusk: stars, two strings of lights high across the sky, cottages on the
// snow, a lit tree between the dolls, a snowman below the left buttons and falling snow. `alt`
// is the lighter, snowy-afternoon look of the photo frame.
void PaintWinterHome(cairo_t* cr, Rng& rng, bool alt) {
    if (alt) {
        Sky(cr, Rgba::Hex(0x9cc4f4), Rgba::Hex(0xd8e6ff), Rgba::Hex(0xfbeaf4), 1080);
        FluffyCloud(cr, 230, 330, 340, 0.8, Rgba::Hex(0xf0f4ff));
        FluffyCloud(cr, 860, 240, 280, 0.75, Rgba::Hex(0xf0f4ff));
    } else {
        Sky(cr, Rgba::Hex(0x1e2a5e), Rgba::Hex(0x5c5aa8), Rgba::Hex(0xf4b6d2), 1080);
        Stars(cr, rng, 90, 0, 760, 8);
        Moon(cr, 820, 300, 80);
    }
    // Far hills, then the village.
    Hill(cr, 930, 860, 900, Rgba::Hex(0xe8eefc), Rgba::Hex(0xcfdaf6));
    // Nine pines stand 128 apart from x = 30 to 1054, each moved by up to 20, so the row spans the
    // picture without looking regular.
    for (int i = 0; i < 9; ++i) {
        PineTree(cr, 30 + i * 128 + rng.Range(-20, 20), 960 + rng.Range(-10, 20),
                 rng.Range(120, 180), alt ? Rgba::Hex(0x5fa894) : Rgba::Hex(0x3f7f80), true);
    }
    // From here, banks and objects alternate. Each bank is painted over the foot of what came
    // before, so moving a call changes what looks buried and what stands in front. The third
    // bank's crest meets the tree's foot at y = 1150.
    SnowBank(cr, 1010, 980, 1000, 0.2);
    Cottage(cr, 60, 1060, 230, Rgba::Hex(0xf2b49a), 0);
    Cottage(cr, 800, 1050, 220, Rgba::Hex(0xb8c6ee), 2);
    SnowBank(cr, 1080, 1050, 1070, 0.4);
    ChristmasTree(cr, rng, kW / 2, 1150, 560);
    SnowBank(cr, 1200, 1150, 1190, 0.6);
    Path(cr, 1150, 40, 380, Rgba::Hex(0xf4f0fa), Rgba::Hex(0xe2e2f6));
    // Lanterns along the path, lit.
    for (int side = -1; side <= 1; side += 2) {
        {
            // t is the lantern's depth along the path and sets position and size together. At 0.3
            // the posts stand at x = 351 and 729, y = 1368, and are 180 tall.
            const double t = 0.3;
            const double x = kW / 2 + side * (90 + t * 330), y = 1200 + t * 560;
            const double hgt = 120 + t * 200;
            cairo_rectangle(cr, x - 4 - t * 4, y - hgt, 8 + t * 8, hgt);
            Rgba::Hex(0x3a4060).Apply(cr);
            cairo_fill(cr);
            Glow(cr, x, y - hgt, 50 + t * 60, Rgba::Hex(0xffd890, 0.6));
            RoundedRect(cr, x - 14 - t * 10, y - hgt - 30 - t * 20, 28 + t * 20, 34 + t * 24, 6);
            Rgba::Hex(0xffe6a8).Apply(cr);
            cairo_fill(cr);
        }
    }
    Snowman(cr, 110, 1390, 200);
    PineTree(cr, 1010, 1480, 420, Rgba::Hex(0x3f9a78), true);
    // Both strings begin and end 20 units outside the picture, so their fixing points are not
    // seen. The different colour offsets keep them from matching.
    Lights(cr, -20, 250, kW + 20, 300, 170, 15, 0);
    Lights(cr, -20, 560, kW + 20, 520, 120, 13, 3);
    // Snow comes after the whole village so that flakes also fall in front of it.
    Snowfall(cr, rng, alt ? 110 : 150, 0, kH, 9);
    if (!alt) {
        Bokeh(cr, rng, 10, 100, 900, Rgba::Hex(0xffe6a0), 10, 22);
    }
}

// The dress-up studio in season: an icy lilac wash with soft snowflakes, a string of lights
// across the top and a snow bank along the bottom; quiet enough to dress the dolls on.
void PaintWinterStudio(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0xcfdcff), Rgba::Hex(0xeee4ff), Rgba::Hex(0xffe4ef));
    // RadialGlow only sets the source here; the cairo_paint that follows spreads it over the
    // canvas, brightening the area around y = 760.
    RadialGlow(cr, kW / 2, 760, 900, kWhite.WithAlpha(0.6), kWhite.WithAlpha(0));
    cairo_paint(cr);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift by 120, half the column spacing, which staggers the flakes like
            // bricks. The jitter of up to 20 is small against the 220 to 240 spacing, so
            // neighbours do not collide.
            const double x = col * 240 + (row % 2) * 120 + rng.Range(-20, 20);
            const double y = 120 + row * 220 + rng.Range(-20, 20);
            SnowflakeMotif(cr, x, y, rng.Range(26, 44), kWhite.WithAlpha(0.75));
        }
    }
    Lights(cr, -20, 150, kW + 20, 170, 110, 12, 1);
    // Drawn after the motif grid, the bank covers the flakes of the lowest row that reach below
    // its crest.
    SnowBank(cr, 1820, 1760, 1800, 0.3);
    Snowfall(cr, rng, 80, 0, kH, 7);
}

}  // namespace contentgen::bg
