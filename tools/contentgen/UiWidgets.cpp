/*
 * Paints switch, progress and photo frame graphics with cairo and adds them to an atlas under
 * fixed names. Small helpers each return one finished surface, and the function at the end picks
 * their sizes and colours. Pill helpers take a direction flag, which decides the side that sets
 * the corner radius, so one helper covers upright and lying bars. Some entries also pass four
 * numbers that must suit the corner sizes drawn by the helpers, so a change to a radius or margin
 * has to be checked against them.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiRandom.h"

namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// A recessed pill (switch tracks, progress tracks).
Surface Track(int w, int h, Rgba fill, bool horizontal = true) {
    return Render(w, h, [&](cairo_t* cr) {
        const double m = 5;
        // The radius is half the short side of the inset shape, which makes the ends full half
        // circles: 84 high gives 42 - 5 = 37. A wrong direction flag would take it from the long
        // side.
        const double r = (horizontal ? h : w) / 2.0 - m;
        auto shape = [&](cairo_t* t) { RoundedRect(t, m, m, w - 2 * m, h - 2 * m, r); };
        shape(cr);
        kWhite.Apply(cr);
        // The stroke is centred on an outline inset by 5, so its 10 width reaches the surface edge
        // exactly. The fill is painted last over the inner halves of both strokes, leaving 5 of
        // white and 1.25 of dark line outside an opaque fill. A fill with alpha, such as the dark
        // progress track, lets the inner halves show through.
        cairo_set_line_width(cr, 2 * m);
        cairo_stroke_preserve(cr);
        fill.Ink(0.35).Apply(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke_preserve(cr);
        fill.Apply(cr);
        cairo_fill(cr);
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        // Inner shadow: a larger pill starts 5 lower than the track and runs past its sides and
        // bottom. The even-odd rule fills what lies between it and the big rectangle, and the clip
        // keeps just the strip along the top edge and upper corners. The rectangle must stay
        // larger than the pill, or the shading would break up.
        RoundedRect(cr, m - 6, m + 5, w - 2 * m + 12, h - 2 * m + 12, r + 6);
        cairo_rectangle(cr, w + 20, -20, -w - 40, h + 40);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fill.Ink(0.5).WithAlpha(0.35).Apply(cr);
        cairo_fill(cr);
        // Drops the clip and the even-odd rule together.
        cairo_restore(cr);
    });
}

// A glossy filled pill (progress fills).
Surface Fill(int w, int h, Rgba base, bool horizontal = true) {
    return Render(w, h, [&](cairo_t* cr) {
        const double r = (horizontal ? h : w) / 2.0 - 1;
        auto shape = [&](cairo_t* t) { RoundedRect(t, 1, 1, w - 2, h - 2, r); };
        shape(cr);
        if (horizontal) {
            VerticalGradient(cr, 0, h, base.Lighter(0.45), base.Darker(0.08));
        } else {
            // The upright version shades from left to right, so the colour stays constant along
            // the bar's length.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
            base.Lighter(0.45).AddStop(p, 0);
            base.Darker(0.08).AddStop(p, 1);
            cairo_set_source(cr, p);
            // The context holds its own reference to the pattern, so releasing ours before the
            // fill is fine.
            cairo_pattern_destroy(p);
        }
        cairo_fill_preserve(cr);
        base.Darker(0.15).Apply(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (horizontal) {
            // The highlight is inset by 0.6 of the radius at both ends to stay clear of the round
            // caps. For 100 by 36 the radius is 17, so it starts at 10.2 and is 79.6 long.
            RoundedRect(cr, r * 0.6, 4, w - 1.2 * r, h * 0.3, h * 0.15);
        } else {
            RoundedRect(cr, 4, r * 0.6, w * 0.3, h - 1.2 * r, w * 0.15);
        }
        kWhite.WithAlpha(0.6).Apply(cr);
        cairo_fill(cr);
    });
}

Surface Knob(int d, bool heart) {
    return Render(d + 16, d + 18, [&](cairo_t* cr) {
        // The surface is larger than the disc, which sits 2 above the centre line to leave room
        // for the shadow. With d = 62 the surface is 78 by 80 and the disc spans 6 to 68
        // vertically, with 12 left below and 6 above.
        const double c = (d + 16) / 2.0;
        StickerStyle s = StyleFor(Rgba::Hex(0xf4eef8), 2, 0);
        s.top = kWhite;
        s.bottom = Rgba::Hex(0xeee4f4);
        s.ink = Rgba::Hex(0xc9b2d6);
        s.shadowDy = 4;
        s.shadowBlur = 4;
        s.shadowAlpha = 0.35;
        Sticker(
            cr,
            [&](cairo_t* t) {
                // Starts a fresh subpath so that no line joins an earlier point to the start of
                // the arc.
                cairo_new_sub_path(t);
                cairo_arc(t, c, c - 2, d / 2.0, 0, 2 * kPi);
            },
            s);
        if (heart) {
            palette::kHotPink.Apply(cr);
            Heart(cr, c, c - 1, d * 0.45);
            cairo_fill(cr);
        }
    });
}

Surface PhotoFrame() {
    const int w = 420, h = 420;
    return Render(w, h, [&](cairo_t* cr) {
        const double m = 16, band = 40, r = 40;
        auto outer = [&](cairo_t* t) { RoundedRect(t, m, m, w - 2 * m, h - 2 * m, r); };
        auto inner = [&](cairo_t* t) {
            RoundedRect(t, m + band, m + band, w - 2 * (m + band), h - 2 * (m + band), r - 18);
        };
        // Two nested outlines in one path. Under the even-odd rule the inner one becomes a hole,
        // so the photo area stays transparent.
        auto ring = [&](cairo_t* t) {
            outer(t);
            inner(t);
        };
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                // The rule is set on this callback's own context as well as on cr below, because
                // without it the shadow would also fill the opening.
                cairo_set_fill_rule(t, CAIRO_FILL_RULE_EVEN_ODD);
                ring(t);
                cairo_fill(t);
            },
            0, 6, 10, palette::kPlum.WithAlpha(0.35));
        // This rule stays set for the rest of the drawing, so a later fill with overlapping
        // outlines on cr would show holes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        ring(cr);
        VerticalGradient(cr, m, h - m, Rgba::Hex(0xffe3f1), Rgba::Hex(0xffb9da));
        cairo_fill(cr);
        outer(cr);
        Rgba::Hex(0xe77fb3).Apply(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        inner(cr);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        // Polka dots on the band.
        Rng rng(7);
        // A grid of 10 columns and 8 rows, with i / 10 as whole-number division giving the row.
        // Columns run from 24 to 396 in steps of about 41.3, and dots between 50 and 370 on both
        // axes are skipped. That leaves the outermost ring of the grid, 32 dots. Skipped dots take
        // no random number.
        for (int i = 0; i < 80; ++i) {
            const double x = m + 8 + (i % 10) * ((w - 2 * m - 16) / 9.0);
            const double y = m + 8 + (i / 10) * ((h - 2 * m - 16) / 7.0);
            const bool onBand = x < m + band - 6 || x > w - m - band + 6 || y < m + band - 6 ||
                                y > h - m - band + 6;
            if (!onBand) continue;
            kWhite.WithAlpha(0.75).Apply(cr);
            cairo_arc(cr, x, y, 4 + rng.Range(0, 1.5), 0, 2 * kPi);
            cairo_fill(cr);
        }
        const double dash[] = {0.1, 11};
        cairo_save(cr);
        cairo_set_dash(cr, dash, 2, 0);
        RoundedRect(cr, m + 9, m + 9, w - 2 * m - 18, h - 2 * m - 18, r - 9);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Hearts in the corners.
        const double cx[] = {m + 22, w - m - 22}, cy[] = {m + 22, h - m - 22};
        // Pairing both lists gives the four corners, at 38 and 382 on each axis. The hearts come
        // last so that they cover the dots and the stitching.
        for (double x : cx)
            for (double y : cy)
                Sticker(
                    cr, [&](cairo_t* t) { Heart(t, x, y, 30); }, StyleFor(palette::kHotPink, 2, 3));
    });
}

Surface FrameDecor() {
    return Render(320, 150, [](cairo_t* cr) {
        // A bow with two ribbon tails and a pair of hearts.
        StickerStyle s = StyleFor(palette::kHotPink, 3, 5);
        s.top = Rgba::Hex(0xffb3d6);
        s.bottom = Rgba::Hex(0xff4f98);
        // The side takes the values -1 and 1, mirroring each shape about x = 160, the middle of
        // the surface. Tails are drawn first so the loops and then the knot cover their upper
        // ends.
        for (int side = -1; side <= 1; side += 2) {
            Sticker(
                cr,
                [side](cairo_t* t) {
                    cairo_move_to(t, 160 + side * 10, 70);
                    cairo_line_to(t, 160 + side * 40, 130);
                    cairo_line_to(t, 160 + side * 54, 112);
                    cairo_line_to(t, 160 + side * 62, 132);
                    cairo_line_to(t, 160 + side * 28, 66);
                    cairo_close_path(t);
                },
                s);
        }
        for (int side = -1; side <= 1; side += 2) {
            Sticker(
                cr,
                [side](cairo_t* t) {
                    cairo_move_to(t, 160, 62);
                    cairo_curve_to(t, 160 + side * 40, 10, 160 + side * 110, 30, 160 + side * 96,
                                   70);
                    cairo_curve_to(t, 160 + side * 84, 104, 160 + side * 40, 90, 160, 66);
                    cairo_close_path(t);
                },
                s,
                [side](cairo_t* t) {
                    // A fold line inside the loop, stroked by the callback itself rather than left
                    // as a path.
                    cairo_move_to(t, 160 + side * 20, 62);
                    cairo_curve_to(t, 160 + side * 50, 44, 160 + side * 70, 50, 160 + side * 80,
                                   62);
                    Rgba::Hex(0xd9387c, 0.6).Apply(t);
                    cairo_set_line_width(t, 4);
                    cairo_stroke(t);
                });
        }
        // The knot spans x 144 to 176 and hides the place where both loops meet at 160.
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 144, 46, 32, 34, 12); }, s);
        for (int side = -1; side <= 1; side += 2) {
            Sticker(
                cr, [side](cairo_t* t) { Heart(t, 160 + side * 132, 84, 30); },
                StyleFor(palette::kPink, 2.5, 4));
            palette::kWhite.Apply(cr);
            Twinkle(cr, 160 + side * 124, 30, 10);
            cairo_fill(cr);
        }
    });
}

Surface Swatch(int d, bool none) {
    return Render(d, d, [&](cairo_t* cr) {
        const double c = d / 2.0, r = d * 0.38;
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                // The shadow disc matches the outer edge of the white rim: for d = 100 the radius
                // is 38, and half of the 10-wide stroke takes it to 43.
                cairo_arc(t, c, c, r + 5, 0, 2 * kPi);
                cairo_fill(t);
            },
            0, 3, 4, palette::kPlum.WithAlpha(0.3));
        cairo_arc(cr, c, c, r, 0, 2 * kPi);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
        Rgba::Hex(none ? 0xf5eff7 : 0xffffff).Apply(cr);
        cairo_fill(cr);
        if (none) {
            // The slash ends about 0.85 of the radius from the centre. For d = 100 that is 32.2,
            // plus 3.5 for the round cap, so it stays inside the 38 radius.
            cairo_move_to(cr, c - r * 0.6, c + r * 0.6);
            cairo_line_to(cr, c + r * 0.6, c - r * 0.6);
            palette::kRed.Apply(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }
        cairo_arc(cr, c, c, r + 4.5, 0, 2 * kPi);
        Rgba::Hex(0xd9c3e4).Apply(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

}  // namespace

void AddWidgets(AtlasBuilder& atlas) {
    // The gloss goes over a finished track, so the track is rendered first and copied at the same
    // size. The gloss pill keeps 12 free on the left and right.
    Add(atlas, "Ui/Switch/TrackOn", Render(156, 84, [](cairo_t* cr) {
            Surface t = Track(156, 84, palette::kMint);
            cairo_set_source_surface(cr, t.get(), 0, 0);
            cairo_paint(cr);
            Gloss(
                cr, [](cairo_t* c) { RoundedRect(c, 12, 10, 132, 30, 15); }, 0.5);
        }));
    Add(atlas, "Ui/Switch/TrackOff", Track(156, 84, Rgba::Hex(0xd9d0e0)));
    Add(atlas, "Ui/Switch/Knob", Knob(62, false));

    // The last four numbers alternate between width and height. Here 26 covers the round end,
    // which is 5 of margin plus a radius of 20, and 24 twice leaves 2 of the 50 height. The
    // upright track swaps the pair.
    Add(atlas, "Ui/Progress/Track", Track(120, 50, Rgba::Hex(0xe6daf0)), 26, 24, 26, 24);
    Add(atlas, "Ui/Progress/TrackDark", Track(120, 50, Rgba::Hex(0x8d6fa8, 0.75)), 26, 24, 26, 24);
    struct FillTint {
        const char* name;
        Rgba base;
    };
    const FillTint fills[] = {{"Pink", palette::kHotPink},
                              {"Mint", palette::kMint},
                              {"Gold", palette::kGold},
                              {"Lilac", palette::kLilac},
                              {"Sky", palette::kSky}};
    for (const FillTint& f : fills) {
        // Starting from a std::string makes the plus signs join text, giving names such as
        // Ui/Progress/FillPink.
        Add(atlas, std::string("Ui/Progress/Fill") + f.name, Fill(100, 36, f.base), 18, 17, 18, 17);
    }
    Add(atlas, "Ui/Progress/TrackVertical", Track(50, 240, Rgba::Hex(0xe6daf0), false), 24, 26, 24,
        26);
    Add(atlas, "Ui/Progress/FillVertical", Fill(36, 220, palette::kHotPink, false), 17, 18, 17, 18);
    Add(atlas, "Ui/Progress/Knob", Knob(54, true));

    // The inner corner ends at 16 + 40 + 22 = 78, so 84 takes in the whole rounded corner and
    // leaves 252 between the two sides.
    Add(atlas, "Ui/Photo/Frame", PhotoFrame(), 84, 84, 84, 84);
    Add(atlas, "Ui/Photo/FrameDecor", FrameDecor());
    Add(atlas, "Ui/Photo/FilterSwatch", Swatch(100, false));
    Add(atlas, "Ui/Photo/FilterNone", Swatch(100, true));
}

}  // namespace contentgen::ui
