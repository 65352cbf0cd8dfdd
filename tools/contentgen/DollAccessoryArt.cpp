/*
 * Draws a doll's accessories with cairo and registers them as skins with previews. AddAccessories
 * walks the catalogue's code range for each category and stores, per item, a layer holding a
 * deferred drawing function; code 0 becomes an empty choice. When a layer runs, it calls one Draw
 * function, which maps the code to a style, takes positions from the doll's anatomy and paints
 * back to front. Codes start at 1 for the Draw functions and wrap when a style list ends.
 * Necklaces, chokers, earrings and one headdress share DrawCharm.
 */
#include <array>
#include <cmath>
#include <functional>

#include "tools/contentgen/DollArt.h"
#include "tools/contentgen/DollPaint.h"
#include "tools/contentgen/DollPalette.h"

namespace contentgen::dollart {

using dollpaint::CelFill;
using dollpaint::Ellipse;
using dollpaint::Fill;
using dollpaint::Pattern;
using dollpaint::Smooth;
using dollpaint::Stroke;
using dollpaint::Symmetric;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Shorthand for the many literal colours below; without a second argument the colour is opaque.
DollColor H(uint32_t rgb, double a = 1) {
    return DollColor::Hex(rgb, a);
}
const DollColor kGold = H(0xf2c65c);
const DollColor kSilver = H(0xd9dde6);
const DollColor kRose = H(0xf0b2a0);

// The shading offset is set to 4 across and 3 down for every accessory. Callers vary only the
// outline width, going down to about 1.2 for tiny parts.
DollCel C(const DollColor& c, double line = 2.2) {
    DollCel cel = dollpaint::Cel(c, line);
    cel.shadeDx = 4;
    cel.shadeDy = 3;
    return cel;
}

// Wraps a point list as a path that can be replayed for fill, pattern and outline. The points are
// captured by value because callers pass temporary lists that are gone once the call returns.
DollPath Pts(const std::vector<DollPoint>& p, bool closed = true) {
    return [p, closed](cairo_t* cr) { Smooth(cr, p, closed); };
}

// A near-white spot up and to the left of the centre, sized from r, so the light appears to come
// from the same side on each piece. Call it after the fill it should lie on.
void Shine(cairo_t* cr, double x, double y, double r) {
    Fill(
        cr, [&](cairo_t* k) { Ellipse(k, x - r * 0.3, y - r * 0.35, r * 0.32, r * 0.24); },
        DollColor{1, 1, 1, 0.85});
}

// A four-cornered stone whose widest line lies 0.2 r above the centre, giving a short top and a
// long point below. It reaches r up and down but only 0.8 r sideways.
void Gem(cairo_t* cr, double x, double y, double r, const DollColor& c) {
    CelFill(cr,
            Pts({{x, y - r, true},
                 {x + r * 0.8, y - r * 0.2, true},
                 {x, y + r, true},
                 {x - r * 0.8, y - r * 0.2, true}}),
            C(c, 1.6));
    Shine(cr, x, y, r);
}

// A charm hanging at (x, y); kinds are shared by necklaces, chokers and earrings.
enum class Charm {
    // The values are used by name only, in the lists of DrawNecklace and DrawEarring and in direct
    // DrawCharm calls, so their order is free. A new charm needs its own case in DrawCharm;
    // without one nothing is drawn.
    Heart,
    Star,
    Moon,
    Gem,
    Pearl,
    Locket,
    Key,
    Flower,
    Butterfly,
    Clover,
    Shell,
    Bow,
    Crystal,
    Crown,
    Cherry,
    Ring,
    Tag,
    Feather,
    Fang,
    Bell,
    Hoop,
    Tassel,
    Stud,
    Leaf,
    Drop
};

// Here s is roughly half the charm's size, and (x, y) is near its middle rather than its hanging
// point. Pearl, Cherry, Fang and Bell have fixed colours and ignore both c and metal; Key, Crown,
// Ring, Tag and Hoop use only metal.
void DrawCharm(cairo_t* cr, Charm kind, double x, double y, double s, const DollColor& c,
               const DollColor& metal) {
    switch (kind) {
        case Charm::Heart:
            CelFill(
                cr, [&](cairo_t* k) { dollpaint::Heart(k, x, y, s * 1.6); }, C(c));
            Shine(cr, x - s * 0.3, y - s * 0.2, s * 0.6);
            break;
        case Charm::Star:
            CelFill(
                cr, [&](cairo_t* k) { dollpaint::Star(k, x, y, s, 5, 0.45); }, C(c));
            break;
        case Charm::Moon:
            CelFill(
                cr,
                [&](cairo_t* k) {
                    // A crescent made of two arcs: a large one that leaves a gap on the right,
                    // then a smaller circle set 0.45 s to the right and traced backwards as the
                    // inner edge. Closing the path joins the tips.
                    cairo_new_sub_path(k);
                    cairo_arc(k, x, y, s, 0.6, 2 * kPi - 0.6);
                    cairo_arc_negative(k, x + s * 0.45, y - s * 0.1, s * 0.75, 2 * kPi - 1.0, 1.0);
                    cairo_close_path(k);
                },
                C(c));
            break;
        case Charm::Gem:
            Gem(cr, x, y, s, c);
            break;
        case Charm::Pearl:
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, x, y, s * 0.7, s * 0.7); }, C(H(0xfff7f5), 1.6));
            Shine(cr, x, y, s * 0.7);
            break;
        case Charm::Locket:
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, x, y, s * 0.8, s); }, C(metal));
            Fill(
                cr, [&](cairo_t* k) { dollpaint::Heart(k, x, y, s * 0.8); }, c);
            break;
        case Charm::Key:
            // Three strokes make the key: a ring for the handle, the shaft from the ring's lower
            // edge down, and one short bit near the end.
            Stroke(
                cr, [&](cairo_t* k) { cairo_arc(k, x, y - s * 0.6, s * 0.4, 0, 2 * kPi); },
                metal.Shade(0.2), 3);
            Stroke(cr, Pts({{x, y - s * 0.2}, {x, y + s * 1.1}}, false), metal.Shade(0.2), 3.4);
            Stroke(cr, Pts({{x, y + s * 0.8}, {x + s * 0.4, y + s * 0.8}}, false), metal.Shade(0.2),
                   3);
            break;
        case Charm::Flower:
            CelFill(
                cr, [&](cairo_t* k) { dollpaint::Flower(k, x, y, s); }, C(c));
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, x, y, s * 0.25, s * 0.25); }, H(0xffd25a));
            break;
        case Charm::Butterfly:
            // The side factor mirrors both wings around x. Lower wings follow the upper ones in a
            // lighter tone, and the body comes last to cover the seam in the middle.
            for (int side : {-1, 1}) {
                CelFill(
                    cr,
                    [&](cairo_t* k) {
                        Ellipse(k, x + side * s * 0.5, y - s * 0.25, s * 0.5, s * 0.45);
                    },
                    C(c));
                CelFill(
                    cr,
                    [&](cairo_t* k) {
                        Ellipse(k, x + side * s * 0.4, y + s * 0.35, s * 0.35, s * 0.3);
                    },
                    C(c.Lighter(0.3)));
            }
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, x, y, s * 0.1, s * 0.5); }, c.Shade(0.6));
            break;
        case Charm::Clover:
            for (int i = 0; i < 4; ++i) {
                // Starting at 45 degrees puts the four leaves on the diagonals. Each heart's
                // centre is 0.4 s out, about 0.28 s along each axis; the hearts themselves are not
                // turned.
                const double ang = i * kPi / 2 + kPi / 4;
                CelFill(
                    cr,
                    [&](cairo_t* k) {
                        dollpaint::Heart(k, x + std::cos(ang) * s * 0.4,
                                         y + std::sin(ang) * s * 0.4, s * 0.7);
                    },
                    C(c));
            }
            break;
        case Charm::Shell:
            CelFill(cr,
                    Pts({{x, y + s * 0.8, true},
                         {x - s, y - s * 0.1},
                         {x, y - s * 0.8},
                         {x + s, y - s * 0.1}}),
                    C(c));
            // Three ribs share a start near the hinge at the bottom and spread by 0.5 s at the
            // top, giving the fan look.
            for (int i = -1; i <= 1; ++i) {
                Stroke(cr, Pts({{x, y + s * 0.7}, {x + i * s * 0.5, y - s * 0.6}}, false),
                       c.Shade(0.4), 1.6);
            }
            break;
        case Charm::Bow:
            dollpaint::Bow(cr, x, y, s * 2.4, c);
            break;
        case Charm::Crystal:
            CelFill(cr,
                    Pts({{x, y - s * 1.2, true},
                         {x + s * 0.5, y - s * 0.3, true},
                         {x, y + s * 1.2, true},
                         {x - s * 0.5, y - s * 0.3, true}}),
                    C(c.Alpha(0.9), 1.6));
            Stroke(cr, Pts({{x, y - s * 1.1}, {x, y + s * 1.1}}, false), DollColor{1, 1, 1, 0.6},
                   1.5);
            break;
        case Charm::Crown:
            CelFill(cr,
                    Pts({{x - s, y + s * 0.5, true},
                         {x - s, y - s * 0.5, true},
                         {x - s * 0.5, y, true},
                         {x, y - s * 0.7, true},
                         {x + s * 0.5, y, true},
                         {x + s, y - s * 0.5, true},
                         {x + s, y + s * 0.5, true}}),
                    C(metal));
            break;
        case Charm::Cherry:
            // Stems are drawn before the fruit so that the cherries cover their lower ends.
            Stroke(cr, Pts({{x, y - s}, {x - s * 0.5, y + s * 0.2}}, false), H(0x5aa060), 2.4);
            Stroke(cr, Pts({{x, y - s}, {x + s * 0.5, y + s * 0.3}}, false), H(0x5aa060), 2.4);
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, x - s * 0.5, y + s * 0.5, s * 0.45, s * 0.45); },
                C(H(0xe0404a)));
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, x + s * 0.5, y + s * 0.6, s * 0.45, s * 0.45); },
                C(H(0xe0404a)));
            break;
        case Charm::Ring:
            // The same circle is stroked twice, dark at width 5 and then metal at 3, which leaves
            // a rim of 1 unit on either side. The hoop, chains and glasses frames use the same
            // method.
            Stroke(
                cr, [&](cairo_t* k) { Ellipse(k, x, y, s * 0.7, s * 0.7); }, metal.Shade(0.3), 5);
            Stroke(
                cr, [&](cairo_t* k) { Ellipse(k, x, y, s * 0.7, s * 0.7); }, metal, 3);
            break;
        case Charm::Tag:
            CelFill(cr,
                    Pts({{x - s * 0.6, y - s * 0.9, true},
                         {x + s * 0.6, y - s * 0.9, true},
                         {x + s * 0.6, y + s * 0.9, true},
                         {x - s * 0.6, y + s * 0.9, true}}),
                    C(metal));
            Stroke(cr, Pts({{x - s * 0.3, y}, {x + s * 0.3, y}}, false), metal.Shade(0.4), 1.6);
            break;
        case Charm::Feather:
            CelFill(cr,
                    Pts({{x, y - s * 1.3, true},
                         {x + s * 0.45, y},
                         {x, y + s * 1.3, true},
                         {x - s * 0.45, y}}),
                    C(c));
            Stroke(cr, Pts({{x, y - s * 1.2}, {x, y + s * 1.3}}, false), c.Shade(0.5), 1.4);
            break;
        case Charm::Fang:
            CelFill(
                cr,
                Pts({{x - s * 0.35, y - s, true}, {x + s * 0.35, y - s, true}, {x, y + s, true}}),
                C(H(0xfff7e8)));
            break;
        case Charm::Bell:
            CelFill(cr,
                    Pts({{x - s * 0.8, y + s * 0.4, true},
                         {x - s * 0.6, y - s * 0.4},
                         {x, y - s * 0.8},
                         {x + s * 0.6, y - s * 0.4},
                         {x + s * 0.8, y + s * 0.4, true}}),
                    C(kGold));
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, x, y + s * 0.45, s * 0.2, s * 0.2); },
                H(0x9a7420));
            Shine(cr, x - s * 0.2, y - s * 0.2, s * 0.5);
            break;
        case Charm::Hoop:
            // The hoop's centre is 0.7 s below y, so it hangs from close to the given point: its
            // top is just 0.15 s above y.
            Stroke(
                cr, [&](cairo_t* k) { Ellipse(k, x, y + s * 0.7, s * 0.75, s * 0.85); },
                metal.Shade(0.35), 4.6);
            Stroke(
                cr, [&](cairo_t* k) { Ellipse(k, x, y + s * 0.7, s * 0.75, s * 0.85); }, metal,
                2.8);
            break;
        case Charm::Tassel:
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, x, y - s * 0.4, s * 0.3, s * 0.3); }, C(metal));
            // The skirt widens from 0.2 s to 0.45 s and ends 1.6 s below y, so a tassel needs more
            // room beneath it than most charms of the same s.
            CelFill(cr,
                    Pts({{x - s * 0.2, y - s * 0.2, true},
                         {x + s * 0.2, y - s * 0.2, true},
                         {x + s * 0.45, y + s * 1.6, true},
                         {x - s * 0.45, y + s * 1.6, true}}),
                    C(c));
            for (int i = -1; i <= 1; ++i) {
                Stroke(cr, Pts({{x + i * s * 0.1, y}, {x + i * s * 0.3, y + s * 1.5}}, false),
                       c.Shade(0.4), 1.2);
            }
            break;
        case Charm::Stud:
            // A stud is the cut gem at 60% of the size, so that it can sit on the lobe.
            Gem(cr, x, y, s * 0.6, c);
            break;
        case Charm::Leaf:
            CelFill(cr,
                    Pts({{x, y - s, true}, {x + s * 0.6, y}, {x, y + s, true}, {x - s * 0.6, y}}),
                    C(c));
            break;
        case Charm::Drop:
            // A teardrop in a metal cap, round at the bottom: soft and hanging, unlike a cut gem.
            CelFill(
                cr,
                [&](cairo_t* k) {
                    // The outline runs from the tip down the right side, around the bottom and
                    // back up the left. With y pointing down, an arc from 0 to pi passes through
                    // the bottom, and its ends meet both curves exactly, so no straight joint
                    // appears.
                    cairo_move_to(k, x, y - s * 0.9);
                    cairo_curve_to(k, x + s * 0.2, y - s * 0.5, x + s * 0.62, y - s * 0.1,
                                   x + s * 0.62, y + s * 0.3);
                    cairo_arc(k, x, y + s * 0.3, s * 0.62, 0, kPi);
                    cairo_curve_to(k, x - s * 0.62, y - s * 0.1, x - s * 0.2, y - s * 0.5, x,
                                   y - s * 0.9);
                    cairo_close_path(k);
                },
                C(c, 1.6));
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, x, y - s * 0.8, s * 0.22, s * 0.16); }, metal);
            Shine(cr, x - s * 0.1, y + s * 0.35, s * 0.4);
            break;
    }
}

