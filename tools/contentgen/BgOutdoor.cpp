/*
 * Paints the outdoor scenes onto a cairo context, one public function per place. Each builds its
 * picture from the back, starting with the sky and moving on to distant shapes, nearer ground and
 * details in the foreground, so moving a call changes what covers what. Helpers in the unnamed
 * namespace scatter plants and petals or draw small props, with positions taken from the shared
 * Rng. Where flowers or grass must stay off a path, the scene keeps its measurements in a PathArea
 * and gives the same values to Path and to the scattering helpers.
 */
#include <cmath>

#include "tools/contentgen/BgScenery.h"
#include "tools/contentgen/BgShapes.h"
#include "tools/contentgen/UiPaint.h"

namespace contentgen::bg {

using namespace paint;
using palette::kWhite;

namespace {

// The footprint of a Path(), so that flowers and grass keep off it.
struct PathArea {
    // The default horizon lies below the canvas, so Contains is false for every point in the
    // picture and nothing is kept out.
    double horizonY = kH + 1, topHalf = 0, bottomHalf = 0;
    // The half-width grows in a straight line from topHalf at the horizon to bottomHalf at the
    // bottom edge, plus a margin of 24. With {1075, 26, 330}, halfway down it is 26 + 152 + 24 =
    // 202 from the middle. The horizon must differ from kH, since their difference is the divisor.
    bool Contains(double x, double y) const {
        if (y < horizonY) return false;
        const double t = (y - horizonY) / (kH - horizonY);
        return std::abs(x - kW / 2) < topHalf + (bottomHalf - topHalf) * t + 24;
    }
};

// Scatters triangular blades and fills them as one path, so a translucent colour does not darken
// where they overlap. The count is the number of tries; those landing on the path are dropped. y0
// and y1 must differ.
void Grass(cairo_t* cr, Rng& rng, double y0, double y1, Rgba blade, int count,
           const PathArea& path = {}) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(y0, y1);
        if (path.Contains(x, y)) continue;
        // Blades grow towards the viewer: the factor goes from 0.6 at y0 to 1.6 at y1. Between
        // 1120 and 1900, a blade at 1510 gets 1.1.
        const double h = rng.Range(14, 30) * (0.6 + (y - y0) / (y1 - y0));
        cairo_move_to(cr, x - 4, y);
        cairo_line_to(cr, x + rng.Range(-6, 6), y - h);
        cairo_line_to(cr, x + 4, y);
        cairo_close_path(cr);
    }
    blade.Apply(cr);
    cairo_fill(cr);
}

// Places up to count flowers between y0 and y1, which must differ. Their size follows the depth,
// from radius 8 at y0 to 26 at y1, or 17 halfway.
void Flowers(cairo_t* cr, Rng& rng, int count, double y0, double y1, const PathArea& path = {}) {
    static const uint32_t petals[] = {0xffffff, 0xffb3d6, 0xfff08a, 0xd3b8ff, 0xffc2a8};
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(y0, y1);
        // The colour is drawn before the path test, so a dropped flower takes as many values from
        // rng as a planted one. The flowers after it therefore do not depend on the outcome of the
        // test.
        const Rgba petal = Rgba::Hex(petals[rng.Below(5)]);
        if (path.Contains(x, y)) continue;
        const double r = 8 + 18 * (y - y0) / (y1 - y0);
        Flower(cr, x, y, r, petal, Rgba::Hex(0xffd23a));
    }
}

// Scatters petals over the whole canvas. Each is drawn around the origin after moving and turning
// the axes, and the restore undoes both before the next one.
void Petals(cairo_t* cr, Rng& rng, int count, Rgba color) {
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, kW), rng.Range(0, kH));
        cairo_rotate(cr, rng.Range(0, 2 * kPi));
        const double s = rng.Range(7, 16);
        Ellipse(cr, 0, 0, s, s * 0.6);
        color.WithAlpha(rng.Range(0.6, 0.95)).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Butterfly(cairo_t* cr, double x, double y, double s, Rgba c) {
    // The side is -1 and then +1, which mirrors the upper and lower wing about x. All four wings
    // share one fill, and the body goes over the place where they meet.
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, x + side * s * 0.5, y - s * 0.2, s * 0.5, s * 0.6);
        Ellipse(cr, x + side * s * 0.4, y + s * 0.45, s * 0.32, s * 0.36);
    }
    c.Apply(cr);
    cairo_fill(cr);
    Ellipse(cr, x, y, s * 0.1, s * 0.6);
    palette::kPlum.Apply(cr);
    cairo_fill(cr);
}

// The stick runs from the centre of the disc to the bottom of the canvas and is painted first, so
// the disc hides its upper end. Ground painted afterwards can hide the lower end.
void Lollipop(cairo_t* cr, double x, double y, double r, Rgba a, Rgba b) {
    Rect(cr, x - 9, y, 18, kH - y, Rgba::Hex(0xffffff), Rgba::Hex(0xf0e4f0));
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    a.Apply(cr);
    cairo_fill(cr);
    // Spiral.
    cairo_move_to(cr, x, y);
    for (int i = 0; i < 120; ++i) {
        const double t = i / 120.0;
        // Angle and distance grow together, giving three turns in steps of 9 degrees. At i = 60
        // the angle is 3 pi, so the point lies half a radius to the left of the centre.
        const double ang = t * 6 * kPi;
        cairo_line_to(cr, x + std::cos(ang) * r * t, y + std::sin(ang) * r * t);
    }
    b.Apply(cr);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
    Ellipse(cr, x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.14);
    kWhite.WithAlpha(0.7).Apply(cr);
    cairo_fill(cr);
}

}  // namespace

