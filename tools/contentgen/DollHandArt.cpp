/*
 * Draws what a doll can hold or wear on its hands and registers it as skins and previews. Each
 * item is a function that paints with cairo in the hand's own frame, and Items lists them together
 * with the kind of hand they need. AddHands goes through both hands, each item code and each skin
 * tone, and queues layers whose lambdas draw later, so they keep copies of what they need. A
 * gripped item gets three layers, fist, item and fingers, while other items lie over the relaxed
 * hand. The item functions may change the cairo transform freely, because the layer around them
 * saves and restores it.
 */
#include <cmath>
#include <functional>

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

DollColor H(uint32_t rgb) {
    return DollColor::Hex(rgb);
}

// Starts from the shared cel style, then sets the shadow offset to 5 and 4 instead of the struct's
// 7 and 6, and a thinner default line, since these items are small next to a garment.
DollCel C(const DollColor& c, double line = 2.4) {
    DollCel cel = dollpaint::Cel(c, line);
    cel.shadeDx = 5;
    cel.shadeDy = 4;
    return cel;
}

// The points are captured by value because the returned path outlives the braced list passed in.
// Pass closed = false for strings, handles and other lines, or the spline would run back to its
// first point.
DollPath Pts(const std::vector<DollPoint>& p, bool closed = true) {
    return [p, closed](cairo_t* cr) { Smooth(cr, p, closed); };
}

// What a hand holds, drawn in the hand's frame (origin at the wrist, +y towards the fingers,
// +x away from the body); the fist's grip is around (0, 34).
enum class Hold { Grip, Plain };

// One entry of the item list. Grip draws a closed fist with the fingers in a layer of their own;
// Plain draws the relaxed hand with no finger layer, for things worn on the hand or held without a
// closed grip.
struct HandItem {
    Hold hold;
    std::function<void(cairo_t*)> draw;
    // Worn on the wrist: the catalogue picture shows the piece alone, since a bare hand and
    // forearm around a small band read as an arm, not as the item.
    bool wrist = false;
};

// Tilts an item away from the body so it does not lie along the forearm.
void Lean(cairo_t* cr, double deg) {
    // Moving the grip to the origin, turning and moving back leaves (0, 34) fixed, so the item
    // stays in the fist at any angle. Callers pass negative degrees, which turn the upper end
    // towards +x: with -28, a point 100 above the grip lands about 47 out and 88 up. The transform
    // stays changed afterwards, so call this before drawing.
    cairo_translate(cr, 0, 34);
    cairo_rotate(cr, -deg * kPi / 180);
    cairo_translate(cr, 0, -34);
}

// A bar centred on x = 0 from y0 to y1. All four corners are sharp, otherwise the spline would
// round it into a blob. A held stick must span y = 34 to pass through the fist.
void Stick(cairo_t* cr, double y0, double y1, const DollColor& c, double w = 7) {
    CelFill(cr, Pts({{-w / 2, y0, true}, {w / 2, y0, true}, {w / 2, y1, true}, {-w / 2, y1, true}}),
            C(c, 1.8));
}

void Bouquet(cairo_t* cr) {
    Lean(cr, -28);
    // The stem runs from -40 to 80, so it shows on both sides of the grip. The wrapping covers its
    // upper part, the flowers go over the wrapping's rim and the bow comes last.
    Stick(cr, -40, 80, H(0x88c057), 10);
    CelFill(cr, Pts({{-10, 40, true}, {10, 40, true}, {52, -70}, {0, -58}, {-52, -70}}),
            C(H(0xffe5ec)));
    // Colours and positions are matched by index and the loop runs to 5, so a flower added to one
    // array needs an entry in the other and a new limit.
    const DollColor petals[] = {H(0xff8fb8), H(0xfff3a8), H(0xc59cff), H(0xff8fb8), H(0xffffff)};
    const double pos[][2] = {{-30, -84}, {0, -96}, {30, -84}, {-14, -70}, {16, -72}};
    for (int i = 0; i < 5; ++i) {
        CelFill(
            cr, [&](cairo_t* k) { dollpaint::Flower(k, pos[i][0], pos[i][1], 22); },
            C(petals[i], 1.8));
        Fill(
            cr, [&](cairo_t* k) { Ellipse(k, pos[i][0], pos[i][1], 5, 5); }, H(0xffc94a));
    }
    dollpaint::Bow(cr, 0, 10, 40, H(0xff7fa8));
}

