/*
 * Paints a doll's clothes onto a cairo context by turning body landmarks and a garment description
 * into smooth outlines that are filled, patterned and stroked. BodyHalf, LegOuter, LegInner and
 * ArmPoint give the edges of the body, and the outline builders add ease to them so that cloth
 * sits just outside the skin. The x axis has 0 on the body's centre line, and y grows downward
 * with the soles near 0, so the landmarks higher up are negative. The exported Draw functions each
 * paint one layer and share no state; their caller sets the layer order. Within a layer, later
 * paint covers earlier paint.
 */
#include "tools/contentgen/DollGarment.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace contentgen::garment {

using dollpaint::CelFill;
using dollpaint::Ellipse;
using dollpaint::Fill;
using dollpaint::Pattern;
using dollpaint::Smooth;
using dollpaint::Stroke;
using dollpaint::Symmetric;
using G = DollGarment;

namespace {

// Shared by Fabric's default and by the open edge stroked in DrawOneSleeve, so sleeve and torso
// outlines keep the same weight when this value changes.
constexpr double kLine = 3.0;

// Piecewise linear lookup that holds the end values outside the table. The points must be
// non-empty and sorted by ascending first member. With points (0, 10) and (10, 30), y = 4 gives t
// = 0.4 and a result of 10 + 20 * 0.4 = 18.
double Interp(const std::vector<std::pair<double, double>>& pts, double y) {
    if (y <= pts.front().first) {
        return pts.front().second;
    }
    for (size_t i = 1; i < pts.size(); ++i) {
        if (y <= pts[i].first) {
            // Getting here means y is greater than the previous key and not greater than this one,
            // so the divisor is positive even when the table holds two equal keys.
            const double t = (y - pts[i - 1].first) / (pts[i].first - pts[i - 1].first);
            return pts[i - 1].second + (pts[i].second - pts[i - 1].second) * t;
        }
    }
    return pts.back().second;
}

// Common look for cloth: every tone is derived from the one base colour, so recolouring a garment
// needs no other change. Callers that want a flat or borderless result alter the returned copy, as
// DrawLegwear does with gradient and Garment with lineWidth.
DollCel Fabric(const DollColor& c, double line = kLine) {
    DollCel cel = dollpaint::Cel(c, line);
    cel.shade = c.Shade(0.17);
    cel.line = c.Shade(0.6);
    cel.shadeDx = 11;
    cel.shadeDy = 6;
    cel.gradient = true;
    cel.bottom = c.Shade(0.06);
    // A soft sheen along the lit edge.
    cel.highlight = true;
    cel.light = DollColor{1, 1, 1, 0.28};
    return cel;
}

// The points are captured by value, so the returned path stays usable after a temporary list
// passed by the caller is gone, and it can be replayed for fill, pattern and stroke. Pass closed =
// false for seams, laces and folds, which must not be joined back to their start.
DollPath PathOf(const std::vector<DollPoint>& pts, bool closed = true) {
    return [pts, closed](cairo_t* cr) { Smooth(cr, pts, closed); };
}

// Paints one piece of cloth in three passes: shaded fill, pattern, outline. The outline must
// already be complete, not a right half; half outlines go through Symmetric first. For plain cloth
// the callers pass Pattern::None and repeat the cloth colour as ink.
void Garment(cairo_t* cr, const std::vector<DollPoint>& outline, const DollColor& c,
             Pattern pattern, const DollColor& ink, double patternSize = 34) {
    const DollPath path = PathOf(outline);
    DollCel cel = Fabric(c);
    // The width is kept aside and zeroed so that the outline comes from the Stroke after the
    // pattern. Stroked with the fill, the inner half of the line would be overprinted by the
    // pattern.
    const double line = cel.lineWidth;
    cel.lineWidth = 0;
    CelFill(cr, path, cel);
    dollpaint::PatternFill(cr, path, pattern, ink, patternSize);
    Stroke(cr, path, c.Shade(0.6), line);
}

// Creases are half-transparent strokes in a darker tone of the cloth, so a pattern below still
// shows through. Nothing here limits them to the garment; callers either set a clip first or
// choose points that lie inside the outline.
void Fold(cairo_t* cr, const std::vector<DollPoint>& pts, const DollColor& c, double w = 2.2) {
    Stroke(cr, PathOf(pts, false), c.Shade(0.55).Alpha(0.5), w);
}

// Maps a length fraction to a hem height: 0 gives 70 below the hips and 1 gives -40, just above
// the ground. With hipY = -560 the range runs from -490 to -40, so 0.5 lands on -265. The fraction
// is not clamped, so values outside 0 to 1 extrapolate.
double HemY(const DollAnatomy& a, double len) {
    return a.hipY + 70 + (-40 - (a.hipY + 70)) * len;
}

// --- torso ------------------------------------------------------------------------------------

double TopEase(G::Top t) {
    switch (t) {
        case G::Top::Sweater:
        case G::Top::Armor:
            return 12;
        case G::Top::Hoodie:
        case G::Top::Kimono:
            return 14;
        case G::Top::Corset:
        case G::Top::Bodysuit:
        case G::Top::Leotard:
            return 1;
        case G::Top::Camisole:
        case G::Top::Tank:
            return 3;
        case G::Top::Blouse:
            return 6;
        default:
            return 7;
    }
}

// Builds the right half of the neck opening, from the centre front outwards. The shoulders flag is
// an output: true means the opening ends beside the neck and TorsoOutline must add the shoulder
// and armpit, false means the list already runs out to the side of the body. A new neckline has to
// set the flag to match its last point.
std::vector<DollPoint> Neckline(const DollAnatomy& a, G::Neck neck, double e, bool& shoulders) {
    const double nh = a.neckHalf, sy = a.shoulderY;
    shoulders = true;
    switch (neck) {
        case G::Neck::V:
            return {{0, sy + 86, true}, {nh + 8, sy + 6}, {nh + 12, sy - 12}};
        case G::Neck::Collar:
            return {{0, sy + 30, true}, {nh + 4, sy - 14}, {nh + 10, sy - 18}};
        case G::Neck::High:
            return {{0, a.chinY + 16}, {nh + 4, a.chinY + 12}, {nh + 9, sy - 24}};
        case G::Neck::Crossed:
            return {{0, sy + 104, true}, {nh + 2, sy - 6}, {nh + 14, sy - 14}};
        case G::Neck::Wide:
            return {{0, sy + 44}, {nh + 30, sy + 20}, {nh + 46, sy - 2}};
        case G::Neck::Square:
            // Two sharp points make the corners, the lower one level with the centre point so that
            // the bottom edge stays straight.
            return {
                {0, sy + 66}, {nh + 24, sy + 66, true}, {nh + 28, sy - 6, true}, {nh + 50, sy - 9}};
        case G::Neck::Strapless:
            shoulders = false;
            // The last point sits just below the armpit and already includes the ease, because no
            // shoulder points follow it and the body side continues directly from here.
            return {{0, a.bustY - 24, true},
                    {a.bustX * 0.45, a.bustY - 50},
                    {a.shoulderX - 10 + e, a.armpitY + 6}};
        case G::Neck::OffShoulder:
            shoulders = false;
            return {{0, sy + 54}, {a.shoulderX * 0.55, sy + 46}, {a.shoulderX + 14 + e, sy + 34}};
        case G::Neck::Halter:
            shoulders = false;
            // Rises from the centre to the neck and comes back down to the armpit, leaving the
            // shoulder bare. The return leg is why this list has more points than the other
            // necklines.
            return {{0, a.bustY - 14, true},
                    {nh - 2, a.chinY + 40},
                    {nh + 12, a.chinY + 34},
                    {a.bustX * 0.85, a.bustY - 44},
                    {a.shoulderX - 10 + e, a.armpitY + 10}};
        case G::Neck::Round:
        default:
            return {{0, sy + 26}, {nh + 6, sy + 8}, {nh + 14, sy - 12}};
    }
}

// Joins neckline, body side and hem into a right half that starts and ends on x = 0, then hands it
// to Symmetric for the full outline. The points must run in order down the side, because Smooth
// draws its curve through them in sequence.
std::vector<DollPoint> TorsoOutline(const DollAnatomy& a, G::Neck neck, double e, double hemY) {
    bool shoulders = true;
    std::vector<DollPoint> r = Neckline(a, neck, e, shoulders);
    // Bare-shoulder necklines have already reached the side of the body; adding these points for
    // them would send the outline back up over the shoulder.
    if (shoulders) {
        r.push_back({a.shoulderX + 6 + e * 0.6, a.shoulderY + 12});
        r.push_back({BodyHalf(a, a.armpitY) + e, a.armpitY});
    }
    for (double y : {a.bustY, a.bustY + 42, a.waistY, a.hipY - 52, a.hipY}) {
        // Heights within 8 of the hem, or below it, are dropped so that the side curve doesn't run
        // past the hem corner or kink just before it. The list is ascending, so the first hit ends
        // the loop.
        if (y >= hemY - 8) {
            break;
        }
        // Skips body points at or above the end of the neckline, or less than 6 below it. A
        // strapless top ends at armpitY + 6, for instance, so the bust point is added when it lies
        // more than 12 below the armpit.
        if (y <= r.back().y + 6) {
            continue;
        }
        // From the waist down the ease grows by 30 percent so the cloth hangs looser there;
        // subtracting 1 puts the waist itself in the looser group. The comparison with bustY on
        // the next line is exact because y is a copy of that same value.
        const double k = y > a.waistY - 1 ? 1.3 : 1.0;
        r.push_back({BodyHalf(a, y) + e * k + (y == a.bustY ? 2 : 0), y});
    }
    // The width is sampled no lower than 40 below the hips. A longer top therefore hangs straight
    // from there instead of following the narrowing thighs.
    const double hx = BodyHalf(a, std::min(hemY, a.hipY + 40)) + e * 1.4 + 2;
    r.push_back({hx, hemY, true});
    // The hem dips by 6 and then 8 towards the centre, which makes it read as wrapping round a
    // body rather than as a flat cut.
    r.push_back({hx * 0.5, hemY + 6});
    r.push_back({0, hemY + 8});
    return Symmetric(r);
}

// The order of the tests matters: a tucked or dress top stops at the waist even when it is a
// leotard or bodysuit. In the remaining case topHem is an offset in drawing units, so 30 puts the
// hem 20 below the hips.
double TopHemY(const DollAnatomy& a, const G& g) {
    if (g.dress || g.tucked || g.top == G::Top::Corset) {
        return a.waistY + 8;
    }
    if (g.top == G::Top::Leotard || g.top == G::Top::Bodysuit) {
        return a.crotchY + 16;
    }
    return a.hipY - 10 + g.topHem;
}

// Draws the collar once per side, with the shapes written for the right half and flipped by
// mirror. It doesn't look at g.top, so a collar can be painted with no top. Kinds that span the
// neck in one piece need the guard used in the Mandarin and Turtle case.
void DrawCollar(cairo_t* cr, const DollAnatomy& a, const G& g) {
    const double nh = a.neckHalf, sy = a.shoulderY;
    const DollColor c = g.collarColor;
    DollCel cel = Fabric(c, 2.6);
    for (int s : {-1, 1}) {
        // Takes the list by value so that the flip works on a private copy. Only x changes sign; a
        // side of 1 returns the points as they were.
        auto mirror = [s](std::vector<DollPoint> pts) {
            for (auto& p : pts) {
                p.x *= s;
            }
            return pts;
        };
        switch (g.collar) {
            case G::Collar::Shirt:
                CelFill(cr,
                        PathOf(mirror({{2, sy + 30, true},
                                       {nh + 2, sy - 20},
                                       {nh + 12, sy - 20, true},
                                       {nh + 30, sy + 14, true},
                                       {16, sy + 40, true}})),
                        cel);
                break;
            case G::Collar::Peter:
                CelFill(cr,
                        PathOf(mirror({{2, sy + 24, true},
                                       {nh, sy - 16},
                                       {nh + 36, sy},
                                       {nh + 30, sy + 32},
                                       {8, sy + 38}})),
                        cel);
                break;
            case G::Collar::Sailor: {
                const auto pts = mirror({{0, sy + 92, true},
                                         {nh + 3, sy - 16},
                                         {a.shoulderX - 4, sy + 2},
                                         {a.shoulderX - 10, sy + 44, true},
                                         {nh + 26, sy + 60}});
                CelFill(cr, PathOf(pts), cel);
                Stroke(
                    cr,
                    PathOf(mirror({{4, sy + 80}, {nh + 18, sy + 46}, {a.shoulderX - 22, sy + 32}}),
                           false),
                    g.collarColor.IsWhite() ? g.topColor.Shade(0.2) : DollColor{1, 1, 1, 0.95},
                    3.4);
                break;
            }
            case G::Collar::Frill:
                for (int i = 0; i < 5; ++i) {
                    // The five ruffles step from the centre to the shoulder: t runs 0, 0.25, 0.5,
                    // 0.75, 1, which moves x from 8 to neckHalf + 38 while y climbs by about 26.
                    // The sine bows the row slightly instead of leaving it straight.
                    const double t = i / 4.0;
                    const double x = s * (8 + t * (nh + 30)),
                                 y = sy + 26 - t * 26 + std::sin(t * 3) * 6;
                    CelFill(
                        cr, [&](cairo_t* k) { Ellipse(k, x, y, 17, 12); }, cel);
                }
                break;
            case G::Collar::Mandarin:
            case G::Collar::Turtle:
                // This shape already covers both halves, so it is painted on the right-hand pass
                // alone. Without the test it would be drawn twice.
                if (s > 0) {
                    // The height moves both edges. A value of 46 puts the top at chinY + 10.8 and
                    // the side bottom at chinY + 66, while 34 gives chinY + 13.2 and chinY + 54.
                    const double h = g.collar == G::Collar::Turtle ? 46 : 34;
                    CelFill(cr,
                            PathOf({{-nh - 8, a.chinY + 20 - h * 0.2},
                                    {nh + 8, a.chinY + 20 - h * 0.2},
                                    {nh + 12, a.chinY + 20 + h},
                                    {0, a.chinY + 28 + h},
                                    {-nh - 12, a.chinY + 20 + h}}),
                            cel);
                    if (g.collar == G::Collar::Turtle) {
                        Fold(cr, {{-nh, a.chinY + 40}, {0, a.chinY + 46}, {nh, a.chinY + 40}}, c);
                    }
                }
                break;
            // Just the cords belong to this layer. The hood itself lies behind the head and is
            // painted by DrawBack.
            case G::Collar::Hood:
                // Drawstrings hanging from the hood.
                Stroke(
                    cr,
                    PathOf({{s * 18.0, sy + 16}, {s * 22.0, sy + 90}, {s * 20.0, sy + 120}}, false),
                    DollColor{1, 1, 1, 0.95}, 4);
                Fill(
                    cr, [&](cairo_t* k) { Ellipse(k, s * 20, sy + 124, 5, 7); },
                    DollColor{0.95, 0.95, 0.95, 1});
                break;
            default:
                break;
        }
    }
}

// Runs after DrawCollar in DrawTop so that bows and ties lie over the collar points. Pieces that
// hang at the throat are placed from the chin, the others from the shoulder line.
void DrawNeckwear(cairo_t* cr, const DollAnatomy& a, const G& g) {
    const double sy = a.shoulderY;
    const DollColor c = g.neckwearColor;
    switch (g.neckwear) {
        case G::Neckwear::Bow:
            dollpaint::Bow(cr, 0, sy + 40, a.girl ? 82 : 66, c);
            break;
        case G::Neckwear::Ribbon:
            dollpaint::Bow(cr, 0, sy + 30, 56, c);
            break;
        case G::Neckwear::BowTie:
            dollpaint::Bow(cr, 0, a.chinY + 48, 50, c);
            break;
        case G::Neckwear::Scarf: {
            // The sailor collar's point reaches down to shoulderY + 92, so the knot drops to that
            // point instead of sitting at the throat.
            const double y = g.collar == G::Collar::Sailor ? sy + 86 : sy + 30;
            CelFill(cr, PathOf({{-26, y - 14}, {26, y - 14}, {8, y + 10}, {-8, y + 10}}),
                    Fabric(c, 2.4));
            CelFill(cr,
                    PathOf({{-8, y + 6}, {-30, y + 70, true}, {-10, y + 62, true}, {0, y + 10}}),
                    Fabric(c, 2.4));
            CelFill(cr, PathOf({{8, y + 6}, {30, y + 70, true}, {10, y + 62, true}, {0, y + 10}}),
                    Fabric(c, 2.4));
            break;
        }
        case G::Neckwear::Tie: {
            const double y = a.chinY + 40;
            // The blade is kept as one path so that the fill and the diagonal stripes share an
            // edge. The knot is painted afterwards and reaches y + 16, two units past the blade's
            // top at y + 14, so no gap opens between them.
            const auto blade = PathOf({{-9, y + 14, true},
                                       {9, y + 14, true},
                                       {17, a.bustY + 70},
                                       {0, a.bustY + 90, true},
                                       {-17, a.bustY + 70}});
            CelFill(cr, blade, Fabric(c, 2.4));
            dollpaint::PatternFill(cr, blade, Pattern::Diagonal, c.Shade(0.3).Alpha(0.5), 22);
            CelFill(cr, PathOf({{-13, y - 2}, {13, y - 2}, {9, y + 16}, {-9, y + 16}}),
                    Fabric(c, 2.4));
            break;
        }
        case G::Neckwear::Jabot:
            // Painted from the top down, so each ruffle lies over the one above. Their size
            // argument shrinks through 24, 22, 20 and 18, tapering the fall.
            for (int i = 0; i < 4; ++i) {
                CelFill(
                    cr, [&](cairo_t* k) { Ellipse(k, 0, a.chinY + 46 + i * 22, 24 - i * 2, 14); },
                    Fabric(c, 2.2));
            }
            break;
        default:
            break;
    }
}

// Paints the body of a coat or jacket as two front panels, then the parts that sit on the centre
// line. Sleeves are separate and come from DrawSleeve. The vest uses a small ease of 4; the rest
// get 14 so that they clear the top worn beneath.
void DrawOuterTorso(cairo_t* cr, const DollAnatomy& a, const G& g) {
    const double e = g.outer == G::Outer::Vest ? 4 : 14;
    // This is the default hem. The vest, tailcoat and robe replace it below, so outerLong has no
    // effect on their length.
    double hemY = g.outerLong ? HemY(a, 0.62) : a.hipY + 10;
    if (g.outer == G::Outer::Vest) {
        hemY = a.waistY + 40;
    }
    if (g.outer == G::Outer::Tailcoat) {
        hemY = a.waistY + 20;
    }
    if (g.outer == G::Outer::Robe) {
        hemY = -60;
    }
    const double nh = a.neckHalf, sy = a.shoulderY;
    const bool closed = g.outer == G::Outer::Gakuran || g.outer == G::Outer::Robe;
    // Distance of each front edge from the centre line. Zero lets the panels of a closed coat
    // meet; the other values leave the top visible between them.
    const double open = closed ? 0 : (g.outer == G::Outer::Cardigan ? 24 : 34);
    const DollColor c = g.outerColor;
    for (int s : {-1, 1}) {
        // The panel is listed clockwise for the right side: neck, shoulder, down the outer edge,
        // across the hem, then back up the front edge. Later pushes must keep that order or the
        // outline crosses itself.
        std::vector<DollPoint> p = {
            {nh + 8, sy - 16},
            {a.shoulderX + 8 + e * 0.6, sy + 12},
            {BodyHalf(a, a.armpitY) + e, a.armpitY},
            {BodyHalf(a, a.bustY) + e, a.bustY},
            {BodyHalf(a, a.waistY) + e * 1.2, a.waistY},
        };
        double hx = BodyHalf(a, std::min(hemY, a.hipY + 40)) + e * 1.3;
        // Long coats widen in proportion to their drop below the hips. With hipY = -560 and a hem
        // at -211 the drop is 349, which adds about 63 on each side.
        if (g.outer == G::Outer::Robe || (g.outerLong && hemY > a.hipY + 60)) {
            hx += (hemY - a.hipY) * 0.18;
        }
        // Hems close to the waist, such as the tailcoat's at waistY + 20, skip the hip point
        // because it would pull the edge down past the hem.
        if (hemY > a.waistY + 30) {
            p.push_back({BodyHalf(a, a.hipY - 52) + e * 1.3, a.hipY - 52});
        }
        p.push_back({hx, hemY, true});
        if (g.outer == G::Outer::Tailcoat) {
            // The hem corner just pushed is moved up to the waist, then two points below the hips
            // form the tail. The front is cut away at the waist and starts again at open + 30.
            p.back() = {hx, a.waistY + 10, true};
            p.push_back({hx - 6, a.hipY + 160, true});
            p.push_back({hx - 40, a.hipY + 150, true});
            p.push_back({open + 30, a.waistY + 10, true});
        } else {
            p.push_back({open, hemY + 6, true});
        }
        // From here the front edge climbs back to the neck, and the three branches differ in how.
        // A closed coat follows the centre line up to the chin, a cardigan or hoodie curves
        // softly, and the rest leave a notch at nh + 34 for a lapel.
        p.push_back({open, a.waistY});
        if (closed) {
            p.push_back({0, a.bustY});
            p.push_back({0, a.chinY + 24, true});
            p.push_back({nh + 4, a.chinY + 18});
        } else if (g.outer == G::Outer::Cardigan || g.outer == G::Outer::Hoodie) {
            p.push_back({open * 0.8, a.bustY});
            p.push_back({nh + 6, sy + 10});
        } else {
            // A lapel folded back above the button.
            p.push_back({open, a.bustY + 20, true});
            p.push_back({nh + 34, sy + 34, true});
            p.push_back({nh + 8, sy + 2});
        }
        // The panel is mirrored after it is complete, so the code above works in right-hand
        // coordinates. Details drawn below this point aren't in p and have to multiply by s
        // themselves.
        for (auto& q : p) {
            q.x *= s;
        }
        Garment(cr, p, c, Pattern::None, c);
        if (!closed && g.outer != G::Outer::Cardigan && g.outer != G::Outer::Hoodie &&
            g.outer != G::Outer::Vest) {
            // An alpha of zero in outerTrim means that no trim was chosen, and a darker tone of
            // the coat is used instead. The same convention applies to the cardigan buttons and to
            // the cuffs in DrawSleeve.
            const DollColor lapel = g.outerTrim.a > 0 ? g.outerTrim : c.Shade(0.12);
            CelFill(cr,
                    PathOf({{s * open, a.bustY + 20, true},
                            {s * (nh + 34), sy + 34, true},
                            {s * (nh + 8), sy + 2},
                            {s * (nh + 2), sy + 30},
                            {s * (open - 4), a.bustY + 4}}),
                    Fabric(lapel, 2.4));
        }
        if (g.outer == G::Outer::Hoodie) {
            Stroke(cr, PathOf({{s * (open - 2), a.bustY}, {s * (open - 2), hemY}}, false),
                   c.Shade(0.4), 2.4);
        }
        // The comparison is strict, so a vest, whose hem is exactly waistY + 40, gets no pockets,
        // and neither does the shorter tailcoat.
        if (g.pockets && hemY > a.waistY + 40) {
            CelFill(cr,
                    PathOf({{s * (open + 22), a.waistY + 30, true},
                            {s * (hx - 16), a.waistY + 26, true},
                            {s * (hx - 18), a.waistY + 44, true},
                            {s * (open + 24), a.waistY + 48, true}}),
                    Fabric(c.Shade(0.08), 2.2));
        }
        if (g.outer == G::Outer::Cardigan) {
            // Being inside the side loop, this puts a row along both front edges. It stops at the
            // first button closer than 10 to the hem, so a short cardigan has fewer than four.
            for (int i = 0; i < 4; ++i) {
                const double y = a.bustY + 10 + i * 40;
                if (y > hemY - 10) {
                    break;
                }
                Fill(
                    cr, [&](cairo_t* k) { Ellipse(k, s * (open + 4), y, 5, 5); },
                    g.outerTrim.a > 0 ? g.outerTrim : c.Shade(0.3));
            }
        }
    }
    // The centre buttons wait until both panels are done. Drawn inside the loop, those of the
    // first pass would be half covered by the second panel, as the two meet at x = 0.
    if (closed) {
        for (int i = 0; i < 5; ++i) {
            const double y = a.chinY + 60 + i * 56;
            if (y > hemY - 20) {
                break;
            }
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, y, 7, 7); }, DollColor::Hex(0xf2c65c));
            Stroke(
                cr, [&](cairo_t* k) { Ellipse(k, 0, y, 7, 7); }, DollColor::Hex(0x9a7420), 1.6);
        }
        if (g.outer == G::Outer::Gakuran) {
            CelFill(cr,
                    PathOf({{-nh - 8, a.chinY + 8},
                            {nh + 8, a.chinY + 8},
                            {nh + 12, a.chinY + 44},
                            {0, a.chinY + 48},
                            {-nh - 12, a.chinY + 44}}),
                    Fabric(c, 2.4));
        }
    } else if (g.outer == G::Outer::Blazer || g.outer == G::Outer::Jacket ||
               g.outer == G::Outer::Coat) {
        // One button for a blazer or jacket, three for a coat, at 40, 100 and 160 below the bust.
        // They sit at open + 8 on the positive side alone, since one panel carries the buttons.
        for (int i = 0; i < (g.outer == G::Outer::Coat ? 3 : 1); ++i) {
            const double y = a.bustY + 40 + i * 60;
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, open + 8, y, 6, 6); }, c.Shade(0.45));
        }
    }
}