// The flag varies the top sky colour and adds bunting and soft lights. The rest of the park is the
// same in both looks.
void PaintPark(cairo_t* cr, Rng& rng, bool alt) {
    Sky(cr, Rgba::Hex(alt ? 0x9fdcff : 0x86cdfb), Rgba::Hex(0xcdeeff), Rgba::Hex(0xfff3f6), 1150);
    Sun(cr, 850, 250, 70, Rgba::Hex(0xffe27a));
    FluffyCloud(cr, 240, 330, 380);
    FluffyCloud(cr, 800, 560, 300, 0.9);
    FluffyCloud(cr, 560, 170, 200, 0.8);
    Hill(cr, 1010, 950, 990, Rgba::Hex(0xc8f2d6), Rgba::Hex(0xa6e6c0));
    for (int i = 0; i < 9; ++i) {
        // Trees stand 125 apart and move by at most 20, so neighbours stay at least 85 apart and
        // the row never bunches up.
        const double x = 40 + i * 125 + rng.Range(-20, 20);
        RoundTree(cr, x, 1000 + rng.Range(-10, 20), rng.Range(90, 130), Rgba::Hex(0x8fdcab),
                  Rgba::Hex(0xa07f6a));
    }
    // The nearer hill comes after the row of trees, which places them behind it.
    Hill(cr, 1130, 1070, 1110, Rgba::Hex(0xa8eab8), Rgba::Hex(0x7fd69a));
    // One set of numbers drives the drawn path and the area that grass and flowers avoid. Changing
    // it here keeps both in step.
    const PathArea path{1075, 26, 330};
    Path(cr, path.horizonY, path.topHalf, path.bottomHalf, Rgba::Hex(0xfff2dc),
         Rgba::Hex(0xffe0b8));
    Grass(cr, rng, 1120, 1900, Rgba::Hex(0x6fcf8c, 0.55), 120, path);
    RoundTree(cr, 110, 1420, 470, Rgba::Hex(0x7fd69a), Rgba::Hex(0x9a6e58));
    RoundTree(cr, 990, 1340, 400, Rgba::Hex(0x8ee0a4), Rgba::Hex(0x9a6e58));
    Flowers(cr, rng, 60, 1150, 1880, path);
    if (alt) {
        Bunting(cr, 0, 560, kW, 520, 11, rng);
        Bokeh(cr, rng, 16, 200, 1400, Rgba::Hex(0xfff6c8), 8, 22);
    }
    Butterfly(cr, 300, 880, 22, Rgba::Hex(0xffb3d6));
    Butterfly(cr, 760, 760, 18, Rgba::Hex(0xc9b3ff));
}

// The flag adds a second palm on the right and moves the umbrella from there to the left.
void PaintBeach(cairo_t* cr, Rng& rng, bool alt) {
    Sky(cr, Rgba::Hex(0x6fcaff), Rgba::Hex(0xbdefff), Rgba::Hex(0xfff6e2), 1000);
    Sun(cr, 800, 300, 80, Rgba::Hex(0xffe98a));
    FluffyCloud(cr, 230, 420, 330);
    FluffyCloud(cr, 880, 640, 220, 0.85);
    // Sea with gentle wave lines and glitter.
    Rect(cr, 0, 980, kW, 320, Rgba::Hex(0x48c1ee), Rgba::Hex(0x9feaf2));
    for (int i = 0; i < 14; ++i) {
        const double y = 1000 + i * 20 + rng.Range(-4, 4);
        // Waves are 120 long and may start at -100, so some enter the picture from the left edge.
        const double x = rng.Range(-100, kW);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 40, y - 8, x + 80, y - 8, x + 120, y);
        kWhite.WithAlpha(0.6).Apply(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 20; ++i) {
        kWhite.WithAlpha(0.8).Apply(cr);
        Twinkle(cr, rng.Range(0, kW), rng.Range(990, 1200), rng.Range(5, 12));
        cairo_fill(cr);
    }
    Hill(cr, 1260, 1230, 1280, Rgba::Hex(0xfff2cc), Rgba::Hex(0xffd9a2));
    // Foam along the shore.
    cairo_move_to(cr, -20, 1262);
    for (int i = 0; i <= 22; ++i) {
        const double x = i * 52.0;
        // Each curve moves on by 52, starting left of the picture and ending at 1144. The
        // remainders of 2 and 3 vary the foam line, so its shape repeats after six curves and not
        // after each one.
        cairo_curve_to(cr, x - 26, 1240 + (i % 2) * 10, x - 10, 1236, x, 1250 + (i % 3) * 4);
    }
    kWhite.WithAlpha(0.85).Apply(cr);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    for (int i = 0; i < 40; ++i) {
        Rgba::Hex(0xf2c68e, 0.6).Apply(cr);
        cairo_arc(cr, rng.Range(0, kW), rng.Range(1300, kH), rng.Range(2, 5), 0, 2 * kPi);
        cairo_fill(cr);
    }
    PalmTree(cr, 120, 1560, 760, false);
    if (alt) PalmTree(cr, 980, 1500, 640, true);
    // Beach umbrella.
    const double ux = alt ? 220 : 860, uy = 1260;
    Rect(cr, ux - 6, uy, 12, 340, Rgba::Hex(0xffffff), Rgba::Hex(0xe6dce8));
    for (int i = 0; i < 6; ++i) {
        // Six slices of 30 degrees make up the upper half circle. Here the line that cairo draws
        // from the current point to the start of the arc is wanted: it forms the side of the
        // slice.
        const double a0 = kPi + i * kPi / 6, a1 = kPi + (i + 1) * kPi / 6;
        cairo_move_to(cr, ux, uy);
        cairo_arc(cr, ux, uy + 20, 190, a0, a1);
        cairo_close_path(cr);
        Rgba::Hex(i % 2 ? 0xffffff : 0xff8cc6).Apply(cr);
        cairo_fill(cr);
    }
    // Starfish and shells.
    Rgba::Hex(0xffa07a).Apply(cr);
    Star(cr, 760, 1760, 38, 16, 5, -80);
    cairo_fill(cr);
    Rgba::Hex(0xffd0e0).Apply(cr);
    Ellipse(cr, 330, 1820, 26, 18);
    cairo_fill(cr);
    Bokeh(cr, rng, 10, 300, 900, Rgba::Hex(0xffffff), 6, 14);
}

