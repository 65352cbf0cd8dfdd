/*
 * Paints the indoor scenes onto a cairo context, one public function per room. Everything is laid
 * down from back to front, so the order of the calls alone decides what hides what. The helpers in
 * the unnamed namespace draw a finished prop, while shapes such as RoundedRect, Heart or Ellipse
 * only add to the current path, which the caller then colours and fills or strokes. Colour, line
 * width, line cap and clip stay set on the context until they are changed or restored, and random
 * details come from the Rng that the caller passes in.
 */
#include <cmath>

#include "tools/contentgen/BgScenery.h"
#include "tools/contentgen/BgShapes.h"
#include "tools/contentgen/UiPaint.h"

namespace contentgen::bg {

using namespace paint;
using palette::kWhite;

namespace {

// Lays a full-width gradient first, then collects alternate bands in one path and fills them
// together. A stripe of 60 puts bands at 0, 120, 240 and so on. The stripe must be above zero,
// otherwise x never reaches kW and the loop does not end.
void StripedWall(cairo_t* cr, double bottom, Rgba a, Rgba b, double stripe) {
    Rect(cr, 0, 0, kW, bottom, a.Lighter(0.1), a);
    for (double x = 0; x < kW; x += stripe * 2) {
        cairo_rectangle(cr, x, 0, stripe, bottom);
    }
    b.Apply(cr);
    cairo_fill(cr);
}

// Paints the border as a full rounded block and covers its middle with a smaller one, leaving 12
// units on each side. A 120 by 150 frame keeps a 96 by 126 inside, so both sizes must exceed 24.
void Frame(cairo_t* cr, double x, double y, double w, double h, Rgba frame, Rgba inside) {
    RoundedRect(cr, x, y, w, h, 14);
    frame.Apply(cr);
    cairo_fill(cr);
    RoundedRect(cr, x + 12, y + 12, w - 24, h - 24, 8);
    inside.Apply(cr);
    cairo_fill(cr);
}

void Plant(cairo_t* cr, double x, double floorY, double s) {
    for (int i = 0; i < 7; ++i) {
        // The angles run from -150 to -30 degrees, a fan centred on -90, which points straight up
        // because y grows downwards.
        const double a = Deg(-150 + i * 20);
        cairo_save(cr);
        cairo_translate(cr, x, floorY - s * 0.55);
        // Leaves are drawn along the negative y axis, so a quarter turn is added to make a leaf at
        // -90 degrees stand upright.
        cairo_rotate(cr, a + kPi / 2);
        Ellipse(cr, 0, -s * 0.35, s * 0.12, s * 0.36);
        Rgba::Hex(i % 2 ? 0x6fcf8c : 0x8fe0a4).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The pot comes after the leaves because they pivot at 0.55 s above the floor, just below the
    // rim at 0.6 s. Painting it last hides the point where they meet.
    cairo_move_to(cr, x - s * 0.28, floorY - s * 0.6);
    cairo_line_to(cr, x + s * 0.28, floorY - s * 0.6);
    cairo_line_to(cr, x + s * 0.2, floorY);
    cairo_line_to(cr, x - s * 0.2, floorY);
    cairo_close_path(cr);
    VerticalGradient(cr, floorY - s * 0.6, floorY, Rgba::Hex(0xffb3a0), Rgba::Hex(0xf08a7a));
    cairo_fill(cr);
}

// Here y is the end of the cord, and the rim of the shade lies 60 lower. The halo is painted
// before the shade and the bulb after it, so the shade stays solid and the bulb shows at the rim.
void PendantLamp(cairo_t* cr, double x, double y, Rgba shade) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, y);
    Rgba::Hex(0x6b4f6f).Apply(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Glow(cr, x, y + 60, 220, Rgba::Hex(0xfff0b0, 0.45));
    cairo_move_to(cr, x - 70, y + 60);
    cairo_curve_to(cr, x - 60, y, x + 60, y, x + 70, y + 60);
    cairo_close_path(cr);
    shade.Apply(cr);
    cairo_fill(cr);
    Ellipse(cr, x, y + 62, 26, 12);
    Rgba::Hex(0xfffbe0).Apply(cr);
    cairo_fill(cr);
}

// Fills a row with books of random width, height and colour that all stand on y + h. With h at 80
// the heights run from 56 to about 78.
void Books(cairo_t* cr, Rng& rng, double x, double y, double w, double h) {
    static const uint32_t colours[] = {0xff8cc6, 0xc9a7ff, 0x7fd8ff, 0x8fe6c4, 0xffd95a, 0xffa98a};
    double bx = x;
    // A book may start until 20 units before the end. The widest takes 34 and draws 31, so the row
    // can pass x + w by up to 11, and callers need some margin there.
    while (bx < x + w - 20) {
        const double bw = rng.Range(18, 34), bh = h * rng.Range(0.7, 0.98);
        RoundedRect(cr, bx, y + h - bh, bw - 3, bh, 4);
        // The bound has to match the number of entries in colours.
        Rgba::Hex(colours[rng.Below(6)]).Apply(cr);
        cairo_fill(cr);
        // The title band is inset by 3 on both sides: the spine is bw - 3 wide, the band bw - 9.
        cairo_rectangle(cr, bx + 3, y + h - bh + 12, bw - 9, 5);
        kWhite.WithAlpha(0.6).Apply(cr);
        cairo_fill(cr);
        bx += bw;
    }
}

}  // namespace

// The unnamed flag has no effect in this room. Wall, window and floor go down before the bed,
// plant and rug that overlap them.
void PaintBedroom(cairo_t* cr, Rng& rng, bool) {
    StripedWall(cr, 1360, Rgba::Hex(0xffe0ec), Rgba::Hex(0xffd3e5), 60);
    // Small hearts on the wallpaper.
    for (int i = 0; i < 40; ++i) {
        // Eight hearts per row, with odd rows shifted by 70, half the column spacing. For i = 13
        // the column is 5 and the row 1, which gives x = 30 + 700 + 70 = 800 and y = 320.
        Heart(cr, 30 + (i % 8) * 140 + (i / 8 % 2) * 70, 60 + (i / 8) * 260, 22);
    }
    // All forty hearts are still one path here, so a single translucent fill colours them evenly.
    kWhite.WithAlpha(0.55).Apply(cr);
    cairo_fill(cr);
    Window(cr, 300, 240, 480, 560, Rgba::Hex(0x9fdcff), Rgba::Hex(0xe6f6ff), Rgba::Hex(0xffffff));
    cairo_save(cr);
    // The same rectangle as the window serves as clip, which keeps the clouds inside the pane. The
    // restore below must come before the rail and curtains, since they reach beyond it.
    RoundedRect(cr, 300, 240, 480, 560, 24);
    cairo_clip(cr);
    FluffyCloud(cr, 420, 420, 200);
    FluffyCloud(cr, 660, 600, 160, 0.9);
    cairo_restore(cr);
    Rect(cr, 230, 170, 620, 30, Rgba::Hex(0xe6c8f0), Rgba::Hex(0xd0b0e0));
    // The curtains start at 190 and the rail ends at 200, so the cloth overlaps it. Their inner
    // edges, 420 and 660, are both 120 from the middle at 540.
    Curtain(cr, 200, 190, 220, 760, Rgba::Hex(0xc9a7ff), true);
    Curtain(cr, 660, 190, 220, 760, Rgba::Hex(0xc9a7ff), false);
    LightString(cr, 0, 120, kW, 140, 120, 12, rng);
    Frame(cr, 60, 420, 120, 150, Rgba::Hex(0xffffff), Rgba::Hex(0xffe9a8));
    Heart(cr, 120, 500, 50);
    Rgba::Hex(0xff8cc6).Apply(cr);
    cairo_fill(cr);
    Frame(cr, 900, 460, 130, 110, Rgba::Hex(0xffffff), Rgba::Hex(0xbdebd8));
    Star(cr, 965, 515, 30, 13, 5);
    Rgba::Hex(0xffd95a).Apply(cr);
    cairo_fill(cr);
    // Skirting board and floor.
    Rect(cr, 0, 1340, kW, 40, Rgba::Hex(0xffffff), Rgba::Hex(0xf3e6ee));
    Planks(cr, 1380, 540, Rgba::Hex(0xf6d7bc), Rgba::Hex(0xe8bc9c), 8);
    // Bed at the right.
    RoundedRect(cr, 760, 1000, 400, 380, 60);
    VerticalGradient(cr, 1000, 1380, Rgba::Hex(0xffffff), Rgba::Hex(0xf0e0f0));
    cairo_fill(cr);
    RoundedRect(cr, 800, 1180, 400, 300, 40);
    VerticalGradient(cr, 1180, 1480, Rgba::Hex(0xffb3d6), Rgba::Hex(0xff8cc0));
    cairo_fill(cr);
    // The pillow ends at 1220 and the quilt begins at 1180, so it must be painted after the quilt
    // to lie on top.
    RoundedRect(cr, 820, 1110, 200, 110, 50);
    kWhite.Apply(cr);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // Starting a new sub-path stops cairo from joining each dot to the previous one with a
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 840 + i * 60, 1300 + (i % 2) * 60, 10, 0, 2 * kPi);
    }
    kWhite.WithAlpha(0.7).Apply(cr);
    cairo_fill(cr);
    Plant(cr, 110, 1400, 300);
    // Round rug.
    Ellipse(cr, 540, 1700, 420, 130);
    Rgba::Hex(0xd8c4ff).Apply(cr);
    cairo_fill(cr);
    Ellipse(cr, 540, 1700, 360, 104);
    Rgba::Hex(0xe8dcff).Apply(cr);
    cairo_fill(cr);
    // Dashes of almost no length with round caps turn into dots as wide as the line, here 8 across
    // and about 22 apart. The save and restore keep dash and cap from affecting later strokes.
    const double dash[] = {0.1, 22};
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The dotted ring runs midway between the two rug ellipses: 390 lies between 420 and 360, 117
    // between 130 and 104.
    Ellipse(cr, 540, 1700, 390, 117);
    kWhite.Apply(cr);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PaintClassroom(cairo_t* cr, Rng& rng, bool) {
    Rect(cr, 0, 0, kW, 1000, Rgba::Hex(0xf2fbf6), Rgba::Hex(0xe2f4ea));
    Rect(cr, 0, 1000, kW, 380, Rgba::Hex(0xd5eee2), Rgba::Hex(0xc6e6d6));
    // This rail covers the seam at 1000 where the two wall colours meet.
    Rect(cr, 0, 990, kW, 20, Rgba::Hex(0xffffff), Rgba::Hex(0xe8f4ee));
    // Chalkboard.
    RoundedRect(cr, 120, 300, 840, 520, 30);
    Rgba::Hex(0xd9a878).Apply(cr);
    cairo_fill(cr);
    RoundedRect(cr, 145, 325, 790, 470, 18);
    VerticalGradient(cr, 325, 795, Rgba::Hex(0x4fa886), Rgba::Hex(0x3a8a6e));
    cairo_fill(cr);
    // Colour, width and round cap are set once for all the chalk drawings, because a stroke clears
    // the path but keeps these settings. The clock hands further down still get the round cap.
    kWhite.WithAlpha(0.85).Apply(cr);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Heart(cr, 300, 470, 110);
    cairo_stroke(cr);
    Star(cr, 780, 450, 60, 26, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 420, 640);
    cairo_curve_to(cr, 500, 600, 580, 680, 660, 630);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 470 + i * 70, 420);
        cairo_line_to(cr, 520 + i * 70, 420);
    }
    cairo_stroke(cr);
    // The tray starts at 795, the lower edge of the green surface (325 + 470).
    Rect(cr, 140, 795, 800, 24, Rgba::Hex(0xc89468), Rgba::Hex(0xb07e58));
    // Clock.
    cairo_arc(cr, 540, 170, 70, 0, 2 * kPi);
    kWhite.Apply(cr);
    // Preserving the path lets the stroke below outline the same circle without building it again.
    cairo_fill_preserve(cr);
    Rgba::Hex(0xff8cc6).Apply(cr);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_move_to(cr, 540, 170);
    cairo_line_to(cr, 540, 125);
    cairo_move_to(cr, 540, 170);
    cairo_line_to(cr, 575, 185);
    palette::kPlum.Apply(cr);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Windows on both sides.
    Window(cr, -120, 300, 200, 520, Rgba::Hex(0x9fdcff), Rgba::Hex(0xdff4ff), Rgba::Hex(0xffffff));
    Window(cr, 1000, 300, 200, 520, Rgba::Hex(0x9fdcff), Rgba::Hex(0xdff4ff), Rgba::Hex(0xffffff));
    Planks(cr, 1380, 540, Rgba::Hex(0xf2d2b0), Rgba::Hex(0xdcb08a), 10);
    // Desks at the sides of the room.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 840 : -60;
        RoundedRect(cr, x, 1300, 300, 40, 12);
        Rgba::Hex(0xf0c890).Apply(cr);
        cairo_fill(cr);
        Rect(cr, x + 30, 1340, 20, 220, Rgba::Hex(0xb0a8c0), Rgba::Hex(0x9890a8));
        Rect(cr, x + 250, 1340, 20, 220, Rgba::Hex(0xb0a8c0), Rgba::Hex(0x9890a8));
        // The books are 80 high from 1220, which makes them stand on the desk top at 1300.
        Books(cr, rng, x + 60, 1220, 160, 80);
    }
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, 200 + i * 170, 880 + (i % 2) * 40, 12, 0, 2 * kPi);
        Rgba::Hex(i % 2 ? 0xffb3d6 : 0xffd95a).Apply(cr);
        cairo_fill(cr);
    }
}

