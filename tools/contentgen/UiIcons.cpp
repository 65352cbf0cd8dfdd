/*
 * Draws the user interface icons with cairo and adds them to an atlas. An icon function takes just
 * the context and paints around the origin, so DrawIcon can place and scale it by setting the
 * transform first. Registry ties a name to its function; DrawIcon looks names up there, and
 * AddIcons walks the same table, renders the icons to square surfaces and adds them under
 * "Ui/Icon/". Inside a function the order of calls is the layering: later stickers cover earlier
 * ones. Outlines are handed over as path callbacks, and several subpaths in one callback form one
 * shape. Y grows downwards, so a negative y is nearer the top.
 */
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "tools/contentgen/UiKit.h"

// Icons are drawn in a 100 × 100 unit box centred on the origin; DrawIcon scales them.
namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// These two go into the styles built by S, so a change here reaches the icons drawn with Sticker.
// LineSticker calls pass their own widths instead.
constexpr double kInk = 3.5;
constexpr double kRim = 5;

// Starts from the style StyleFor derives from the bottom colour, then overrides the gradient and
// the shadow; fields not set here keep what StyleFor chose. The style is returned by value, so a
// caller can adjust its own copy, as StarEmpty does with gloss and Hand with ink.
StickerStyle S(Rgba top, Rgba bottom) {
    StickerStyle s = StyleFor(bottom, kInk, kRim);
    s.top = top;
    s.bottom = bottom;
    s.shadowDy = 4;
    s.shadowBlur = 4;
    return s;
}

// Pairs for S: a lighter top and a stronger bottom of the same hue. The gray pair marks the
// inactive variants: StarEmpty, MusicOff, SoundOff and VibrateOff.
const Rgba kGoldTop = Rgba::Hex(0xfff29a), kGoldBottom = Rgba::Hex(0xffb22e);
const Rgba kPinkTop = Rgba::Hex(0xffb3d6), kPinkBottom = Rgba::Hex(0xff5f9f);
const Rgba kLilacTop = Rgba::Hex(0xe0d2ff), kLilacBottom = Rgba::Hex(0x9d7df2);
const Rgba kMintTop = Rgba::Hex(0xbff5e2), kMintBottom = Rgba::Hex(0x3fc79d);
const Rgba kSkyTop = Rgba::Hex(0xcdeeff), kSkyBottom = Rgba::Hex(0x55aef5);
const Rgba kCoralTop = Rgba::Hex(0xffb0b0), kCoralBottom = Rgba::Hex(0xff5a6e);
const Rgba kGrayTop = Rgba::Hex(0xf0ebf3), kGrayBottom = Rgba::Hex(0xb9afc2);
const Rgba kCreamTop = Rgba::Hex(0xfffbf2), kCreamBottom = Rgba::Hex(0xffe2bc);
const Rgba kSkinTop = Rgba::Hex(0xfff0e4), kSkinBottom = Rgba::Hex(0xffc9a8);

// Clears the current path first, so leftovers from an earlier call are not filled too. The fill
// rule is left as the context has it; the colour stays set as the source afterwards.
void Fill(cairo_t* cr, const DrawFn& path, Rgba c) {
    c.Apply(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_fill(cr);
}

// The width is set just before the stroke because cairo reads it, under the current transform, at
// that moment. Caps, joins and dashes are not touched, so they come from the context; Flip relies
// on this to get a dashed line.
void Line(cairo_t* cr, const DrawFn& path, double w, Rgba c) {
    c.Apply(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Without the new subpath cairo_arc would draw a line from the current point to the start of the
// circle, so this is what lets circles be chained with other shapes in one path. The angle
// increases here; Gear, Cosplay and Zoom cut their holes by running an arc the other way.
void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// A band between two radii over an angle range: rings, waves, handles.
void Band(cairo_t* cr, double cx, double cy, double r0, double r1, double a0, double a1) {
    // The outer arc runs forward and the inner one back, and cairo joins their ends with straight
    // lines, which gives one closed outline. Keep a0 below a1: cairo_arc adds full turns to an end
    // angle that is smaller than the start, so swapped angles would sweep the rest of the circle
    // instead.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r1, a0, a1);
    cairo_arc_negative(cr, cx, cy, r0, a1, a0);
    cairo_close_path(cr);
}

// Crosses an icon out from top left to bottom right. It has to be called after the icon's own
// stickers, or they would cover it.
void Slash(cairo_t* cr) {
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -36, -36);
            cairo_line_to(c, 36, 36);
        },
        10, palette::kRed);
}

// The path captures its arguments by reference, here and in other callbacks in this code. That
// holds because Fill runs the path before it returns.
void Sparkle(cairo_t* cr, double x, double y, double r, Rgba c = kWhite) {
    Fill(
        cr, [&](cairo_t* t) { Twinkle(t, x, y, r); }, c);
}

// --- icons -----------------------------------------------------------------------------

void Diamond(cairo_t* cr) {
    // The widest points, (-42, -8) and (42, -8), and the lower tip (0, 38) are repeated in the
    // facets and lines below, so moving a corner means changing it there as well.
    auto body = [](cairo_t* c) {
        cairo_move_to(c, -26, -26);
        cairo_line_to(c, 26, -26);
        cairo_line_to(c, 42, -8);
        cairo_line_to(c, 0, 38);
        cairo_line_to(c, -42, -8);
        cairo_close_path(c);
    };
    // The details go from the light facet on the left through the dark one on the right to the
    // white edges, so the edges stay visible over both fills.
    Sticker(cr, body, S(Rgba::Hex(0xd4f6ff), Rgba::Hex(0x5aa6ff)), [](cairo_t* c) {
        Fill(
            c,
            [](cairo_t* t) {
                cairo_move_to(t, -26, -26);
                cairo_line_to(t, -10, -26);
                cairo_line_to(t, -18, -8);
                cairo_line_to(t, -42, -8);
                cairo_close_path(t);
            },
            kWhite.WithAlpha(0.55));
        Fill(
            c,
            [](cairo_t* t) {
                cairo_move_to(t, 18, -8);
                cairo_line_to(t, 42, -8);
                cairo_line_to(t, 0, 38);
                cairo_close_path(t);
            },
            Rgba::Hex(0x3c6fe0, 0.35));
        // Two strokes in one path: the horizontal edge, then a single run from the top edge down
        // to the tip at (0, 38) and up the other side.
        Line(
            c,
            [](cairo_t* t) {
                cairo_move_to(t, -42, -8);
                cairo_line_to(t, 42, -8);
                cairo_move_to(t, -10, -26);
                cairo_line_to(t, -18, -8);
                cairo_line_to(t, 0, 38);
                cairo_line_to(t, 18, -8);
                cairo_line_to(t, 10, -26);
            },
            2.2, kWhite.WithAlpha(0.75));
    });
    // Drawn straight onto the context after the sticker, not as a detail, since its centre (30,
    // -30) lies outside the body's top right corner at (26, -26).
    Sparkle(cr, 30, -30, 10);
}

// Named apart from the Heart path helper it calls; the registry lists it as "Heart". Like uses the
// same heart position and size with stronger colours.
void HeartIcon(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { Heart(c, 0, 2, 86); }, S(kPinkTop, kPinkBottom));
    Fill(
        cr, [](cairo_t* t) { Ellipse(t, -20, -16, 9, 6); }, kWhite.WithAlpha(0.8));
}

void StarIcon(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { Star(c, 0, 4, 46, 21, 5); }, S(kGoldTop, kGoldBottom));
}

// The star has the same numbers as in StarIcon, so an empty and a full star line up exactly when
// one replaces the other. Only the colours and the weaker gloss differ; change the geometry in
// both.
void StarEmpty(cairo_t* cr) {
    StickerStyle s = S(kGrayTop, kGrayBottom);
    s.gloss = 0.3;
    Sticker(
        cr, [](cairo_t* c) { Star(c, 0, 4, 46, 21, 5); }, s);
}