void Lollipop(cairo_t* cr) {
    Lean(cr, -22);
    Stick(cr, -110, 70, H(0xffffff), 8);
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -150, 52, 52); }, C(H(0xff9fc8)));
    // Three open arcs suggest a swirl: radii 14, 26 and 38, each starting 1.2 radians further
    // round and spanning 4.2. With a width of 7 the outermost reaches 41.5, inside the candy's
    // radius of 52.
    for (int i = 0; i < 3; ++i) {
        Stroke(
            cr, [i](cairo_t* k) { cairo_arc(k, 0, -150, 14.0 + i * 12, i * 1.2, i * 1.2 + 4.2); },
            i % 2 ? H(0xffffff) : H(0xa0c4ff), 7);
    }
    Fill(
        cr, [](cairo_t* k) { Ellipse(k, -20, -170, 10, 7); }, DollColor{1, 1, 1, 0.7});
}

void Handbag(cairo_t* cr) {
    // The bag hangs straight down, so there is no Lean. The handles start near the grip and end at
    // y = 120, just below the bag's top edge at 116, so the body painted next hides their ends.
    Stroke(cr, Pts({{-14, 40}, {-30, 90}, {-40, 120}}, false), H(0x8a5a44), 5);
    Stroke(cr, Pts({{14, 40}, {30, 90}, {40, 120}}, false), H(0x8a5a44), 5);
    CelFill(cr,
            Pts({{-60, 116, true},
                 {60, 116, true},
                 {70, 200},
                 {50, 214, true},
                 {-50, 214, true},
                 {-70, 200}}),
            C(H(0xffb7cf), 2.6));
    CelFill(cr, Pts({{-60, 116, true}, {60, 116, true}, {46, 150, true}, {-46, 150, true}}),
            C(H(0xff8fb8), 2.4));
    Fill(
        cr, [](cairo_t* k) { Ellipse(k, 0, 150, 9, 9); }, H(0xf2c65c));
}

void IceCream(cairo_t* cr) {
    Lean(cr, -14);
    // The cone narrows from 34 each side at the top to a point at y = 64, which leaves about 11
    // each side at the grip. Each scoop overlaps the piece below it, so they are painted from the
    // bottom up.
    CelFill(cr, Pts({{-34, -30, true}, {34, -30, true}, {0, 64, true}}), C(H(0xf0c08a)));
    Stroke(cr, Pts({{-20, -10}, {10, 40}}, false), H(0xc8905a), 2);
    Stroke(cr, Pts({{20, -10}, {-10, 40}}, false), H(0xc8905a), 2);
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -48, 40, 30); }, C(H(0xbfe9d8)));
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -88, 34, 28); }, C(H(0xffc6e0)));
    Fill(
        cr, [](cairo_t* k) { Ellipse(k, 6, -120, 10, 10); }, H(0xe05a6a));
}

void StarWand(cairo_t* cr) {
    Lean(cr, -24);
    Stick(cr, -130, 76, H(0xfff3ff), 8);
    CelFill(
        cr, [](cairo_t* k) { dollpaint::Star(k, 0, -160, 44, 5, 0.48); }, C(H(0xfff06a), 2.6));
    Fill(
        cr, [](cairo_t* k) { dollpaint::Star(k, -6, -164, 14, 5, 0.48); }, DollColor{1, 1, 1, 0.8});
    Stroke(cr, Pts({{0, -120}, {24, -90}, {12, -60}}, false), H(0xff9fc8), 5);
    Stroke(cr, Pts({{0, -120}, {-22, -96}, {-30, -66}}, false), H(0xa0c4ff), 5);
}

void Balloon(cairo_t* cr) {
    // The string starts in the grip and ends at x = 30, directly below the heart's centre. Move
    // both together, or the balloon comes off its string.
    Stroke(cr, Pts({{0, 30}, {20, -120}, {4, -260}, {30, -420}}, false), H(0x9a8aa8), 2);
    CelFill(
        cr, [](cairo_t* k) { dollpaint::Heart(k, 30, -470, 150); }, C(H(0xff7f9f), 2.8));
    Fill(
        cr, [](cairo_t* k) { Ellipse(k, 4, -500, 12, 18); }, DollColor{1, 1, 1, 0.6});
}

