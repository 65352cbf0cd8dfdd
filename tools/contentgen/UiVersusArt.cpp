/*
 * Draws the pieces of the versus emblem and three finished pictures with cairo. The piece
 * functions work on small canvases in fixed units and take a scale, which Scaled turns into
 * pixels. VersusPieces pairs them with an offset and rotation around the emblem's centre, and
 * VersusEmblem walks that table to assemble the still picture. VersusBackdrop and VersusStage do
 * not use the table: they paint in 1080 by 1920 units on a half-size surface. Everything is laid
 * down from back to front, so the order of the steps is the layering.
 */
#include "tools/contentgen/UiVersusArt.h"

#include <cmath>

#include "tools/contentgen/UiLettering.h"
#include "tools/contentgen/UiPaint.h"
#include "tools/contentgen/UiRandom.h"

namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// Lets a piece be drawn in its own units at any resolution: the surface size is rounded to whole
// pixels, then the context is scaled before draw runs. A 150 by 300 piece at 0.85 gives 127.5 by
// 255, so a 128 by 255 surface.
Surface Scaled(int w, int h, double scale, const DrawFn& draw) {
    return Render(static_cast<int>(std::lround(w * scale)),
                  static_cast<int>(std::lround(h * scale)), [&](cairo_t* cr) {
                      cairo_scale(cr, scale, scale);
                      draw(cr);
                  });
}

Surface Glow(double s) {
    return Scaled(520, 520, s, [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_radial(260, 260, 0, 260, 260, 260);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.75, 0.9, 0.7);
        // Alpha reaches 0 at radius 260, the edge of the 520 canvas. The corners lie beyond that
        // and repeat this last stop, so no square outline shows.
        cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.6, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    });
}

Surface Burst(double s) {
    return Scaled(440, 440, s, [](cairo_t* cr) {
        StickerStyle st = StyleFor(palette::kGold, 4, 7);
        st.top = Rgba::Hex(0xfff6b0);
        st.bottom = Rgba::Hex(0xff9a3a);
        st.ink = Rgba::Hex(0xd0602a);
        Sticker(
            cr, [](cairo_t* t) { Star(t, 220, 220, 200, 140, 16); }, st,
            [](cairo_t* t) {
                // Sixteen points are 22.5 degrees apart. Turning from the default -90 to -78.75 is
                // half a step, so the pale inner star points into the notches of the outer one.
                Star(t, 220, 220, 150, 110, 16, -78.75);
                Rgba::Hex(0xffffff, 0.35).Apply(t);
                cairo_fill(t);
            });
    });
}

Surface Ring(double s) {
    return Scaled(400, 400, s, [](cairo_t* cr) {
        // With a zero offset the shadow becomes a pink halo around the ring. The callback sets no
        // colour because SoftShadow supplies it as the source; the thin white line then goes on
        // top.
        SoftShadow(
            cr,
            [](cairo_t* t) {
                cairo_arc(t, 200, 200, 170, 0, 2 * kPi);
                cairo_set_line_width(t, 22);
                cairo_stroke(t);
            },
            0, 0, 10, Rgba::Hex(0xff8cc6, 0.9));
        cairo_arc(cr, 200, 200, 170, 0, 2 * kPi);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    });
}

Surface Bolt(double s) {
    return Scaled(150, 300, s, [](cairo_t* cr) {
        StickerStyle st = StyleFor(palette::kGold, 4, 6);
        st.top = Rgba::Hex(0xfffbd0);
        st.bottom = Rgba::Hex(0xffc53d);
        st.ink = Rgba::Hex(0xc8702a);
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_move_to(t, 98, 16);
                cairo_line_to(t, 26, 160);
                cairo_line_to(t, 70, 160);
                cairo_line_to(t, 44, 284);
                cairo_line_to(t, 128, 120);
                cairo_line_to(t, 84, 120);
                cairo_line_to(t, 116, 16);
                cairo_close_path(t);
            },
            st);
    });
}

Surface Letter(double s, const char* letter, Rgba top, Rgba bottom, Rgba ink) {
    return Scaled(250, 290, s, [&](cairo_t* cr) {
        lettering::Style ls;
        ls.fillTop = top;
        ls.fillBottom = bottom;
        ls.ink = ink;
        ls.slant = 0.14;
        ls.inkWidth = 0.08;
        ls.rimWidth = 0.08;
        lettering::Draw(cr, letter, 125, 140, 200, ls);
    });
}

Surface Spark(double s) {
    return Scaled(90, 90, s, [](cairo_t* cr) {
        RadialGlow(cr, 45, 45, 45, Rgba::Hex(0xfff6d0, 0.8), Rgba::Hex(0xfff6d0, 0));
        // The glow goes down first so that the solid white twinkle stays crisp above it.
        cairo_paint(cr);
        kWhite.Apply(cr);
        Twinkle(cr, 45, 45, 40, 0.16);
        cairo_fill(cr);
    });
}

}  // namespace