// The flag swaps the wall colours and the view for pinker ones and adds a string of lights. The
// layout stays the same.
void PaintCafe(cairo_t* cr, Rng& rng, bool alt) {
    Rect(cr, 0, 0, kW, 1000, Rgba::Hex(alt ? 0xffe6ee : 0xfff3e2),
         Rgba::Hex(alt ? 0xffd6e4 : 0xffe8d0));
    // Wainscot.
    Rect(cr, 0, 1000, kW, 380, Rgba::Hex(0xe0b48e), Rgba::Hex(0xc89470));
    for (int i = 0; i < 9; ++i) {
        RoundedRect(cr, 20 + i * 120, 1040, 100, 300, 12);
    }
    Rgba::Hex(0xd8a680).Apply(cr);
    cairo_fill(cr);
    // Big window with a view.
    const Rgba top = Rgba::Hex(alt ? 0xffa6c8 : 0x9fdcff),
               bottom = Rgba::Hex(alt ? 0xffd8b0 : 0xe6f6ff);
    Window(cr, 560, 260, 440, 560, top, bottom, Rgba::Hex(0xffffff));
    cairo_save(cr);
    // Both trees are anchored below the window's lower edge at 820, so the clip has to cut them
    // off there.
    RoundedRect(cr, 560, 260, 440, 560, 24);
    cairo_clip(cr);
    RoundTree(cr, 700, 860, 200, Rgba::Hex(0x8fdcab), Rgba::Hex(0x9a6e58));
    RoundTree(cr, 900, 880, 240, Rgba::Hex(0x7fd69a), Rgba::Hex(0x9a6e58));
    cairo_restore(cr);
    // Striped awning over the window.
    for (int i = 0; i < 8; ++i) {
        // Eight strips of 62.5 make 500, from 530 to 1030, so the awning passes the window by 30
        // on each side. Both control points share one position at 300, which makes each scallop
        // sag to 292.5.
        cairo_move_to(cr, 530 + i * 62.5, 200);
        cairo_line_to(cr, 530 + (i + 1) * 62.5, 200);
        cairo_line_to(cr, 530 + (i + 1) * 62.5, 270);
        cairo_curve_to(cr, 530 + (i + 0.5) * 62.5, 300, 530 + (i + 0.5) * 62.5, 300, 530 + i * 62.5,
                       270);
        cairo_close_path(cr);
        Rgba::Hex(i % 2 ? 0xffffff : 0xff8cc6).Apply(cr);
        cairo_fill(cr);
    }
    // Menu board.
    RoundedRect(cr, 80, 280, 360, 460, 24);
    Rgba::Hex(0xc89468).Apply(cr);
    cairo_fill(cr);
    RoundedRect(cr, 100, 300, 320, 420, 14);
    Rgba::Hex(0x5a4a5e).Apply(cr);
    cairo_fill(cr);
    kWhite.WithAlpha(0.85).Apply(cr);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 140, 420 + i * 60);
        // The remainder gives the lines uneven lengths without using the Rng. They end at 280,
        // 317, 354, 301 and 338, inside the board's edge at 420.
        cairo_line_to(cr, 140 + 140 + (i * 37) % 90, 420 + i * 60);
    }
    cairo_stroke(cr);
    // A cup drawn on the board.
    RoundedRect(cr, 220, 330, 80, 56, 14);
    Rgba::Hex(0xffb3d6).Apply(cr);
    cairo_fill(cr);
    PendantLamp(cr, 260, 110, Rgba::Hex(0xff8cc6));
    PendantLamp(cr, 780, 70, Rgba::Hex(0xc9a7ff));
    if (alt) LightString(cr, 0, 180, 520, 200, 80, 7, rng);
    // Shelf with cups.
    Rect(cr, 60, 860, 420, 20, Rgba::Hex(0xc89468), Rgba::Hex(0xb07e58));
    static const uint32_t cups[] = {0xff8cc6, 0x7fd8ff, 0xffd95a, 0x8fe6c4, 0xc9a7ff};
    for (int i = 0; i < 5; ++i) {
        RoundedRect(cr, 80 + i * 80, 800, 56, 60, 10);
        Rgba::Hex(cups[i]).Apply(cr);
        cairo_fill(cr);
    }
    Tiles(cr, 1380, 540, Rgba::Hex(0xfff2e4), Rgba::Hex(0xe8c8a8));
    // Counter with cakes at the bottom left.
    RoundedRect(cr, -40, 1240, 420, 60, 20);
    Rgba::Hex(0xffffff).Apply(cr);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        const double x = 40 + i * 120;
        // Each cake ends at 1240, where the counter top begins. The icing sticks out by 4 on both
        // sides.
        Rect(cr, x, 1170, 90, 70, Rgba::Hex(0xfff0f6), Rgba::Hex(0xffd0e4));
        RoundedRect(cr, x - 4, 1160, 98, 24, 12);
        Rgba::Hex(0xff8cc6).Apply(cr);
        cairo_fill(cr);
        cairo_arc(cr, x + 45, 1152, 12, 0, 2 * kPi);
        Rgba::Hex(0xff4f6d).Apply(cr);
        cairo_fill(cr);
    }
    Rect(cr, -40, 1300, 420, 300, Rgba::Hex(0xe8b48e), Rgba::Hex(0xc89470));
    Bokeh(cr, rng, 10, 100, 900, Rgba::Hex(0xfff6d8), 8, 20);
}