void Teddy(cairo_t* cr) {
    // Painted back to front: body, the held paw, feet, ear, then the head, which covers the inner
    // part of the ear. The paw's top at y = 36 meets the grip, so the bear dangles from the hand.
    const DollColor fur = H(0xd9a878);
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 10, 150, 50, 56); }, C(fur));
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 2, 70, 12, 34); }, C(fur));  // the paw in the hand
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 30, 214, 16, 14); }, C(fur));
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, -12, 214, 16, 14); }, C(fur));
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 58, 82, 16, 16); }, C(fur));
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 38, 106, 40, 36); }, C(fur));
    Fill(
        cr, [](cairo_t* k) { Ellipse(k, 44, 116, 14, 10); }, H(0xf5dcc0));
    Fill(
        cr,
        [](cairo_t* k) {
            Ellipse(k, 30, 100, 4, 5);
            Ellipse(k, 54, 100, 4, 5);
            Ellipse(k, 44, 112, 4, 3);
        },
        H(0x3a2a2a));
    dollpaint::Bow(cr, 22, 136, 34, H(0xff7fa8));
}

void Boba(cairo_t* cr) {
    // The straw goes first so that the cup and the lid, painted later, hide its lower end.
    Stick(cr, -110, -10, H(0xff9fc8), 9);
    CelFill(cr, Pts({{-36, -20, true}, {36, -20, true}, {28, 96, true}, {-28, 96, true}}),
            C(H(0xfff0e0)));
    Fill(cr, Pts({{-33, 10, true}, {33, 10, true}, {28, 94, true}, {-28, 94, true}}), H(0xe8c8a8));
    // Pearls fill rows of four from the bottom: i = 0 to 3 sit at y = 84 with x from -18 to 18,
    // and i = 4 to 6 at y = 72. The floor turns i / 4.0 into a whole row number.
    for (int i = 0; i < 7; ++i) {
        Fill(
            cr,
            [i](cairo_t* k) {
                Ellipse(k, -18.0 + (i % 4) * 12, 84.0 - std::floor(i / 4.0) * 12, 5, 5);
            },
            H(0x4a3030));
    }
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -20, 38, 10); }, C(H(0xffffff)));
}

void LaceGlove(cairo_t* cr) {
    // A glove with fingers: the cuff up the forearm, then the relaxed hand's own shape in white
    // lace, so no finger of the hand beneath shows past it.
    const DollColor white = H(0xfdfbff);
    CelFill(cr, Pts({{-15, -22}, {15, -22}, {16.5, 12}, {-14.5, 12}}), C(white));
    // The glove is the relaxed hand drawn with a made-up skin tone: base, shade and line come from
    // the white cel style. Changes to the relaxed hand's shape therefore carry over to the glove.
    const DollCel cel = dollpaint::Cel(white);
    SkinTone glove;
    glove.base = white;
    glove.shade = cel.shade;
    glove.line = cel.line;
    DrawRelaxedHand(cr, glove);
    dollpaint::PatternFill(cr, HandBackPath, dollpaint::Pattern::Lace, H(0xc8b8e0), 16);
    // Five ellipses 14 wide at steps of 8 overlap by 6, which makes an unbroken frill over the
    // cuff's upper edge.
    for (int i = 0; i < 5; ++i) {
        CelFill(
            cr, [i](cairo_t* k) { Ellipse(k, -16.0 + i * 8, -22, 7, 6); }, C(H(0xffffff), 1.4));
    }
}

// Spreads n beads from x = -17 to 17 along a sine arc that sags 6 in the middle. With n = 7 the
// first bead is at (-17, 2) and the fourth at (0, 8). n must be at least 2, because the position
// is divided by n - 1.
void Bracelet(cairo_t* cr, const DollColor& bead, int n, double r) {
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / (n - 1);
        const double x = -17 + 34 * t, y = 2 + 6 * std::sin(t * kPi);
        CelFill(
            cr, [&](cairo_t* k) { Ellipse(k, x, y, r, r); }, C(bead, 1.6));
        Fill(
            cr, [&](cairo_t* k) { Ellipse(k, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.3); },
            DollColor{1, 1, 1, 0.8});
    }
}

