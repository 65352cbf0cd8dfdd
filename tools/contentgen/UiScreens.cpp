/*
 * Paints finished pictures for several game screens with cairo and registers them in an atlas
 * under path-like names. AddScreens is the entry point: it calls painters that draw inside a
 * Render callback and return a Surface, then passes the Surface to Add, with four slice borders
 * where the picture has to stretch. The painters keep no state between calls, but inside a painter
 * order matters, because later shapes cover earlier ones. Outlines and slice borders belong
 * together: moving a rounded corner in a painter can push it outside the borders given in
 * AddScreens.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiLettering.h"
#include "tools/contentgen/UiNames.h"
#include "tools/contentgen/UiRandom.h"

// Art of individual screens: home mode cards, leaderboard, daily reward, cosplay, gifts,
// tutorial, roulette and the loading logo.
namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// A big glossy card for a home mode button; the label is drawn by the layout on the lower band.
Surface ModeCard(const std::string& icon, Rgba base, uint64_t seed) {
    const int w = 340, h = 360;
    return Render(w, h, [&](cairo_t* cr) {
        // The body covers y 12 to 332. The space below it holds the lower edge, shifted by 10, and
        // half of the 14 wide white stroke: 332 + 10 + 7 = 349 of 360.
        const double x = 16, y = 12, cw = w - 32, ch = h - 40, r = 56;
        auto shape = [&](cairo_t* t) { RoundedRect(t, x, y, cw, ch, r); };
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                cairo_save(t);
                cairo_translate(t, 0, 10);
                shape(t);
                cairo_restore(t);
                cairo_set_line_width(t, 14);
                cairo_stroke_preserve(t);
                cairo_fill(t);
            },
            0, 8, 10, base.Ink(0.6).WithAlpha(0.35));
        // The path is not part of the state that cairo_restore brings back, and its points are
        // fixed when they are added. The first outline therefore stays 10 lower, the second joins
        // it unshifted, and one white stroke and fill makes a single border around both.
        cairo_save(cr);
        cairo_translate(cr, 0, 10);
        shape(cr);
        cairo_restore(cr);
        shape(cr);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 14);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        // The gradient body drawn next covers this darker copy except for a strip at the bottom,
        // which looks like the card's thickness.
        cairo_save(cr);
        cairo_translate(cr, 0, 10);
        shape(cr);
        cairo_restore(cr);
        base.Darker(0.25).Apply(cr);
        cairo_fill(cr);
        shape(cr);
        VerticalGradient(cr, y, y + ch, base.Lighter(0.55), base);
        cairo_fill(cr);
        // Soft rays and sparkles behind the icon.
        cairo_save(cr);
        // The rays reach 260 from their centre while the farthest corner is about 241 away, so the
        // clip has to trim them to the card. It lasts until the restore after the label band,
        // leaving gloss and icon unclipped.
        shape(cr);
        cairo_clip(cr);
        const double cx = w / 2.0, cy = y + ch * 0.42;
        // Twelve wedges sit 30 degrees apart, about 14 degrees wide. They gather in one path, so a
        // single fill fades them together.
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * kPi * i / 12;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, 260, a - 0.12, a + 0.12);
            cairo_close_path(cr);
        }
        RadialGlow(cr, cx, cy, 260, kWhite.WithAlpha(0.55), kWhite.WithAlpha(0));
        cairo_fill(cr);
        // The seed decides where the sparkles fall. Their centres stay between y 32 and 236, above
        // the label band that starts at 246.
        Rng rng(seed);
        for (int i = 0; i < 9; ++i) {
            kWhite.WithAlpha(rng.Range(0.5, 0.95)).Apply(cr);
            Twinkle(cr, rng.Range(x + 20, x + cw - 20), rng.Range(y + 20, y + ch * 0.7),
                    rng.Range(5, 12));
            cairo_fill(cr);
        }
        // The label band.
        RoundedRect(cr, x + 22, y + ch - 86, cw - 44, 66, 33);
        kWhite.WithAlpha(0.85).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        Gloss(
            cr, [&](cairo_t* t) { RoundedRect(t, x + 10, y + 6, cw - 20, 120, 50); }, 0.5);
        DrawIcon(cr, icon, cx, cy, 190);
    });
}

// The rank must be 1 to 3, since rank - 1 indexes both colour tables and the text is a single
// digit made by adding the rank to '0'.
Surface Medal(int rank) {
    static const uint32_t tops[] = {0xfff29a, 0xf2f4fa, 0xffd9b8};
    static const uint32_t bottoms[] = {0xffb22e, 0xaab4c8, 0xe08a5a};
    return Render(120, 140, [&](cairo_t* cr) {
        StickerStyle ribbon = StyleFor(rank == 1 ? palette::kHotPink : palette::kSky, 2.5, 4);
        // The ribbon strips end at y 60 and the disc starts at 86 - 38 = 48, so drawing the ribbon
        // first hides its lower ends behind the disc.
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_move_to(t, 40, 8);
                cairo_line_to(t, 60, 8);
                cairo_line_to(t, 56, 60);
                cairo_line_to(t, 36, 60);
                cairo_close_path(t);
                cairo_move_to(t, 60, 8);
                cairo_line_to(t, 80, 8);
                cairo_line_to(t, 84, 60);
                cairo_line_to(t, 64, 60);
                cairo_close_path(t);
            },
            ribbon);
        StickerStyle s = StyleFor(Rgba::Hex(bottoms[rank - 1]), 3, 5);
        s.top = Rgba::Hex(tops[rank - 1]);
        s.bottom = Rgba::Hex(bottoms[rank - 1]);
        Sticker(
            cr,
            [](cairo_t* t) {
                // cairo_arc draws a line from the current point if there is one; a new sub-path
                // prevents that.
                cairo_new_sub_path(t);
                cairo_arc(t, 60, 86, 38, 0, 2 * kPi);
            },
            s,
            [&](cairo_t* t) {
                cairo_arc(t, 60, 86, 27, 0, 2 * kPi);
                kWhite.WithAlpha(0.5).Apply(t);
                cairo_set_line_width(t, 3);
                cairo_stroke(t);
            });
        lettering::Style ls;
        ls.fillTop = kWhite;
        ls.fillBottom = kWhite.Mix(Rgba::Hex(bottoms[rank - 1]), 0.25);
        ls.ink = Rgba::Hex(bottoms[rank - 1]).Ink(0.5);
        ls.rim = false;
        ls.shadow = false;
        ls.slant = 0;
        lettering::Draw(cr, std::string(1, static_cast<char>('0' + rank)), 60, 87, 40, ls);
    });
}

Surface Podium() {
    return Render(640, 300, [](cairo_t* cr) {
        struct Step {
            double x, h;
            uint32_t top, bottom;
        };
        // The steps are 200 wide, stand side by side from x 20 to 620 and share a floor at y 280,
        // so h alone sets the top: the middle one starts at 280 - 210 = 70. It is listed last so
        // that its outline lies over both neighbours.
        const Step steps[] = {{20, 150, 0xe6eef8, 0xa9b8d0},
                              {420, 110, 0xffe2cc, 0xf0a06a},
                              {220, 210, 0xfff29a, 0xffb22e}};
        for (const Step& s : steps) {
            StickerStyle st = StyleFor(Rgba::Hex(s.bottom), 3, 6);
            st.top = Rgba::Hex(s.top);
            st.bottom = Rgba::Hex(s.bottom);
            Sticker(
                cr, [&](cairo_t* t) { RoundedRect(t, s.x, 280 - s.h, 200, s.h, 22); }, st,
                [&](cairo_t* t) {
                    Star(t, s.x + 100, 280 - s.h + 50, 26, 12, 5);
                    kWhite.WithAlpha(0.8).Apply(t);
                    cairo_fill(t);
                });
        }
    });
}

// Canvas and card outline are the same with and without the glow, so variants can replace one
// another without moving.
Surface DayCard(Rgba top, Rgba bottom, Rgba ink, bool glow) {
    return Render(200, 240, [&](cairo_t* cr) {
        if (glow) {
            // The glow shape is 2 larger than the card on the left and right and its stroke adds 8
            // more, so light shows from x 6 to 194 around a card that covers 16 to 184.
            SoftShadow(
                cr,
                [](cairo_t* t) {
                    RoundedRect(t, 14, 12, 172, 206, 34);
                    cairo_set_line_width(t, 16);
                    cairo_stroke_preserve(t);
                    cairo_fill(t);
                },
                0, 0, 10, Rgba::Hex(0xffd95a, 0.9));
        }
        StickerStyle s = StyleFor(bottom, 3, 6);
        s.top = top;
        s.bottom = bottom;
        s.ink = ink;
        s.gloss = 0.25;
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 16, 14, 168, 202, 32); }, s);
    });
}

Surface CardHeader(Rgba base) {
    return Render(200, 70, [&](cairo_t* cr) {
        StickerStyle s = StyleFor(base, 2.5, 4);
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 14, 10, 172, 46, 23); }, s);
    });
}

// Later icons overlap earlier ones, so the calls run from back to front. The two twinkles share
// one path and one fill.
Surface SetPicture() {
    return Render(260, 260, [](cairo_t* cr) {
        DrawIcon(cr, "DressUp", 100, 110, 170);
        DrawIcon(cr, "Crown", 180, 80, 100);
        DrawIcon(cr, "Gift", 180, 190, 110);
        kWhite.Apply(cr);
        Twinkle(cr, 40, 40, 18);
        Twinkle(cr, 230, 150, 12);
        cairo_fill(cr);
    });
}

Surface DiamondPile() {
    return Render(280, 220, [](cairo_t* cr) {
        // The third number is the icon size. The bottom row comes first and the top diamond last,
        // so upper ones lie in front of lower ones.
        const double pos[][3] = {{70, 150, 90},  {210, 150, 90}, {140, 160, 100},
                                 {105, 100, 90}, {175, 100, 90}, {140, 55, 90}};
        for (const auto& p : pos) DrawIcon(cr, "Diamond", p[0], p[1], p[2]);
        kWhite.Apply(cr);
        Twinkle(cr, 40, 60, 16);
        Twinkle(cr, 240, 40, 12);
        cairo_fill(cr);
    });
}

// Both states share canvas and outline and differ in style alone, so one can be laid exactly over
// the other.
Surface CosplayStar(bool complete) {
    return Render(120, 120, [&](cairo_t* cr) {
        StickerStyle s =
            complete ? StyleFor(palette::kGold, 3.5, 5) : StyleFor(palette::kGray, 3.5, 5);
        if (complete) {
            s.top = Rgba::Hex(0xfff29a);
            s.bottom = Rgba::Hex(0xffb22e);
        } else {
            s.top = Rgba::Hex(0xf4eef6);
            s.bottom = Rgba::Hex(0xc9bfd2);
            s.gloss = 0.3;
        }
        Sticker(
            cr, [](cairo_t* t) { Star(t, 60, 63, 50, 23, 5); }, s);
    });
}

// The radius leaves 20 pixels to the canvas edge for the glow: at d = 260 it is 110, the glow
// stroke reaches 118, and 12 remain for the soft edge. d must be above 40, or the radius is not
// positive.
Surface HighlightRing(int d, Rgba color) {
    return Render(d, d, [&](cairo_t* cr) {
        const double c = d / 2.0, r = d / 2.0 - 20;
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                cairo_arc(t, c, c, r, 0, 2 * kPi);
                cairo_set_line_width(t, 16);
                cairo_stroke(t);
            },
            0, 0, 10, color);
        cairo_arc(cr, c, c, r, 0, 2 * kPi);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
}

// The left end finishes its curve at x 14 + 39 = 53, inside the side border of 60 that AddScreens
// passes, so stretching leaves it round.
Surface NamePanel(Rgba base) {
    return Render(300, 110, [&](cairo_t* cr) {
        StickerStyle s = StyleFor(base, 3, 6);
        s.top = base.Lighter(0.55);
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 14, 12, 272, 78, 39); }, s);
    });
}

Surface Logo() {
    return Render(760, 420, [](cairo_t* cr) {
        Sticker(
            cr, [](cairo_t* t) { Heart(t, 380, 192, 430); },
            [] {
                StickerStyle s = StyleFor(palette::kPink, 5, 8);
                s.top = Rgba::Hex(0xffd0e6);
                s.bottom = Rgba::Hex(0xff8cc6);
                return s;
            }());
        lettering::Style sweet;
        sweet.fillTop = Rgba::Hex(0xffffff);
        sweet.fillBottom = Rgba::Hex(0xffd2ea);
        sweet.ink = Rgba::Hex(0xd9387c);
        lettering::DrawFitted(cr, "SWEET", 380, 150, 130, 700, sweet);
        // Copying sweet carries over its other settings, so a change to those reaches both words.
        lettering::Style duo = sweet;
        duo.fillTop = Rgba::Hex(0xfff7b0);
        duo.fillBottom = Rgba::Hex(0xffb84a);
        duo.ink = Rgba::Hex(0x8a4ad0);
        lettering::DrawFitted(cr, "DUO", 380, 290, 140, 500, duo);
        kWhite.Apply(cr);
        Twinkle(cr, 90, 80, 26);
        Twinkle(cr, 680, 330, 22);
        Twinkle(cr, 650, 70, 14);
        cairo_fill(cr);
    });
}

}  // namespace

void AddScreens(AtlasBuilder& atlas) {
    Add(atlas, "Ui/Home/ModeBattle", ModeCard("Battle", palette::kCoral, 11));
    Add(atlas, "Ui/Home/ModeDressUp", ModeCard("DressUp", palette::kPink, 12));
    Add(atlas, "Ui/Home/ModeCosplay", ModeCard("Cosplay", palette::kLilac, 13));
    Add(atlas, "Ui/Loading/Logo", Logo());

    for (int rank = 1; rank <= 3; ++rank) {
        Add(atlas, "Ui/Leaderboard/Medal" + std::to_string(rank), Medal(rank));
    }
    Add(atlas, "Ui/Leaderboard/Podium", Podium());

    // The side borders of 48 are the margin of 16 plus the corner radius of 32, which keeps the
    // rounding out of the part stretched sideways.
    Add(atlas, "Ui/Daily/Card",
        DayCard(Rgba::Hex(0xffffff), Rgba::Hex(0xfbeff7), Rgba::Hex(0xe0b8d4), false), 48, 48, 48,
        48);
    Add(atlas, "Ui/Daily/CardToday",
        DayCard(Rgba::Hex(0xfffbe0), Rgba::Hex(0xffe9a0), Rgba::Hex(0xe8a63a), true), 48, 48, 48,
        48);
    Add(atlas, "Ui/Daily/CardClaimed",
        DayCard(Rgba::Hex(0xf0fbf6), Rgba::Hex(0xcdeee0), Rgba::Hex(0x7fc8a8), false), 48, 48, 48,
        48);
    Add(atlas, "Ui/Daily/Header", CardHeader(palette::kLilac), 36, 30, 36, 30);
    Add(atlas, "Ui/Daily/HeaderToday", CardHeader(palette::kHotPink), 36, 30, 36, 30);
    Add(atlas, "Ui/Daily/HeaderClaimed", CardHeader(palette::kMint), 36, 30, 36, 30);
    Add(atlas, "Ui/Daily/SetPicture", SetPicture());

    Add(atlas, "Ui/Cosplay/Star", CosplayStar(false));
    Add(atlas, "Ui/Cosplay/StarComplete", CosplayStar(true));
    // The glow reaches zero alpha at radius 110, half the canvas, so painting the whole surface
    // leaves no square edge. Eight wedges, 45 degrees apart, are then filled together with a
    // second fading gradient.
    Add(atlas, "Ui/Cosplay/StarLight", Render(220, 220, [](cairo_t* cr) {
            RadialGlow(cr, 110, 110, 110, Rgba::Hex(0xfff6b0, 0.95), Rgba::Hex(0xffd95a, 0));
            cairo_paint(cr);
            for (int i = 0; i < 8; ++i) {
                const double a = 2 * kPi * i / 8;
                cairo_move_to(cr, 110, 110);
                cairo_arc(cr, 110, 110, 110, a - 0.1, a + 0.1);
                cairo_close_path(cr);
            }
            RadialGlow(cr, 110, 110, 110, kWhite.WithAlpha(0.8), kWhite.WithAlpha(0));
            cairo_fill(cr);
        }));
    // The three looks of an entry's progress bar: in progress, nearly there, complete.
    const Rgba progress[] = {palette::kHotPink, palette::kLilac, palette::kGold};
    for (int i = 0; i < 3; ++i) {
        Add(atlas, "Ui/Cosplay/Progress" + TwoDigits(i),
            Render(100, 36,
                   [&](cairo_t* cr) {
                       // The inset of 1 plus the radius of 17 gives the side borders of 18. The
                       // highlight's left end curves between x 12 and 17, also inside them, so the
                       // bar can grow sideways without distorting either shape.
                       RoundedRect(cr, 1, 1, 98, 34, 17);
                       VerticalGradient(cr, 0, 36, progress[i].Lighter(0.45),
                                        progress[i].Darker(0.08));
                       cairo_fill(cr);
                       RoundedRect(cr, 12, 4, 76, 10, 5);
                       kWhite.WithAlpha(0.6).Apply(cr);
                       cairo_fill(cr);
                   }),
            18, 17, 18, 17);
    }
    Add(atlas, "Ui/Cosplay/LockOverlay",
        Render(180, 180,
               [](cairo_t* cr) {
                   // The left corners end at x 12 + 32 = 44, within the border of 48. An alpha of
                   // 0.45 keeps what lies below the overlay visible.
                   RoundedRect(cr, 12, 10, 156, 156, 32);
                   Rgba::Hex(0x6a3f78, 0.45).Apply(cr);
                   cairo_fill(cr);
               }),
        48, 48, 48, 48);

    // Both gifts use the same canvas, centre and size, so swapping closed for open keeps the
    // placement.
    Add(atlas, "Ui/Gift/GiftBig",
        Render(260, 260, [](cairo_t* cr) { DrawIcon(cr, "Gift", 130, 135, 230); }));
    Add(atlas, "Ui/Gift/GiftBigOpen",
        Render(260, 260, [](cairo_t* cr) { DrawIcon(cr, "GiftOpen", 130, 135, 230); }));
    Add(atlas, "Ui/Gift/DiamondPile", DiamondPile());

    Add(atlas, "Ui/Tutorial/Highlight", HighlightRing(260, Rgba::Hex(0xfff08a, 0.95)));
    Add(atlas, "Ui/Tutorial/TapRing", HighlightRing(140, Rgba::Hex(0xff8cc6, 0.9)));

    Add(atlas, "Ui/Roulette/PlayerPanel", NamePanel(palette::kPink), 60, 50, 60, 50);
    Add(atlas, "Ui/Roulette/BotPanel", NamePanel(palette::kSky), 60, 50, 60, 50);
}

}  // namespace contentgen::ui
