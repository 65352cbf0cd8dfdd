#include <cmath>
#include <stdexcept>

#include "tools/contentgen/DollArt.h"
#include "tools/contentgen/DollPaint.h"

namespace contentgen::dollart {

using dollpaint::CelFill;
using dollpaint::Ellipse;
using dollpaint::Fill;
using dollpaint::Smooth;
using dollpaint::Stroke;
using dollpaint::Symmetric;

SkinTone Tone(int number) {
    // Lightest to darkest; a new tone is appended (saved outfits name tones by number), so the
    // list only ever grows darker at its end.
    static const uint32_t kBase[kTones] = {0xffeadf, 0xfddcc6, 0xf2c6a2, 0xdca57a, 0xb57a52,
                                           0x875436, 0x70452b, 0x5b3622, 0x47291a, 0x331d13};
    const int i = (number >= 1 && number <= kTones) ? number - 1 : 0;
    SkinTone t;
    t.base = DollColor::Hex(kBase[i]);
    t.line = t.base.Mul({0.5, 0.34, 0.33, 1});
    if (i < 6) {
        // Shadows warm towards rose, lines are a deep warm brown of the same tone.
        t.shade = t.base.Mul({0.9, 0.8, 0.8, 1}).Mix(DollColor::Hex(0xe58a8a), 0.12);
        t.blush = DollColor::Hex(0xff8f9c, i < 4 ? 0.32 : 0.38);
    } else {
        // A light rose would lift the shadows of a deep tone above the skin: they deepen
        // towards plum instead, and the blush is a berry that still shows on dark skin.
        t.shade = t.base.Mul({0.78, 0.68, 0.7, 1}).Mix(DollColor::Hex(0x3a1420), 0.1);
        t.line = t.base.Mul({0.42, 0.3, 0.3, 1});
        t.blush = DollColor::Hex(0xe0607a, 0.42);
    }
    return t;
}

namespace {

// Callers pass a line of 0, or clear lineWidth later, when they stroke only part of the outline
// themselves. The shade offsets suit the large body shapes; the head and hands replace them with
// smaller ones.
DollCel ToneCel(const SkinTone& t, double line) {
    DollCel c;
    c.base = t.base;
    c.shade = t.shade;
    c.line = t.line;
    c.lineWidth = line;
    c.shadeDx = 8;
    c.shadeDy = 5;
    return c;
}

// Lists one half of the figure in drawing order: from the neck on the centre line, down the outer
// side, round the foot and up the inner leg to the crotch. The first and last points lie at x = 0,
// where the mirrored half joins, so they must stay there. Neighbouring points are connected, so a
// new one has to go in at its place along the contour.
std::vector<DollPoint> Silhouette(const DollAnatomy& a) {
    // The foot is centred 6 units outside the middle of the ankle: ankle edges at 60 and 30 give
    // 51.
    const double footX = (a.ankleOuter + a.ankleInner) / 2 + 6;
    std::vector<DollPoint> r = {
        {0, a.neckTopY - 14},
        {a.neckHalf, a.neckTopY - 14, true},
        {a.neckHalf + 1, a.shoulderY - 34},
        {a.neckHalf + 28, a.shoulderY - 10},
        {a.shoulderX - 16, a.shoulderY - 2},
        {a.shoulderX, a.shoulderY + 18},
        {a.shoulderX - 8, a.armpitY - 16},
        {a.bustX, a.bustY},
        {a.bustX - (a.girl ? 12 : 4), a.bustY + 42},
        {a.waistX, a.waistY},
        {a.hipX - 7, a.hipY - 52},
        {a.hipX, a.hipY},
        {a.hipX - 2, a.hipY + 72},
        {a.kneeOuter + 8, (a.hipY + a.kneeY) / 2 + 60},
        {a.kneeOuter, a.kneeY},
        {a.calfOuter + 3, a.calfY},
        {a.ankleOuter + 5, (a.calfY + a.ankleY) / 2 + 70},
        {a.ankleOuter, a.ankleY},
        {a.ankleOuter + 12, -36},
        {footX + 18, -7},
        {footX, 3},
        {a.ankleInner - 3, -10},
        {a.ankleInner, a.ankleY - 10},
        {a.calfInner + 1, (a.calfY + a.ankleY) / 2},
        {a.calfInner, a.calfY},
        {a.kneeInner, a.kneeY},
        {a.thighInner + 6, (a.crotchY + a.kneeY) / 2},
        {a.thighInner, a.crotchY + 46},
        {0, a.crotchY, true},
    };
    return Symmetric(r);
}

// Draws the whole figure without arms, hands or head. The legs and torso layers both call it under
// different clips, so their contours and shading agree where they overlap.
void DrawSilhouette(cairo_t* cr, const DollAnatomy& a, const SkinTone& t) {
    const auto outline = Silhouette(a);
    CelFill(
        cr, [&](cairo_t* k) { Smooth(k, outline, true); }, ToneCel(t, 3.2));
    // Shadow of the chin on the neck.
    cairo_save(cr);
    // The shadow shape is 4 units wider than the neck on each side, so it is clipped to the body
    // outline to keep it off the background. This clip narrows the one AddBody has already set,
    // and the restore brings that one back before the detail lines are drawn.
    cairo_new_path(cr);
    Smooth(cr, outline, true);
    cairo_clip(cr);
    t.shade.Set(cr);
    cairo_new_path(cr);
    Smooth(cr,
           {{-a.neckHalf - 4, a.chinY - 40},
            {a.neckHalf + 4, a.chinY - 40},
            {a.neckHalf + 4, a.chinY + 6},
            {0, a.chinY + 30},
            {-a.neckHalf - 4, a.chinY + 6}},
           true);
    cairo_fill(cr);
    cairo_restore(cr);
    const DollColor soft = t.line.Alpha(0.35);
    // Collarbones.
    for (int s : {-1, 1}) {
        // Multiplying each x by s mirrors the stroke to the other side of the body.
        Stroke(
            cr,
            [&](cairo_t* k) {
                Smooth(k,
                       {{s * (a.neckHalf + 8), a.shoulderY + 10},
                        {s * (a.neckHalf + 30), a.shoulderY + 16},
                        {s * (a.neckHalf + 52), a.shoulderY + 12}},
                       false);
            },
            soft, 2.2);
        // Knees.
        const double kx = s * (a.kneeOuter + a.kneeInner) / 2;
        // The mark is centred between the inner and outer edge of the knee and dips by 10 units in
        // the middle.
        Stroke(
            cr,
            [&](cairo_t* k) {
                Smooth(k, {{kx - 12, a.kneeY - 4}, {kx, a.kneeY + 6}, {kx + 12, a.kneeY - 4}},
                       false);
            },
            soft, 2.0);
    }
    Stroke(
        cr,
        [&](cairo_t* k) {
            Smooth(k, {{0, a.waistY + 18}, {0, a.waistY + 30}}, false);
        },
        soft, 2.4);
}

// The sign of `side` mirrors one set of measurements, so both arms have the same shape. Points
// start at the top of the shoulder, run down the outer edge, round the wrist and back up to the
// armpit; DrawArm relies on that order. The outline continues 22 units below the wrist, and the
// hand starts above the wrist, so the two pictures overlap instead of leaving a gap.
std::vector<DollPoint> ArmOutline(const DollAnatomy& a, int side) {
    const double s = side;
    const double ex = a.elbowX, wx = a.wristX;
    std::vector<DollPoint> r = {
        {s * (a.shoulderJx - 40), a.shoulderY + 2},
        {s * (a.shoulderJx - 12), a.shoulderY - 6},
        {s * (a.shoulderX + 10), a.shoulderY + 20},
        {s * (a.shoulderX + 10), a.shoulderY + 80},
        {s * (ex + a.elbowW / 2), a.elbowY},
        {s * (wx + a.wristW / 2 + 1), a.wristY - 40},
        {s * (wx + a.wristW / 2), a.wristY + 14},
        {s * wx, a.wristY + 22},
        {s * (wx - a.wristW / 2), a.wristY + 14},
        {s * (wx - a.wristW / 2 - 1), a.wristY - 40},
        {s * (ex - a.elbowW / 2), a.elbowY},
        {s * (a.shoulderJx - a.upperArmW / 2 + 2), a.armpitY},
        {s * (a.shoulderJx - a.upperArmW / 2 - 4), a.armpitY - 40},
    };
    return r;
}

// Fills the closed outline without a line first and then strokes an open part of it, because a
// line round the full shape would cut the arm off from the torso.
void DrawArm(cairo_t* cr, const DollAnatomy& a, int side, const SkinTone& t) {
    const auto outline = ArmOutline(a, side);
    DollCel cel = ToneCel(t, 0);
    CelFill(
        cr, [&](cairo_t* k) { Smooth(k, outline, true); }, cel);
    // No line where the arm meets the shoulder: only the outer and inner edges are drawn.
    const std::vector<DollPoint> edge(outline.begin() + 1, outline.end() - 1);
    // The edge keeps the middle 11 of the 13 outline points and is not closed, so the stretch from
    // the armpit back to the top of the shoulder gets no stroke.
    Stroke(
        cr, [&](cairo_t* k) { Smooth(k, edge, false); }, t.line, 3.0);
    const double s = side;
    Stroke(
        cr,
        [&](cairo_t* k) {
            Smooth(k,
                   {{s * (a.elbowX - a.elbowW / 2 + 3), a.elbowY - 6},
                    {s * (a.elbowX - a.elbowW / 2 + 9), a.elbowY + 2}},
                   false);
        },
        t.line.Alpha(0.4), 2.0);
}

// The shape reaches up to 16 units from the ear's centre towards the head. DrawHead paints the
// ears before the head, so the head's fill covers whatever lies inside its outline.
void DrawEar(cairo_t* cr, const DollAnatomy& a, int side, const SkinTone& t) {
    const double s = side;
    const double x = s * a.earX, y = a.earY;
    auto ear = [&](cairo_t* k) {
        Smooth(k,
               {{x - s * 14, y - 26},
                {x + s * 6, y - 30},
                {x + s * 16, y - 10},
                {x + s * 10, y + 16},
                {x - s * 2, y + 28},
                {x - s * 16, y + 22}},
               true);
    };
    CelFill(cr, ear, ToneCel(t, 2.6));
    Stroke(
        cr,
        [&](cairo_t* k) {
            Smooth(k, {{x + s * 4, y - 16}, {x + s * 8, y}, {x + s * 2, y + 12}}, false);
        },
        t.line.Alpha(0.5), 2.0);
}

}  // namespace

// Changes the context without saving it, so callers wrap it in a save and restore. The transforms
// take effect on points in reverse order: scale, then rotate, then move to the wrist. The hand
// therefore continues the line from elbow to wrist.
void HandFrame(cairo_t* cr, const DollAnatomy& a, int side) {
    const double dx = a.wristX - a.elbowX, dy = a.wristY - a.elbowY;
    // With dx as the first argument the angle is measured from the downward axis: a wrist 30
    // further out and 100 below the elbow gives about 17 degrees. The sign of `side` turns that
    // outwards on both sides.
    const double angle = std::atan2(dx, dy);  // from straight down towards the outside
    cairo_translate(cr, side * a.wristX, a.wristY);
    cairo_rotate(cr, -side * angle);
    // Hand points are used at their written size when handLen is 84; a handLen of 42 would halve
    // them.
    const double k = a.handLen / 84.0;
    // For the left side the x scale is negative, which mirrors the hand so that +x still points
    // away from the body. Only the width gets the 8 percent increase; the length is the same for
    // both dolls.
    cairo_scale(cr, side * k * (a.girl ? 1.0 : 1.08), k);
}

namespace {

// One finger of the relaxed hand, from its root under the back of the hand to its tip: the line
// colour a little wider first, then the skin, so a finger in front shows its edge over the one
// behind it.
struct Finger {
    double x, tipY, width, curl;
};

void FingerPath(cairo_t* cr, const Finger& f) {
    cairo_new_path(cr);
    cairo_move_to(cr, f.x, 36);
    cairo_curve_to(cr, f.x, 36 + (f.tipY - 36) * 0.5, f.x - f.curl * 0.4, f.tipY - 6, f.x - f.curl,
                   f.tipY - f.width / 2);
}

void DrawFinger(cairo_t* cr, const Finger& f, const SkinTone& t, double line) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    FingerPath(cr, f);
    t.line.Set(cr);
    cairo_set_line_width(cr, f.width + 2 * line);
    cairo_stroke(cr);
    FingerPath(cr, f);
    t.base.Set(cr);
    cairo_set_line_width(cr, f.width);
    cairo_stroke(cr);
    // The shadow side of the finger, away from the light like the cel shade.
    FingerPath(cr, f);
    t.shade.Alpha(0.8).Set(cr);
    cairo_set_line_width(cr, f.width * 0.35);
    cairo_translate(cr, f.width * 0.3, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

namespace {
const std::vector<DollPoint> kHandBack = {{-13, -10}, {13, -10},  {16, 14}, {17.5, 34},
                                          {15, 46},   {6, 49},    {-4, 49}, {-11, 46},
                                          {-13, 36},  {-13.5, 16}};
}  // namespace

void HandBackPath(cairo_t* cr) {
    Smooth(cr, kHandBack, true);
}

void DrawRelaxedHand(cairo_t* cr, const SkinTone& t) {
    DollCel cel = ToneCel(t, 2.6);
    cel.shadeDx = 5;
    cel.shadeDy = 4;
    const double line = cel.lineWidth;
    // A relaxed hand hanging at the side, seen from its back: four fingers side by side, the
    // middle one longest, the tips fanning a little apart so that the gaps between them read
    // even at the size a doll is shown on a phone. Drawn from the little finger (furthest from
    // the body) to the index, each in front of the one before.
    const Finger fingers[] = {
        {12.5, 80, 6.6, -1.5}, {6, 91, 7.4, 0}, {-1, 96, 8, 2.5}, {-8, 87, 7.6, 4.5}};
    for (const Finger& f : fingers) {
        DrawFinger(cr, f, t, line);
    }
    // The back of the hand over the roots of the fingers. No line across the wrist, where the
    // hand meets the arm, nor along the knuckles, where the fingers carry on.
    cel.lineWidth = 0;
    CelFill(cr, HandBackPath, cel);
    Stroke(
        cr,
        [&](cairo_t* k) {
            Smooth(k, {{13, -10}, {16, 14}, {17.5, 34}, {15.5, 44}}, false);
        },
        t.line, line);
    Stroke(
        cr,
        [&](cairo_t* k) {
            Smooth(k, {{-13.2, 40}, {-13.5, 16}, {-13, -10}}, false);
        },
        t.line, line);
    // The thumb lies in front of the palm, towards the body, its tip turned in: outlined on its
    // outer side, with only a soft crease where it lies against the palm.
    const std::vector<DollPoint> thumb = {{-11, 12}, {-17.5, 26}, {-20, 42}, {-18.5, 54},
                                          {-14, 58}, {-10, 52},   {-8, 38},  {-8.5, 24}};
    CelFill(
        cr, [&](cairo_t* k) { Smooth(k, thumb, true); }, cel);
    Stroke(
        cr,
        [&](cairo_t* k) {
            Smooth(k, {{-11.5, 13}, {-17.5, 26}, {-20, 42}, {-18.5, 54}, {-14, 58}, {-10, 53}},
                   false);
        },
        t.line, line);
    Stroke(
        cr,
        [](cairo_t* k) {
            Smooth(k, {{-10, 53}, {-8, 38}, {-9, 24}}, false);
        },
        t.line.Alpha(0.45), 1.6);
}

void DrawPlainHand(cairo_t* cr, const DollAnatomy& a, int side, int tone) {
    const SkinTone t = Tone(tone);
    cairo_save(cr);
    HandFrame(cr, a, side);
    DrawRelaxedHand(cr, t);
    // The thumbnail, a pale sheen at the tip.
    Fill(
        cr, [](cairo_t* k) { Ellipse(k, -15.5, 52, 2.6, 3.8); }, t.base.Lighter(0.35).Alpha(0.7));
    cairo_restore(cr);
}

void DrawGripHand(cairo_t* cr, const DollAnatomy& a, int side, int tone, bool fingers) {
    const SkinTone t = Tone(tone);
    cairo_save(cr);
    HandFrame(cr, a, side);
    DollCel cel = ToneCel(t, 2.6);
    cel.shadeDx = 5;
    cel.shadeDy = 4;
    if (!fingers) {
        // Back of the fist, open at the wrist like the plain hand.
        const std::vector<DollPoint> fist = {{-14, -10}, {14, -10}, {19, 20},  {22, 46}, {16, 66},
                                             {0, 72},    {-16, 64}, {-20, 40}, {-17, 12}};
        const double line = cel.lineWidth;
        cel.lineWidth = 0;
        CelFill(
            cr, [&](cairo_t* k) { Smooth(k, fist, true); }, cel);
        Stroke(
            cr,
            [&](cairo_t* k) {
                Smooth(k, std::vector<DollPoint>(fist.begin() + 1, fist.end()), false);
            },
            t.line, line);
    } else {
        // Curled fingers and thumb in front of whatever the hand holds.
        CelFill(
            cr,
            [](cairo_t* k) {
                Smooth(k,
                       {{-18, 24},
                        {-4, 20},
                        {14, 26},
                        {22, 40},
                        {18, 62},
                        {2, 70},
                        {-14, 64},
                        {-20, 46}},
                       true);
            },
            cel);
        Stroke(
            cr,
            [](cairo_t* k) {
                // Four curled fingers stacked along the handle: three creases between them.
                Smooth(k, {{-16, 41}, {0, 43}, {19, 40}}, false);
                Smooth(k, {{-15, 51}, {1, 53.5}, {19, 50}}, false);
                Smooth(k, {{-12, 60.5}, {2, 63}, {16, 59.5}}, false);
            },
            t.line.Alpha(0.6), 2.0);
        CelFill(
            cr,
            [](cairo_t* k) {
                Smooth(k, {{-20, 18}, {-8, 14}, {6, 20}, {8, 30}, {-6, 32}, {-20, 30}}, true);
            },
            cel);
    }
    cairo_restore(cr);
}

namespace {
// The upper points follow an ellipse at 30 and 60 degrees from the top: sin 30 = 0.5 with 1 - cos
// 30 = 0.134, then 0.866 with 0.5. Radii of 100 and 120 put the first at x = 50, about 16 below
// the top. Below that, the cheek, jaw and chin measurements take over. The first and last points
// stay at x = 0 for the mirroring.
std::vector<DollPoint> HeadOutline(const DollAnatomy& a) {
    const double top = a.headCy - a.craniumRy;
    return Symmetric({
        {0, top},
        {a.craniumRx * 0.5, top + a.craniumRy * 0.134},
        {a.craniumRx * 0.866, top + a.craniumRy * 0.5},
        {a.craniumRx, a.headCy - 4},
        {a.cheekX, a.cheekY + 6},
        {a.cheekX - 10, (a.cheekY + a.jawY) / 2 + 8},
        {a.jawX, a.jawY},
        {a.jawX * 0.42, a.chinY - 12},
        {0, a.chinY},
    });
}
}  // namespace

// Neither clears the current path nor paints, so the caller can fill it, clip to it or combine it
// with other shapes.
void HeadPath(cairo_t* cr, const DollAnatomy& a) {
    Smooth(cr, HeadOutline(a), true);
}

// Paints back to front: ears, then the face over their inner edges, then the blush on top of the
// skin.
void DrawHead(cairo_t* cr, const DollAnatomy& a, int tone) {
    const SkinTone t = Tone(tone);
    DrawEar(cr, a, -1, t);
    DrawEar(cr, a, 1, t);
    const auto outline = HeadOutline(a);
    DollCel cel = ToneCel(t, 3.0);
    cel.shadeDx = 6;
    cel.shadeDy = 4;
    CelFill(
        cr, [&](cairo_t* k) { Smooth(k, outline, true); }, cel);
    // A faint natural blush that every face keeps.
    for (int s : {-1, 1}) {
        // Both circles share one centre, and both stops share one colour, so only the opacity
        // fades, reaching zero 42 units out.
        cairo_pattern_t* g =
            cairo_pattern_create_radial(s * a.blushX, a.blushY, 0, s * a.blushX, a.blushY, 42);
        cairo_pattern_add_color_stop_rgba(g, 0, t.blush.r, t.blush.g, t.blush.b, t.blush.a * 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, t.blush.r, t.blush.g, t.blush.b, 0);
        cairo_set_source(cr, g);
        cairo_new_path(cr);
        Ellipse(cr, s * a.blushX, a.blushY, 48, 30);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases only the one taken
        // at creation.
        cairo_pattern_destroy(g);
    }
}

void AddBody(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c) {
    if (c.last[kSkin] > kTones) {
        // A tone without its colours would quietly repeat the first one.
        throw std::runtime_error(c.word + " SKIN asks for more tones than are drawn");
    }
    for (int tone = c.first[kSkin]; tone <= c.last[kSkin]; ++tone) {
        const std::string n = DollCatalogue::Two(tone);
        const std::string base = a.word + "/Tone" + n + "/";
        const SkinTone t = Tone(tone);
        auto& body = art.AddSkin("Skin/Body/SkinBody" + n);
        const double cut = a.waistY;
        body.layers.push_back({"Legs",
                               base + "Legs",
                               [a, t, cut](cairo_t* cr, const DollColor&) {
                                   cairo_rectangle(cr, -1000, cut - 24, 2000, 2000);
                                   cairo_clip(cr);
                                   DrawSilhouette(cr, a, t);
                               },
                               {}});
        body.layers.push_back({"Body",
                               base + "Torso",
                               [a, t, cut](cairo_t* cr, const DollColor&) {
                                   cairo_rectangle(cr, -1000, -3000, 2000, 3000 + cut + 24);
                                   cairo_clip(cr);
                                   DrawSilhouette(cr, a, t);
                               },
                               {}});
        for (int side : {-1, 1}) {
            const std::string s = side < 0 ? "Left" : "Right";
            body.layers.push_back(
                {s + "Arm",
                 base + s + "Arm",
                 [a, t, side](cairo_t* cr, const DollColor&) { DrawArm(cr, a, side, t); },
                 {}});
            body.layers.push_back({s + "Hand",
                                   base + s + "Hand",
                                   [a, tone, side](cairo_t* cr, const DollColor&) {
                                       DrawPlainHand(cr, a, side, tone);
                                   },
                                   {}});
        }
        // AddSkin may grow the skin list and move `body`: keep what the preview needs first.
        const auto bodyLayer = body.layers[1];
        auto& head = art.AddSkin("Skin/Head/SkinHead" + n);
        head.layers.push_back({"Head",
                               base + "Head",
                               [a, tone](cairo_t* cr, const DollColor&) { DrawHead(cr, a, tone); },
                               {}});

        DollArtSet::Preview p;
        p.category = kSkin;
        p.code = tone;
        p.sprite = c.PreviewPath(kSkin, tone);
        p.layers = {head.layers[0], bodyLayer};
        p.hasFrame = true;
        const double top = a.headCy - a.craniumRy;
        p.frame[0] = -a.shoulderX - 20;
        p.frame[1] = top - 10;
        p.frame[2] = a.shoulderX + 20;
        p.frame[3] = a.shoulderY + 60;
        art.previews.push_back(std::move(p));
    }
}

// Registers the skins without layers, which BuildSkins still adds to the rig, so the names exist
// when nothing is worn. An empty list of names adds just the preview.
void AddNone(DollArtSet& art, const DollCatalogue& c, int category,
             const std::vector<std::string>& skinNames) {
    for (const auto& n : skinNames) {
        art.AddSkin(n);
    }
    DollArtSet::Preview p;
    p.category = category;
    p.code = 0;
    p.sprite = c.PreviewPath(category, 0);
    p.none = true;
    art.previews.push_back(std::move(p));
}

}  // namespace contentgen::dollart
