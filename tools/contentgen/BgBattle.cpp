/*
 * Paints six battle backdrops with cairo in reference coordinates, working roughly from back to
 * front: sky or wall, distant shapes, floor, then nearer objects, with later shapes covering
 * earlier ones. The painters do not call each other; they share the palette below and rely on
 * common helpers for skies, glows and trees. Random details come from the Rng passed in, and every
 * draw advances it, so adding or removing one changes all the random details painted after it.
 * Overlaps are often deliberate, so both the coordinates and the order of the steps matter.
 */
#include <cmath>

#include "tools/contentgen/BgScenery.h"
#include "tools/contentgen/BgShapes.h"
#include "tools/contentgen/UiPaint.h"

namespace contentgen::bg {

using namespace paint;
using palette::kWhite;

namespace {

// Users index this with % 6, Below(6) or small fixed offsets, so a change in its length has to be
// carried into those places.
const uint32_t kCandy[] = {0xff8cc6, 0xffd95a, 0x7fd8ff, 0x8fe6c4, 0xc9a7ff, 0xffa98a};

// Paints one shop between x and x + w. Everything below the roof line is measured up from groundY,
// so a change of top alters the rows of upper windows but not the awning or the shop window.
void Shopfront(cairo_t* cr, Rng& rng, double x, double w, double top, double groundY, Rgba wall,
               Rgba awning) {
    // The window rows stop 420 above the ground to leave room for the awning. With top 420 and
    // groundY 1330 they start at 460, 610 and 760; the next, 910, fails the test.
    Rect(cr, x, top, w, groundY - top, wall.Lighter(0.1), wall);
    // Upper windows.
    for (double y = top + 40; y < groundY - 420; y += 150) {
        for (int c = 0; c < 2; ++c) {
            Window(cr, x + 40 + c * (w / 2), y, w / 2 - 80, 90, Rgba::Hex(0xcdeeff),
                   Rgba::Hex(0xf0faff), kWhite);
        }
    }
    // Awning and shop window.
    const double ay = groundY - 340;
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        // The product i * w is taken first and w is a double, so the sixths are not truncated: a
        // width of 380 gives stripes about 63.3 wide.
        const double sx = x + i * w / stripes;
        cairo_move_to(cr, sx, ay);
        cairo_line_to(cr, sx + w / stripes, ay);
        cairo_line_to(cr, sx + w / stripes, ay + 70);
        // Both control points lie on the same spot 30 below the stripe's edge, which makes a
        // rounded scallop. The curve does not reach them; at its middle it hangs 22.5 below the
        // edge.
        cairo_curve_to(cr, sx + w / stripes * 0.5, ay + 100, sx + w / stripes * 0.5, ay + 100, sx,
                       ay + 70);
        cairo_close_path(cr);
        (i % 2 ? kWhite : awning).Apply(cr);
        cairo_fill(cr);
    }
    RoundedRect(cr, x + 30, ay + 110, w - 60, 200, 14);
    VerticalGradient(cr, ay + 110, ay + 310, Rgba::Hex(0xfff6e6), Rgba::Hex(0xffe6d0));
    cairo_fill(cr);
    // The display space is cut into three slots with a gap of 20: a width of 380 gives slots of
    // about 86.7 and blocks of about 66.7. One colour is drawn from rng per block.
    for (int i = 0; i < 3; ++i) {
        const Rgba c = Rgba::Hex(kCandy[rng.Below(6)]);
        RoundedRect(cr, x + 60 + i * (w - 120) / 3, ay + 180, (w - 120) / 3 - 20, 110, 16);
        c.Apply(cr);
        cairo_fill(cr);
    }
}

}  // namespace