// Builds depth in three steps: a pale row of distant houses, two tall ones at the sides, then the
// street over their feet. Stars and moon come first so that the houses can hide them.
void PaintCityNight(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x251f5c), Rgba::Hex(0x5a3f94), Rgba::Hex(0xd687be), 1300);
    Stars(cr, rng, 90, 0, 800, 10);
    Moon(cr, 820, 270, 70);
    // The step is random and independent of the width, so houses may overlap or leave gaps of sky.
    // A step of 70 after a width of 130 overlaps by 60.
    for (double x = -20; x < kW; x += rng.Range(70, 120)) {
        const double w = rng.Range(80, 130);
        Building(cr, rng, x, w, rng.Range(820, 1050), 1330, Rgba::Hex(0x6a4f9a),
                 Rgba::Hex(0xffe9a0, 0.8), 0.35);
    }
    // These two reach down to 1380, while the street starts at 1330 and covers the last 50.
    Building(cr, rng, -30, 260, 560, 1380, Rgba::Hex(0x41336f), Rgba::Hex(0xfff0b0, 0.9), 0.5);
    Building(cr, rng, 840, 270, 620, 1380, Rgba::Hex(0x463874), Rgba::Hex(0xffd6e8, 0.9), 0.5);
    Rect(cr, 0, 1330, kW, 590, Rgba::Hex(0x4f3f7a), Rgba::Hex(0x2b2450));
    Rect(cr, 0, 1330, kW, 70, Rgba::Hex(0x7a64a6), Rgba::Hex(0x5c4a88));
    for (int i = 0; i < 6; ++i) {
        // The lane marks are gathered in one path and filled together below.
        RoundedRect(cr, 40 + i * 190, 1640, 110, 16, 8);
    }
    Rgba::Hex(0xfff2b0, 0.5).Apply(cr);
    cairo_fill(cr);
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 920 : 160;
        // The lamp post ends at 1400, the front edge of the pavement strip (1330 + 70).
        Rect(cr, x - 8, 1000, 16, 400, Rgba::Hex(0x8a7ab8), Rgba::Hex(0x5a4a88));
        Glow(cr, x, 1000, 170, Rgba::Hex(0xfff0b0, 0.55));
        cairo_arc(cr, x, 1000, 26, 0, 2 * kPi);
        Rgba::Hex(0xfffbe0).Apply(cr);
        cairo_fill(cr);
    }
    // The blurred lights come last so that they float in front of the houses and the street.
    Bokeh(cr, rng, 26, 900, 1500, Rgba::Hex(0xffb3d9), 10, 30);
    Bokeh(cr, rng, 18, 900, 1500, Rgba::Hex(0xb8e0ff), 10, 24);
}

void PaintSakura(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0xb6e2ff), Rgba::Hex(0xffe3f1), Rgba::Hex(0xfff5f9), 1100);
    // A soft mountain with a snow cap.
    cairo_move_to(cr, 160, 1040);
    cairo_curve_to(cr, 380, 860, 460, 640, 540, 620);
    cairo_curve_to(cr, 620, 640, 700, 860, 920, 1040);
    cairo_close_path(cr);
    VerticalGradient(cr, 620, 1040, Rgba::Hex(0xc7b8f0), Rgba::Hex(0xe6d6ff));
    cairo_fill(cr);
    // The snow cap shares the summit at (540, 620) with the mountain. Its lower edge is three
    // curves running back from right to left, which gives a ragged snow line.
    cairo_move_to(cr, 470, 700);
    cairo_curve_to(cr, 500, 650, 520, 622, 540, 620);
    cairo_curve_to(cr, 560, 622, 580, 650, 610, 700);
    cairo_curve_to(cr, 590, 690, 575, 720, 555, 700);
    cairo_curve_to(cr, 540, 722, 520, 700, 505, 715);
    cairo_close_path(cr);
    kWhite.Apply(cr);
    cairo_fill(cr);
    FluffyCloud(cr, 200, 380, 300, 0.9);
    FluffyCloud(cr, 860, 300, 260, 0.85);
    Hill(cr, 1060, 1030, 1060, Rgba::Hex(0xd6f2dc), Rgba::Hex(0xbfe8c8));
    Path(cr, 1040, 30, 360, Rgba::Hex(0xf4e6ee), Rgba::Hex(0xe6cfdc));
    // Stepping stones on the path.
    for (int i = 0; i < 7; ++i) {
        // Dividing by 7.0 keeps the fraction; with whole numbers t would be 0 for every stone.
        const double t = i / 7.0;
        // Squaring t widens the gaps towards the viewer. The first stone lies at 1080, the last,
        // with t = 6/7, at about 1682, and the sizes grow along with t.
        const double y = 1080 + t * t * 820;
        Ellipse(cr, kW / 2 + (i % 2 ? 30 : -30) * (0.3 + t), y, 40 + 120 * t, 10 + 30 * t);
        Rgba::Hex(0xffffff, 0.6).Apply(cr);
        cairo_fill(cr);
    }
    const Rgba blossom = Rgba::Hex(0xffb6d5), trunk = Rgba::Hex(0x8f6070);
    // The pairs are painted from far to near, so bigger trees overlap smaller ones. From i = 0 to
    // 3 the size goes from 120 to 367.5, while the left tree moves from 380 to 155 and the right
    // one from 700 to 925.
    for (int i = 0; i < 4; ++i) {
        const double t = i / 4.0;
        const double y = 1060 + t * t * 620, s = 120 + t * 330;
        RoundTree(cr, 380 - t * 300, y, s, blossom, trunk);
        RoundTree(cr, 700 + t * 300, y + 10, s, blossom.Mix(kWhite, 0.15), trunk);
    }
    Petals(cr, rng, 120, Rgba::Hex(0xffa6cc));
    Bokeh(cr, rng, 12, 100, 1000, kWhite, 8, 18);
}