// --- necklace ---------------------------------------------------------------------------------

void DrawNecklace(cairo_t* cr, const DollAnatomy& a, int code) {
    // Sixteen girl codes and twelve boy codes map to charms by position. The last entry of each
    // list repeats the first, so the two differ only in length, colour and metal.
    static const Charm kGirl[] = {Charm::Heart,     Charm::Star,   Charm::Moon,   Charm::Gem,
                                  Charm::Pearl,     Charm::Locket, Charm::Key,    Charm::Flower,
                                  Charm::Butterfly, Charm::Clover, Charm::Shell,  Charm::Bow,
                                  Charm::Crystal,   Charm::Crown,  Charm::Cherry, Charm::Heart};
    static const Charm kBoy[] = {Charm::Tag,     Charm::Ring, Charm::Feather, Charm::Fang,
                                 Charm::Pearl,   Charm::Star, Charm::Moon,    Charm::Key,
                                 Charm::Crystal, Charm::Leaf, Charm::Gem,     Charm::Tag};
    // Codes start at 1, hence the subtraction; 17 for a girl wraps to the first entry. A code of 0
    // would index before the list, which AddSimple prevents by handling 0 itself.
    const Charm kind = a.girl ? kGirl[(code - 1) % 16] : kBoy[(code - 1) % 12];
    const DollColor metal = DollPalette::Metal(code);
    // Two palettes are sampled at different steps and blended, so codes that share a charm can
    // still differ in colour.
    const DollColor c = DollPalette::Pastel(code * 3).Mix(DollPalette::Deep(code), 0.35);
    const double nh = a.neckHalf, sy = a.shoulderY;
    // The remainder by 3 gives three chain lengths. On a girl the chain's reference height is 64,
    // 78 or 92 units below the shoulder; code 4 has remainder 1 and gets 78.
    const double py = sy + (a.girl ? 64 : 74) + (code % 3) * 14;
    const bool pearls = kind == Charm::Pearl;
    // For boys each third code swaps the metal chain for a cord. Within the first twelve these are
    // the feather, the star, the crystal and the second tag.
    const bool cord = !a.girl && (code % 3 == 0);
    std::vector<DollPoint> chain = {{-nh - 8, sy - 18}, {-nh - 14, sy + 14}, {-24, py - 16},
                                    {0, py - 8},        {24, py - 16},       {nh + 14, sy + 14},
                                    {nh + 8, sy - 18}};
    if (pearls) {
        // A strand of pearls along the curve, then a drop.
        for (int i = 0; i <= 18; ++i) {
            // Half a turn: the cosine carries x from the left of the neck to the right while the
            // sine lowers the middle. At i = 9 the pearl lies at py - 8, the height where the
            // chain's middle would be.
            const double t = i / 18.0;
            const double x = (-nh - 10) * std::cos(t * kPi) * 1.0;
            const double y = sy - 14 + (py - sy + 6) * std::sin(t * kPi);
            DrawCharm(cr, Charm::Pearl, x, y, 8, c, metal);
        }
        // The strand is the whole necklace, so returning here leaves out the chain and the charm
        // that follow.
        return;
    }
    // The darker, wider stroke underneath becomes an outline of 1 unit on each side of the chain
    // or cord.
    Stroke(cr, Pts(chain, false), (cord ? H(0x3a2a2a) : metal.Shade(0.45)), cord ? 5 : 4.4);
    Stroke(cr, Pts(chain, false), cord ? H(0x5a4034) : metal, cord ? 3 : 2.4);
    // The charm's centre is 22 units below the chain's lowest point, about its own half size, so
    // its upper edge meets the chain. It is drawn last to lie over it.
    DrawCharm(cr, kind, 0, py + 14, a.girl ? 20 : 18, c, metal);
}

// --- choker -------------------------------------------------------------------------------------