// Paints the top in three stages: the filled outline, then folds and textures under a clip, then
// straps, zipper, print and buttons without the clip. Where a new detail goes depends on whether
// it must be cut off at the garment's edge.
void DrawTorso(cairo_t* cr, const DollAnatomy& a, const G& g) {
    const double e = TopEase(g.top);
    const double hemY = TopHemY(a, g);
    const DollColor c = g.topColor;
    const auto outline = TorsoOutline(a, g.neck, e, hemY);
    Garment(cr, outline, c, g.topPattern, g.topInk);
    const DollPath path = PathOf(outline);
    // Folds and textures inside the garment.
    cairo_save(cr);
    // cairo_clip takes the whole current path, so leftovers from earlier drawing are dropped
    // first; otherwise they would add to the clipped area.
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    if (a.girl && g.top != G::Top::Armor) {
        Fold(cr,
             {{-a.bustX * 0.7, a.bustY + 30}, {-a.bustX * 0.3, a.bustY + 40}, {-6, a.bustY + 30}},
             c, 2);
        Fold(cr, {{a.bustX * 0.7, a.bustY + 30}, {a.bustX * 0.3, a.bustY + 40}, {6, a.bustY + 30}},
             c, 2);
    }
    if (hemY > a.waistY + 20) {
        Fold(cr, {{-a.waistX - e, a.waistY - 20}, {-a.waistX + 20, a.waistY + 10}}, c);
        Fold(cr, {{a.waistX + e, a.waistY - 16}, {a.waistX - 16, a.waistY + 20}}, c);
    }
    if (g.top == G::Top::Sweater) {
        // No outline is passed here, so the clip is what keeps the knit on the sweater. The hem
        // band follows the knit in order to lie over it, and its 600-wide rectangle is trimmed by
        // the clip as well.
        dollpaint::PatternPaint(cr, Pattern::Knit, c.Shade(0.3).Alpha(0.35), 26);
        Fill(
            cr, [&](cairo_t* k) { cairo_rectangle(k, -300, hemY - 22, 600, 40); }, c.Shade(0.1));
        dollpaint::PatternPaint(cr, Pattern::VStripes, c.Shade(0.3).Alpha(0.3), 10);
    }
    if (g.top == G::Top::Armor) {
        const DollColor gold = DollColor::Hex(0xf2c65c);
        for (int i = 0; i < 3; ++i) {
            // The bands run from -200 to 200 whatever the body width and depend on the clip for
            // their ends. They start 10 below the waist and repeat every 30.
            const double y = a.waistY + 10 + i * 30;
            Stroke(cr, PathOf({{-200, y}, {0, y + 14}, {200, y}}, false), c.Shade(0.5), 3);
        }
        Stroke(
            cr,
            PathOf({{-a.bustX, a.bustY - 40}, {0, a.bustY + 10}, {a.bustX, a.bustY - 40}}, false),
            gold, 6);
        Fill(
            cr, [&](cairo_t* k) { dollpaint::Star(k, 0, a.bustY - 10, 22, 4, 0.4); }, gold);
    }
    if (g.top == G::Top::Corset) {
        for (int i = 0; i < 5; ++i) {
            // Each pass adds one X of lacing, 20 wide and 14 high, with rows 20 apart. A topInk
            // with zero alpha counts as unset and gives white laces.
            const double y = a.bustY + 6 + i * 20;
            Stroke(cr, PathOf({{-10, y}, {10, y + 14}}, false),
                   g.topInk.a > 0 ? g.topInk : DollColor{1, 1, 1, 1}, 2.4);
            Stroke(cr, PathOf({{10, y}, {-10, y + 14}}, false),
                   g.topInk.a > 0 ? g.topInk : DollColor{1, 1, 1, 1}, 2.4);
        }
        Fold(cr, {{-a.bustX * 0.6, a.bustY - 20}, {-a.waistX * 0.6, a.waistY}}, c);
        Fold(cr, {{a.bustX * 0.6, a.bustY - 20}, {a.waistX * 0.6, a.waistY}}, c);
    }
    if (g.top == G::Top::Kimono) {
        // The two collar bands cross on the chest. The one starting at the negative side goes
        // first, so the band from the positive side lies on top where they meet.
        Stroke(
            cr,
            PathOf({{-a.neckHalf - 12, a.shoulderY - 12}, {10, a.shoulderY + 104}, {30, a.waistY}},
                   false),
            g.collarColor, 8);
        Stroke(cr, PathOf({{a.neckHalf + 12, a.shoulderY - 12}, {0, a.shoulderY + 100}}, false),
               g.collarColor, 8);
    }
    if (g.sparkle) {
        for (int i = 0; i < 40; ++i) {
            // Multiples of 37 and 53 wrapped by fmod scatter the stars without a random source, so
            // the same garment gives the same picture. For i = 7, 259 wraps to 19 and x is -101.
            // The garment height must not be zero, since fmod by zero yields NaN.
            const double x = std::fmod(i * 37.0, 240.0) - 120,
                         y = a.shoulderY + std::fmod(i * 53.0, hemY - a.shoulderY);
            Fill(
                cr, [&](cairo_t* k) { dollpaint::Star(k, x, y, 6, 4, 0.35); },
                DollColor{1, 1, 1, 0.85});
        }
    }
    if (g.neon) {
        const DollColor glow = g.topInk;
        Stroke(cr, PathOf({{-a.bustX, a.shoulderY + 40}, {-30, a.bustY + 30}, {-30, hemY}}, false),
               glow, 5);
        Stroke(cr, PathOf({{a.bustX, a.shoulderY + 40}, {30, a.bustY + 30}, {30, hemY}}, false),
               glow, 5);
    }
    cairo_restore(cr);
    // The straps rise above the neckline and so have to be drawn after the clip is lifted.
    if (g.top == G::Top::Camisole || g.top == G::Top::Tank) {
        // Straps over the shoulders.
        for (int s : {-1, 1}) {
            // A dark wide stroke under a narrower one in the cloth colour leaves a border on both
            // edges: 20 under 15 shows 2.5 per side on a tank top, and 9 under 5 shows 2 on a
            // camisole. Swapping the strokes would hide the cloth colour.
            Stroke(cr,
                   PathOf({{s * (a.neckHalf + 30.0), a.shoulderY - 8},
                           {s * (a.bustX * 0.55), a.bustY - 40}},
                          false),
                   c.Shade(0.6), g.top == G::Top::Tank ? 20 : 9);
            Stroke(cr,
                   PathOf({{s * (a.neckHalf + 30.0), a.shoulderY - 8},
                           {s * (a.bustX * 0.55), a.bustY - 40}},
                          false),
                   c, g.top == G::Top::Tank ? 15 : 5);
        }
    }
    if (g.zipper) {
        Stroke(cr, PathOf({{0, a.shoulderY + 24}, {0, hemY}}, false), c.Shade(0.5), 3);
        Fill(
            cr, [&](cairo_t* k) { cairo_rectangle(k, -4, a.shoulderY + 40, 8, 16); },
            DollColor::Hex(0xd9dde6));
    }
    // Zero or less means no print. Values 1 to 4 pick a motif and larger ones fall through to the
    // flower, so a new number needs its own case before it looks different.
    if (g.print > 0) {
        const double py = a.bustY + 20;
        const DollColor pc = g.printColor;
        switch (g.print) {
            case 1:
                CelFill(
                    cr, [&](cairo_t* k) { dollpaint::Heart(k, 0, py, 60); }, Fabric(pc, 2.2));
                break;
            case 2:
                CelFill(
                    cr, [&](cairo_t* k) { dollpaint::Star(k, 0, py, 34, 5, 0.45); },
                    Fabric(pc, 2.2));
                break;
            case 3:
                Fill(
                    cr,
                    [&](cairo_t* k) {
                        // No clip is active here, so the stripe takes its width from the body at
                        // the print's height plus the top's ease. With a half width of 70 and an
                        // ease of 7 it runs from -77 to 77.
                        cairo_rectangle(k, -BodyHalf(a, py) - e, py - 10, 2 * (BodyHalf(a, py) + e),
                                        22);
                    },
                    pc);
                break;
            case 4:
                Stroke(cr, PathOf({{-14, py - 26}, {14, py - 26, true}, {-4, py + 26}}, false), pc,
                       9);
                break;
            default:
                Fill(
                    cr, [&](cairo_t* k) { dollpaint::Flower(k, 0, py, 30); }, pc);
                Fill(
                    cr, [&](cairo_t* k) { Ellipse(k, 0, py, 8, 8); }, DollColor::Hex(0xffd25a));
                break;
        }
    }
    // The count is an upper limit. With a hem 200 below the shoulder line, six requested buttons
    // would sit at 50, 90, 130, 170 and so on; the fifth, at 210, is past the limit of 188, so
    // four are drawn.
    for (int i = 0; i < g.buttons; ++i) {
        const double y = a.shoulderY + 50 + i * 40;
        if (y > hemY - 12) {
            break;
        }
        Fill(
            cr, [&](cairo_t* k) { Ellipse(k, 0, y, 5.5, 5.5); }, c.Shade(0.35));
        Fill(
            cr, [&](cairo_t* k) { Ellipse(k, -1.5, y - 1.5, 2, 2); }, DollColor{1, 1, 1, 0.7});
    }
}