void Phone(cairo_t* cr, const DollColor& c) {
    Lean(cr, -10);
    CelFill(cr, Pts({{-24, -40, true}, {24, -40, true}, {24, 60, true}, {-24, 60, true}}),
            C(c, 2.6));
    Fill(cr, Pts({{-18, -32, true}, {18, -32, true}, {18, 50, true}, {-18, 50, true}}),
         H(0x3a3a4a));
    Fill(cr, Pts({{-18, -32, true}, {4, -32, true}, {-18, 0, true}}), DollColor{1, 1, 1, 0.25});
}

void Fan(cairo_t* cr) {
    Lean(cr, -30);
    const DollColor c = H(0xc4e4ff);
    CelFill(
        cr,
        [](cairo_t* k) {
            // Starting at the pivot makes cairo join it to the arc's first point, and closing the
            // path adds the other side. The angles are negative because y grows downwards, so the
            // arc passes over the top.
            cairo_move_to(k, 0, 40);
            cairo_arc(k, 0, 40, 150, -kPi * 0.85, -kPi * 0.15);
            cairo_close_path(k);
        },
        C(c, 2.6));
    // Only the seven inner ribs are drawn, since i = 0 and i = 8 would fall on the outline's own
    // sides. i = 4 gives -0.5 pi, straight up. The ribs stop at 148, just short of the rim at 150.
    for (int i = 1; i < 8; ++i) {
        const double a = -kPi * 0.85 + i * kPi * 0.7 / 8;
        Stroke(
            cr,
            [a](cairo_t* k) {
                cairo_move_to(k, 0, 40);
                cairo_line_to(k, std::cos(a) * 148, 40 + std::sin(a) * 148);
            },
            c.Shade(0.4), 1.6);
    }
    Fill(
        cr,
        [](cairo_t* k) {
            dollpaint::Flower(k, -30, -60, 22);
            dollpaint::Flower(k, 40, -50, 16);
        },
        H(0xff9fc4));
}

// The one colour sets the bloom, its inner curl and the front petals through Shade, so another
// rose needs no other change. Stem and leaf stay green.
void Rose(cairo_t* cr, const DollColor& petal) {
    Lean(cr, -24);
    Stick(cr, -90, 80, H(0x5aa060), 7);
    CelFill(cr, Pts({{0, -40}, {-34, -56}, {-10, -30}}), C(H(0x6ab870)));
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -112, 30, 28); }, C(petal));
    Stroke(
        cr, [](cairo_t* k) { cairo_arc(k, 0, -114, 14, 0.5, 5.5); }, petal.Shade(0.45), 2.4);
    CelFill(cr, Pts({{-30, -106}, {0, -80}, {30, -106}, {0, -92}}), C(petal.Shade(0.1)));
}

void CatPaw(cairo_t* cr) {
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 2, 56, 34, 52); }, C(H(0xfff7f0), 2.6));
    CelFill(cr, Pts({{-24, -24}, {26, -24}, {30, 6}, {-28, 6}}), C(H(0xffc6e0), 2.4));
    Fill(
        cr,
        [](cairo_t* k) {
            Ellipse(k, 2, 70, 14, 11);
            Ellipse(k, -14, 44, 6, 7);
            Ellipse(k, 2, 38, 6, 7);
            Ellipse(k, 18, 44, 6, 7);
        },
        H(0xff9fb8));
}

void CoffeeCup(cairo_t* cr) {
    CelFill(cr, Pts({{-30, -30, true}, {30, -30, true}, {24, 80, true}, {-24, 80, true}}),
            C(H(0xf5efe6)));
    // The sleeve is slightly wider than the tapering cup: at y = 0 the cup is about 28.4 each side
    // and the sleeve 29. If the cup's taper changes, these corners must follow.
    Fill(cr, Pts({{-29, 0, true}, {29, 0, true}, {27, 36, true}, {-27, 36, true}}), H(0x8a5a44));
    CelFill(cr, Pts({{-34, -44, true}, {34, -44, true}, {34, -28, true}, {-34, -28, true}}),
            C(H(0xffffff)));
}