void PaintShoppingStreet(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x8fd2ff), Rgba::Hex(0xd4f0ff), Rgba::Hex(0xfff4f8), 1200);
    FluffyCloud(cr, 540, 260, 340);
    // Buildings in perspective: the far ones in the middle, shops at the sides.
    for (int i = 0; i < 5; ++i) {
        Building(cr, rng, 330 + i * 90, 90, 700 + (i % 2) * 80, 1150,
                 Rgba::Hex(kCandy[i]).Lighter(0.45), Rgba::Hex(0xffffff, 0.8), 0.5);
    }
    // The two shops cover x from -40 to 340 and from 740 to 1120, which leaves a gap 400 wide
    // where the far buildings show.
    Shopfront(cr, rng, -40, 380, 420, 1330, Rgba::Hex(0xffe6ee), Rgba::Hex(0xff8cc6));
    Shopfront(cr, rng, 740, 380, 480, 1330, Rgba::Hex(0xe6f0ff), Rgba::Hex(0x7fc8ff));
    Rect(cr, 0, 1150, kW, 780, Rgba::Hex(0xf2e6f0), Rgba::Hex(0xe6d6e6));
    Tiles(cr, 1150, 770, Rgba::Hex(0xf6ecf4), Rgba::Hex(0xeadcea));
    Bunting(cr, 0, 620, kW, 600, 12, rng);
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 930 : 150;
        RoundTree(cr, x, 1560, 260, Rgba::Hex(0x8fdcab), Rgba::Hex(0x9a6e58));
        // The planter spans y from 1520 to 1630 and comes after the tree, so it hides whatever the
        // tree has painted there.
        RoundedRect(cr, x - 70, 1520, 140, 110, 20);
        Rgba::Hex(0xffb3a0).Apply(cr);
        cairo_fill(cr);
    }
}