void DrawChoker(cairo_t* cr, const DollAnatomy& a, int code) {
    // Halfway between chin and shoulder, then moved a little down, so the band follows the doll's
    // proportions instead of a fixed height.
    const double y = (a.chinY + a.shoulderY) / 2 + (a.girl ? 8 : 10);
    const double hw = a.neckHalf + 3;
    const double h = a.girl ? 14 : 16;
    // Band colours are listed in style order: entry n belongs to style n in the matching switch
    // below. Inserting a colour without moving the cases would pair the wrong ones.
    static const uint32_t kGirlBands[] = {
        0x2f2838, 0xfdfbff, 0xff9fc4, 0xfff7f5, 0xe05a6a, 0xbdb2ff, 0xf2c65c, 0x3d4a7a,
        0x6b3f6e, 0x2f2838, 0x8a3b4f, 0xfdfbff, 0xffb7cf, 0xd9dde6, 0xb8ecd8, 0xfff3a8};
    static const uint32_t kBoyBands[] = {0x2f2838, 0x5a4034, 0xd9dde6, 0x3a3442,
                                         0x8a5a44, 0x2f3440, 0x6b3f6e, 0xe05a6a};
    const DollColor band = H(a.girl ? kGirlBands[(code - 1) % 16] : kBoyBands[(code - 1) % 8]);
    // The middle points lie 5 to 6 units lower than the ends on both edges, which bends the strip
    // as if it went around the neck.
    const DollPath strip = Pts({{-hw, y - h / 2 - 2, true},
                                {0, y - h / 2 + 3},
                                {hw, y - h / 2 - 2, true},
                                {hw, y + h / 2 - 2, true},
                                {0, y + h / 2 + 4},
                                {-hw, y + h / 2 - 2, true}});
    const int style = a.girl ? (code - 1) % 16 : (code - 1) % 8;
    // Paints the strip and, if asked, a pattern clipped to the same outline. Styles made only of
    // pearls, links or strands do not call it, which is why it is not run once ahead of the
    // switch.
    auto bandFill = [&](Pattern p = Pattern::None, const DollColor& ink = DollColor{}) {
        CelFill(cr, strip, C(band, 2));
        if (p != Pattern::None) {
            dollpaint::PatternFill(cr, strip, p, ink, 12);
        }
    };
    if (a.girl) {
        switch (style) {
            case 0:
                bandFill();
                DrawCharm(cr, Charm::Heart, 0, y + 16, 12, H(0xff7f9f), kGold);
                break;
            case 1:
                bandFill(Pattern::Lace, H(0xc8b8e0));
                break;
            case 2:
                bandFill();
                dollpaint::Bow(cr, 0, y + 2, 40, H(0xff7fa8));
                break;
            case 3:
                // Nine pearls have eight gaps, so the first and last land exactly on the neck
                // edges. The sine lowers the middle ones by up to 3 units to match the band's
                // bend.
                for (int i = 0; i <= 8; ++i) {
                    DrawCharm(cr, Charm::Pearl, -hw + 2 * hw * i / 8.0,
                              y + 3 * std::sin(i / 8.0 * kPi), 7, band, kGold);
                }
                break;
            case 4:
                bandFill();
                DrawCharm(cr, Charm::Bell, 0, y + 18, 12, band, kGold);
                break;
            case 5:
                bandFill();
                // Five small triangles, 12 apart and centred on the throat, hang with their points
                // 10 units below their base.
                for (int i = -2; i <= 2; ++i) {
                    CelFill(cr,
                            Pts({{i * 12.0 - 4, y + 6, true},
                                 {i * 12.0 + 4, y + 6, true},
                                 {i * 12.0, y + 16, true}}),
                            C(kSilver, 1.2));
                }
                break;
            case 6:
                // Eleven small open ellipses spread over the neck width suggest a chain; no band
                // is painted behind them.
                for (int i = 0; i <= 10; ++i) {
                    Stroke(
                        cr,
                        [&](cairo_t* k) {
                            Ellipse(k, -hw + 2 * hw * i / 10.0, y + 2 * std::sin(i / 10.0 * kPi), 4,
                                    3);
                        },
                        kGold.Shade(0.2), 2);
                }
                break;
            case 7:
                bandFill();
                DrawCharm(cr, Charm::Star, 0, y + 16, 12, kGold, kGold);
                break;
            case 8:
                bandFill();
                DrawCharm(cr, Charm::Moon, 0, y + 16, 11, kSilver, kSilver);
                break;
            case 9:
                // The two ribbon ends are painted before the bow, so its knot covers the place
                // where they start.
                bandFill();
                CelFill(cr, Pts({{-4, y}, {-16, y + 60, true}, {-6, y + 54, true}, {0, y + 4}}),
                        C(band));
                CelFill(cr, Pts({{4, y}, {16, y + 60, true}, {6, y + 54, true}, {0, y + 4}}),
                        C(band));
                dollpaint::Bow(cr, 0, y, 34, band);
                break;
            case 10:
                bandFill();
                DrawCharm(cr, Charm::Crystal, 0, y + 20, 10, H(0xff7fa8), kGold);
                break;
            case 11:
                bandFill();
                for (int i = -1; i <= 1; ++i) {
                    DrawCharm(cr, Charm::Flower, i * 18.0, y + 2, 8, H(0xffb7cf), kGold);
                }
                break;
            case 12:
                bandFill();
                DrawCharm(cr, Charm::Ring, 0, y + 14, 11, kSilver, kSilver);
                break;
            case 13:
                // Two thin strands replace the band, the lower one sagging 8 units in the middle
                // against 6 for the upper one.
                Stroke(cr, Pts({{-hw, y - 4}, {0, y + 2}, {hw, y - 4}}, false), kSilver.Shade(0.2),
                       3);
                Stroke(cr, Pts({{-hw, y + 6}, {0, y + 14}, {hw, y + 6}}, false), kSilver.Shade(0.2),
                       3);
                break;
            case 14:
                bandFill();
                DrawCharm(cr, Charm::Pearl, 0, y + 16, 9, band, kGold);
                break;
            default:
                // For girls this is reached only by style 15, the last of the sixteen: a finer
                // strand of eleven pearls without a band.
                for (int i = 0; i <= 10; ++i) {
                    DrawCharm(cr, Charm::Pearl, -hw + 2 * hw * i / 10.0,
                              y + 3 * std::sin(i / 10.0 * kPi), 6, DollPalette::Pastel(i), kGold);
                }
                break;
        }
    } else {
        switch (style) {
            case 1:
                bandFill();
                DrawCharm(cr, Charm::Ring, 0, y + 14, 10, kSilver, kSilver);
                break;
            case 2:
                for (int i = 0; i <= 10; ++i) {
                    Stroke(
                        cr,
                        [&](cairo_t* k) {
                            Ellipse(k, -hw + 2 * hw * i / 10.0, y + 2 * std::sin(i / 10.0 * kPi),
                                    4.5, 3.5);
                        },
                        kSilver.Shade(0.3), 2.2);
                }
                break;
            case 3:
                bandFill();
                // Unlike the girls' row, these spikes point up: the tips are 12 units above their
                // base and start on the band itself.
                for (int i = -2; i <= 2; ++i) {
                    CelFill(cr,
                            Pts({{i * 13.0 - 4, y - 2, true},
                                 {i * 13.0 + 4, y - 2, true},
                                 {i * 13.0, y - 14, true}}),
                            C(kSilver, 1.2));
                }
                break;
            case 4:
                for (int i = 0; i <= 9; ++i) {
                    DrawCharm(cr, Charm::Pearl, -hw + 2 * hw * i / 9.0,
                              y + 3 * std::sin(i / 9.0 * kPi), 6.5, band, kGold);
                }
                break;
            case 5:
                bandFill();
                DrawCharm(cr, Charm::Tag, 0, y + 18, 10, kSilver, kSilver);
                break;
            case 6:
                bandFill();
                DrawCharm(cr, Charm::Gem, 0, y + 4, 8, H(0xe05a6a), kGold);
                break;
            case 7:
                bandFill(Pattern::Dots, DollColor{1, 1, 1, 0.8});
                break;
            // For boys only style 0 ends up here, as 1 to 7 have cases of their own, so the first
            // code is the plain band.
            default:
                bandFill();
                break;
        }
    }
}

// --- mask ---------------------------------------------------------------------------------------

std::vector<DollPoint> MaskOutline(const DollAnatomy& a) {
    // Only the right half is listed, from the bridge of the nose to below the chin; Symmetric
    // completes the left. It is tied to nose, cheeks, jaw and chin, so the mask follows each
    // doll's face shape.
    return Symmetric({{0, a.noseY - 18},
                      {a.eyeX * 0.6, a.noseY - 12},
                      {a.cheekX - 16, a.noseY - 4},
                      {a.cheekX - 12, (a.noseY + a.jawY) / 2},
                      {a.jawX + 6, a.jawY + 8},
                      {a.jawX * 0.45, a.chinY + 4},
                      {0, a.chinY + 12}});
}