// --- sleeves ----------------------------------------------------------------------------------

struct SleeveShape {
    double tEnd = 0.3, ease = 6, puff = 0, flare = 0;
    bool cuff = false;
};

// The braces fill the struct in declaration order: tEnd, ease, puff, flare, cuff. Reordering the
// members would change these rows without an error. Unlisted kinds take the struct's defaults.
SleeveShape ShapeOf(G::Sleeve s) {
    switch (s) {
        case G::Sleeve::Cap:
            return {0.16, 5, 4, 2, false};
        case G::Sleeve::Puff:
            return {0.3, 8, 24, 4, true};
        case G::Sleeve::Short:
            return {0.3, 7, 2, 6, false};
        case G::Sleeve::Elbow:
            return {0.55, 6, 0, 6, false};
        case G::Sleeve::Long:
            return {0.97, 5, 0, 2, true};
        case G::Sleeve::Bishop:
            return {0.96, 7, 6, 24, true};
        case G::Sleeve::Bell:
            return {0.82, 6, 0, 40, false};
        case G::Sleeve::Kimono:
            return {0.9, 14, 0, 40, false};
        default:
            return {};
    }
}

// Builds one sleeve as a loop: over the shoulder, down the outer edge, across the hem, up the
// inner edge to the armpit. It then paints the cloth, the partial outline, the folds and the cuff.
// The side must be 1 or -1, as it multiplies x directly. The extraEase argument lets a coat sleeve
// fit over an inner one.
void DrawOneSleeve(cairo_t* cr, const DollAnatomy& a, int side, G::Sleeve kind, const DollColor& c,
                   Pattern pattern, const DollColor& ink, const DollColor& cuffColor, bool lace,
                   double extraEase = 0) {
    if (kind == G::Sleeve::None) {
        return;
    }
    SleeveShape sh = ShapeOf(kind);
    sh.ease += extraEase;
    const double s = side;
    std::vector<DollPoint> p;
    p.push_back({s * (a.shoulderJx - 48), a.shoulderY + 10});
    p.push_back({s * (a.shoulderJx - 16), a.shoulderY - 9 - sh.puff * 0.5});
    p.push_back({s * (a.shoulderX + 12 + sh.ease + sh.puff), a.shoulderY + 24 + sh.puff * 0.4});
    // Flare is zero over the first 45 percent of the sleeve and then grows linearly to its full
    // value at the end. For a bell sleeve ending at 0.82 with flare 40, t = 0.55 gives (0.55 -
    // 0.369) / 0.451, about 0.4, and so 16 units.
    auto flareAt = [&](double t) {
        return sh.flare * std::max(0.0, (t - sh.tEnd * 0.45) / (sh.tEnd * 0.55));
    };
    if (kind == G::Sleeve::Kimono) {
        // A wide sleeve hanging from the arm.
        const DollPoint o = ArmPoint(a, side, 0.5, 1, 34);
        p.push_back(o);
        const DollPoint w = ArmPoint(a, side, 0.92, 1, 46);
        p.push_back({w.x, w.y, true});
        p.push_back({w.x - s * 30, w.y + 60});
        p.push_back({w.x - s * 110, w.y + 40, true});
        p.push_back({s * (a.shoulderJx - a.upperArmW / 2 - 10), a.armpitY + 30});
    } else {
        for (double t : {0.12, 0.3, 0.55, 0.8}) {
            // Points within 0.06 of the end are left out so that they don't crowd the hem corner.
            // A short sleeve ending at 0.3 keeps just the point at 0.12.
            if (t >= sh.tEnd - 0.06) {
                break;
            }
            // Just the first sample, 0.12, lies below 0.2, so the puff swells near the shoulder
            // and is gone further down. With a puff of 24 that adds 16.8.
            const double bulge = t < 0.2 ? sh.puff * 0.7 : 0;
            p.push_back(ArmPoint(a, side, t, 1, sh.ease + bulge + flareAt(t)));
        }
        DollPoint eo = ArmPoint(a, side, sh.tEnd, 1, sh.ease + sh.flare);
        DollPoint ei = ArmPoint(a, side, sh.tEnd, -1, sh.ease + sh.flare);
        // A strongly puffed sleeve is gathered at its hem, so the flare is left out there. The
        // same test recurs for the cuff, which has to match this width.
        if (sh.puff > 10) {
            eo = ArmPoint(a, side, sh.tEnd, 1, sh.ease);
            ei = ArmPoint(a, side, sh.tEnd, -1, sh.ease);
        }
        eo.sharp = ei.sharp = true;
        p.push_back(eo);
        p.push_back({(eo.x + ei.x) / 2, (eo.y + ei.y) / 2 + 8});
        p.push_back(ei);
        // The inner edge is walked upwards, from the hem to the armpit, so the heights come in
        // reverse order. Samples past a short sleeve's end come first here, which is why they are
        // skipped with continue where the outer edge uses break.
        for (double t : {0.8, 0.55}) {
            if (t >= sh.tEnd - 0.06 || t < 0.3) {
                continue;
            }
            p.push_back(ArmPoint(a, side, t, -1, sh.ease + flareAt(t)));
        }
        p.push_back({s * (a.shoulderJx - a.upperArmW / 2 - sh.ease * 0.5), a.armpitY});
    }
    p.push_back({s * (a.shoulderJx - a.upperArmW / 2 - 10), a.armpitY - 46});
    DollCel cel = Fabric(c);
    cel.lineWidth = 0;
    CelFill(cr, PathOf(p), cel);
    dollpaint::PatternFill(cr, PathOf(p), pattern, ink, 34);
    // Drops the first and last points, which lie inside the torso, so that no line is drawn across
    // the shoulder where the sleeve joins the body. For the same reason the fill above has its own
    // outline switched off.
    const std::vector<DollPoint> edge(p.begin() + 1, p.end() - 1);
    Stroke(cr, PathOf(edge, false), c.Shade(0.6), kLine);
    // Folds at the elbow and the gathering of a puff.
    cairo_save(cr);
    cairo_new_path(cr);
    Smooth(cr, p, true);
    cairo_clip(cr);
    // An elbow crease makes sense when the sleeve reaches past the elbow at 0.5. It runs from the
    // inner edge to the middle of the arm.
    if (sh.tEnd > 0.6 && kind != G::Sleeve::Kimono) {
        const DollPoint o = ArmPoint(a, side, 0.5, 1, sh.ease),
                        i = ArmPoint(a, side, 0.52, -1, sh.ease);
        Fold(cr, {{i.x, i.y}, {(o.x + i.x) / 2, (o.y + i.y) / 2 + 6}}, c);
    }
    if (sh.puff > 10) {
        const DollPoint top = {s * (a.shoulderX + 4), a.shoulderY + 4};
        for (double t : {0.2, 0.25}) {
            const DollPoint q = ArmPoint(a, side, t + 0.04, 1, sh.ease + 12);
            Fold(cr, {top, {(top.x + q.x) / 2 + s * 4, (top.y + q.y) / 2}, q}, c);
        }
    }
    cairo_restore(cr);
    if (sh.cuff || lace) {
        // The cuff is a band from 0.06 before the sleeve's end to 0.01 past it. Its upper edge
        // takes the full flare and its lower edge 40 percent, so a bishop sleeve's 24 narrows to
        // 9.6 and looks gathered at the wrist.
        const DollPoint o0 =
            ArmPoint(a, side, sh.tEnd - 0.06, 1, sh.ease + (sh.puff > 10 ? 0 : sh.flare));
        const DollPoint i0 =
            ArmPoint(a, side, sh.tEnd - 0.06, -1, sh.ease + (sh.puff > 10 ? 0 : sh.flare));
        const DollPoint o1 =
            ArmPoint(a, side, sh.tEnd + 0.01, 1, sh.ease + (sh.puff > 10 ? 0 : sh.flare * 0.4));
        const DollPoint i1 =
            ArmPoint(a, side, sh.tEnd + 0.01, -1, sh.ease + (sh.puff > 10 ? 0 : sh.flare * 0.4));
        if (lace) {
            // Four white lobes are spread between the two lower cuff corners, at t = 0, 1/3, 2/3
            // and 1. They go down before the cuff, which hides their upper parts.
            for (int k = 0; k < 4; ++k) {
                const double t = k / 3.0;
                Fill(
                    cr,
                    [&](cairo_t* q) {
                        Ellipse(q, o1.x + (i1.x - o1.x) * t, o1.y + (i1.y - o1.y) * t + 6, 9, 8);
                    },
                    DollColor{1, 1, 1, 1});
            }
        }
        CelFill(
            cr,
            PathOf(
                {{o0.x, o0.y, true}, {o1.x, o1.y, true}, {i1.x, i1.y, true}, {i0.x, i0.y, true}}),
            Fabric(cuffColor, 2.4));
    }
}