void PaintStarrySky(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x1c1850), Rgba::Hex(0x5a3a9e), Rgba::Hex(0xf0a0d0));
    Stars(cr, rng, 160, 0, 1400, 11);
    Moon(cr, 760, 380, 110);
    // Shooting star.
    cairo_move_to(cr, 180, 300);
    cairo_line_to(cr, 420, 440);
    // The gradient uses the same end points as the line, so the trail fades in from nothing at the
    // tail to 0.9 at the head.
    cairo_pattern_t* p = cairo_pattern_create_linear(180, 300, 420, 440);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.9);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The context keeps its own reference to the pattern it uses as source, so this just gives up
    // the one obtained at creation.
    cairo_pattern_destroy(p);
    kWhite.Apply(cr);
    // The sparkle sits on the bright end of the trail, at (420, 440) plus 2 each way.
    Twinkle(cr, 422, 442, 22);
    cairo_fill(cr);
    const Rgba tints[] = {Rgba::Hex(0xd9b8ff), Rgba::Hex(0xffc6e6), Rgba::Hex(0xffe0f0)};
    // Each layer lies 190 lower and is painted later, so it is in front. Clouds stand 230 apart
    // and shift by up to 40, which leaves at most 310 between neighbours, less than the smallest
    // size of 320.
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < 6; ++i) {
            FluffyCloud(cr, -80 + i * 230 + rng.Range(-40, 40),
                        1380 + layer * 190 + rng.Range(-30, 30), rng.Range(320, 460), 0.95,
                        tints[layer]);
        }
    }
    Bokeh(cr, rng, 14, 900, 1500, Rgba::Hex(0xfff0ff), 6, 16);
}

// Alternates hills and trees from far to near, and lets the snow fall over the finished scene.
void PaintSnow(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0xaed2ff), Rgba::Hex(0xe2eeff), Rgba::Hex(0xffffff), 1100);
    FluffyCloud(cr, 250, 300, 380, 0.9, Rgba::Hex(0xe8f0ff));
    FluffyCloud(cr, 850, 460, 300, 0.85, Rgba::Hex(0xe8f0ff));
    Hill(cr, 1000, 930, 980, Rgba::Hex(0xf4f8ff), Rgba::Hex(0xdde8fa));
    for (int i = 0; i < 10; ++i) {
        PineTree(cr, 20 + i * 115 + rng.Range(-20, 20), 990 + rng.Range(-10, 30),
                 rng.Range(110, 170), Rgba::Hex(0x7fbfb0), true);
    }
    // A little cabin with a warm window.
    Rect(cr, 150, 930, 150, 110, Rgba::Hex(0xd9967a), Rgba::Hex(0xb87660));
    // The roof is 20 wider than the walls on both sides and its eaves lie at 940, 10 below the top
    // of the walls, so their upper edge is covered.
    cairo_move_to(cr, 130, 940);
    cairo_line_to(cr, 225, 860);
    cairo_line_to(cr, 320, 940);
    cairo_close_path(cr);
    kWhite.Apply(cr);
    cairo_fill(cr);
    // The halo goes under the window, so the pane keeps its full colour.
    Glow(cr, 225, 985, 70, Rgba::Hex(0xffe08a, 0.6));
    RoundedRect(cr, 205, 965, 40, 40, 6);
    Rgba::Hex(0xffe9a0).Apply(cr);
    cairo_fill(cr);
    Hill(cr, 1150, 1080, 1130, Rgba::Hex(0xffffff), Rgba::Hex(0xe6eefc));
    Hill(cr, 1500, 1420, 1480, Rgba::Hex(0xffffff), Rgba::Hex(0xeaf1ff));
    PineTree(cr, 90, 1500, 560, Rgba::Hex(0x5fb09c), true);
    PineTree(cr, 1000, 1440, 480, Rgba::Hex(0x69b8a4), true);
    // Snowman.
    const double sx = 880, sy = 1620;
    cairo_arc(cr, sx, sy, 80, 0, 2 * kPi);
    // Cairo joins the two circles with a line, but closing the path for the fill runs back along
    // it and encloses no area. A stroke of this path would show that line.
    cairo_arc(cr, sx, sy - 120, 56, 0, 2 * kPi);
    RadialGlow(cr, sx - 30, sy - 150, 220, kWhite, Rgba::Hex(0xdfe8f8));
    cairo_fill(cr);
    // The two circles cross about 74 above sy. The scarf covers 82 to 60 above it and so hides the
    // neck.
    RoundedRect(cr, sx - 60, sy - 82, 120, 22, 11);
    Rgba::Hex(0xff7fa8).Apply(cr);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, sx + side * 18, sy - 130, 6, 0, 2 * kPi);
        palette::kPlum.Apply(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, sx, sy - 116);
    cairo_line_to(cr, sx + 34, sy - 110);
    cairo_line_to(cr, sx, sy - 104);
    Rgba::Hex(0xffa040).Apply(cr);
    // The nose is left open on purpose of its use: a fill closes an open path by itself.
    cairo_fill(cr);
    for (int i = 0; i < 140; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(0, kH), r = rng.Range(3, 9);
        // Every flake is a soft halo of twice its radius with a solid core of 0.7 on top. Both use
        // the same r, so large flakes glow more.
        Glow(cr, x, y, r * 2, Rgba::Hex(0xffffff, 0.6));
        cairo_arc(cr, x, y, r * 0.7, 0, 2 * kPi);
        kWhite.Apply(cr);
        cairo_fill(cr);
    }
}