void Trophy(cairo_t* cr) {
    // Cup, handles, stem and base are subpaths of one path, so a single Sticker call gets them as
    // one shape rather than five stacked pieces.
    auto cup = [](cairo_t* c) {
        cairo_move_to(c, -30, -38);
        cairo_line_to(c, 30, -38);
        cairo_line_to(c, 27, -8);
        cairo_curve_to(c, 24, 10, 12, 16, 0, 16);
        cairo_curve_to(c, -12, 16, -24, 10, -27, -8);
        cairo_close_path(c);
        // Going from 90 to 270 degrees passes through 180, so this half ring bulges to the left.
        // The four arc lines after it spell out the mirrored handle, the same outline Band would
        // give for centre (30, -20) and angles -90 to 90.
        Band(c, -30, -20, 8, 16, Deg(90), Deg(270));
        cairo_new_sub_path(c);
        cairo_arc(c, 30, -20, 16, Deg(-90), Deg(90));
        cairo_arc_negative(c, 30, -20, 8, Deg(90), Deg(-90));
        cairo_close_path(c);
        RoundedRect(c, -8, 12, 16, 18, 3);
        RoundedRect(c, -26, 26, 52, 14, 5);
    };
    Sticker(cr, cup, S(kGoldTop, kGoldBottom), [](cairo_t* c) {
        Fill(
            c, [](cairo_t* t) { Star(t, 0, -14, 13, 6, 5); }, kWhite.WithAlpha(0.85));
    });
}

void Crown(cairo_t* cr) {
    // The zigzag, the band at the bottom and the balls on the points share one path. The band
    // starts at y 16 while the zigzag ends at 22, so the two overlap and leave no gap.
    auto crown = [](cairo_t* c) {
        cairo_move_to(c, -38, 22);
        cairo_line_to(c, -44, -20);
        cairo_line_to(c, -20, 0);
        cairo_line_to(c, 0, -32);
        cairo_line_to(c, 20, 0);
        cairo_line_to(c, 44, -20);
        cairo_line_to(c, 38, 22);
        cairo_close_path(c);
        RoundedRect(c, -40, 16, 80, 18, 6);
        Circle(c, -44, -24, 7);
        Circle(c, 0, -36, 8);
        Circle(c, 44, -24, 7);
    };
    Sticker(cr, crown, S(kGoldTop, kGoldBottom), [](cairo_t* c) {
        // Jewels at x -22, 0 and 22. Their y of 25 is the middle of the band, which spans 16 to
        // 34; the white dot is shifted by 1.5 up and left as a highlight.
        for (int i = -1; i <= 1; ++i) {
            Fill(
                c, [&](cairo_t* t) { Circle(t, i * 22, 25, 5.5); }, Rgba::Hex(0xff5fa2));
            Fill(
                c, [&](cairo_t* t) { Circle(t, i * 22 - 1.5, 23.5, 1.8); }, kWhite);
        }
    });
}

void Camera(cairo_t* cr) {
    // The hump on top reaches from y -36 to -18 and the body starts at -24, so they overlap by 6
    // units and join.
    auto body = [](cairo_t* c) {
        RoundedRect(c, -44, -24, 88, 60, 15);
        RoundedRect(c, -20, -36, 40, 18, 7);
    };
    Sticker(cr, body, S(kPinkTop, kPinkBottom), [](cairo_t* c) {
        Fill(
            c, [](cairo_t* t) { RoundedRect(t, 24, -16, 12, 8, 3); }, Rgba::Hex(0xfff1a0));
    });
    // The lens is a sticker of its own, not a detail of the body, so it gets its own gradient and
    // outline. Its y of 6 is the middle of the body: -24 plus half of 60.
    Sticker(
        cr, [](cairo_t* c) { Circle(c, 0, 6, 19); }, S(kLilacTop, Rgba::Hex(0x6a57d8)),
        [](cairo_t* c) {
            Fill(
                c, [](cairo_t* t) { Circle(t, 0, 6, 9); }, Rgba::Hex(0x4a3aa8));
            Fill(
                c, [](cairo_t* t) { Circle(t, -6, 0, 5); }, kWhite.WithAlpha(0.9));
        });
}

void Gallery(cairo_t* cr) {
    // The back card comes first so that the front one covers it. Saving and restoring around it
    // keeps its rotation of -12 degrees from adding to the front card's own 6 degrees.
    cairo_save(cr);
    cairo_rotate(cr, Deg(-12));
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -40, -34, 76, 62, 10); }, S(kLilacTop, kLilacBottom));
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 6, 6);
    cairo_rotate(cr, Deg(6));
    auto frame = [](cairo_t* c) { RoundedRect(c, -40, -32, 80, 64, 10); };
    Sticker(cr, frame, S(Rgba::Hex(0xe6f7ff), Rgba::Hex(0xa6dbff)), [](cairo_t* c) {
        Fill(
            c,
            [](cairo_t* t) {
                // The hills run 2 units past the frame at the left, right and bottom (42 against
                // 40, 34 against 32), so no strip of the frame's blue is left beside them.
                cairo_move_to(t, -42, 34);
                cairo_line_to(t, -14, 0);
                cairo_line_to(t, 4, 18);
                cairo_line_to(t, 18, 4);
                cairo_line_to(t, 42, 30);
                cairo_line_to(t, 42, 34);
                cairo_close_path(t);
            },
            Rgba::Hex(0x5fd3a8));
        Fill(
            c, [](cairo_t* t) { Circle(t, 18, -14, 8); }, Rgba::Hex(0xffd24a));
    });
    cairo_restore(cr);
}

// Listed in the registry as "Settings". The outline is built tooth by tooth around the circle, and
// the hole is cut by a second subpath wound the other way.
void Gear(cairo_t* cr) {
    auto gear = [](cairo_t* c) {
        const int teeth = 8;
        const double ro = 44, ri = 33;
        cairo_new_sub_path(c);
        // A tooth is 30 degrees wide at radius 33 and 20 degrees at radius 44. Tooth 0 goes from
        // -15 to 15 degrees, then an arc follows the inner radius to 45 - 15 = 30 degrees, where
        // tooth 1 starts. The tooth base must stay narrower than the step between teeth, 30
        // against 45 here; otherwise the arc's end would fall before its start and cairo would
        // sweep almost a full turn.
        for (int k = 0; k < teeth; ++k) {
            const double a = Deg(k * 360.0 / teeth);
            const double tw = Deg(10), bw = Deg(15);
            // On the first pass there is no current point after the new subpath, and cairo then
            // treats this line as a move, so tooth 0 needs no special case.
            cairo_line_to(c, ri * std::cos(a - bw), ri * std::sin(a - bw));
            cairo_line_to(c, ro * std::cos(a - tw), ro * std::sin(a - tw));
            cairo_line_to(c, ro * std::cos(a + tw), ro * std::sin(a + tw));
            cairo_line_to(c, ri * std::cos(a + bw), ri * std::sin(a + bw));
            cairo_arc(c, 0, 0, ri, a + bw, a + Deg(360.0 / teeth) - bw);
        }
        cairo_close_path(c);
        cairo_new_sub_path(c);
        // Runs against the direction of the outer outline. Under cairo's winding rule the two
        // cancel out inside this circle, which leaves a hole; cairo_arc would leave the disc
        // filled.
        cairo_arc_negative(c, 0, 0, 13, 0, -2 * kPi);
        cairo_close_path(c);
    };
    Sticker(cr, gear, S(kLilacTop, kLilacBottom));
}