void Sword(cairo_t* cr) {
    Lean(cr, -8);
    CelFill(
        cr,
        Pts({{-9, -26, true}, {9, -26, true}, {9, -300, true}, {0, -330, true}, {-9, -300, true}}),
        C(H(0xe8eef8), 2.4));
    Stroke(cr, Pts({{0, -30}, {0, -300}}, false), H(0xb8c4d8), 2);
    CelFill(cr, Pts({{-40, -24, true}, {40, -24, true}, {40, -12, true}, {-40, -12, true}}),
            C(H(0xf2c65c)));
    CelFill(cr, Pts({{-8, -12, true}, {8, -12, true}, {8, 80, true}, {-8, 80, true}}),
            C(H(0x5a4034)));
    // The pommel spans y = 74 to 98 and so covers the handle's end at 80; it has to come after the
    // handle.
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, 86, 12, 12); }, C(H(0xf2c65c)));
}

void Basketball(cairo_t* cr) {
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 56, 70, 62, 62); }, C(H(0xf08a3a), 2.6));
    Stroke(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, -6, 70);
            cairo_line_to(k, 118, 70);
            cairo_move_to(k, 56, 8);
            cairo_line_to(k, 56, 132);
            // Without a new sub-path cairo would draw a straight line from the last point to the
            // start of the arc. The two curved seams mirror each other about the ball's centre, 46
            // to either side of x = 56.
            cairo_new_sub_path(k);
            cairo_arc(k, 10, 70, 50, -0.9, 0.9);
            cairo_new_sub_path(k);
            cairo_arc(k, 102, 70, 50, kPi - 0.9, kPi + 0.9);
        },
        H(0x5a3020), 2.4);
}

void Book(cairo_t* cr) {
    Lean(cr, -6);
    CelFill(cr, Pts({{-44, -10, true}, {40, -20, true}, {46, 96, true}, {-38, 104, true}}),
            C(H(0x6c7bd0), 2.6));
    Fill(cr, Pts({{36, -18, true}, {44, -19, true}, {50, 94, true}, {42, 95, true}}), H(0xfdfbff));
    Fill(
        cr, [](cairo_t* k) { dollpaint::Star(k, 0, 40, 16, 5, 0.45); }, H(0xf2c65c));
}

void Controller(cairo_t* cr) {
    CelFill(cr, Pts({{-50, 10}, {50, 10}, {64, 60}, {40, 76}, {-40, 76}, {-64, 60}}),
            C(H(0xdcd8f0), 2.6));
    Fill(cr, Pts({{-40, 34, true}, {-28, 34, true}, {-28, 54, true}, {-40, 54, true}}),
         H(0x5a5a6a));
    Fill(
        cr,
        [](cairo_t* k) {
            Ellipse(k, 30, 36, 6, 6);
            Ellipse(k, 42, 48, 6, 6);
        },
        H(0xe05a6a));
}

void FingerlessGlove(cairo_t* cr) {
    // The outline ends at y = 52 to 56, so the relaxed hand's fingers beyond it stay visible.
    // Corners are sharp at both openings and smooth along the sides.
    const DollPath glove = Pts(
        {{-16, -24, true}, {16, -24, true}, {19, 20}, {21, 52, true}, {-14, 56, true}, {-16, 20}});
    CelFill(cr, glove, C(H(0x3a3442)));
    Stroke(cr, Pts({{-15, -6}, {17, -6}}, false), H(0x6a6470), 3);
}