// Puts the lollipops between two hills. Their sticks run to the bottom of the canvas, so the front
// hill must be painted after them.
void PaintCandyLand(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0xffcde8), Rgba::Hex(0xfff0f8), Rgba::Hex(0xe0f6ff), 1200);
    for (int i = 0; i < 5; ++i) {
        FluffyCloud(cr, rng.Range(0, kW), rng.Range(150, 800), rng.Range(220, 340), 0.95,
                    Rgba::Hex(0xffd6ec));
    }
    Hill(cr, 1000, 920, 980, Rgba::Hex(0xc9f2e6), Rgba::Hex(0xa8e8d6));
    Hill(cr, 1120, 1060, 1090, Rgba::Hex(0xffd0e6), Rgba::Hex(0xffb8d8));
    // Icing drips along the pink hill.
    for (int i = 0; i < 14; ++i) {
        const double x = i * 80.0 + 20;
        // The remainder gives drips of changing length without the Rng: 40, 77, 54, 91 and so on.
        // The corner radius of 17 is half the width, so the ends are fully round, and the shortest
        // drip is still longer than it is wide.
        RoundedRect(cr, x, 1080, 34, 40 + (i * 37) % 60, 17);
    }
    kWhite.WithAlpha(0.85).Apply(cr);
    cairo_fill(cr);
    Lollipop(cr, 120, 900, 110, Rgba::Hex(0xff8cc6), kWhite);
    Lollipop(cr, 970, 980, 90, Rgba::Hex(0x9fdcff), kWhite);
    Lollipop(cr, 860, 760, 70, Rgba::Hex(0xd0b0ff), kWhite.WithAlpha(0.9));
    Hill(cr, 1380, 1300, 1360, Rgba::Hex(0xfff0f6), Rgba::Hex(0xffe0ee));
    static const uint32_t drops[] = {0xff8cc6, 0x7fd8ff, 0xffd95a, 0x8fe6c4, 0xc9a7ff};
    for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 120 + rng.Range(-20, 20);
        // The remainder of 3 deals the drops out over three rows at 1400, 1540 and 1680, so
        // neighbours in x stand at different depths.
        const double y = 1400 + (i % 3) * 140 + rng.Range(0, 60);
        const double r = rng.Range(40, 70);
        cairo_move_to(cr, x - r, y);
        // The control points at 1.5 r put the top of the dome at 1.125 r above its flat base.
        cairo_curve_to(cr, x - r, y - r * 1.5, x + r, y - r * 1.5, x + r, y);
        cairo_close_path(cr);
        const Rgba c = Rgba::Hex(drops[i % 5]);
        // The gradient starts at y - r, a little below the top. Cairo extends the end colour
        // beyond that point, so the tip stays light.
        VerticalGradient(cr, y - r, y, c.Lighter(0.4), c);
        cairo_fill(cr);
        Ellipse(cr, x - r * 0.35, y - r * 0.7, r * 0.2, r * 0.12);
        kWhite.WithAlpha(0.7).Apply(cr);
        cairo_fill(cr);
    }
    for (int i = 0; i < 90; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, kW), rng.Range(1150, kH));
        cairo_rotate(cr, rng.Range(0, kPi));
        RoundedRect(cr, -10, -3, 20, 6, 3);
        // Sprinkles use the same five colours as the drops, so the bound must follow the size of
        // that array.
        Rgba::Hex(drops[rng.Below(5)]).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Sets the hedges and the rose arch on the far hill, then paints a nearer hill, the path and the
// flowers in front.
void PaintGarden(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x9fd8ff), Rgba::Hex(0xdcf2ff), Rgba::Hex(0xfff8f0), 1100);
    FluffyCloud(cr, 260, 280, 320);
    FluffyCloud(cr, 850, 420, 260, 0.9);
    Hill(cr, 1060, 1020, 1060, Rgba::Hex(0xb8ecc6), Rgba::Hex(0x98dcae));
    // Hedges.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? 700 : 0;
        RoundedRect(cr, x - 40, 860, 420, 260, 120);
        VerticalGradient(cr, 860, 1120, Rgba::Hex(0x8fdca4), Rgba::Hex(0x62c07e));
        cairo_fill(cr);
        for (int i = 0; i < 9; ++i) {
            // Flowers stay within 20 to 340 of x, inside the hedge that spans -40 to 380, so they
            // keep away from its rounded ends.
            Flower(cr, x + 20 + rng.Range(0, 320), rng.Range(890, 1060), rng.Range(14, 22),
                   Rgba::Hex(i % 2 ? 0xffb3d6 : 0xffffff), Rgba::Hex(0xffd23a));
        }
    }
    // Rose arch in the middle distance.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 540, 900, 190, kPi, 2 * kPi);
    // Coming back in the negative direction at radius 160 turns the outline into a band 30 wide. A
    // second positive arc would not run back to the left-hand side along the top.
    cairo_arc_negative(cr, 540, 900, 160, 2 * kPi, kPi);
    cairo_close_path(cr);
    // The posts continue the band downwards: 350 to 380 is 540 - 190 to 540 - 160, and the other
    // post mirrors it.
    cairo_rectangle(cr, 350, 900, 30, 200);
    cairo_rectangle(cr, 700, 900, 30, 200);
    kWhite.Apply(cr);
    cairo_fill(cr);
    // Thirteen roses, because both ends are included. Radius 175 is the middle of the band, and i
    // = 6 sits at the top, at (540, 725).
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi + i * kPi / 12;
        Flower(cr, 540 + std::cos(a) * 175, 900 + std::sin(a) * 175, 18, Rgba::Hex(0xff8cc6),
               Rgba::Hex(0xffe27a));
    }
    Hill(cr, 1160, 1110, 1150, Rgba::Hex(0xa6e8b8), Rgba::Hex(0x80d69a));
    const PathArea path{1100, 60, 300};
    Path(cr, path.horizonY, path.topHalf, path.bottomHalf, Rgba::Hex(0xfff4e4),
         Rgba::Hex(0xffe6c8));
    Flowers(cr, rng, 150, 1140, 1900, path);
    Butterfly(cr, 240, 760, 24, Rgba::Hex(0xffd95a));
    Butterfly(cr, 820, 700, 20, Rgba::Hex(0xffb3d6));
    Butterfly(cr, 680, 1250, 16, Rgba::Hex(0xc9b3ff));
}