// Walls first, then the roof over their top edge, then the heart on top. AddHome calls this under
// its own transform, so it must keep drawing relative to the origin.
void Home(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -30, -8, 60, 46, 6); }, S(kCreamTop, kCreamBottom),
        [](cairo_t* c) {
            Fill(
                c, [](cairo_t* t) { RoundedRect(t, -10, 12, 20, 30, 6); }, Rgba::Hex(0xff7fb0));
            Fill(
                c, [](cairo_t* t) { Circle(t, 5, 26, 2); }, kWhite);
        });
    // The roof is a bent strip rather than a full triangle. At x 30 it covers y from about -13.8
    // to -0.5, which hides the wall's top corner at (30, -8).
    auto roof = [](cairo_t* c) {
        cairo_move_to(c, -48, 2);
        cairo_line_to(c, 0, -40);
        cairo_line_to(c, 48, 2);
        cairo_line_to(c, 40, 8);
        cairo_line_to(c, 0, -26);
        cairo_line_to(c, -40, 8);
        cairo_close_path(c);
    };
    Sticker(cr, roof, S(kPinkTop, kPinkBottom));
    Fill(
        cr, [](cairo_t* t) { Heart(t, 0, -8, 14); }, Rgba::Hex(0xff7fb0));
}

// Shared by MusicOn and MusicOff, so it only builds a path and leaves colour to the caller. The
// note heads are unit circles under a scale of 14 by 10. Cairo converts points as they are added
// and does not keep the path in the saved state, so restoring the transform leaves the finished
// ellipse in place.
void NotePath(cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, -20, 26);
    cairo_rotate(c, Deg(-20));
    cairo_scale(c, 14, 10);
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(c);
    cairo_save(c);
    cairo_translate(c, 26, 18);
    cairo_rotate(c, Deg(-20));
    cairo_scale(c, 14, 10);
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(c);
    // Both stems start 11 units to the right of their head's centre: -20 + 11 = -9 and 26 + 11 =
    // 37. The beam below runs from the left side of the first stem to the right side of the
    // second, 37 + 8 = 45.
    RoundedRect(c, -9, -30, 8, 56, 3);
    RoundedRect(c, 37, -40, 8, 56, 3);
    cairo_move_to(c, -9, -30);
    cairo_line_to(c, 45, -42);
    cairo_line_to(c, 45, -26);
    cairo_line_to(c, -9, -14);
    cairo_close_path(c);
}

void MusicOn(cairo_t* cr) {
    Sticker(cr, NotePath, S(kLilacTop, kLilacBottom));
}
// The same outline as MusicOn in gray, so the picture does not shift when the setting is switched.
// The slash must come last.
void MusicOff(cairo_t* cr) {
    Sticker(cr, NotePath, S(kGrayTop, kGrayBottom));
    Slash(cr);
}

// Shared by SoundOn and SoundOff. It ends at x 2, which leaves the right side free for the waves
// or the cross.
void SpeakerPath(cairo_t* c) {
    cairo_move_to(c, -42, -14);
    cairo_line_to(c, -22, -14);
    cairo_line_to(c, 2, -36);
    cairo_line_to(c, 2, 36);
    cairo_line_to(c, -22, 14);
    cairo_line_to(c, -42, 14);
    cairo_close_path(c);
}

void SoundOn(cairo_t* cr) {
    Sticker(cr, SpeakerPath, S(kMintTop, kMintBottom));
    // Two arcs around (4, 0), 100 degrees wide and opening to the right. The outer one reaches x 4
    // + 38 = 42, which balances the speaker's left edge at -42.
    Sticker(
        cr,
        [](cairo_t* c) {
            Band(c, 4, 0, 14, 22, Deg(-50), Deg(50));
            Band(c, 4, 0, 30, 38, Deg(-50), Deg(50));
        },
        S(kMintTop, kMintBottom));
}

void SoundOff(cairo_t* cr) {
    Sticker(cr, SpeakerPath, S(kGrayTop, kGrayBottom));
    // A small cross takes the place of the waves, so the speaker stays uncovered; the other muted
    // icons use Slash across the whole picture.
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 18, -14);
            cairo_line_to(c, 42, 14);
            cairo_move_to(c, 42, -14);
            cairo_line_to(c, 18, 14);
        },
        9, palette::kRed);
}

// This and PhoneDetail have the signatures Sticker takes for outline and detail, so both vibrate
// icons pass them directly and differ only in colours and in what is drawn around the phone.
void PhonePath(cairo_t* c) {
    RoundedRect(c, -19, -38, 38, 76, 10);
}
// The button's y of 29 is halfway between the end of the screen at 20 and the end of the phone at
// 38.
void PhoneDetail(cairo_t* c) {
    Fill(
        c, [](cairo_t* t) { RoundedRect(t, -12, -28, 24, 48, 4); }, kWhite.WithAlpha(0.7));
    Fill(
        c, [](cairo_t* t) { Circle(t, 0, 29, 3.5); }, kWhite.WithAlpha(0.85));
}

void VibrateOn(cairo_t* cr) {
    // One pass for the left side and one for the right, mirrored by the sign. The inner zigzag
    // starts at x 30 and the phone ends at 19, so the waves stay clear of it; the outer zigzag is
    // shorter.
    auto waves = [](cairo_t* c) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(c, side * 30, -20);
            cairo_line_to(c, side * 36, -10);
            cairo_line_to(c, side * 30, 0);
            cairo_line_to(c, side * 36, 10);
            cairo_line_to(c, side * 30, 20);
            cairo_move_to(c, side * 42, -12);
            cairo_line_to(c, side * 46, -4);
            cairo_line_to(c, side * 42, 4);
            cairo_line_to(c, side * 46, 12);
        }
    };
    LineSticker(cr, waves, 4, Rgba::Hex(0x7cc8ff), 2, 3);
    Sticker(cr, PhonePath, S(kSkyTop, kSkyBottom), PhoneDetail);
}

void VibrateOff(cairo_t* cr) {
    Sticker(cr, PhonePath, S(kGrayTop, kGrayBottom), PhoneDetail);
    Slash(cr);
}

// Both diagonals are in one path, so LineSticker gets the cross as one shape; two calls would lay
// the second stroke's border over the first.
void Close(cairo_t* cr) {
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -26, -26);
            cairo_line_to(c, 26, 26);
            cairo_move_to(c, 26, -26);
            cairo_line_to(c, -26, 26);
        },
        18, palette::kCoral);
}

// The shaft stops at x -26, 4 units short of the arrow's point at -30, so its end stays behind the
// head instead of sticking out past it.
void Back(cairo_t* cr) {
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 30, 0);
            cairo_line_to(c, -26, 0);
            cairo_move_to(c, -4, -26);
            cairo_line_to(c, -30, 0);
            cairo_line_to(c, -4, 26);
        },
        16, palette::kSky);
}

// Draws one die, centred on x and y and turned by rot degrees. The entries of pips select spots on
// a 3 by 3 grid, so they must lie between 0 and 8, and the array must hold at least count of them;
// neither is checked here.
void Dice(cairo_t* cr, double x, double y, double rot, StickerStyle style, Rgba pip,
          const int* pips, int count) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, Deg(rot));
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -24, -24, 48, 48, 11); }, style,
        [&](cairo_t* c) {
            // Row by row from the top left: 0, 2, 6 and 8 are the corners and 4 is the centre. The
            // list {0, 4, 8} therefore gives the diagonal of a three.
            static const double pos[9][2] = {{-12, -12}, {0, -12},  {12, -12}, {-12, 0}, {0, 0},
                                             {12, 0},    {-12, 12}, {0, 12},   {12, 12}};
            for (int i = 0; i < count; ++i) {
                Fill(
                    c, [&](cairo_t* t) { Circle(t, pos[pips[i]][0], pos[pips[i]][1], 5); }, pip);
            }
        });
    cairo_restore(cr);
}

// The white die is drawn second and lies over the corner of the lilac one. The opposite tilts, -14
// and 10 degrees, keep them from looking lined up.
void Mix(cairo_t* cr) {
    static const int three[] = {0, 4, 8};
    static const int five[] = {0, 2, 4, 6, 8};
    Dice(cr, -14, -14, -14, S(kLilacTop, kLilacBottom), kWhite, three, 3);
    Dice(cr, 16, 14, 10, S(kWhite, Rgba::Hex(0xf3e6f7)), Rgba::Hex(0xff5f9f), five, 5);
}