// --- skirts and trousers ------------------------------------------------------------------------

std::vector<DollPoint> SkirtOutline(const DollAnatomy& a, double topY, double hemY, double flare,
                                    int hemStyle, double hipPuff = 0) {
    std::vector<DollPoint> r = {{0, topY}, {a.waistX + 8, topY, true}};
    // For a short skirt or an upper tier the hem may lie above the hips. Keeping the hip point at
    // least 30 above the hem stops the side from doubling back.
    const double hipY = std::min(a.hipY, hemY - 30);
    r.push_back({BodyHalf(a, hipY) + 8 + flare * 0.22 + hipPuff, hipY});
    if (hipPuff > 0) {
        r.push_back({a.hipX + flare * 0.95, (hipY + hemY) / 2 + 10});
    }
    const double hx = a.hipX + flare;
    r.push_back({hx, hemY, true});
    // The hem is cut into two steps when plain and seven when shaped. The loop skips both ends:
    // the corner at i = 0 is already in the list and the centre point is added after the loop.
    const int n = hemStyle == 0 ? 2 : 7;
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = hx * (1 - t);
        // The factor 1.5708 is a quarter turn, so the hem sags by 0 at the side and 12 at the
        // centre. For a pleated hem at i = 1, t is 1/7, the sag is about 2.7 and the pleat adds 9.
        const double y = hemY + 12 * std::sin(t * 1.5708);
        if (hemStyle == 1) {
            r.push_back({x, y + (i % 2 ? 9 : 0), true});  // pleats
        } else if (hemStyle == 2) {
            // Odd steps are low and smooth, even ones high and sharp, which gives round lobes with
            // pointed notches between them. The petals below use the same scheme with larger
            // steps.
            r.push_back({x, y + (i % 2 ? 14 : -2), i % 2 == 0});  // scallops
        } else if (hemStyle == 3) {
            r.push_back({x, y + (i % 2 ? 30 : -6), i % 2 == 0});  // petals
        } else {
            r.push_back({x, y});
        }
    }
    r.push_back({0, hemY + 12 + (hemStyle == 1 ? 9 : hemStyle == 3 ? 30 : 0)});
    return Symmetric(r);
}