// The sun is centred on the horizon at 1070 and the sea is painted over it, which leaves the upper
// half showing.
void PaintSunset(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0xb89af0), Rgba::Hex(0xff9ec6), Rgba::Hex(0xffd9a0), 1080);
    FluffyCloud(cr, 230, 380, 360, 0.8, Rgba::Hex(0xffc2d8));
    FluffyCloud(cr, 860, 560, 300, 0.8, Rgba::Hex(0xffd0c0));
    Sun(cr, 540, 1070, 160, Rgba::Hex(0xffd27a));
    Rect(cr, 0, 1070, kW, 850, Rgba::Hex(0xf59abc), Rgba::Hex(0x9a7ad8));
    // Sun's reflection.
    for (int i = 0; i < 16; ++i) {
        const double y = 1090 + i * 28;
        // The strips narrow and fade with distance from the horizon. At i = 15 the half-width is
        // 45, give or take 10, and the alpha 0.175. Alpha would reach zero at i = 20, which limits
        // how many strips the formula can serve.
        const double hw = 150 - i * 7 + rng.Range(-10, 10);
        RoundedRect(cr, 540 - hw, y, 2 * hw, 10, 5);
        Rgba::Hex(0xffe7a8, 0.7 - i * 0.035).Apply(cr);
        cairo_fill(cr);
    }
    // Rocky cliffs at the sides.
    cairo_move_to(cr, 0, 900);
    cairo_curve_to(cr, 120, 880, 200, 1000, 260, 1080);
    cairo_line_to(cr, 0, 1120);
    cairo_close_path(cr);
    Rgba::Hex(0x8a68b8).Apply(cr);
    cairo_fill(cr);
    // The tower goes over the cliff, then its coloured band, then the light, which is centred on x
    // = 85, the middle of the tower.
    Rect(cr, 60, 760, 50, 150, Rgba::Hex(0xffffff), Rgba::Hex(0xf0dcea));
    Rect(cr, 60, 790, 50, 30, Rgba::Hex(0xff7fa8), Rgba::Hex(0xff6f98));
    Glow(cr, 85, 750, 80, Rgba::Hex(0xfff0b0, 0.7));
    // Pier.
    Planks(cr, 1520, 400, Rgba::Hex(0xe8b89a), Rgba::Hex(0xc08870), 9);
    for (int side = -1; side <= 1; side += 2) {
        Rect(cr, 540 + side * 480 - 14, 1380, 28, 200, Rgba::Hex(0xd0a080), Rgba::Hex(0xa87458));
    }
    // Seagulls.
    for (int i = 0; i < 4; ++i) {
        const double x = rng.Range(150, 950), y = rng.Range(250, 700), s = rng.Range(14, 24);
        cairo_move_to(cr, x - s, y);
        cairo_curve_to(cr, x - s / 2, y - s / 2, x, y - s / 3, x, y);
        // The second curve mirrors the first, so both wings dip to the shared point (x, y).
        cairo_curve_to(cr, x, y - s / 3, x + s / 2, y - s / 2, x + s, y);
        Rgba::Hex(0x6a4f88, 0.7).Apply(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

// The wheel and the tent are painted before the ground, while lights and balloons come over
// everything.
void PaintFunfair(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x9ad6ff), Rgba::Hex(0xd8f1ff), Rgba::Hex(0xfff0f6), 1150);
    FluffyCloud(cr, 200, 260, 300);
    // Ferris wheel.
    const double wx = 800, wy = 720, wr = 300;
    // The legs reach 1140 and the ground starts at 1120, so their feet are covered. Their outer
    // edges lie 150 from the hub on both sides.
    Rect(cr, wx - 150, wy, 20, 420, Rgba::Hex(0xffffff), Rgba::Hex(0xe6dcf0));
    Rect(cr, wx + 130, wy, 20, 420, Rgba::Hex(0xffffff), Rgba::Hex(0xe6dcf0));
    cairo_arc(cr, wx, wy, wr, 0, 2 * kPi);
    Rgba::Hex(0xff8cc6).Apply(cr);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    // All spokes are collected first and stroked once. They are 30 degrees apart.
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        cairo_move_to(cr, wx, wy);
        cairo_line_to(cr, wx + std::cos(a) * wr, wy + std::sin(a) * wr);
    }
    kWhite.Apply(cr);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    static const uint32_t cabins[] = {0xffd95a, 0x7fd8ff, 0xc9a7ff, 0x8fe6c4, 0xffa98a, 0xff8cc6};
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        const double cx = wx + std::cos(a) * wr, cy = wy + std::sin(a) * wr;
        // A cabin hangs with its top edge on the rim point, centred in x, so it stays upright at
        // every angle. With six colours for twelve cabins, opposite ones match.
        RoundedRect(cr, cx - 30, cy, 60, 50, 16);
        Rgba::Hex(cabins[i % 6]).Apply(cr);
        cairo_fill(cr);
    }
    // The hub goes last to cover the point where the spokes meet.
    cairo_arc(cr, wx, wy, 34, 0, 2 * kPi);
    Rgba::Hex(0xffd95a).Apply(cr);
    cairo_fill(cr);
    // Carousel tent.
    const double tx = 230, ty = 850;
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, tx, ty - 180);
        // Eight wedges of 55 from one tip cover 440, which lets the roof pass the 400-wide body by
        // 20 on each side.
        cairo_line_to(cr, tx - 220 + i * 55, ty);
        cairo_line_to(cr, tx - 220 + (i + 1) * 55, ty);
        cairo_close_path(cr);
        Rgba::Hex(i % 2 ? 0xffffff : 0xff7fb0).Apply(cr);
        cairo_fill(cr);
    }
    Rect(cr, tx - 200, ty, 400, 260, Rgba::Hex(0xfff2d8), Rgba::Hex(0xffe0c0));
    for (int i = 0; i < 5; ++i) {
        Rect(cr, tx - 180 + i * 86, ty, 10, 260, Rgba::Hex(0xffd95a), Rgba::Hex(0xf0b840));
    }
    Star(cr, tx, ty - 200, 30, 13, 5);
    Rgba::Hex(0xffd95a).Apply(cr);
    cairo_fill(cr);
    Rect(cr, 0, 1120, kW, 800, Rgba::Hex(0xffe6f0), Rgba::Hex(0xffd0e4));
    Tiles(cr, 1120, 800, Rgba::Hex(0xffeaf3), Rgba::Hex(0xffd6e8));
    LightString(cr, 0, 1000, kW, 1020, 120, 14, rng);
    // Balloons.
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Range(40, 1040), y = rng.Range(200, 700);
        const Rgba c = Rgba::Hex(cabins[i % 6]);
        // The string is painted before its balloon. The highlight of the balloon is moved up and
        // left of the centre to make it look round.
        cairo_move_to(cr, x, y + 60);
        cairo_curve_to(cr, x + 20, y + 120, x - 20, y + 160, x, y + 220);
        kWhite.WithAlpha(0.8).Apply(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Ellipse(cr, x, y, 44, 56);
        RadialGlow(cr, x - 14, y - 18, 70, c.Lighter(0.5), c);
        cairo_fill(cr);
    }
}

