/*
 * Draws the frames, ribbons, pills and light effects of the interface and hands them to the atlas.
 * Each helper runs a lambda through Render and returns the finished Surface, so the helpers share
 * no state and can be called in any order. AddPanels calls them with sizes and colours and passes
 * the results to Add, with slice margins for the art that stretches. Framed shapes are painted
 * back to front: blurred silhouette, wide white stroke, thin ink stroke, then the body fill, which
 * hides the inner half of both strokes. Sizes, corner radii and slice margins depend on one
 * another and have to be changed together.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"

namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// A soft rounded panel: shadow, white rim, thin ink line and a gently shaded body.
Surface Panel(int w, int h, double r, Rgba top, Rgba bottom, Rgba ink, double rim = 7,
              double margin = 16) {
    // With the default margin a 200 px panel has its body from (16, 12) to (184, 180). It sits 4
    // px high, so 20 px stay free below for the shadow, which falls 6 px down. The rim grows
    // outwards from the body, so margin must be at least rim + 4 or the white edge is cut off at
    // the top.
    return Render(w, h, [&](cairo_t* cr) {
        const double x = margin, y = margin - 4, pw = w - 2 * margin, ph = h - 2 * margin;
        auto shape = [&](cairo_t* t) { RoundedRect(t, x, y, pw, ph, r); };
        // The silhouette is stroked as well as filled so that it includes the rim; a shadow of the
        // body alone would be smaller by the rim width on each side.
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                shape(t);
                cairo_set_line_width(t, 2 * rim);
                cairo_stroke_preserve(t);
                cairo_fill(t);
            },
            0, 6, 10, ink.Darker(0.3).WithAlpha(0.3));
        // Path builders append to the current path, so it has to be empty before the outline that
        // the next three layers share is built.
        cairo_new_path(cr);
        shape(cr);
        kWhite.Apply(cr);
        // Strokes are centred on the outline, so a width of 2 * rim puts rim pixels outside it.
        // With rim 7 and an ink width of 3, the body fill leaves 1.5 px of ink and 5.5 px of white
        // visible.
        cairo_set_line_width(cr, 2 * rim);
        cairo_stroke_preserve(cr);
        ink.Apply(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, y, y + ph, top, bottom);
        cairo_fill(cr);
        // Light inner edge along the top.
        RoundedRect(cr, x + 4, y + 4, pw - 8, ph - 8, r - 4);
        kWhite.WithAlpha(0.55).Apply(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

// A recessed area inside a panel.
Surface Inset(int w, int h, double r, Rgba fill) {
    // The area keeps 2 px free on all sides, because the 2.5 px white outline drawn last extends
    // 1.25 px beyond its edge.
    return Render(w, h, [&](cairo_t* cr) {
        RoundedRect(cr, 2, 2, w - 4, h - 4, r);
        fill.Apply(cr);
        cairo_fill(cr);
        cairo_save(cr);
        RoundedRect(cr, 2, 2, w - 4, h - 4, r);
        cairo_clip(cr);
        // Inner shadow along the top edge.
        RoundedRect(cr, -10, 6, w + 20, h + 20, r);
        // Under the even-odd rule this larger rectangle, with the rounded one inside it, fills
        // only the space between them. The inner shape starts at y 6 and overshoots the sides and
        // bottom, so within the clip just a strip at the top, from y 2 to 6 and following the
        // corners, gets the shadow colour.
        cairo_rectangle(cr, w + 40, -40, -w - 80, h + 80);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fill.Ink(0.25).WithAlpha(0.35).Apply(cr);
        cairo_fill(cr);
        // Drops both the clip and the even-odd rule; with the clip still set, the outer half of
        // the outline below would be cut away.
        cairo_restore(cr);
        RoundedRect(cr, 2, 2, w - 4, h - 4, r);
        kWhite.WithAlpha(0.9).Apply(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
}

}  // namespace

// The popup frame: a thick pastel border with a cream inner panel and dotted stitching.
Surface PopupFrameArt(Rgba edge, Rgba inner, bool hearts) {
    // The corners take 18 + 64 = 82 px at the sides and 22 + 64 = 86 px at the bottom. Both stay
    // inside the 110 px slice margins used in AddPanels, so stretching the frame does not distort
    // the curves.
    const int w = 320, h = 320;
    return Render(w, h, [&](cairo_t* cr) {
        const double m = 18, x = m, y = m - 4, pw = w - 2 * m, ph = h - 2 * m;
        const double r = 64;
        auto outer = [&](cairo_t* t) { RoundedRect(t, x, y, pw, ph, r); };
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                outer(t);
                cairo_set_line_width(t, 14);
                cairo_stroke_preserve(t);
                cairo_fill(t);
            },
            0, 8, 12, edge.Ink(0.6).WithAlpha(0.35));
        cairo_new_path(cr);
        outer(cr);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 14);
        cairo_stroke_preserve(cr);
        edge.Ink(0.5).Apply(cr);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, y, y + ph, edge.Lighter(0.35), edge.Darker(0.04));
        cairo_fill(cr);
        // Drawn before the inner panel, which covers whatever gloss falls inside it, so the
        // highlight remains on the border only.
        Gloss(
            cr, [&](cairo_t* t) { RoundedRect(t, x + 6, y + 4, pw - 12, 60, 30); }, 0.45);
        // Border thickness. The inner radius is reduced by the same amount, 64 - 22 = 42, which
        // keeps both corners concentric and the border equally wide around the bend.
        const double bi = 22;
        RoundedRect(cr, x + bi, y + bi, pw - 2 * bi, ph - 2 * bi, r - bi);
        edge.Ink(0.35).Apply(cr);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, y + bi, y + ph - bi, inner.Lighter(0.5), inner);
        cairo_fill(cr);
        // Stitching.
        const double dash[] = {0.1, 12};
        cairo_save(cr);
        // A dash of almost no length with round caps becomes a dot as wide as the line, 4.5 px,
        // repeated every 12.1 px. The path runs 11 px in, along the middle of the 22 px border.
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        RoundedRect(cr, x + 11, y + 11, pw - 22, ph - 22, r - 11);
        kWhite.WithAlpha(0.9).Apply(cr);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        // Without this the dash pattern and round caps would carry over into the strokes of the
        // hearts.
        cairo_restore(cr);
        if (hearts) {
            for (int side = -1; side <= 1; side += 2) {
                // The hearts land at x 48 and 272, within the 110 px corner slices, so they keep
                // their shape when the frame is stretched.
                const double hx = w / 2.0 + side * (pw / 2 - 30);
                Sticker(
                    cr, [&](cairo_t* t) { Heart(t, hx, y + ph - 26, 22); },
                    StyleFor(palette::kHotPink, 2, 3));
            }
        }
    });
}

// A title ribbon with folded tails, sliced to stretch horizontally.
Surface RibbonArt(int w, int h, Rgba base) {
    return Render(w, h, [&](cairo_t* cr) {
        // At 520 by 140 the band is 98 px high and spans x 66 to 454, y 14 to 112. The tails hang
        // 22 px lower, down to y 134, which is why bandH gives up another 14 px.
        const double tail = 56, m = 10, bandTop = 14, bandH = h - 2 * bandTop - 14;
        const Rgba ink = base.Ink(0.55);
        auto tails = [&](cairo_t* t) {
            for (int side = -1; side <= 1; side += 2) {
                const double ex = side < 0 ? m : w - m;
                // The inner end runs 16 px beneath the band, so no gap can show where they meet.
                const double ix = side < 0 ? m + tail + 16 : w - m - tail - 16;
                cairo_move_to(t, ix, bandTop + 22);
                cairo_line_to(t, ex, bandTop + 22);
                // The notch point moves 18 px towards the middle on either side, since side * -18
                // is +18 on the left and -18 on the right.
                cairo_line_to(t, ex + side * -18, bandTop + 22 + bandH / 2);
                cairo_line_to(t, ex, bandTop + 22 + bandH);
                cairo_line_to(t, ix, bandTop + 22 + bandH);
                cairo_close_path(t);
            }
        };
        auto band = [&](cairo_t* t) {
            RoundedRect(t, m + tail, bandTop, w - 2 * (m + tail), bandH, 18);
        };
        StickerStyle ts = StyleFor(base.Darker(0.18), 3, 5);
        // The tails are darker and without gloss, so they read as lying behind the band.
        ts.gloss = 0;
        Sticker(cr, tails, ts);
        // Folds where the band meets the tails.
        for (int side = -1; side <= 1; side += 2) {
            const double fx = side < 0 ? m + tail : w - m - tail;
            // Each triangle joins the band's lower corner to the tail's inner bottom corner, on
            // the left (66, 108), (82, 134), (82, 108). It goes over the tails but under the band,
            // which then hides its top 4 px.
            cairo_move_to(cr, fx, bandTop + bandH - 4);
            cairo_line_to(cr, fx + side * -16, bandTop + bandH + 22);
            cairo_line_to(cr, fx + side * -16, bandTop + bandH - 4);
            cairo_close_path(cr);
            ink.Apply(cr);
            cairo_fill(cr);
        }
        StickerStyle bs = StyleFor(base, 3.5, 6);
        bs.top = base.Lighter(0.45);
        Sticker(cr, band, bs, [&](cairo_t* c) {
            const double dash[] = {10, 8};
            cairo_set_dash(c, dash, 2, 0);
            cairo_move_to(c, m + tail + 16, bandTop + 9);
            cairo_line_to(c, w - m - tail - 16, bandTop + 9);
            cairo_move_to(c, m + tail + 16, bandTop + bandH - 9);
            cairo_line_to(c, w - m - tail - 16, bandTop + bandH - 9);
            kWhite.WithAlpha(0.75).Apply(c);
            cairo_set_line_width(c, 3);
            cairo_stroke(c);
        });
    });
}

namespace {

// The radius is half the body height, so the ends are full half circles. With a translucent fill,
// such as the toast's 0.88, the shadow and the inner halves of the strokes painted first still
// show faintly through.
Surface Pill(int w, int h, Rgba fill, Rgba ink, double rim) {
    return Render(w, h, [&](cairo_t* cr) {
        const double m = rim + 6;
        auto shape = [&](cairo_t* t) {
            RoundedRect(t, m, m - 2, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
        };
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                shape(t);
                cairo_set_line_width(t, 2 * rim);
                cairo_stroke_preserve(t);
                cairo_fill(t);
            },
            0, 3, 4, ink.WithAlpha(0.25));
        cairo_new_path(cr);
        shape(cr);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 2 * rim);
        cairo_stroke_preserve(cr);
        ink.Apply(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke_preserve(cr);
        fill.Apply(cr);
        cairo_fill(cr);
    });
}

// For d = 220 the ring lies between radius 86 and 98, and the 12 px outside it hold the rim and
// shadow.
Surface AvatarFrame(int d) {
    return Render(d, d, [&](cairo_t* cr) {
        const double c = d / 2.0, r = d / 2.0 - 12;
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, c, c, r + 4, 0, 2 * kPi);
                cairo_new_sub_path(t);
                // The inner circle runs the opposite way, so the windings cancel and the middle
                // stays open. Two circles in the same direction would fill the whole disc.
                cairo_arc_negative(t, c, c, r - 14, 0, -2 * kPi);
                cairo_fill(t);
            },
            0, 4, 6, palette::kPlum.WithAlpha(0.3));
        auto ring = [&](cairo_t* t) {
            cairo_new_sub_path(t);
            cairo_arc(t, c, c, r, 0, 2 * kPi);
            cairo_new_sub_path(t);
            cairo_arc_negative(t, c, c, r - 12, 0, -2 * kPi);
        };
        StickerStyle s = StyleFor(palette::kPink, 2.5, 4);
        // The ring's shadow has already been drawn above; leaving this on would add a second one.
        s.shadow = false;
        s.top = Rgba::Hex(0xffc4e1);
        s.bottom = Rgba::Hex(0xff6faa);
        Sticker(cr, ring, s);
        // An offset of 0.72 r on both axes puts the heart about 1.02 r from the centre, on the
        // outer edge at the lower right.
        Sticker(
            cr, [&](cairo_t* t) { Heart(t, c + r * 0.72, c + r * 0.72, 30); },
            StyleFor(palette::kHotPink, 2.5, 4));
    });
}

// The wedges are gathered into one path and filled once with a gradient that fades to nothing at
// the picture's edge, so no ray ends in a hard line.
Surface Rays(int d, Rgba color, int count) {
    return Render(d, d, [&](cairo_t* cr) {
        const double c = d / 2.0;
        cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
        color.WithAlpha(0.9).AddStop(p, 0);
        color.WithAlpha(0.5).AddStop(p, 0.45);
        color.WithAlpha(0).AddStop(p, 1);
        for (int i = 0; i < count; ++i) {
            const double a = 2 * kPi * i / count;
            // Half the width of a ray, which covers 55% of its share of the circle: with 16 rays,
            // about 12.4 of 22.5 degrees.
            const double half = kPi / count * 0.55;
            cairo_move_to(cr, c, c);
            cairo_arc(cr, c, c, c, a - half, a + half);
            cairo_close_path(cr);
        }
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference while the pattern is its source; this releases the
        // one taken at creation.
        cairo_pattern_destroy(p);
        RadialGlow(cr, c, c, c * 0.5, kWhite.WithAlpha(0.85), kWhite.WithAlpha(0));
        cairo_paint(cr);
    });
}

// Fades from white to transparent at radius d / 2, so painting the whole surface leaves the
// corners empty. The unnamed namespace keeps it apart from the particle Glow.
Surface Glow(int d) {
    return Render(d, d, [&](cairo_t* cr) {
        cairo_pattern_t* p =
            cairo_pattern_create_radial(d / 2.0, d / 2.0, 0, d / 2.0, d / 2.0, d / 2.0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
}

}  // namespace

void AddPanels(AtlasBuilder& atlas) {
    struct PanelTint {
        const char* name;
        Rgba top, bottom;
    };
    const PanelTint panels[] = {
        {"Cream", Rgba::Hex(0xfffdf7), Rgba::Hex(0xffeed6)},
        {"White", Rgba::Hex(0xffffff), Rgba::Hex(0xf6f0fa)},
        {"Pink", Rgba::Hex(0xffeaf4), Rgba::Hex(0xffc9e2)},
        {"Lilac", Rgba::Hex(0xf3edff), Rgba::Hex(0xdccfff)},
        {"Mint", Rgba::Hex(0xe9fbf4), Rgba::Hex(0xc0f0de)},
        {"Sky", Rgba::Hex(0xeaf6ff), Rgba::Hex(0xc4e4ff)},
    };
    for (const PanelTint& p : panels) {
        // The ink is derived from the bottom colour, so a new tint needs just its two gradient
        // colours. The 70 px margins exceed the largest corner extent, 20 + 44 = 64 px at the
        // bottom.
        Add(atlas, std::string("Ui/Panel/Panel") + p.name,
            Panel(200, 200, 44, p.top, p.bottom, p.bottom.Ink(0.45)), 70, 70, 70, 70);
    }
    Add(atlas, "Ui/Panel/Inset", Inset(120, 120, 28, Rgba::Hex(0xf6ecf4)), 40, 40, 40, 40);
    Add(atlas, "Ui/Panel/InsetLilac", Inset(120, 120, 28, Rgba::Hex(0xe9e0fb)), 40, 40, 40, 40);
    // The smaller margin and rim leave corners of at most 16 + 34 = 50 px, inside the 56 px
    // slices, and 28 px of the 140 px height to stretch.
    Add(atlas, "Ui/Panel/Row",
        Panel(200, 140, 34, Rgba::Hex(0xffffff), Rgba::Hex(0xfbf2f8), Rgba::Hex(0xe0b8d4), 5, 12),
        56, 56, 56, 56);
    Add(atlas, "Ui/Panel/RowHighlight",
        Panel(200, 140, 34, Rgba::Hex(0xfff7cf), Rgba::Hex(0xffdf8a), Rgba::Hex(0xe8a63a), 5, 12),
        56, 56, 56, 56);

    Add(atlas, "Ui/Popup/Frame", PopupFrameArt(palette::kPink, Rgba::Hex(0xfff3e4), true), 110, 110,
        110, 110);
    Add(atlas, "Ui/Popup/FrameLilac", PopupFrameArt(palette::kLilac, Rgba::Hex(0xfbf7ff), true),
        110, 110, 110, 110);
    Add(atlas, "Ui/Popup/FrameMint", PopupFrameArt(palette::kMint, Rgba::Hex(0xf4fff9), false), 110,
        110, 110, 110);
    // The margins keep the tails, folds and band ends intact and leave 220 px of the width to
    // stretch, but only 10 px of the height.
    Add(atlas, "Ui/Popup/TitleRibbon", RibbonArt(520, 140, palette::kHotPink), 150, 60, 150, 70);
    Add(atlas, "Ui/Popup/TitleRibbonLilac", RibbonArt(520, 140, Rgba::Hex(0x9d7df2)), 150, 60, 150,
        70);
    Add(atlas, "Ui/Popup/TitleRibbonMint", RibbonArt(520, 140, Rgba::Hex(0x3fc79d)), 150, 60, 150,
        70);

    Add(atlas, "Ui/Common/Toast", Pill(160, 96, palette::kPlum.WithAlpha(0.88), palette::kPlum, 5),
        46, 46, 46, 46);
    Add(atlas, "Ui/Common/InputField", Inset(160, 100, 30, Rgba::Hex(0xffffff)), 40, 40, 40, 40);
    Add(atlas, "Ui/Common/CurrencyBar",
        Pill(200, 84, Rgba::Hex(0xffffff, 0.92), Rgba::Hex(0xc58bc0), 5), 40, 40, 40, 40);
    Add(atlas, "Ui/Common/NamePlate", Pill(200, 84, Rgba::Hex(0xfff6fb), Rgba::Hex(0xff8cc6), 5),
        40, 40, 40, 40);
    Add(atlas, "Ui/Common/White",
        Render(16, 16,
               [](cairo_t* cr) {
                   kWhite.Apply(cr);
                   cairo_paint(cr);
               }),
        4, 4, 4, 4);
    Add(atlas, "Ui/Common/Glow", Glow(128));
    Add(atlas, "Ui/Common/AvatarFrame", AvatarFrame(220));
    // Radius 89 falls between the ring's 86 and 98, so at the same scale and centre the frame
    // covers the edge of the masked picture.
    Add(atlas, "Ui/Common/AvatarMask", Render(180, 180, [](cairo_t* cr) {
            cairo_arc(cr, 90, 90, 89, 0, 2 * kPi);
            kWhite.Apply(cr);
            cairo_fill(cr);
        }));
    Add(atlas, "Ui/Fx/Rays", Rays(384, Rgba::Hex(0xfff0a8), 16));
    Add(atlas, "Ui/Fx/RaysPink", Rays(384, Rgba::Hex(0xffc2e2), 12));
}

}  // namespace contentgen::ui