void DrawMask(cairo_t* cr, const DollAnatomy& a, int code) {
    // Drawings are numbered once for both dolls. Girls use 0 to 11 in order, while boys go through
    // a list that mixes shared drawings with 12 to 16: boy code 1 gives 2, code 4 gives 5 and code
    // 10 gives 16.
    const int style = a.girl
                          ? (code - 1) % 12
                          : std::array<int, 10>{2, 0, 9, 5, 6, 12, 13, 14, 15, 16}[(code - 1) % 10];
    const auto outline = MaskOutline(a);
    const DollPath path = Pts(outline);
    // Two straps on each side, running from the mask's edge to above and below the ear. Call this
    // before cloth, because the fabric has to cover the inner ends.
    auto loops = [&](const DollColor& c) {
        for (int s : {-1, 1}) {
            Stroke(cr, Pts({{s * (a.cheekX - 14), a.noseY}, {s * (a.earX - 4), a.earY - 6}}, false),
                   c, 3);
            Stroke(cr,
                   Pts({{s * (a.cheekX - 16), a.jawY - 4}, {s * (a.earX - 2), a.earY + 18}}, false),
                   c, 3);
        }
    };
    // Three folds 18 units apart, starting 10 below the nose line. They stop 24 short of the
    // cheeks and are half transparent, so they read as creases in the cloth beneath.
    auto pleats = [&](const DollColor& c) {
        for (int i = 0; i < 3; ++i) {
            const double y = a.noseY + 10 + i * 18;
            Stroke(cr, Pts({{-a.cheekX + 24, y}, {0, y + 4}, {a.cheekX - 24, y}}, false),
                   c.Shade(0.4).Alpha(0.5), 2);
        }
    };
    // Fills the shared outline and adds an optional pattern on the same path. Details such as
    // pleats, mouths or hearts must come after it, or the fill would hide them.
    auto cloth = [&](const DollColor& c, Pattern p = Pattern::None,
                     const DollColor& ink = DollColor{}) {
        CelFill(cr, path, C(c, 2.4));
        if (p != Pattern::None) {
            dollpaint::PatternFill(cr, path, p, ink, 20);
        }
    };
    switch (style) {
        case 0:
            loops(H(0xf3f0f5));
            cloth(H(0xfdfbff));
            pleats(H(0xfdfbff));
            break;
        case 1:
            loops(H(0xffd6e4));
            cloth(H(0xffd1dc));
            pleats(H(0xffd1dc));
            break;
        case 2:
            loops(H(0x2f2838));
            cloth(H(0x3a3442));
            pleats(H(0x6a6470));
            break;
        case 3:
            loops(H(0xf3f0f5));
            cloth(H(0xfdfbff));
            Stroke(cr,
                   Pts({{-16, a.mouthY - 4},
                        {-8, a.mouthY + 4},
                        {0, a.mouthY - 2, true},
                        {8, a.mouthY + 4},
                        {16, a.mouthY - 4}},
                       false),
                   H(0x5a3a40), 2.6);
            break;
        case 4:
            loops(H(0xffb7cf));
            cloth(H(0xffc6d9));
            // The heart sits to one side, at 0.45 of the cheek distance, instead of over the
            // mouth.
            CelFill(
                cr, [&](cairo_t* k) { dollpaint::Heart(k, a.cheekX * 0.45, a.mouthY + 2, 30); },
                C(H(0xff6f91), 1.6));
            break;
        case 5: {
            // Drawing 5 is shared by both dolls, so the colour is chosen here: blue for the girl,
            // red for the boy.
            const DollColor c = a.girl ? H(0x7fb4ff) : H(0xc0304a);
            // This one uses its own triangle instead of the mask outline. It is wider than the
            // cheeks by 8 on each side and its point hangs 90 units below the chin, like a tied
            // scarf.
            const DollPath tri = Pts({{-a.cheekX - 8, a.noseY - 16, true},
                                      {a.cheekX + 8, a.noseY - 16, true},
                                      {a.jawX, a.jawY + 20},
                                      {0, a.chinY + 90, true},
                                      {-a.jawX, a.jawY + 20}});
            CelFill(cr, tri, C(c, 2.4));
            dollpaint::PatternFill(cr, tri, Pattern::Dots, DollColor{1, 1, 1, 0.8}, 22);
            break;
        }
        case 6:
            // No ear straps here: a single line across the top edge stands in for them, so the
            // cloth looks pulled up from the neck.
            cloth(H(0x2f3440));
            Stroke(cr, Pts({{-a.cheekX, a.noseY - 10}, {a.cheekX, a.noseY - 10}}, false),
                   H(0x4a5068), 4);
            break;
        case 7:
            // The fill is partly transparent so the face shows through the lace. As Fill adds no
            // outline of its own, the edge is stroked separately at the end.
            Fill(cr, path, H(0x2f2838, 0.55));
            dollpaint::PatternFill(cr, path, Pattern::Lace, H(0x2f2838, 0.9), 16);
            Stroke(cr, path, H(0x2f2838), 2);
            break;
        case 8:
            loops(H(0xe8d0b0));
            cloth(H(0xf0dcc0));
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, a.mouthY - 8, 12, 8); }, H(0x5a3a30));
            Stroke(cr, Pts({{0, a.mouthY - 2}, {0, a.mouthY + 8}}, false), H(0x5a3a30), 2.4);
            break;
        case 9:
            loops(H(0xc4e4ff));
            cloth(H(0xc4e4ff), Pattern::Stars, H(0xfff3a8));
            break;
        case 10:
            loops(H(0xf3f0f5));
            cloth(H(0xfdfbff));
            // The side factor mirrors one three-point mark to both sides of the mouth.
            for (int s : {-1, 1}) {
                CelFill(cr,
                        Pts({{s * 30.0, a.mouthY - 20},
                             {s * 70.0, a.mouthY - 4},
                             {s * 36.0, a.mouthY + 4}}),
                        C(H(0xe05a6a), 1.4));
            }
            break;
        case 11: {
            loops(H(0x2f2838));
            cloth(H(0x3a3442));
            // A smile built of seven squares of 7 units. The squares at i = -3 and 3 are lifted by
            // one square, which turns up the corners; the row spans x = -24.5 to 24.5.
            const double px = 7;
            for (int i = -3; i <= 3; ++i) {
                const double y = a.mouthY - 6 + (std::abs(i) == 3 ? -px : 0);
                Fill(
                    cr, [&](cairo_t* k) { cairo_rectangle(k, i * px - px / 2, y, px, px); },
                    H(0xfdfbff));
            }
            break;
        }
        case 12:
            loops(H(0x3a3442));
            cloth(H(0x3a3442));
            // Two triangles pointing down, 6 to 18 units from the middle on each side, form a pair
            // of fangs.
            for (int s : {-1, 1}) {
                Fill(cr,
                     Pts({{s * 6.0, a.mouthY - 6, true},
                          {s * 18.0, a.mouthY - 6, true},
                          {s * 12.0, a.mouthY + 8, true}}),
                     H(0xfdfbff));
            }
            break;
        case 13:
            loops(H(0x5a6a4a));
            cloth(H(0x7a8a5a), Pattern::Dots, H(0x4a5a3a, 0.8));
            break;
        case 14:
            loops(H(0xf3f0f5));
            cloth(H(0x4f7fa8), Pattern::Stars, H(0xfdfbff, 0.9));
            break;
        case 15:
            loops(H(0xa0c4ff));
            cloth(H(0xbfe0ff));
            pleats(H(0xbfe0ff));
            break;
        // Drawing 16, the last in the boys' list, is the one that arrives here.
        default:
            loops(H(0x2f2838));
            cloth(H(0xfdfbff), Pattern::Checks, H(0x2f2838, 0.85));
            break;
    }
}

// --- earrings
// -------------------------------------------------------------------------------------

void DrawEarring(cairo_t* cr, const DollAnatomy& a, int side, int code) {
    // Sixteen girl codes and ten boy codes. The order decides which item a code shows, so swapping
    // entries changes existing items along with their previews.
    static const Charm kGirl[] = {Charm::Pearl,   Charm::Hoop,   Charm::Star,      Charm::Heart,
                                  Charm::Tassel,  Charm::Cherry, Charm::Moon,      Charm::Crystal,
                                  Charm::Feather, Charm::Bow,    Charm::Flower,    Charm::Ring,
                                  Charm::Shell,   Charm::Drop,   Charm::Butterfly, Charm::Leaf};
    static const Charm kBoy[] = {Charm::Stud, Charm::Hoop,    Charm::Stud,    Charm::Tag,
                                 Charm::Ring, Charm::Feather, Charm::Crystal, Charm::Star,
                                 Charm::Fang, Charm::Hoop};
    const Charm kind = a.girl ? kGirl[(code - 1) % 16] : kBoy[(code - 1) % 10];
    // Earrings use the metal one step on from a necklace with the same code.
    const DollColor metal = DollPalette::Metal(code + 1);
    // For boys, codes 1 and 3 are both studs; the fixed dark colour for 3 is what tells them
    // apart.
    const DollColor c = !a.girl && code == 3
                            ? H(0x2f2838)
                            : DollPalette::Pastel(code * 5).Mix(DollPalette::Deep(code), 0.3);
    // Side is -1 or 1 and mirrors only the position. The charm itself is not flipped, so a
    // one-sided shape such as the moon opens the same way on both ears.
    const double x = side * (a.earX - 4), y = a.earY + 26;
    // These kinds sit directly on the lobe and return before the wire is drawn. The remaining ones
    // hang below it.
    const bool stud = kind == Charm::Pearl || kind == Charm::Stud || kind == Charm::Flower ||
                      kind == Charm::Hoop || kind == Charm::Ring;
    if (stud) {
        // A hoop starts 4 above the lobe point and is larger, since DrawCharm lets it hang from
        // near the given y; the others are centred 3 below.
        DrawCharm(cr, kind, x, y + (kind == Charm::Hoop ? -4 : 3), kind == Charm::Hoop ? 22 : 14, c,
                  metal);
        return;
    }
    if (kind == Charm::Drop) {
        // A hook through the lobe, so the piece reads as an earring on its own.
        Stroke(
            cr, [&](cairo_t* k) { cairo_arc_negative(k, x - 7, y - 2, 7, 0, kPi * 1.1); },
            metal.Shade(0.3), 2.2);
    }
    // The wire ends 20 below the lobe point and the charm, of half size 19, is centred at 38, so
    // its upper edge comes to about 19 and the two meet.
    Stroke(cr, Pts({{x, y - 2}, {x, y + 20}}, false), metal.Shade(0.3), 2.6);
    Fill(
        cr, [&](cairo_t* k) { Ellipse(k, x, y, 5, 5); }, metal);
    DrawCharm(cr, kind, x, y + 38, 19, c, metal);
}

// --- blindfold ----------------------------------------------------------------------------------

void DrawBlindfold(cairo_t* cr, const DollAnatomy& a, int code) {
    // Girls use looks 0 to 9 in order. Boys pick from the same table through a list, and looks 10
    // and 11 are reached only that way: boy code 5 gives look 10 and code 8 gives 11.
    const int style =
        a.girl ? (code - 1) % 10 : std::array<int, 8>{0, 1, 2, 5, 10, 4, 6, 11}[(code - 1) % 8];
    const double R = a.craniumRx + 6;
    // The height follows the eyes, reaching a little further up than down: 0.62 of the eye height
    // above the eye line and 0.56 below.
    const double top = a.eyeY - a.eyeH * 0.62, bottom = a.eyeY + a.eyeH * 0.56;
    // The upper edge rises by 10 units towards the middle and the lower one drops by 10, so the
    // band is fullest over the nose and narrows to the sides.
    const DollPath band = Pts({{-R, top + 6, true},
                               {0, top - 4},
                               {R, top + 6, true},
                               {R + 2, bottom + 2, true},
                               {0, bottom + 12},
                               {-R - 2, bottom + 2, true}});
    struct Look {
        DollColor c;
        Pattern p;
        DollColor ink;
    };
    // The row number is the style number that the extra details below test for, so rows cannot be
    // moved without changing those checks. Patternless rows leave the ink at its default.
    static const Look kLooks[] = {
        {H(0x2f2838), Pattern::None, {}},
        {H(0xfdfbff), Pattern::None, {}},
        {H(0xe05a6a), Pattern::None, {}},
        {H(0x2f2838, 0.6), Pattern::Lace, H(0x2f2838)},
        {H(0xffc6d9), Pattern::None, {}},
        {H(0x3d4a7a), Pattern::Stars, H(0xfff3a8)},
        {H(0x6b3f6e), Pattern::None, {}},
        {H(0xfdfbff), Pattern::Flowers, H(0xffb7cf)},
        {H(0xb8ecd8), Pattern::Hearts, H(0xff9fc4)},
        {H(0x2f2838), Pattern::None, {}},
        {H(0x8a8a9a), Pattern::None, {}},
        {H(0x7a8a5a), Pattern::Dots, H(0x4a5a3a)},
    };
    const Look& l = kLooks[style];
    // The knot and its tails beside the head.
    const double kx = R - 6;
    // Two tails hang from the knot, the second 40 units longer and further out. They are painted
    // before the band, which then covers their upper ends.
    for (int i = 0; i < 2; ++i) {
        CelFill(cr,
                Pts({{kx, a.eyeY - 6},
                     {kx + 30 + i * 16, a.eyeY + 90 + i * 40, true},
                     {kx + 12 + i * 12, a.eyeY + 84 + i * 40, true},
                     {kx - 6, a.eyeY + 10}}),
                C(l.c.Alpha(1), 2.2));
    }
    CelFill(cr, band, C(l.c, 2.4));
    if (l.p != Pattern::None) {
        dollpaint::PatternFill(cr, band, l.p, l.ink, 18);
    }
    // Slanted lines, half the band's half width apart and each leaning 40 units to the right, give
    // the white look the appearance of a wound bandage.
    if (style == 1) {
        for (int i = 0; i < 5; ++i) {
            const double x = -R + i * R * 0.5;
            Stroke(cr, Pts({{x, top}, {x + 40, bottom + 6}}, false), H(0xc8c0d0), 2);
        }
    }
    if (style == 4) {
        // A sleep mask with closed eyes stitched on.
        for (int s : {-1, 1}) {
            // A shallow curve 60 units wide, lower in the middle, drawn at each eye's own
            // position.
            Stroke(cr,
                   Pts({{s * a.eyeX - 30, a.eyeY - 2},
                        {s * a.eyeX, a.eyeY + 12},
                        {s * a.eyeX + 30, a.eyeY - 2}},
                       false),
                   H(0x5a3a50), 3.2);
            // Three lashes per eye spread slightly: 16 apart at the lid and 20 apart at the tips.
            for (int i = -1; i <= 1; ++i) {
                Stroke(
                    cr,
                    Pts({{s * a.eyeX + i * 16.0, a.eyeY + 9}, {s * a.eyeX + i * 20.0, a.eyeY + 20}},
                        false),
                    H(0x5a3a50), 2.4);
            }
        }
    }
    // Gold trim along both edges. Look 9 has the same colour as look 0, so the trim is what sets
    // it apart.
    if (style == 6 || style == 9) {
        Stroke(cr, Pts({{-R, top + 10}, {0, top}, {R, top + 10}}, false), kGold, 3);
        Stroke(cr, Pts({{-R, bottom - 2}, {0, bottom + 8}, {R, bottom - 2}}, false), kGold, 3);
    }
    if (style == 2) {
        // The bow is centred near the knot and comes after band and tails, hiding the place where
        // they join.
        dollpaint::Bow(cr, kx + 4, a.eyeY, 70, l.c);
    }
    if (style == 8) {
        CelFill(
            cr, [&](cairo_t* k) { dollpaint::Heart(k, 0, a.eyeY - 2, 30); }, C(H(0xff7f9f), 1.6));
    }
}