// A round watch across the wrist: strap ends with holes and a buckle, a bezel with a crown,
// twelve marks and two hands, so it reads as a watch even when shown alone.
void Watch(cairo_t* cr) {
    const DollColor strap = H(0x3a3442), bezel = H(0xe8c26a);
    // side takes the values -1 and 1, mirroring the strap and its holes. Each strap starts at x =
    // 12, within the bezel's radius of 16, so the bezel painted later overlaps the join.
    for (int side = -1; side <= 1; side += 2) {
        CelFill(cr,
                Pts({{side * 12.0, -14, true},
                     {side * 30.0, -12, true},
                     {side * 30.0, 6, true},
                     {side * 12.0, 8, true}}),
                C(strap, 2));
        for (int hole = 0; hole < 2; ++hole) {
            Fill(
                cr, [&](cairo_t* k) { Ellipse(k, side * (19.0 + hole * 6), -3, 1.4, 1.4); },
                H(0x9a90a8));
        }
    }
    Stroke(cr, Pts({{-28, -11}, {-28, 5}}, false), bezel, 2.2);
    // The crown's lower end at y = -18 lies below the bezel's top at -19, so it must be painted
    // before the bezel to look attached.
    CelFill(cr, Pts({{-2.5, -24, true}, {2.5, -24, true}, {2.5, -18, true}, {-2.5, -18, true}}),
            C(bezel, 1.4));
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -3, 16, 16); }, C(bezel, 2));
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -3, 12.5, 12.5); }, C(H(0xfbf7f0), 1.2));
    for (int i = 0; i < 12; ++i) {
        // Angles run clockwise from twelve, hence sine for x and minus cosine for y. i = 3 gives a
        // quarter turn and a mark from x = 8.5 to 11.5 at three o'clock. Every third mark is
        // longer and thicker.
        const double a = i * kPi / 6, r0 = i % 3 == 0 ? 8.5 : 10, r1 = 11.5;
        Stroke(cr,
               Pts({{std::sin(a) * r0, -3 - std::cos(a) * r0},
                    {std::sin(a) * r1, -3 - std::cos(a) * r1}},
                   false),
               H(0x6a6078), i % 3 == 0 ? 1.6 : 0.9);
    }
    // From the centre (0, -3) the long hand points to twelve and the short one about 122 degrees
    // clockwise, so the watch reads four o'clock. The cap painted afterwards hides where the hands
    // meet.
    Stroke(cr, Pts({{0, -3}, {0, -12}}, false), H(0x3a3442), 1.8);
    Stroke(cr, Pts({{0, -3}, {6.5, 1}}, false), H(0x3a3442), 1.8);
    Stroke(cr, Pts({{0, -3}, {-4, 6}}, false), H(0xe05a6a), 0.9);
    Fill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -3, 1.8, 1.8); }, H(0x3a3442));
    Fill(
        cr, [](cairo_t* k) { Ellipse(k, -4.5, -8, 3.5, 2.4); }, DollColor{1, 1, 1, 0.75});
}

void Microphone(cairo_t* cr) {
    Lean(cr, -18);
    CelFill(cr, Pts({{-10, -50, true}, {10, -50, true}, {8, 80, true}, {-8, 80, true}}),
            C(H(0x3a3442)));
    CelFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -76, 28, 30); }, C(H(0xd9dde6), 2.6));
    // Uses the same ellipse as the head above so the mesh ends at its edge; keep the two alike.
    // Half alpha lets the cel shading show through.
    dollpaint::PatternFill(
        cr, [](cairo_t* k) { Ellipse(k, 0, -76, 28, 30); }, dollpaint::Pattern::Checks,
        H(0x9aa0b0).Alpha(0.5), 10);
}

// The place in the list is the item's code minus one, so inserting or reordering entries changes
// what existing codes show. Add new items at the end. Phone, Rose and Bracelet take extra
// arguments and are wrapped in lambdas.
std::vector<HandItem> Items(bool girl) {
    if (girl) {
        return {{Hold::Grip, Bouquet},
                {Hold::Grip, Lollipop},
                {Hold::Grip, Handbag},
                {Hold::Grip, IceCream},
                {Hold::Grip, StarWand},
                {Hold::Grip, Balloon},
                {Hold::Grip, Teddy},
                {Hold::Grip, Boba},
                {Hold::Plain, LaceGlove},
                {Hold::Plain, [](cairo_t* cr) { Bracelet(cr, H(0xfff7f0), 7, 6); }, true},
                {Hold::Grip, [](cairo_t* cr) { Phone(cr, H(0xffb7cf)); }},
                {Hold::Grip, Fan},
                {Hold::Grip, [](cairo_t* cr) { Rose(cr, H(0xe05a6a)); }},
                {Hold::Plain, CatPaw}};
    }
    return {{Hold::Grip, CoffeeCup},    {Hold::Grip, [](cairo_t* cr) { Phone(cr, H(0x6c7bd0)); }},
            {Hold::Grip, Sword},        {Hold::Plain, Basketball},
            {Hold::Grip, Book},         {Hold::Grip, [](cairo_t* cr) { Rose(cr, H(0x9b7bff)); }},
            {Hold::Grip, Controller},   {Hold::Plain, FingerlessGlove},
            {Hold::Plain, Watch, true}, {Hold::Grip, Microphone}};
}

}  // namespace