void PaintFutureCity(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x1a1448), Rgba::Hex(0x46308a), Rgba::Hex(0xd06ab8), 1150);
    Stars(cr, rng, 70, 0, 700, 8);
    // Planet with a ring.
    Glow(cr, 820, 300, 220, Rgba::Hex(0xb8e0ff, 0.35));
    cairo_arc(cr, 820, 300, 110, 0, 2 * kPi);
    RadialGlow(cr, 780, 260, 160, Rgba::Hex(0xd8f0ff), Rgba::Hex(0x8a9cff));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 820, 300);
    cairo_rotate(cr, Deg(-18));
    cairo_scale(cr, 1, 0.26);
    cairo_arc(cr, 0, 0, 190, 0, 2 * kPi);
    // The path survives the restore, but the squashed matrix does not. Stroking after it keeps the
    // pen an even 10 units wide; inside the scale the line would shrink to 2.6 where it is
    // flattened.
    cairo_restore(cr);
    Rgba::Hex(0xffc6f0, 0.85).Apply(cr);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // Towers with glowing edges.
    static const uint32_t neon[] = {0x7ff0ff, 0xff7fe0, 0xb8a0ff};
    for (int i = 0; i < 9; ++i) {
        const double x = i * 125 + rng.Range(-20, 20), w = rng.Range(70, 120);
        const double top = rng.Range(560, 980);
        // The towers run down to 1200, 50 below the horizon, so the floor painted later hides
        // their rounded lower corners and the bottom of the outline.
        RoundedRect(cr, x, top, w, 1200 - top, 20);
        VerticalGradient(cr, top, 1150, Rgba::Hex(0x5a4aa8), Rgba::Hex(0x2a2060));
        // Keeping the path lets the same outline be stroked in neon without building it again.
        cairo_fill_preserve(cr);
        const Rgba n = Rgba::Hex(neon[i % 3]);
        n.WithAlpha(0.9).Apply(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The bars gather in one path that is filled once after the loop. A tower with its top at
        // 560 gets eleven, from 590 to 1090.
        for (double y = top + 30; y < 1120; y += 50) {
            cairo_rectangle(cr, x + 14, y, w - 28, 8);
        }
        n.WithAlpha(0.45).Apply(cr);
        cairo_fill(cr);
    }
    // Neon grid floor.
    Rect(cr, 0, 1150, kW, 770, Rgba::Hex(0x2a1f66), Rgba::Hex(0x120c33));
    // The lines are 40 apart at the horizon and 240 apart at the bottom, so they fan out as if
    // from a point above the horizon. The outermost ones end beyond the picture's sides.
    for (int i = -10; i <= 10; ++i) {
        cairo_move_to(cr, kW / 2 + i * 40, 1150);
        cairo_line_to(cr, kW / 2 + i * 240, kH);
    }
    for (int k = 1; k < 12; ++k) {
        const double t = k / 12.0;
        // Squaring t packs the cross lines together near the horizon: the first lies at 1/144 of
        // the floor's depth and the last at 121/144.
        const double y = 1150 + (kH - 1150) * t * t;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    Rgba::Hex(0xff7fe0, 0.7).Apply(cr);
    cairo_set_line_width(cr, 3);
    // A single stroke for the whole grid keeps the translucent pink from doubling where lines
    // cross.
    cairo_stroke(cr);
    // Painted after the grid, this strip starts 10 above the horizon and fades to nothing, which
    // softens the seam between towers and floor.
    Rect(cr, 0, 1140, kW, 30, Rgba::Hex(0x7ff0ff, 0.8), Rgba::Hex(0x7ff0ff, 0));
    // Hover rings.
    for (int i = 0; i < 3; ++i) {
        // Same method as the planet's ring: flatten the path, restore, then stroke with an even
        // pen. The loop count equals the length of neon, which is indexed by i directly.
        cairo_save(cr);
        cairo_translate(cr, 200 + i * 340, 780 - (i % 2) * 180);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, 60, 0, 2 * kPi);
        cairo_restore(cr);
        Rgba::Hex(neon[i], 0.9).Apply(cr);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    FloorGlow(cr, 1620, Rgba::Hex(0x7ff0ff, 0.45));
}

void PaintGym(cairo_t* cr, Rng& rng, bool) {
    Rect(cr, 0, 0, kW, 1350, Rgba::Hex(0xe8f4ff), Rgba::Hex(0xd4e8fb));
    Rect(cr, 0, 820, kW, 24, Rgba::Hex(0xff8cc6), Rgba::Hex(0xff7ab8));
    Rect(cr, 0, 860, kW, 16, Rgba::Hex(0x7fd8ff), Rgba::Hex(0x6cc8f0));
    // Big windows.
    for (int i = 0; i < 3; ++i) {
        Window(cr, 80 + i * 330, 180, 260, 520, Rgba::Hex(0x9fdcff), Rgba::Hex(0xe6f6ff),
               Rgba::Hex(0xffffff));
    }
    // Mirror wall with a light sheen.
    Rect(cr, 0, 900, kW, 450, Rgba::Hex(0xf4faff), Rgba::Hex(0xdcecfa));
    // Each band is 80 wide and leans 80 to the left on its way down. All four share one path, so
    // they take one translucent fill.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 120 + i * 280, 900);
        cairo_line_to(cr, 200 + i * 280, 900);
        cairo_line_to(cr, 120 + i * 280, 1350);
        cairo_line_to(cr, 40 + i * 280, 1350);
        cairo_close_path(cr);
    }
    kWhite.WithAlpha(0.6).Apply(cr);
    cairo_fill(cr);
    // Dumbbell rack on the left.
    RoundedRect(cr, 20, 1120, 340, 26, 10);
    Rgba::Hex(0xb8b0c8).Apply(cr);
    cairo_fill(cr);
    // The lower shelf needs no colour of its own, because cairo keeps the source set for the upper
    // one after the fill.
    RoundedRect(cr, 20, 1240, 340, 26, 10);
    cairo_fill(cr);
    Rect(cr, 40, 1120, 22, 240, Rgba::Hex(0xb8b0c8), Rgba::Hex(0x9890a8));
    Rect(cr, 318, 1120, 22, 240, Rgba::Hex(0xb8b0c8), Rgba::Hex(0x9890a8));
    for (int shelf = 0; shelf < 2; ++shelf) {
        for (int i = 0; i < 3; ++i) {
            // A dumbbell spans x - 18 to x + 78, so a step of 100 leaves 4 units between
            // neighbours. The shelf * 3 offset gives the lower row the other three colours, so
            // none repeats.
            const double x = 90 + i * 100, y = 1090 + shelf * 120;
            const Rgba c = Rgba::Hex(kCandy[(i + shelf * 3) % 6]);
            Rect(cr, x, y + 12, 60, 10, Rgba::Hex(0xd0c8dc), Rgba::Hex(0xb0a8bc));
            RoundedRect(cr, x - 18, y - 8, 26, 50, 9);
            RoundedRect(cr, x + 52, y - 8, 26, 50, 9);
            VerticalGradient(cr, y - 8, y + 42, c.Lighter(0.35), c);
            cairo_fill(cr);
        }
    }
    // A bench.
    RoundedRect(cr, 420, 1250, 260, 40, 18);
    Rgba::Hex(0xff8cc6).Apply(cr);
    cairo_fill(cr);
    Rect(cr, 450, 1290, 18, 70, Rgba::Hex(0xb8b0c8), Rgba::Hex(0x9890a8));
    Rect(cr, 632, 1290, 18, 70, Rgba::Hex(0xb8b0c8), Rgba::Hex(0x9890a8));
    // Water bottles.
    for (int i = 0; i < 3; ++i) {
        // The bottles are 60 high from 1190, so they stand on the bench top at 1250.
        RoundedRect(cr, 470 + i * 60, 1190, 34, 60, 10);
        Rgba::Hex(kCandy[(i + 2) % 6], 0.9).Apply(cr);
        cairo_fill(cr);
    }
    // Exercise balls on the right.
    for (int i = 0; i < 2; ++i) {
        const double x = 860 + i * 130, r = 110 - i * 20;
        // Placing the centre at 1350 - r rests both balls on the floor line whatever their radius:
        // 110 gives 1240 and 90 gives 1260. The second ball overlaps the first and is painted in
        // front.
        cairo_arc(cr, x, 1350 - r, r, 0, 2 * kPi);
        RadialGlow(cr, x - r * 0.4, 1350 - r * 1.4, r * 1.8, Rgba::Hex(kCandy[i + 3]).Lighter(0.5),
                   Rgba::Hex(kCandy[i + 3]));
        cairo_fill(cr);
    }
    // Rubber floor with court lines.
    Rect(cr, 0, 1350, kW, 570, Rgba::Hex(0x9fe6cc), Rgba::Hex(0x7fd6b8));
    cairo_move_to(cr, 0, 1520);
    cairo_line_to(cr, kW, 1520);
    Ellipse(cr, 540, 1700, 300, 80);
    kWhite.WithAlpha(0.7).Apply(cr);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Yoga mats.
    RoundedRect(cr, 60, 1780, 340, 70, 20);
    Rgba::Hex(0xffb3d6).Apply(cr);
    cairo_fill(cr);
    RoundedRect(cr, 690, 1800, 340, 70, 20);
    Rgba::Hex(0xc9a7ff).Apply(cr);
    cairo_fill(cr);
    // This is the one step in the room that receives rng; everything before it is the same for
    // every seed.
    Bokeh(cr, rng, 8, 100, 800, kWhite, 10, 24);
}