// --- glasses ------------------------------------------------------------------------------------

enum class Lens { Round, Square, Wide, CatEye, Oval, Heart, Star, HalfRim, Hex, Aviator, Monocle };

// Only builds the outline; the caller fills, clips or strokes it, and each of these uses needs a
// fresh call. Side is -1 or 1 and matters only to the cat-eye and aviator shapes, whose outer edge
// must point away from the nose.
void LensPath(cairo_t* cr, Lens l, double cx, double cy, double w, double h, int side) {
    switch (l) {
        case Lens::Round:
            // Both radii come from the width, so the lens stays a true circle whatever the eye
            // height.
            Ellipse(cr, cx, cy, w * 0.46, w * 0.46);
            break;
        case Lens::Square:
        case Lens::HalfRim: {
            // Half rims share the square outline; DrawGlasses hides the lower part by clipping.
            // The corner radius is fixed at 14, so the lens must be at least 28 wide and high for
            // the corners to fit.
            const double r = 14;
            cairo_new_sub_path(cr);
            // Four quarter circles, clockwise from the top right. Cairo links the end of each arc
            // to the start of the next, and those links are the straight sides.
            cairo_arc(cr, cx + w / 2 - r, cy - h / 2 + r, r, -kPi / 2, 0);
            cairo_arc(cr, cx + w / 2 - r, cy + h / 2 - r, r, 0, kPi / 2);
            cairo_arc(cr, cx - w / 2 + r, cy + h / 2 - r, r, kPi / 2, kPi);
            cairo_arc(cr, cx - w / 2 + r, cy - h / 2 + r, r, kPi, 3 * kPi / 2);
            cairo_close_path(cr);
            break;
        }
        case Lens::Wide:
            Ellipse(cr, cx, cy, w * 0.54, h * 0.38);
            break;
        case Lens::CatEye:
            Smooth(cr,
                   {{cx - side * w * 0.5, cy - h * 0.2},
                    {cx, cy - h * 0.42},
                    {cx + side * w * 0.58, cy - h * 0.52, true},
                    {cx + side * w * 0.44, cy + h * 0.2},
                    {cx, cy + h * 0.42},
                    {cx - side * w * 0.46, cy + h * 0.2}},
                   true);
            break;
        case Lens::Oval:
            Ellipse(cr, cx, cy, w * 0.5, h * 0.44);
            break;
        case Lens::Heart:
            // The heart is moved down by 0.08 of the lens height and made slightly wider than the
            // lens box.
            dollpaint::Heart(cr, cx, cy + h * 0.08, w * 1.05);
            break;
        case Lens::Star:
            dollpaint::Star(cr, cx, cy, w * 0.6, 5, 0.55);
            break;
        case Lens::Hex:
            cairo_new_sub_path(cr);
            for (int i = 0; i < 6; ++i) {
                // Starting at 30 degrees puts one corner at the top and one at the bottom, with
                // upright sides. The hexagon is therefore as tall as h but only about 0.87 of w
                // across.
                const double ang = kPi / 6 + i * kPi / 3;
                const double x = cx + std::cos(ang) * w * 0.5, y = cy + std::sin(ang) * h * 0.5;
                if (i == 0) {
                    cairo_move_to(cr, x, y);
                } else {
                    cairo_line_to(cr, x, y);
                }
            }
            cairo_close_path(cr);
            break;
        case Lens::Aviator:
            Smooth(cr,
                   {{cx - side * w * 0.5, cy - h * 0.38},
                    {cx + side * w * 0.5, cy - h * 0.42},
                    {cx + side * w * 0.44, cy + h * 0.1},
                    {cx + side * w * 0.1, cy + h * 0.5},
                    {cx - side * w * 0.4, cy + h * 0.3}},
                   true);
            break;
        case Lens::Monocle:
            Ellipse(cr, cx, cy, w * 0.46, w * 0.46);
            break;
    }
}

void DrawGlasses(cairo_t* cr, const DollAnatomy& a, int code) {
    struct Spec {
        Lens lens;
        uint32_t frame;
        DollColor tint;
        double width;
    };
    // A faint bluish tint for untinted lenses: at 16% opacity the eyes remain clearly visible.
    const DollColor clear{0.85, 0.92, 1.0, 0.16};
    static const Spec kSpecs[] = {
        {Lens::Round, 0x2f2838, clear, 4.5},
        {Lens::Square, 0x5a4034, clear, 6},
        {Lens::CatEye, 0xff7f9f, clear, 5},
        {Lens::Round, 0xd4a640, clear, 2.6},
        {Lens::Wide, 0x2f2838, H(0x2f2838, 0.78), 5},
        {Lens::Heart, 0xff5f8f, H(0xff7f9f, 0.6), 4},
        {Lens::Oval, 0xd9dde6, clear, 3},
        {Lens::Star, 0xf2c65c, H(0xf2c65c, 0.5), 4},
        {Lens::HalfRim, 0x3d4a7a, clear, 5.5},
        {Lens::Hex, 0xb07a4f, clear, 3.4},
        {Lens::Aviator, 0xd4a640, H(0x5a4a3a, 0.7), 3},
        {Lens::Monocle, 0xd4a640, clear, 3.4},
        {Lens::Round, 0xfdfbff, H(0xa0c4ff, 0.55), 6},
        {Lens::Square, 0xe05a6a, clear, 6},
    };
    // Both dolls share the fourteen looks, and the code wraps after the last one. Several rows
    // repeat a lens shape and differ in frame colour, tint and frame width.
    const Spec s = kSpecs[(code - 1) % 14];
    const DollColor frame = H(s.frame);
    // The lens is sized from the eye, 1.22 times as wide and just as high, so the glasses suit
    // each doll's face.
    const double w = a.eyeW * 1.22, h = a.eyeH * 1.0;
    const double cy = a.eyeY + 2;
    for (int side : {-1, 1}) {
        // A monocle skips the left pass and appears only over the eye at positive x.
        if (s.lens == Lens::Monocle && side < 0) {
            continue;
        }
        const double cx = side * a.eyeX;
        Fill(
            cr, [&](cairo_t* k) { LensPath(k, s.lens, cx, cy, w, h, side); }, s.tint);
        // The glints are confined to the glass by clipping to the lens. The restore that follows
        // lifts the clip; without it the frame would lose the outer half of its stroke.
        cairo_save(cr);
        // Clears any path left over from earlier drawing, which would otherwise become part of the
        // clip.
        cairo_new_path(cr);
        LensPath(cr, s.lens, cx, cy, w, h, side);
        cairo_clip(cr);
        Stroke(cr, Pts({{cx - w * 0.3, cy + h * 0.1}, {cx + w * 0.05, cy - h * 0.35}}, false),
               DollColor{1, 1, 1, 0.55}, 7);
        Stroke(cr, Pts({{cx - w * 0.1, cy + h * 0.25}, {cx + w * 0.2, cy - h * 0.15}}, false),
               DollColor{1, 1, 1, 0.4}, 3);
        cairo_restore(cr);
        if (s.lens == Lens::HalfRim) {
            cairo_save(cr);
            // This clip shows only what lies above cy - 0.15 h, so the frame strokes below keep
            // the top rim and the upper sides. It stays active until the matching restore under
            // the same condition.
            cairo_rectangle(cr, cx - w, cy - h, 2 * w, h * 0.85);
            cairo_clip(cr);
        }
        // The outline is 1.8 wider than the frame, leaving a dark edge of 0.9 on each side after
        // the second stroke.
        Stroke(
            cr, [&](cairo_t* k) { LensPath(k, s.lens, cx, cy, w, h, side); }, frame.Shade(0.35),
            s.width + 1.8);
        Stroke(
            cr, [&](cairo_t* k) { LensPath(k, s.lens, cx, cy, w, h, side); }, frame, s.width);
        if (s.lens == Lens::HalfRim) {
            cairo_restore(cr);
        }
        // The temple, towards the ear behind the hair.
        const double ox = cx + side * w * 0.5;
        // The side arm starts at the lens's outer edge and stops 4 units inside the skull's width.
        Stroke(
            cr,
            Pts({{ox - side * 4, cy - h * 0.22}, {side * (a.craniumRx - 4), cy - h * 0.3}}, false),
            frame, s.width * 0.8);
    }
    if (s.lens == Lens::Monocle) {
        // The monocle has no bridge; a thin cord hangs from the bottom of its rim and swings
        // outwards.
        Stroke(
            cr,
            Pts({{a.eyeX, cy + w * 0.46}, {a.eyeX + 30, cy + 90}, {a.eyeX + 80, cy + 150}}, false),
            frame, 2);
    } else {
        // The bridge starts at 0.42 of the lens width from each eye centre, inside the rim's outer
        // edge, so no gap shows. Its middle rises by a tenth of the lens height.
        Stroke(cr,
               Pts({{-a.eyeX + w * 0.42, cy - h * 0.2},
                    {0, cy - h * 0.3},
                    {a.eyeX - w * 0.42, cy - h * 0.2}},
                   false),
               frame, s.width * 0.9);
    }
}