void Redo(cairo_t* cr) {
    LineSticker(
        cr,
        [](cairo_t* c) {
            // The arc goes clockwise from -75 to 215 degrees, a sweep of 290, and leaves a gap of
            // 70 degrees at the upper left for the arrow head.
            const double r = 27, cy = 4;
            const double end = Deg(215);
            cairo_new_sub_path(c);
            cairo_arc(c, 0, cy, r, Deg(-75), end);
            // Arrow head at the end of the sweep, pointing along its direction.
            const double tx = r * std::cos(end), ty = cy + r * std::sin(end);
            // On a clockwise arc the direction of travel is the radius angle plus 90 degrees. Here
            // it is 215 + 90 = 305, up and to the right, from the tip at about (-22.1, -11.5).
            const double dir = end + Deg(90);
            for (int s = -1; s <= 1; s += 2) {
                // The two barbs point backwards from the tip: the direction plus half a turn,
                // opened by 40 degrees to either side. Both are 20 units long and are drawn
                // towards the tip.
                const double a = dir + kPi + s * Deg(40);
                cairo_move_to(c, tx + 20 * std::cos(a), ty + 20 * std::sin(a));
                cairo_line_to(c, tx, ty);
            }
        },
        12, palette::kMint);
}

// A hooked arrow pointing back (mirrored: forward), the usual undo and redo glyph; a half
// turn rather than Redo's full circle, so the reset button keeps its own look.
void HookArrow(cairo_t* cr, bool forward) {
    LineSticker(
        cr,
        [forward](cairo_t* c) {
            // Mirrors the x coordinates of the straight parts. The arc cannot be mirrored by a
            // sign alone, because its direction has to flip too, hence the two branches below.
            const double m = forward ? -1 : 1;
            cairo_move_to(c, m * -28, -12);
            cairo_line_to(c, m * 6, -12);
            if (forward) {
                // From -90 to 90 degrees against the usual direction, so the bend passes through
                // the left side. It starts at (-6, -12), where the line above ended, and finishes
                // at (-6, 24); the other branch does the same on the right around (6, 6).
                cairo_arc_negative(c, -6, 6, 18, Deg(-90), Deg(90));
            } else {
                cairo_arc(c, 6, 6, 18, Deg(-90), Deg(90));
            }
            cairo_line_to(c, m * -16, 24);
            cairo_move_to(c, m * -12, -30);
            cairo_line_to(c, m * -30, -12);
            cairo_line_to(c, m * -12, 6);
        },
        12, palette::kSky);
}

void Undo(cairo_t* cr) {
    HookArrow(cr, false);
}

// A separate name because "Redo" is already the circular arrow in the registry.
void RedoStep(cairo_t* cr) {
    HookArrow(cr, true);
}

// Two opposite arrows, at y -14 and 18. Their heads extend 16 units up and down, so the upper one
// ends at y 2, exactly where the lower one begins; moving the arrows closer would make the heads
// cross.
void Swap(cairo_t* cr) {
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -30, -14);
            cairo_line_to(c, 28, -14);
            cairo_move_to(c, 12, -30);
            cairo_line_to(c, 30, -14);
            cairo_line_to(c, 12, 2);
            cairo_move_to(c, 30, 18);
            cairo_line_to(c, -28, 18);
            cairo_move_to(c, -12, 2);
            cairo_line_to(c, -30, 18);
            cairo_line_to(c, -12, 34);
        },
        11, palette::kLilac);
}

void Video(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -42, -30, 84, 60, 16); }, S(kCoralTop, kCoralBottom),
        [](cairo_t* c) {
            Fill(
                c,
                [](cairo_t* t) {
                    // The triangle spans x -10 to 18, which looks off centre by its box, but its
                    // centre of mass is at (-10 - 10 + 18) / 3, about -0.7, so it appears centred.
                    cairo_move_to(t, -10, -16);
                    cairo_line_to(t, 18, 0);
                    cairo_line_to(t, -10, 16);
                    cairo_close_path(t);
                },
                kWhite);
        });
}

// Draws the box, then the lid, and for a closed gift the bow. Both states share the box and the
// lid; an open gift moves the lid and leaves out the bow.
void GiftBox(cairo_t* cr, bool open) {
    const Rgba ribbon = Rgba::Hex(0xffe066);
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -36, -4, 72, 44, 6); }, S(kPinkTop, kPinkBottom),
        [&](cairo_t* c) {
            Fill(
                c, [](cairo_t* t) { cairo_rectangle(t, -8, -6, 16, 50); }, ribbon);
        });
    cairo_save(cr);
    if (open) {
        // Raises and tilts the frame the lid is drawn in, so the lid and its piece of ribbon move
        // together. The box is already painted and is not affected.
        cairo_translate(cr, -8, -30);
        cairo_rotate(cr, Deg(-22));
        for (int i = 0; i < 3; ++i) {
            const double a = Deg(-60 + i * 35);
            Sparkle(cr, 40 + 30 * std::cos(a), 20 + 30 * std::sin(a) - 10, 7 + i * 2,
                    Rgba::Hex(0xfff3a0));
        }
    }
    // The lid covers the box's top edge: when closed it ends at y 0 and the box starts at -4. The
    // ribbon is x -8 to 8 on both parts, so it runs on without a step; change the two rectangles
    // together.
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -42, -20, 84, 20, 6); },
        S(Rgba::Hex(0xffc6e0), Rgba::Hex(0xff7fb6)),
        [&](cairo_t* c) {
            Fill(
                c, [](cairo_t* t) { cairo_rectangle(t, -8, -22, 16, 26); }, ribbon);
        });
    if (!open) {
        Sticker(
            cr,
            [](cairo_t* c) {
                // Two loops mirrored by the sign of both offset and tilt, with the knot's circle
                // over the place where they meet. The new subpath keeps a line from being drawn
                // between the loops.
                for (int side = -1; side <= 1; side += 2) {
                    cairo_save(c);
                    cairo_translate(c, side * 14, -28);
                    cairo_rotate(c, Deg(side * 28));
                    cairo_scale(c, 15, 9);
                    cairo_new_sub_path(c);
                    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
                    cairo_restore(c);
                }
                Circle(c, 0, -24, 7);
            },
            S(Rgba::Hex(0xfff4b0), Rgba::Hex(0xffc93a)));
    }
    cairo_restore(cr);
}
// The registry stores plain function pointers that take only the context, so variants that need a
// flag get a small wrapper such as this one.
void Gift(cairo_t* cr) {
    GiftBox(cr, false);
}
void GiftOpen(cairo_t* cr) {
    GiftBox(cr, true);
}

void Calendar(cairo_t* cr) {
    auto page = [](cairo_t* c) { RoundedRect(c, -40, -32, 80, 72, 12); };
    Sticker(cr, page, S(kWhite, Rgba::Hex(0xfbeff6)), [](cairo_t* c) {
        // Wider than the page, 88 against 80, and starting 4 units above it, so the coloured
        // header reaches the page's edges.
        Fill(
            c, [](cairo_t* t) { cairo_rectangle(t, -44, -36, 88, 22); }, Rgba::Hex(0xff7aa8));
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 4; ++k) {
                // This place is left free for the heart drawn below. The skipped cell would cover
                // x 2 to 12 and y 14 to 23, and the heart is placed at (8, 19).
                if (r == 1 && k == 2) continue;
                Fill(
                    c, [&](cairo_t* t) { RoundedRect(t, -28 + k * 15, -2 + r * 16, 10, 9, 3); },
                    Rgba::Hex(0xe8dcf2));
            }
        Fill(
            c, [](cairo_t* t) { Heart(t, 8, 19, 16); }, Rgba::Hex(0xff5f9f));
    });
    // The rings are separate stickers drawn after the page, so they lie on top of it. They start
    // at y -42 and the page at -32, so 10 units stick out above.
    for (int side = -1; side <= 1; side += 2) {
        Sticker(
            cr, [side](cairo_t* c) { RoundedRect(c, side * 20 - 5, -42, 10, 20, 5); },
            S(kGrayTop, Rgba::Hex(0x9d93a8)));
    }
}