void PaintUnderwater(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x7fdcf6), Rgba::Hex(0x3aa8e0), Rgba::Hex(0x2f6fc0));
    // Light rays.
    for (int i = 0; i < 6; ++i) {
        const double x = 80 + i * 190 + rng.Range(-30, 30);
        // A ray widens from 80 at the surface to 180 at 1500 and leans to the right. It fades out
        // completely there, so its lower edge does not show.
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 80, 0);
        cairo_line_to(cr, x + 260, 1500);
        cairo_line_to(cr, x + 80, 1500);
        cairo_close_path(cr);
        VerticalGradient(cr, 0, 1500, kWhite.WithAlpha(0.28), kWhite.WithAlpha(0));
        cairo_fill(cr);
    }
    Hill(cr, 1560, 1500, 1540, Rgba::Hex(0xffe9c4), Rgba::Hex(0xf0cc9a));
    // Seaweed.
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Range(0, kW);
        const double h = rng.Range(300, 600);
        cairo_move_to(cr, x, 1600);
        for (int k = 1; k <= 8; ++k) {
            // The sine bends the stem by up to 30 each way, and adding i shifts the phase so that
            // no two stems share a shape. The height is split into eight equal parts.
            cairo_line_to(cr, x + std::sin(k * 1.2 + i) * 30, 1600 - h * k / 8);
        }
        Rgba::Hex(i % 2 ? 0x4fd0a0 : 0x7fe0b0).Apply(cr);
        cairo_set_line_width(cr, 26);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Round joins soften the corners of the jointed stem. The round cap stays set and also
        // shapes the coral branches below.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Corals.
    auto coral = [&](double x, double y, double s, Rgba c) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - s);
        cairo_move_to(cr, x, y - s * 0.5);
        cairo_line_to(cr, x - s * 0.4, y - s * 0.9);
        cairo_move_to(cr, x, y - s * 0.6);
        cairo_line_to(cr, x + s * 0.45, y - s * 1.05);
        cairo_move_to(cr, x - s * 0.2, y - s * 0.75);
        cairo_line_to(cr, x - s * 0.2, y - s * 1.15);
        c.Apply(cr);
        cairo_set_line_width(cr, s * 0.16);
        cairo_stroke(cr);
    };
    coral(130, 1620, 300, Rgba::Hex(0xff8fb8));
    coral(960, 1600, 260, Rgba::Hex(0xffa98a));
    coral(820, 1700, 160, Rgba::Hex(0xc9a7ff));
    coral(260, 1760, 140, Rgba::Hex(0xffd95a));
    // Little fish.
    static const uint32_t fish[] = {0xffd95a, 0xff8cc6, 0xffa98a, 0xc9a7ff};
    for (int i = 0; i < 8; ++i) {
        const double x = rng.Range(60, 1020), y = rng.Range(300, 1300), s = rng.Range(26, 46);
        // The sign is the direction in which the fish swims: the tail is placed on the side of -d,
        // the eye on the side of +d.
        const double d = rng.Unit() < 0.5 ? -1 : 1;
        const Rgba c = Rgba::Hex(fish[i % 4]);
        Ellipse(cr, x, y, s, s * 0.6);
        cairo_move_to(cr, x - d * s * 0.8, y);
        cairo_line_to(cr, x - d * s * 1.5, y - s * 0.5);
        cairo_line_to(cr, x - d * s * 1.5, y + s * 0.5);
        cairo_close_path(cr);
        c.Apply(cr);
        cairo_fill(cr);
        cairo_arc(cr, x + d * s * 0.45, y - s * 0.1, s * 0.12, 0, 2 * kPi);
        palette::kPlum.Apply(cr);
        cairo_fill(cr);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(0, 1600), r = rng.Range(6, 22);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        kWhite.WithAlpha(0.15).Apply(cr);
        // The path is kept so that the same circle gets a faint filling and then a clearer rim.
        cairo_fill_preserve(cr);
        kWhite.WithAlpha(0.7).Apply(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        Ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.18);
        kWhite.WithAlpha(0.9).Apply(cr);
        cairo_fill(cr);
    }
}

// The clouds come after the rainbow and cover its feet, and the stars go over all of it.
void PaintCloudKingdom(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0x9ccfff), Rgba::Hex(0xffd2ec), Rgba::Hex(0xfff4da));
    // Rainbow.
    static const uint32_t bands[] = {0xff9aa8, 0xffc48a, 0xfff08a, 0x9ee8a8, 0x8fd0ff, 0xc0a8ff};
    for (int i = 0; i < 6; ++i) {
        // The radius shrinks by 44 per band while the line is 46 wide, so neighbours overlap by 2
        // and no sky shows between them.
        cairo_arc(cr, 540, 1250, 760 - i * 44, kPi, 2 * kPi);
        Rgba::Hex(bands[i], 0.55).Apply(cr);
        cairo_set_line_width(cr, 46);
        cairo_stroke(cr);
    }
    Sun(cr, 180, 260, 60, Rgba::Hex(0xfff0a0));
    FluffyCloud(cr, 760, 300, 280, 0.9);
    FluffyCloud(cr, 280, 620, 240, 0.85, Rgba::Hex(0xffe0f0));
    for (int layer = 0; layer < 4; ++layer) {
        for (int i = 0; i < 6; ++i) {
            FluffyCloud(cr, -60 + i * 230 + rng.Range(-40, 40),
                        1200 + layer * 200 + rng.Range(-30, 30), rng.Range(330, 460), 1,
                        layer % 2 ? Rgba::Hex(0xffe6f4) : Rgba::Hex(0xeee6ff));
        }
    }
    Stars(cr, rng, 30, 0, 1200, 12);
}