void AddHands(DollArtSet& art, const DollAnatomy& a, const DollCatalogue& c) {
    const std::vector<HandItem> items = Items(a.girl);
    for (int cat : {kLeftHand, kRightHand}) {
        const int side = cat == kLeftHand ? -1 : 1;
        const std::string s = side < 0 ? "Left" : "Right";
        for (int code = c.first[cat]; code <= c.last[cat]; ++code) {
            const std::string n = DollCatalogue::Two(code);
            // Code 0 means no item. Codes past the end start over: with the boy's ten entries,
            // code 12 gives index 11 % 10 = 1, the phone. The pointer refers into the local list
            // and must not be kept by a layer.
            const HandItem* item =
                code > 0 ? &items[static_cast<size_t>(code - 1) % items.size()] : nullptr;
            std::vector<DollArtSet::Layer> previewLayers;
            for (int tone = c.first[kSkin]; tone <= c.last[kSkin]; ++tone) {
                const std::string t = DollCatalogue::Two(tone);
                auto& skin =
                    art.AddSkin(Join("Skin/", s, "Hand/", n, "/", a.word, s, "HandSkin", t));
                const bool grip = item && item->hold == Hold::Grip;
                if (grip) {
                    // The picture name holds the tone and the side but no item code, so all
                    // gripped items share one fist per tone. The drawing must therefore not depend
                    // on the item.
                    skin.layers.push_back({s + "Hand",
                                           Join(a.word, "/Tone", t, "/", s, "Fist"),
                                           [a, side, tone](cairo_t* cr, const DollColor&) {
                                               DrawGripHand(cr, a, side, tone, false);
                                           },
                                           {}});
                } else {
                    // The body's own hand: same slot and picture, so item 00 changes nothing.
                    skin.layers.push_back({s + "Hand",
                                           Join(a.word, "/Tone", t, "/", s, "Hand"),
                                           [a, side, tone](cairo_t* cr, const DollColor&) {
                                               DrawPlainHand(cr, a, side, tone);
                                           },
                                           {}});
                }
                if (item) {
                    // Copies the function, because the item list is gone once AddHands returns
                    // while the layer still has to draw. The picture name has no tone, so an item
                    // must look the same on every skin.
                    auto draw = item->draw;
                    skin.layers.push_back({s + "HandItem",
                                           Join(a.word, "/HandItem", n, "/", s),
                                           [a, side, draw](cairo_t* cr, const DollColor&) {
                                               // Confines the hand's frame and any Lean inside the
                                               // item to this layer.
                                               cairo_save(cr);
                                               HandFrame(cr, a, side);
                                               draw(cr);
                                               cairo_restore(cr);
                                           },
                                           {}});
                }
                // The second half of the grip: the same fist drawn with true goes to its own slot,
                // so the fingers can close over the item instead of being hidden by it.
                if (grip) {
                    skin.layers.push_back({s + "HandFingers",
                                           Join(a.word, "/Tone", t, "/", s, "Fingers"),
                                           [a, side, tone](cairo_t* cr, const DollColor&) {
                                               DrawGripHand(cr, a, side, tone, true);
                                           },
                                           {}});
                }
                // The preview needs one tone only, so the first one's layers are copied. Removing
                // the hand for wrist items touches just that copy; the skin keeps its hand.
                if (tone == c.first[kSkin]) {
                    previewLayers = skin.layers;
                    if (item && item->wrist) {
                        std::erase_if(previewLayers, [&](const DollArtSet::Layer& layer) {
                            return layer.slot != s + "HandItem";
                        });
                    }
                }
            }
            // This check comes after the tone loop on purpose: code 0 still needs its bare-hand
            // skins for each tone, and only its preview is handled differently, by AddNone.
            if (code == 0) {
                AddNone(art, c, cat, {});
                continue;
            }
            DollArtSet::Preview p;
            p.category = cat;
            p.code = code;
            p.sprite = c.PreviewPath(cat, code);
            p.layers = previewLayers;
            art.previews.push_back(std::move(p));
        }
    }
}

}  // namespace contentgen::dollart