// Picks a silhouette for the skirt, paints it with its folds and adds the apron last. Trousers
// don't come here; DrawBottom sends them to DrawTrousers. The top edge lies 6 above the waist.
void DrawSkirt(cairo_t* cr, const DollAnatomy& a, const G& g) {
    const double hemY = HemY(a, g.bottomLen);
    const DollColor c = g.bottomColor;
    const double top = a.waistY - 6;
    // A scalloped lace petticoat peeking out under the hem.
    auto lace = [&](double hy, double hx) {
        const DollPath scallops = [hy, hx](cairo_t* k) {
            for (int i = -8; i <= 8; ++i) {
                const double t = i / 8.0;
                Ellipse(k, t * hx, hy + 12 * (1 - t * t) + 14, hx / 8.2, 17);
            }
        };
        Fill(cr, scallops, g.laceColor);
        dollpaint::PatternFill(cr, scallops, Pattern::Lace, g.laceColor.Shade(0.35).Alpha(0.55),
                               18);
        Stroke(cr, scallops, g.laceColor.Shade(0.3).Alpha(0.7), 1.6);
    };
    switch (g.bottom) {
        case G::Bottom::Pleated: {
            const auto o = SkirtOutline(a, top, hemY, g.flare, 1);
            Garment(cr, o, c, g.bottomPattern, g.bottomInk);
            cairo_save(cr);
            cairo_new_path(cr);
            Smooth(cr, o, true);
            cairo_clip(cr);
            const int pleats = 9;
            for (int i = 0; i < pleats; ++i) {
                // Splits the width from -1 to 1 into nine pleats and shades the first half of
                // each. For i = 0 the shaded strip goes from -1 to about -0.89. Scaling the same
                // fractions by the waist at the top and by the hem below makes the pleats fan out.
                const double t0 = -1 + 2.0 * i / pleats, t1 = -1 + 2.0 * (i + 0.5) / pleats;
                const double hx = a.hipX + g.flare;
                Fill(cr,
                     PathOf({{t0 * (a.waistX + 8), top, true},
                             {t1 * (a.waistX + 8), top, true},
                             {t1 * hx, hemY + 20, true},
                             {t0 * hx, hemY + 20, true}}),
                     c.Shade(0.12).Alpha(0.45));
                Stroke(cr, PathOf({{t0 * (a.waistX + 8), top + 30}, {t0 * hx, hemY + 20}}, false),
                       c.Shade(0.5).Alpha(0.4), 1.8);
            }
            cairo_restore(cr);
            break;
        }
        case G::Bottom::Puffy: {
            // The petticoat goes down before the skirt, so the cloth covers it except for the
            // lobes below the hem. The gown and the default skirt rely on the same order.
            if (g.lace) {
                lace(hemY - 14, a.hipX + g.flare - 10);
            }
            const auto o = SkirtOutline(a, top, hemY, g.flare, 2, 26);
            Garment(cr, o, c, g.bottomPattern, g.bottomInk);
            for (int i = -2; i <= 2; ++i) {
                Fold(cr,
                     {{i * 22.0, a.hipY - 10}, {i * 40.0, (a.hipY + hemY) / 2}, {i * 58.0, hemY}},
                     c);
            }
            break;
        }
        case G::Bottom::Tiered: {
            const double span = hemY - top;
            // Tiers are painted from the lowest up so that each overlaps the top of the one below.
            // With a span of 200 they cover 120 to 200, then 60 to 145, then 0 to 90, measured
            // from the top edge.
            for (int tier = 2; tier >= 0; --tier) {
                const double ty = top + span * tier * 0.3;
                const double hy = top + span * (0.45 + tier * 0.275);
                const auto o = SkirtOutline(a, ty, hy, g.flare * (0.5 + 0.25 * tier), 2, tier * 6);
                Garment(cr, o, tier % 2 ? c.Lighter(0.25) : c, g.bottomPattern, g.bottomInk);
            }
            if (g.lace) {
                lace(hemY - 6, a.hipX + g.flare - 6);
            }
            break;
        }
        case G::Bottom::Gown: {
            if (g.lace) {
                lace(hemY - 10, a.hipX + g.flare - 8);
            }
            const auto o = SkirtOutline(a, top, hemY, g.flare, 0, 10);
            Garment(cr, o, c, g.bottomPattern, g.bottomInk, 44);
            for (int i = -3; i <= 3; ++i) {
                Fold(cr,
                     {{i * 16.0, a.hipY + 20},
                      {i * 34.0 + 6, (a.hipY + hemY) / 2},
                      {i * 56.0, hemY + 4}},
                     c);
            }
            // An overskirt of sheer fabric.
            const auto veil = SkirtOutline(a, top, hemY - 40, g.flare * 0.8, 2, 4);
            Fill(cr, PathOf(veil), DollColor{1, 1, 1, 0.22});
            Stroke(cr, PathOf(veil), DollColor{1, 1, 1, 0.6}, 2);
            break;
        }
        case G::Bottom::Tutu: {
            // The tutu takes its length from the hips and ignores bottomLen. Each later layer is
            // shorter by 18 and narrower by 20 per side, so the rims of the earlier layers stay
            // visible beneath it.
            for (int layer = 0; layer < 3; ++layer) {
                const auto o = SkirtOutline(a, top + layer * 10, a.hipY + 110 - layer * 18,
                                            g.flare + 70 - layer * 20, 1, 30);
                Fill(cr, PathOf(o), c.Lighter(0.2 * layer).Alpha(0.85));
                Stroke(cr, PathOf(o), c.Shade(0.35).Alpha(0.7), 2);
            }
            break;
        }
        case G::Bottom::Petal: {
            // Two skirts are stacked, with the back one 40 lower and 16 wider per side than the
            // front one, so its petals show below. Here bottomInk doubles as the back layer's
            // colour when its alpha is above zero.
            const auto back = SkirtOutline(a, top, hemY + 10, g.flare + 16, 3);
            Garment(cr, back, g.bottomInk.a > 0 ? g.bottomInk : c.Shade(0.15), Pattern::None, c);
            const auto o = SkirtOutline(a, top, hemY - 30, g.flare, 3);
            Garment(cr, o, c, g.bottomPattern, g.bottomInk);
            break;
        }
        case G::Bottom::Mermaid: {
            // SkirtOutline goes straight from hip to hem, so this shape builds its own half. It
            // follows the outer leg down to the knee and then swings out to the hem corner, whose
            // scallops repeat the step values of hem style 2.
            std::vector<DollPoint> r = {
                {0, top},
                {a.waistX + 8, top, true},
                {a.hipX + 10, a.hipY},
                {LegOuter(a, a.kneeY - 80) + 14 + a.kneeInner, a.kneeY - 80},
                {LegOuter(a, a.kneeY) + 18, a.kneeY},
                {a.hipX + g.flare, hemY, true}};
            for (int i = 1; i < 7; ++i) {
                const double t = i / 7.0;
                r.push_back({(a.hipX + g.flare) * (1 - t),
                             hemY + 12 * std::sin(t * 1.57) + (i % 2 ? 14 : -2), i % 2 == 0});
            }
            r.push_back({0, hemY + 12});
            Garment(cr, Symmetric(r), c, g.bottomPattern, g.bottomInk);
            for (int i = -2; i <= 2; ++i) {
                Fold(cr, {{i * 18.0, a.kneeY}, {i * 50.0, hemY}}, c);
            }
            break;
        }
        case G::Bottom::Slim: {
            // A fixed flare of 10 replaces g.flare, which keeps the skirt narrow whatever the
            // garment asks for. The stroke up the centre from the hem marks a slit.
            const auto o = SkirtOutline(a, top, hemY, 10, 0);
            Garment(cr, o, c, g.bottomPattern, g.bottomInk);
            Stroke(cr, PathOf({{0, hemY - 60}, {0, hemY + 12}}, false), c.Shade(0.55), 2);
            break;
        }
        case G::Bottom::Hakama: {
            const auto o = SkirtOutline(a, top, hemY, g.flare, 0);
            Garment(cr, o, c, g.bottomPattern, g.bottomInk);
            for (int i = -3; i <= 3; ++i) {
                Fold(cr, {{i * 18.0, top + 20}, {i * 34.0, hemY}}, c);
            }
            Stroke(cr, PathOf({{0, a.kneeY}, {0, hemY + 12}}, false), c.Shade(0.6), 3);
            break;
        }
        case G::Bottom::ALine:
        default: {
            if (g.lace) {
                lace(hemY - 12, a.hipX + g.flare - 8);
            }
            const auto o = SkirtOutline(a, top, hemY, g.flare, 0);
            Garment(cr, o, c, g.bottomPattern, g.bottomInk);
            for (int i = -2; i <= 2; ++i) {
                // The middle fold is skipped because it would be a straight line down the centre
                // front.
                if (i == 0) {
                    continue;
                }
                Fold(cr,
                     {{i * 20.0, a.hipY}, {i * 34.0, (a.hipY + hemY) / 2}, {i * 46.0, hemY + 8}},
                     c);
            }
            break;
        }
    }
    if (g.apron) {
        // Over a skirt the apron's length follows bottomLen and ends 30 above the skirt's hem.
        // Over trousers DrawTrousers uses apronLen instead.
        const double ay = HemY(a, g.bottomLen) - 30;
        const auto o = SkirtOutline(a, a.waistY - 2, ay, g.flare * 0.35, 2);
        std::vector<DollPoint> narrow;
        narrow.reserve(o.size());
        // Scaling x by 0.7 about the centre line leaves the skirt visible at both sides. The sharp
        // flag is copied too, otherwise the scallop notches and waist corners would be rounded
        // off.
        for (auto p : o) {
            narrow.push_back({p.x * 0.7, p.y, p.sharp});
        }
        Garment(cr, narrow, g.apronColor, Pattern::None, g.apronColor);
        Stroke(cr, PathOf({{-40, ay - 10}, {0, ay}, {40, ay - 10}}, false),
               g.apronColor.Shade(0.3).Alpha(0.5), 2);
    }
}

