/*
 * Draws the doll's front and back hair with cairo and registers the numbered styles in the art
 * set. AddHair turns a code into a shape number and a colour; the shape selects a HairDesign, a
 * plain list of pieces, streaks and ties put together by helpers such as Bangs, SideLock and Mass.
 * Closures stored with the skin's layers keep a copy of the design, and DrawHair and DrawShine
 * paint from it later. x = 0 is the middle of the doll, y grows downwards, and a piece added later
 * covers the ones before it.
 */
#include <cmath>
#include <functional>

#include "tools/contentgen/DollArt.h"
#include "tools/contentgen/DollPaint.h"
#include "tools/contentgen/DollPalette.h"
#include "tools/contentgen/DollRandom.h"

namespace contentgen::dollart {

using dollpaint::Ellipse;
using dollpaint::Smooth;
using dollpaint::Taper;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Hair is drawn in neutral greys that the attachment colour tints at run time, so one drawing
// serves every colour of a style. Highlights, shadows on the skin and hair ties are not tinted
// and live in the shine layer above.
struct HairInk {
    // Ink fills these by position, so the order here and the order there must stay the same.
    DollColor top, base, shade, deep, line;
};

// Every tone is the tint multiplied down, with blue reduced least, so the shadows turn cooler as
// they get darker. A white tint gives 0.62, 0.58, 0.76 for the deep tone.
HairInk Ink(const DollColor& tint) {
    return {tint.Mul({0.88, 0.86, 0.93, 1}), tint, tint.Mul({0.78, 0.75, 0.88, 1}),
            tint.Mul({0.62, 0.58, 0.76, 1}), tint.Mul({0.4, 0.34, 0.5, 1})};
}

// One strand from root to tip. bend bows its middle sideways and curl moves its end, both measured
// along the normal of the straight root-to-tip line. For a lock hanging straight down that normal
// points to the viewer's left, so a bend of 10 bows it 10 units left and -10 bows it right.
// Mirrored locks therefore need opposite signs.
struct Lock {
    DollPoint root, tip;
    double width = 40, bend = 0, curl = 0;
    // Ends in a straight cut with two corners instead of one point.
    bool flat = false;
};

// kind decides which fields are read: lock for kLock, points for the other two. A kCurve is an ink
// line drawn on the hair; it has no area, so it adds nothing to the silhouette, the outline or the
// forehead shadow.
struct Piece {
    enum Kind { kLock, kBlob, kCurve } kind = kLock;
    Lock lock;
    std::vector<DollPoint> points;  // blob outline or curve spine
    // Works as a switch: DrawHair treats everything above 0 alike, so 0.5 and 1 look the same.
    double tone = 0;                // 0 lit, 1 the deeper inside of the hair
    double curveWidth = 2.5;
};

// The order of pieces is the paint order. A design depends on the anatomy and the shape number but
// not on the hair colour, which lets styles of different colour share one picture.
struct HairDesign {
    std::vector<Piece> pieces;
    bool band = false;  // the shine band across the crown
    // Height of the centre and the radii of the ellipse the band follows. They matter only when
    // band is set.
    double bandCy = 0, bandRx = 0, bandRy = 0;
    // Start and end of extra highlights, cut off at the hair's silhouette like the band.
    std::vector<std::pair<DollPoint, DollPoint>> streaks;
    bool foreheadShadow = false;
    // Run last in DrawShine and without the silhouette mask, so a bow may stick out beyond the
    // hair.
    std::vector<std::function<void(cairo_t*)>> ties;
};

// --- geometry of one lock -------------------------------------------------------------------

void LockFrame(const Lock& l, double& ux, double& uy, double& nx, double& ny, double& len) {
    // The normal is the direction turned by a quarter: a lock pointing down (0, 1) gets the normal
    // (-1, 0). Mass relies on the same sign when it works out a bend.
    const double dx = l.tip.x - l.root.x, dy = l.tip.y - l.root.y;
    // Keeps the divisions below finite when root and tip coincide.
    len = std::max(1e-6, std::hypot(dx, dy));
    ux = dx / len;
    uy = dy / len;
    nx = -uy;
    ny = ux;
}

// Point on the centre line for t from 0 (root) to 1 (tip). The bend term is a parabola that is
// zero at both ends and full at t = 0.5; the curl term grows with the cube of t. With bend 10 and
// curl 20 the offset is 10 + 2.5 = 12.5 halfway and 20 at the end, so a curled lock ends beside
// its nominal tip.
DollPoint LockCentre(const Lock& l, double t) {
    double ux, uy, nx, ny, len;
    LockFrame(l, ux, uy, nx, ny, len);
    const double off = l.bend * 4 * t * (1 - t) + l.curl * t * t * t;
    return {l.root.x + ux * len * t + nx * off, l.root.y + uy * len * t + ny * off};
}

// Full width at t. The root factor starts at 0.4 and reaches 1 at t = 0.15.
double LockWidth(const Lock& l, double t) {
    // Narrow at the root so a slanted lock never pokes out above the crown.
    const double root = std::min(1.0, 0.4 + t * 4.0);
    // A cut lock keeps 85 percent of its width at the tip, which gives the cut its length.
    if (l.flat) {
        return l.width * (1.0 - 0.15 * t) * root;
    }
    // Falls to zero at the tip: a width of 40 is about 23.8 at t = 0.5. t must not exceed 1,
    // because a negative base with this exponent gives NaN.
    return l.width * std::pow(1.0 - t, 0.75) * root;
}

// Samples the centre line at nine places, steps half the width to either side, and joins the left
// edge going down with the right edge coming back up into one closed loop.
std::vector<DollPoint> LockOutline(const Lock& l) {
    double ux, uy, nx, ny, len;
    LockFrame(l, ux, uy, nx, ny, len);
    constexpr int kSteps = 8;
    std::vector<DollPoint> left, right;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // The normal follows the bent centre line.
        const DollPoint a = LockCentre(l, std::max(0.0, t - 0.02));
        // The clamps make the difference one-sided at root and tip, so t stays within 0 to 1.
        const DollPoint b = LockCentre(l, std::min(1.0, t + 0.02));
        double tx = b.x - a.x, ty = b.y - a.y;
        const double tl = std::max(1e-6, std::hypot(tx, ty));
        const double px = -ty / tl, py = tx / tl;
        const DollPoint c = LockCentre(l, t);
        const double w = LockWidth(l, t) / 2;
        left.push_back({c.x + px * w, c.y + py * w});
        right.push_back({c.x - px * w, c.y - py * w});
    }
    std::vector<DollPoint> out = left;
    if (l.flat) {
        // Both ends of the cut are corners; without the flag the smoothing would round them off.
        out.back().sharp = true;
        right.back().sharp = true;
    } else {
        // At t = 1 the width is zero, so the last left and right points fall together. One sharp
        // point replaces the pair, since a doubled point would disturb the smoothed curve at the
        // tip.
        out.pop_back();
        out.push_back({LockCentre(l, 1).x, LockCentre(l, 1).y, true});
        right.pop_back();
    }
    // Runs backwards from the tip to the root so the loop does not cross itself.
    for (size_t i = right.size(); i-- > 0;) {
        out.push_back(right[i]);
    }
    return out;
}

// Adds the outline to the current path without clearing it, which the shadow band in DrawHair
// needs. A kCurve adds nothing, so filling after it does nothing.
void PiecePath(cairo_t* cr, const Piece& p) {
    if (p.kind == Piece::kLock) {
        Smooth(cr, LockOutline(p.lock), true);
    } else if (p.kind == Piece::kBlob) {
        Smooth(cr, p.points, true);
    }
}

// Fills every piece on its own: the pieces' outlines run either way round, so one path of all of
// them would leave holes where they overlap.
void FillUnion(cairo_t* cr, const HairDesign& d) {
    // Callers fill with opaque black or with the CLEAR operator, so places where several pieces
    // overlap come out the same as places covered once.
    for (const Piece& p : d.pieces) {
        cairo_new_path(cr);
        PiecePath(cr, p);
        cairo_fill(cr);
    }
}

