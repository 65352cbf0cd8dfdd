/*
 * Draws two 140 by 144 tiles for each category number, an everyday one and a Christmas one, and
 * adds them to two separate atlases. AddTabIcons runs through the numbers and calls Tile, which
 * picks the colours, paints the rounded plate, moves the origin to the middle of the plate and
 * hands over to Glyph for the picture. Glyph therefore works in coordinates around (0, 0), with y
 * growing downwards. Shapes are passed as callbacks that add to the cairo path, while the helper
 * that receives them does the painting. Later calls cover earlier ones, so the order of calls is
 * the stacking order.
 */
#include <cmath>
#include <string>

#include "tools/contentgen/UiKit.h"
#include "tools/contentgen/UiNames.h"

// Catalogue tab icons, one per item category (SKIN 0 … GRADIENT 22), everyday and seasonal.
// A tab icon is a complete tile: the open tab adds Ui/Tab/Border around it.
namespace contentgen::ui {
namespace {

using namespace paint;
using palette::kWhite;

// Has to agree with Glyph, which has cases 0 to 21 and draws 22 in its default branch. A higher
// count without a new case would give further gradient swatches.
constexpr int kCategories = 23;

// Chosen once per tile and passed down, so one drawing serves both variants. Glyph makes its other
// shades from these two with Darker, Lighter and WithAlpha instead of asking for more colours.
struct Look {
    Rgba main;    // the glyph's colour
    Rgba accent;  // second colour (gems, bows, highlights)
};

// The common look of the glyph pieces: StyleFor supplies the base, then the fill is set to run
// from a lighter top to a slightly darker bottom. A change here alters nearly all glyphs at once;
// the gradient swatch starts from it too, but replaces top and bottom.
StickerStyle G(Rgba c) {
    StickerStyle s = StyleFor(c, 3, 4);
    s.top = c.Lighter(0.4);
    s.bottom = c.Darker(0.04);
    s.shadowDy = 3;
    s.shadowBlur = 3;
    return s;
}

// Starts from an empty path, because cairo would otherwise fill whatever an earlier call left
// behind as well. The colour stays set on the context afterwards.
void Fill(cairo_t* cr, const DrawFn& path, Rgba c) {
    c.Apply(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, const DrawFn& path, double w, Rgba c) {
    c.Apply(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Adds to the path without painting. The new sub-path matters when a point is already set, since
// cairo_arc would draw a straight line from that point to the start of the circle.
void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Fixed rather than taken from Look, so faces keep the same colour in the Christmas tiles.
const Rgba kSkin = Rgba::Hex(0xffd9c0);

// Expects the origin at the middle of the tile and draws to about 50 units from it. It changes
// colour and line width without putting them back, so the caller wraps it in a save and restore. A
// number outside 0 to 21 falls through to the gradient swatch.
void Glyph(cairo_t* cr, int category, const Look& k) {
    switch (category) {
        case 0: {  // skin tones
            const uint32_t tones[] = {0xffe6d6, 0xf3c4a0, 0xc98e6a};
            for (int i = 0; i < 3; ++i) {
                // The centres come out at (-20, 8), (0, -10) and (20, 8): the odd index lifts the
                // middle circle by 18. With a radius of 22 they overlap, and the later ones lie on
                // top.
                Sticker(
                    cr, [i](cairo_t* t) { Circle(t, -20 + i * 20, 8 - (i % 2) * 18, 22); },
                    G(Rgba::Hex(tones[i])));
            }
            break;
        }
        case 1: {  // eye
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -40, 4);
                    cairo_curve_to(t, -20, -30, 20, -30, 40, 4);
                    cairo_curve_to(t, 20, 30, -20, 30, -40, 4);
                    cairo_close_path(t);
                },
                G(Rgba::Hex(0xfdfbff)),
                [&](cairo_t* t) {
                    // Iris, pupil and highlight must be painted in this order, as each lies partly
                    // or wholly on the one before.
                    Fill(
                        t, [](cairo_t* p) { Circle(p, 0, 4, 20); }, k.main);
                    Fill(
                        t, [](cairo_t* p) { Circle(p, 0, 6, 10); }, k.main.Darker(0.45));
                    Fill(
                        t, [](cairo_t* p) { Circle(p, -7, -3, 6); }, kWhite);
                });
            // Painted after the eye so that the lid line lies over its upper edge. Each
            // cairo_move_to starts a separate piece, which keeps the two lashes from being joined
            // to the lid or to each other.
            Stroke(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -44, 2);
                    cairo_curve_to(t, -22, -32, 22, -32, 44, 2);
                    cairo_move_to(t, 30, -16);
                    cairo_line_to(t, 42, -26);
                    cairo_move_to(t, 38, -6);
                    cairo_line_to(t, 48, -12);
                },
                6, palette::kPlum);
            break;
        }
        case 2: {  // eyebrows
            // The side runs through -1 and 1 and multiplies the x values alone, which mirrors the
            // shape about the middle: 8 becomes -8 on the left and stays 8 on the right. The other
            // paired glyphs use the same loop.
            for (int side = -1; side <= 1; side += 2) {
                LineSticker(
                    cr,
                    [side](cairo_t* t) {
                        cairo_move_to(t, side * 8, 6);
                        cairo_curve_to(t, side * 18, -10, side * 32, -10, side * 42, 0);
                    },
                    9, k.main.Darker(0.2), 3, 4);
            }
            break;
        }
        case 3: {  // front hair: a fringe over a face
            Sticker(
                cr, [](cairo_t* t) { Ellipse(t, 0, 10, 32, 30); }, G(kSkin));
            // Goes over the face. The lower edge zigzags between about y 16 for the tips and y 0
            // for the gaps, where the forehead shows through.
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -42, 18);
                    cairo_curve_to(t, -46, -46, 46, -46, 42, 18);
                    cairo_line_to(t, 30, 0);
                    cairo_line_to(t, 20, 16);
                    cairo_line_to(t, 8, -2);
                    cairo_line_to(t, -4, 16);
                    cairo_line_to(t, -16, -2);
                    cairo_line_to(t, -28, 16);
                    cairo_close_path(t);
                },
                G(k.main));
            break;
        }
        case 4: {  // back hair: long strands falling past the face
            // Three layers from back to front: the long hair, the face, then the fringe. The notch
            // between the strands starts at y 4, and the face reaches down to y 25, so it covers
            // the top of the notch.
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -38, 46);
                    cairo_curve_to(t, -54, 10, -50, -46, 0, -46);
                    cairo_curve_to(t, 50, -46, 54, 10, 38, 46);
                    cairo_curve_to(t, 30, 50, 22, 48, 20, 44);
                    cairo_curve_to(t, 16, 30, 18, 14, 14, 4);
                    cairo_line_to(t, -14, 4);
                    cairo_curve_to(t, -18, 14, -16, 30, -20, 44);
                    cairo_curve_to(t, -22, 48, -30, 50, -38, 46);
                    cairo_close_path(t);
                },
                G(k.main));
            Sticker(
                cr, [](cairo_t* t) { Ellipse(t, 0, 0, 22, 25); }, G(kSkin));
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -26, -2);
                    cairo_curve_to(t, -28, -34, 28, -34, 26, -2);
                    cairo_curve_to(t, 14, -14, -4, -16, -26, -2);
                    cairo_close_path(t);
                },
                G(k.main));
            break;
        }
        case 5: {  // nose
            Sticker(
                cr, [](cairo_t* t) { Circle(t, 0, 0, 40); }, G(kSkin),
                [](cairo_t* t) {
                    Stroke(
                        t,
                        [](cairo_t* p) {
                            cairo_move_to(p, 4, -14);
                            cairo_curve_to(p, 12, 4, 12, 10, 0, 12);
                        },
                        6, Rgba::Hex(0xd08a70));
                });
            break;
        }
        case 6: {  // lips
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -40, 0);
                    cairo_curve_to(t, -24, -20, -10, -20, 0, -10);
                    cairo_curve_to(t, 10, -20, 24, -20, 40, 0);
                    cairo_curve_to(t, 24, 28, -24, 28, -40, 0);
                    cairo_close_path(t);
                },
                G(k.main),
                [&](cairo_t* t) {
                    // The line between the lips runs from -36 to 36 and so stops 4 units short of
                    // the corners of the mouth at 40.
                    Stroke(
                        t,
                        [](cairo_t* p) {
                            cairo_move_to(p, -36, 0);
                            cairo_curve_to(p, -12, 6, 12, 6, 36, 0);
                        },
                        3, k.main.Darker(0.35));
                });
            break;
        }
        case 7: {  // cheeks
            Sticker(
                cr, [](cairo_t* t) { Circle(t, 0, 0, 40); }, G(kSkin),
                [&](cairo_t* t) {
                    for (int side = -1; side <= 1; side += 2) {
                        // The alpha of 0.85 lets some of the skin colour through, so the blush
                        // stays tied to the face below it.
                        Fill(
                            t, [side](cairo_t* p) { Ellipse(p, side * 20, 8, 11, 7); },
                            k.main.WithAlpha(0.85));
                    }
                    Fill(
                        t, [](cairo_t* p) { Twinkle(p, 14, -16, 9); }, kWhite);
                });
            break;
        }
        case 8: {  // left hand: a handbag
            // Angles grow clockwise here because y points down, so the arc from kPi to 2 * kPi is
            // the upper half of the circle. Its ends lie at y -8 and the bag starts at y -10, so
            // the bag, painted next, hides them.
            LineSticker(
                cr,
                [](cairo_t* t) {
                    cairo_new_sub_path(t);
                    cairo_arc(t, 0, -8, 22, kPi, 2 * kPi);
                },
                6, k.accent, 2.5, 3.5);
            Sticker(
                cr, [](cairo_t* t) { RoundedRect(t, -38, -10, 76, 50, 14); }, G(k.main),
                [&](cairo_t* t) {
                    // The flap has the same left edge and width as the bag, so the two must be
                    // resized together.
                    Fill(
                        t, [](cairo_t* p) { RoundedRect(p, -38, -10, 76, 16, 8); },
                        k.main.Darker(0.12));
                    Fill(
                        t, [](cairo_t* p) { Circle(p, 0, 6, 6); }, k.accent);
                });
            break;
        }
        case 9: {  // right hand: a wand
            // The stick comes first so that the star, painted after it, lies over its upper end.
            LineSticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -28, 38);
                    cairo_line_to(t, 8, -6);
                },
                7, k.main, 2.5, 3.5);
            Sticker(
                cr, [](cairo_t* t) { Star(t, 16, -16, 26, 12, 5); }, G(k.accent));
            Fill(
                cr, [](cairo_t* t) { Twinkle(t, -22, -28, 8); }, kWhite);
            break;
        }
        case 10: {  // outfit: a dress
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -12, -40);
                    cairo_curve_to(t, -6, -34, 6, -34, 12, -40);
                    cairo_line_to(t, 14, -12);
                    cairo_curve_to(t, 26, 4, 38, 22, 42, 36);
                    cairo_curve_to(t, 20, 46, -20, 46, -42, 36);
                    cairo_curve_to(t, -38, 22, -26, 4, -14, -12);
                    cairo_close_path(t);
                },
                G(k.main),
                [&](cairo_t* t) {
                    // The belt reaches from -20 to 20 while the waist is 14 wide on either side,
                    // so it spans the dress from edge to edge even where the skirt begins to
                    // widen.
                    Fill(
                        t, [](cairo_t* p) { cairo_rectangle(p, -20, -15, 40, 8); }, k.accent);
                });
            break;
        }
        case 11: {  // necklace
            Stroke(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -36, -30);
                    cairo_curve_to(t, -30, 16, 30, 16, 36, -30);
                },
                5, palette::kGold.Darker(0.1));
            // Places seven beads along the cord. The factors come to 138 * tt * (1 - tt), which is
            // the height of the cord's own curve at tt; the middle bead has tt 0.5 and lands at
            // (0, 4.5), the lowest point of the cord. The x values are spaced evenly, 12 apart. If
            // the curve above changes, the 46 has to follow, being the drop from -30 to its
            // control points at 16.
            for (int i = 0; i < 7; ++i) {
                const double tt = i / 6.0;
                const double x = -36 + 72 * tt;
                const double y = -30 + 46 * 4 * tt * (1 - tt) * 0.75;
                Fill(
                    cr, [&](cairo_t* p) { Circle(p, x, y, 4); }, kWhite);
            }
            Sticker(
                cr, [](cairo_t* t) { Heart(t, 0, 24, 30); }, G(k.main));
            break;
        }
        case 12: {  // choker: a collar band with a heart charm
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_new_sub_path(t);
                    // The outer arc runs through the bottom from 25 to 155 degrees and the inner
                    // one returns the opposite way, leaving a closed band 14 thick. A plain
                    // cairo_arc for the return would go on clockwise round the top instead.
                    cairo_arc(t, 0, -30, 44, Deg(25), Deg(155));
                    cairo_arc_negative(t, 0, -30, 30, Deg(155), Deg(25));
                    cairo_close_path(t);
                },
                G(k.main.Darker(0.15)),
                [&](cairo_t* t) {
                    // Dashes 0.1 long act as dots wherever the line caps are round, with 9 units
                    // between them. The radius of 37 is halfway between the band's edges at 30 and
                    // 44, which puts the row in the middle.
                    const double dash[] = {0.1, 9};
                    cairo_set_dash(t, dash, 2, 0);
                    cairo_new_sub_path(t);
                    cairo_arc(t, 0, -30, 37, Deg(30), Deg(150));
                    kWhite.WithAlpha(0.9).Apply(t);
                    cairo_set_line_width(t, 4);
                    cairo_stroke(t);
                    // The dash pattern belongs to the context and outlasts the stroke, so it is
                    // cleared to keep later lines solid.
                    cairo_set_dash(t, nullptr, 0, 0);
                });
            Sticker(
                cr, [](cairo_t* t) { Heart(t, 0, 26, 30); }, G(k.accent));
            break;
        }
        case 13: {  // mask: a cloth face mask
            // The ear loops go first, and their ends sit on the side edges of the mask at 34,
            // where the cloth painted next meets them.
            Stroke(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -34, -14);
                    cairo_curve_to(t, -50, -16, -50, 16, -34, 14);
                    cairo_move_to(t, 34, -14);
                    cairo_curve_to(t, 50, -16, 50, 16, 34, 14);
                },
                4, k.main.Darker(0.3));
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -34, -20);
                    cairo_curve_to(t, -10, -28, 10, -28, 34, -20);
                    cairo_line_to(t, 34, 14);
                    cairo_curve_to(t, 10, 30, -10, 30, -34, 14);
                    cairo_close_path(t);
                },
                G(k.main),
                [&](cairo_t* t) {
                    Stroke(
                        t,
                        [](cairo_t* p) {
                            // Gives three pleats at y -10, 0 and 10. They are separate pieces of
                            // one path, so a single stroke paints them all.
                            for (int i = -1; i <= 1; ++i) {
                                cairo_move_to(p, -30, i * 10);
                                cairo_line_to(p, 30, i * 10);
                            }
                        },
                        2.5, k.main.Darker(0.15));
                    Fill(
                        t, [](cairo_t* p) { Heart(p, 20, -8, 12); }, k.accent);
                });
            break;
        }
        case 14: {  // earrings
            for (int side = -1; side <= 1; side += 2) {
                // The ring's centre line reaches down to y 1, and half the line width takes it to
                // 3.5. The drop starts at y 4 and so seems to hang from it; move one and the other
                // has to move as well.
                Stroke(
                    cr,
                    [side](cairo_t* t) {
                        cairo_new_sub_path(t);
                        cairo_arc(t, side * 20, -12, 13, 0, 2 * kPi);
                    },
                    5, palette::kGold.Darker(0.05));
                Sticker(
                    cr,
                    [side](cairo_t* t) {
                        cairo_move_to(t, side * 20, 4);
                        cairo_curve_to(t, side * 20 + 16, 22, side * 20 + 12, 38, side * 20, 38);
                        cairo_curve_to(t, side * 20 - 12, 38, side * 20 - 16, 22, side * 20, 4);
                        cairo_close_path(t);
                    },
                    G(k.main));
            }
            break;
        }
        case 15: {  // blindfold (sleep mask)
            // The strap reaches 48 to each side and the mask about 40, so once the mask is painted
            // over it just the two ends show.
            Stroke(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -48, -4);
                    cairo_line_to(t, 48, -4);
                },
                6, k.main.Darker(0.25));
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, -40, -12);
                    cairo_curve_to(t, -20, -24, 20, -24, 40, -12);
                    cairo_curve_to(t, 44, 14, 20, 22, 0, 12);
                    cairo_curve_to(t, -20, 22, -44, 14, -40, -12);
                    cairo_close_path(t);
                },
                G(k.main),
                [&](cairo_t* t) {
                    Stroke(
                        t,
                        [](cairo_t* p) {
                            for (int side = -1; side <= 1; side += 2) {
                                cairo_move_to(p, side * 20 - 10, 0);
                                cairo_curve_to(p, side * 20 - 4, 8, side * 20 + 4, 8,
                                               side * 20 + 10, 0);
                            }
                        },
                        3.5, palette::kPlum);
                });
            break;
        }
        case 16: {  // glasses
            // Lenses, bridge and arms share one path so that they are styled as a single frame.
            // The new sub-path before the second circle prevents a line from running across
            // between the lenses, and the moves do the same for the bridge and arms.
            LineSticker(
                cr,
                [](cairo_t* t) {
                    cairo_new_sub_path(t);
                    cairo_arc(t, -22, 4, 17, 0, 2 * kPi);
                    cairo_new_sub_path(t);
                    cairo_arc(t, 22, 4, 17, 0, 2 * kPi);
                    cairo_move_to(t, -6, 0);
                    cairo_curve_to(t, -2, -6, 2, -6, 6, 0);
                    cairo_move_to(t, -39, 0);
                    cairo_line_to(t, -46, -8);
                    cairo_move_to(t, 39, 0);
                    cairo_line_to(t, 46, -8);
                },
                6, k.main, 2.5, 3.5);
            // Both highlights sit 4 left of and 6 above their lens centres, for example -26
            // against -22, so the light seems to come from one direction.
            Fill(
                cr,
                [](cairo_t* t) {
                    Ellipse(t, -26, -2, 5, 3);
                    Ellipse(t, 18, -2, 5, 3);
                },
                kWhite.WithAlpha(0.9));
            break;
        }
        case 17: {  // headdress: a big bow
            for (int side = -1; side <= 1; side += 2) {
                Sticker(
                    cr,
                    [side](cairo_t* t) {
                        cairo_move_to(t, 0, 0);
                        cairo_curve_to(t, side * 20, -40, side * 50, -30, side * 44, 0);
                        cairo_curve_to(t, side * 50, 30, side * 20, 40, 0, 0);
                        cairo_close_path(t);
                    },
                    G(k.main));
            }
            // Both loops begin and end at (0, 0). The knot is painted last to cover the point
            // where they meet.
            Sticker(
                cr, [](cairo_t* t) { Circle(t, 0, 0, 12); }, G(k.accent));
            break;
        }
        case 18: {  // wings
            for (int side = -1; side <= 1; side += 2) {
                // Each wing starts 4 units from the middle, which leaves a narrow gap between the
                // pair.
                Sticker(
                    cr,
                    [side](cairo_t* t) {
                        cairo_move_to(t, side * 4, 10);
                        cairo_curve_to(t, side * 20, -40, side * 50, -44, side * 46, -20);
                        cairo_curve_to(t, side * 50, -4, side * 36, 4, side * 40, 14);
                        cairo_curve_to(t, side * 42, 30, side * 24, 36, side * 4, 10);
                        cairo_close_path(t);
                    },
                    G(k.main.Lighter(0.3)),
                    [&](cairo_t* t) {
                        Stroke(
                            t,
                            [side](cairo_t* p) {
                                cairo_move_to(p, side * 10, 6);
                                cairo_line_to(p, side * 36, -22);
                                cairo_move_to(p, side * 10, 10);
                                cairo_line_to(p, side * 36, 10);
                            },
                            2.5, k.main.Darker(0.1).WithAlpha(0.6));
                    });
            }
            break;
        }
        case 19: {  // scenery: a little landscape picture
            Sticker(
                cr, [](cairo_t* t) { RoundedRect(t, -40, -32, 80, 64, 10); },
                G(Rgba::Hex(0xbfe6ff)),
                [&](cairo_t* t) {
                    // The hills run out to 42 on both sides, past the picture's edge at 40, so
                    // that no strip of sky is left beside them. Sky and hills have fixed colours,
                    // and the sun alone follows the tile's accent.
                    Fill(
                        t,
                        [](cairo_t* p) {
                            cairo_move_to(p, -42, 34);
                            cairo_line_to(p, -14, 0);
                            cairo_line_to(p, 4, 18);
                            cairo_line_to(p, 18, 4);
                            cairo_line_to(p, 42, 30);
                            cairo_line_to(p, 42, 34);
                            cairo_close_path(p);
                        },
                        Rgba::Hex(0x6fd6a6));
                    Fill(
                        t, [](cairo_t* p) { Circle(p, 18, -14, 8); }, k.accent);
                });
            break;
        }
        case 20: {  // plain colour: a paint bucket swatch
            Sticker(
                cr, [](cairo_t* t) { RoundedRect(t, -34, -34, 68, 68, 16); }, G(k.main));
            // Painted second so that the drop lies over the lower right corner of the swatch and
            // runs beyond its edge at 34.
            Sticker(
                cr,
                [](cairo_t* t) {
                    cairo_move_to(t, 30, 8);
                    cairo_curve_to(t, 44, 26, 42, 40, 30, 40);
                    cairo_curve_to(t, 18, 40, 16, 26, 30, 8);
                    cairo_close_path(t);
                },
                G(k.main.Darker(0.1)));
            break;
        }
        case 21: {  // pattern: a dotted swatch
            Sticker(
                cr, [](cairo_t* t) { RoundedRect(t, -36, -36, 72, 72, 16); },
                G(k.main.Lighter(0.2)),
                [&](cairo_t* t) {
                    for (int r = 0; r < 4; ++r)
                        for (int c = 0; c < 4; ++c) {
                            // Odd rows move right by 9, half the spacing of 18, which staggers the
                            // dots. Row 1 thus starts at (-18, -9) and its last dot is centred at
                            // x 36, right on the swatch's edge.
                            const double x = -27 + c * 18 + (r % 2) * 9, y = -27 + r * 18;
                            Fill(
                                t, [&](cairo_t* p) { Circle(p, x, y, 5); }, kWhite);
                        }
                });
            break;
        }
        default: {  // gradient: a fading swatch
            // Replaces the usual light-to-dark shading with a fade from one colour to the other;
            // the rest of the style still comes from the main colour.
            StickerStyle s = G(k.main);
            s.top = k.main;
            s.bottom = k.accent.Lighter(0.2);
            Sticker(
                cr, [](cairo_t* t) { RoundedRect(t, -36, -36, 72, 72, 16); }, s);
            break;
        }
    }
}