// Builds one leg as a right half: down the outside, across the hem, up the inside to the crotch.
// Mirroring that half gives both legs in one outline, so the pattern runs across them without a
// seam.
void DrawTrousers(cairo_t* cr, const DollAnatomy& a, const G& g) {
    const DollColor c = g.bottomColor;
    double hemY = a.ankleY + 10;  // long trousers stop above the shoe
    double e = 8;
    if (g.bottom == G::Bottom::Shorts) {
        // Shorts measure their length from the crotch: bottomLen = 0.5 puts the hem 200 below it.
        // The other trousers ignore bottomLen and keep the ankle hem set above.
        hemY = a.crotchY + 100 + g.bottomLen * 200;
    }
    if (g.bottom == G::Bottom::Slim) {
        e = 3;
    }
    const double top = a.waistY - 6;
    std::vector<DollPoint> r = {{0, top}, {a.waistX + 8, top, true}, {a.hipX + e, a.hipY}};
    for (double y : {a.hipY + 72, (a.hipY + a.kneeY) / 2 + 60, a.kneeY, a.calfY}) {
        // The heights ascend here, so the first one within 20 of the hem ends the loop. On the way
        // back up the inside they descend, and the same test has to skip instead.
        if (y >= hemY - 20) {
            break;
        }
        r.push_back({LegOuter(a, y) + e + (g.bottom == G::Bottom::Jeans ? 0 : 2), y});
    }
    const double flareHem = g.bottom == G::Bottom::Shorts ? 10 : 4;
    r.push_back({LegOuter(a, hemY) + e + flareHem, hemY, true});
    r.push_back({LegInner(a, hemY) - e * 0.6 - flareHem * 0.6, hemY + 4, true});
    for (double y : {a.calfY, a.kneeY, (a.crotchY + a.kneeY) / 2}) {
        if (y >= hemY - 20) {
            continue;
        }
        // Near the crotch the inner leg is close to the centre line and the ease would carry the
        // cloth across it. Clamping at 0 keeps the mirrored halves from overlapping.
        r.push_back({std::max(0.0, LegInner(a, y) - e * 0.6), y});
    }
    // The sharp point on the centre line is where the two legs part, 14 below the crotch to leave
    // some room in the cloth.
    r.push_back({0, a.crotchY + 14, true});
    const auto o = Symmetric(r);
    const DollColor body = c;
    Garment(cr, o, body, g.bottomPattern, g.bottomInk);
    cairo_save(cr);
    cairo_new_path(cr);
    Smooth(cr, o, true);
    cairo_clip(cr);
    for (int s : {-1, 1}) {
        // The middle of the knee is the mean of its inner and outer edges. The crease is drawn
        // when the hem lies below the knee, so short legs go without it.
        const double kx = s * (LegOuter(a, a.kneeY) + LegInner(a, a.kneeY)) / 2;
        if (hemY > a.kneeY) {
            Fold(cr, {{kx - 10, a.kneeY - 20}, {kx, a.kneeY - 8}, {kx + 12, a.kneeY - 22}}, c);
        }
        Fold(cr, {{s * 20.0, a.crotchY + 10}, {s * 36.0, a.crotchY - 30}}, c);
        if (g.bottom == G::Bottom::Jeans) {
            const DollColor stitch = DollColor::Hex(0xf2c65c, 0.8);
            Stroke(cr,
                   PathOf({{s * (a.waistX - 10.0), top + 30}, {s * (a.hipX - 14.0), a.hipY - 20}},
                          false),
                   stitch, 1.6);
            Stroke(
                cr,
                PathOf({{s * (a.hipX * 0.5), a.hipY + 40}, {s * (LegOuter(a, a.kneeY) - 10), hemY}},
                       false),
                c.Shade(0.4).Alpha(0.35), 2);
        }
        if (g.pockets) {
            Stroke(cr,
                   PathOf({{s * (a.waistX - 24.0), top + 8}, {s * (a.hipX - 6.0), a.hipY - 30}},
                          false),
                   c.Shade(0.5), 2.2);
        }
    }
    cairo_restore(cr);
    if (g.apron) {
        const auto o = SkirtOutline(a, a.waistY - 2, HemY(a, g.apronLen), 6, 0);
        std::vector<DollPoint> narrow;
        narrow.reserve(o.size());
        for (auto p : o) {
            narrow.push_back({p.x * 0.72, p.y, p.sharp});
        }
        Garment(cr, narrow, g.apronColor, Pattern::None, g.apronColor);
        // The apron covers the waist, so the waistband and the jeans button are left out.
        return;
    }
    // Waistband.
    CelFill(cr,
            PathOf({{-a.waistX - 8, top - 2, true},
                    {a.waistX + 8, top - 2, true},
                    {a.waistX + 9, top + 18, true},
                    {-a.waistX - 9, top + 18, true}}),
            Fabric(c.Shade(0.06), 2.4));
    if (g.bottom == G::Bottom::Jeans) {
        Fill(
            cr, [&](cairo_t* k) { Ellipse(k, 0, top + 8, 5, 5); }, DollColor::Hex(0xd9b35a));
    }
}

// --- legs and feet ------------------------------------------------------------------------------

double LegwearTop(const DollAnatomy& a, G::Legwear l) {
    switch (l) {
        case G::Legwear::Ankle:
            return a.ankleY - 40;
        case G::Legwear::Knee:
        case G::Legwear::Striped:
            return a.kneeY - 24;
        case G::Legwear::Thigh:
            return (a.crotchY + a.kneeY) / 2 + 10;
        default:
            return a.hipY;
    }
}

// Outlines one whole leg and foot from topY down, for stockings and, with more ease, boots. It
// goes down the outside, round the foot and back up the inside. The foot points use fixed heights
// near 0, so topY must be well above them.
std::vector<DollPoint> LegShape(const DollAnatomy& a, int side, double topY, double ease) {
    const double s = side;
    std::vector<DollPoint> r;
    r.push_back({s * (LegInner(a, topY) - ease * 0.5), topY, true});
    r.push_back({s * (LegOuter(a, topY) + ease), topY, true});
    for (double y :
         {(a.hipY + a.kneeY) / 2 + 60, a.kneeY, a.calfY, (a.calfY + a.ankleY) / 2 + 70, a.ankleY}) {
        // Body points above the upper edge, or less than 10 below it, are skipped so that the
        // outline starts cleanly at topY. The inner side applies the same rule on its way up.
        if (y <= topY + 10) {
            continue;
        }
        r.push_back({s * (LegOuter(a, y) + ease), y});
    }
    const double footX = (a.ankleOuter + a.ankleInner) / 2 + 6;
    r.push_back({s * (a.ankleOuter + 12 + ease), -36});
    r.push_back({s * (footX + 18), -6});
    r.push_back({s * footX, 4});
    r.push_back({s * (a.ankleInner - 4), -10});
    for (double y :
         {a.ankleY - 10, (a.calfY + a.ankleY) / 2, a.calfY, a.kneeY, (a.crotchY + a.kneeY) / 2}) {
        if (y <= topY + 10) {
            continue;
        }
        // The minimum of 1 keeps each stocking on its own side of the centre line high on the
        // thigh, where the legs touch.
        r.push_back({s * std::max(1.0, LegInner(a, y) - ease * 0.5), y});
    }
    return r;
}

}  // namespace

// Half the body's width at a height, without ease. The landmarks must ascend in the order listed,
// as Interp needs a sorted table. Above the shoulders and beyond 72 below the hips the end values
// are held, which is why leg widths come from LegOuter instead.
double BodyHalf(const DollAnatomy& a, double y) {
    return Interp({{a.shoulderY - 2, a.shoulderX - 16},
                   {a.shoulderY + 18, a.shoulderX},
                   {a.armpitY - 16, a.shoulderX - 8},
                   {a.bustY, a.bustX},
                   {a.bustY + 42, a.bustX - (a.girl ? 12 : 4)},
                   {a.waistY, a.waistX},
                   {a.hipY - 52, a.hipX - 7},
                   {a.hipY, a.hipX},
                   {a.hipY + 72, a.hipX - 2}},
                  y);
}