// --- drawing ----------------------------------------------------------------------------------

void DrawHair(cairo_t* cr, const DollAnatomy& a, const HairDesign& d, const DollColor& tint) {
    const HairInk ink = Ink(tint);
    // Shadow the hair casts on the forehead, kept off the hair itself; it takes the hair's tint.
    if (d.foreheadShadow) {
        cairo_save(cr);
        cairo_new_path(cr);
        HeadPath(cr, a);
        cairo_clip(cr);
        // The shadow is built in a group of its own because CLEAR has to erase the hair's shape
        // from the shadow and not from the picture underneath.
        cairo_push_group(cr);
        cairo_save(cr);
        // Moves the copy right and down, so what shows past the real hair is a strip up to 13
        // units deep below the bangs.
        cairo_translate(cr, 4, 13);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        FillUnion(cr, d);
        cairo_restore(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        FillUnion(cr, d);
        // Popping the group also restores the graphics state saved when it was pushed, so the
        // CLEAR operator does not reach the drawing that follows.
        cairo_pattern_t* mask = cairo_pop_group(cr);
        const DollColor shadow = ink.deep.Mix({0.55, 0.3, 0.35, 1}, 0.5);
        // The group is opaque and acts only as a mask; the strength is applied once here, so
        // overlapping locks do not darken the shadow twice.
        cairo_set_source_rgba(cr, shadow.r, shadow.g, shadow.b, 0.26);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
        cairo_restore(cr);
    }
    constexpr double kLine = 3.2;
    // Outline of the union first, then fills on top: one clean silhouette, no seams between locks.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Piece& p : d.pieces) {
        if (p.kind == Piece::kCurve) {
            continue;
        }
        cairo_new_path(cr);
        PiecePath(cr, p);
        ink.line.Set(cr);
        // The stroke is centred on the edge and the fills below cover its inner half, which leaves
        // 3.2 units visible outside.
        cairo_set_line_width(cr, kLine * 2);
        cairo_stroke(cr);
    }
    for (const Piece& p : d.pieces) {
        if (p.kind == Piece::kCurve) {
            continue;
        }
        cairo_new_path(cr);
        PiecePath(cr, p);
        double x0, y0, x1, y1;
        // Has to be read while the piece is still the current path. The box sets the gradient of a
        // blob and the size of the rectangle used for the shadow band.
        cairo_path_extents(cr, &x0, &y0, &x1, &y1);
        const DollColor from = p.tone > 0 ? ink.deep : ink.top;
        const DollColor to = p.tone > 0 ? ink.deep.Mix(ink.shade, 0.5) : ink.base;
        cairo_pattern_t* g;
        // A lock is shaded along its own direction, so slanted locks keep their dark root; a blob
        // is shaded from top to bottom. In both the change is finished at 0.7 of the way.
        if (p.kind == Piece::kLock) {
            g = cairo_pattern_create_linear(p.lock.root.x, p.lock.root.y, p.lock.tip.x,
                                            p.lock.tip.y);
        } else {
            g = cairo_pattern_create_linear(0, y0, 0, y1);
        }
        cairo_pattern_add_color_stop_rgb(g, 0, from.r, from.g, from.b);
        cairo_pattern_add_color_stop_rgb(g, 0.7, to.r, to.g, to.b);
        cairo_pattern_add_color_stop_rgb(g, 1, to.r, to.g, to.b);
        cairo_set_source(cr, g);
        // The path is kept because the clip below uses it again.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        // Shadow band on the side away from the light.
        cairo_save(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        // With the even-odd rule this rectangle and the shifted outline inside it fill everything
        // except the shifted shape. Clipped to the piece, that leaves a crescent up to 9 units
        // wide on the right and 6 along the bottom. The winding rule would not do, as outlines run
        // either way round and the hole could be filled. The 50 units of margin keep the shifted
        // outline inside the rectangle.
        cairo_rectangle(cr, x0 - 50, y0 - 50, x1 - x0 + 100, y1 - y0 + 100);
        cairo_save(cr);
        cairo_translate(cr, -9, -6);
        // The shift applies while the path is being built; the path keeps its place after the
        // restore below.
        PiecePath(cr, p);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        (p.tone > 0 ? ink.deep : ink.shade).Set(cr);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_restore(cr);
    }
    // Strand lines towards the tips.
    for (const Piece& p : d.pieces) {
        // Curves are drawn in this last pass, above all the fills, so the lines of a bun stay
        // visible whatever was added after them.
        if (p.kind == Piece::kCurve) {
            cairo_new_path(cr);
            Smooth(cr, p.points, false);
            ink.line.Alpha(0.8).Set(cr);
            cairo_set_line_width(cr, p.curveWidth);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            continue;
        }
        // Narrow locks have no room for strand lines. The lock that Ahoge adds is 16 wide and
        // stays plain.
        if (p.kind != Piece::kLock || p.lock.width < 18) {
            continue;
        }
        const Lock& l = p.lock;
        // Fractions of the local width to either side of the centre line. The edge lies at 0.5, so
        // both lines stay inside the lock and draw together as it narrows.
        for (double f : {-0.22, 0.2}) {
            std::vector<DollPoint> spine;
            for (int i = 0; i <= 4; ++i) {
                // Runs from 0.42 to 0.92 of the length, so the lines leave the crown clear and
                // stop short of the tip.
                const double t = 0.42 + 0.5 * i / 4.0;
                const DollPoint c = LockCentre(l, t);
                const DollPoint c2 = LockCentre(l, std::min(1.0, t + 0.02));
                double tx = c2.x - c.x, ty = c2.y - c.y;
                const double tl = std::max(1e-6, std::hypot(tx, ty));
                const double w = LockWidth(l, t) * f;
                spine.push_back({c.x - ty / tl * w, c.y + tx / tl * w});
            }
            cairo_new_path(cr);
            Taper(cr, spine, 2.6, 0);
            ink.line.Alpha(0.55).Set(cr);
            cairo_fill(cr);
        }
    }
}

// Weighted brightness of the tint; the weights add up to 1. A tint of 0.8, 0.6, 0.4 gives 0.24 +
// 0.354 + 0.044 = 0.638 and counts as light, a mid grey of 0.5 does not.
bool IsLightHair(const DollColor& tint) {
    return 0.3 * tint.r + 0.59 * tint.g + 0.11 * tint.b > 0.6;
}

// Light hair takes a white shine, darker hair a light shade of its own colour, so a darker
// colour has a shine picture of its own (it is small: the crown band and a few streaks).
std::string ShineKey(const DollColor& tint) {
    // The key has to tell apart whatever DrawShine paints differently. Light tints all get the
    // same white and can share a key, while a dark tint is part of its own shine colour.
    return IsLightHair(tint) ? std::string("ShineLight") : "Shine" + tint.ToHex().substr(0, 6);
}

void DrawShine(cairo_t* cr, const HairDesign& d, const DollColor& tint) {
    // Highlights are painted into a group and masked by the hair's silhouette.
    cairo_push_group(cr);
    // Has to use the same test as ShineKey, or different pictures would end up under one name.
    const DollColor shine = IsLightHair(tint) ? DollColor{1, 1, 1, 0.62}
                                              : tint.Mix({1, 0.97, 0.95, 1}, 0.55).Alpha(0.6);
    if (d.band) {
        cairo_new_path(cr);
        std::vector<DollPoint> upper, lower;
        constexpr int kTeeth = 14;
        for (int i = 0; i <= kTeeth; ++i) {
            // Sweeps from 1.12 to 1.88 pi, from the left over the top to the right. At i = 7 the
            // angle is 1.5 pi, which puts x at 0 and y at bandCy - bandRy.
            const double ang = kPi * (1.12 + 0.76 * i / kTeeth);
            const double x = std::cos(ang) * d.bandRx, y = d.bandCy + std::sin(ang) * d.bandRy;
            // Lets the upper edge wander between 5 and 13 units above the arc so it does not look
            // ruled.
            const double up = 9 + 4 * std::sin(i * 1.7);
            upper.push_back({x, y - up});
            // Even steps reach 14 units down and odd steps 2, which makes the zigzag of the lower
            // edge. With 14 steps both ends fall on a long tooth.
            const double down = (i % 2 == 0) ? 14 : 2;
            lower.push_back({x * 1.02, y + down, true});
        }
        std::vector<DollPoint> band = upper;
        // The lower edge is added from right to left to close the band into one loop.
        for (size_t i = lower.size(); i-- > 0;) {
            band.push_back(lower[i]);
        }
        Smooth(cr, band, true, 0.6);
        shine.Set(cr);
        cairo_fill(cr);
    }
    for (const auto& [s, e] : d.streaks) {
        cairo_new_path(cr);
        // The two points at a third and two thirds of the way lie on the straight line from s to
        // e, so a streak is straight.
        Taper(cr,
              {s,
               {(s.x * 2 + e.x) / 3, (s.y * 2 + e.y) / 3},
               {(s.x + e.x * 2) / 3, (s.y + e.y * 2) / 3},
               e},
              11, 0);
        shine.Alpha(shine.a * 0.75).Set(cr);
        cairo_fill(cr);
    }
    cairo_pattern_t* highlights = cairo_pop_group(cr);
    // The silhouette is filled into a second group and used as a mask, which trims band and
    // streaks to the hair. Both patterns returned by the pops belong to this function and are
    // released below.
    cairo_push_group(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    FillUnion(cr, d);
    cairo_pattern_t* silhouette = cairo_pop_group(cr);
    cairo_set_source(cr, highlights);
    cairo_mask(cr, silhouette);
    cairo_pattern_destroy(highlights);
    cairo_pattern_destroy(silhouette);
    for (const auto& tie : d.ties) {
        cairo_save(cr);
        tie(cr);
        cairo_restore(cr);
    }
}

// --- building blocks --------------------------------------------------------------------------

struct Head {
    // Measurements the builders share: half width of the cranium, height of the crown, centre
    // height and half height. The x position is left out because the head sits on x = 0.
    double R, top, cy, ry;
    explicit Head(const DollAnatomy& a)
        : R(a.craniumRx), top(a.headCy - a.craniumRy), cy(a.headCy), ry(a.craniumRy) {}
};

Piece Blob(std::vector<DollPoint> pts, double tone = 0) {
    Piece p;
    p.kind = Piece::kBlob;
    p.points = std::move(pts);
    p.tone = tone;
    return p;
}

Piece LockPiece(DollPoint root, DollPoint tip, double width, double bend = 0, double curl = 0,
                bool flat = false, double tone = 0) {
    Piece p;
    // Filled by position; a field added to Lock has to go at the end or be added here too.
    p.lock = {root, tip, width, bend, curl, flat};
    p.tone = tone;
    return p;
}

Piece Curve(std::vector<DollPoint> pts, double width = 2.5) {
    Piece p;
    p.kind = Piece::kCurve;
    p.points = std::move(pts);
    p.curveWidth = width;
    return p;
}

// The end point is not repeated, since the outline is closed when drawn. rot is in radians and
// turns clockwise on screen for positive values.
std::vector<DollPoint> EllipsePoints(double cx, double cy, double rx, double ry, double rot = 0,
                                     int n = 10) {
    std::vector<DollPoint> pts;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        const double x = std::cos(t) * rx, y = std::sin(t) * ry;
        pts.push_back({cx + x * std::cos(rot) - y * std::sin(rot),
                       cy + x * std::sin(rot) + y * std::cos(rot)});
    }
    return pts;
}

// The hair over the crown; its lower edge is the hairline hidden under the bangs.
Piece Cap(const Head& h, double vol, double spikes = 0, int spikeCount = 0, double hairline = 64) {
    // Only the right half is listed, from the crown down the side and back along the hairline to
    // the middle; Symmetric supplies the other half. vol is how far the hair stands off the skull,
    // and hairline how far below the crown the edge lies in the middle, so a smaller value bares
    // more forehead.
    std::vector<DollPoint> right;
    right.push_back({0, h.top - vol});
    if (spikeCount > 0) {
        for (int i = 1; i <= spikeCount; ++i) {
            // Angles start just right of the top at 1.5 pi. With five spikes they run from about
            // 1.58 to 1.88 pi, and dividing by spikeCount + 0.5 keeps the last one above the side
            // points that follow.
            const double ang = kPi * (1.5 + 0.42 * i / (spikeCount + 0.5));
            // Odd spikes get the full reach and even ones 0.6 of it: with spikes = 16 that is 16
            // and 9.6 units beyond the hair.
            const double r0 = h.R + vol, r1 = r0 + spikes * (i % 2 ? 1.0 : 0.6);
            const double am = ang - 0.1;
            // The valley before each spike, 0.1 radian back and on the plain hair surface. Without
            // it neighbouring spikes would merge into a bulge.
            right.push_back({std::cos(am) * r0, h.cy + std::sin(am) * (h.ry + vol)});
            right.push_back(
                {std::cos(ang) * r1, h.cy + std::sin(ang) * (h.ry + vol + spikes * 0.6), true});
        }
    } else {
        right.push_back({h.R * 0.56, h.top - vol * 0.8 + h.ry * 0.16});
        right.push_back({h.R * 0.9 + vol * 0.6, h.top + h.ry * 0.48});
    }
    right.push_back({h.R + vol * 0.9, h.cy - 24});
    // Lowest corner of the cap beside the temple; from here the outline turns back inwards along
    // the hairline.
    right.push_back({h.R * 0.98 + vol * 0.2, h.cy + 14, true});
    right.push_back({h.R * 0.8, h.cy - 16});
    right.push_back({h.R * 0.45, h.top + hairline + 10});
    right.push_back({0, h.top + hairline});
    return Blob(dollpaint::Symmetric(right));
}

// Settings for one row of bangs. The front styles change a shared instance and then pass it to
// Bangs, so a field they leave alone keeps the value set before the switch.
struct BangSpec {
    int n = 7;
    double tipY = 0;   // absolute y of the tips
    double sweep = 0;  // -1..1: the bangs lean towards the viewer's left or right
    double dip = 0;    // > 0 longer in the middle, < 0 longer at the sides
    // Lock width measured in gaps between neighbouring tips; above 1 the locks overlap.
    double widthK = 1.5;
    // Positive values carry the tips away from the middle on both sides, negative values towards
    // it.
    double curl = 0;
    double jitter = 0;  // random length differences
    bool flat = false;
    double spread = 0.92;  // how far the tips reach to the sides (of the cranium's half width)
    double part = 0;       // > 0: a centre part, the locks fall away from the middle
    uint64_t seed = 1;
};

// Places n locks side by side, with u running from -1 at the left to 1 at the right, then adds
// them in an order that decides which lock covers which. The roots crowd together near the crown
// while the tips spread over the forehead.
void Bangs(HairDesign& d, const Head& h, const BangSpec& b) {
    DollRandom rng(b.seed);
    std::vector<Piece> locks;
    for (int i = 0; i < b.n; ++i) {
        // The test for a single lock avoids dividing by zero and puts it in the middle.
        const double u = b.n == 1 ? 0 : -1 + 2.0 * i / (b.n - 1);
        // The factor 1 - u * u is 1 in the middle and 0 at the outer locks, so a sweep moves the
        // middle tips most and leaves the outer ones in place. The roots shift the opposite way,
        // which adds to the slant.
        double tipX = u * h.R * b.spread + b.sweep * h.R * 0.22 * (1 - u * u);
        double ty = b.tipY + b.dip * (1 - u * u) + rng.Range(-1, 1) * b.jitter;
        double rootX = u * h.R * 0.3 - b.sweep * h.R * 0.35;
        double rootY = h.top + 6 + std::abs(u) * 18;
        // A part replaces the root and tip positions, so sweep no longer affects them and spread
        // only sets the width. Locks near the middle are raised: with part = 26 the lock at u =
        // 0.2 ends 20.8 units higher. An even n suits this, because a lock at u = 0 would fall to
        // the right side.
        if (b.part > 0) {
            rootX = (u < 0 ? -1 : 1) * 8 + u * h.R * 0.15;
            rootY = h.top + 14;
            tipX = u * h.R * (0.4 + 0.55 * std::abs(u));
            ty += -b.part * (1 - std::abs(u));
        }
        // With n = 7, spread 0.92 and widthK 1.5 a lock is 0.46 of h.R wide while the tips stand
        // about 0.31 apart.
        const double width = 2 * h.R * b.spread / std::max(1, b.n - 1) * b.widthK;
        // The sign makes the locks on both sides bow outwards; a sweep adds the same bow to the
        // whole row.
        const double bend = -u * 16 - b.sweep * 22;
        Piece p =
            LockPiece({rootX, rootY}, {tipX, ty}, width, bend, b.curl * (u < 0 ? 1 : -1), b.flat);
        locks.push_back(p);
    }
    // Draw from the sides inwards, or against the sweep, so the leading locks lie on top.
    std::vector<int> order;
    if (b.sweep > 0.2) {
        for (int i = 0; i < b.n; ++i) {
            order.push_back(i);
        }
    } else if (b.sweep < -0.2) {
        for (int i = b.n - 1; i >= 0; --i) {
            order.push_back(i);
        }
    } else {
        // Takes pairs from the outside in: for n = 7 the order is 0, 6, 1, 5, 2, 4, 3. The test
        // below keeps the middle lock of an odd row from being added twice.
        for (int i = 0; i < (b.n + 1) / 2; ++i) {
            order.push_back(i);
            if (b.n - 1 - i != i) {
                order.push_back(b.n - 1 - i);
            }
        }
    }
    for (int i : order) {
        d.pieces.push_back(locks[static_cast<size_t>(i)]);
    }
}

enum class SideKind { Straight, Inward, Outward, Wavy, Braid, Ringlet, Flat };

// Hangs hair from one temple down to about endY. side is -1 or 1 and is multiplied into positions
// and bends, so a call with the other sign gives the mirrored fall. reach moves the lower end
// outwards.
void SideLock(HairDesign& d, const Head& h, int side, double endY, double width, SideKind kind,
              double reach = 0) {
    const double s = side;
    const DollPoint root{s * h.R * 0.86, h.cy - h.ry * 0.55};
    const DollPoint tip{s * (h.R * 0.96 + reach), endY};
    // Applies to every kind, so a width of 40 passed in is drawn from 50.
    width *= 1.25;
    switch (kind) {
        case SideKind::Braid: {
            // Overlapping plaits down from the temple.
            const double len = endY - root.y;
            // One plait for about every 44 units, and at least three: a length of 300 gives six.
            const int segs = std::max(3, static_cast<int>(len / 44));
            // A plain lock that joins the first plait to the temple.
            d.pieces.push_back(LockPiece(root, {s * (h.R * 0.9), root.y + 80}, width * 1.1, 0));
            for (int i = 0; i < segs; ++i) {
                const double t = (i + 0.5) / segs;
                const double y = root.y + 60 + (len - 40) * t;
                const double x = s * (h.R * 0.88 + reach * t);
                const double w = width * (0.62 - 0.16 * t);
                // The half height of 0.62 of a segment exceeds half the spacing, so the plaits
                // overlap, and the alternating tilt makes the woven look.
                d.pieces.push_back(
                    Blob(EllipsePoints(x, y, w, len / segs * 0.62, (i % 2 ? 0.45 : -0.45), 10)));
            }
            d.pieces.push_back(
                LockPiece({tip.x, endY + 10}, {tip.x + s * 6, endY + 46}, width * 0.6));
            break;
        }
        case SideKind::Ringlet: {
            const double len = endY - root.y;
            d.pieces.push_back(
                LockPiece(root, {s * (h.R * 0.95), root.y + len * 0.45}, width, -s * 8));
            const int segs = 5;
            for (int i = 0; i < segs; ++i) {
                const double t = (i + 0.5) / segs;
                // The coils start at about 0.41 of the length, above the end of the lock at 0.45,
                // so the join is covered.
                const double y = root.y + len * (0.35 + 0.62 * t);
                const double w = width * (0.75 - 0.35 * t);
                d.pieces.push_back(Blob(
                    EllipsePoints(s * (h.R * 0.95 + reach * t), y, w, len * 0.09, s * 0.3, 10)));
            }
            break;
        }
        case SideKind::Inward:
            // With s in both terms the lock curves towards the neck on either side; Outward flips
            // the sign of the curl alone.
            d.pieces.push_back(LockPiece(root, tip, width, s * 10, s * 26));
            break;
        case SideKind::Outward:
            d.pieces.push_back(LockPiece(root, tip, width, s * 6, -s * 30));
            break;
        case SideKind::Wavy:
            // Two locks bowed opposite ways form the wave. The second starts 30 units above the
            // end of the first and hides its pointed tip.
            d.pieces.push_back(LockPiece(root, {tip.x, (root.y + endY) / 2}, width, -s * 14));
            d.pieces.push_back(
                LockPiece({tip.x - s * 6, (root.y + endY) / 2 - 30}, tip, width * 0.8, s * 16));
            break;
        case SideKind::Flat:
            d.pieces.push_back(LockPiece(root, tip, width, 0, 0, true));
            break;
        case SideKind::Straight:
            d.pieces.push_back(LockPiece(root, tip, width, s * 4));
            break;
    }
}

// A thin lock standing 70 units above the crown. The sign of lean picks the side it falls to.
void Ahoge(HairDesign& d, const Head& h, double lean) {
    d.pieces.push_back(
        LockPiece({lean * 10, h.top + 10}, {lean * 50, h.top - 70}, 16, lean * 26, lean * -20));
}

void Tie(HairDesign& d, double x, double y, double r, const DollColor& c, bool bow = false) {
    // Captures by value because the closure runs long after this call, when the arguments are
    // gone. The inner lambdas take references to those copies.
    d.ties.push_back([=](cairo_t* cr) {
        if (bow) {
            dollpaint::Bow(cr, x, y, r * 3.2, c);
            return;
        }
        DollCel cel = dollpaint::Cel(c, 2.4);
        dollpaint::CelFill(
            cr, [&](cairo_t* k) { Ellipse(k, x, y, r, r * 0.8); }, cel);
        dollpaint::Stroke(
            cr,
            [&](cairo_t* k) {
                Smooth(k,
                       {{x - r * 0.6, y - r * 0.2}, {x, y + r * 0.2}, {x + r * 0.6, y - r * 0.2}},
                       false);
            },
            cel.line.Alpha(0.6), 1.8);
    });
}

// --- front styles -----------------------------------------------------------------------------

HairDesign FrontGirl(const DollAnatomy& a, int shape) {
    // Each case adds the cap first, then the side locks, then the bangs, so the bangs cover the
    // cap's hairline and the roots of the side locks.
    const Head h(a);
    HairDesign d;
    d.band = true;
    d.bandCy = h.cy - 4;
    d.bandRx = h.R + 6;
    d.bandRy = h.ry * 0.78;
    d.foreheadShadow = true;
    const double brow = a.browY;
    BangSpec b;
    b.tipY = brow + 8;
    // Tied to the shape number, so codes that share a shape also share the same uneven bangs. The
    // boys start at 300 and get other numbers.
    b.seed = 100 + static_cast<uint64_t>(shape);
    double vol = 20;
    auto sides = [&](double endY, double width, SideKind kind, double reach = 0) {
        SideLock(d, h, -1, endY, width, kind, reach);
        SideLock(d, h, 1, endY, width, kind, reach);
    };
    switch (shape) {
        case 0:  // soft straight bangs, long side locks
            d.pieces.push_back(Cap(h, vol));
            sides(a.shoulderY + 40, 44, SideKind::Inward, 6);
            b.n = 7;
            b.dip = 10;
            b.widthK = 1.55;
            Bangs(d, h, b);
            break;
        case 1:  // swept to the viewer's right
            d.pieces.push_back(Cap(h, 22));
            SideLock(d, h, -1, a.chinY + 10, 42, SideKind::Straight);
            SideLock(d, h, 1, a.jawY - 20, 40, SideKind::Outward);
            b.n = 6;
            b.sweep = 1;
            b.dip = -6;
            b.widthK = 1.7;
            b.tipY = brow + 2;
            Bangs(d, h, b);
            break;
        case 2:  // curtain bangs from a centre part
            d.pieces.push_back(Cap(h, 18));
            sides(a.chinY + 20, 40, SideKind::Straight, 4);
            b.n = 6;
            // Lifts the middle while the outermost locks keep tipY, which opens the curtain.
            b.part = 26;
            b.tipY = a.eyeY - 30;
            b.widthK = 1.8;
            b.spread = 1.0;
            Bangs(d, h, b);
            break;
        case 3:  // choppy, many thin points
            d.pieces.push_back(Cap(h, 24));
            sides(a.jawY, 34, SideKind::Straight, 10);
            sides(a.chinY + 30, 28, SideKind::Outward, 24);
            b.n = 9;
            // Tips land up to 14 units above or below brow + 12, that is from brow - 2 to brow +
            // 26.
            b.jitter = 14;
            b.widthK = 1.7;
            b.tipY = brow + 12;
            Bangs(d, h, b);
            break;
        case 4:  // wispy, see-through
            // A hairline of 52 instead of 64 sits higher, as these thin bangs leave gaps.
            d.pieces.push_back(Cap(h, 16, 0, 0, 52));
            sides(a.shoulderY + 10, 26, SideKind::Straight, 2);
            b.n = 5;
            b.widthK = 0.9;
            b.dip = 8;
            Bangs(d, h, b);
            break;
        case 5:  // bangs with a lively ahoge
            d.pieces.push_back(Cap(h, 20));
            sides(a.jawY - 8, 42, SideKind::Inward);
            b.n = 5;
            b.widthK = 1.5;
            b.dip = 12;
            Bangs(d, h, b);
            Ahoge(d, h, 1);
            break;
        case 6:  // fluffy waves
            d.pieces.push_back(Cap(h, 30));
            sides(a.shoulderY, 46, SideKind::Wavy, 14);
            b.n = 6;
            b.curl = 16;
            b.widthK = 1.6;
            b.tipY = brow + 4;
            Bangs(d, h, b);
            break;
        case 7:  // bob frame: side locks curving in at the jaw
            d.pieces.push_back(Cap(h, 24));
            sides(a.jawY + 18, 58, SideKind::Inward, 4);
            b.n = 7;
            b.widthK = 1.5;
            Bangs(d, h, b);
            break;
        case 8:  // one long side lock
            d.pieces.push_back(Cap(h, 20));
            SideLock(d, h, -1, a.jawY - 30, 36, SideKind::Straight);
            SideLock(d, h, 1, a.waistY + 20, 48, SideKind::Wavy, 20);
            b.n = 6;
            b.sweep = -1;
            b.widthK = 1.7;
            b.tipY = brow + 4;
            Bangs(d, h, b);
            break;
        case 9:  // forehead free, two loose strands
            d.pieces.push_back(Cap(h, 18, 0, 0, 30));
            sides(a.chinY + 10, 30, SideKind::Straight, 6);
            d.pieces.push_back(
                LockPiece({-h.R * 0.3, h.top + 20}, {-h.R * 0.5, a.eyeY - 40}, 22, 18, 10));
            d.pieces.push_back(
                LockPiece({h.R * 0.3, h.top + 20}, {h.R * 0.55, a.eyeY - 44}, 20, -18, -10));
            // Without bangs a shadow strip along the hairline would darken the bare forehead.
            d.foreheadShadow = false;
            break;
        case 10:  // braided side locks
            d.pieces.push_back(Cap(h, 20));
            sides(a.shoulderY + 60, 40, SideKind::Braid, 6);
            b.n = 7;
            b.widthK = 1.5;
            b.dip = 6;
            Bangs(d, h, b);
            break;
        case 11:  // three big locks, an M
            d.pieces.push_back(Cap(h, 22));
            sides(a.chinY, 40, SideKind::Straight, 6);
            b.n = 3;
            b.widthK = 1.15;
            b.dip = 14;
            b.spread = 0.8;
            b.tipY = brow + 4;
            Bangs(d, h, b);
            break;
        case 12:  // blunt cut with straight-cut side locks
            d.pieces.push_back(Cap(h, 18));
            sides(a.chinY + 6, 42, SideKind::Flat, 2);
            b.n = 8;
            b.flat = true;
            b.widthK = 1.25;
            b.tipY = brow + 4;
            Bangs(d, h, b);
            break;
        case 13:  // ringlets
            d.pieces.push_back(Cap(h, 24));
            sides(a.shoulderY + 20, 52, SideKind::Ringlet, 8);
            b.n = 6;
            b.widthK = 1.6;
            b.curl = 8;
            Bangs(d, h, b);
            break;
        case 14:  // zigzag points
            d.pieces.push_back(Cap(h, 20));
            sides(a.jawY - 10, 34, SideKind::Outward, 10);
            b.n = 10;
            b.widthK = 1.6;
            b.jitter = 20;
            b.tipY = brow + 6;
            Bangs(d, h, b);
            break;
        case 15:  // layered, tips flicking out
            d.pieces.push_back(Cap(h, 26));
            sides(a.shoulderY + 30, 40, SideKind::Outward, 26);
            b.n = 7;
            b.widthK = 1.5;
            b.curl = -14;
            Bangs(d, h, b);
            break;
        case 16:  // messy crown
            // Five spikes on each side, since the cap is mirrored.
            d.pieces.push_back(Cap(h, 22, 16, 5));
            sides(a.jawY, 36, SideKind::Wavy, 8);
            b.n = 8;
            b.jitter = 12;
            b.widthK = 1.6;
            Bangs(d, h, b);
            break;
        // Reached by shape 17, the last of the 18 that AddHair counts for girls. A new case needs
        // that count raised as well.
        default:  // short rounded bowl
            d.pieces.push_back(Cap(h, 26));
            sides(a.cheekY + 40, 46, SideKind::Inward, 2);
            b.n = 9;
            b.widthK = 1.45;
            b.tipY = brow - 6;
            b.dip = 4;
            Bangs(d, h, b);
            break;
    }
    return d;
}

// Built like FrontGirl from the same blocks, but most side locks end near the ear and several caps
// carry spikes.
HairDesign FrontBoy(const DollAnatomy& a, int shape) {
    const Head h(a);
    HairDesign d;
    d.band = true;
    d.bandCy = h.cy - 2;
    d.bandRx = h.R + 6;
    d.bandRy = h.ry * 0.8;
    d.foreheadShadow = true;
    const double brow = a.browY;
    BangSpec b;
    b.tipY = brow + 10;
    b.seed = 300 + static_cast<uint64_t>(shape);
    auto sides = [&](double endY, double width, SideKind kind, double reach = 0) {
        SideLock(d, h, -1, endY, width, kind, reach);
        SideLock(d, h, 1, endY, width, kind, reach);
    };
    const double ear = a.earY;
    switch (shape) {
        case 0:  // tidy messy
            d.pieces.push_back(Cap(h, 20, 12, 6));
            sides(ear + 10, 36, SideKind::Straight, 6);
            b.n = 6;
            b.jitter = 10;
            b.widthK = 1.7;
            Bangs(d, h, b);
            break;
        case 1:  // swept
            d.pieces.push_back(Cap(h, 18));
            sides(ear - 6, 34, SideKind::Straight, 4);
            b.n = 5;
            b.sweep = 1;
            b.widthK = 1.8;
            b.tipY = brow + 6;
            b.dip = -8;
            Bangs(d, h, b);
            break;
        case 2:  // centre part
            d.pieces.push_back(Cap(h, 18));
            sides(a.jawY - 10, 34, SideKind::Straight, 4);
            b.n = 6;
            b.part = 22;
            b.tipY = a.eyeY - 26;
            b.widthK = 1.8;
            b.spread = 1.0;
            Bangs(d, h, b);
            break;
        case 3:  // spiky
            d.pieces.push_back(Cap(h, 22, 30, 6));
            sides(ear + 20, 30, SideKind::Outward, 20);
            b.n = 7;
            b.jitter = 16;
            b.widthK = 1.8;
            Bangs(d, h, b);
            break;
        case 4:  // short neat
            d.pieces.push_back(Cap(h, 12));
            sides(ear - 20, 30, SideKind::Straight, 0);
            b.n = 8;
            b.widthK = 1.5;
            // y grows downwards, so subtracting ends the bangs above the brow.
            b.tipY = brow - 22;
            Bangs(d, h, b);
            break;
        case 5:  // fluffy curls
            d.pieces.push_back(Cap(h, 28, 10, 5));
            sides(ear + 20, 40, SideKind::Wavy, 8);
            b.n = 6;
            b.curl = 14;
            b.widthK = 1.7;
            b.tipY = brow + 2;
            Bangs(d, h, b);
            break;
        case 6:  // long bangs
            d.pieces.push_back(Cap(h, 20));
            sides(a.chinY - 10, 36, SideKind::Straight, 4);
            b.n = 7;
            b.widthK = 1.6;
            b.tipY = brow + 20;
            b.jitter = 8;
            Bangs(d, h, b);
            break;
        case 7:  // slicked back
            d.pieces.push_back(Cap(h, 22, 0, 0, 24));
            sides(ear - 10, 32, SideKind::Straight, 2);
            d.pieces.push_back(
                LockPiece({h.R * 0.2, h.top + 14}, {h.R * 0.34, a.browY - 10}, 18, -12, -14));
            d.foreheadShadow = false;
            break;
        case 8:  // undercut with a heavy sweep
            // No side locks here; the low volume keeps the sides close to the head under the
            // sweep.
            d.pieces.push_back(Cap(h, 10));
            b.n = 5;
            b.sweep = -1;
            b.widthK = 2.0;
            b.tipY = brow + 14;
            b.dip = -10;
            Bangs(d, h, b);
            break;
        case 9:  // wolfish
            d.pieces.push_back(Cap(h, 24, 12, 4));
            sides(a.chinY + 20, 26, SideKind::Straight, 10);
            b.n = 7;
            b.jitter = 14;
            b.widthK = 1.8;
            Bangs(d, h, b);
            break;
        case 10:  // ahoge
            d.pieces.push_back(Cap(h, 18));
            sides(ear + 6, 34, SideKind::Inward, 2);
            b.n = 6;
            b.jitter = 8;
            b.widthK = 1.7;
            Bangs(d, h, b);
            Ahoge(d, h, -1);
            break;
        case 11:  // mushroom bowl
            d.pieces.push_back(Cap(h, 30));
            sides(ear + 10, 44, SideKind::Flat, 4);
            b.n = 10;
            b.flat = true;
            b.widthK = 1.3;
            b.tipY = brow + 2;
            Bangs(d, h, b);
            break;
        case 12:  // spikes standing up
            // The highest spike value of the boys' caps: odd spikes reach 44 units beyond the
            // hair, even ones 26.4.
            d.pieces.push_back(Cap(h, 16, 44, 7));
            sides(ear - 14, 28, SideKind::Outward, 12);
            b.n = 5;
            b.widthK = 1.6;
            b.tipY = brow - 20;
            b.jitter = 8;
            Bangs(d, h, b);
            break;
        case 13:  // soft waves
            d.pieces.push_back(Cap(h, 24));
            sides(ear + 14, 38, SideKind::Wavy, 6);
            b.n = 5;
            b.curl = 18;
            b.widthK = 1.8;
            Bangs(d, h, b);
            break;
        default:  // long side locks
            d.pieces.push_back(Cap(h, 20));
            sides(a.shoulderY - 10, 36, SideKind::Straight, 8);
            b.n = 6;
            b.widthK = 1.7;
            b.jitter = 8;
            Bangs(d, h, b);
            break;
    }
    return d;
}

// --- back styles ------------------------------------------------------------------------------

// The mass of hair behind the head: from the crown down to endY, `spread` wide at the bottom,
// finished with `tips` pointed locks.
void Mass(HairDesign& d, const DollAnatomy& a, double endY, double spread, int tips,
          double wave = 0, double flip = 0, bool flat = false, double vol = 34) {
    // A dark blob is laid down first and pointed locks are hung over it, so gaps between the locks
    // show the inside of the hair and not the background.
    const Head h(a);
    const double topY = h.top - 8;
    // The dark inside around the neck.
    std::vector<DollPoint> right = {
        {0, topY},
        {h.R * 0.7, topY + 12},
        {h.R + vol, h.cy - 20},
        {std::max(h.R + vol * 0.6, spread), std::min(endY - 60, h.cy + 180)},
        {spread, endY - 40},
        {spread * 0.4, endY - 20},
        {0, endY - 20},
    };
    // The blob stops at endY - 20, which is also the highest place a lock's tip is put, so its
    // edge stays behind the locks.
    d.pieces.push_back(Blob(dollpaint::Symmetric(right), 1));
    // Seeded from the length and the number of tips, so a design rebuilt for another code gets the
    // same uneven ends.
    DollRandom rng(static_cast<uint64_t>(std::abs(endY)) + static_cast<uint64_t>(tips) * 7);
    for (int i = 0; i < tips; ++i) {
        const double u = tips == 1 ? 0 : -1 + 2.0 * i / (tips - 1);
        const double side = u < 0 ? -1 : 1;
        const double rootX = u * h.R * 0.75;
        const double rootY = topY + 30 + std::abs(u) * 40;
        // flip works twice, here on the nominal tip and again as curl below. With flip = 40 the
        // outermost lock ends about 80 units further out; negative values tuck the ends in.
        const double tipX = u * spread + side * flip * std::abs(u);
        const double tipY = endY + rng.Range(-14, 14) - (1 - std::abs(u)) * 6;
        // Neighbouring locks overlap by more than half, up to 90 units wide. A spread of 180 with
        // 9 tips gives 360 / 8 * 1.6 + 10 = 82.
        const double width = std::min(90.0, (2 * spread) / std::max(1, tips - 1) * 1.6 + 10);
        // Outer locks swell to the hair's volume beside the head, halfway down.
        const double targetX = side * std::max(0.0, h.R + vol - 0.3 * width) * std::abs(u);
        const double midX = (rootX + tipX) / 2;
        const double len = std::max(1.0, std::hypot(tipX - rootX, tipY - rootY));
        // The same normal as in LockFrame, close to -1 for a hanging lock. The tips must lie well
        // below the roots, because the bend below is divided by this value.
        const double nx = -(tipY - rootY) / len;
        double bend = 0;
        // Bends a lock only if its middle would lie too far in; one that is already wide enough
        // keeps its line.
        if (side * (targetX - midX) > 0) {
            // Turns a distance in x into a bend. With the middle at 146 and the target at 159 the
            // outermost right lock gets about -13, which moves it 13 units out. The factor reduces
            // this towards the middle of the head.
            bend = (targetX - midX) / nx * std::abs(u);
        }
        // wave bends neighbouring locks in opposite directions, and the locks near the middle take
        // the dark tone.
        d.pieces.push_back(LockPiece({rootX, rootY}, {tipX, tipY}, width,
                                     bend + wave * (i % 2 ? 1 : -1), -side * flip, flat,
                                     std::abs(u) < 0.35 ? 1 : 0));
    }
}

// Three overlapping locks of falling width that end at different heights, so the tail has a
// layered end. s follows from where the tip lies, so the same call works on both sides.
void Tail(HairDesign& d, DollPoint root, DollPoint tip, double width, double swing) {
    const double s = tip.x >= root.x ? 1 : -1;
    // Curl is opposite in sign to bend, so the end swings back against the bow.
    d.pieces.push_back(LockPiece(root, tip, width, s * swing, -s * swing * 0.6));
    d.pieces.push_back(LockPiece({root.x + s * 6, root.y + 10}, {tip.x - s * 30, tip.y - 50},
                                 width * 0.7, s * swing * 0.8, s * 10));
    d.pieces.push_back(LockPiece({root.x, root.y + 4}, {tip.x + s * 22, tip.y - 120}, width * 0.55,
                                 s * swing * 1.1, -s * 20));
    d.streaks.push_back({{root.x + s * 10, root.y + 30},
                         {(root.x + tip.x) / 2 + s * swing * 0.6, (root.y + tip.y) / 2}});
}

// A slightly flattened ball. Its curves are the coiled strands, and the streak near the top gives
// the design a shine layer.
void Bun(HairDesign& d, double x, double y, double r) {
    d.pieces.push_back(Blob(EllipsePoints(x, y, r, r * 0.92, 0, 12)));
    d.pieces.push_back(Curve({{x - r * 0.6, y - r * 0.2},
                              {x - r * 0.1, y - r * 0.6},
                              {x + r * 0.5, y - r * 0.3},
                              {x + r * 0.4, y + r * 0.3},
                              {x - r * 0.1, y + r * 0.4}}));
    d.pieces.push_back(Curve(
        {{x - r * 0.7, y + r * 0.3}, {x - r * 0.3, y + r * 0.7}, {x + r * 0.3, y + r * 0.75}}));
    d.streaks.push_back({{x - r * 0.5, y - r * 0.55}, {x + r * 0.2, y - r * 0.75}});
}

// Stacked tilted ellipses that get narrower downwards, each covering the lower edge of the one
// above. For a length of 380 they stand 76 apart and are about 106 high.
void Drill(HairDesign& d, double x, double y, double len, double width) {
    const int segs = 5;
    for (int i = 0; i < segs; ++i) {
        const double t = (i + 0.5) / segs;
        // Shrinks from about 0.95 to 0.5 of the width. The ellipse takes half of it, so width here
        // is the full width of the drill.
        const double w = width * (1 - 0.55 * t);
        const double cy = y + len * t;
        d.pieces.push_back(Blob(EllipsePoints(x, cy, w / 2, len / segs * 0.7, 0.35, 12)));
    }
    d.pieces.push_back(LockPiece({x, y + len * 0.9}, {x + 6, y + len + 30}, width * 0.3));
}

// Plaits along the straight line from root to tip with a loose tuft below. The plait's half width
// is 0.55 of width at the top, so the braid is a little wider than the number suggests.
void Braid(HairDesign& d, DollPoint root, DollPoint tip, double width) {
    const double len = std::hypot(tip.x - root.x, tip.y - root.y);
    const int segs = std::max(3, static_cast<int>(len / 46));
    for (int i = 0; i < segs; ++i) {
        const double t = (i + 0.5) / segs;
        const double w = width * (0.55 - 0.15 * t);
        d.pieces.push_back(
            Blob(EllipsePoints(root.x + (tip.x - root.x) * t, root.y + (tip.y - root.y) * t, w,
                               len / segs * 0.62, i % 2 ? 0.45 : -0.45, 10)));
    }
    // Starts 6 units above the tip so that it overlaps the last plait, and hangs 50 below it.
    d.pieces.push_back(LockPiece({tip.x, tip.y - 6}, {tip.x, tip.y + 50}, width * 0.55));
}

HairDesign BackGirl(const DollAnatomy& a, int shape) {
    const Head h(a);
    HairDesign d;
    // Chosen by shape and not by hair colour: light hair of one shape shares a shine picture, and
    // the ties are part of it.
    const DollColor tieColor =
        DollPalette::Pastel(shape * 3 + 1).Mix(DollColor::Hex(0xff7fa8), 0.35);
    const double sh = a.shoulderY;
    switch (shape) {
        case 0:  // long and straight
            // The mass goes in first in these cases, so tails, buns and braids lie on top of it.
            Mass(d, a, a.hipY + 20, h.R + 30, 9);
            d.streaks.push_back({{-h.R - 10, h.cy + 40}, {-h.R - 20, sh + 140}});
            d.streaks.push_back({{h.R + 10, h.cy + 40}, {h.R + 20, sh + 140}});
            break;
        case 1:  // twin tails
            Mass(d, a, a.chinY + 40, h.R + 20, 5);
            Tail(d, {-h.R * 0.78, h.top + 70}, {-h.R - 110, a.waistY + 60}, 110, 70);
            Tail(d, {h.R * 0.78, h.top + 70}, {h.R + 110, a.waistY + 60}, 110, 70);
            Tie(d, -h.R * 0.8, h.top + 64, 20, tieColor, true);
            Tie(d, h.R * 0.8, h.top + 64, 20, tieColor, true);
            break;
        case 2:  // high ponytail
            Mass(d, a, a.chinY + 20, h.R + 18, 5);
            Tail(d, {h.R * 0.5, h.top + 10}, {h.R + 120, a.bustY}, 120, 90);
            Tie(d, h.R * 0.52, h.top + 8, 18, tieColor);
            break;
        case 3:  // bob
            // The outermost tips are placed at h.R + 12 and curl in by another 22.
            Mass(d, a, a.chinY + 30, h.R + 34, 7, 0, -22);
            break;
        case 4:  // shoulder length, ends flipped out
            Mass(d, a, sh + 30, h.R + 36, 7, 0, 40);
            break;
        case 5:  // very long waves
            Mass(d, a, a.crotchY + 80, h.R + 50, 9, 26);
            d.streaks.push_back({{-h.R - 20, h.cy + 60}, {-h.R - 40, sh + 200}});
            break;
        case 6:  // space buns
            Mass(d, a, a.chinY + 10, h.R + 16, 5);
            Bun(d, -h.R * 0.78, h.top + 40, 62);
            Bun(d, h.R * 0.78, h.top + 40, 62);
            Tie(d, -h.R * 0.7, h.top + 92, 12, tieColor);
            Tie(d, h.R * 0.7, h.top + 92, 12, tieColor);
            break;
        case 7:  // half-up with a bun
            Mass(d, a, a.waistY + 30, h.R + 34, 9);
            Bun(d, 0, h.top - 30, 58);
            break;
        case 8:  // twin drills
            Mass(d, a, sh + 10, h.R + 26, 7);
            Drill(d, -h.R - 36, h.cy + 30, 380, 96);
            Drill(d, h.R + 36, h.cy + 30, 380, 96);
            Tie(d, -h.R * 0.85, h.top + 80, 18, tieColor, true);
            Tie(d, h.R * 0.85, h.top + 80, 18, tieColor, true);
            break;
        case 9:  // medium, layered points
            Mass(d, a, a.armpitY + 10, h.R + 38, 11, 0, 14);
            break;
        case 10:  // side ponytail
            Mass(d, a, a.chinY + 30, h.R + 18, 5);
            Tail(d, {-h.R * 0.86, h.top + 110}, {-h.R - 90, a.waistY}, 110, 60);
            Tie(d, -h.R * 0.88, h.top + 104, 18, tieColor);
            break;
        case 11:  // fluffy curls
            Mass(d, a, a.waistY, h.R + 56, 11, 30, 10);
            break;
        case 12:  // wide and straight, cut square
            // Flat locks give the square hem, though their ends still vary by up to 14 units.
            Mass(d, a, a.hipY - 10, h.R + 36, 9, 0, 0, true);
            break;
        case 13:  // low twin braids
            Mass(d, a, a.chinY + 30, h.R + 16, 5);
            Braid(d, {-h.R - 4, a.jawY}, {-h.R - 30, a.waistY + 20}, 70);
            Braid(d, {h.R + 4, a.jawY}, {h.R + 30, a.waistY + 20}, 70);
            Tie(d, -h.R - 30, a.waistY + 10, 12, tieColor);
            Tie(d, h.R + 30, a.waistY + 10, 12, tieColor);
            break;
        case 14:  // shaggy
            Mass(d, a, sh + 20, h.R + 44, 13, 10, 24);
            break;
        case 15:  // pixie
            Mass(d, a, a.jawY + 10, h.R + 22, 5, 0, -10);
            break;
        case 16:  // low pigtails
            Mass(d, a, a.chinY + 20, h.R + 18, 5);
            Tail(d, {-h.R * 0.7, a.jawY - 10}, {-h.R - 60, a.bustY + 20}, 80, 36);
            Tail(d, {h.R * 0.7, a.jawY - 10}, {h.R + 60, a.bustY + 20}, 80, 36);
            Tie(d, -h.R * 0.8, a.jawY - 4, 14, tieColor);
            Tie(d, h.R * 0.8, a.jawY - 4, 14, tieColor);
            break;
        default:  // floor-sweeping length
            Mass(d, a, a.kneeY - 20, h.R + 40, 11, 12);
            break;
    }
    return d;
}

HairDesign BackBoy(const DollAnatomy& a, int shape) {
    const Head h(a);
    HairDesign d;
    const DollColor tieColor = DollPalette::Deep(shape + 2);
    const double sh = a.shoulderY;
    switch (shape) {
        case 0:
            // The boys' styles pass flat only to reach vol, which ranges from 14 to 26 here
            // against the default of 34 and keeps the hair closer to the head.
            Mass(d, a, a.jawY + 10, h.R + 8, 5, 0, -8, false, 14);
            break;
        case 1:
            Mass(d, a, a.neckTopY + 40, h.R + 16, 9, 0, 12, false, 18);
            break;
        case 2:
            Mass(d, a, a.jawY + 20, h.R + 10, 5, 0, 0, false, 14);
            Tail(d, {h.R * 0.6, a.jawY}, {h.R + 50, sh + 80}, 60, 20);
            Tie(d, h.R * 0.66, a.jawY + 4, 12, tieColor);
            break;
        case 3:
            Mass(d, a, sh + 40, h.R + 24, 7, 0, 0, false, 20);
            Tie(d, 0, a.chinY + 20, 10, tieColor);
            break;
        case 4:
            Mass(d, a, sh + 20, h.R + 8, 7, 0, 8, false, 14);
            break;
        case 5:
            Mass(d, a, a.jawY + 20, h.R + 26, 7, 16, 0, false, 26);
            break;
        case 6:
            Mass(d, a, sh + 10, h.R + 34, 11, 8, 26, false, 24);
            break;
        case 7:
            Mass(d, a, a.armpitY, h.R + 26, 9, 0, 0, false, 22);
            break;
        case 8:
            Mass(d, a, a.chinY + 10, h.R + 40, 9, 0, 36, false, 22);
            break;
        case 9:
            Mass(d, a, a.jawY, h.R + 8, 5, 0, 0, false, 14);
            Bun(d, 0, h.top - 20, 44);
            break;
        case 10:
            Mass(d, a, sh + 30, h.R + 28, 9, 22, 16, false, 22);
            break;
        // Reached by shape 11, the last of the 12 that AddHair counts.
        default:
            Mass(d, a, a.jawY + 10, h.R + 10, 5, 0, 0, false, 14);
            Braid(d, {h.R, a.jawY}, {h.R + 26, a.waistY + 40}, 60);
            Tie(d, h.R + 26, a.waistY + 30, 10, tieColor);
            break;
    }
    return d;
}

}  // namespace

