/*
 * Draws the wing items of a doll as vector shapes and registers them in the art set. AddWings
 * walks the catalogue's wing codes, picks a WingSpec for each and stores a callback; the drawing
 * happens when that callback is run. The callback draws one wing twice, mirrored about the body's
 * centre line, and DrawWing chooses the shape by kind. The shape functions work in wing space,
 * with the root near the origin, +x outwards and y downwards, and scale their main dimensions by
 * the spec's size.
 */
#include <cmath>

#include "tools/contentgen/DollArt.h"
#include "tools/contentgen/DollPaint.h"
#include "tools/contentgen/DollPalette.h"

namespace contentgen::dollart {

using dollpaint::CelFill;
using dollpaint::Ellipse;
using dollpaint::Fill;
using dollpaint::Smooth;
using dollpaint::Stroke;

namespace {

constexpr double kPi = 3.14159265358979323846;

DollColor H(uint32_t rgb, double a = 1) {
    return DollColor::Hex(rgb, a);
}

// Fixes the shade offset for the wings, so shapes of different kinds look lit from the same side;
// only the colour and line width vary.
DollCel C(const DollColor& c, double line = 2.8) {
    DollCel cel = dollpaint::Cel(c, line);
    cel.shadeDx = 8;
    cel.shadeDy = 6;
    return cel;
}

// The points are captured by value, so a path can be built from a temporary list and replayed
// later, as Butterfly does when it fills, clips and strokes the same outline.
DollPath Pts(const std::vector<DollPoint>& p, bool closed = true) {
    return [p, closed](cairo_t* cr) { Smooth(cr, p, closed); };
}

enum class Kind { Feather, Bat, Butterfly, Fairy, Crystal, Heart, Petal, Mech, Star };

// One table row describes one wing. How the two colours are used depends on the kind: Bat takes b
// for its bones, Feathered mixes from a towards b.
struct WingSpec {
    Kind kind;
    DollColor a, b;   // main and secondary colour
    double size = 1;  // span factor
};

// One wing in a frame whose origin is the wing's root on the back and whose +x points away from
// the body (the left wing is drawn mirrored).
DollPoint WingArm(double t, double s) {
    // A quadratic curve from the root up to the wrist and out to the tip.
    const double x0 = 20, y0 = -30, x1 = 110, y1 = -380, x2 = 400, y2 = -330;
    // At t = 0 this is the root (20, -30), at t = 1 the tip (400, -330), both times s. The middle
    // point only pulls the curve: t = 0.5 gives (160, -280), not (110, -380).
    const double u = 1 - t;
    return {(u * u * x0 + 2 * u * t * x1 + t * t * x2) * s,
            (u * u * y0 + 2 * u * t * y1 + t * t * y2) * s};
}

void Feathered(cairo_t* cr, const WingSpec& w) {
    const double s = w.size;
    // Rows from the long flight feathers at the back to the short coverts in front.
    for (int row = 0; row < 3; ++row) {
        // The rows have 9, 7 and 5 feathers, and their colour moves from a towards b by 0, 0.35
        // and 0.7.
        const int n = 9 - row * 2;
        const DollColor c = w.a.Mix(w.b, row * 0.35);
        for (int i = 0; i < n; ++i) {
            // Spreads the feathers from 0.08 to exactly 1 along the arm. n is at least 5, so the
            // division is always valid.
            const double t = 0.08 + 0.92 * static_cast<double>(i) / (n - 1);
            // Front rows stop short of the tip: their last feather sits at 1, 0.88 and 0.76 of the
            // arm.
            const DollPoint b = WingArm(t * (1 - row * 0.12), s);
            // With y downwards, this turns from about 96 degrees near the root to about 43 degrees
            // at the tip. The length grows along with it, in the back row from about 204 to 360 at
            // size 1.
            const double ang = kPi * (0.56 - 0.32 * t);  // down near the root, out towards the tip
            const double l = (190 + 170 * t) * s * (1 - row * 0.3);
            const double bx = b.x, by = b.y + row * 26 * s;
            const double tx = bx + std::cos(ang) * l, ty = by + std::sin(ang) * l;
            // The unit normal of the feather's direction, used to set points on both sides of the
            // shaft. The factors 1.05 and 0.85 below make one side fuller than the other, and just
            // the tip is a sharp corner.
            const double nx = -std::sin(ang), ny = std::cos(ang);
            const double fw = (40 - row * 8) * s;
            CelFill(cr,
                    Pts({{bx - nx * fw, by - ny * fw},
                         {(bx + tx) / 2 - nx * fw * 1.05, (by + ty) / 2 - ny * fw * 1.05},
                         {tx, ty, true},
                         {(bx + tx) / 2 + nx * fw * 0.85, (by + ty) / 2 + ny * fw * 0.85},
                         {bx + nx * fw, by + ny * fw}}),
                    C(c, 2.4));
        }
    }
    // The arm of the wing on top.
    std::vector<DollPoint> top, bottom;
    // Both edges follow the same curve and taper outwards: the arm reaches 18 above and 50 below
    // it at the root, but 0 above and 20 below at the tip.
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        const DollPoint p = WingArm(t, s);
        top.push_back({p.x, p.y - 18 * s * (1 - t)});
        bottom.push_back({p.x, p.y + (50 - 30 * t) * s});
    }
    top.back().sharp = true;
    std::vector<DollPoint> arm = top;
    // Returns along the lower edge to close the outline. It starts at index 5, leaving out the
    // last lower point, so the arm ends in the single sharp point of the upper edge.
    for (size_t i = bottom.size() - 1; i-- > 0;) {
        arm.push_back(bottom[i]);
    }
    CelFill(cr, Pts(arm), C(w.a.Mix(w.b, 0.7), 2.4));
}

void Bat(cairo_t* cr, const WingSpec& w) {
    const double s = w.size;
    const DollPoint wrist{180 * s, -230 * s};
    const DollPoint tips[] = {
        {400 * s, -140 * s}, {360 * s, 40 * s}, {250 * s, 140 * s}, {110 * s, 170 * s}};
    std::vector<DollPoint> o = {
        {0, -40 * s}, {wrist.x, wrist.y, true}, {tips[0].x, tips[0].y, true}};
    // Between two fingertips the hem gets a smooth point pulled inwards and up, which makes the
    // scallop. At size 1 the first pair has its middle at (380, -50), and the point lands on (350,
    // -70).
    for (int i = 1; i < 4; ++i) {
        o.push_back(
            {(tips[i - 1].x + tips[i].x) / 2 - 30 * s, (tips[i - 1].y + tips[i].y) / 2 - 20 * s});
        o.push_back({tips[i].x, tips[i].y, true});
    }
    o.push_back({20, 60 * s});
    CelFill(cr, Pts(o), C(w.a, 3));
    // The fingers and the arm bone go over the filled membrane, which would otherwise hide them.
    // The constant 2 in the widths keeps the lines visible on small wings.
    for (const auto& t : tips) {
        Stroke(cr, Pts({wrist, t}, false), w.b, 4 * s + 2);
    }
    Stroke(cr, Pts({{0, -40 * s}, wrist}, false), w.b, 6 * s + 2);
}

void Butterfly(cairo_t* cr, const WingSpec& w, bool sheer) {
    const double s = w.size;
    const auto upper = Pts({{0, -20 * s},
                            {90 * s, -230 * s},
                            {300 * s, -300 * s},
                            {380 * s, -200 * s},
                            {300 * s, -40 * s},
                            {40 * s, 20 * s}});
    const auto lower = Pts({{10, 10 * s},
                            {220 * s, 40 * s},
                            {280 * s, 170 * s},
                            {180 * s, 260 * s},
                            {60 * s, 200 * s}});
    // The lower part goes first so that the upper one overlaps it.
    for (const auto& part : {lower, upper}) {
        if (sheer) {
            // Clears any path left over from earlier drawing, which would otherwise be filled
            // along with this part.
            cairo_new_path(cr);
            part(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, -300 * s, 380 * s, 200 * s);
            cairo_pattern_add_color_stop_rgba(g, 0, w.a.r, w.a.g, w.a.b, 0.55);
            cairo_pattern_add_color_stop_rgba(g, 1, w.b.r, w.b.g, w.b.b, 0.45);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            // The context holds its own reference to the pattern while it is the source, so this
            // gives up just the reference made here.
            cairo_pattern_destroy(g);
            Stroke(cr, part, w.a.Shade(0.3).Alpha(0.8), 2.6);
        } else {
            CelFill(cr, part, C(w.a, 3));
            cairo_save(cr);
            cairo_new_path(cr);
            part(cr);
            // The clip cuts off the outer half of the wide stroke, leaving a border of 13 * s
            // inside the outline, and trims dots that cross the edge. The restore below ends the
            // clip before the veins are drawn.
            cairo_clip(cr);
            Stroke(cr, part, w.b, 26 * s);
            for (int i = 0; i < 4; ++i) {
                Fill(
                    cr,
                    [&](cairo_t* k) {
                        Ellipse(k, (120 + i * 60) * s, (-160 + i * 40) * s, 22 * s, 22 * s);
                    },
                    DollColor{1, 1, 1, 0.7});
            }
            cairo_restore(cr);
        }
        // Veins from the root.
        for (int i = 0; i < 4; ++i) {
            const double ang = -1.2 + i * 0.55;
            Stroke(cr, Pts({{10, 0}, {std::cos(ang) * 200 * s, std::sin(ang) * 200 * s}}, false),
                   w.a.Shade(0.4).Alpha(0.5), 2);
        }
    }
}

void Crystal(cairo_t* cr, const WingSpec& w) {
    const double s = w.size;
    for (int i = 0; i < 5; ++i) {
        const double ang = -1.1 + i * 0.42;
        // The second and third shards are the longest, 315 at size 1, because the centre of the
        // falloff lies between them. The outermost ones come to 265 and 215.
        const double len = (340 - std::abs(i - 1.5) * 50) * s;
        const double tx = std::cos(ang) * len, ty = std::sin(ang) * len;
        const double nx = -std::sin(ang) * 34 * s, ny = std::cos(ang) * 34 * s;
        // A rhombus with four sharp corners that is widest at 60 percent of its length, 34 * s to
        // either side. The white line from root to tip then reads as a ridge.
        CelFill(cr,
                Pts({{0, 0, true},
                     {tx * 0.6 + nx, ty * 0.6 + ny, true},
                     {tx, ty, true},
                     {tx * 0.6 - nx, ty * 0.6 - ny, true}}),
                C(w.a.Alpha(0.9), 2.4));
        Stroke(cr, Pts({{0, 0}, {tx, ty}}, false), DollColor{1, 1, 1, 0.7}, 2);
    }
}

void HeartWing(cairo_t* cr, const WingSpec& w) {
    cairo_save(cr);
    // Moves and tilts the frame first, so both hearts share one centre and angle. The
    // half-transparent smaller heart goes on top as an inner highlight.
    cairo_translate(cr, 130 * w.size, -90 * w.size);
    cairo_rotate(cr, 0.5);
    CelFill(
        cr, [&](cairo_t* k) { dollpaint::Heart(k, 0, 0, 300 * w.size); }, C(w.a, 3));
    Fill(
        cr, [&](cairo_t* k) { dollpaint::Heart(k, -10, -10, 170 * w.size); }, w.b.Alpha(0.6));
    cairo_restore(cr);
}

void Petals(cairo_t* cr, const WingSpec& w) {
    const double s = w.size;
    for (int i = 0; i < 5; ++i) {
        const double ang = -1.3 + i * 0.5;
        const double len = (300 - std::abs(i - 1.5) * 40) * s;
        cairo_save(cr);
        cairo_rotate(cr, ang);
        // The frame is already turned, so the petal lies along its x axis, from 0.05 to 1.05 of
        // len. Starting close to the root makes the five petals meet there.
        CelFill(
            cr, [&](cairo_t* k) { Ellipse(k, len * 0.55, 0, len * 0.5, 60 * s); },
            C(i % 2 ? w.a : w.b, 2.6));
        Stroke(cr, Pts({{20, 0}, {len * 0.9, 0}}, false), w.a.Shade(0.4).Alpha(0.5), 2);
        cairo_restore(cr);
    }
}

void Mech(cairo_t* cr, const WingSpec& w) {
    const double s = w.size;
    for (int i = 0; i < 4; ++i) {
        const double ang = -0.9 + i * 0.45;
        cairo_save(cr);
        cairo_rotate(cr, ang);
        // The blades get shorter from top to bottom: 320, 290, 260 and 230 at size 1.
        const double len = (320 - i * 30) * s;
        CelFill(cr,
                Pts({{0, -22 * s, true},
                     {len, -14 * s, true},
                     {len + 30 * s, 0, true},
                     {len, 14 * s, true},
                     {0, 22 * s, true}}),
                C(i % 2 ? w.a : w.b, 2.6));
        for (int k = 1; k < 4; ++k) {
            // Dots at a quarter, half and three quarters of the blade. len is a double and comes
            // first, so len * k / 4 does not truncate.
            Fill(
                cr, [&](cairo_t* q) { Ellipse(q, len * k / 4, 0, 5, 5); }, w.a.Shade(0.5));
        }
        cairo_restore(cr);
    }
    // The hub is drawn last to cover the spot where the blades' inner ends cross.
    CelFill(
        cr, [&](cairo_t* k) { Ellipse(k, 0, 0, 40 * s, 40 * s); }, C(w.b, 2.6));
}

void StarWing(cairo_t* cr, const WingSpec& w) {
    Feathered(cr, w);
    // The stars go on top of the finished feathers in a zigzag: x runs from 90 to 330 in steps of
    // 60, while y alternates between -120 and -40, times the size.
    for (int i = 0; i < 5; ++i) {
        Fill(
            cr,
            [&](cairo_t* k) {
                dollpaint::Star(k, (90 + i * 60) * w.size, (-120 + (i % 2) * 80) * w.size, 16, 5,
                                0.45);
            },
            H(0xfff6c0));
    }
}

// A new Kind needs its own case here, since a value without one draws nothing. Butterfly and Fairy
// share an outline and differ in the sheer flag.
void DrawWing(cairo_t* cr, const WingSpec& w) {
    switch (w.kind) {
        case Kind::Feather:
            Feathered(cr, w);
            break;
        case Kind::Bat:
            Bat(cr, w);
            break;
        case Kind::Butterfly:
            Butterfly(cr, w, false);
            break;
        case Kind::Fairy:
            Butterfly(cr, w, true);
            break;
        case Kind::Crystal:
            Crystal(cr, w);
            break;
        case Kind::Heart:
            HeartWing(cr, w);
            break;
        case Kind::Petal:
            Petals(cr, w);
            break;
        case Kind::Mech:
            Mech(cr, w);
            break;
        case Kind::Star:
            StarWing(cr, w);
            break;
    }
}

// Codes start at 1, and those past the end of a table wrap: girl code 13 gives the first row
// again. Code 0 would index before the table, so the caller handles it beforehand. The 12 and 10
// in the return must match the row counts.
WingSpec Spec(bool girl, int code) {
    static const WingSpec kGirl[] = {
        {Kind::Feather, H(0xfdfbff), H(0xe8e0f8), 1.0},
        {Kind::Bat, H(0x6b3f6e), H(0x3a2a40), 1.0},
        {Kind::Butterfly, H(0xffb7cf), H(0xc59cff), 1.0},
        {Kind::Fairy, H(0x9bf6ff), H(0xffc6ff), 1.0},
        {Kind::Crystal, H(0xc4e4ff), H(0xfdfbff), 1.0},
        {Kind::Heart, H(0xff9fc4), H(0xfdfbff), 0.8},
        {Kind::Petal, H(0xffc6e0), H(0xfff0f5), 1.0},
        {Kind::Mech, H(0xd9dde6), H(0xf2c65c), 0.9},
        {Kind::Butterfly, H(0xfff3a8), H(0x9bf6ff), 1.0},
        {Kind::Feather, H(0xfdfbff), H(0xffd6e4), 0.55},
        {Kind::Star, H(0xfff0c0), H(0xf2c65c), 1.0},
        {Kind::Feather, H(0x3a3442), H(0x6b5a7a), 1.0},
    };
    static const WingSpec kBoy[] = {
        {Kind::Feather, H(0xfdfbff), H(0xe0e8f8), 1.05},
        {Kind::Bat, H(0x3a3442), H(0x1f1a24), 1.05},
        {Kind::Bat, H(0x3fa88a), H(0x2a6a5a), 1.1},
        {Kind::Feather, H(0x3a3442), H(0x5a5a6a), 1.05},
        {Kind::Crystal, H(0xa0c4ff), H(0xfdfbff), 1.05},
        {Kind::Mech, H(0xd9dde6), H(0x4f7fa8), 1.0},
        {Kind::Feather, H(0xffb347), H(0xe05a3a), 1.05},
        {Kind::Fairy, H(0x9bd0ff), H(0xc4ffe8), 1.0},
        {Kind::Star, H(0xfff0c0), H(0xf2c65c), 1.05},
        {Kind::Feather, H(0xfdfbff), H(0xe0e8f8), 0.55},
    };
    return girl ? kGirl[(code - 1) % 12] : kBoy[(code - 1) % 10];
}

}  // namespace