// Outer edge of the leg. Above hipY + 72 it defers to BodyHalf, and both give hipX - 2 at that
// height, so the outline has no step where torso and leg meet. Changing one of those end values
// means changing the other.
double LegOuter(const DollAnatomy& a, double y) {
    if (y < a.hipY + 72) {
        return BodyHalf(a, y);
    }
    return Interp({{a.hipY + 72, a.hipX - 2},
                   {(a.hipY + a.kneeY) / 2 + 60, a.kneeOuter + 8},
                   {a.kneeY, a.kneeOuter},
                   {a.calfY, a.calfOuter + 3},
                   {(a.calfY + a.ankleY) / 2 + 70, a.ankleOuter + 5},
                   {a.ankleY, a.ankleOuter},
                   {-36, a.ankleOuter + 12}},
                  y);
}

// Inner edge of the leg, as a distance from the centre line. At the crotch and above it is 0
// because the legs meet there; callers that subtract ease may get a negative value and clamp it
// where that matters.
double LegInner(const DollAnatomy& a, double y) {
    return Interp({{a.crotchY, 0},
                   {a.crotchY + 46, a.thighInner},
                   {(a.crotchY + a.kneeY) / 2, a.thighInner + 6},
                   {a.kneeY, a.kneeInner},
                   {a.calfY, a.calfInner},
                   {(a.calfY + a.ankleY) / 2, a.calfInner + 1},
                   {a.ankleY - 10, a.ankleInner},
                   {-10, a.ankleInner - 3}},
                  y);
}

// Finds a point beside the arm. The fraction t runs from the shoulder at 0 through the elbow at
// 0.5 to the wrist at 1 and is clamped to that range. An edge of 1 gives the outer side, -1 the
// inner side. With widths 60 and 44, t = 0.25 gives a width of 52, so an ease of 8 puts the point
// 34 from the bone line.
DollPoint ArmPoint(const DollAnatomy& a, int side, double t, int edge, double ease) {
    t = std::clamp(t, 0.0, 1.0);
    double x0, y0, x1, y1, u, w;
    if (t <= 0.5) {
        x0 = a.shoulderJx;
        y0 = a.shoulderJy;
        x1 = a.elbowX;
        y1 = a.elbowY;
        u = t / 0.5;
        w = a.upperArmW + (a.elbowW - a.upperArmW) * u;
    } else {
        x0 = a.elbowX;
        y0 = a.elbowY;
        x1 = a.wristX;
        y1 = a.wristY;
        u = (t - 0.5) / 0.5;
        w = a.elbowW + (a.wristW - a.elbowW) * u;
    }
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // The bone direction turned by a quarter and scaled to length 1. For dx = 3 and dy = 4 it is
    // (0.8, -0.6), outwards and up. The two joints of a segment must differ, because len is a
    // divisor.
    const double px = dy / len, py = -dx / len;  // points away from the body
    const double cx = x0 + dx * u, cy = y0 + dy * u;
    const double off = edge * (w / 2 + ease);
    // The arm is worked out for the positive side and just x is mirrored at the end, so both arms
    // match exactly.
    return {side * (cx + px * off), cy + py * off};
}

bool HasBack(const G& g) {
    return g.cape || g.collar == G::Collar::Hood;
}
// Has to agree with the conditions in DrawSleeve. Epaulettes count because they are painted there
// too, even on a garment with no sleeves; a vest doesn't count because it adds none.
bool HasSleeves(const G& g) {
    return (g.top != G::Top::None && g.sleeve != G::Sleeve::None) ||
           (g.outer != G::Outer::None && g.outer != G::Outer::Vest) || g.epaulettes;
}
bool HasLegwear(const G& g) {
    return g.legwear != G::Legwear::None;
}
bool HasShoes(const G& g) {
    return g.shoe != G::Shoe::None;
}
bool HasBottom(const G& g) {
    return g.bottom != G::Bottom::None;
}

// Paints what lies behind the doll: the cape and the hood. Both shapes cover the middle of the
// body, so this layer has to go down before the figure. The cape's clasp is in front and belongs
// to DrawTop.
void DrawBack(cairo_t* cr, const DollAnatomy& a, const G& g) {
    if (g.cape) {
        const double hem = HemY(a, 0.6);
        const auto o = Symmetric({{0, a.shoulderY - 20},
                                  {a.shoulderX - 10, a.shoulderY - 10},
                                  {a.shoulderX + 40, a.waistY},
                                  {a.shoulderX + 100, hem, true},
                                  {a.shoulderX * 0.5, hem + 20},
                                  {0, hem + 24}});
        Garment(cr, o, g.capeColor, Pattern::None, g.capeColor);
        // The lining shows inside the cape, framed by its edge.
        const auto inner = Symmetric({{0, a.shoulderY + 60},
                                      {a.shoulderX - 24, a.shoulderY + 50},
                                      {a.shoulderX + 22, a.waistY + 20},
                                      {a.shoulderX + 80, hem - 6, true},
                                      {a.shoulderX * 0.5, hem + 10},
                                      {0, hem + 14}});
        DollCel lining = Fabric(g.capeLining, 2.2);
        lining.gradient = false;
        CelFill(cr, PathOf(inner), lining);
        for (int s : {-1, 1}) {
            Fold(cr,
                 {{s * 40.0, a.waistY + 60}, {s * 70.0, (a.waistY + hem) / 2}, {s * 110.0, hem}},
                 g.capeLining);
        }
    }
    if (g.collar == G::Collar::Hood) {
        const auto o = Symmetric({{0, a.chinY - 90},
                                  {a.neckHalf + 70, a.chinY - 60},
                                  {a.neckHalf + 96, a.shoulderY - 10},
                                  {a.neckHalf + 40, a.shoulderY + 20},
                                  {0, a.shoulderY + 30}});
        Garment(cr, o, g.topColor.Shade(0.04), Pattern::None, g.topColor);
    }
}

// Doesn't test for Legwear::None, which would be painted as hip-high stockings, so callers check
// HasLegwear first.
void DrawLegwear(cairo_t* cr, const DollAnatomy& a, const G& g) {
    const double top = LegwearTop(a, g.legwear);
    for (int side : {-1, 1}) {
        const auto shape = LegShape(a, side, top, 2.5);
        const DollPath path = PathOf(shape);
        // Sheer legwear gets a half-transparent fill so that the skin shows through, and moves on
        // to the next leg without shading, pattern or band.
        if (g.legwear == G::Legwear::Sheer) {
            Fill(cr, path, g.legColor.Alpha(0.5));
            Stroke(cr, path, g.legColor.Shade(0.3).Alpha(0.7), 2.4);
            continue;
        }
        DollCel cel = Fabric(g.legColor, 2.6);
        cel.gradient = false;
        CelFill(cr, path, cel);
        if (g.legwear == G::Legwear::Striped) {
            dollpaint::PatternFill(cr, path, Pattern::Stripes, DollColor{1, 1, 1, 0.9}, 34);
        }
        if (g.legwear == G::Legwear::Thigh || g.legwear == G::Legwear::Knee ||
            g.legwear == G::Legwear::Striped || g.legwear == G::Legwear::Ankle) {
            // The elastic band at the top.
            const double s = side;
            // The band reaches 3.5 past the outer leg, one more than the stocking's ease of 2.5,
            // so it covers the stocking's upper edge and looks slightly raised.
            const double xi = s * (LegInner(a, top) - 1), xo = s * (LegOuter(a, top) + 3.5);
            CelFill(cr,
                    PathOf({{xi, top - 1, true},
                            {xo, top - 1, true},
                            {xo, top + 16, true},
                            {xi, top + 16, true}}),
                    Fabric(g.legColor.Shade(0.08), 2.2));
        }
    }
}