// --- headdress ----------------------------------------------------------------------------------

struct HeadSpace {
    // y grows downwards, so crown is a smaller number than top. Hats such as 8 and 9 measure from
    // crown to clear the hair, while clips such as 11 and 19 are placed from top.
    double R, top, cy, crown;  // crown: the top of the fullest hair
};

void DrawHeaddress(cairo_t* cr, const DollAnatomy& a, int code) {
    const HeadSpace h{a.craniumRx, a.headCy - a.craniumRy, a.headCy, a.headCy - a.craniumRy - 30};
    // The girl's list and the boy's list name the drawings below by number.
    static const int kGirl[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    // Boys share many drawings with girls under other codes and add 27 to 33. Boy code 1 gives
    // drawing 15 and code 24 gives 33.
    static const int kBoy[] = {15, 16, 22, 4, 17, 5,  13, 12, 7,  27, 28, 29,
                               8,  23, 21, 9, 30, 11, 18, 2,  31, 6,  32, 33};
    const int style = a.girl ? kGirl[(code - 1) % 26] : kBoy[(code - 1) % 24];
    // The shift of 3 for boys gives the same code a different accent on each doll.
    const DollColor accent =
        DollPalette::Pastel(code * 7 + (a.girl ? 0 : 3)).Mix(DollPalette::Deep(code), 0.25);
    // A headband arching over the head: y and thick set its height and width at the middle, while
    // its ends are fixed just above the head's centre line, 16 units outside the skull.
    auto band = [&](double y, double thick, const DollColor& c) {
        CelFill(cr,
                Pts({{-h.R - 16, h.cy - 10, true},
                     {-h.R * 0.7, y - thick * 0.2},
                     {0, y - thick / 2},
                     {h.R * 0.7, y - thick * 0.2},
                     {h.R + 16, h.cy - 10, true},
                     {h.R * 0.7, y + thick * 0.8},
                     {0, y + thick / 2},
                     {-h.R * 0.7, y + thick * 0.8}}),
                C(c, 2.4));
    };
    // A mirrored pair, each drawn around its own foot and leaned outwards by 0.35 rad. The meaning
    // of ry depends on the kind: round ears are 2 ry tall in all, pointed ones reach 2 ry above
    // the foot. Draw the band first, so that the ears stand in front of it.
    auto ears = [&](double rx, double ry, const DollColor& c, const DollColor& inner, bool round) {
        for (int s : {-1, 1}) {
            const double x = s * h.R * 0.62, y = h.crown + 24;
            // Saving and restoring for each ear keeps the second move and turn from adding to the
            // first.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, s * 0.35);
            if (round) {
                CelFill(
                    cr, [&](cairo_t* k) { Ellipse(k, 0, -ry * 0.5, rx, ry); }, C(c, 2.6));
                Fill(
                    cr, [&](cairo_t* k) { Ellipse(k, 0, -ry * 0.45, rx * 0.55, ry * 0.55); },
                    inner);
            } else {
                CelFill(cr, Pts({{-rx, 10, true}, {0, -ry * 2, true}, {rx, 10, true}}), C(c, 2.6));
                Fill(cr, Pts({{-rx * 0.5, 4, true}, {0, -ry * 1.4, true}, {rx * 0.5, 4, true}}),
                     inner);
            }
            cairo_restore(cr);
        }
    };
    switch (style) {
        case 1:
            // A single large bow, off centre and tilted by 0.35 rad.
            dollpaint::Bow(cr, h.R * 0.55, h.crown + 30, 170, accent, 0.35);
            break;
        case 2: {
            for (int i = 0; i <= 8; ++i) {
                // Nine flowers spread over angles from -1.2 to 1.2 rad; i = 4 is the one on top.
                // The vertical radius is larger than the horizontal one and the arc is lowered by
                // 36, which lays the wreath along the hair.
                const double t = -1 + i / 4.0, ang = t * 1.2;
                const double x = std::sin(ang) * (h.R + 14),
                             y = h.cy - std::cos(ang) * (h.R + 40) + 36;
                CelFill(
                    cr, [&](cairo_t* k) { dollpaint::Flower(k, x, y, 24); },
                    C(DollPalette::Pastel(i * 3 + code), 1.8));
                Fill(
                    cr, [&](cairo_t* k) { Ellipse(k, x, y, 6, 6); }, H(0xffd25a));
                // The four odd flowers get a leaf, painted before the next flower so that it may
                // be partly covered.
                if (i % 2) {
                    CelFill(cr, Pts({{x + 16, y + 4}, {x + 34, y + 14, true}, {x + 18, y + 18}}),
                            C(H(0x88c057), 1.4));
                }
            }
            break;
        }
        case 3: {
            const DollColor m = code % 2 ? kSilver : kGold;
            // The middle point rises well above its neighbours for the large stone, and the lower
            // edge curves up over the hair.
            CelFill(cr,
                    Pts({{-70, h.top + 30, true},
                         {-40, h.top - 6},
                         {-20, h.top + 4},
                         {0, h.top - 34, true},
                         {20, h.top + 4},
                         {40, h.top - 6},
                         {70, h.top + 30, true},
                         {0, h.top + 18}}),
                    C(m, 2.4));
            Gem(cr, 0, h.top - 6, 12, H(0xff7fa8));
            Gem(cr, -38, h.top + 10, 7, H(0xa0c4ff));
            Gem(cr, 38, h.top + 10, 7, H(0xa0c4ff));
            break;
        }
        case 4: {
            // The base line sits 6 units below the top of the hair, so the crown appears to rest
            // in it. The middle spike is the tallest, at 84 against 70.
            const double y = h.crown + 6;
            CelFill(cr,
                    Pts({{-66, y, true},
                         {-74, y - 70, true},
                         {-36, y - 34, true},
                         {0, y - 84, true},
                         {36, y - 34, true},
                         {74, y - 70, true},
                         {66, y, true}}),
                    C(kGold, 2.6));
            for (int i = -1; i <= 1; ++i) {
                Gem(cr, i * 36.0, y - 14, 8, i == 0 ? H(0xe05a6a) : H(0x6fa8ff));
            }
            break;
        }
        case 5:
            // The band is drawn first and the ears are then set onto it, in the accent colour with
            // pink inside.
            band(h.crown + 30, 16, H(0x3a3442));
            ears(36, 44, accent, H(0xffc6d9), false);
            break;
        case 6: {
            band(h.crown + 30, 16, H(0xfdfbff));
            for (int s : {-1, 1}) {
                // Each ear's ellipse spans from -220 to 0, so the turning point is its foot. The
                // small opposite tilts therefore spread the tips while the feet stay on the band.
                cairo_save(cr);
                cairo_translate(cr, s * 50, h.crown + 20);
                cairo_rotate(cr, s * 0.18);
                CelFill(
                    cr, [](cairo_t* k) { Ellipse(k, 0, -110, 34, 110); }, C(H(0xfdfbff), 2.6));
                Fill(
                    cr, [](cairo_t* k) { Ellipse(k, 0, -104, 16, 80); }, H(0xffc6d9));
                cairo_restore(cr);
            }
            break;
        }
        case 7: {
            cairo_save(cr);
            // The whole beret is drawn around its own centre, then moved 40 to the right and
            // tilted, so its fold line and stalk stay in place on it.
            cairo_translate(cr, 40, h.crown + 34);
            cairo_rotate(cr, 0.22);
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, 0, h.R + 26, 60); }, C(accent, 2.6));
            Stroke(
                cr,
                [&](cairo_t* k) {
                    Smooth(k, {{-h.R - 10, 20}, {0, 40}, {h.R + 10, 20}}, false);
                },
                accent.Shade(0.4), 2.4);
            CelFill(
                cr, [](cairo_t* k) { Ellipse(k, 0, -56, 10, 10); }, C(accent.Shade(0.2), 2));
            cairo_restore(cr);
            break;
        }
        case 8: {
            // Drawing 8 is girl code 8 and boy code 13, so the parity test gives each doll a
            // different shade.
            const DollColor c = code % 2 ? H(0x4a3a62) : H(0x3a3442);
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, h.crown + 44, h.R + 110, 36); }, C(c, 2.6));
            // The cone covers the back of the brim and leans right, with its tip 60 off centre and
            // 300 above the hair. The accent ribbon follows and hides the cone's foot.
            CelFill(cr,
                    Pts({{-h.R * 0.7, h.crown + 40, true},
                         {-30, h.crown - 140},
                         {60, h.crown - 300, true},
                         {30, h.crown - 150},
                         {h.R * 0.7, h.crown + 40, true}}),
                    C(c, 2.6));
            CelFill(cr,
                    Pts({{-h.R * 0.68, h.crown + 20, true},
                         {h.R * 0.68, h.crown + 20, true},
                         {h.R * 0.7, h.crown + 44, true},
                         {-h.R * 0.7, h.crown + 44, true}}),
                    C(accent, 2));
            break;
        }
        case 9: {
            const DollColor straw = H(0xf5dc9c);
            // Wide brim first, then the rounded top, then ribbon and bow. This order makes the top
            // look as if it rises out of the brim.
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, h.crown + 50, h.R + 150, 44); }, C(straw, 2.6));
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, h.crown + 6, h.R + 10, 66); }, C(straw, 2.6));
            CelFill(cr,
                    Pts({{-h.R - 8, h.crown + 20, true},
                         {h.R + 8, h.crown + 20, true},
                         {h.R + 10, h.crown + 44, true},
                         {-h.R - 10, h.crown + 44, true}}),
                    C(accent, 2));
            dollpaint::Bow(cr, h.R * 0.7, h.crown + 34, 70, accent);
            break;
        }
        case 10:
            // The bow is placed on the left of the band and tilted the other way from the one in
            // drawing 1.
            band(h.crown + 34, 22, accent);
            dollpaint::Bow(cr, -h.R * 0.6, h.crown + 46, 76, accent, -0.3);
            break;
        case 11:
            // Three clips run down the right side, each 40 lower, 6 further in and turned by
            // another 0.2 rad. The middle one has the other colour.
            for (int i = 0; i < 3; ++i) {
                CelFill(
                    cr,
                    [&](cairo_t* k) {
                        dollpaint::Star(k, h.R * 0.78 - i * 6.0, h.top + 90 + i * 40.0, 20, 5, 0.45,
                                        0.2 * i);
                    },
                    C(i % 2 ? H(0xfff06a) : H(0xa0c4ff), 2));
            }
            break;
        case 12:
            // A wide translucent stroke under the solid gold one gives the ring a soft glow. It
            // floats 60 units above the hair.
            Stroke(
                cr, [&](cairo_t* k) { Ellipse(k, 0, h.crown - 60, 110, 24); }, H(0xffe9a0, 0.6),
                18);
            Stroke(
                cr, [&](cairo_t* k) { Ellipse(k, 0, h.crown - 60, 110, 24); }, kGold, 8);
            break;
        case 13:
            // The side factor mirrors one curved horn, whose tip lies further out than its foot.
            for (int s : {-1, 1}) {
                CelFill(cr,
                        Pts({{s * h.R * 0.45, h.crown + 40, true},
                             {s * h.R * 0.62, h.crown - 20},
                             {s * h.R * 0.9, h.crown - 60, true},
                             {s * h.R * 0.78, h.crown + 10},
                             {s * h.R * 0.7, h.crown + 50, true}}),
                        C(code % 2 ? H(0xe05a6a) : H(0x3a3442), 2.4));
            }
            break;
        case 14: {
            const auto pts = std::vector<DollPoint>{
                {-h.R - 4, h.top + 60}, {0, h.crown + 14}, {h.R + 4, h.top + 60}};
            // The thick white stroke is the base of the frill; the puffs and the bow are laid on
            // it.
            Stroke(cr, Pts(pts, false), H(0xfdfbff), 26);
            for (int i = 0; i < 9; ++i) {
                // Nine puffs cover -0.95 to 0.95 rad along an arc that is taller than it is wide,
                // in the same way as the flower wreath.
                const double t = i / 8.0, ang = (t - 0.5) * 1.9;
                const double x = std::sin(ang) * (h.R + 6),
                             y = h.cy - std::cos(ang) * (h.R + 34) + 40;
                CelFill(
                    cr, [&](cairo_t* k) { Ellipse(k, x, y - 10, 18, 16); }, C(H(0xfdfbff), 1.8));
            }
            dollpaint::Bow(cr, 0, h.crown + 10, 50, H(0x3a3442));
            break;
        }
        case 15: {
            const DollColor c = code % 2 ? H(0xff9fb0) : H(0x4f7fa8);
            CelFill(
                cr,
                [&](cairo_t* k) {
                    cairo_new_sub_path(k);
                    // With y pointing down, the arc from pi to 2 pi is the upper half of the
                    // circle. Closing the path gives the dome its flat lower edge, which the peak
                    // then covers.
                    cairo_arc(k, 0, h.crown + 80, h.R + 24, kPi, 2 * kPi);
                    cairo_close_path(k);
                },
                C(c, 2.6));
            CelFill(cr,
                    Pts({{-h.R * 0.9, h.crown + 70, true},
                         {h.R * 0.9, h.crown + 70, true},
                         {h.R * 0.7, h.crown + 104},
                         {0, h.crown + 112},
                         {-h.R * 0.7, h.crown + 104}}),
                    C(c.Shade(0.1), 2.6));
            // The button lies on the top of the dome, which is at crown - R + 56; changing the
            // dome's centre or radius means moving this too.
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, h.crown - h.R + 60, 12, 8); }, C(c, 2));
            break;
        }
        case 16: {
            const DollColor c = accent;
            CelFill(
                cr,
                [&](cairo_t* k) {
                    cairo_new_sub_path(k);
                    cairo_arc(k, 0, h.crown + 70, h.R + 22, kPi, 2 * kPi);
                    cairo_close_path(k);
                },
                C(c, 2.6));
            // The knit pattern repeats the dome's centre and radius, so both must change together
            // or the stitches will not match the cap. The cuff drawn next hides the pattern's
            // lower edge.
            dollpaint::PatternFill(
                cr, [&](cairo_t* k) { cairo_arc(k, 0, h.crown + 70, h.R + 22, kPi, 2 * kPi); },
                Pattern::Knit, c.Shade(0.3).Alpha(0.4), 24);
            CelFill(cr,
                    Pts({{-h.R - 26, h.crown + 50, true},
                         {h.R + 26, h.crown + 50, true},
                         {h.R + 28, h.crown + 92, true},
                         {-h.R - 28, h.crown + 92, true}}),
                    C(c.Shade(0.08), 2.6));
            // The pompom's height is derived from the dome: its centre is 8 units above the top of
            // the arc, so it overlaps the cap instead of floating.
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, h.crown + 70 - (h.R + 22) - 8, 34, 32); },
                C(H(0xfdfbff), 2.4));
            break;
        }
        case 17: {
            cairo_save(cr);
            // From here the coordinates are local to the hat, which is set to the right and tilted
            // as a whole. Brim, tube and ribbon then need no turning of their own.
            cairo_translate(cr, h.R * 0.35, h.crown + 20);
            cairo_rotate(cr, 0.18);
            const DollColor c = H(0x3a3442);
            CelFill(
                cr, [](cairo_t* k) { Ellipse(k, 0, 10, 96, 20); }, C(c, 2.4));
            CelFill(cr, Pts({{-56, 8, true}, {-60, -110, true}, {60, -110, true}, {56, 8, true}}),
                    C(c, 2.4));
            Fill(cr, Pts({{-57, -16, true}, {57, -16, true}, {57, -2, true}, {-57, -2, true}}),
                 accent);
            cairo_restore(cr);
            break;
        }
        case 18:
            // The band goes first so that the round ears appear to be fixed to it.
            band(h.crown + 30, 14, H(0x8a5a44));
            ears(40, 40, H(0xb07a4f), H(0xf0c8a0), true);
            break;
        case 19: {
            const double x = -h.R * 0.72, y = h.top + 70;
            for (int i = 0; i < 5; ++i) {
                // Five petals at steps of 72 degrees. Their centres are about 26 apart and each is
                // 40 across, so they overlap and leave no gaps; the yellow middle then covers the
                // inner ends.
                const double ang = i * 2 * kPi / 5;
                CelFill(
                    cr,
                    [&](cairo_t* k) {
                        Ellipse(k, x + std::cos(ang) * 22, y + std::sin(ang) * 22, 20, 20);
                    },
                    C(accent, 2));
            }
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, x, y, 12, 12); }, H(0xffd25a));
            break;
        }
        case 20:
            // Four pins stand 44 apart across the hair, the odd ones 16 higher, which gives a
            // zigzag.
            for (int i = 0; i < 4; ++i) {
                CelFill(
                    cr,
                    [&](cairo_t* k) {
                        dollpaint::Star(k, -h.R * 0.3 + i * 44.0, h.crown + 30 - (i % 2) * 16.0, 16,
                                        5, 0.45);
                    },
                    C(kGold, 2));
            }
            break;
        case 21:
            band(h.crown + 30, 16, H(0x3a3442));
            // These ears are larger than those of drawing 5: with ry = 54 the tips reach 108 units
            // above their foot.
            ears(44, 54, H(0xf0a050), H(0xfdfbff), false);
            break;
        case 22: {
            const DollColor c = accent;
            // The arc stops 9 degrees short of the horizontal on both sides, and the cups are
            // painted later at ear height. The darker stroke leaves an edge of 3 units around the
            // headband.
            Stroke(
                cr, [&](cairo_t* k) { cairo_arc(k, 0, h.cy, h.R + 30, kPi * 1.05, kPi * 1.95); },
                c.Shade(0.4), 22);
            Stroke(
                cr, [&](cairo_t* k) { cairo_arc(k, 0, h.cy, h.R + 30, kPi * 1.05, kPi * 1.95); }, c,
                16);
            for (int s : {-1, 1}) {
                CelFill(
                    cr, [&](cairo_t* k) { Ellipse(k, s * (h.R + 18), a.earY - 6, 34, 50); },
                    C(c, 2.6));
                Fill(
                    cr, [&](cairo_t* k) { Ellipse(k, s * (h.R + 24), a.earY - 6, 18, 32); },
                    c.Shade(0.3));
            }
            break;
        }
        case 23:
            for (int i = 0; i < 11; ++i) {
                // Eleven leaves from -1.1 to 1.1 rad along the hair. Each turns with its place on
                // the arc and leans 0.6 rad to alternating sides, so they look woven.
                const double t = i / 10.0, ang = (t - 0.5) * 2.2;
                const double x = std::sin(ang) * (h.R + 12),
                             y = h.cy - std::cos(ang) * (h.R + 22) + 44;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, ang + (i % 2 ? 0.6 : -0.6));
                // Drawing 23 is girl code 23 and boy code 14, so the odd one is gold and the even
                // one green.
                CelFill(cr, Pts({{0, -20, true}, {9, 0}, {0, 20, true}, {-9, 0}}),
                        C(code % 2 ? kGold : H(0x88c057), 1.6));
                cairo_restore(cr);
            }
            break;
        case 24: {
            const double x = h.R * 0.7, y = h.top + 60;
            for (int i = 0; i < 5; ++i) {
                // The quarter turn back puts the first petal straight up, unlike the smaller
                // flower in drawing 19.
                const double ang = i * 2 * kPi / 5 - kPi / 2;
                CelFill(
                    cr,
                    [&](cairo_t* k) {
                        Ellipse(k, x + std::cos(ang) * 30, y + std::sin(ang) * 30, 28, 28);
                    },
                    C(H(0xff7f9f), 2.2));
            }
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, x, y, 14, 14); }, H(0xfff06a));
            break;
        }
        case 25:
            // Two pairs of cherries, the second lower and further out. The accent passed here has
            // no effect, as the cherry charm brings its own colours.
            for (int i = 0; i < 2; ++i) {
                DrawCharm(cr, Charm::Cherry, h.R * 0.72 + i * 20.0, h.top + 90 + i * 36.0, 22,
                          accent, kGold);
            }
            break;
        case 26: {
            cairo_save(cr);
            // Brim, top, feather, veil and bow all share this moved and tilted space, so the small
            // hat can be shifted as one piece. The restore at the end must stay after the last of
            // them.
            cairo_translate(cr, h.R * 0.55, h.crown + 36);
            cairo_rotate(cr, 0.3);
            CelFill(
                cr, [](cairo_t* k) { Ellipse(k, 0, 0, 50, 16); }, C(H(0x3a3442), 2));
            CelFill(
                cr, [](cairo_t* k) { Ellipse(k, 0, -10, 34, 16); }, C(H(0x3a3442), 2));
            CelFill(cr, Pts({{-4, -14}, {-40, -110, true}, {8, -20}}), C(accent, 2));
            // A short net veil over the brim.
            const DollPath veil = Pts({{-52, 0}, {52, 0}, {44, 40}, {0, 52}, {-44, 40}});
            // The light tint and the lace use the same outline, so the hair and brim stay visible
            // through the net.
            Fill(cr, veil, H(0x2f2838, 0.18));
            dollpaint::PatternFill(cr, veil, Pattern::Lace, H(0x2f2838, 0.6), 14);
            dollpaint::Bow(cr, 30, -8, 40, accent);
            cairo_restore(cr);
            break;
        }
        case 27:
            // The only band placed by the brow instead of the hair: its middle lies 40 above the
            // brows, so it crosses the forehead.
            band(a.browY - 40, 30, code % 2 ? H(0xfdfbff) : H(0xe05a6a));
            break;
        case 28: {
            band(h.top + 70, 22, H(0x5a4034));
            // For each side the rim, the glass and the highlight are painted in that order on a
            // shared centre 56 from the middle. The strap must come first, so that it passes
            // behind.
            for (int s : {-1, 1}) {
                CelFill(
                    cr, [&](cairo_t* k) { Ellipse(k, s * 56, h.top + 66, 46, 36); },
                    C(H(0x8a5a44), 2.6));
                Fill(
                    cr, [&](cairo_t* k) { Ellipse(k, s * 56, h.top + 66, 34, 26); },
                    H(0x9bd0f0, 0.85));
                Fill(
                    cr, [&](cairo_t* k) { Ellipse(k, s * 56 - 10, h.top + 56, 10, 7); },
                    DollColor{1, 1, 1, 0.7});
            }
            break;
        }
        case 29: {
            const DollColor c = H(0xe05a6a);
            CelFill(
                cr,
                [&](cairo_t* k) {
                    cairo_new_sub_path(k);
                    cairo_arc(k, 0, h.crown + 76, h.R + 18, kPi, 2 * kPi);
                    cairo_close_path(k);
                },
                C(c, 2.6));
            // The dots follow the same arc as the dome, so the two sets of numbers have to stay
            // equal.
            dollpaint::PatternFill(
                cr, [&](cairo_t* k) { cairo_arc(k, 0, h.crown + 76, h.R + 18, kPi, 2 * kPi); },
                Pattern::Dots, DollColor{1, 1, 1, 0.85}, 26);
            // The knot's loose end sticks out on the right side only, starting at the skull's
            // edge.
            CelFill(cr,
                    Pts({{h.R, h.crown + 60},
                         {h.R + 60, h.crown + 120, true},
                         {h.R + 24, h.crown + 120, true}}),
                    C(c, 2.4));
            break;
        }
        case 30: {
            const DollColor c = H(0x3d4a7a);
            // Soft top, stiff band, dark peak and gold badge follow from back to front; each
            // covers the lower edge of the one before or lies on it.
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, h.crown + 10, h.R + 40, 52); }, C(c, 2.6));
            CelFill(cr,
                    Pts({{-h.R, h.crown + 40, true},
                         {h.R, h.crown + 40, true},
                         {h.R - 6, h.crown + 80, true},
                         {-h.R + 6, h.crown + 80, true}}),
                    C(c.Shade(0.1), 2.6));
            CelFill(cr,
                    Pts({{-h.R * 0.8, h.crown + 78, true},
                         {h.R * 0.8, h.crown + 78, true},
                         {0, h.crown + 108}}),
                    C(H(0x2f2838), 2.4));
            CelFill(
                cr, [&](cairo_t* k) { dollpaint::Star(k, 0, h.crown + 24, 18, 5, 0.45); },
                C(kGold, 2));
            break;
        }
        case 31:
            // The same curve is stroked twice, leaving a darker edge of 2 units on each side. The
            // stone is added last, near the middle where the curve is highest.
            Stroke(cr, Pts({{-h.R - 6, h.top + 90}, {0, h.top + 48}, {h.R + 6, h.top + 90}}, false),
                   kGold.Shade(0.3), 10);
            Stroke(cr, Pts({{-h.R - 6, h.top + 90}, {0, h.top + 48}, {h.R + 6, h.top + 90}}, false),
                   kGold, 6);
            Gem(cr, 0, h.top + 56, 12, H(0x6fa8ff));
            break;
        case 32: {
            const DollColor c = H(0x4f3f7a);
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, 0, h.crown + 44, h.R + 70, 30); }, C(c, 2.6));
            // Built like drawing 8 but lower and without a ribbon: the tip is 250 above the hair
            // and only 10 off centre.
            CelFill(cr,
                    Pts({{-h.R * 0.66, h.crown + 40, true},
                         {-20, h.crown - 130},
                         {10, h.crown - 250, true},
                         {30, h.crown - 120},
                         {h.R * 0.66, h.crown + 40, true}}),
                    C(c, 2.6));
            for (int i = 0; i < 3; ++i) {
                // The stars climb the cone, each 30 further right and 40 higher than the last.
                Fill(
                    cr,
                    [&](cairo_t* k) {
                        dollpaint::Star(k, -30.0 + i * 30, h.crown - 40 - i * 40.0, 12, 5, 0.45);
                    },
                    kGold);
            }
            break;
        }
        // Of the numbers in the two lists only 33 has no case of its own, so this is the drawing
        // for boy code 24.
        default: {
            const DollColor c = H(0xe05a6a);
            // The cap leans over to the right: its peak lies near x = 90 and the shape then falls
            // to a tip outside the head. The white cuff covers the lower edge and the pompom sits
            // on that tip.
            CelFill(cr,
                    Pts({{-h.R - 10, h.crown + 70, true},
                         {-40, h.crown - 60},
                         {90, h.crown - 120},
                         {h.R + 40, h.crown + 10, true},
                         {h.R + 10, h.crown + 70, true}}),
                    C(c, 2.6));
            CelFill(cr,
                    Pts({{-h.R - 22, h.crown + 54, true},
                         {h.R + 22, h.crown + 54, true},
                         {h.R + 24, h.crown + 96, true},
                         {-h.R - 24, h.crown + 96, true}}),
                    C(H(0xfdfbff), 2.6));
            CelFill(
                cr, [&](cairo_t* k) { Ellipse(k, h.R + 40, h.crown + 20, 26, 26); },
                C(H(0xfdfbff), 2.4));
            break;
        }
    }
}