void PaintNightClub(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x241040), Rgba::Hex(0x3a1a62), Rgba::Hex(0x160a2a), 1350);
    // Coloured beams from the ceiling.
    static const uint32_t beams[] = {0xff7fe0, 0x7ff0ff, 0xfff07f, 0xb8a0ff, 0xff9f7f};
    for (int i = 0; i < 8; ++i) {
        const double x = 60 + i * 137;
        // The sign alternates, so neighbouring beams lean opposite ways by 120 to 360 units. Each
        // widens from 20 at the ceiling to 220 at the floor, where its gradient reaches zero
        // alpha.
        const double tilt = (i % 2 ? 1 : -1) * rng.Range(120, 360);
        cairo_move_to(cr, x - 10, 0);
        cairo_line_to(cr, x + 10, 0);
        cairo_line_to(cr, x + tilt + 110, 1350);
        cairo_line_to(cr, x + tilt - 110, 1350);
        cairo_close_path(cr);
        VerticalGradient(cr, 0, 1350, Rgba::Hex(beams[i % 5], 0.45), Rgba::Hex(beams[i % 5], 0));
        cairo_fill(cr);
    }
    // Disco ball.
    cairo_move_to(cr, 540, 0);
    cairo_line_to(cr, 540, 120);
    Rgba::Hex(0xc0b0d0).Apply(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Glow(cr, 540, 220, 260, Rgba::Hex(0xffffff, 0.35));
    cairo_save(cr);
    cairo_arc(cr, 540, 220, 100, 0, 2 * kPi);
    // The tiles fill a square from 440 to 640 by 120 to 320, and the clip trims them to the ball.
    // The matching restore lifts the clip; without it all later painting would be confined to this
    // circle.
    cairo_clip(cr);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            // The sine gives uneven facets without using rng. v stays between 0.2 and 1, so red
            // and green run from 0.35 to 0.95 and blue from 0.28 to 1.
            const double v = 0.6 + 0.4 * std::sin(row * 1.3 + col * 0.7);
            cairo_rectangle(cr, 440 + col * 20 + 1, 120 + row * 20 + 1, 18, 18);
            Rgba{0.75 * v + 0.2, 0.75 * v + 0.2, 0.9 * v + 0.1, 1}.Apply(cr);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    kWhite.Apply(cr);
    Twinkle(cr, 500, 180, 26);
    cairo_fill(cr);
    // Light spots thrown around the room.
    for (int i = 0; i < 60; ++i) {
        Glow(cr, rng.Range(0, kW), rng.Range(0, 1300), rng.Range(8, 20),
             Rgba::Hex(beams[rng.Below(5)], 0.8));
    }
    // Speakers.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 880 : 20;
        // The cabinets end at 1360, 10 below the floor line, so the floor painted next covers
        // their rounded feet.
        RoundedRect(cr, x, 900, 180, 460, 20);
        Rgba::Hex(0x2a1a3e).Apply(cr);
        cairo_fill(cr);
        for (int k = 0; k < 2; ++k) {
            cairo_arc(cr, x + 90, 1010 + k * 220, 62 - k * 8, 0, 2 * kPi);
            Rgba::Hex(0x4a3462).Apply(cr);
            cairo_fill_preserve(cr);
            Rgba::Hex(0xff7fe0, 0.7).Apply(cr);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
    }
    // Glowing dance floor.
    Rect(cr, 0, 1350, kW, 570, Rgba::Hex(0x1e0f36), Rgba::Hex(0x12081f));
    for (int row = 0; row < 6; ++row) {
        const double t0 = row / 6.0, t1 = (row + 1) / 6.0;
        // Squared depth makes the rows grow towards the viewer: the first is about 16 units high
        // and the last about 174.
        const double y0 = 1350 + 570 * t0 * t0, y1 = 1350 + 570 * t1 * t1;
        for (int c = -4; c < 12; ++c) {
            // A tile widens from a tenth of the picture's width at the back to three tenths at the
            // front. The sixteen columns lie eight to each side of the centre, so even the narrow
            // back row reaches past both edges.
            const double w0 = kW * (0.8 + t0 * 1.6) / 8, w1 = kW * (0.8 + t1 * 1.6) / 8;
            const double x0 = kW / 2 + (c - 4) * w0, x1 = kW / 2 + (c - 4) * w1;
            cairo_move_to(cr, x0 + 3, y0 + 2);
            cairo_line_to(cr, x0 + w0 - 3, y0 + 2);
            cairo_line_to(cr, x1 + w1 - 3, y1 - 2);
            cairo_line_to(cr, x1 + 3, y1 - 2);
            cairo_close_path(cr);
            // c starts at -4, and a negative operand would give a negative remainder; adding 8
            // keeps the index in 0..4.
            const Rgba tile = Rgba::Hex(beams[(row * 3 + c + 8) % 5]);
            // Comparing with zero also works for negative sums, where an odd value gives -1, so
            // the checkerboard runs on unbroken across the left columns.
            const bool lit = (row + c) % 2 == 0;
            VerticalGradient(cr, y0, y1, tile.Lighter(lit ? 0.45 : 0.1).WithAlpha(lit ? 0.95 : 0.7),
                             tile.WithAlpha(lit ? 0.85 : 0.55));
            cairo_fill(cr);
        }
    }
    FloorGlow(cr, 1600, Rgba::Hex(0xffffff, 0.35));
}

