/*
 * Draws the eyes, eyebrows, nose, mouth and cheeks of a doll and registers them as skins and
 * previews. AddFace walks the catalogue's codes; for eyes and brows a code first becomes a spec,
 * built from small tables, remainders and a generator seeded with the code, while the other
 * features choose their shape from the code directly. Layers store callbacks that capture anatomy
 * and spec by value, so painting happens later, when a builder calls them, possibly on several
 * threads at once. Feature coordinates are relative to the feature's own centre, with y pointing
 * down.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/contentgen/DollArt.h"
#include "tools/contentgen/DollPaint.h"
#include "tools/contentgen/DollPalette.h"
#include "tools/contentgen/DollRandom.h"

namespace contentgen::dollart {

using dollpaint::CelFill;
using dollpaint::Ellipse;
using dollpaint::Fill;
using dollpaint::Smooth;
using dollpaint::Stroke;
using dollpaint::Taper;

namespace {

// The pupil shapes DrawIris can paint; MakeEye picks one by code.
enum class Pupil { Round, Star, Heart, Slit, Ring, Sparkle };

// The look of one eye, used for both sides since EyeFrame mirrors the drawing. Sizes are in doll
// units, before any rig scale.
struct EyeSpec {
    // A positive tilt lifts the outer corner and lowers the inner one; lid is the thickness from
    // which the lash line is built.
    double w = 84, h = 80, tilt = 0, lid = 10;
    int flicks = 2;
    double iris = 1.0;
    DollColor irisColor, lashColor;
    Pupil pupil = Pupil::Round;
    bool lowerLash = true;
    bool wing = true;
    bool reaction = false;
    // Only a value above 2 makes a difference: it adds the third highlight.
    int highlights = 2;
};

// Eight outline points in drawing order: the inner corner i, the upper lid u1, p, u2, the outer
// corner o, then back along the lower lid l1, b, l2. ScleraPath relies on this order; +x points
// away from the nose on both sides.
struct EyeShape {
    DollPoint i, u1, p, u2, o, l1, b, l2;
};

// For the default 84 by 80 eye without tilt the inner corner is at (-42, 8) and the outer at (42,
// -12.8); a tilt of 10 moves them to y 12 and y -22.8. The inner corner takes only 0.4 of the
// tilt, so the eye turns mainly at its outer end.
EyeShape Shape(const EyeSpec& e) {
    const double w = e.w, h = e.h, t = e.tilt;
    return {{-w / 2, h * 0.10 + t * 0.4, true},
            {-w * 0.30, -h * 0.36 + t * 0.1},
            {w * 0.02, -h * 0.5},
            {w * 0.33, -h * 0.42 - t * 0.5},
            {w * 0.5, -h * 0.16 - t, true},
            {w * 0.42, h * 0.22 - t * 0.3},
            {w * 0.04, h * 0.48},
            {-w * 0.34, h * 0.38}};
}

// Appends to the current path, so callers start a new one first. The white and the iris clip use
// the same outline, which keeps the iris inside the white.
void ScleraPath(cairo_t* cr, const EyeShape& s) {
    Smooth(cr, {s.i, s.u1, s.p, s.u2, s.o, s.l1, s.b, s.l2}, true);
}

// Moves the context to the eye's centre, mirrored for the viewer's left eye.
void EyeFrame(cairo_t* cr, const DollAnatomy& a, int side) {
    // The shift must come before the mirror; after it, the left eye's negative offset would be
    // flipped and both eyes would land at +eyeX.
    cairo_translate(cr, side * a.eyeX, a.eyeY);
    cairo_scale(cr, side, 1);
}

void DrawSclera(cairo_t* cr, const DollAnatomy& a, int side, const EyeSpec& e) {
    cairo_save(cr);
    EyeFrame(cr, a, side);
    const EyeShape s = Shape(e);
    cairo_new_path(cr);
    ScleraPath(cr, s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -e.h / 2, 0, e.h / 2);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.78, 0.8, 0.94);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.97, 0.97, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Paints inside two nested clips: the eye outline for the whole iris, and the iris ellipse for
// shading and pupil. The rim and the highlights come after the inner clip is lifted.
void DrawIris(cairo_t* cr, const DollAnatomy& a, int side, const EyeSpec& e) {
    cairo_save(cr);
    EyeFrame(cr, a, side);
    const EyeShape s = Shape(e);
    cairo_new_path(cr);
    ScleraPath(cr, s);
    cairo_clip(cr);
    const double cx = e.w * 0.03, cy = e.h * 0.05;
    // With an 84 by 80 eye and factor 1 the radii are 24.36 and 36 around y 4, so the iris ends at
    // y 40 while the outline's lowest point is given as 38.4; the clip takes off the rest as a
    // lower lid would.
    const double rx = e.w * 0.29 * e.iris, ry = e.h * 0.45 * e.iris;
    const DollColor c = e.irisColor;
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    const DollColor top = c.Shade(0.6), mid = c, low = c.Lighter(0.5);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // This clip ends before the rim is stroked; under it the outer half of that line would be
    // lost.
    cairo_save(cr);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    // The lid's shadow over the top of the iris.
    Fill(
        cr, [&](cairo_t* k) { Ellipse(k, cx, cy - ry * 0.95, rx * 1.3, ry * 0.5); },
        c.Shade(0.75).Alpha(0.55));
    // Light gathering at the bottom.
    Fill(
        cr, [&](cairo_t* k) { Ellipse(k, cx, cy + ry * 0.62, rx * 0.72, ry * 0.32); },
        c.Lighter(0.7).Alpha(0.6));
    const DollColor dark = c.Shade(0.8);
    const double py = cy - ry * 0.06;
    switch (e.pupil) {
        case Pupil::Round:
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, cx, py, rx * 0.42, ry * 0.44); }, dark);
            break;
        case Pupil::Star:
            Fill(
                cr, [&](cairo_t* k) { dollpaint::Star(k, cx, py, rx * 0.55, 5, 0.5); }, dark);
            break;
        case Pupil::Heart:
            Fill(
                cr, [&](cairo_t* k) { dollpaint::Heart(k, cx, py, rx * 0.95); }, dark);
            break;
        case Pupil::Slit:
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, cx, py, rx * 0.16, ry * 0.62); }, dark);
            break;
        case Pupil::Ring:
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, cx, py, rx * 0.4, ry * 0.42); }, dark);
            Stroke(
                cr, [&](cairo_t* k) { Ellipse(k, cx, py, rx * 0.62, ry * 0.62); },
                c.Lighter(0.55).Alpha(0.8), 2.2);
            break;
        case Pupil::Sparkle:
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, cx, py, rx * 0.38, ry * 0.4); }, dark);
            Fill(
                cr, [&](cairo_t* k) { dollpaint::Star(k, cx, py + ry * 0.45, rx * 0.3, 4, 0.3); },
                DollColor{1, 1, 1, 0.9});
            break;
    }
    cairo_restore(cr);
    Stroke(
        cr, [&](cairo_t* k) { Ellipse(k, cx, cy, rx, ry); }, c.Shade(0.7), 2.4);
    // Highlights stay on the same side for both eyes: undo the mirror.
    cairo_scale(cr, side, 1);
    // Mirroring twice gives the plain direction, with the origin still at the eye's centre, so
    // only cx has to change sign: 2.52 becomes -2.52 for side -1. The outline clip stays in force,
    // so a highlight cannot leave the white.
    const double hx = side * cx;
    Fill(
        cr,
        [&](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, hx - rx * 0.36, cy - ry * 0.36);
            cairo_rotate(k, -0.5);
            Ellipse(k, 0, 0, rx * 0.3, ry * 0.2);
            cairo_restore(k);
        },
        DollColor{1, 1, 1, 0.96});
    // Both radii use rx, which keeps this spot round although the iris itself is an ellipse.
    Fill(
        cr, [&](cairo_t* k) { Ellipse(k, hx + rx * 0.42, cy + ry * 0.3, rx * 0.14, rx * 0.14); },
        DollColor{1, 1, 1, 0.92});
    if (e.highlights > 2) {
        Fill(
            cr,
            [&](cairo_t* k) { Ellipse(k, hx + rx * 0.1, cy - ry * 0.55, rx * 0.08, rx * 0.08); },
            DollColor{1, 1, 1, 0.9});
    }
    cairo_restore(cr);
}

// Draws one of three lash pictures: the closed lid of a blink, the reaction's arch or the open
// eye. The shut flag has no effect on a reaction eye, so both of its layers can share one region
// name in AddFace.
void DrawLash(cairo_t* cr, const DollAnatomy& a, int side, const EyeSpec& e, bool shut = false) {
    cairo_save(cr);
    EyeFrame(cr, a, side);
    const EyeShape s = Shape(e);
    const DollColor ink = e.lashColor;
    cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a);
    if (shut && !e.reaction) {
        // The lid closed for a blink: a soft downward curve near the lower lid, lashes at the end.
        cairo_new_path(cr);
        Taper(cr,
              {{-e.w * 0.47, e.h * 0.16 + e.tilt * 0.3},
               {-e.w * 0.2, e.h * 0.34},
               {e.w * 0.1, e.h * 0.37},
               {e.w * 0.34, e.h * 0.26},
               {e.w * 0.5, e.h * 0.08 - e.tilt * 0.5}},
              e.lid * 0.7, e.lid * 0.5);
        cairo_fill(cr);
        // The second lash sits 0.12 of the width further in and a little lower; eyes with three
        // flicks still get two here.
        for (int f = 0; f < std::min(2, e.flicks); ++f) {
            cairo_new_path(cr);
            Taper(cr,
                  {{e.w * (0.42 - f * 0.12), e.h * (0.2 + f * 0.08)},
                   {e.w * (0.52 - f * 0.1), e.h * (0.32 + f * 0.1)},
                   {e.w * (0.58 - f * 0.1), e.h * (0.4 + f * 0.1)}},
                  4, 0);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        return;
    }
    if (e.reaction) {
        // Eyes shut with joy: an arch, a little lash at the outer end.
        cairo_new_path(cr);
        Taper(cr,
              {{-e.w * 0.46, e.h * 0.16},
               {-e.w * 0.22, -e.h * 0.16},
               {e.w * 0.08, -e.h * 0.24},
               {e.w * 0.32, -e.h * 0.1},
               {e.w * 0.46, e.h * 0.14}},
              e.lid * 0.75, e.lid * 0.55);
        cairo_fill(cr);
        if (e.flicks > 0) {
            cairo_new_path(cr);
            Taper(cr,
                  {{e.w * 0.4, -e.h * 0.02}, {e.w * 0.52, -e.h * 0.12}, {e.w * 0.6, -e.h * 0.14}},
                  4.5, 0);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        return;
    }
    const double t = e.lid;
    // The tip beyond the outer corner: for w 84 and lid 10 a wing reaches 8.4 out and 3.5 up,
    // otherwise 2.52 out and 1 up.
    const DollPoint wing{s.o.x + e.w * (e.wing ? 0.1 : 0.03), s.o.y - t * (e.wing ? 0.35 : 0.1),
                         true};
    // One closed shape: out along the upper edge, which is lifted by a share of the lid thickness,
    // round the tip and back 3.5 units below the eye outline. At the peak with lid 10 this gives 8
    // + 3.5 = 11.5 units. The part below the outline overlaps the white, leaving no gap between
    // them.
    cairo_new_path(cr);
    Smooth(cr,
           {s.i,
            {s.u1.x, s.u1.y - t * 0.5},
            {s.p.x, s.p.y - t * 0.8},
            {s.u2.x, s.u2.y - t * 0.95},
            {s.o.x + 2, s.o.y - t * 0.75},
            wing,
            {s.o.x - 3, s.o.y + 3.5},
            {s.u2.x, s.u2.y + 3.5},
            {s.p.x, s.p.y + 3.5},
            {s.u1.x, s.u1.y + 3.5}},
           true);
    cairo_fill(cr);
    for (int f = 0; f < e.flicks; ++f) {
        // Each further flick starts 0.11 of the width closer to the nose and 4 units higher.
        const double bx = s.o.x - f * e.w * 0.11, by = s.o.y - t * 0.6 - f * 4;
        cairo_new_path(cr);
        Taper(cr, {{bx - 4, by + 2}, {bx + 6, by - 8}, {bx + 14 - f * 2, by - 13 + f}}, 5.0, 0);
        cairo_fill(cr);
    }
    // Either a solid lash on the outer part of the lower lid, or a thin translucent line so that
    // the eye still has a lower edge.
    if (e.lowerLash) {
        cairo_new_path(cr);
        Taper(cr, {{s.l1.x + 2, s.l1.y - 2}, {e.w * 0.28, e.h * 0.4}, {e.w * 0.1, e.h * 0.5}}, 3.6,
              0.8);
        cairo_fill(cr);
    } else {
        Stroke(
            cr,
            [&](cairo_t* k) {
                Smooth(k, {{e.w * 0.36, e.h * 0.3}, {e.w * 0.18, e.h * 0.46}}, false);
            },
            ink.Alpha(0.6), 2.0);
    }
    // The crease of the upper lid.
    Stroke(
        cr,
        [&](cairo_t* k) {
            Smooth(k,
                   {{s.u1.x + 4, s.u1.y - t - 6},
                    {s.p.x, s.p.y - t - 8},
                    {s.u2.x + 4, s.u2.y - t - 5}},
                   false);
        },
        ink.Alpha(0.45), 1.8);
    cairo_restore(cr);
}

// Turns a code into an eye in three steps: the reaction face returns early, other codes mix table
// picks with random values, and code 1 finally overrides them. Codes must not be negative, since
// they index the tables through a remainder.
EyeSpec MakeEye(const DollAnatomy& a, int code) {
    EyeSpec e;
    e.w = a.eyeW;
    e.h = a.eyeH;
    e.lashColor = DollColor::Hex(0x2e1c26);
    // The arch uses only size, lid, flicks and lash colour, so the other fields keep their
    // defaults.
    if (code == kReactionCode) {
        e.reaction = true;
        e.lid = a.girl ? 9 : 8;
        e.flicks = a.girl ? 1 : 0;
        return e;
    }
    // The seed depends on code and doll alone: code 5 gives 662 for a girl and 674 otherwise. The
    // values are taken in a fixed order, so adding or moving a Range call can change eyes that
    // exist already.
    DollRandom r(static_cast<uint64_t>(code) * 131 + (a.girl ? 7 : 19));
    static const double kTilt[] = {2, -4, 6, 0, -7, 9, 3, -2};
    e.tilt = kTilt[code % 8] * (a.girl ? 1.0 : 0.8);
    e.w *= r.Range(0.94, 1.06);
    e.h *= a.girl ? r.Range(0.9, 1.06) : r.Range(0.86, 1.04);
    e.iris = r.Range(0.93, 1.04);
    // Steps of 5 keep neighbouring codes apart in the palette, and the offset of 3 separates the
    // dolls: code 2 asks for 10 or 13.
    e.irisColor = DollPalette::Iris(code * 5 + (a.girl ? 0 : 3));
    if (code % 4 == 3) {
        e.lashColor = e.irisColor.Shade(0.75);
    }
    static const Pupil kPupils[] = {Pupil::Round, Pupil::Round, Pupil::Ring,    Pupil::Round,
                                    Pupil::Star,  Pupil::Round, Pupil::Sparkle, Pupil::Heart,
                                    Pupil::Round, Pupil::Slit};
    e.pupil = kPupils[code % 10];
    // Codes ending in 6 or 7 land here and fall back to round pupils.
    if (!a.girl && (e.pupil == Pupil::Heart || e.pupil == Pupil::Sparkle)) {
        e.pupil = Pupil::Round;
    }
    e.highlights = code % 3 == 1 ? 3 : 2;
    // The different remainders keep the features from changing together: code 7 has two flicks, no
    // solid lower lash and a wing.
    if (a.girl) {
        e.lid = r.Range(9, 12.5);
        e.flicks = 1 + code % 3;
        e.lowerLash = code % 5 != 2;
        e.wing = code % 4 != 1;
    } else {
        e.lid = r.Range(7, 9.5);
        e.flicks = code % 4 == 0 ? 1 : 0;
        e.lowerLash = false;
        e.wing = code % 3 == 0;
    }
    // Comes last so that it replaces what was picked above, random values included.
    if (code == 1) {
        // The default look: round blue-violet eyes, gentle lashes.
        e.w = a.eyeW;
        e.h = a.eyeH;
        e.tilt = a.girl ? 1 : 2;
        e.iris = 1.0;
        e.irisColor = DollColor::Hex(a.girl ? 0x8f7dff : 0x5a8fd8);
        e.lashColor = DollColor::Hex(0x2e1c26);
        e.pupil = Pupil::Round;
        e.highlights = 3;
        e.lid = a.girl ? 10.5 : 8;
        e.flicks = a.girl ? 2 : 0;
        e.lowerLash = a.girl;
        e.wing = a.girl;
    }
    return e;
}

// The look of one eyebrow, mirrored for the other side like the eye.
struct BrowSpec {
    // With y pointing down, a positive raise lowers the inner end and a negative one lifts it; dy
    // moves the whole brow.
    double len = 62, thick = 7, arch = 5, raise = 0, dy = 0;
    int style = 0;  // 0 tapered, 1 even, 2 short round, 3 straight bold
    DollColor color;
};

void DrawBrow(cairo_t* cr, const DollAnatomy& a, int side, const BrowSpec& b) {
    cairo_save(cr);
    // Sits 4 units further out than the eye; AddFace repeats this number when it centres the
    // preview pair.
    cairo_translate(cr, side * (a.eyeX + 4), a.browY + b.dy);
    cairo_scale(cr, side, 1);
    const double L = b.len;
    const DollColor c = b.color;
    cairo_new_path(cr);
    switch (b.style) {
        case 2:
            // Uses about a third of the length: for a len of 62 the ellipse is about 20 wide, and
            // arch has no effect.
            Ellipse(cr, -L * 0.18, b.raise * 0.5, L * 0.16, b.thick * 0.9);
            break;
        case 3:
            Taper(cr, {{-L * 0.5, b.raise + 2}, {0, -b.arch * 0.4}, {L * 0.5, 3}}, b.thick * 1.3,
                  b.thick * 0.9);
            break;
        case 1:
            Taper(cr,
                  {{-L * 0.5, b.raise + 2},
                   {-L * 0.1, -b.arch},
                   {L * 0.25, -b.arch * 0.8},
                   {L * 0.5, 4}},
                  b.thick, b.thick * 0.8);
            break;
        default:
            Taper(cr,
                  {{-L * 0.5, b.raise + 2},
                   {-L * 0.1, -b.arch},
                   {L * 0.25, -b.arch * 0.8},
                   {L * 0.52, 5}},
                  b.thick * 1.2, 0);
            break;
    }
    c.Set(cr);
    // Preserve keeps the path for the stroke; a plain fill would clear it.
    cairo_fill_preserve(cr);
    c.Shade(0.3).Set(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Follows the scheme of MakeEye: early return for the reaction, picks by remainder and seed, then
// fixed values for code 1.
BrowSpec MakeBrow(const DollAnatomy& a, int code) {
    static const uint32_t kBrowColors[] = {0x5a3a30, 0x8a5a44, 0x3a3042, 0xc07a80,
                                           0xb08a5a, 0x8a7aa8, 0x6a4a5a, 0xd09a70};
    BrowSpec b;
    b.len = a.browW;
    if (code == kReactionCode) {
        b.color = DollColor::Hex(0x5a3a30);
        b.arch = 10;
        b.raise = 6;
        b.dy = -10;
        b.thick = a.girl ? 6.5 : 8.5;
        return b;
    }
    DollRandom r(static_cast<uint64_t>(code) * 977 + (a.girl ? 3 : 5));
    // As 3 and 8 share no factor, eight consecutive codes run through all eight colours: codes 1
    // to 4 take entries 3, 6, 1 and 4.
    b.color = DollColor::Hex(kBrowColors[(code * 3) % 8]);
    // Of six codes in a row one is the short round style and one the straight bold style, the rest
    // go by parity: 4 gives 3, 5 gives 2, 6 gives 0, 7 gives 1.
    b.style = code % 6 == 5 ? 2 : (code % 6 == 4 ? 3 : code % 2);
    if (a.girl && b.style == 3) {
        b.style = 1;
    }
    b.thick = a.girl ? r.Range(5, 7.5) : r.Range(7.5, 10.5);
    b.len = a.browW * r.Range(0.85, 1.1);
    static const double kRaise[] = {0, -6, 6, 2, -3, 8, -8};
    b.raise = kRaise[code % 7];
    b.arch = r.Range(2, 8);
    if (code == 1) {
        b.color = DollColor::Hex(a.girl ? 0x6a4038 : 0x4a3430);
        b.style = 0;
        b.thick = a.girl ? 6 : 9;
        b.raise = a.girl ? 0 : -2;
        b.arch = a.girl ? 6 : 3;
        b.len = a.browW;
    }
    return b;
}

// Face marks that have to look right on every skin tone: translucent warm browns and roses.
const DollColor kFaceLine = DollColor::Hex(0x7a3438, 0.85);
// Alpha() replaces the alpha instead of multiplying it, so the noses draw this colour at 0.45 and
// 0.35.
const DollColor kFaceShade = DollColor::Hex(0xc86464, 0.28);

// Picks one of seven shapes and one of four sizes from the code; as 7 and 4 share no factor, the
// pairs repeat only after 28 codes.
void DrawNose(cairo_t* cr, const DollAnatomy& a, int code) {
    cairo_save(cr);
    cairo_translate(cr, 0, a.noseY);
    // Offset so that the default noses (girl 26, boy 5) are the soft tick.
    const int family = (code + 3) % 7;
    // Ranges from 0.85 to 1.15: nose 26 comes out at 1.05 and nose 5 at 0.95.
    const double k = 0.85 + (code % 4) * 0.1;
    cairo_scale(cr, k, k);
    const DollColor line = kFaceLine.Alpha(0.45);
    switch (family) {
        case 0:  // a short dash
            Stroke(
                cr,
                [](cairo_t* c) {
                    Smooth(c, {{-3, 2}, {3, 2}}, false);
                },
                line, 3);
            break;
        case 1:  // a tick on the shadow side
            Stroke(
                cr,
                [](cairo_t* c) {
                    Smooth(c, {{4, -14}, {7, -2}, {2, 4}}, false);
                },
                line, 2.6);
            break;
        case 2:  // a soft wedge of shadow
            Fill(
                cr,
                [](cairo_t* c) {
                    Smooth(c, {{2, -18, true}, {9, 2}, {1, 5, true}}, true);
                },
                kFaceShade.Alpha(0.45));
            break;
        case 3:  // a dot
            Fill(
                cr, [](cairo_t* c) { Ellipse(c, 1, 1, 2.6, 2.2); }, line);
            break;
        case 4:  // button nose with a light on the tip
            Fill(
                cr, [](cairo_t* c) { Ellipse(c, 0, 0, 8, 6); }, kFaceShade.Alpha(0.35));
            Fill(
                cr, [](cairo_t* c) { Ellipse(c, -2, -2, 2.6, 2); }, DollColor{1, 1, 1, 0.7});
            break;
        case 5:  // two nostril dots
            Fill(
                cr,
                [](cairo_t* c) {
                    Ellipse(c, -4, 2, 1.8, 1.4);
                    Ellipse(c, 4, 2, 1.8, 1.4);
                },
                line);
            break;
        default:  // a little hook
            Stroke(
                cr,
                [](cairo_t* c) {
                    Smooth(c, {{3, -12}, {6, 0}, {-2, 4}}, false);
                },
                line, 2.4);
            Fill(
                cr, [](cairo_t* c) { Ellipse(c, -3, -6, 2.4, 5); }, DollColor{1, 1, 1, 0.45});
            break;
    }
    cairo_restore(cr);
}

// A mouth drawn as a line, over a soft band of lip colour: the line alone, a dark warm brown,
// all but disappears on the darkest skin tones, the band keeps the mouth readable there and
// reads as a faint lip shade on light skin.
void LipStroke(cairo_t* cr, const DollPath& path, double width) {
    // The band goes first so that the line lies on top; it shows 1.3 units on either side of it.
    Stroke(cr, path, DollColor::Hex(0xd77a82, 0.3), width + 2.6);
    Stroke(cr, path, kFaceLine, width);
}

// Works about the mouth's centre with the context scaled per code. The openMouth helper serves the
// open shapes and LipStroke the lines; a few families add details on top.
void DrawMouth(cairo_t* cr, const DollAnatomy& a, int code) {
    cairo_save(cr);
    cairo_translate(cr, 0, a.mouthY);
    const DollColor line = kFaceLine;
    const DollColor inside = DollColor::Hex(0x9c3444);
    const DollColor tongue = DollColor::Hex(0xff8a9a);
    // The outline serves three times: as fill, as clip for tongue and teeth, and as the final
    // line.
    auto openMouth = [&](double w, double h, bool teeth, bool showTongue) {
        auto path = [&](cairo_t* c) {
            Smooth(c,
                   {{-w / 2, 0, true},
                    {0, -h * 0.1},
                    {w / 2, 0, true},
                    {w * 0.3, h * 0.75},
                    {0, h},
                    {-w * 0.3, h * 0.75}},
                   true);
        };
        Fill(cr, path, inside);
        cairo_save(cr);
        cairo_new_path(cr);
        path(cr);
        cairo_clip(cr);
        // Centred near the lower lip, so the clip leaves only a rounded hump: at 28 by 16 its top
        // is at y 8.48.
        if (showTongue) {
            Fill(
                cr, [&](cairo_t* c) { Ellipse(c, 0, h * 0.95, w * 0.32, h * 0.42); }, tongue);
        }
        // The rectangle ends at 0.12 h, which leaves a strip of teeth under the upper lip; for h
        // 16 that is y 1.92.
        if (teeth) {
            Fill(
                cr, [&](cairo_t* c) { cairo_rectangle(c, -w / 2, -h, w, h * 1.12); },
                DollColor{1, 1, 1, 1});
        }
        cairo_restore(cr);
        // Stroked after the clip is gone, since the clip would cut off the outer half of the line.
        Stroke(cr, path, line, 2.2);
    };
    const int family = code % 13;
    // One of five sizes from 0.9 to 1.14; code 3 gives 0.96. The reaction and default mouths are
    // scaled too: code 50 gets 0.9, so its 46 units become 41.4.
    const double k = 0.9 + ((code * 7) % 5) * 0.06;
    cairo_scale(cr, k, k);
    // Tested before the families, because code 50 would otherwise count as family 11 and code 1 as
    // family 1.
    if (code == kReactionCode) {
        openMouth(46, 30, false, true);
    } else if (code == 1 && a.girl) {
        openMouth(26, 14, false, true);
    } else if (code == 1) {
        LipStroke(
            cr,
            [](cairo_t* c) {
                Smooth(c, {{-13, -2}, {0, 4}, {13, -2}}, false);
            },
            2.8);
    } else {
        switch (family) {
            case 0:  // gentle smile
                LipStroke(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{-14, -3}, {0, 5}, {14, -3}}, false);
                    },
                    2.6);
                break;
            case 1:  // open smile
                openMouth(28, 16, false, true);
                break;
            case 2:  // cat mouth
                LipStroke(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{-14, -4}, {-7, 4}, {0, -1, true}, {7, 4}, {14, -4}}, false);
                    },
                    2.4);
                break;
            case 3:  // small o
                openMouth(12, 14, false, false);
                break;
            case 4:  // grin with teeth
                openMouth(34, 16, true, false);
                break;
            case 5:  // smirk
                LipStroke(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{-12, 1}, {2, 3}, {14, -5}}, false);
                    },
                    2.6);
                break;
            case 6:  // tongue out
                LipStroke(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{-14, -2}, {0, 3}, {14, -2}}, false);
                    },
                    2.6);
                CelFill(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{-6, 2}, {6, 2}, {6, 10}, {0, 15}, {-6, 10}}, true);
                    },
                    dollpaint::Cel(tongue, 1.8));
                break;
            case 7:  // fang smile
                openMouth(28, 14, false, true);
                // Goes over the finished mouth, outline included, so the fang overlaps the upper
                // lip line.
                Fill(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{5, 0, true}, {11, 0, true}, {8, 7, true}}, true);
                    },
                    DollColor{1, 1, 1, 1});
                break;
            case 8:  // pout
                LipStroke(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{-8, 2}, {0, -2}, {8, 2}}, false);
                    },
                    2.6);
                Stroke(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{-4, 7}, {4, 7}}, false);
                    },
                    line.Alpha(0.4), 2);
                break;
            // The braces give lip its own scope; without them the later case labels would jump
            // past its initialisation, which C++ forbids.
            case 9: {  // painted lips
                const DollColor lip =
                    a.girl ? DollPalette::Deep(code).Mix(DollColor::Hex(0xff6f91), 0.6)
                           : DollColor::Hex(0xd08080);
                CelFill(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c,
                               {{-16, 0, true},
                                {-6, -6},
                                {0, -3, true},
                                {6, -6},
                                {16, 0, true},
                                {6, 8},
                                {-6, 8}},
                               true);
                    },
                    dollpaint::Cel(lip, 1.6));
                LipStroke(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{-15, 0}, {0, 1}, {15, 0}}, false);
                    },
                    1.8);
                Fill(
                    cr, [](cairo_t* c) { Ellipse(c, -5, 4, 3, 1.5); }, DollColor{1, 1, 1, 0.6});
                break;
            }
            case 10:  // surprised
                openMouth(14, 18, false, true);
                break;
            case 11:  // wavy
                LipStroke(
                    cr,
                    [](cairo_t* c) {
                        Smooth(c, {{-15, 0}, {-8, -4}, {-2, 2}, {4, -3}, {10, 2}, {15, -2}}, false);
                    },
                    2.4);
                break;
            default:  // wide laugh
                openMouth(38, 20, true, true);
                break;
        }
    }
    cairo_restore(cr);
}

// Paints both cheeks into one region. The context is only shifted to each cheek, not mirrored;
// shapes that need symmetry multiply their x by side, while hatching and freckles look the same on
// both.
void DrawCheeks(cairo_t* cr, const DollAnatomy& a, int code) {
    // Girls use the code as the family, and codes without a case get the plain blush. Other dolls
    // go through nine picks: code 4 becomes 7, code 5 becomes 13, and code 9 wraps to 0, the plain
    // blush.
    const int family = a.girl ? code : std::array<int, 9>{0, 1, 3, 6, 7, 13, 10, 5, 2}[code % 9];
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * a.blushX, a.blushY);
        const DollColor pink = DollColor::Hex(0xff7f96);
        auto blush = [&](double rx, double ry, double alpha, const DollColor& c) {
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
            cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
            cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, alpha * 0.7);
            cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
            cairo_save(cr);
            // Must precede cairo_set_source, because cairo ties a pattern to the coordinates in
            // force at that call; with the source set first, the gradient would stay round. For 40
            // by 24 the factor is 0.6.
            cairo_scale(cr, 1, ry / rx);
            cairo_set_source(cr, g);
            cairo_new_path(cr);
            Ellipse(cr, 0, 0, rx, rx);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_pattern_destroy(g);
        };
        switch (family) {
            case 1:
                blush(40, 24, 0.5, pink);
                break;
            case 2:
                blush(52, 26, 0.45, DollColor::Hex(0xff9f7a));
                break;
            case 3:
                blush(40, 22, 0.4, pink);
                for (int i = 0; i < 3; ++i) {
                    Stroke(
                        cr,
                        [&](cairo_t* c) {
                            Smooth(c, {{-16.0 + i * 12, 8}, {-8.0 + i * 12, -8}}, false);
                        },
                        DollColor::Hex(0xe0506e, 0.8), 2.6);
                }
                break;
            case 4:
                blush(34, 20, 0.3, pink);
                Fill(
                    cr, [&](cairo_t* c) { dollpaint::Heart(c, side * 6, 0, 24); },
                    DollColor::Hex(0xff6f91, 0.9));
                break;
            case 5:
                Fill(
                    cr,
                    [&](cairo_t* c) {
                        dollpaint::Star(c, side * 4, -4, 11, 4, 0.32);
                        dollpaint::Star(c, side * 18, 10, 6, 4, 0.32);
                    },
                    DollColor::Hex(0xffd25a, 0.95));
                break;
            case 6:
                // Two rows of three freckles, the second shifted by 6 and 11 lower: x -14, -1, 12
                // at y -6, then x -8, 5, 18 at y 5.
                for (int i = 0; i < 6; ++i) {
                    Fill(
                        cr,
                        [&](cairo_t* c) {
                            Ellipse(c, -14.0 + (i % 3) * 13 + std::floor(i / 3.0) * 6,
                                    -6.0 + std::floor(i / 3.0) * 11, 2.6, 2.3);
                        },
                        DollColor::Hex(0xa0603e, 0.7));
                }
                break;
            case 7:
                // The strip with its pad sits on one cheek only; the pass for the other paints
                // nothing.
                if (side > 0) {
                    cairo_rotate(cr, -0.5);
                    CelFill(
                        cr, [](cairo_t* c) { cairo_rectangle(c, -24, -9, 48, 18); },
                        dollpaint::Cel(DollColor::Hex(0xf6d8b8), 1.6));
                    Fill(
                        cr, [](cairo_t* c) { cairo_rectangle(c, -7, -9, 14, 18); },
                        DollColor::Hex(0xe8c09a));
                }
                break;
            case 8:
                blush(44, 30, 0.7, DollColor::Hex(0xff6f8a));
                break;
            case 9:
                blush(34, 20, 0.3, pink);
                // The arc stops at 5.5 radians, short of the full 6.28, which leaves the ring
                // open.
                Stroke(
                    cr, [](cairo_t* c) { cairo_arc(c, 0, 0, 12, 0, 5.5); },
                    DollColor::Hex(0xe0506e, 0.8), 2.4);
                break;
            case 10:
                // Three lines that fan out: from y -8, 0 and 8 on the nose side to -12, -2 and 8
                // at the outer end.
                for (int i = -1; i <= 1; ++i) {
                    Stroke(
                        cr,
                        [&](cairo_t* c) {
                            Smooth(c, {{-side * 12.0, i * 8.0}, {side * 24.0, i * 10.0 - 2}},
                                   false);
                        },
                        DollColor::Hex(0x5a3a40, 0.7), 2.2);
                }
                break;
            case 11:
                blush(36, 22, 0.35, pink);
                Fill(
                    cr, [&](cairo_t* c) { dollpaint::Flower(c, side * 8, -2, 12); },
                    DollColor::Hex(0xffffff, 0.95));
                Fill(
                    cr, [&](cairo_t* c) { Ellipse(c, side * 8, -2, 3, 3); },
                    DollColor::Hex(0xffc94a));
                break;
            case 12:
                blush(42, 24, 0.5, pink);
                for (int i = 0; i < 3; ++i) {
                    Fill(
                        cr,
                        [&](cairo_t* c) {
                            Ellipse(c, -10.0 + i * 11, -16.0 + (i % 2) * 5, 2.6, 2.6);
                        },
                        DollColor{1, 1, 1, 0.9});
                }
                break;
            case 13:
                // Drawn on one cheek only, opposite to the strip of family 7: a slanted line with
                // three short ones along it.
                if (side < 0) {
                    Stroke(
                        cr,
                        [](cairo_t* c) {
                            Smooth(c, {{-14, -8}, {10, 6}}, false);
                        },
                        DollColor::Hex(0xc87070, 0.8), 2.6);
                    for (int i = 0; i < 3; ++i) {
                        Stroke(
                            cr,
                            [&](cairo_t* c) {
                                Smooth(c,
                                       {{-9.0 + i * 8, 4.0 - i * 2}, {-3.0 + i * 8, -6.0 + i * 2}},
                                       false);
                            },
                            DollColor::Hex(0xc87070, 0.7), 1.8);
                    }
                }
                break;
            default:
                blush(40, 24, 0.5, pink);
                break;
        }
        cairo_restore(cr);
    }
}

// Sets no frame: the picture is meant to be fitted to the layers' bounds, with zoom multiplying
// that fit.
void Preview(DollArtSet& art, const DollCatalogue& c, int category, int code,
             std::vector<DollArtSet::Layer> layers, double zoom = 1.0) {
    DollArtSet::Preview p;
    p.category = category;
    p.code = code;
    p.sprite = c.PreviewPath(category, code);
    p.layers = std::move(layers);
    p.zoom = zoom;
    art.previews.push_back(std::move(p));
}

// The lower face of the first tone, framed around a small feature.
void FacePreview(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c, int category,
                 int code, const DollArtSet::Layer& feature, double cx, double cy, double half) {
    DollArtSet::Preview p;
    p.category = category;
    p.code = code;
    p.sprite = c.PreviewPath(category, code);
    // The feature comes with the head of tone 1 so that translucent marks appear on skin; the
    // builder orders the two by slot.
    p.layers = {{"Head",
                 a.word + "/Tone01/Head",
                 [a](cairo_t* cr, const DollColor&) { DrawHead(cr, a, 1); },
                 {}},
                feature};
    // Without a fixed frame the whole head would set the scale and the feature would be tiny. A
    // half of 30 shows 60 units, which a 256 pixel picture draws at 235.52 / 60 = 3.93 times
    // before zoom.
    p.hasFrame = true;
    p.frame[0] = cx - half;
    p.frame[1] = cy - half;
    p.frame[2] = cx + half;
    p.frame[3] = cy + half;
    art.previews.push_back(std::move(p));
}

}  // namespace

// Skins hold what the rig attaches, previews what the catalogue shows. Eyes, brows and mouths are
// built in local lambdas because the reaction code goes through the same steps outside the
// catalogue range. A reference returned by AddSkin is finished with before the next AddSkin call.
void AddFace(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c) {
    const std::string& w = a.word;
    // Eyes: eye white and lashes in one skin per side, the iris in another.
    auto addEye = [&](int code) {
        // Made once per code and copied into the callbacks, so both sides and the white, lash and
        // iris agree.
        const EyeSpec e = MakeEye(a, code);
        const std::string n = DollCatalogue::Two(code);
        std::vector<DollArtSet::Layer> all;
        for (int side : {-1, 1}) {
            const std::string s = side < 0 ? "Left" : "Right";
            // Side -1 lies at negative x and is named Left; for the word Girl and code 5 the skin
            // is LeftEye/GirlLeftEye05.
            auto& eye = art.AddSkin(Join(s, "Eye/", w, s, "Eye", n));
            if (!e.reaction) {
                eye.layers.push_back(
                    {s + "EyeWhite",
                     Join(w, "/Eye", n, "/", s, "White"),
                     [a, side, e](cairo_t* cr, const DollColor&) { DrawSclera(cr, a, side, e); },
                     {}});
            }
            eye.layers.push_back(
                {s + "EyeLash",
                 Join(w, "/Eye", n, "/", s, "Lash"),
                 [a, side, e](cairo_t* cr, const DollColor&) { DrawLash(cr, a, side, e); },
                 {}});
            // Copied before the shut lid is appended, so the preview holds the open eye only.
            all.insert(all.end(), eye.layers.begin(), eye.layers.end());
            // The closed lid a blink swaps in; the reaction face stays as it is.
            eye.layers.push_back(
                {s + "EyeLash",
                 Join(w, "/Eye", n, "/", s, e.reaction ? "Lash" : "Shut"),
                 [a, side, e](cairo_t* cr, const DollColor&) { DrawLash(cr, a, side, e, true); },
                 {},
                 s + "EyeShut"});
        }
        for (int side : {-1, 1}) {
            const std::string s = side < 0 ? "Left" : "Right";
            // The skin is made even for the reaction, where it stays empty: its name exists, but
            // it attaches nothing.
            auto& iris = art.AddSkin(Join(s, "Iris/", w, s, "Iris", n));
            if (!e.reaction) {
                iris.layers.push_back(
                    {s + "Iris",
                     Join(w, "/Eye", n, "/", s, "Iris"),
                     [a, side, e](cairo_t* cr, const DollColor&) { DrawIris(cr, a, side, e); },
                     {}});
            }
            all.insert(all.end(), iris.layers.begin(), iris.layers.end());
        }
        if (code != kReactionCode) {
            Preview(art, c, kEye, code, all);
        }
    };
    for (int code = c.first[kEye]; code <= c.last[kEye]; ++code) {
        addEye(code);
    }
    addEye(kReactionCode);

    auto addBrow = [&](int code) {
        const BrowSpec b = MakeBrow(a, code);
        const std::string n = DollCatalogue::Two(code);
        std::vector<DollArtSet::Layer> all;
        for (int side : {-1, 1}) {
            const std::string s = side < 0 ? "Left" : "Right";
            auto& brow = art.AddSkin(Join(s, "Eyebrow/", w, s, "Eyebrow", n));
            brow.layers.push_back(
                {s + "Eyebrow",
                 Join(w, "/Eyebrow", n, "/", s),
                 [a, side, b](cairo_t* cr, const DollColor&) { DrawBrow(cr, a, side, b); },
                 {}});
            // The preview brings the pair close together so the brows fill the picture.
            const double shift = -side * (a.eyeX + 4 - a.browW * 0.68);
            // This region name is in no skin, so BuildSkins does not rasterise it and
            // BuildPreviews measures it by itself. It must differ from the skin's region name,
            // whose bounds lie at the unshifted place.
            all.push_back({s + "Eyebrow",
                           Join(w, "/Eyebrow", n, "/", s, "Preview"),
                           [a, side, b, shift](cairo_t* cr, const DollColor&) {
                               // Puts the brow's centre at side * browW * 0.68: for a browW of 62
                               // that is 42.16 from the middle, leaving about 22 units between
                               // inner ends of that length.
                               cairo_translate(cr, shift, 0);
                               DrawBrow(cr, a, side, b);
                           },
                           {}});
        }
        if (code != kReactionCode) {
            Preview(art, c, kEyebrow, code, all);
        }
    };
    for (int code = c.first[kEyebrow]; code <= c.last[kEyebrow]; ++code) {
        addBrow(code);
    }
    addBrow(kReactionCode);

    for (int code = c.first[kNose]; code <= c.last[kNose]; ++code) {
        auto& skin = art.AddSkin(c.SkinLink(kNose, code));
        skin.layers.push_back({"Nose",
                               w + "/Nose" + DollCatalogue::Two(code),
                               [a, code](cairo_t* cr, const DollColor&) { DrawNose(cr, a, code); },
                               {}});
        // Reuses the skin's own layer, so the picture matches what the doll wears. The frame is 60
        // units wide and centred 4 above noseY.
        FacePreview(art, a, c, kNose, code, skin.layers[0], 0, a.noseY - 4, 30);
    }
    auto addMouth = [&](int code) {
        auto& skin = art.AddSkin(c.SkinLink(kMouth, code));
        skin.layers.push_back({"Mouth",
                               w + "/Mouth" + DollCatalogue::Two(code),
                               [a, code](cairo_t* cr, const DollColor&) { DrawMouth(cr, a, code); },
                               {}});
        if (code != kReactionCode) {
            FacePreview(art, a, c, kMouth, code, skin.layers[0], 0, a.mouthY + 2, 50);
        }
    };
    for (int code = c.first[kMouth]; code <= c.last[kMouth]; ++code) {
        addMouth(code);
    }
    addMouth(kReactionCode);

    for (int code = c.first[kCheeks]; code <= c.last[kCheeks]; ++code) {
        // Code 0 stands for bare cheeks: it goes to AddNone with the skin's name, and no cheek
        // layer is made for it here.
        if (code == 0) {
            AddNone(art, c, kCheeks, {c.SkinLink(kCheeks, 0)});
            continue;
        }
        auto& skin = art.AddSkin(c.SkinLink(kCheeks, code));
        skin.layers.push_back(
            {"Cheeks",
             w + "/Cheeks" + DollCatalogue::Two(code),
             [a, code](cairo_t* cr, const DollColor&) { DrawCheeks(cr, a, code); },
             {}});
        // Reaches 46 units beyond each cheek's centre so that the pair is in view; the frame grows
        // with blushX.
        FacePreview(art, a, c, kCheeks, code, skin.layers[0], 0, a.blushY - 4, a.blushX + 46);
    }
}

}  // namespace contentgen::dollart