// The board, the paper and the clip have the same numbers as in Paste, so the two icons look like
// one family; keep them in step.
void Tasks(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -34, -36, 68, 80, 12); }, S(kLilacTop, kLilacBottom),
        [](cairo_t* c) {
            Fill(
                c, [](cairo_t* t) { RoundedRect(t, -26, -24, 52, 62, 7); }, kWhite);
            for (int i = 0; i < 3; ++i) {
                // Rows at y -10, 7 and 24, which keeps the check marks and strips inside the
                // paper, y -24 to 38.
                const double y = -10 + i * 17;
                Line(
                    c,
                    [&](cairo_t* t) {
                        cairo_move_to(t, -19, y);
                        cairo_line_to(t, -14, y + 5);
                        cairo_line_to(t, -6, y - 4);
                    },
                    4, Rgba::Hex(0x3fc79d));
                Line(
                    c,
                    [&](cairo_t* t) {
                        cairo_move_to(t, 2, y + 1);
                        cairo_line_to(t, 18, y + 1);
                    },
                    4.5, Rgba::Hex(0xd9cce6));
            }
        });
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -16, -44, 32, 16, 6); },
        S(Rgba::Hex(0xffe4f0), Rgba::Hex(0xff8fbf)));
}

// Two sheets, the front one with lines of text: a code copied.
void Copy(cairo_t* cr) {
    // The back sheet. The front one has the same size and is moved by 18 units right and down, and
    // covers most of this one because it is drawn later.
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -34, -40, 52, 64, 10); }, S(kLilacTop, kLilacBottom));
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -16, -22, 52, 64, 10); }, S(kLilacTop, kLilacBottom),
        [](cairo_t* c) {
            Fill(
                c, [](cairo_t* t) { RoundedRect(t, -9, -15, 38, 50, 6); }, kWhite);
            for (int i = 0; i < 3; ++i) {
                // Lines at y -3, 10 and 23. The middle one sits at the middle of the white area,
                // which runs from -15 to 35.
                const double y = -3 + i * 13;
                Line(
                    c,
                    [&](cairo_t* t) {
                        cairo_move_to(t, -2, y);
                        cairo_line_to(t, 22, y);
                    },
                    4.5, Rgba::Hex(0xd9cce6));
            }
        });
}

// A clipboard with an arrow going down into it: a code pasted.
void Paste(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -34, -36, 68, 80, 12); }, S(kLilacTop, kLilacBottom),
        [](cairo_t* c) {
            Fill(
                c, [](cairo_t* t) { RoundedRect(t, -26, -24, 52, 62, 7); }, kWhite);
            // Shaft and head end in the same point (0, 22) and share one path, so the line colour
            // and width apply to both.
            Line(
                c,
                [](cairo_t* t) {
                    cairo_move_to(t, 0, -14);
                    cairo_line_to(t, 0, 22);
                    cairo_move_to(t, -13, 9);
                    cairo_line_to(t, 0, 22);
                    cairo_line_to(t, 13, 9);
                },
                6, Rgba::Hex(0x3fc79d));
        });
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -16, -44, 32, 16, 6); },
        S(Rgba::Hex(0xffe4f0), Rgba::Hex(0xff8fbf)));
}

// The three columns stand on one base line at y 38: 0 + 38, 10 + 28 and -16 + 54. The middle one
// is drawn after the others because it overlaps both by 2 units.
void Leaderboard(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -44, 0, 30, 38, 5); },
        S(Rgba::Hex(0xe6eef8), Rgba::Hex(0xa9b8d0)));
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, 14, 10, 30, 28, 5); },
        S(Rgba::Hex(0xffd9c2), Rgba::Hex(0xf09a6a)));
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -16, -16, 32, 54, 5); }, S(kGoldTop, kGoldBottom));
    Sticker(
        cr, [](cairo_t* c) { Star(c, 0, -32, 14, 6.5, 5); }, S(kPinkTop, kPinkBottom));
}

// The finger's top edge at y -46 is the fingertip, and AddIcons repeats that 46 to compute the
// hand's pivot. Moving or resizing the finger means changing it there too, or tap hints will miss
// their target.
void HandPath(cairo_t* c) {
    // The radius 9.5 is half the width of 19, which makes the fingertip fully round.
    RoundedRect(c, -9, -46, 19, 52, 9.5);
    RoundedRect(c, -26, -6, 54, 44, 17);
    cairo_save(c);
    cairo_translate(c, -25, 10);
    cairo_rotate(c, Deg(-30));
    cairo_scale(c, 9, 16);
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(c);
}

void Hand(cairo_t* cr) {
    // Starts from the usual style and replaces the ink with a brownish red that suits the skin
    // colours; Face uses the same value.
    StickerStyle s = S(kSkinTop, kSkinBottom);
    s.ink = Rgba::Hex(0xc4776a);
    Sticker(cr, HandPath, s, [](cairo_t* c) {
        Line(
            c,
            [](cairo_t* t) {
                cairo_move_to(t, 10, 2);
                cairo_line_to(t, 10, 12);
                cairo_move_to(t, 22, 4);
                cairo_line_to(t, 22, 13);
            },
            3, Rgba::Hex(0xe0927e, 0.8));
    });
    // The cuff is drawn last and starts at y 34, above the palm's lower edge at 38, so it hides
    // the end of the hand.
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -22, 34, 46, 12, 4); }, S(kSkyTop, kSkyBottom));
}

void Check(cairo_t* cr) {
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -30, 2);
            cairo_line_to(c, -9, 24);
            cairo_line_to(c, 30, -22);
        },
        18, palette::kGreen);
}

void Cosplay(cairo_t* cr) {
    // Masquerade mask with a feather.
    Sticker(
        cr,
        [](cairo_t* c) {
            // The feather is a unit circle stretched to 9 by 20 and tilted by 30 degrees. It is
            // drawn before the mask, so its lower end disappears behind it.
            cairo_save(c);
            cairo_translate(c, 34, -30);
            cairo_rotate(c, Deg(30));
            cairo_scale(c, 9, 20);
            cairo_new_sub_path(c);
            cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(c);
        },
        S(kPinkTop, kPinkBottom));
    auto mask = [](cairo_t* c) {
        cairo_move_to(c, -46, -8);
        cairo_curve_to(c, -46, -30, -10, -28, 0, -14);
        cairo_curve_to(c, 10, -28, 46, -30, 46, -8);
        cairo_curve_to(c, 46, 18, 16, 26, 0, 10);
        cairo_curve_to(c, -16, 26, -46, 18, -46, -8);
        cairo_close_path(c);
        // The eye holes run against the direction of the mask's outline, so the winding rule
        // leaves them open. They are mirrored by offset and tilt and not by a negative scale,
        // which would reverse the direction and fill one of them.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(c);
            cairo_translate(c, side * 21, -4);
            cairo_rotate(c, Deg(side * 8));
            cairo_scale(c, 11, 7.5);
            cairo_new_sub_path(c);
            cairo_arc_negative(c, 0, 0, 1, 0, -2 * kPi);
            cairo_restore(c);
        }
    };
    Sticker(cr, mask, S(kLilacTop, Rgba::Hex(0x8a62ea)),
            [](cairo_t* c) { Sparkle(c, 0, 2, 5, Rgba::Hex(0xfff3a0)); });
    // The stick is drawn after the mask, so its upper end at (-40, 8) lies over the mask's left
    // edge.
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -40, 8);
            cairo_line_to(c, -46, 42);
        },
        5, palette::kGold, 2.5, 3.5);
}