// Paints from back to front: plate, stitching, glyph, snow, holly. The last two go over the glyph,
// so a tall glyph can be partly covered in the Christmas tile.
Surface Tile(int category, bool christmas) {
    static const uint32_t tints[] = {0xff8cc6, 0xb99bff, 0x6fdcbc, 0x7cc8ff, 0xffa98a, 0xffd95a};
    // Six tints repeat over the categories, so category 7 shares its tint with category 1. The
    // divisor must match the length of the table.
    const Rgba base = Rgba::Hex(tints[category % 6]);
    Look look{base.Darker(0.02), Rgba::Hex(0xffd95a)};
    if (christmas) {
        // Odd numbers turn green and even ones red, so neighbouring tabs alternate.
        look.main = category % 2 ? Rgba::Hex(0x3fbf6a) : Rgba::Hex(0xff4d5e);
        look.accent = Rgba::Hex(0xffd24a);
    }
    return Render(140, 144, [&](cairo_t* cr) {
        // The plate spans 12 to 128 across and 10 to 126 down, leaving 12 units at either side, 10
        // above and 18 below. The names are shared by all the steps that follow, so the
        // decorations move with the plate.
        const double x = 12, y = 10, s = 116, r = 30;
        auto shape = [&](cairo_t* t) { RoundedRect(t, x, y, s, s, r); };
        StickerStyle ts = StyleFor(christmas ? Rgba::Hex(0xff4d5e) : base, 2.5, 5);
        ts.top = christmas ? Rgba::Hex(0xfffdf6) : Rgba::Hex(0xffffff);
        // The plate is a far paler version of the tint than the glyph, which keeps the glyph
        // readable on it.
        ts.bottom = christmas ? Rgba::Hex(0xfff0e0) : base.Lighter(0.78);
        ts.ink = christmas ? Rgba::Hex(0xd93a50) : base.Ink(0.3);
        ts.gloss = 0.3;
        Sticker(cr, shape, ts);
        if (christmas) {
            // Candy-cane stitching just inside the edge and a cap of snow on top.
            cairo_save(cr);
            const double dash[] = {10, 10};
            cairo_set_dash(cr, dash, 2, 0);
            // Inset by 7 on all sides. The corner radius shrinks by the same 7, to 23, so the
            // stitching stays at an even distance from the edge round the corners. The surrounding
            // save and restore keep the dash pattern from reaching the glyph.
            RoundedRect(cr, x + 7, y + 7, s - 14, s - 14, r - 7);
            Rgba::Hex(0xff4d5e, 0.8).Apply(cr);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        cairo_save(cr);
        // Puts the glyph's origin at (70, 70), 2 units below the middle of the plate. Moving
        // before scaling keeps this offset at full size; a glyph point at x 50 then lands at 115,
        // well inside the plate's edge at 128.
        cairo_translate(cr, x + s / 2, y + s / 2 + 2);
        cairo_scale(cr, 0.9, 0.9);
        Glyph(cr, category, look);
        cairo_restore(cr);
        if (christmas) {
            StickerStyle snow = StyleFor(Rgba::Hex(0xe6f0ff), 1.5, 0);
            snow.top = kWhite;
            snow.bottom = Rgba::Hex(0xe8f0ff);
            snow.ink = Rgba::Hex(0xb8c8e8);
            snow.shadowDy = 2;
            snow.shadowBlur = 2;
            snow.gloss = 0;
            Sticker(
                cr,
                [&](cairo_t* t) {
                    // The top edge arches from (20, 24) to (120, 24) and peaks at y 9, one unit
                    // above the plate. Five drips then lead back from right to left.
                    cairo_move_to(t, x + 8, y + 14);
                    cairo_curve_to(t, x + 8, y - 6, x + s - 8, y - 6, x + s - 8, y + 14);
                    for (int i = 0; i < 5; ++i) {
                        // Each drip is 20 wide, so bx takes the values 100, 80, 60, 40 and 20, and
                        // the last one ends where the outline began. The parity term pulls every
                        // other drip 8 units lower at its control point to make the edge uneven.
                        const double bx = x + s - 8 - (i + 1) * (s - 16) / 5;
                        cairo_curve_to(t, bx + 18, y + 26 + (i % 2) * 8, bx + 6, y + 26, bx,
                                       y + 14);
                    }
                    cairo_close_path(t);
                },
                snow);
            // A sprig of holly on the corner.
            for (int side = -1; side <= 1; side += 2) {
                cairo_save(cr);
                cairo_translate(cr, x + s - 22 + side * 9, y + 8);
                cairo_rotate(cr, Deg(side * 35));
                Ellipse(cr, 0, 0, 10, 5);
                Rgba::Hex(0x2fa85a).Apply(cr);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            // The berries come after the leaves to lie on top. The fill before each one has
            // emptied the path, so the arc starts without a joining line.
            for (int i = 0; i < 2; ++i) {
                cairo_arc(cr, x + s - 24 + i * 7, y + 12 + i * 2, 4.5, 0, 2 * kPi);
                Rgba::Hex(0xff3d52).Apply(cr);
                cairo_fill(cr);
            }
        }
    });
}

}  // namespace

// The loop number picks the drawing and also goes into the entry's name, so renumbering a case in
// Glyph changes which picture a name stands for. Both atlases receive the categories in the same
// order.
void AddTabIcons(AtlasBuilder& everyday, AtlasBuilder& seasonal) {
    for (int c = 0; c < kCategories; ++c) {
        Add(everyday, "Ui/TabIcon/TabIcon" + TwoDigits(c), Tile(c, false));
        Add(seasonal, "Ui/TabIconChristmas/TabIconChristmas" + TwoDigits(c), Tile(c, true));
    }
}

}  // namespace contentgen::ui