// Adds one optional category whose items are a single picture in one slot.
void AddSimple(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c, int cat,
               const std::string& slot, const std::function<void(cairo_t*, int)>& draw,
               double zoom = 1.0) {
    // The range includes both ends, and a category whose last code is below its first adds
    // nothing. Code 0 registers the empty choice and gets no preview here.
    for (int code = c.first[cat]; code <= c.last[cat]; ++code) {
        if (code == 0) {
            AddNone(art, c, cat, {c.SkinLink(cat, 0)});
            continue;
        }
        auto& skin = art.AddSkin(c.SkinLink(cat, code));
        // The layer holds the slot, a picture name such as the doll's word, a slash, the category
        // folder and a two-digit code, and the drawing function. That function copies draw and
        // code, because it may run after this loop has moved on; its colour argument is not used.
        skin.layers.push_back({slot,
                               a.word + "/" + DollCatalogue::Folder(cat) + DollCatalogue::Two(code),
                               [draw, code](cairo_t* cr, const DollColor&) { draw(cr, code); },
                               {}});
        DollArtSet::Preview p;
        p.category = cat;
        p.code = code;
        p.sprite = c.PreviewPath(cat, code);
        // The preview copies the skin's layers, so the thumbnail is drawn by the same function as
        // the item itself.
        p.layers = skin.layers;
        p.zoom = zoom;
        art.previews.push_back(std::move(p));
    }
}

}  // namespace