// The heart is moved 8 units to the left to leave room for the bolt, which is drawn second and
// crosses in front of it.
void Battle(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { Heart(c, -8, 0, 76); }, S(kPinkTop, kPinkBottom));
    Sticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 22, -46);
            cairo_line_to(c, -6, 4);
            cairo_line_to(c, 12, 4);
            cairo_line_to(c, 0, 46);
            cairo_line_to(c, 38, -12);
            cairo_line_to(c, 18, -12);
            cairo_line_to(c, 30, -46);
            cairo_close_path(c);
        },
        S(kGoldTop, kGoldBottom));
}

void DressUp(cairo_t* cr) {
    // The hanger's hook ends at (0, -26). The neckline dips to y -25.5 in the middle, so the hook
    // meets the dress there; the dress is drawn over it.
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -4, -34);
            cairo_curve_to(c, -4, -46, 12, -46, 10, -36);
            cairo_curve_to(c, 9, -30, 0, -30, 0, -26);
        },
        4, palette::kGray, 2, 3, false);
    auto dress = [](cairo_t* c) {
        cairo_move_to(c, -12, -30);
        cairo_curve_to(c, -6, -24, 6, -24, 12, -30);
        cairo_line_to(c, 14, -6);
        cairo_curve_to(c, 26, 8, 38, 24, 42, 36);
        cairo_curve_to(c, 20, 46, -20, 46, -42, 36);
        cairo_curve_to(c, -38, 24, -26, 8, -14, -6);
        cairo_close_path(c);
    };
    Sticker(cr, dress, S(kPinkTop, kPinkBottom), [](cairo_t* c) {
        Fill(
            c, [](cairo_t* t) { cairo_rectangle(t, -20, -9, 40, 8); }, Rgba::Hex(0xffe6f2));
        Fill(
            c, [](cairo_t* t) { Heart(t, 0, -5, 12); }, Rgba::Hex(0xff5f9f));
        for (int i = 0; i < 4; ++i) {
            // Dots at x -22, -7, 8 and 23 follow the hem. They are placed at y 34, above the
            // skirt's lower corners at 36.
            Fill(
                c, [&](cairo_t* t) { Circle(t, -22 + i * 15, 34, 3); }, kWhite.WithAlpha(0.8));
        }
    });
}

void Plus(cairo_t* cr) {
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 0, -28);
            cairo_line_to(c, 0, 28);
            cairo_move_to(c, -28, 0);
            cairo_line_to(c, 28, 0);
        },
        18, palette::kGreen);
}

void Profile(cairo_t* cr) {
    Sticker(
        cr,
        [](cairo_t* c) {
            // The shoulders' curve peaks at y 14.5, not at its control points' 6, and the head's
            // circle ends at 2, so head and shoulders stay two separate pieces of one path.
            cairo_move_to(c, -38, 40);
            cairo_curve_to(c, -38, 6, 38, 6, 38, 40);
            cairo_close_path(c);
            Circle(c, 0, -18, 20);
        },
        S(kSkyTop, kSkyBottom));
}

// The two triangles mirror each other about x 0 and leave a gap of 16 units for the dashed axis.
// One is coloured and the other pale, to tell the picture from its reflection.
void Flip(cairo_t* cr) {
    Sticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -8, -32);
            cairo_line_to(c, -8, 32);
            cairo_line_to(c, -44, 32);
            cairo_close_path(c);
        },
        S(kPinkTop, kPinkBottom));
    Sticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 8, -32);
            cairo_line_to(c, 8, 32);
            cairo_line_to(c, 44, 32);
            cairo_close_path(c);
        },
        S(kWhite, Rgba::Hex(0xf2e8f7)));
    // The dash pattern, 6 units on and 6 off, is part of the context's state. Without the restore
    // below, later strokes on the same context would be dashed too.
    cairo_save(cr);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    Line(
        cr,
        [](cairo_t* t) {
            cairo_move_to(t, 0, -44);
            cairo_line_to(t, 0, 44);
        },
        4, Rgba::Hex(0x9d7df2));
    cairo_restore(cr);
}

// The tray's bottom is at y 32 and the arrow's tip at 12, so the arrow points into the tray
// without touching it.
void Download(cairo_t* cr) {
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -36, 14);
            cairo_line_to(c, -36, 32);
            cairo_line_to(c, 36, 32);
            cairo_line_to(c, 36, 14);
        },
        11, palette::kLilac);
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 0, -36);
            cairo_line_to(c, 0, 12);
            cairo_move_to(c, -20, -8);
            cairo_line_to(c, 0, 12);
            cairo_line_to(c, 20, -8);
        },
        13, palette::kMint);
}

// Reuses Home at 85 percent, moved left, to make room for the badge. The inner save and restore
// pairs nest inside the one in DrawIcon, so both parts are placed relative to the icon's own box.
void AddHome(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, -8, 0);
    cairo_scale(cr, 0.85, 0.85);
    Home(cr);
    cairo_restore(cr);
    // The badge is drawn in larger units and shrunk by 0.45: its radius of 40 becomes 18, so it
    // covers x 10 to 46 and y 8 to 44, over the house's lower right corner.
    cairo_save(cr);
    cairo_translate(cr, 28, 26);
    cairo_scale(cr, 0.45, 0.45);
    Sticker(
        cr, [](cairo_t* c) { Circle(c, 0, 0, 40); }, S(kMintTop, kMintBottom),
        [](cairo_t* c) {
            Line(
                c,
                [](cairo_t* t) {
                    cairo_move_to(t, 0, -20);
                    cairo_line_to(t, 0, 20);
                    cairo_move_to(t, -20, 0);
                    cairo_line_to(t, 20, 0);
                },
                12, kWhite);
        });
    cairo_restore(cr);
}

void Edit(cairo_t* cr) {
    // The pencil is laid out upright, tip down, and turned as a whole. A positive angle is
    // clockwise on screen, so the tip at (0, 44) ends up at about (-31, 31), the lower left.
    cairo_save(cr);
    cairo_rotate(cr, Deg(45));
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -11, -42, 22, 62, 5); }, S(kGoldTop, kGoldBottom),
        [](cairo_t* c) {
            Fill(
                c, [](cairo_t* t) { cairo_rectangle(t, -12, -44, 24, 16); }, Rgba::Hex(0xff8fbf));
            Fill(
                c, [](cairo_t* t) { cairo_rectangle(t, -12, -28, 24, 5); }, Rgba::Hex(0xd9d2e0));
        });
    Sticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -11, 22);
            cairo_line_to(c, 11, 22);
            cairo_line_to(c, 0, 44);
            cairo_close_path(c);
        },
        S(kCreamTop, kCreamBottom),
        [](cairo_t* c) {
            Fill(
                c,
                [](cairo_t* t) {
                    // The lead starts at y 36 with a half width of 4, which matches the wooden
                    // cone there: 11 × (44 - 36) / 22 = 4. Its sides therefore continue those of
                    // the cone.
                    cairo_move_to(t, -4, 36);
                    cairo_line_to(t, 4, 36);
                    cairo_line_to(t, 0, 46);
                    cairo_close_path(t);
                },
                palette::kPlum);
        });
    cairo_restore(cr);
}