// The flag changes just the sky and curtain colours. Lights go behind the curtains, the valance
// goes over them, and confetti and stars come last.
void PaintStage(cairo_t* cr, Rng& rng, bool alt) {
    Sky(cr, Rgba::Hex(alt ? 0x5a3a9a : 0x7a3a8a), Rgba::Hex(alt ? 0x3a2a78 : 0x4a2660),
        Rgba::Hex(0x2a1a44), 1400);
    const Rgba curtain = Rgba::Hex(alt ? 0xb08af0 : 0xff6f9f);
    // A backdrop of soft lights and a big star behind the performers.
    Bokeh(cr, rng, 40, 200, 1350, Rgba::Hex(0xffc6f0), 10, 30);
    Glow(cr, 540, 620, 420, Rgba::Hex(0xffb8e8, 0.35));
    Star(cr, 540, 620, 230, 100, 5);
    Rgba::Hex(0xffe9a0, 0.22).Apply(cr);
    cairo_fill(cr);
    Spotlight(cr, 300, 0, 420, Rgba::Hex(0xfff0c0, 0.3));
    Spotlight(cr, 780, 0, 420, Rgba::Hex(0xffd0f0, 0.3));
    Spotlight(cr, 540, 0, 360, Rgba::Hex(0xffffff, 0.2));
    Curtain(cr, 0, 0, 330, 1450, curtain, true);
    Curtain(cr, 750, 0, 330, 1450, curtain, false);
    // Valance with scallops.
    Rect(cr, 0, 0, kW, 140, curtain.Darker(0.1), curtain.Darker(0.2));
    for (int i = 0; i < 9; ++i) {
        cairo_new_sub_path(cr);
        // From 0 to pi is the lower half of a circle in cairo. Nine scallops of 120 hang side by
        // side, in the same colour as the bottom of the valance so that no seam shows.
        cairo_arc(cr, 60 + i * 120, 140, 60, 0, kPi);
    }
    curtain.Darker(0.2).Apply(cr);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 60 + i * 120, 150, 10, 0, 2 * kPi);
    }
    Rgba::Hex(0xffd95a).Apply(cr);
    cairo_fill(cr);
    // The floor starts at 1400 and covers the last 50 units of the curtains.
    Planks(cr, 1400, 520, Rgba::Hex(0xc8906a), Rgba::Hex(0x8a5a48), 10);
    Rect(cr, 0, 1400, kW, 30, Rgba::Hex(0xffd95a), Rgba::Hex(0xe8b840));
    FloorGlow(cr, 1600, Rgba::Hex(0xfff0d0, 0.6));
    // Footlights.
    for (int i = 0; i < 8; ++i) {
        const double x = 70 + i * 134;
        Glow(cr, x, 1880, 90, Rgba::Hex(0xfff0b0, 0.6));
        Ellipse(cr, x, 1890, 30, 14);
        Rgba::Hex(0xfffbe0).Apply(cr);
        cairo_fill(cr);
    }
    static const uint32_t confetti[] = {0xff8cc6, 0xffd95a, 0x7fd8ff, 0x8fe6c4, 0xc9a7ff};
    for (int i = 0; i < 70; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, kW), rng.Range(150, 1400));
        // Half a turn is enough, because a rectangle looks the same after rotating by pi. It is
        // drawn around the origin so that it turns about its own centre.
        cairo_rotate(cr, rng.Range(0, kPi));
        cairo_rectangle(cr, -8, -4, 16, 8);
        Rgba::Hex(confetti[rng.Below(5)], 0.85).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Stars(cr, rng, 20, 200, 1300, 12);
}

