/*
 * Paints ten theme titles and four card pieces with cairo and stores them in the atlas.
 * AddBattleArt is the entry point: it walks kThemes in order, renders each word through Title,
 * then adds the plain frame, two glowing borders and the back. The card functions repeat one 320
 * by 440 canvas and one rounded rectangle, so the pieces line up when laid over each other; a
 * change to that geometry has to be made in each of them.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiLettering.h"
#include "tools/contentgen/UiNames.h"

// Battle theme titles (Battle/Title/BattleTitleNN, in battle-theme order) and the parts of the
// roulette cards (Battle/Card/...).
namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

struct Theme {
    const char* word;
    // Packed as 0xRRGGBB and unpacked by Rgba::Hex in Title; a value here carries no alpha.
    uint32_t top, bottom, ink;
};

// Beach, café, casual, fantasy, future, gym, night club, park, party, school.
const Theme kThemes[] = {
    {"BEACH", 0xfff6b0, 0x3fb8f0, 0x1f5a9a},      {"CAFE", 0xfff0dc, 0xd08a5a, 0x6a3a2a},
    {"CASUAL", 0xffe0f0, 0xff6faa, 0x8a1a52},     {"FANTASY", 0xf0e0ff, 0xa070f0, 0x4a2a8a},
    {"FUTURE", 0xd8fbff, 0x3ad0e8, 0x2a3a8a},     {"GYM", 0xe0fff0, 0x3fc79d, 0x1f6a4a},
    {"NIGHT CLUB", 0xffd8f8, 0xd040c0, 0x3a1a5a}, {"PARK", 0xf0ffd0, 0x5fcf6a, 0x2a6a2a},
    {"PARTY", 0xfff6b0, 0xff9a3a, 0x9a3a1a},      {"SCHOOL", 0xffe8e0, 0xff7a7a, 0x7a2a3a},
};

Surface Title(const Theme& t) {
    return Render(320, 100, [&](cairo_t* cr) {
        lettering::Style ls;
        ls.fillTop = Rgba::Hex(t.top);
        ls.fillBottom = Rgba::Hex(t.bottom);
        ls.ink = Rgba::Hex(t.ink);
        lettering::DrawFitted(cr, t.word, 160, 50, 72, 300, ls);
    });
}

// A card overlay: a rounded frame around a clear window where the theme picture shows.
Surface CardFrame(Rgba color, double width, bool glow) {
    const int w = 320, h = 440;
    return Render(w, h, [&](cairo_t* cr) {
        const double x = 14, y = 12, cw = w - 28, ch = h - 28, r = 34;
        if (glow) {
            SoftShadow(
                cr,
                [&](cairo_t* t) {
                    RoundedRect(t, x, y, cw, ch, r);
                    // At width 9 this stroke is 21 wide and reaches 10.5 px outside the path, 3 px
                    // beyond the white line drawn later, so the glow still shows around it.
                    cairo_set_line_width(t, width + 12);
                    cairo_stroke(t);
                },
                0, 0, 10, color.WithAlpha(0.95));
        }
        RoundedRect(cr, x, y, cw, ch, r);
        // White goes down first at width + 6 and the colour on top at width, which leaves 3 px of
        // white on either side. The preserving stroke keeps the path for the second one.
        kWhite.Apply(cr);
        cairo_set_line_width(cr, width + 6);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, y, y + ch, color.Lighter(0.35), color.Darker(0.08));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    });
}

// The plain frame also darkens the lower part so the title stays readable on any picture.
Surface CardBase() {
    const int w = 320, h = 440;
    return Render(w, h, [&](cairo_t* cr) {
        const double x = 14, y = 12, cw = w - 28, ch = h - 28, r = 34;
        cairo_save(cr);
        RoundedRect(cr, x, y, cw, ch, r);
        cairo_clip(cr);
        VerticalGradient(cr, y + ch * 0.6, y + ch, Rgba::Hex(0x4a2a5a, 0),
                         Rgba::Hex(0x4a2a5a, 0.5));
        cairo_paint(cr);
        // The clip has to end before the border is stroked, or the outer half of the line would be
        // cut away. cairo_clip also consumed the path, so the rectangle is built again.
        cairo_restore(cr);
        RoundedRect(cr, x, y, cw, ch, r);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        Rgba::Hex(0xd9a8d0).Apply(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

Surface CardBack() {
    const int w = 320, h = 440;
    return Render(w, h, [&](cairo_t* cr) {
        const double x = 14, y = 12, cw = w - 28, ch = h - 28, r = 34;
        StickerStyle s = StyleFor(palette::kLilac, 3, 6);
        s.top = Rgba::Hex(0xd8c8ff);
        s.bottom = Rgba::Hex(0x9d7df2);
        Sticker(
            cr, [&](cairo_t* t) { RoundedRect(t, x, y, cw, ch, r); }, s,
            [&](cairo_t* t) {
                for (int row = 0; row < 9; ++row)
                    for (int col = 0; col < 6; ++col) {
                        // Odd rows shift by half a column (26 of 52). Their last heart is centred
                        // at x = 324, past the card edge at 306, so the pattern runs through the
                        // border instead of stopping short.
                        Heart(t, x + 24 + col * 52 + (row % 2) * 26, y + 30 + row * 48, 20);
                    }
                kWhite.WithAlpha(0.25).Apply(t);
                cairo_fill(t);
            });
        DrawIcon(cr, "Battle", w / 2.0, h / 2.0, 150);
    });
}

}  // namespace

void AddBattleArt(AtlasBuilder& atlas) {
    // The position in kThemes becomes the number in the sprite name, so inserting or reordering a
    // theme renumbers the ones after it.
    int i = 0;
    for (const Theme& t : kThemes)
        Add(atlas, "Battle/Title/BattleTitle" + TwoDigits(i++), Title(t));
    // Borders of 60 hold the whole rounded corner: the curve ends 48 px from the left and right,
    // 46 from the top and 50 from the bottom.
    Add(atlas, "Battle/Card/Frame", CardBase(), 60, 60, 60, 60);
    Add(atlas, "Battle/Card/BorderChoose", CardFrame(palette::kHotPink, 9, true), 60, 60, 60, 60);
    Add(atlas, "Battle/Card/BorderHighlight", CardFrame(Rgba::Hex(0xffc53d), 9, true), 60, 60, 60,
        60);
    Add(atlas, "Battle/Card/Back", CardBack());
}

}  // namespace contentgen::ui
