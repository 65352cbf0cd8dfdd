/*
 * Draws the pictures for the battle and its result screen and adds them to the atlas. Each helper
 * composes one Surface inside Render, mostly from Sticker calls, with DrawFitted for words and
 * DrawIcon for icons. Within a picture, later calls cover earlier ones, so tails come before bands
 * and raindrops before the cloud. AddResult supplies words, colours, slice margins and pivots, and
 * also draws a few simple pictures in place. Several pictures carry positions that their callers
 * rely on, such as the bar's band edges and the needle's tip, so geometry and registration have to
 * change together.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiLettering.h"
#include "tools/contentgen/UiNames.h"
#include "tools/contentgen/UiRandom.h"
#include "tools/contentgen/UiVersusArt.h"

// Battle art: result ribbons and their decorations, the multiplier bar and needle, the versus
// emblem pieces, cheer words, score panels, comments and reactions.
namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// win changes the bend, the slant of the word and whether stars are added; the colours come from
// the caller.
Surface ResultRibbon(const std::string& word, Rgba base, Rgba fillTop, Rgba fillBottom, Rgba ink,
                     bool win) {
    const int w = 780, h = 300;
    return Render(w, h, [&](cairo_t* cr) {
        const double bandY = 110, bandH = 130;
        // Tails.
        StickerStyle ts = StyleFor(base.Darker(0.2), 3.5, 6);
        ts.gloss = 0;
        for (int side = -1; side <= 1; side += 2) {
            Sticker(
                cr,
                [&](cairo_t* t) {
                    // The tails run from x 14 to 150 and from 630 to 766, while the band covers
                    // 100 to 680. The 50 px overlap on each side is hidden because the band is
                    // drawn later.
                    const double ex = side < 0 ? 14 : w - 14, ix = side < 0 ? 150 : w - 150;
                    cairo_move_to(t, ix, bandY + 40);
                    cairo_line_to(t, ex, bandY + 40);
                    // Subtracting side * 40 moves the notch towards the middle on both sides: to x
                    // 54 on the left and 726 on the right.
                    cairo_line_to(t, ex - side * 40, bandY + 40 + bandH / 2);
                    cairo_line_to(t, ex, bandY + 40 + bandH);
                    cairo_line_to(t, ix, bandY + 40 + bandH);
                    cairo_close_path(t);
                },
                ts);
        }
        // The band curves up slightly, like a smile for a win and a frown for a loss.
        const double bend = win ? -26 : 18;
        // Both long edges use the same bend, so the band keeps its height of 130 px along its
        // length. A cubic curve reaches three quarters of its control offset, so the middle rises
        // 19.5 px for a win (y grows downwards) and sinks 13.5 px for a loss.
        auto band = [&](cairo_t* t) {
            cairo_move_to(t, 100, bandY);
            cairo_curve_to(t, 300, bandY + bend, 480, bandY + bend, 680, bandY);
            cairo_line_to(t, 680, bandY + bandH);
            cairo_curve_to(t, 480, bandY + bandH + bend, 300, bandY + bandH + bend, 100,
                           bandY + bandH);
            cairo_close_path(t);
        };
        StickerStyle bs = StyleFor(base, 4, 7);
        bs.top = base.Lighter(0.45);
        Sticker(cr, band, bs);
        if (win) {
            for (int i = -1; i <= 1; ++i) {
                Sticker(
                    cr,
                    [&](cairo_t* t) {
                        // The middle star is larger and higher, with radius 50 at y 50 against 36
                        // at y 74. Its lower points end near y 90, just where the raised band
                        // begins.
                        Star(t, w / 2.0 + i * 120, i == 0 ? 50 : 74, i == 0 ? 50 : 36,
                             i == 0 ? 22 : 16, 5);
                    },
                    StyleFor(palette::kGold, 3.5, 5));
            }
        }
        lettering::Style ls;
        ls.fillTop = fillTop;
        ls.fillBottom = fillBottom;
        ls.ink = ink;
        ls.slant = win ? 0.12 : 0.04;
        // The word is shifted by 0.6 of the bend to stay near the middle of the curved band: to y
        // 159.4 for a win and 185.8 for a loss.
        lettering::DrawFitted(cr, word, w / 2.0, bandY + bandH / 2 + bend * 0.6, 150, 520, ls);
    });
}

Surface DecorWin() {
    return Render(520, 240, [](cairo_t* cr) {
        Rng rng(41);
        static const uint32_t colours[] = {0xff8cc6, 0xffd95a, 0x7fd8ff, 0x8fe6c4, 0xc9a7ff};
        for (int i = 0; i < 7; ++i) {
            // Spreads the stars over the upper half of an ellipse, since angles from pi to 2 pi
            // have a negative sine and y grows downwards. The half step keeps them off the ends:
            // star 0 lies near (55, 182) and star 3 at the top, (260, 50).
            const double a = kPi + kPi * (i + 0.5) / 7;
            const double x = 260 + std::cos(a) * 210, y = 220 + std::sin(a) * 170;
            // Odd stars are a third larger, 32 px against 24. With five colours for seven stars,
            // the last two repeat the first two.
            Sticker(
                cr, [&](cairo_t* t) { Star(t, x, y, 24 + (i % 2) * 8, 11 + (i % 2) * 4, 5); },
                StyleFor(Rgba::Hex(colours[i % 5]), 2.5, 4));
        }
        DrawIcon(cr, "Crown", 260, 120, 140);
        for (int i = 0; i < 10; ++i) {
            kWhite.Apply(cr);
            Twinkle(cr, rng.Range(40, 480), rng.Range(20, 220), rng.Range(6, 12));
            cairo_fill(cr);
        }
    });
}

Surface DecorLose() {
    return Render(320, 260, [](cairo_t* cr) {
        for (int i = 0; i < 5; ++i) {
            // The drops are 36 px apart and every second one hangs 30 px lower. They are drawn
            // first, so the cloud covers them wherever they meet.
            const double x = 90 + i * 36, y = 170 + (i % 2) * 30;
            StickerStyle s = StyleFor(palette::kSky, 2, 3);
            Sticker(
                cr,
                [&](cairo_t* t) {
                    cairo_move_to(t, x, y - 20);
                    cairo_curve_to(t, x + 12, y - 2, x + 12, y + 12, x, y + 12);
                    cairo_curve_to(t, x - 12, y + 12, x - 12, y - 2, x, y - 20);
                    cairo_close_path(t);
                },
                s);
        }
        StickerStyle c = StyleFor(Rgba::Hex(0xc9c2e0), 3.5, 6);
        c.top = Rgba::Hex(0xf4f2fb);
        c.bottom = Rgba::Hex(0xc9c2e0);
        Sticker(
            cr, [](cairo_t* t) { Cloud(t, 160, 100, 240); }, c,
            [](cairo_t* t) {
                // A sleepy little face.
                for (int side = -1; side <= 1; side += 2) {
                    cairo_move_to(t, 160 + side * 30 - 10, 100);
                    // The control points lie below the end points, so each closed eyelid sags. The
                    // mouth further down does the opposite, rising from y 126 towards 120, which
                    // turns its corners down.
                    cairo_curve_to(t, 160 + side * 30 - 4, 106, 160 + side * 30 + 4, 106,
                                   160 + side * 30 + 10, 100);
                }
                palette::kPlum.Apply(t);
                cairo_set_line_width(t, 4);
                cairo_stroke(t);
                // The mouth keeps the colour and line width set for the eyes, so changing those
                // affects both.
                cairo_move_to(t, 150, 126);
                cairo_curve_to(t, 156, 120, 164, 120, 170, 126);
                cairo_stroke(t);
            });
    });
}

// Bands: ×3 at the ends, ×4 within ±192 and ×5 within ±65 of the centre, one pixel per
// canvas unit so the needle's logical range (±290) matches the picture.
Surface MultiplierBar() {
    const int w = 600, h = 96;
    return Render(w, h, [&](cairo_t* cr) {
        // The bar runs from x 10 to 590 around the centre 300, which gives exactly the 290 units
        // on either side that the needle can travel.
        const double x0 = 10, x1 = w - 10, y = 24, bh = 50, c = w / 2.0;
        auto shape = [&](cairo_t* t) { RoundedRect(t, x0, y, x1 - x0, bh, bh / 2); };
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                shape(t);
                cairo_set_line_width(t, 14);
                cairo_stroke_preserve(t);
                cairo_fill(t);
            },
            0, 4, 6, palette::kPlum.WithAlpha(0.3));
        shape(cr);
        kWhite.Apply(cr);
        cairo_set_line_width(cr, 14);
        cairo_stroke_preserve(cr);
        palette::kPlum.WithAlpha(0.6).Apply(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The clip gives the bands their rounded ends, as they are plain rectangles that reach
        // beyond the bar. It replaces a final fill of the outline, and the restore at the end
        // removes it again.
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        struct Band {
            double from, to;
            Rgba color;
        };
        // Ordered from widest to narrowest, because each band is painted over the middle of the
        // one before. In another order the wide band would hide the others.
        const Band bands[] = {{0, 1000, Rgba::Hex(0xb99bff)},
                              {c - 192, c + 192, Rgba::Hex(0xff8cc6)},
                              {c - 65, c + 65, Rgba::Hex(0xffc53d)}};
        for (const Band& b : bands) {
            // Limits the band to the picture, so 0 to 1000 becomes 0 to 600. The template argument
            // on min is needed because w is an int and the band edge a double.
            cairo_rectangle(cr, std::max(0.0, b.from), y,
                            std::min<double>(w, b.to) - std::max(0.0, b.from), bh);
            VerticalGradient(cr, y, y + bh, b.color.Lighter(0.4), b.color.Darker(0.05));
            cairo_fill(cr);
        }
        // The dividers are 4 px wide and centred on the edges at x 108, 235, 365 and 492. They
        // repeat the offsets 192 and 65 from the table above, so both places must be changed
        // together.
        for (double bx : {c - 192, c - 65, c + 65, c + 192}) {
            cairo_rectangle(cr, bx - 2, y, 4, bh);
        }
        kWhite.Apply(cr);
        cairo_fill(cr);
        RoundedRect(cr, x0 + 20, y + 6, x1 - x0 - 40, 12, 6);
        kWhite.WithAlpha(0.55).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    });
}

Surface Needle() {
    return Render(64, 100, [](cairo_t* cr) {
        StickerStyle s = StyleFor(palette::kRed, 3, 5);
        s.top = Rgba::Hex(0xff9aa8);
        s.bottom = Rgba::Hex(0xff3d62);
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_new_sub_path(t);
                // Goes from 150 degrees over the top to 30: cairo_arc adds a full turn when the
                // end angle is smaller, which makes this a 240 degree sweep. It leaves the head
                // open at the bottom, between about (15, 38) and (49, 38).
                cairo_arc(t, 32, 28, 20, Deg(150), Deg(30));
                // The tip at (32, 90) in a 64 by 100 picture corresponds to the pivot 0.5, 0.9
                // given in AddResult. If the tip or the picture size changes, the pivot has to
                // follow or the needle will point beside the bar.
                cairo_line_to(t, 32, 90);
                cairo_close_path(t);
            },
            s,
            [](cairo_t* t) {
                cairo_arc(t, 32, 28, 8, 0, 2 * kPi);
                kWhite.Apply(t);
                cairo_fill(t);
            });
    });
}

// One colour yields the whole lettering style, from a much lighter top to a darker ink. The word
// is centred at (280, 85), the middle of the picture.
Surface CheerWord(const std::string& word, uint32_t color) {
    return Render(560, 170, [&](cairo_t* cr) {
        lettering::Style ls;
        const Rgba c = Rgba::Hex(color);
        ls.fillTop = c.Lighter(0.6);
        ls.fillBottom = c.Lighter(0.05);
        ls.ink = c.Darker(0.35);
        lettering::DrawFitted(cr, word, 280, 85, 118, 530, ls);
    });
}

Surface CheerBg() {
    return Render(600, 200, [](cairo_t* cr) {
        Rgba::Hex(0xffffff, 0.0).Apply(cr);
        StickerStyle s = StyleFor(palette::kPink, 3, 6);
        s.top = Rgba::Hex(0xffffff);
        s.bottom = Rgba::Hex(0xffe6f2);
        s.ink = Rgba::Hex(0xff8cc6);
        Sticker(
            cr,
            [](cairo_t* t) {
                cairo_new_sub_path(t);
                for (int i = 0; i < 36; ++i) {
                    const double a = 2 * kPi * i / 36;
                    // Alternating between full and 90% radius over 36 corners gives a flat star
                    // with 18 blunt points. The outermost corners lie 270 px from the centre,
                    // leaving 30 px on each side for rim and shadow.
                    const double r = (i % 2 == 0) ? 1.0 : 0.9;
                    // The first call acts as a move, since the new sub-path has no current point
                    // yet, so no separate start is needed.
                    cairo_line_to(t, 300 + 270 * r * std::cos(a), 96 + 78 * r * std::sin(a));
                }
                cairo_close_path(t);
            },
            s);
    });
}

Surface ScorePanel(Rgba base, const std::string& icon) {
    return Render(300, 110, [&](cairo_t* cr) {
        StickerStyle s = StyleFor(base, 3, 6);
        s.top = base.Lighter(0.5);
        Sticker(
            cr, [](cairo_t* t) { RoundedRect(t, 14, 14, 272, 76, 38); }, s);
        // The icon is centred 4 px right of the middle of the left round end. With size 78 it
        // reaches about x 95, inside the 110 px margin used in AddResult, so it is not stretched
        // with the panel.
        DrawIcon(cr, icon, 56, 52, 78);
    });
}

Surface CommentBubble() {
    return Render(200, 150, [](cairo_t* cr) {
        StickerStyle s = StyleFor(palette::kLilac, 2.5, 5);
        s.top = Rgba::Hex(0xffffff);
        s.bottom = Rgba::Hex(0xf6f0ff);
        s.ink = Rgba::Hex(0xc4aef0);
        s.gloss = 0;
        Sticker(
            cr,
            [](cairo_t* t) {
                RoundedRect(t, 12, 10, 176, 100, 40);
                cairo_move_to(t, 40, 100);
                cairo_line_to(t, 30, 136);
                cairo_line_to(t, 74, 104);
                cairo_close_path(t);
            },
            s);
    });
}

// Round emoji-like reactions for the spectator comments.
Surface Reaction(int kind) {
    return Render(104, 104, [&](cairo_t* cr) {
        const double c = 52;
        // Kinds 3 and 5 are complete pictures of their own and return early; the other kinds share
        // the round face below and differ in its features.
        if (kind == 3) {
            DrawIcon(cr, "Heart", c, c, 96);
            return;
        }
        if (kind == 5) {
            StickerStyle s = StyleFor(palette::kCoral, 3, 5);
            s.top = Rgba::Hex(0xfff08a);
            s.bottom = Rgba::Hex(0xff6a4a);
            Sticker(
                cr,
                [](cairo_t* t) {
                    // The outline starts and ends at the tip (52, 10). On the way back up it makes
                    // a second, lower tongue at (36, 30) and dips to (50, 46), giving a flame-like
                    // shape.
                    cairo_move_to(t, 52, 10);
                    cairo_curve_to(t, 70, 30, 86, 46, 84, 66);
                    cairo_curve_to(t, 82, 86, 68, 96, 52, 96);
                    cairo_curve_to(t, 34, 96, 20, 86, 20, 66);
                    cairo_curve_to(t, 20, 50, 32, 42, 36, 30);
                    cairo_curve_to(t, 42, 40, 46, 44, 50, 46);
                    cairo_curve_to(t, 52, 34, 50, 22, 52, 10);
                    cairo_close_path(t);
                },
                s);
            return;
        }
        StickerStyle face = StyleFor(palette::kLemon, 3, 5);
        face.top = Rgba::Hex(0xfff6b0);
        face.bottom = Rgba::Hex(0xffc53d);
        face.ink = Rgba::Hex(0xd08a20);
        Sticker(
            cr,
            [&](cairo_t* t) {
                cairo_new_sub_path(t);
                cairo_arc(t, c, c, 40, 0, 2 * kPi);
            },
            face,
            [&](cairo_t* t) {
                // The features are drawn in the detail step, so anything beyond the 40 px face is
                // clipped away.
                const Rgba ink = Rgba::Hex(0x7a4a2a);
                switch (kind) {
                    case 0:  // heart eyes
                        for (int side = -1; side <= 1; side += 2) {
                            Heart(t, c + side * 15, c - 6, 20);
                            palette::kRed.Apply(t);
                            cairo_fill(t);
                        }
                        cairo_move_to(t, c - 14, c + 12);
                        cairo_curve_to(t, c - 8, c + 24, c + 8, c + 24, c + 14, c + 12);
                        // Closing the curve with a straight upper edge makes an open mouth to be
                        // filled; the wink leaves its curve open and strokes it as a line.
                        cairo_close_path(t);
                        ink.Apply(t);
                        cairo_fill(t);
                        break;
                    case 1:  // laughing
                        for (int side = -1; side <= 1; side += 2) {
                            cairo_move_to(t, c + side * 15 - 8, c - 4);
                            // The middle point lies 6 px above the ends, so each eye is an upward
                            // chevron, as if squeezed shut by laughing.
                            cairo_line_to(t, c + side * 15, c - 10);
                            cairo_line_to(t, c + side * 15 + 8, c - 4);
                        }
                        ink.Apply(t);
                        cairo_set_line_width(t, 4);
                        cairo_stroke(t);
                        cairo_move_to(t, c - 20, c + 6);
                        cairo_curve_to(t, c - 12, c + 30, c + 12, c + 30, c + 20, c + 6);
                        cairo_close_path(t);
                        ink.Apply(t);
                        cairo_fill(t);
                        break;
                    case 2:  // wow
                        for (int side = -1; side <= 1; side += 2) {
                            cairo_arc(t, c + side * 14, c - 8, 6, 0, 2 * kPi);
                            ink.Apply(t);
                            cairo_fill(t);
                        }
                        Ellipse(t, c, c + 16, 8, 11);
                        ink.Apply(t);
                        cairo_fill(t);
                        break;
                    default:  // 4: wink with a star
                        cairo_arc(t, c - 14, c - 8, 6, 0, 2 * kPi);
                        ink.Apply(t);
                        cairo_fill(t);
                        // One eye is a dot and the other a flat line. The line width set here also
                        // applies to the smile stroked afterwards.
                        cairo_move_to(t, c + 6, c - 8);
                        cairo_line_to(t, c + 22, c - 8);
                        cairo_set_line_width(t, 4);
                        cairo_stroke(t);
                        cairo_move_to(t, c - 14, c + 12);
                        cairo_curve_to(t, c - 6, c + 22, c + 6, c + 22, c + 14, c + 12);
                        cairo_stroke(t);
                        break;
                }
                // Comes after the switch, so all the faces get the same translucent cheeks.
                for (int side = -1; side <= 1; side += 2) {
                    Ellipse(t, c + side * 26, c + 10, 7, 4);
                    Rgba::Hex(0xff8fa8, 0.6).Apply(t);
                    cairo_fill(t);
                }
            });
        // The star needs its own sticker outside the face. Its centre (84, 22) is about 44 px from
        // the middle of a face with radius 40, so as a clipped detail most of it would be lost.
        if (kind == 4) {
            Sticker(
                cr, [](cairo_t* t) { Star(t, 84, 22, 16, 7, 5); },
                StyleFor(palette::kHotPink, 2, 3));
        }
    });
}

}  // namespace

void AddResult(AtlasBuilder& atlas) {
    Add(atlas, "Ui/Result/WinRibbon",
        ResultRibbon("WIN", palette::kHotPink, Rgba::Hex(0xfffbd0), Rgba::Hex(0xffc53d),
                     Rgba::Hex(0xb0306a), true));
    Add(atlas, "Ui/Result/LoseRibbon",
        ResultRibbon("LOSE", Rgba::Hex(0x8fa6d8), Rgba::Hex(0xffffff), Rgba::Hex(0xcfe0ff),
                     Rgba::Hex(0x4a5a9a), false));
    Surface rays = Render(640, 640, [](cairo_t* cr) {
        const double c = 320;
        for (int i = 0; i < 18; ++i) {
            const double a = 2 * kPi * i / 18;
            cairo_move_to(cr, c, c);
            // Each wedge spans 0.16 of the 0.35 radians between neighbours, so the gaps are
            // slightly wider than the rays.
            cairo_arc(cr, c, c, 320, a - 0.08, a + 0.08);
            cairo_close_path(cr);
        }
        // Setting the source leaves the path alone, so the wedges collected above are what gets
        // filled. The second glow is then painted over the whole surface to brighten the centre.
        RadialGlow(cr, c, c, 320, Rgba::Hex(0xfff3a0, 0.95), Rgba::Hex(0xffd95a, 0));
        cairo_fill(cr);
        RadialGlow(cr, c, c, 220, Rgba::Hex(0xffffff, 0.9), Rgba::Hex(0xfff3a0, 0));
        cairo_paint(cr);
    });
    // rays is a named variable, so it has to be moved explicitly to hand over the surface; it must
    // not be used after this.
    Add(atlas, "Ui/Result/AuraWin", std::move(rays));
    Add(atlas, "Ui/Result/DecorWin", DecorWin());
    Add(atlas, "Ui/Result/DecorLose", DecorLose());
    Add(atlas, "Ui/Result/MultiplierBar", MultiplierBar());
    // The needle's pivot is its tip, which points at the bar.
    Add(atlas, "Ui/Result/Needle", Needle(), 0, 0, 0, 0, 0.5, 0.9);

    for (const VersusPiece& piece : VersusPieces()) {
        // The soft glow and ring lose nothing at three quarters of their size in units.
        const bool soft = piece.name == "Glow" || piece.name == "Ring";
        Add(atlas, "Ui/Versus/" + piece.name, piece.draw(soft ? 0.75 : 1.0));
    }
    Add(atlas, "Ui/Versus/Emblem", VersusEmblem());

    // name forms the atlas path and word is the text in the picture, so the lettering can change
    // without renaming the sprite.
    struct Cheer {
        const char* name;
        const char* word;
        uint32_t color;
    };
    // Word colours follow the cheer label colours used by the scoring.
    const Cheer cheers[] = {
        {"Cute", "CUTE", 0x008def},         {"Pretty", "PRETTY", 0x00d7b7},
        {"Gorgeous", "GORGEOUS", 0xd90080}, {"Perfect", "PERFECT", 0x7a0eff},
        {"Custom", "CUSTOM", 0xf7811d},     {"Recommend", "RECOMMEND", 0xf7811d}};
    for (const Cheer& c : cheers) {
        Add(atlas, std::string("Ui/Cheer/Cheer") + c.name, CheerWord(c.word, c.color));
    }
    Add(atlas, "Ui/Cheer/TextBg", CheerBg());
    // The pill's ends take 12 + 28 = 40 px, inside the 42 px side margins, which leaves 76 px of
    // the width to stretch.
    Add(atlas, "Ui/Cheer/ScoreBg",
        Render(160, 84,
               [](cairo_t* cr) {
                   StickerStyle s = StyleFor(palette::kGold, 3, 5);
                   s.top = Rgba::Hex(0xfff6c0);
                   s.bottom = Rgba::Hex(0xffc53d);
                   Sticker(
                       cr, [](cairo_t* t) { RoundedRect(t, 12, 12, 136, 56, 28); }, s);
               }),
        42, 40, 42, 40);

    // The circle spans y 16 to 200 in a picture 230 px high, so the free space is larger below,
    // where the shadow falls.
    Add(atlas, "Ui/Battle/LikeButton", Render(220, 230, [](cairo_t* cr) {
            StickerStyle s = StyleFor(palette::kHotPink, 4, 8);
            s.top = Rgba::Hex(0xffd0e6);
            s.bottom = Rgba::Hex(0xff6faa);
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_new_sub_path(t);
                    cairo_arc(t, 110, 108, 92, 0, 2 * kPi);
                },
                s);
            DrawIcon(cr, "Like", 110, 110, 140);
        }));
    Add(atlas, "Ui/Battle/ScorePanelPlayer", ScorePanel(palette::kPink, "Heart"), 110, 50, 60, 50);
    Add(atlas, "Ui/Battle/ScorePanelBot", ScorePanel(palette::kSky, "Heart"), 110, 50, 60, 50);
    Add(atlas, "Ui/Battle/CommentBubble", CommentBubble(), 56, 48, 56, 56);
    // The index is both the number in the name and the kind that is drawn. Renumbering the cases
    // in Reaction would therefore change which picture an existing name shows.
    for (int i = 0; i < 6; ++i) {
        Add(atlas, "Ui/Battle/Reaction" + TwoDigits(i), Reaction(i));
    }
}

}  // namespace contentgen::ui