void PaintParty(cairo_t* cr, Rng& rng, bool) {
    Rect(cr, 0, 0, kW, 1380, Rgba::Hex(0xffe6f2), Rgba::Hex(0xffd6ea));
    for (int i = 0; i < 70; ++i) {
        cairo_new_sub_path(cr);
        // Ten dots to a row, with odd rows shifted by 55, half the spacing. Dot 13 is in row 1,
        // column 3, at x 425 and y 240. The new sub-path before each arc stops cairo from linking
        // the dots with lines.
        cairo_arc(cr, 40 + (i % 10) * 110 + (i / 10 % 2) * 55, 60 + (i / 10) * 180, 14, 0, 2 * kPi);
    }
    kWhite.WithAlpha(0.6).Apply(cr);
    cairo_fill(cr);
    Bunting(cr, 0, 200, kW, 220, 12, rng);
    // Streamers.
    for (int i = 0; i < 6; ++i) {
        const double x = 60 + i * 190;
        cairo_move_to(cr, x, 0);
        // Ten straight segments, each 60 long in y, approximate a wave that strays at most 26
        // units from x.
        for (int k = 1; k <= 10; ++k) cairo_line_to(cr, x + std::sin(k * 1.1) * 26, k * 60.0);
        Rgba::Hex(kCandy[i % 6]).Apply(cr);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    // Balloon clusters in the corners.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 6; ++i) {
            const double x = (side ? 930 : 150) + rng.Range(-110, 110);
            const double y = 700 + rng.Range(-160, 260);
            const Rgba c = Rgba::Hex(kCandy[(i + side * 2) % 6]);
            cairo_move_to(cr, x, y + 70);
            // The six strings on a side all end at the same point at y 1300. Each starts inside
            // its balloon, 70 below the centre where the radius is 80, and the balloon painted
            // next hides that end.
            cairo_curve_to(cr, x + 20, y + 200, side ? 940 : 140, 1150, side ? 930 : 150, 1300);
            kWhite.WithAlpha(0.8).Apply(cr);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            Ellipse(cr, x, y, 64, 80);
            RadialGlow(cr, x - 20, y - 26, 100, c.Lighter(0.55), c);
            cairo_fill(cr);
            Ellipse(cr, x - 22, y - 30, 12, 18);
            kWhite.WithAlpha(0.7).Apply(cr);
            cairo_fill(cr);
        }
    }
    Planks(cr, 1380, 540, Rgba::Hex(0xf6d7bc), Rgba::Hex(0xe8bc9c), 8);
    // Cake table at the back.
    RoundedRect(cr, 380, 1230, 320, 40, 14);
    kWhite.Apply(cr);
    cairo_fill(cr);
    // The parts stack exactly: this tier runs from 1110 to the table at 1230, the next from 1020
    // to 1110, and the candles from 970 to 1020. Each flame glows 10 above its candle.
    Rect(cr, 440, 1110, 200, 120, Rgba::Hex(0xfff0f6), Rgba::Hex(0xffc6e0));
    Rect(cr, 480, 1020, 120, 90, Rgba::Hex(0xfff0f6), Rgba::Hex(0xffc6e0));
    for (int i = 0; i < 3; ++i) {
        Rect(cr, 505 + i * 30, 970, 10, 50, Rgba::Hex(0x7fd8ff), Rgba::Hex(0x6cc8f0));
        Glow(cr, 510 + i * 30, 960, 24, Rgba::Hex(0xfff0a0, 0.9));
    }
    for (int i = 0; i < 120; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, kW), rng.Range(0, kH));
        // Half a turn covers every look of a rectangle centred on the origin. The save and restore
        // around each piece keep the moves and turns from adding up.
        cairo_rotate(cr, rng.Range(0, kPi));
        cairo_rectangle(cr, -9, -4, 18, 8);
        Rgba::Hex(kCandy[rng.Below(6)], 0.9).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void PaintSchool(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x8fd2ff), Rgba::Hex(0xd4f0ff), Rgba::Hex(0xfff6f0), 1150);
    FluffyCloud(cr, 220, 250, 320);
    FluffyCloud(cr, 880, 380, 260, 0.9);
    // School building with a clock tower.
    Rect(cr, 80, 640, 920, 520, Rgba::Hex(0xfff6ea), Rgba::Hex(0xffe6d0));
    cairo_move_to(cr, 50, 650);
    cairo_line_to(cr, 540, 560);
    cairo_line_to(cr, 1030, 650);
    cairo_close_path(cr);
    Rgba::Hex(0xff9fb8).Apply(cr);
    cairo_fill(cr);
    Rect(cr, 440, 380, 200, 300, Rgba::Hex(0xfff6ea), Rgba::Hex(0xffe6d0));
    cairo_move_to(cr, 420, 390);
    cairo_line_to(cr, 540, 280);
    cairo_line_to(cr, 660, 390);
    cairo_close_path(cr);
    Rgba::Hex(0xff8cb0).Apply(cr);
    cairo_fill(cr);
    cairo_arc(cr, 540, 480, 60, 0, 2 * kPi);
    kWhite.Apply(cr);
    cairo_fill_preserve(cr);
    Rgba::Hex(0xc9a7ff).Apply(cr);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The long hand is 35 units and points straight up; the short one is about 28 and points a
    // little below three, so the clock reads about four.
    cairo_move_to(cr, 540, 480);
    cairo_line_to(cr, 540, 445);
    cairo_move_to(cr, 540, 480);
    cairo_line_to(cr, 565, 492);
    palette::kPlum.Apply(cr);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c < 6; ++c) {
            // The middle two windows of the lower row would span x from 420 to 655 and y from 910
            // to 1020, overlapping the door painted below at 470 to 610 from 960 down.
            if (row == 1 && (c == 2 || c == 3)) continue;
            Window(cr, 130 + c * 145, 720 + row * 190, 90, 110, Rgba::Hex(0xbfe6ff),
                   Rgba::Hex(0xeaf7ff), Rgba::Hex(0xffffff));
        }
    RoundedRect(cr, 470, 960, 140, 200, 30);
    Rgba::Hex(0xc89468).Apply(cr);
    cairo_fill(cr);
    Hill(cr, 1170, 1150, 1170, Rgba::Hex(0xaeeabc), Rgba::Hex(0x88d8a0));
    Path(cr, 1155, 80, 340, Rgba::Hex(0xfff2e0), Rgba::Hex(0xffe4c4));
    // Gate posts.
    for (int side = -1; side <= 1; side += 2) {
        Rect(cr, 540 + side * 330 - 30, 1120, 60, 260, Rgba::Hex(0xf0e0d8), Rgba::Hex(0xd8c4bc));
    }
    const Rgba blossom = Rgba::Hex(0xffb6d5), trunk = Rgba::Hex(0x8f6070);
    RoundTree(cr, 90, 1450, 440, blossom, trunk);
    RoundTree(cr, 1000, 1380, 400, blossom.Mix(kWhite, 0.1), trunk);
    // The petals come last and scatter over the whole picture, so some fall in front of the trees
    // and the building.
    for (int i = 0; i < 90; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, kW), rng.Range(0, kH));
        cairo_rotate(cr, rng.Range(0, 2 * kPi));
        Ellipse(cr, 0, 0, 12, 7);
        Rgba::Hex(0xffa6cc, 0.85).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace contentgen::bg