// Draws each foot in turn, mirrored through s. Shoe::None would land in the default case and get a
// plain shoe, so callers check HasShoes first.
void DrawShoes(cairo_t* cr, const DollAnatomy& a, const G& g) {
    const DollColor c = g.shoeColor;
    for (int side : {-1, 1}) {
        const double s = side;
        const double fx = s * ((a.ankleOuter + a.ankleInner) / 2 + 6);
        const double w = a.girl ? 58 : 66;
        // Common shoe outline. The yTop argument sets the height of the opening, so -58 covers
        // more of the foot than -44, and toe lowers the front. Offsets are fractions of w times s,
        // which gives the outer side slightly more width than the inner on both feet.
        auto foot = [&](double yTop, double toe) {
            return std::vector<DollPoint>{
                {fx - s * w * 0.48, yTop, true}, {fx + s * w * 0.48, yTop, true},
                {fx + s * w * 0.64, -24},        {fx + s * w * 0.5, -2},
                {fx + s * w * 0.08, 8 + toe},    {fx - s * w * 0.42, 4},
                {fx - s * w * 0.58, -18}};
        };
        DollCel cel = Fabric(c, 2.8);
        cel.gradient = false;
        switch (g.shoe) {
            case G::Shoe::Boot:
            case G::Shoe::KneeBoot: {
                const double top = g.shoe == G::Shoe::Boot ? a.calfY + 40 : a.kneeY - 30;
                // LegShape already includes the foot, so a boot is one piece from its upper edge
                // to the toe. An ease of 8 against the stocking's 2.5 keeps legwear hidden inside
                // it.
                auto shape = LegShape(a, side, top, 8);
                CelFill(cr, PathOf(shape), cel);
                const double xi = s * (LegInner(a, top) - 5), xo = s * (LegOuter(a, top) + 9);
                CelFill(cr,
                        PathOf({{xi, top - 4, true},
                                {xo, top - 4, true},
                                {xo + s * 2, top + 22, true},
                                {xi - s * 2, top + 22, true}}),
                        Fabric(c.Shade(0.1), 2.4));
                Fill(
                    cr, [&](cairo_t* k) { cairo_rectangle(k, fx - w * 0.6, -8, w * 1.2, 12); },
                    c.Shade(0.45));
                break;
            }
            case G::Shoe::Heel: {
                const auto f = foot(-44, 8);
                CelFill(cr, PathOf(f), cel);
                Stroke(cr,
                       PathOf({{fx - s * w * 0.3, -40}, {fx, -30}, {fx + s * w * 0.3, -40}}, false),
                       c.Shade(0.5), 2);
                break;
            }
            case G::Shoe::Sandal: {
                // The sole goes down first, then the straps across the foot, then the flower on
                // the lower strap. The gaps show whatever was painted before, so legwear has to be
                // drawn earlier than shoes.
                Fill(cr,
                     PathOf({{fx - s * w * 0.5, -4},
                             {fx + s * w * 0.55, -6},
                             {fx + s * w * 0.1, 10},
                             {fx - s * w * 0.45, 8}}),
                     c.Shade(0.3));
                for (double y : {-62.0, -22.0}) {
                    CelFill(cr,
                            PathOf({{fx - s * w * 0.52, y, true},
                                    {fx + s * w * 0.56, y - 4, true},
                                    {fx + s * w * 0.56, y + 10, true},
                                    {fx - s * w * 0.52, y + 12, true}}),
                            Fabric(c, 2.2));
                }
                Fill(
                    cr, [&](cairo_t* k) { dollpaint::Flower(k, fx, -18, 12); },
                    g.shoeColor.Lighter(0.5));
                break;
            }
            case G::Shoe::Geta: {
                Fill(cr,
                     PathOf({{fx - s * w * 0.5, -8, true},
                             {fx + s * w * 0.55, -8, true},
                             {fx + s * w * 0.55, 10, true},
                             {fx - s * w * 0.5, 10, true}}),
                     DollColor::Hex(0xc9a274));
                Stroke(cr,
                       PathOf({{fx - s * w * 0.4, -10}, {fx, -40}, {fx + s * w * 0.4, -10}}, false),
                       c, 6);
                break;
            }
            case G::Shoe::Slipper: {
                CelFill(cr, PathOf(foot(-54, 4)), cel);
                CelFill(
                    cr, [&](cairo_t* k) { Ellipse(k, fx, -44, w * 0.5, 16); },
                    Fabric(DollColor{1, 1, 1, 1}, 2.2));
                break;
            }
            // The closed shoes share this body and differ in the trim added on top. A kind without
            // a branch below still gets the plain body and the shine.
            default: {
                const auto f = foot(-58, 2);
                CelFill(cr, PathOf(f), cel);
                if (g.shoe == G::Shoe::Sneaker) {
                    Fill(cr,
                         PathOf({{fx - s * w * 0.6, -16},
                                 {fx + s * w * 0.66, -18},
                                 {fx + s * w * 0.5, -2},
                                 {fx + s * w * 0.08, 9},
                                 {fx - s * w * 0.44, 5}}),
                         DollColor{1, 1, 1, 1});
                    Stroke(cr, PathOf({{fx - s * w * 0.6, -16}, {fx + s * w * 0.66, -18}}, false),
                           c.Shade(0.5), 2);
                    for (int i = 0; i < 3; ++i) {
                        const double y = -52 + i * 10;
                        Stroke(cr, PathOf({{fx - s * 10, y}, {fx + s * 10, y + 6}}, false),
                               DollColor{1, 1, 1, 1}, 2.6);
                    }
                } else if (g.shoe == G::Shoe::MaryJane) {
                    Stroke(cr, PathOf({{fx - s * w * 0.46, -50}, {fx + s * w * 0.5, -50}}, false),
                           c.Shade(0.4), 7);
                    Fill(
                        cr, [&](cairo_t* k) { Ellipse(k, fx + s * w * 0.34, -50, 5, 5); },
                        DollColor::Hex(0xf2c65c));
                } else if (g.shoe == G::Shoe::Loafer || g.shoe == G::Shoe::Oxford) {
                    Stroke(cr,
                           PathOf({{fx - s * w * 0.3, -46}, {fx, -38}, {fx + s * w * 0.32, -46}},
                                  false),
                           c.Shade(0.5), 2.4);
                }
                // The highlight comes last so that it lies over the trim as well.
                Fill(
                    cr, [&](cairo_t* k) { Ellipse(k, fx - s * w * 0.18, -34, w * 0.14, 6); },
                    DollColor{1, 1, 1, 0.45});
                break;
            }
        }
    }
}

// Kinds not named here go to DrawSkirt, whose own default is the plain flared skirt. A new kind of
// trousers must be listed here or it will be painted as a skirt.
void DrawBottom(cairo_t* cr, const DollAnatomy& a, const G& g) {
    switch (g.bottom) {
        case G::Bottom::Shorts:
        case G::Bottom::Pants:
        case G::Bottom::Jeans:
            DrawTrousers(cr, a, g);
            break;
        case G::Bottom::None:
            break;
        default:
            DrawSkirt(cr, a, g);
            break;
    }
}

// Stacks the front of the outfit from the inside out: top, waistband, apron bib, outerwear, belt,
// sash, bow, collar, neckwear and clasp. Each piece overlaps the ones before it, so moving a block
// changes what is worn over what. The collar follows the outerwear and therefore lies on top of a
// coat.
void DrawTop(cairo_t* cr, const DollAnatomy& a, const G& g) {
    if (g.top != G::Top::None) {
        DrawTorso(cr, a, g);
    }
    if (g.top != G::Top::None && (g.tucked || g.dress) && g.bottom != G::Bottom::None) {
        // The waistband of the skirt or trousers over a tucked top, or the seam of a dress.
        const DollColor band = g.dress ? g.topColor.Shade(0.06) : g.bottomColor.Shade(0.04);
        const double e = TopEase(g.top);
        CelFill(cr,
                PathOf({{-a.waistX - e - 3, a.waistY - 10, true},
                        {a.waistX + e + 3, a.waistY - 10, true},
                        {a.waistX + e + 5, a.waistY + 10, true},
                        {0, a.waistY + 14},
                        {-a.waistX - e - 5, a.waistY + 10, true}}),
                Fabric(band, 2.4));
    }
    if (g.apron) {
        // The bib of the apron.
        const auto bib = Symmetric({{0, a.bustY - 30},
                                    {a.bustX * 0.55, a.bustY - 30, true},
                                    {a.waistX * 0.7, a.waistY, true},
                                    {0, a.waistY + 4}});
        Garment(cr, bib, g.apronColor, Pattern::None, g.apronColor);
        for (int s : {-1, 1}) {
            // Two strokes on the same line, 9 wide in a dark tone and then 5 in the apron's
            // colour, leave an edge of 2 on each side of the strap.
            Stroke(cr,
                   PathOf({{s * a.bustX * 0.5, a.bustY - 28},
                           {s * (a.neckHalf + 24), a.shoulderY - 6}},
                          false),
                   g.apronColor.Shade(0.3), 9);
            Stroke(cr,
                   PathOf({{s * a.bustX * 0.5, a.bustY - 28},
                           {s * (a.neckHalf + 24), a.shoulderY - 6}},
                          false),
                   g.apronColor, 5);
        }
    }
    if (g.outer != G::Outer::None) {
        DrawOuterTorso(cr, a, g);
    }
    if (g.belt) {
        // Over outerwear the belt needs 12 more on each side to reach round the coat.
        const double e = TopEase(g.top) + (g.outer != G::Outer::None ? 12 : 0);
        CelFill(cr,
                PathOf({{-a.waistX - e - 4, a.waistY - 8, true},
                        {a.waistX + e + 4, a.waistY - 8, true},
                        {a.waistX + e + 5, a.waistY + 10, true},
                        {-a.waistX - e - 5, a.waistY + 10, true}}),
                Fabric(g.beltColor, 2.4));
        CelFill(cr,
                PathOf({{-14, a.waistY - 12, true},
                        {14, a.waistY - 12, true},
                        {14, a.waistY + 14, true},
                        {-14, a.waistY + 14, true}}),
                Fabric(DollColor::Hex(0xf2c65c), 2));
    }
    if (g.sash) {
        const double e = TopEase(g.top);
        CelFill(cr,
                PathOf({{-a.waistX - e - 4, a.waistY - 50, true},
                        {a.waistX + e + 4, a.waistY - 50, true},
                        {a.waistX + e + 8, a.waistY + 22, true},
                        {-a.waistX - e - 8, a.waistY + 22, true}}),
                Fabric(g.sashColor, 2.6));
        Stroke(cr, PathOf({{-a.waistX - e, a.waistY - 14}, {a.waistX + e, a.waistY - 14}}, false),
               g.sashColor.Lighter(0.5), 4);
    }
    if (g.waistBow) {
        dollpaint::Bow(cr, a.girl ? 0 : 30, a.waistY - 2, 92, g.waistBowColor);
    }
    DrawCollar(cr, a, g);
    DrawNeckwear(cr, a, g);
    // The clasp is the front part of the cape. It is painted here because DrawBack's work is
    // covered by the body.
    if (g.cape) {
        Fill(
            cr, [&](cairo_t* k) { Ellipse(k, 0, a.shoulderY - 4, 14, 12); },
            DollColor::Hex(0xf2c65c));
        Stroke(
            cr, [&](cairo_t* k) { Ellipse(k, 0, a.shoulderY - 4, 14, 12); },
            DollColor::Hex(0x9a7420), 2);
    }
}

// Paints one arm's clothing from the inside out: the top's sleeve, the coat's sleeve, then the
// epaulette. The side is 1 or -1, and each arm needs its own call.
void DrawSleeve(cairo_t* cr, const DollAnatomy& a, const G& g, int side) {
    if (g.top != G::Top::None) {
        const DollColor cuff = g.top == G::Top::Shirt || g.top == G::Top::Blouse
                                   ? g.collarColor
                                   : g.topColor.Shade(0.08);
        // Lace is limited to the puff and bishop kinds, both of which have a cuff to hide the
        // upper edge of the lace.
        const bool lace = g.lace && (g.sleeve == G::Sleeve::Puff || g.sleeve == G::Sleeve::Bishop);
        DrawOneSleeve(cr, a, side, g.sleeve, g.topColor, g.topPattern, g.topInk, cuff, lace);
    }
    if (g.outer != G::Outer::None && g.outer != G::Outer::Vest) {
        // The coat's sleeve kind follows from the outerwear and not from g.sleeve, so a coat over
        // a sleeveless top still has sleeves.
        const G::Sleeve s = g.outer == G::Outer::Robe ? G::Sleeve::Bell : G::Sleeve::Long;
        const DollColor cuff = g.outerTrim.a > 0 ? g.outerTrim : g.outerColor.Shade(0.1);
        // Roomier than whatever is worn under it, so no inner sleeve peeks out.
        DrawOneSleeve(cr, a, side, s, g.outerColor, Pattern::None, g.outerColor, cuff, false, 9);
    }
    if (g.epaulettes) {
        const double x = side * (a.shoulderX + 4);
        const DollColor gold = DollColor::Hex(0xf2c65c);
        CelFill(
            cr, [&](cairo_t* k) { Ellipse(k, x, a.shoulderY + 6, 30, 14); }, Fabric(gold, 2.2));
        // Seven fringe strands hang from the pad, spreading from 8 apart at the top to 9 at the
        // bottom. They are symmetric about x, so no mirroring is needed beyond the side already in
        // x.
        for (int i = -3; i <= 3; ++i) {
            Stroke(cr,
                   PathOf({{x + i * 8, a.shoulderY + 16}, {x + i * 9, a.shoulderY + 40}}, false),
                   gold.Shade(0.2), 3);
        }
    }
}

}  // namespace contentgen::garment