const std::vector<VersusPiece>& VersusPieces() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    // VersusEmblem compares the names Ring and Glow as text, so renaming either one here changes
    // the assembled picture.
    static const std::vector<VersusPiece> pieces = {
        {"Glow", Glow, 0, 0, 0},
        {"Burst", Burst, 0, 0, 0},
        {"Ring", Ring, 0, 0, 0},
        {"V",
         [](double s) {
             return Letter(s, "V", Rgba::Hex(0xffe0f0), Rgba::Hex(0xff4f98), Rgba::Hex(0x8a1a52));
         },
         -88, -8, -6},
        {"S",
         [](double s) {
             return Letter(s, "S", Rgba::Hex(0xe0f4ff), Rgba::Hex(0x3a9cf0), Rgba::Hex(0x1f4a9a));
         },
         88, 14, 6},
        {"Bolt", Bolt, 4, 20, 14},
        {"Spark", Spark, 150, -130, 0},
    };
    return pieces;
}

Surface VersusEmblem() {
    return Render(520, 460, [](cairo_t* cr) {
        // Moves the origin to the middle of the 520 by 460 canvas, which is what the offsets in
        // the table are measured from.
        cairo_translate(cr, 260, 230);
        for (const VersusPiece& p : VersusPieces()) {
            if (p.name == "Ring") continue;
            // The glow is shrunk because its 520 units would be cut off by the 460 height; at 0.85
            // it is 442 pixels and fits.
            Surface s = p.draw(p.name == "Glow" ? 0.85 : 1.0);
            const double w = cairo_image_surface_get_width(s.get());
            const double h = cairo_image_surface_get_height(s.get());
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_rotate(cr, Deg(p.rotation));
            // Offsetting by half the size puts the picture's centre on the origin, so the piece
            // turns about its own middle. The save and restore keep its transform from adding to
            // the next piece's.
            cairo_set_source_surface(cr, s.get(), -w / 2, -h / 2);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    });
}

Surface VersusBackdrop() {
    return Render(540, 960, [](cairo_t* cr) {
        cairo_scale(cr, 0.5, 0.5);
        const double cx = 540, cy = 900;
        // Pink on the player's side, blue on the opponent's, meeting in a white flash.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 1080, 1920);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.55, 0.8);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.72, 0.55, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.7, 1.0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        for (int i = 0; i < 28; ++i) {
            const double a = 2 * kPi * i / 28;
            cairo_move_to(cr, cx, cy);
            // Each wedge is 0.1 radians wide out of a step of about 0.224, leaving gaps a little
            // wider than the rays. The radius of 1800 runs past the farthest corner, about 1154
            // away, so the arcs never show.
            cairo_arc(cr, cx, cy, 1800, a - 0.05, a + 0.05);
            cairo_close_path(cr);
        }
        // This glow becomes the source for the wedges collected above, so it shows through the
        // rays alone. The next one is painted over the whole canvas as the central flash.
        RadialGlow(cr, cx, cy, 1300, kWhite.WithAlpha(0.55), kWhite.WithAlpha(0.08));
        cairo_fill(cr);
        RadialGlow(cr, cx, cy, 520, kWhite.WithAlpha(0.95), kWhite.WithAlpha(0));
        cairo_paint(cr);
        // Lightning strokes.
        const double bolts[][6] = {{80, 240, 420, 560, 300, 760},
                                   {1000, 300, 700, 620, 820, 820},
                                   {120, 1700, 420, 1300, 300, 1100},
                                   {980, 1650, 680, 1250, 800, 1050}};
        for (const auto& b : bolts) {
            cairo_move_to(cr, b[0], b[1]);
            cairo_line_to(cr, b[2], b[3]);
            cairo_line_to(cr, b[4], b[5]);
            // The last point lies at 40 percent of the distance from the centre to the third one,
            // so the bolt stops short of the flash. For the first bolt, (300, 760) leads to (444,
            // 844).
            cairo_line_to(cr, cx + (b[4] - cx) * 0.4, cy + (b[5] - cy) * 0.4);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            Rgba::Hex(0xfff3a0, 0.5).Apply(cr);
            cairo_set_line_width(cr, 30);
            // Keeps the path so that the same line can be stroked again: a wide translucent halo,
            // then a narrow white core.
            cairo_stroke_preserve(cr);
            kWhite.Apply(cr);
            cairo_set_line_width(cr, 10);
            cairo_stroke(cr);
        }
        Rng rng(77);
        for (int i = 0; i < 40; ++i) {
            kWhite.WithAlpha(rng.Range(0.5, 1)).Apply(cr);
            Twinkle(cr, rng.Range(0, 1080), rng.Range(0, 1920), rng.Range(8, 22));
            cairo_fill(cr);
        }
    });
}

}  // namespace contentgen::ui