void Delete(cairo_t* cr) {
    Sticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -28, -18);
            cairo_line_to(c, 28, -18);
            cairo_line_to(c, 22, 40);
            cairo_line_to(c, -22, 40);
            cairo_close_path(c);
        },
        S(kCoralTop, kCoralBottom),
        [](cairo_t* c) {
            Line(
                c,
                [](cairo_t* t) {
                    // The ribs lean inwards like the bin's sides: the outer ones go from x 11 to 9
                    // while the sides go from 28 to 22.
                    for (int i = -1; i <= 1; ++i) {
                        cairo_move_to(t, i * 11, -6);
                        cairo_line_to(t, i * 9, 30);
                    }
                },
                4.5, kWhite.WithAlpha(0.8));
        });
    // Lid and handle share one path and overlap by 2 units, from y -32 to -30, so they read as one
    // piece.
    Sticker(
        cr,
        [](cairo_t* c) {
            RoundedRect(c, -36, -32, 72, 12, 5);
            RoundedRect(c, -10, -42, 20, 12, 4);
        },
        S(kCoralTop, kCoralBottom));
}

void Bulb(cairo_t* cr) {
    Fill(
        cr, [](cairo_t* t) { Circle(t, 0, -8, 46); }, Rgba::Hex(0xfff4a8, 0.0));
    Sticker(
        cr,
        [](cairo_t* c) {
            cairo_new_sub_path(c);
            // The end angle is smaller than the start, so cairo adds a full turn and sweeps from
            // 140 to 400 degrees, over the top. That leaves the bottom open, where the lines
            // narrow the glass to the neck at y 22.
            cairo_arc(c, 0, -10, 30, Deg(140), Deg(40));
            cairo_line_to(c, 12, 22);
            cairo_line_to(c, -12, 22);
            cairo_close_path(c);
        },
        S(Rgba::Hex(0xfffbd0), Rgba::Hex(0xffd23a)),
        [](cairo_t* c) {
            Line(
                c,
                [](cairo_t* t) {
                    cairo_move_to(t, -8, 18);
                    cairo_line_to(t, -6, 2);
                    cairo_line_to(t, 0, 8);
                    cairo_line_to(t, 6, 2);
                    cairo_line_to(t, 8, 18);
                },
                3, Rgba::Hex(0xf0a020));
        });
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -14, 22, 28, 18, 6); }, S(kLilacTop, kLilacBottom));
    // Five rays at -180, -135, -90, -45 and 0 degrees, so the upper half of the bulb only. They
    // share the glass's centre (0, -10) and begin at radius 40, 10 units outside the glass.
    for (int i = 0; i < 5; ++i) {
        const double a = Deg(-180 + i * 45);
        LineSticker(
            cr,
            [a](cairo_t* c) {
                cairo_move_to(c, 40 * std::cos(a), -10 + 40 * std::sin(a));
                cairo_line_to(c, 47 * std::cos(a), -10 + 47 * std::sin(a));
            },
            5, palette::kLemon, 2, 2.5, false);
    }
}

void Zoom(cairo_t* cr) {
    // The handle goes first so that the ring is painted over the end next to it. It starts at (16,
    // 16), about 34 units from the ring's centre, where the ring's outer radius is 32.
    LineSticker(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 16, 16);
            cairo_line_to(c, 38, 38);
        },
        14, palette::kLilac);
    Sticker(
        cr,
        [](cairo_t* c) {
            Circle(c, -8, -8, 32);
            cairo_new_sub_path(c);
            // Runs against the outer circle and so cuts out the lens. The glass painted later has
            // the same centre and the same radius of 22; change them together.
            cairo_arc_negative(c, -8, -8, 22, 0, -2 * kPi);
            cairo_close_path(c);
        },
        S(kSkyTop, kSkyBottom));
    // A half-transparent pane in the ring's hole, so the background still shows through the lens.
    Fill(
        cr, [](cairo_t* t) { Circle(t, -8, -8, 22); }, Rgba::Hex(0xe6f6ff, 0.55));
    Fill(
        cr, [](cairo_t* t) { Ellipse(t, -16, -18, 8, 5); }, kWhite.WithAlpha(0.8));
}

void Clock(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { Circle(c, 0, 0, 40); }, S(kMintTop, kMintBottom),
        [](cairo_t* c) {
            Fill(
                c, [](cairo_t* t) { Circle(t, 0, 0, 30); }, kWhite);
            Line(
                c,
                [](cairo_t* t) {
                    // Both hands are one stroke through the centre: 20 units up for the long one
                    // and about 16 to the lower right for the short one.
                    cairo_move_to(t, 0, -20);
                    cairo_line_to(t, 0, 0);
                    cairo_line_to(t, 14, 8);
                },
                6, palette::kPlum);
        });
}

// Builds the head from back to front: hair, face, fringe and, for a girl, the bow. The fringe has
// to follow the face, since it covers the forehead. Girl and Boy only select the variant.
void Face(cairo_t* cr, bool girl) {
    const Rgba hair = girl ? Rgba::Hex(0xff8cc6) : Rgba::Hex(0x6aa8f0);
    // Both gradient colours come from one base colour, so changing hair recolours the back of the
    // hair and the fringe alike.
    StickerStyle hs = S(hair.Lighter(0.35), hair.Darker(0.05));
    if (girl) {
        Sticker(
            cr,
            [](cairo_t* c) {
                Circle(c, -32, 12, 14);
                Circle(c, 32, 12, 14);
                Circle(c, 0, -4, 40);
            },
            hs);
    } else {
        Sticker(
            cr, [](cairo_t* c) { Circle(c, 0, -6, 40); }, hs);
    }
    StickerStyle fs = S(kSkinTop, kSkinBottom);
    fs.ink = Rgba::Hex(0xc4776a);
    // The face lies inside the hair, so it is drawn without a shadow and with no rim; the hair
    // sticker behind it keeps both.
    fs.shadow = false;
    fs.rimWidth = 0;
    Sticker(
        cr, [](cairo_t* c) { Ellipse(c, 0, 8, 30, 28); }, fs,
        [&](cairo_t* c) {
            // Eyes and cheeks are mirrored by the sign. The white dot's offset of -1.5 is not, so
            // both eyes have their highlight on the same side.
            for (int side = -1; side <= 1; side += 2) {
                Fill(
                    c, [&](cairo_t* t) { Ellipse(t, side * 12, 10, 5, 7); }, palette::kPlum);
                Fill(
                    c, [&](cairo_t* t) { Circle(t, side * 12 - 1.5, 7, 2); }, kWhite);
                Fill(
                    c, [&](cairo_t* t) { Ellipse(t, side * 20, 20, 6, 3.5); },
                    Rgba::Hex(0xff8fa8, 0.6));
            }
            Line(
                c,
                [](cairo_t* t) {
                    cairo_move_to(t, -5, 22);
                    cairo_curve_to(t, -2, 26, 2, 26, 5, 22);
                },
                2.5, Rgba::Hex(0xc4576a));
        });
    // Fringe over the forehead.
    Sticker(
        cr,
        [girl](cairo_t* c) {
            // Both variants share the upper curve from (-34, 2) to (34, 2) and differ in the lower
            // edge on the way back: soft waves for a girl, spikes for a boy. The closing line then
            // completes the boy's last spike.
            cairo_move_to(c, -34, 2);
            cairo_curve_to(c, -34, -34, 34, -34, 34, 2);
            if (girl) {
                cairo_curve_to(c, 24, -8, 14, -10, 8, -4);
                cairo_curve_to(c, 2, -12, -10, -12, -14, -4);
                cairo_curve_to(c, -20, -10, -28, -8, -34, 2);
            } else {
                cairo_line_to(c, 22, -8);
                cairo_line_to(c, 14, 0);
                cairo_line_to(c, 6, -10);
                cairo_line_to(c, -4, -2);
                cairo_line_to(c, -12, -12);
                cairo_line_to(c, -22, -2);
            }
            cairo_close_path(c);
        },
        [&] {
            // Works on a copy, so the hair style itself keeps its shadow and rim. The fringe drops
            // both, like the face it lies on.
            StickerStyle s = hs;
            s.shadow = false;
            s.rimWidth = 0;
            return s;
        }());
    if (girl) {
        Sticker(
            cr,
            [](cairo_t* c) {
                for (int side = -1; side <= 1; side += 2) {
                    cairo_move_to(c, 26, -34);
                    cairo_line_to(c, 26 + side * 16, -44);
                    cairo_line_to(c, 26 + side * 16, -24);
                    cairo_close_path(c);
                }
                Circle(c, 26, -34, 6);
            },
            S(Rgba::Hex(0xfff4b0), Rgba::Hex(0xffc93a)));
    }
}
void Girl(cairo_t* cr) {
    Face(cr, true);
}
void Boy(cairo_t* cr) {
    Face(cr, false);
}

