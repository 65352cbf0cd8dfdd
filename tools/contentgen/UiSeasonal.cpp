/*
 * Paints winter holiday pictures and files them under Ui/Christmas. The painters mostly stack
 * stickers from back to front, pairing a style from S with an outline callback and sometimes a
 * detail callback, and let later stickers hide the joins of earlier ones. AddSeasonal runs them
 * and hands the results to Add, together with pills, a popup frame and a ribbon that shared art
 * functions draw in the colours defined here. Nothing carries over from one picture to the next.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiRandom.h"

// The seasonal (Christmas) look: swapped pictures for themed images and decorations that
// themed objects show or hide.
namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// These colours feed both the stickers and the shared button, frame and ribbon calls, so changing
// one can recolour several pictures.
const Rgba kRed = Rgba::Hex(0xff4d5e);
const Rgba kGreen = Rgba::Hex(0x3fbf6a);
// Unqualified kGold means this constant and not palette::kGold, because kWhite is the one palette
// name imported above.
const Rgba kGold = Rgba::Hex(0xffc93a);

// StyleFor fills in the remaining fields from the bottom colour, then both gradient ends are set.
// Callers that need a different ink change the returned copy, as SnowCap and Snowman do.
StickerStyle S(Rgba top, Rgba bottom) {
    StickerStyle s = StyleFor(bottom, 3, 5);
    s.top = top;
    s.bottom = bottom;
    return s;
}

// A wavy cap of snow; sliced so it stretches over any width.
Surface SnowCap(int w, int h) {
    // Needs w above 80, so that the top edge runs left to right, and h above 54, so that the
    // shallow drips hang below y 20, where they meet.
    return Render(w, h, [&](cairo_t* cr) {
        StickerStyle s = S(kWhite, Rgba::Hex(0xe6eeff));
        s.ink = Rgba::Hex(0xb8c8e8);
        s.inkWidth = 2;
        s.gloss = 0.2;
        Sticker(
            cr,
            [&](cairo_t* t) {
                cairo_move_to(t, 10, 16);
                cairo_curve_to(t, 10, 4, 20, 4, 40, 4);
                cairo_line_to(t, w - 40, 4);
                cairo_curve_to(t, w - 20, 4, w - 10, 4, w - 10, 16);
                const int drips = 6;
                // The drips run from right to left to continue the outline. At w = 300 they are
                // 280 / 6, about 46.7, wide, and the sixth ends at x 10, just under the start
                // point. A curve goes three quarters of the way to its control depth, so at h = 76
                // a depth of 54 gives a lowest point near 45.5.
                for (int i = 0; i < drips; ++i) {
                    const double x0 = w - 10 - i * (w - 20.0) / drips;
                    const double x1 = w - 10 - (i + 1) * (w - 20.0) / drips;
                    const double depth = (i % 2) ? h - 22 : h - 34;
                    cairo_curve_to(t, x0, depth, x1, depth, x1, 20);
                }
                cairo_close_path(t);
            },
            s);
    });
}

Surface Garland() {
    const int w = 1080, h = 130;
    return Render(w, h, [&](cairo_t* cr) {
        Rng rng(61);
        // Fir boughs along a sagging line.
        auto at = [&](double t, double& x, double& y) {
            // t runs from 0 to 1 across the width. The parabola adds 30 at the middle, so the line
            // sags from 30 to 60, and the sine moves it by up to 14 either way.
            x = t * w;
            y = 30 + 50 * 4 * t * (1 - t) * 0.6 + 14 * std::sin(t * 24);
        };
        // Counting both ends there are 91 points, 12 apart, with three needles at each. The
        // ellipse sits off-centre from the point it turns about, so random angles spread the
        // needles outward.
        for (int i = 0; i <= 90; ++i) {
            double x, y;
            at(i / 90.0, x, y);
            for (int k = 0; k < 3; ++k) {
                const double a = rng.Range(0, 2 * kPi);
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a);
                Ellipse(cr, 0, 10, 5, 16);
                (k % 2 ? Rgba::Hex(0x2fa85a) : Rgba::Hex(0x4fcf7a)).Apply(cr);
                cairo_fill(cr);
                cairo_restore(cr);
            }
        }
        static const uint32_t bulbs[] = {0xff4d5e, 0xffc93a, 0x7cc8ff, 0xff8cc6};
        for (int i = 0; i < 14; ++i) {
            double x, y;
            // Half a step of offset keeps the bulbs away from the canvas ends: the first is at x
            // 1080 * 0.5 / 14, about 38.6. The line goes no lower than 74, so a bulb ends by 74 +
            // 26 + 13 = 113 of 130.
            at((i + 0.5) / 14, x, y);
            const Rgba c = Rgba::Hex(bulbs[i % 4]);
            Sticker(
                cr,
                [&](cairo_t* t) {
                    cairo_new_sub_path(t);
                    cairo_arc(t, x, y + 26, 13, 0, 2 * kPi);
                },
                S(c.Lighter(0.5), c));
        }
    });
}

// The order hides the joins: the brim from y 110 covers the cap's lower edge at 120, and the ball
// around (154, 38) covers its tip at (150, 40).
Surface SantaHat() {
    return Render(180, 170, [](cairo_t* cr) {
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_move_to(t, 24, 120);
                cairo_curve_to(t, 30, 50, 90, 10, 150, 40);
                cairo_curve_to(t, 130, 60, 140, 90, 156, 120);
                cairo_close_path(t);
            },
            S(Rgba::Hex(0xff8a94), kRed));
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 14, 110, 152, 40, 20); },
            S(kWhite, Rgba::Hex(0xe6eeff)));
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, 154, 38, 18, 0, 2 * kPi);
            },
            S(kWhite, Rgba::Hex(0xe6eeff)));
    });
}

Surface CandyCane() {
    return Render(110, 170, [](cairo_t* cr) {
        // The shaft ends at (40, 56), where the arc around (62, 56) begins, so the hook continues
        // without a gap and ends at (84, 56). With y pointing down, angles from pi to 2 pi pass
        // over the top.
        auto cane = [](cairo_t* t) {
            cairo_move_to(t, 40, 150);
            cairo_line_to(t, 40, 56);
            cairo_arc(t, 62, 56, 22, kPi, 2 * kPi);
        };
        LineSticker(cr, cane, 22, Rgba::Hex(0xffffff), 3, 5);
        cairo_save(cr);
        cairo_new_path(cr);
        cane(cr);
        cairo_set_line_width(cr, 22);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const double dash[] = {12, 12};
        cairo_set_dash(cr, dash, 2, 0);
        kRed.Apply(cr);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

Surface Holly() {
    return Render(150, 120, [](cairo_t* cr) {
        // The leaf is outlined around the origin and placed by the transform, so both leaves are
        // one shape, moved 30 to either side and turned by -25 and 25 degrees.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, 75 + side * 30, 56);
            cairo_rotate(cr, Deg(side * 25));
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -40, 0);
                    // The upper edge ends its four curves at x -20, 0, 20 and 40. The second loop
                    // counts down because the lower edge has to return from right to left, ending
                    // at x -40, below the start point.
                    for (int i = 0; i < 4; ++i) {
                        cairo_curve_to(t, -30 + i * 20, -20, -24 + i * 20, -8, -20 + i * 20, -14);
                    }
                    cairo_curve_to(t, 44, -4, 44, 4, 40, 0);
                    for (int i = 3; i >= 0; --i) {
                        cairo_curve_to(t, -24 + i * 20, 8, -30 + i * 20, 20, -40 + i * 20, 14);
                    }
                    cairo_close_path(t);
                },
                S(Rgba::Hex(0x8fe6a8), kGreen));
            cairo_restore(cr);
        }
        // The berries are 24 wide but 13 apart, so they overlap; separate stickers give them their
        // own outlines. They come last to cover the middle, between the leaf centres.
        for (int i = 0; i < 3; ++i) {
            Sticker(
                cr,
                [i](cairo_t* t) {
                    cairo_new_sub_path(t);
                    cairo_arc(t, 62 + i * 13, 60 + (i % 2) * 12, 12, 0, 2 * kPi);
                },
                S(Rgba::Hex(0xff9aa4), kRed));
        }
    });
}

Surface Ornament(Rgba c) {
    return Render(110, 130, [&](cairo_t* cr) {
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 42, 10, 26, 20, 5); },
            S(Rgba::Hex(0xfff0b0), kGold));
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, 55, 74, 42, 0, 2 * kPi);
            },
            S(c.Lighter(0.45), c),
            [](cairo_t* t) {
                // The band starts and ends just past the ball's sides at x 13 and 97, so it spans
                // the full width.
                cairo_move_to(t, 10, 70);
                cairo_curve_to(t, 30, 60, 80, 60, 100, 70);
                kWhite.WithAlpha(0.7).Apply(t);
                cairo_set_line_width(t, 6);
                cairo_stroke(t);
            });
    });
}

Surface Tree() {
    return Render(220, 280, [](cairo_t* cr) {
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 94, 220, 32, 44, 6); },
            S(Rgba::Hex(0xd8a07a), Rgba::Hex(0xa8704c)));
        // The values are base y, half width and tip y. The lowest tier comes first, so the next
        // one, with its base at 170, covers the tip at 130. The trunk is drawn earlier still, and
        // its top at 220 disappears behind the base at 230.
        const double tiers[][3] = {{230, 96, 130}, {170, 80, 80}, {116, 62, 34}};
        for (const auto& tier : tiers) {
            Sticker(
                cr,
                [&](cairo_t* t) {
                    cairo_move_to(t, 110 - tier[1], tier[0]);
                    cairo_line_to(t, 110, tier[2]);
                    cairo_line_to(t, 110 + tier[1], tier[0]);
                    cairo_close_path(t);
                },
                S(Rgba::Hex(0x8fe6a8), kGreen));
        }
        static const uint32_t balls[] = {0xff4d5e, 0xffc93a, 0x7cc8ff, 0xff8cc6, 0xffffff};
        const double pos[][2] = {{80, 200},  {140, 210}, {110, 160}, {70, 150},
                                 {150, 140}, {100, 100}, {124, 190}};
        // Seven balls share five colours, so the last two repeat the first two. cairo_fill empties
        // the path, which keeps one circle from being joined to the next.
        for (int i = 0; i < 7; ++i) {
            cairo_arc(cr, pos[i][0], pos[i][1], 8, 0, 2 * kPi);
            Rgba::Hex(balls[i % 5]).Apply(cr);
            cairo_fill(cr);
        }
        Sticker(
            cr, [](cairo_t* t) { Star(t, 110, 30, 26, 11, 5); }, S(Rgba::Hex(0xfff6b0), kGold));
    });
}

Surface Snowman() {
    return Render(180, 230, [](cairo_t* cr) {
        StickerStyle snow = S(kWhite, Rgba::Hex(0xe2eafa));
        snow.ink = Rgba::Hex(0xaebedc);
        // Body and head are sub-paths of one sticker and overlap between y 102 and 118.
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, 90, 160, 58, 0, 2 * kPi);
                cairo_new_sub_path(t);
                cairo_arc(t, 90, 76, 42, 0, 2 * kPi);
            },
            snow,
            [](cairo_t* t) {
                // The parts have different colours, so they are filled one by one. The nose needs
                // no closing line, because a fill closes open outlines itself.
                for (int side = -1; side <= 1; side += 2) {
                    cairo_arc(t, 90 + side * 14, 70, 5, 0, 2 * kPi);
                    palette::kPlum.Apply(t);
                    cairo_fill(t);
                    Ellipse(t, 90 + side * 26, 86, 7, 4);
                    Rgba::Hex(0xff8fa8, 0.6).Apply(t);
                    cairo_fill(t);
                }
                cairo_move_to(t, 90, 80);
                cairo_line_to(t, 116, 86);
                cairo_line_to(t, 90, 90);
                Rgba::Hex(0xffa040).Apply(t);
                cairo_fill(t);
            });
        // The two circles cross near y 108, where the scarf begins, so it covers the neck. Its
        // hanging end starts at 116, inside the band, and is drawn over it.
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 46, 108, 88, 18, 9); },
            S(Rgba::Hex(0xff9aa4), kRed));
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 110, 116, 18, 44, 8); },
            S(Rgba::Hex(0xff9aa4), kRed));
    });
}

Surface Bell() {
    return Render(130, 130, [](cairo_t* cr) {
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_move_to(t, 30, 96);
                cairo_curve_to(t, 40, 80, 34, 30, 65, 24);
                cairo_curve_to(t, 96, 30, 90, 80, 100, 96);
                cairo_close_path(t);
            },
            S(Rgba::Hex(0xfff6b0), kGold));
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, 65, 104, 10, 0, 2 * kPi);
            },
            S(Rgba::Hex(0xfff6b0), kGold));
        // Two mirrored triangles meet at (65, 24), the top of the bell, and form a bow over it.
        Sticker(
            cr,
            [](cairo_t* t) {
                for (int side = -1; side <= 1; side += 2) {
                    cairo_move_to(t, 65, 24);
                    cairo_line_to(t, 65 + side * 26, 10);
                    cairo_line_to(t, 65 + side * 24, 30);
                    cairo_close_path(t);
                }
            },
            S(Rgba::Hex(0xff9aa4), kRed));
    });
}

}  // namespace

void AddSeasonal(AtlasBuilder& atlas) {
    // Side borders of 70 leave the middle 160 of the 300 pixels to stretch, so the rounded ends
    // keep their shape.
    Add(atlas, "Ui/Christmas/SnowCap", SnowCap(300, 76), 70, 0, 70, 0);
    Add(atlas, "Ui/Christmas/Garland", Garland());
    Add(atlas, "Ui/Christmas/SantaHat", SantaHat());
    Add(atlas, "Ui/Christmas/CandyCane", CandyCane());
    Add(atlas, "Ui/Christmas/Holly", Holly());
    Add(atlas, "Ui/Christmas/OrnamentRed", Ornament(kRed));
    Add(atlas, "Ui/Christmas/OrnamentGold", Ornament(kGold));
    Add(atlas, "Ui/Christmas/Tree", Tree());
    Add(atlas, "Ui/Christmas/Snowman", Snowman());
    Add(atlas, "Ui/Christmas/Bell", Bell());
    Add(atlas, "Ui/Christmas/Snowflake",
        Render(128, 128, [](cairo_t* cr) { DrawIcon(cr, "Snowflake", 64, 62, 115); }));
    Add(atlas, "Ui/Christmas/PillRed", PillButton(300, 128, kRed), 64, 60, 64, 64);
    Add(atlas, "Ui/Christmas/PillGreen", PillButton(300, 128, kGreen), 64, 60, 64, 64);
    Add(atlas, "Ui/Christmas/PopupFrame", PopupFrameArt(kRed, Rgba::Hex(0xfff8ec), false), 110, 110,
        110, 110);
    Add(atlas, "Ui/Christmas/TitleRibbon", RibbonArt(520, 140, kGreen), 150, 60, 150, 70);
}

}  // namespace contentgen::ui
