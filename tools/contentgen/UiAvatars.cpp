/*
 * Paints twelve round portraits, 240 pixels wide, from a table of colours and style choices and
 * adds them to an atlas. Avatar builds each one back to front inside a circular clip: background,
 * motif, back hair, face, front hair and accessory, with two rings drawn last after the clip is
 * lifted. The layers pass nothing to each other and line up just because their fixed coordinates
 * agree, so moving the head means moving the hair and accessories too.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiNames.h"

// Profile pictures: round chibi portraits, Avatar/Avatar00 … Avatar11 (the avatar list's
// order; the profile, leaderboard and opponents index into it).
namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// Short, Spiky and SidePart have no part behind the head; they differ only in what FrontHair
// draws.
enum class Hair { Long, TwinTails, Bob, Ponytail, Buns, Short, Spiky, SidePart };
enum class Extra { None, Bow, CatEars, Glasses, StarClip, Headphones, Flower, Cap };

// The colours are plain hex values, turned into Rgba where they are used. `girl` selects the
// curved fringe and takes precedence over the SidePart fringe.
struct AvatarLook {
    uint32_t bg, bg2, skin, hair, eyes, shirt;
    Hair hairStyle;
    Extra extra;
    bool girl;
};

// A row's position becomes the number in its picture's name and, by being odd or even, picks
// hearts or twinkles for the background. Inserting or reordering rows changes both.
const AvatarLook kLooks[] = {
    {0xe6dcff, 0xc9b3ff, 0xffe4d2, 0xff8cc6, 0x4a9cf0, 0xffffff, Hair::Long, Extra::Bow, true},
    {0xd2f5e8, 0x9fe6cc, 0xffdcc4, 0x9a6a4a, 0x3fae6a, 0x7cc8ff, Hair::Short, Extra::None, false},
    {0xd6ecff, 0x9fd0ff, 0xffe8d8, 0xffd86a, 0x9a6ae0, 0xff8cc6, Hair::TwinTails, Extra::StarClip,
     true},
    {0xffe0d0, 0xffc0a8, 0xf6cfb0, 0x3a3050, 0x8a5a3a, 0xb99bff, Hair::SidePart, Extra::Glasses,
     false},
    {0xffd6e8, 0xffb0d0, 0xffe4d2, 0xc0a0f0, 0xff5fa2, 0xfff3c4, Hair::Bob, Extra::CatEars, true},
    {0xfff3c4, 0xffe07a, 0xffdcc4, 0x5a8ae0, 0xf0a030, 0x6fdcbc, Hair::Spiky, Extra::Headphones,
     false},
    {0xd2f5e8, 0xa8ecd0, 0xf3c8a8, 0x8a5a3a, 0x2fb0a0, 0xffa98a, Hair::Ponytail, Extra::Flower,
     true},
    {0xffe6dc, 0xffc6d0, 0xffe8d8, 0x7fdcc0, 0x8a5ad8, 0xffffff, Hair::Long, Extra::None, true},
    {0xd6ecff, 0xa8d8ff, 0xf6d0b4, 0xff9a5a, 0x4a8af0, 0xffd95a, Hair::Short, Extra::Cap, false},
    {0xe6dcff, 0xd0bcff, 0xffe0cc, 0x2e2840, 0xe04a6a, 0xff8cc6, Hair::Bob, Extra::Bow, true},
    {0xffd6e8, 0xffbcd8, 0xffe4d2, 0xd8d4ec, 0x8a6ae0, 0x7cc8ff, Hair::SidePart, Extra::None,
     false},
    {0xfff3c4, 0xffe48a, 0xf3c8a8, 0xff6f8f, 0xe0a020, 0xb99bff, Hair::Buns, Extra::StarClip, true},
};

constexpr double kC = 120;  // centre of the 240-pixel picture

// Fills a path with a vertical gradient and outlines it in a darker tone of the top colour. y0 and
// y1 are picture coordinates, not relative to the shape. The fill preserves the path so that the
// stroke can follow the same edge, and the new path at the start discards anything left over from
// earlier drawing.
void FillPath(cairo_t* cr, const DrawFn& path, Rgba top, Rgba bottom, double y0, double y1) {
    cairo_new_path(cr);
    path(cr);
    VerticalGradient(cr, y0, y1, top, bottom);
    cairo_fill_preserve(cr);
    top.Ink(0.5).WithAlpha(0.55).Apply(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Runs before Face, so the head covers the middle of these shapes and what extends beyond it stays
// visible.
void BackHair(cairo_t* cr, const AvatarLook& k) {
    const Rgba hair = Rgba::Hex(k.hair);
    const Rgba top = hair.Lighter(0.2), bottom = hair.Darker(0.12);
    switch (k.hairStyle) {
        case Hair::Long:
            FillPath(
                cr, [](cairo_t* t) { RoundedRect(t, 44, 60, 152, 200, 70); }, top, bottom, 60, 240);
            break;
        case Hair::TwinTails:
            // `side` takes -1 and 1, mirroring the shape about the centre line: the tails sit at x
            // 42 and 198.
            for (int side = -1; side <= 1; side += 2) {
                FillPath(
                    cr,
                    [side](cairo_t* t) {
                        // The unit circle becomes an ellipse 56 wide and 128 high before rotation.
                        // The path keeps that shape after the restore, while FillPath's stroke
                        // then runs unscaled, so the outline has an even width.
                        cairo_save(t);
                        cairo_translate(t, kC + side * 78, 160);
                        cairo_rotate(t, Deg(side * -12));
                        cairo_scale(t, 28, 64);
                        cairo_new_sub_path(t);
                        cairo_arc(t, 0, 0, 1, 0, 2 * kPi);
                        cairo_restore(t);
                    },
                    top, bottom, 90, 230);
            }
            break;
        case Hair::Bob:
            FillPath(
                cr, [](cairo_t* t) { RoundedRect(t, 46, 60, 148, 142, 62); }, top, bottom, 60, 200);
            break;
        case Hair::Ponytail:
            FillPath(
                cr,
                [](cairo_t* t) {
                    cairo_save(t);
                    // There is a single tail, centred on x 186, where the front hair's right edge
                    // comes down.
                    cairo_translate(t, 186, 150);
                    cairo_rotate(t, Deg(-20));
                    cairo_scale(t, 26, 62);
                    cairo_new_sub_path(t);
                    cairo_arc(t, 0, 0, 1, 0, 2 * kPi);
                    cairo_restore(t);
                },
                top, bottom, 90, 210);
            break;
        case Hair::Buns:
            // The buns are centred at x 68 and 172, near the top of the head, where the front hair
            // later overlaps their lower parts.
            for (int side = -1; side <= 1; side += 2) {
                FillPath(
                    cr,
                    [side](cairo_t* t) {
                        cairo_new_sub_path(t);
                        cairo_arc(t, kC + side * 52, 58, 28, 0, 2 * kPi);
                    },
                    top, bottom, 30, 90);
            }
            break;
        default:
            break;
    }
}

// The outline runs from the left temple over the crown to the right temple, then back along the
// fringe to its start. It is a lambda because it is traced twice, first to fill the hair and then
// to clip the shine.
void FrontHair(cairo_t* cr, const AvatarLook& k) {
    const Rgba hair = Rgba::Hex(k.hair);
    auto dome = [&](cairo_t* t) {
        cairo_move_to(t, 54, 150);
        // Control points at y 40 lift the crown only to 67.5 at its middle: (150 + 3 * 40 + 3 * 40
        // + 150) / 8.
        cairo_curve_to(t, 44, 40, 196, 40, 186, 150);
        if (k.girl) {
            const double pts[][2] = {{172, 112}, {156, 96}, {140, 116}, {122, 98},
                                     {104, 116}, {88, 98},  {70, 114}};
            // px and py hold the end of the previous lock, from which the next one's first control
            // point is offset. The first lock leaves (186, 150) with controls (182, 136) and (180,
            // 116) and ends at (172, 112).
            double px = 186, py = 150;
            for (const auto& p : pts) {
                cairo_curve_to(t, px - 4, py - 14, p[0] + 8, p[1] + 4, p[0], p[1]);
                px = p[0];
                py = p[1];
            }
            cairo_curve_to(t, 62, 118, 56, 132, 54, 150);
        } else if (k.hairStyle == Hair::SidePart) {
            cairo_curve_to(t, 180, 120, 168, 100, 150, 96);
            cairo_curve_to(t, 120, 100, 90, 104, 72, 92);
            cairo_curve_to(t, 66, 110, 58, 126, 54, 150);
        } else {
            const double pts[][2] = {{170, 108}, {150, 100}, {136, 112}, {116, 100},
                                     {98, 112},  {82, 100},  {66, 116}};
            // Straight segments give a jagged fringe, running right to left like the other two so
            // that the outline closes at the left temple.
            for (const auto& p : pts) cairo_line_to(t, p[0], p[1]);
            cairo_line_to(t, 54, 150);
        }
        cairo_close_path(t);
        if (k.hairStyle == Hair::Spiky) {
            // Each row is x, y and sideways lean. The first spike stands on (52, 94) and (90, 92)
            // with its tip at (52, 44). The spikes are closed subpaths of the same path, so they
            // share the hair's gradient and outline.
            const double spikes[][3] = {
                {70, 70, -30}, {100, 46, -10}, {136, 44, 12}, {170, 66, 30}};
            for (const auto& s : spikes) {
                cairo_move_to(t, s[0] - 18, s[1] + 24);
                cairo_line_to(t, s[0] + s[2] * 0.6, s[1] - 26);
                cairo_line_to(t, s[0] + 20, s[1] + 22);
                cairo_close_path(t);
            }
        }
    };
    FillPath(cr, dome, hair.Lighter(0.3), hair.Darker(0.08), 46, 150);
    // Shine band.
    cairo_save(cr);
    cairo_new_path(cr);
    dome(cr);
    // Confines the shine to the hair, and also clears the path so the dome is not stroked with the
    // arc. The restore below lifts the clip.
    cairo_clip(cr);
    cairo_new_sub_path(cr);
    // Angles grow clockwise because y points down, so 200 to 250 degrees lies at the upper left.
    cairo_arc(cr, kC, 120, 56, Deg(200), Deg(250));
    kWhite.WithAlpha(0.45).Apply(cr);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Neck, shoulders and head are painted in that order, so the head hides the top of the neck: the
// neck begins at y 170 and the head reaches down to 184.
void Face(cairo_t* cr, const AvatarLook& k) {
    const Rgba skin = Rgba::Hex(k.skin);
    FillPath(
        cr, [](cairo_t* t) { RoundedRect(t, 106, 170, 28, 30, 10); }, skin.Darker(0.08),
        skin.Darker(0.12), 170, 200);
    // Shoulders.
    FillPath(
        cr,
        [](cairo_t* t) {
            // The shoulders run to y 250, below the picture's edge at 240, so their bottom outline
            // never shows.
            cairo_move_to(t, 40, 250);
            cairo_curve_to(t, 44, 200, 80, 190, kC, 190);
            cairo_curve_to(t, 160, 190, 196, 200, 200, 250);
            cairo_close_path(t);
        },
        Rgba::Hex(k.shirt).Lighter(0.2), Rgba::Hex(k.shirt).Darker(0.06), 190, 240);
    FillPath(
        cr, [](cairo_t* t) { Ellipse(t, kC, 128, 60, 56); }, skin.Lighter(0.3), skin, 72, 184);
    // Eyes.
    const Rgba eye = Rgba::Hex(k.eyes);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = kC + side * 25, ey = 138;
        Ellipse(cr, ex, ey, 13, 17);
        // The iris goes from dark at the top to light at the bottom, and the pupil and highlights
        // must follow it to stay visible.
        VerticalGradient(cr, ey - 17, ey + 17, eye.Darker(0.45), eye.Lighter(0.25));
        cairo_fill(cr);
        Ellipse(cr, ex, ey + 3, 6, 8);
        eye.Darker(0.6).Apply(cr);
        cairo_fill(cr);
        kWhite.Apply(cr);
        // The highlights are offset without `side`, so both eyes catch the light from the same
        // direction instead of mirroring each other.
        Ellipse(cr, ex - 4, ey - 6, 5, 6);
        cairo_fill(cr);
        Ellipse(cr, ex + 5, ey + 7, 2.5, 2.5);
        cairo_fill(cr);
        // Upper lash line.
        cairo_move_to(cr, ex - 16, ey - 12);
        cairo_curve_to(cr, ex - 8, ey - 22, ex + 8, ey - 22, ex + 16, ey - 12);
        if (k.girl) cairo_line_to(cr, ex + side * 21, ey - 18);
        palette::kPlum.Darker(0.3).Apply(cr);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        Ellipse(cr, kC + side * 38, 160, 10, 6);
        Rgba::Hex(0xff8fa8, 0.55).Apply(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, kC - 8, 164);
    // With y pointing down, control points at 171 below ends at 164 bend the line into a smile,
    // about 5 pixels deep.
    cairo_curve_to(cr, kC - 3, 171, kC + 3, 171, kC + 8, 164);
    Rgba::Hex(0xc4576a).Apply(cr);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// Painted after the front hair, so that accessories lie on top of it. A look has one `extra`, and
// each case places its shapes by the same head coordinates as Face and FrontHair.
void Accessory(cairo_t* cr, const AvatarLook& k) {
    switch (k.extra) {
        case Extra::Bow: {
            StickerStyle s = StyleFor(palette::kHotPink, 2, 3);
            s.shadow = false;
            Sticker(
                cr,
                [](cairo_t* t) {
                    // Two triangles meet at the knot (166, 66) and reach x 142 and 190. Together
                    // with the circle they form one path, which Sticker receives as a whole.
                    for (int side = -1; side <= 1; side += 2) {
                        cairo_move_to(t, 166, 66);
                        cairo_line_to(t, 166 + side * 24, 50);
                        cairo_line_to(t, 166 + side * 22, 84);
                        cairo_close_path(t);
                    }
                    cairo_new_sub_path(t);
                    cairo_arc(t, 166, 66, 8, 0, 2 * kPi);
                },
                s);
            break;
        }
        case Extra::CatEars: {
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, kC + side * 34, 66);
                cairo_line_to(cr, kC + side * 58, 26);
                cairo_line_to(cr, kC + side * 66, 84);
                cairo_close_path(cr);
                // The outer ear takes the hair colour to blend with the head, and the smaller pink
                // triangle then goes over it.
                Rgba::Hex(k.hair).Apply(cr);
                cairo_fill(cr);
                cairo_move_to(cr, kC + side * 42, 68);
                cairo_line_to(cr, kC + side * 56, 42);
                cairo_line_to(cr, kC + side * 60, 78);
                cairo_close_path(cr);
                Rgba::Hex(0xffb3d0).Apply(cr);
                cairo_fill(cr);
            }
            break;
        }
        case Extra::Glasses: {
            for (int side = -1; side <= 1; side += 2) {
                // Without a new subpath, cairo would join the second lens to the first with a
                // line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, kC + side * 25, 140, 19, 0, 2 * kPi);
            }
            // The lenses are centred at x 95 and 145 with radius 19, so their inner edges are at
            // 114 and 126, exactly where the bridge begins and ends.
            cairo_move_to(cr, kC - 6, 138);
            cairo_line_to(cr, kC + 6, 138);
            palette::kPlum.Apply(cr);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
        }
        case Extra::StarClip: {
            StickerStyle s = StyleFor(palette::kGold, 2, 3);
            s.shadow = false;
            Sticker(
                cr, [](cairo_t* t) { Star(t, 168, 82, 16, 7, 5); }, s);
            break;
        }
        case Extra::Headphones: {
            cairo_new_sub_path(cr);
            // The band passes over the top of the head, 10 pixels outside the face's half-width of
            // 60. The ear cups come afterwards and cover its ends.
            cairo_arc(cr, kC, 128, 70, Deg(190), Deg(350));
            Rgba::Hex(0xff8cc6).Apply(cr);
            cairo_set_line_width(cr, 10);
            cairo_stroke(cr);
            for (int side = -1; side <= 1; side += 2) {
                RoundedRect(cr, kC + side * 66 - 14, 112, 28, 44, 12);
                Rgba::Hex(0xff6faa).Apply(cr);
                cairo_fill(cr);
            }
            break;
        }
        case Extra::Flower: {
            for (int i = 0; i < 5; ++i) {
                // Petals are 72 degrees apart, the first pointing straight up at (70, 71). They
                // are filled together before the yellow centre is laid over them.
                const double a = Deg(i * 72 - 90);
                Ellipse(cr, 70 + std::cos(a) * 9, 80 + std::sin(a) * 9, 8, 8);
            }
            kWhite.Apply(cr);
            cairo_fill(cr);
            cairo_arc(cr, 70, 80, 6, 0, 2 * kPi);
            Rgba::Hex(0xffd23a).Apply(cr);
            cairo_fill(cr);
            break;
        }
        case Extra::Cap: {
            cairo_move_to(cr, 54, 96);
            // The crown reaches up to y 46.5 and closes along y 96; the brim, centred at x 150,
            // overlaps that edge and juts out to the right.
            cairo_curve_to(cr, 54, 30, 186, 30, 186, 96);
            cairo_close_path(cr);
            VerticalGradient(cr, 40, 96, Rgba::Hex(0x9fd8ff), Rgba::Hex(0x4ea8f0));
            cairo_fill(cr);
            Ellipse(cr, 150, 98, 52, 10);
            Rgba::Hex(0x3a8ad8).Apply(cr);
            cairo_fill(cr);
            cairo_arc(cr, kC, 52, 6, 0, 2 * kPi);
            kWhite.Apply(cr);
            cairo_fill(cr);
            break;
        }
        case Extra::None:
            break;
    }
}

Surface Avatar(const AvatarLook& k, int index) {
    return Render(240, 240, [&](cairo_t* cr) {
        cairo_save(cr);
        // This clip trims every layer to a circle until the matching restore, so hair and
        // shoulders may be drawn past the edge.
        cairo_arc(cr, kC, kC, 116, 0, 2 * kPi);
        cairo_clip(cr);
        RadialGlow(cr, kC, 90, 170, Rgba::Hex(k.bg).Lighter(0.3), Rgba::Hex(k.bg2));
        cairo_paint(cr);
        // A faint motif behind the portrait.
        for (int i = 0; i < 12; ++i) {
            // Integer division gives three rows of four, 66 apart, with the middle row shifted by
            // 33: i = 5 lands at (119, 110).
            const double x = 20 + (i % 4) * 66 + (i / 4 % 2) * 33, y = 30 + (i / 4) * 80;
            if (index % 2) {
                Heart(cr, x, y, 20);
            } else {
                Twinkle(cr, x, y, 10);
            }
        }
        kWhite.WithAlpha(0.45).Apply(cr);
        cairo_fill(cr);
        BackHair(cr, k);
        Face(cr, k);
        FrontHair(cr, k);
        Accessory(cr, k);
        cairo_restore(cr);
        // This ring covers radii 110 to 118 and so hides the clip's edge at 116. The thin ring
        // after it spans 117 to 119, just inside the picture's half-width of 120.
        cairo_arc(cr, kC, kC, 114, 0, 2 * kPi);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        cairo_arc(cr, kC, kC, 118, 0, 2 * kPi);
        Rgba::Hex(k.bg2).Ink(0.35).Apply(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

}  // namespace

// Names are numbered from zero in table order, starting at "Avatar/Avatar00".
void AddAvatars(AtlasBuilder& atlas) {
    int i = 0;
    for (const AvatarLook& look : kLooks) {
        Add(atlas, "Avatar/Avatar" + TwoDigits(i), Avatar(look, i));
        ++i;
    }
}

}  // namespace contentgen::ui