// Adds one skin and one preview for every code in the catalogue's front and back hair ranges.
// Codes with the same shape use the same hair region name and differ in the tint stored with the
// layer.
void AddHair(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c) {
    const std::string& w = a.word;
    // Colour cycles start with the default look's colour; consecutive numbers differ in both
    // silhouette and colour.
    static const int kGirlCycle[] = {0, 2, 4, 1, 8, 5, 6, 3, 11, 9, 7, 10};
    static const int kBoyCycle[] = {9, 3, 2, 11, 6, 1, 4, 8, 7, 10, 0, 5};
    auto colour = [&](int code) {
        // 5 and 12 share no factor, so twelve codes in a row get twelve different colours. Codes
        // 1, 2, 3 pick entries 0, 5, 10, which for girls are hair colours 0, 5 and 7. Codes have
        // to start at 1, as 0 would give a negative index.
        const int i = ((code - 1) * 5) % 12;
        return DollPalette::Hair(a.girl ? kGirlCycle[i] : kBoyCycle[i]);
    };
    // These must match the number of cases in the style functions, default included. With 18
    // shapes and 12 colours a pair of shape and colour comes back after 36 codes.
    const int frontShapes = a.girl ? 18 : 15;
    const int backShapes = a.girl ? 18 : 12;
    for (int code = c.first[kFrontHair]; code <= c.last[kFrontHair]; ++code) {
        const int shape = (code - 1) % frontShapes;
        const HairDesign d = a.girl ? FrontGirl(a, shape) : FrontBoy(a, shape);
        const DollColor tint = colour(code);
        const std::string region = w + "/FrontHair/Style" + DollCatalogue::Two(shape);
        auto& skin = art.AddSkin(c.SkinLink(kFrontHair, code));
        // The closures are stored in the art set and outlive this pass of the loop, so they hold
        // copies of the anatomy and the design. The colour to draw with comes from the caller.
        skin.layers.push_back({"FrontHair", region,
                               [a, d](cairo_t* cr, const DollColor& t) { DrawHair(cr, a, d, t); },
                               tint});
        // Code 1 and code 19 are both shape 0 but take colour entries 0 and 6, so the shine name
        // needs the key as well as the shape.
        const std::string shineRegion = region + ShineKey(tint);
        skin.layers.push_back({"FrontHairShine",
                               shineRegion,
                               [d, tint](cairo_t* cr, const DollColor&) { DrawShine(cr, d, tint); },
                               {}});
        DollArtSet::Preview p;
        p.category = kFrontHair;
        p.code = code;
        p.sprite = c.PreviewPath(kFrontHair, code);
        // Copied once the skin has both layers, so the preview shows the shine too.
        p.layers = skin.layers;
        art.previews.push_back(std::move(p));
    }
    for (int code = c.first[kBackHair]; code <= c.last[kBackHair]; ++code) {
        const int shape = (code - 1) % backShapes;
        const HairDesign d = a.girl ? BackGirl(a, shape) : BackBoy(a, shape);
        const DollColor tint = colour(code);
        const std::string region = w + "/BackHair/Style" + DollCatalogue::Two(shape);
        auto& skin = art.AddSkin(c.SkinLink(kBackHair, code));
        skin.layers.push_back({"BackHair", region,
                               [a, d](cairo_t* cr, const DollColor& t) { DrawHair(cr, a, d, t); },
                               tint});
        // Back designs have no band, so without streaks or ties the shine picture would be empty
        // and the layer is left out.
        if (!d.streaks.empty() || !d.ties.empty()) {
            const std::string shineRegion = region + ShineKey(tint);
            skin.layers.push_back(
                {"BackHairShine",
                 shineRegion,
                 [d, tint](cairo_t* cr, const DollColor&) { DrawShine(cr, d, tint); },
                 {}});
        }
        DollArtSet::Preview p;
        p.category = kBackHair;
        p.code = code;
        p.sprite = c.PreviewPath(kBackHair, code);
        p.layers = skin.layers;
        art.previews.push_back(std::move(p));
    }
}

}  // namespace contentgen::dollart