void PaintAutumn(cairo_t* cr, Rng& rng, bool) {
    Sky(cr, Rgba::Hex(0xffd2b0), Rgba::Hex(0xffe8d0), Rgba::Hex(0xfff6ea), 1100);
    FluffyCloud(cr, 260, 300, 320, 0.9, Rgba::Hex(0xfff0e0));
    Sun(cr, 820, 330, 70, Rgba::Hex(0xffc870));
    Hill(cr, 1040, 990, 1020, Rgba::Hex(0xffd8a8), Rgba::Hex(0xf5c088));
    // The same colours serve the distant trees and the falling leaves, so the bound of 4 used
    // below has to match this array.
    static const uint32_t leaves[] = {0xffa060, 0xff7f6a, 0xffd060, 0xf5905a};
    for (int i = 0; i < 9; ++i) {
        RoundTree(cr, 30 + i * 125 + rng.Range(-20, 20), 1020 + rng.Range(0, 20),
                  rng.Range(100, 140), Rgba::Hex(leaves[i % 4]), Rgba::Hex(0x8a5a48));
    }
    Hill(cr, 1140, 1090, 1130, Rgba::Hex(0xf0c890), Rgba::Hex(0xe0aa70));
    Path(cr, 1090, 30, 330, Rgba::Hex(0xfff0d8), Rgba::Hex(0xffe0b8));
    RoundTree(cr, 120, 1420, 460, Rgba::Hex(0xff8f5a), Rgba::Hex(0x8a5a48));
    RoundTree(cr, 980, 1360, 400, Rgba::Hex(0xffc050), Rgba::Hex(0x8a5a48));
    for (int i = 0; i < 110; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, kW), rng.Range(0, kH));
        cairo_rotate(cr, rng.Range(0, 2 * kPi));
        const double s = rng.Range(10, 20);
        // Two mirrored curves run from the tip at -s down to s and back, giving a leaf pointed at
        // both ends. It is drawn around the origin so that it turns about its middle.
        cairo_move_to(cr, 0, -s);
        cairo_curve_to(cr, s, -s * 0.3, s * 0.6, s * 0.6, 0, s);
        cairo_curve_to(cr, -s * 0.6, s * 0.6, -s, -s * 0.3, 0, -s);
        Rgba::Hex(leaves[rng.Below(4)], 0.9).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// The flag turns day into night: moon and stars replace the clouds, the windows light up, a halo
// surrounds the castle, and the two front trees swap colours.
void PaintCastle(cairo_t* cr, Rng& rng, bool alt) {
    if (alt) {
        Sky(cr, Rgba::Hex(0x2c2670), Rgba::Hex(0x8a5ac8), Rgba::Hex(0xffb0dc), 1200);
        Stars(cr, rng, 90, 0, 900, 11);
        Moon(cr, 200, 300, 70);
    } else {
        Sky(cr, Rgba::Hex(0xc4aaff), Rgba::Hex(0xffcbe6), Rgba::Hex(0xfff2f6), 1200);
        FluffyCloud(cr, 200, 300, 300, 0.9);
        FluffyCloud(cr, 880, 420, 260, 0.85);
    }
    Hill(cr, 1040, 880, 1020, Rgba::Hex(alt ? 0x9a8ad8 : 0xc8eed8),
         Rgba::Hex(alt ? 0x7a6ac0 : 0xa6e0c0));
    // The castle on the hill.
    const Rgba wall = Rgba::Hex(alt ? 0xe8dcff : 0xfff4fa), roof = Rgba::Hex(0xff8cc6);
    // Here x is the centre and top is where the wall ends and the roof begins. The roof rises 1.3
    // times the width and the flagpole 50 more: for a width of 130 and a top of 470, the tip is at
    // 301 and the pole ends at 251.
    auto tower = [&](double x, double w, double top, double bottom) {
        Rect(cr, x - w / 2, top, w, bottom - top, wall, wall.Darker(0.08));
        cairo_move_to(cr, x - w / 2 - 14, top);
        cairo_line_to(cr, x, top - w * 1.3);
        cairo_line_to(cr, x + w / 2 + 14, top);
        cairo_close_path(cr);
        VerticalGradient(cr, top - w * 1.3, top, roof.Lighter(0.3), roof.Darker(0.1));
        cairo_fill(cr);
        cairo_move_to(cr, x, top - w * 1.3);
        cairo_line_to(cr, x, top - w * 1.3 - 50);
        palette::kPlum.Apply(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, x, top - w * 1.3 - 50);
        cairo_line_to(cr, x + 34, top - w * 1.3 - 40);
        cairo_line_to(cr, x, top - w * 1.3 - 30);
        Rgba::Hex(0xffd95a).Apply(cr);
        cairo_fill(cr);
        // Windows repeat every 90 and stop 60 above the base, so a 40-high window always ends
        // above it. From a top of 470 to 960 they start at 510, 600, 690, 780 and 870.
        for (double y = top + 40; y < bottom - 60; y += 90) {
            RoundedRect(cr, x - 12, y, 24, 40, 12);
            Rgba::Hex(alt ? 0xffe9a0 : 0xb8c8ff).Apply(cr);
            cairo_fill(cr);
        }
    };
    // The wall spans 330 to 750, and the first two towers are centred on its ends and cover them.
    Rect(cr, 330, 720, 420, 240, wall, wall.Darker(0.08));
    tower(330, 90, 600, 960);
    tower(750, 90, 600, 960);
    tower(540, 130, 470, 960);
    tower(430, 70, 660, 960);
    tower(650, 70, 660, 960);
    // The gate comes after the towers and hides the lowest window of the middle one, which starts
    // at 870.
    RoundedRect(cr, 500, 850, 80, 110, 40);
    Rgba::Hex(0xc48ab8).Apply(cr);
    cairo_fill(cr);
    if (alt) Glow(cr, 540, 750, 420, Rgba::Hex(0xffd6f4, 0.25));
    Hill(cr, 1160, 1100, 1150, Rgba::Hex(alt ? 0x8fd6c0 : 0xb0ecc4),
         Rgba::Hex(alt ? 0x6ab8a6 : 0x88dca4));
    // The path begins at 960, the foot of the gate, with a half-width of 40, so it is as wide as
    // the gate from 500 to 580.
    Path(cr, 960, 40, 320, Rgba::Hex(0xfff0f6), Rgba::Hex(0xffdcec));
    RoundTree(cr, 110, 1400, 430, Rgba::Hex(alt ? 0xc8a8ff : 0xffb6d5), Rgba::Hex(0x8f6070));
    RoundTree(cr, 990, 1330, 380, Rgba::Hex(alt ? 0xffb6d5 : 0xc8a8ff), Rgba::Hex(0x8f6070));
    Bokeh(cr, rng, 24, 200, 1500, Rgba::Hex(0xfff6ff), 6, 18);
    for (int i = 0; i < 24; ++i) {
        kWhite.WithAlpha(0.9).Apply(cr);
        Twinkle(cr, rng.Range(0, kW), rng.Range(300, 1700), rng.Range(6, 16));
        cairo_fill(cr);
    }
}

}  // namespace contentgen::bg