namespace contentgen::ui {

Surface VersusStage() {
    return Render(540, 960, [](cairo_t* cr) {
        cairo_scale(cr, 0.5, 0.5);
        // The emblem's spot, where the two sides' colours meet.
        const double cx = 540, cy = 620;
        RadialGlow(cr, cx, cy, 1500, Rgba::Hex(0x5a2d8c), Rgba::Hex(0x160b34));
        cairo_paint(cr);
        // The opponent's side warm, the player's cool, split along a slanted seam.
        const struct {
            double x0, x1;
            Rgba c;
        } halves[] = {{-200, 700, Rgba::Hex(0xff4fa0, 0.3)}, {380, 1280, Rgba::Hex(0x4fa8ff, 0.3)}};
        for (int side = 0; side < 2; ++side) {
            // Clips can only shrink, so without this save and its restore the second side would be
            // cut down to the first. Both outlines share the seam from (700, 0) to (380, 1920),
            // which crosses x 540 at half height.
            cairo_save(cr);
            if (side == 0) {
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, 700, 0);
                cairo_line_to(cr, 380, 1920);
                cairo_line_to(cr, 0, 1920);
            } else {
                cairo_move_to(cr, 700, 0);
                cairo_line_to(cr, 1080, 0);
                cairo_line_to(cr, 1080, 1920);
                cairo_line_to(cr, 380, 1920);
            }
            cairo_close_path(cr);
            cairo_clip(cr);
            const double mx = side == 0 ? 200 : 880;
            RadialGlow(cr, mx, 1100, 1000, halves[side].c.WithAlpha(0.55),
                       halves[side].c.WithAlpha(0.05));
            cairo_paint(cr);
            cairo_restore(cr);
        }
        // Faint rays out of the emblem.
        for (int i = 0; i < 24; ++i) {
            const double a = 2 * kPi * i / 24;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, 2000, a - 0.04, a + 0.04);
            cairo_close_path(cr);
        }
        kWhite.WithAlpha(0.06).Apply(cr);
        cairo_fill(cr);
        // Two spotlights from the top corners onto the sides' plates.
        const double beams[][4] = {{-60, -40, 270, 1540}, {1140, -40, 810, 1540}};
        for (const auto& b : beams) {
            // The beam widens from 80 units above the canvas to 520 at the floor's edge. The left
            // one lands on 10 to 530 and the right one on 550 to 1070, so they do not overlap
            // there.
            cairo_move_to(cr, b[0] - 40, b[1]);
            cairo_line_to(cr, b[0] + 40, b[1]);
            cairo_line_to(cr, b[2] + 260, b[3]);
            cairo_line_to(cr, b[2] - 260, b[3]);
            cairo_close_path(cr);
            cairo_pattern_t* p = cairo_pattern_create_linear(b[0], b[1], b[2], b[3]);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.85, 0.35);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.85, 0.04);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        // The stage floor: a glowing rim and lines running to the horizon.
        cairo_rectangle(cr, 0, 1540, 1080, 380);
        VerticalGradient(cr, 1540, 1920, Rgba::Hex(0x3a1d6a), Rgba::Hex(0x12082a));
        cairo_fill(cr);
        for (int i = -8; i <= 8; ++i) {
            cairo_move_to(cr, cx + i * 40, 1540);
            cairo_line_to(cr, cx + i * 260, 1920);
        }
        for (int i = 0; i < 5; ++i) {
            // Squaring i widens the gaps towards the viewer: y is 1540, 1563.75, 1635, 1753.75 and
            // 1920.
            const double y = 1540 + 380 * (i * i) / 16.0;
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 1080, y);
        }
        Rgba::Hex(0xc89cff, 0.25).Apply(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (double x : {270.0, 810.0}) {
            // The pools of light sit where the beams land. The ellipse flattens the round glow,
            // and its top just touches the horizon at 1540.
            Ellipse(cr, x, 1600, 300, 60);
            RadialGlow(cr, x, 1600, 300, kWhite.WithAlpha(0.35), kWhite.WithAlpha(0));
            cairo_fill(cr);
        }
        cairo_move_to(cr, 0, 1540);
        cairo_line_to(cr, 1080, 1540);
        Rgba::Hex(0xff9ad8, 0.8).Apply(cr);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        // The emblem's halo and a scatter of sparkles.
        RadialGlow(cr, cx, cy, 520, Rgba::Hex(0xffd6f4, 0.55), Rgba::Hex(0xffd6f4, 0));
        cairo_paint(cr);
        Rng rng(91);
        for (int i = 0; i < 46; ++i) {
            kWhite.WithAlpha(rng.Range(0.35, 0.9)).Apply(cr);
            // Centres stop at 1480 and the radius stays below 18, which keeps the sparkles above
            // the floor line.
            Twinkle(cr, rng.Range(0, 1080), rng.Range(0, 1480), rng.Range(6, 18));
            cairo_fill(cr);
        }
    });
}

}  // namespace contentgen::ui