void Snowflake(cairo_t* cr) {
    LineSticker(
        cr,
        [](cairo_t* c) {
            for (int k = 0; k < 6; ++k) {
                // Six arms, 60 degrees apart; subtracting 90 makes the first one point straight
                // up.
                const double a = Deg(k * 60 - 90);
                const double ca = std::cos(a), sa = std::sin(a);
                cairo_move_to(c, 0, 0);
                cairo_line_to(c, 40 * ca, 40 * sa);
                for (double r : {20.0, 31.0}) {
                    // The branches are 12 units long at radius 20 and 8 at radius 31. At 45
                    // degrees the outer ones reach 31 + 8 × 0.71, about 36.7, so they stay short
                    // of the arm's end at 40.
                    const double len = r < 25 ? 12 : 8;
                    for (int s = -1; s <= 1; s += 2) {
                        const double b = a + s * Deg(45);
                        cairo_move_to(c, r * ca, r * sa);
                        cairo_line_to(c, r * ca + len * std::cos(b), r * sa + len * std::sin(b));
                    }
                }
            }
        },
        6, Rgba::Hex(0x9fd8ff), 2.5, 3.5);
}

// AddIcons leaves this icon out, but it stays in the registry, so DrawIcon can still draw it by
// name.
void Lock(cairo_t* cr) {
    Sticker(
        cr,
        [](cairo_t* c) {
            // The upper half of a ring, then two straight legs. A leg is 11 wide, the ring's 26 -
            // 15, and starts 2 units above the ring's ends to close the seam. The legs run to y 4,
            // behind the body, which starts at -6 and is drawn later.
            Band(c, 0, -8, 15, 26, Deg(180), Deg(360));
            RoundedRect(c, -26, -10, 11, 14, 2);
            RoundedRect(c, 15, -10, 11, 14, 2);
        },
        S(kGrayTop, Rgba::Hex(0xa59bb2)));
    Sticker(
        cr, [](cairo_t* c) { RoundedRect(c, -36, -6, 72, 50, 12); }, S(kGoldTop, kGoldBottom),
        [](cairo_t* c) {
            Fill(
                c,
                [](cairo_t* t) {
                    // The slot begins at y 14, inside the circle that spans 4 to 20, so the two
                    // parts merge into one keyhole.
                    Circle(t, 0, 12, 8);
                    cairo_move_to(t, -5, 14);
                    cairo_line_to(t, 5, 14);
                    cairo_line_to(t, 3, 30);
                    cairo_line_to(t, -3, 30);
                    cairo_close_path(t);
                },
                Rgba::Hex(0x8a5a1a));
        });
}

void Like(cairo_t* cr) {
    Sticker(
        cr, [](cairo_t* c) { Heart(c, 0, 2, 86); }, S(Rgba::Hex(0xff9fc4), Rgba::Hex(0xff3f7f)),
        [](cairo_t* c) { Sparkle(c, 16, -12, 9); });
    Fill(
        cr, [](cairo_t* t) { Ellipse(t, -20, -16, 9, 6); }, kWhite.WithAlpha(0.85));
}

using IconFn = void (*)(cairo_t*);
// The table is built once, on the first call, and returned by reference, so iterators and names
// taken from it stay valid. A new icon needs its function and an entry here. The names also form
// the atlas keys, so renaming one changes its key; some differ from the function, such as
// "Settings" for Gear. The map is sorted, which makes AddIcons go through the icons in name order.
const std::map<std::string, IconFn>& Registry() {
    static const std::map<std::string, IconFn> icons = {
        {"AddHome", AddHome},
        {"Back", Back},
        {"Battle", Battle},
        {"Boy", Boy},
        {"Bulb", Bulb},
        {"Calendar", Calendar},
        {"Camera", Camera},
        {"Check", Check},
        {"Clock", Clock},
        {"Close", Close},
        {"Copy", Copy},
        {"Cosplay", Cosplay},
        {"Crown", Crown},
        {"Delete", Delete},
        {"Diamond", Diamond},
        {"Download", Download},
        {"DressUp", DressUp},
        {"Edit", Edit},
        {"Flip", Flip},
        {"Gallery", Gallery},
        {"Gift", Gift},
        {"GiftOpen", GiftOpen},
        {"Girl", Girl},
        {"Hand", Hand},
        {"Heart", HeartIcon},
        {"Home", Home},
        {"Leaderboard", Leaderboard},
        {"Like", Like},
        {"Lock", Lock},
        {"Mix", Mix},
        {"MusicOff", MusicOff},
        {"MusicOn", MusicOn},
        {"Paste", Paste},
        {"Plus", Plus},
        {"Profile", Profile},
        {"Redo", Redo},
        {"RedoStep", RedoStep},
        {"Settings", Gear},
        {"Snowflake", Snowflake},
        {"SoundOff", SoundOff},
        {"SoundOn", SoundOn},
        {"Star", StarIcon},
        {"StarEmpty", StarEmpty},
        {"Swap", Swap},
        {"Tasks", Tasks},
        {"Trophy", Trophy},
        {"Undo", Undo},
        {"VibrateOff", VibrateOff},
        {"VibrateOn", VibrateOn},
        {"Video", Video},
        {"Zoom", Zoom},
    };
    return icons;
}

}  // namespace

// Draws the named icon centred on (cx, cy), with size as the side its 100-unit box gets in the
// caller's units. An unknown name returns false before the context is touched. A size of 0 must be
// avoided: cairo rejects a scale of zero and puts the context into an error state.
bool DrawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double size) {
    const auto it = Registry().find(name);
    if (it == Registry().end()) return false;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // With the size AddIcons uses, 128 × 0.9 = 115.2, one icon unit becomes 1.152 pixels. The
    // scale follows the translation, so cx and cy are not scaled.
    cairo_scale(cr, size / 100, size / 100);
    it->second(cr);
    cairo_restore(cr);
    return true;
}

// Renders the registered icons except "Lock" and hands the surfaces to the atlas. The result of
// DrawIcon needs no check here, because the names come from the registry itself.
void AddIcons(AtlasBuilder& atlas) {
    constexpr int kSize = 128;
    for (const auto& entry : Registry()) {
        // A plain reference: lambdas below capture it (clang-tidy's clang reads C++17 rules).
        const std::string& name = entry.first;
        if (name == "Lock") continue;  // drawn as a mark, see AddMarks
        // The box is 115.2 pixels wide and its centre is moved up by 2, which leaves about 4.4
        // pixels above it and 8.4 below.
        Surface s = Render(kSize, kSize, [&](cairo_t* cr) {
            DrawIcon(cr, name, kSize / 2.0, kSize / 2.0 - 2, kSize * 0.9);
        });
        // The hand's pivot is its fingertip, so a tap hint can be placed at the target point.
        const bool hand = name == "Hand";
        // The hand's vertical pivot is the fingertip's distance from the top as a fraction of the
        // image: (64 - 2 - 46 × 0.9 × 1.28) / 128, about 0.07. The 2 and the 0.9 repeat the
        // DrawIcon call above and the 46 comes from HandPath, so they must change together. Other
        // icons pivot at their middle.
        Add(atlas, "Ui/Icon/" + name, std::move(s), 0, 0, 0, 0, 0.5,
            hand ? (kSize / 2.0 - 2 - 46 * 0.9 * kSize / 100.0) / kSize : 0.5);
    }
}

}  // namespace contentgen::ui