void PaintBallroom(cairo_t* cr, Rng& rng, bool) {
    Rect(cr, 0, 0, kW, 1300, Rgba::Hex(0xf4ecff), Rgba::Hex(0xe6d8fa));
    // Tall arched windows onto the night.
    for (int i = 0; i < 3; ++i) {
        const double x = 100 + i * 330, w = 220;
        cairo_new_sub_path(cr);
        // From pi to 2 pi traces the upper half from left to right, so the path ends at the
        // right-hand edge, ready for the line down. The crown is at 420 - 110 = 310.
        cairo_arc(cr, x + w / 2, 420, w / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x + w, 1100);
        cairo_line_to(cr, x, 1100);
        cairo_close_path(cr);
        VerticalGradient(cr, 300, 1100, Rgba::Hex(0x3a3290), Rgba::Hex(0x9a70d0));
        cairo_fill(cr);
        cairo_save(cr);
        // Filling cleared the path, so the outline is built again as a clip. Stars near 320 could
        // otherwise land beside the curved top.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w / 2, 420, w / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x + w, 1100);
        cairo_line_to(cr, x, 1100);
        cairo_close_path(cr);
        cairo_clip(cr);
        for (int s = 0; s < 12; ++s) {
            kWhite.WithAlpha(0.9).Apply(cr);
            Twinkle(cr, x + rng.Range(10, w - 10), rng.Range(320, 1000), rng.Range(4, 10));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // The glazing bars follow the restore, so they lie over the stars and are not clipped.
        cairo_move_to(cr, x + w / 2, 310);
        cairo_line_to(cr, x + w / 2, 1100);
        cairo_move_to(cr, x, 700);
        cairo_line_to(cr, x + w, 700);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    // Columns between the windows.
    for (int i = 0; i < 4; ++i) {
        // The columns start at 10, 340, 670 and 1000. The second one, with its 88-wide capital
        // from 326 to 414, fits the gap between windows from 320 to 430.
        const double x = 30 + i * 330 - 20;
        Rect(cr, x, 200, 60, 1100, Rgba::Hex(0xfffaf0), Rgba::Hex(0xf0e0d0));
        Rect(cr, x - 14, 180, 88, 40, Rgba::Hex(0xffe6a8), Rgba::Hex(0xf0c870));
        // The floor, painted later from 1300, covers the last 10 units of these bases.
        Rect(cr, x - 14, 1270, 88, 40, Rgba::Hex(0xffe6a8), Rgba::Hex(0xf0c870));
    }
    // Chandelier.
    cairo_move_to(cr, 540, 0);
    cairo_line_to(cr, 540, 120);
    Rgba::Hex(0xe0b860).Apply(cr);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Glow(cr, 540, 200, 340, Rgba::Hex(0xfff2c0, 0.5));
    Ellipse(cr, 540, 200, 200, 50);
    Rgba::Hex(0xffd870).Apply(cr);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
        const double x = 360 + i * 45;
        Ellipse(cr, x, 260 + (i % 2) * 20, 10, 22);
        kWhite.WithAlpha(0.9).Apply(cr);
        cairo_fill(cr);
        Glow(cr, x, 160, 30, Rgba::Hex(0xfff6d0, 0.8));
    }
    // Marble floor with a pink carpet.
    Rect(cr, 0, 1300, kW, 620, Rgba::Hex(0xfcf8ff), Rgba::Hex(0xeadcf6));
    Tiles(cr, 1300, 620, Rgba::Hex(0xfcf8ff), Rgba::Hex(0xe6d6f6));
    // The carpet widens from 140 at the wall to 640 at the front, centred on 540, which gives the
    // floor its depth.
    cairo_move_to(cr, 470, 1300);
    cairo_line_to(cr, 610, 1300);
    cairo_line_to(cr, 860, kH);
    cairo_line_to(cr, 220, kH);
    cairo_close_path(cr);
    VerticalGradient(cr, 1300, kH, Rgba::Hex(0xffa6c8), Rgba::Hex(0xff7fb0));
    cairo_fill(cr);
    Bokeh(cr, rng, 20, 100, 1300, Rgba::Hex(0xfff6e0), 8, 20);
}

void PaintLibrary(cairo_t* cr, Rng& rng, bool) {
    Rect(cr, 0, 0, kW, 1400, Rgba::Hex(0xf6e2d0), Rgba::Hex(0xeccfb8));
    // Round window in the middle.
    cairo_arc(cr, 540, 520, 250, 0, 2 * kPi);
    Rgba::Hex(0xffffff).Apply(cr);
    cairo_fill(cr);
    // The smaller disc leaves a white rim of 25 around the view.
    cairo_arc(cr, 540, 520, 225, 0, 2 * kPi);
    VerticalGradient(cr, 300, 750, Rgba::Hex(0xb8a8ff), Rgba::Hex(0xffd0e8));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, 540, 520, 225, 0, 2 * kPi);
    cairo_clip(cr);
    Moon(cr, 620, 440, 50);
    FluffyCloud(cr, 450, 640, 220, 0.8);
    cairo_restore(cr);
    // The bars span 225 either way from the centre, just the glass, and lie in front of the moon
    // and cloud.
    cairo_move_to(cr, 540, 295);
    cairo_line_to(cr, 540, 745);
    cairo_move_to(cr, 315, 520);
    cairo_line_to(cr, 765, 520);
    kWhite.Apply(cr);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    // Bookshelves on both sides.
    for (int side = 0; side < 2; ++side) {
        // The cases end at 290 and begin at 790, exactly where the window's rim ends on either
        // side (540 - 250 and 540 + 250).
        const double x = side ? 790 : 0, w = 290;
        Rect(cr, x, 60, w, 1340, Rgba::Hex(0xc08a68), Rgba::Hex(0xa87254));
        for (int shelf = 0; shelf < 6; ++shelf) {
            const double y = 100 + shelf * 210;
            Rect(cr, x + 20, y, w - 40, 170, Rgba::Hex(0x8a5a48), Rgba::Hex(0x7a4e40));
            // The 150-high row starts 20 below the top of the 170-high recess, so the books stand
            // on its lower edge.
            Books(cr, rng, x + 26, y + 20, w - 52, 150);
        }
    }
    PendantLamp(cr, 540, 60, Rgba::Hex(0xffd95a));
    Planks(cr, 1400, 520, Rgba::Hex(0xe6b894), Rgba::Hex(0xc88e6c), 8);
    Ellipse(cr, 540, 1700, 430, 130);
    Rgba::Hex(0x9fd8c4).Apply(cr);
    cairo_fill(cr);
    Ellipse(cr, 540, 1700, 370, 104);
    Rgba::Hex(0xbfe8d8).Apply(cr);
    cairo_fill(cr);
    // A small stack of books on the floor.
    for (int i = 0; i < 3; ++i) {
        // Each book is 12 narrower and starts 6 further right, so the stack stays centred on x =
        // 920.
        RoundedRect(cr, 840 + i * 6, 1560 - i * 40, 160 - i * 12, 36, 8);
        Rgba::Hex(i == 0 ? 0xff8cc6 : i == 1 ? 0x7fd8ff : 0xffd95a).Apply(cr);
        cairo_fill(cr);
    }
    Bokeh(cr, rng, 10, 100, 1200, Rgba::Hex(0xfff6d8), 6, 16);
}

}  // namespace contentgen::bg