void AddWings(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c) {
    for (int code = c.first[kWings]; code <= c.last[kWings]; ++code) {
        // Code 0 stands for wearing no wings, so it gets an empty choice and never reaches Spec.
        if (code == 0) {
            AddNone(art, c, kWings, {c.SkinLink(kWings, 0)});
            continue;
        }
        const WingSpec w = Spec(a.girl, code);
        auto& skin = art.AddSkin(c.SkinLink(kWings, code));
        // The callback outlives this loop, so it takes copies of the anatomy and the spec instead
        // of references.
        skin.layers.push_back({"Wings",
                               a.word + "/Wings" + DollCatalogue::Two(code),
                               [a, w](cairo_t* cr, const DollColor&) {
                                   for (int side : {-1, 1}) {
                                       cairo_save(cr);
                                       cairo_translate(cr, side * 36, a.shoulderY + 70);
                                       // A negative x scale mirrors the wing. A point 100 units
                                       // out from the root lands at -36 - 86 = -122 on one side
                                       // and at 122 on the other. The save and restore around it
                                       // keep the first side's transform from affecting the
                                       // second.
                                       cairo_scale(cr, side * 0.86, 0.86);
                                       DrawWing(cr, w);
                                       cairo_restore(cr);
                                   }
                               },
                               {}});
        DollArtSet::Preview p;
        p.category = kWings;
        p.code = code;
        p.sprite = c.PreviewPath(kWings, code);
        // Copied after the layer was added, so the preview draws with the same callback as the
        // item itself.
        p.layers = skin.layers;
        art.previews.push_back(std::move(p));
    }
}

}  // namespace contentgen::dollart