void AddAccessories(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c) {
    // The anatomy is captured by value, here and in the calls below, since the stored functions
    // can outlive the reference passed in.
    AddSimple(art, a, c, kNecklace, "Necklace",
              [a](cairo_t* cr, int code) { DrawNecklace(cr, a, code); });
    AddSimple(art, a, c, kChoker, "Choker",
              [a](cairo_t* cr, int code) { DrawChoker(cr, a, code); });
    AddSimple(art, a, c, kMask, "Mask", [a](cairo_t* cr, int code) { DrawMask(cr, a, code); });
    // Earrings: one skin per ear.
    for (int code = c.first[kEarring]; code <= c.last[kEarring]; ++code) {
        const std::string n = DollCatalogue::Two(code);
        if (code == 0) {
            // Each ear has its own slot, so taking earrings off needs two empty skins, named like
            // the real ones with 00 at the end.
            AddNone(art, c, kEarring,
                    {"LeftEarring/" + a.word + "LeftEarring00",
                     "RightEarring/" + a.word + "RightEarring00"});
            continue;
        }
        // Declared outside the side loop because both ears share one preview per code.
        DollArtSet::Preview p;
        for (int side : {-1, 1}) {
            // Side -1 is the left ear. The same word goes into the slot, the skin name and the
            // picture name, and these have to agree with the 00 names above.
            const std::string s = side < 0 ? "Left" : "Right";
            auto& skin = art.AddSkin(Join(s, "Earring/", a.word, s, "Earring", n));
            skin.layers.push_back(
                {s + "Earring",
                 Join(a.word, "/Earring", n, "/", s),
                 [a, side, code](cairo_t* cr, const DollColor&) { DrawEarring(cr, a, side, code); },
                 {}});
            // The preview shows one earring only: the layers of the right ear are copied and those
            // of the left are not.
            if (side > 0) {
                p.layers = skin.layers;
            }
        }
        p.category = kEarring;
        p.code = code;
        p.sprite = c.PreviewPath(kEarring, code);
        art.previews.push_back(std::move(p));
    }
    AddSimple(art, a, c, kBlindfold, "Blindfold",
              [a](cairo_t* cr, int code) { DrawBlindfold(cr, a, code); });
    AddSimple(art, a, c, kGlasses, "Glasses",
              [a](cairo_t* cr, int code) { DrawGlasses(cr, a, code); });
    AddSimple(art, a, c, kHeaddress, "Headdress",
              [a](cairo_t* cr, int code) { DrawHeaddress(cr, a, code); });
}

}  // namespace contentgen::dollart
