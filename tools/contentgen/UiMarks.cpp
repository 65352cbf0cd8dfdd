/*
 * Draws the small status sprites, such as badges, locks, ticks, item frames and selection borders,
 * and adds them to the atlas. File-local helpers each render one surface, largely by handing a
 * path callback to the sticker and shadow painters, and the public function names the results and
 * gives the nine-slice borders. Those borders depend on the rectangles and corner radii fixed in
 * the helpers, so the two have to change together. The helpers share no state.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiLettering.h"

namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// The canvas is 16 wider than the dot, leaving 8 at each side for the 5-unit rim and the blurred
// shadow. An ink width of 0 drops the outline, but the ink colour still tints the shadow. For d =
// 44 this gives a 60 by 62 surface with a disc of radius 22 at (30, 29), the same disc as in
// AlertBadge.
Surface Dot(int d, Rgba color) {
    return Render(d + 16, d + 18, [&](cairo_t* cr) {
        const double c = (d + 16) / 2.0, r = d / 2.0;
        StickerStyle s = StyleFor(color, 0, 5);
        s.top = color.Lighter(0.3);
        s.bottom = color.Darker(0.08);
        s.shadowDy = 3;
        s.shadowBlur = 3;
        s.gloss = 0.45;
        Sticker(
            cr,
            [&](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, c, c - 1, r, 0, 2 * kPi);
            },
            s);
    });
}

// Unlike in Dot, d is the size of the whole sprite: at 76 the disc has radius 30.4, and 2.5 of ink
// plus 4 of rim bring it to 36.9, just under the 38 available at each side. The icon name must be
// one that DrawIcon knows, as its result is not checked here.
Surface Badge(int d, const std::string& icon, Rgba ring) {
    return Render(d, d, [&](cairo_t* cr) {
        const double c = d / 2.0;
        StickerStyle s = StyleFor(ring, 2.5, 4);
        s.shadowDy = 3;
        s.shadowBlur = 3;
        Sticker(
            cr,
            [&](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, c, c - 2, d * 0.4, 0, 2 * kPi);
            },
            s);
        DrawIcon(cr, icon, c, c - 2, d * 0.62);
    });
}

Surface NewMark() {
    return Render(120, 84, [](cairo_t* cr) {
        StickerStyle s = StyleFor(palette::kRed, 3, 4);
        s.top = Rgba::Hex(0xff8aa0);
        s.bottom = Rgba::Hex(0xff3d62);
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_new_sub_path(t);
                // The 28 corners alternate between full radius and 0.84 of it, which makes a burst
                // with 14 points. The separate factors 50 and 32 flatten it into an oval.
                for (int i = 0; i < 28; ++i) {
                    const double a = 2 * kPi * i / 28;
                    const double r = (i % 2 == 0) ? 1.0 : 0.84;
                    cairo_line_to(t, 60 + 50 * r * std::cos(a), 40 + 32 * r * std::sin(a));
                }
                cairo_close_path(t);
            },
            s);
        lettering::Style ls;
        ls.fillTop = kWhite;
        ls.fillBottom = Rgba::Hex(0xfff0a8);
        ls.ink = Rgba::Hex(0xb0203e);
        ls.rim = false;
        ls.shadow = false;
        ls.inkWidth = 0.06;
        // The limit of 76 takes effect here: at height 30 this style makes the word about 88 wide,
        // so it is drawn at a height of about 26.
        lettering::DrawFitted(cr, "NEW", 60, 40, 30, 76, ls);
    });
}

Surface AlertBadge() {
    return Render(60, 62, [](cairo_t* cr) {
        StickerStyle s = StyleFor(palette::kRed, 0, 5);
        s.top = Rgba::Hex(0xff8aa0);
        s.bottom = Rgba::Hex(0xff3d62);
        s.shadowDy = 3;
        s.shadowBlur = 3;
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, 30, 29, 22, 0, 2 * kPi);
            },
            s);
        kWhite.Apply(cr);
        RoundedRect(cr, 26.5, 14, 7, 20, 3.5);
        cairo_fill(cr);
        cairo_arc(cr, 30, 41, 4, 0, 2 * kPi);
        cairo_fill(cr);
    });
}

// The 156-unit square sits 12 from the sides, 10 from the top and 14 from the bottom, leaving more
// room where the shadow falls. With a radius of 32 the corners end at most 46 from an edge, inside
// the 48-unit borders given in AddMarks, so stretching keeps them round.
Surface ItemFrame(Rgba top, Rgba bottom, Rgba ink) {
    return Render(180, 180, [&](cairo_t* cr) {
        auto shape = [](cairo_t* t) { RoundedRect(t, 12, 10, 156, 156, 32); };
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                shape(t);
                cairo_fill(t);
            },
            0, 5, 6, ink.Darker(0.3).WithAlpha(0.3));
        cairo_new_path(cr);
        shape(cr);
        ink.Apply(cr);
        cairo_set_line_width(cr, 3);
        // The fill that follows reuses this path and hides the inner half of the stroke, so 1.5
        // units of ink stay visible outside.
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, 10, 166, top, bottom);
        cairo_fill(cr);
        RoundedRect(cr, 17, 15, 146, 146, 28);
        kWhite.WithAlpha(0.9).Apply(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

// Overlay borders keep their centre clear so the picture underneath shows.
Surface BorderOverlay(Rgba color, double width, bool glow, bool tick) {
    // Uses the same rectangle and radius as ItemFrame, so the overlay lines up with a frame of the
    // same size.
    return Render(180, 180, [&](cairo_t* cr) {
        if (glow) {
            SoftShadow(
                cr,
                [&](cairo_t* t) {
                    RoundedRect(t, 12, 10, 156, 156, 32);
                    cairo_set_line_width(t, width + 8);
                    cairo_stroke(t);
                },
                0, 0, 8, color.WithAlpha(0.8));
        }
        RoundedRect(cr, 12, 10, 156, 156, 32);
        kWhite.Apply(cr);
        // This is 6 wider than the colour stroke laid on top, so 3 units of white show on both
        // sides of it.
        cairo_set_line_width(cr, width + 6);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, 10, 166, color.Lighter(0.3), color.Darker(0.1));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        if (tick) {
            cairo_save(cr);
            // Moves the origin to the centre of the tick. SoftShadow copies the matrix, so the
            // shadow of the disc moves with it.
            cairo_translate(cr, 150, 28);
            StickerStyle s = StyleFor(palette::kGreen, 2, 3);
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_new_sub_path(t);
                    cairo_arc(t, 0, 0, 18, 0, 2 * kPi);
                },
                s);
            cairo_move_to(cr, -8, 0);
            cairo_line_to(cr, -2, 7);
            cairo_line_to(cr, 9, -6);
            kWhite.Apply(cr);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    });
}

Surface NoneSymbol(int d) {
    return Render(d, d, [&](cairo_t* cr) {
        const double c = d / 2.0, r = d * 0.34;
        LineSticker(
            cr,
            [&](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, c, c, r, 0, 2 * kPi);
                // The slash ends at 0.7 of the radius along both axes, close to the 0.707 of a
                // 45-degree point on the circle, so it meets the ring. The move starts a separate
                // stroke, with no line joining it to the arc.
                cairo_move_to(t, c - r * 0.7, c + r * 0.7);
                cairo_line_to(t, c + r * 0.7, c - r * 0.7);
            },
            d * 0.09, Rgba::Hex(0xd8a6c8), 2.5, 4);
    });
}

Surface PriceTag() {
    return Render(150, 64, [](cairo_t* cr) {
        StickerStyle s = StyleFor(palette::kSky, 2.5, 4);
        s.top = Rgba::Hex(0xffffff);
        s.bottom = Rgba::Hex(0xe3f2ff);
        s.ink = Rgba::Hex(0x5a8fd0);
        s.shadowDy = 3;
        s.shadowBlur = 3;
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 10, 10, 130, 42, 21); }, s);
        DrawIcon(cr, "Diamond", 32, 31, 50);
    });
}

Surface TabBorder() {
    // The outline is inset by 10 and has a radius of 34, so its corners end 44 from the edge,
    // inside the 50-unit borders used in AddMarks.
    return Render(150, 150, [](cairo_t* cr) {
        SoftShadow(
            cr,
            [](cairo_t* t) {
                RoundedRect(t, 10, 10, 130, 130, 34);
                cairo_set_line_width(t, 14);
                cairo_stroke(t);
            },
            0, 0, 8, palette::kHotPink.WithAlpha(0.75));
        RoundedRect(cr, 10, 10, 130, 130, 34);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 13);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, 10, 140, Rgba::Hex(0xffa6d3), Rgba::Hex(0xff4f98));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        // Small heart on the top edge marks the open tab.
        Sticker(
            cr, [](cairo_t* t) { Heart(t, 75, 11, 26); }, StyleFor(palette::kHotPink, 2, 3));
    });
}

}  // namespace

void AddMarks(AtlasBuilder& atlas) {
    // The dot stretches sideways into a pill when it carries a two-digit count.
    Add(atlas, "Ui/Badge/RedDot", Dot(44, palette::kRed), 29, 30, 29, 30);
    Add(atlas, "Ui/Badge/Alert", AlertBadge());
    Add(atlas, "Ui/Mark/New", NewMark());
    Add(atlas, "Ui/Mark/Lock",
        Render(96, 96, [](cairo_t* cr) { DrawIcon(cr, "Lock", 48, 47, 86); }));
    Add(atlas, "Ui/Mark/LockDaily", Render(104, 104, [](cairo_t* cr) {
            DrawIcon(cr, "Calendar", 46, 46, 80);
            // Drawn second so that the lock lies over the lower right of the calendar.
            DrawIcon(cr, "Lock", 72, 70, 48);
        }));
    Add(atlas, "Ui/Mark/LockAds", Badge(76, "Video", palette::kCoral));
    // The left border is much wider than the right because the diamond sits there, centred at x
    // 32, and has to keep its shape when the tag grows.
    Add(atlas, "Ui/Mark/Price", PriceTag(), 56, 24, 26, 24);
    Add(atlas, "Ui/Mark/Hint", Badge(76, "Star", palette::kLemon));
    Add(atlas, "Ui/Mark/Tick", Render(72, 72, [](cairo_t* cr) {
            StickerStyle s = StyleFor(palette::kGreen, 2.5, 4);
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_new_sub_path(t);
                    cairo_arc(t, 36, 34, 24, 0, 2 * kPi);
                },
                s);
            cairo_move_to(cr, 25, 35);
            cairo_line_to(cr, 33, 43);
            cairo_line_to(cr, 48, 26);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            kWhite.Apply(cr);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }));
    // The five sliced item sprites all come out 180 square with borders of 48, so one can replace
    // or cover another without its corners moving.
    Add(atlas, "Ui/Item/Frame",
        ItemFrame(Rgba::Hex(0xffffff), Rgba::Hex(0xfbf1f8), Rgba::Hex(0xe4bfd9)), 48, 48, 48, 48);
    Add(atlas, "Ui/Item/FrameLocked",
        ItemFrame(Rgba::Hex(0xf4f0f6), Rgba::Hex(0xe6dfea), Rgba::Hex(0xc9bcd1)), 48, 48, 48, 48);
    Add(atlas, "Ui/Item/ChosenBorder", BorderOverlay(palette::kHotPink, 7, true, false), 48, 48, 48,
        48);
    Add(atlas, "Ui/Item/BgFrame", BorderOverlay(Rgba::Hex(0xe8d6f0), 4, false, false), 48, 48, 48,
        48);
    Add(atlas, "Ui/Item/BgFrameChosen", BorderOverlay(palette::kHotPink, 7, true, true), 48, 48, 48,
        48);
    Add(atlas, "Ui/Item/None", NoneSymbol(120));
    Add(atlas, "Ui/Tab/Border", TabBorder(), 50, 50, 50, 50);
}

}  // namespace contentgen::ui
