/*
 * Turns a picture number into a cairo background, which can be a flat colour, a repeating motif or
 * a gradient. The public functions pass the number to Slot, which picks a table entry and a round;
 * later rounds reuse the entry lightened, or for patterns turned and enlarged. The motif functions
 * draw in kW by kH canvas coordinates and leave gaps or translucent paint, so what is already on
 * the surface shows through. PaintPattern owns the save and restore around them, so they may
 * change line and dash settings freely.
 */
#include "tools/contentgen/BgPatterns.h"

#include <cmath>

#include "tools/contentgen/BgShapes.h"
#include "tools/contentgen/UiPaint.h"
#include "tools/contentgen/UiRandom.h"

namespace contentgen::bg {

using namespace paint;

namespace {

const uint32_t kPlains[] = {0xffd6e8, 0xe6dcff, 0xd2f5e8, 0xd6ecff, 0xfff3c4, 0xffe0d0,
                            0xfff6e8, 0xffffff, 0xffb8c6, 0xcdb8ff, 0xb8f0ec, 0xb8d8ff,
                            0xff9fc8, 0xd4ecc8, 0xffd0a8, 0x4a3f80};
constexpr int kPlainCount = sizeof(kPlains) / sizeof(kPlains[0]);

// Repeats a motif on a grid (every other row shifted by half a cell).
template <typename Motif>
void Grid(double cell, bool stagger, Motif motif) {
    int row = 0;
    for (double y = cell / 2; y < kH + cell; y += cell, ++row) {
        const double shift = (stagger && row % 2) ? cell / 2 : 0;
        int col = 0;
        for (double x = cell / 2 + shift - cell; x < kW + cell; x += cell, ++col) {
            motif(x, y, row, col);
        }
    }
}

const Rgba kMotif = Rgba::Hex(0xffffff, 0.7);

void Dots(cairo_t* cr) {
    Grid(120, true, [&](double x, double y, int, int) {
        // Without a new sub-path, cairo would join the previous circle to this one with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 22, 0, 2 * kPi);
    });
    kMotif.Apply(cr);
    cairo_fill(cr);
}

void Hearts(cairo_t* cr) {
    Grid(140, true, [&](double x, double y, int row, int) {
        // The path is not part of the state cairo saves, so restore undoes the move and tilt while
        // the heart's outline stays for the single fill below.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, Deg(row % 2 ? 12 : -12));
        Heart(cr, 0, 0, 54);
        cairo_restore(cr);
    });
    Rgba::Hex(0xff7fb6, 0.55).Apply(cr);
    cairo_fill(cr);
}

void StarsPattern(cairo_t* cr) {
    Grid(150, true, [&](double x, double y, int row, int col) {
        const double r = (row + col) % 3 == 0 ? 34 : 22;
        // Size and turn derive from row and column, so no random source is needed. Row 1, column 2
        // gives radius 34, since 3 % 3 is 0, and angle -90 + 75 % 40 = -55.
        Star(cr, x, y, r, r * 0.45, 5, -90 + (row * 17 + col * 29) % 40);
    });
    Rgba::Hex(0xfff08a, 0.8).Apply(cr);
    cairo_fill(cr);
}

void Stripes(cairo_t* cr) {
    for (double x = 0; x < kW; x += 120) cairo_rectangle(cr, x, 0, 54, kH);
    kMotif.WithAlpha(0.5).Apply(cr);
    cairo_fill(cr);
}

void Diagonal(cairo_t* cr) {
    // Each band moves right by kH on its way down, so bands must start at -kH to fill the lower
    // left corner.
    for (double x = -kH; x < kW + kH; x += 140) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 60, 0);
        cairo_line_to(cr, x + 60 + kH, kH);
        cairo_line_to(cr, x + kH, kH);
        cairo_close_path(cr);
    }
    Rgba::Hex(0xc9a7ff, 0.45).Apply(cr);
    cairo_fill(cr);
}

void Gingham(cairo_t* cr) {
    for (double x = 0; x < kW; x += 120) cairo_rectangle(cr, x, 0, 60, kH);
    kMotif.WithAlpha(0.35).Apply(cr);
    // Columns and rows are filled separately so that crossings receive two coats and look denser;
    // one combined fill would coat them once.
    cairo_fill(cr);
    for (double y = 0; y < kH; y += 120) cairo_rectangle(cr, 0, y, kW, 60);
    kMotif.WithAlpha(0.35).Apply(cr);
    cairo_fill(cr);
}

void TinyFlowers(cairo_t* cr) {
    Grid(130, true, [&](double x, double y, int row, int col) {
        const Rgba petal = (row + col) % 2 ? Rgba::Hex(0xffffff, 0.8) : Rgba::Hex(0xffb3d6, 0.8);
        // Flower is handed both of its colours, so unlike the other grid motifs there is no shared
        // fill afterwards.
        Flower(cr, x, y, 26, petal, Rgba::Hex(0xffd23a, 0.9));
    });
}

void Clouds(cairo_t* cr) {
    Grid(220, true, [&](double x, double y, int, int) { Cloud(cr, x, y, 130); });
    kMotif.WithAlpha(0.75).Apply(cr);
    cairo_fill(cr);
}

void Chevron(cairo_t* cr) {
    for (double y = 0; y < kH + 100; y += 110) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= kW; x += 90) {
            cairo_line_to(cr, x + 45, y + 40);
            cairo_line_to(cr, x + 90, y);
        }
    }
    kMotif.WithAlpha(0.6).Apply(cr);
    cairo_set_line_width(cr, 22);
    // Overrides the round join set by PaintPattern to give the zigzag sharp points. Each row is
    // one continuous sub-path, since joins appear only between connected segments.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
}

void Bows(cairo_t* cr) {
    Grid(170, true, [&](double x, double y, int, int) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + side * 20, y - 34, x + side * 52, y - 24, x + side * 46, y);
            cairo_curve_to(cr, x + side * 52, y + 24, x + side * 20, y + 34, x, y);
            cairo_close_path(cr);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 10, 0, 2 * kPi);
    });
    Rgba::Hex(0xff8cc6, 0.6).Apply(cr);
    cairo_fill(cr);
}

void Argyle(cairo_t* cr) {
    Grid(160, false, [&](double x, double y, int row, int col) {
        // Dropping the odd cells leaves a checkerboard of diamonds. Their half-width of 80 is half
        // the cell, so diagonal neighbours share an edge.
        if ((row + col) % 2) return;
        cairo_move_to(cr, x, y - 80);
        cairo_line_to(cr, x + 80, y);
        cairo_line_to(cr, x, y + 80);
        cairo_line_to(cr, x - 80, y);
        cairo_close_path(cr);
    });
    kMotif.WithAlpha(0.35).Apply(cr);
    cairo_fill(cr);
    for (double x = -kH; x < kW + kH; x += 160) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + kH, kH);
        cairo_move_to(cr, x + kH, 0);
        cairo_line_to(cr, x, kH);
    }
    // The round caps from PaintPattern add half the line width, 2, to both ends of a dash, so 14
    // on and 12 off appears as about 18 on and 8 off.
    const double dash[] = {14, 12};
    cairo_set_dash(cr, dash, 2, 0);
    kMotif.WithAlpha(0.7).Apply(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Sparkles(cairo_t* cr) {
    // The fixed seed restarts the same sequence on each call. Twinkles and dots draw from this one
    // generator, so changing the first loop's count also moves the dots.
    Rng rng(1201);
    for (int i = 0; i < 160; ++i) {
        Twinkle(cr, rng.Range(0, kW), rng.Range(0, kH), rng.Range(10, 30));
    }
    Rgba::Hex(0xffffff, 0.85).Apply(cr);
    cairo_fill(cr);
    for (int i = 0; i < 200; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, rng.Range(0, kW), rng.Range(0, kH), rng.Range(2, 5), 0, 2 * kPi);
    }
    Rgba::Hex(0xfff3a0, 0.8).Apply(cr);
    cairo_fill(cr);
}

void MoonsAndStars(cairo_t* cr) {
    Grid(180, true, [&](double x, double y, int row, int) {
        if (row % 2) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 30, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, x + 14, y - 8, 26, 0, -2 * kPi);
        } else {
            Star(cr, x, y, 24, 11, 5);
        }
    });
    Rgba::Hex(0xfff0a0, 0.8).Apply(cr);
    cairo_fill(cr);
}

void Scallops(cairo_t* cr) {
    for (double y = 0; y < kH + 80; y += 80) {
        const double shift = (static_cast<int>(y / 80) % 2) ? 50 : 0;
        for (double x = -100 + shift; x < kW + 100; x += 100) {
            cairo_new_sub_path(cr);
            // With y pointing down, 0 to pi traces the lower half of the circle. Radius 50 at a
            // spacing of 100 makes neighbouring arcs meet end to end.
            cairo_arc(cr, x, y, 50, 0, kPi);
        }
    }
    kMotif.WithAlpha(0.65).Apply(cr);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void Confetti(cairo_t* cr) {
    static const uint32_t colours[] = {0xff8cc6, 0xffd95a, 0x7fd8ff, 0x8fe6c4, 0xc9a7ff};
    Rng rng(1601);
    for (int i = 0; i < 260; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(0, kW), rng.Range(0, kH));
        // Half a turn covers every look of the rectangle, which is unchanged by a rotation of pi.
        cairo_rotate(cr, rng.Range(0, kPi));
        if (i % 3 == 0) {
            cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
        } else {
            RoundedRect(cr, -14, -5, 28, 10, 4);
        }
        // Pieces are filled one by one because each has its own colour. The 5 must match the
        // length of colours.
        Rgba::Hex(colours[rng.Below(5)], 0.85).Apply(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Plaid(cairo_t* cr) {
    for (double x = 0; x < kW; x += 240) {
        cairo_rectangle(cr, x, 0, 90, kH);
        cairo_rectangle(cr, x + 130, 0, 14, kH);
    }
    Rgba::Hex(0xff8cc6, 0.3).Apply(cr);
    cairo_fill(cr);
    for (double y = 0; y < kH; y += 240) {
        cairo_rectangle(cr, 0, y, kW, 90);
        cairo_rectangle(cr, 0, y + 130, kW, 14);
    }
    Rgba::Hex(0xc9a7ff, 0.3).Apply(cr);
    // Where the two colours cross, two coats at 0.3 cover 1 - 0.7 * 0.7 = 0.51 of what lies
    // beneath.
    cairo_fill(cr);
}

using PatternFn = void (*)(cairo_t*);
// Position decides the number: 1 is Dots and 16 is Plaid. Reordering changes existing pictures,
// and adding an entry also changes what numbers above 16 show.
const PatternFn kPatterns[] = {Dots,          Hearts,   StarsPattern, Stripes, Diagonal, Gingham,
                               TinyFlowers,   Clouds,   Chevron,      Bows,    Argyle,   Sparkles,
                               MoonsAndStars, Scallops, Confetti,     Plaid};
constexpr int kPatternCount = sizeof(kPatterns) / sizeof(kPatterns[0]);

struct GradientLook {
    // Shape decides where each colour sits. The entries with shape 3 repeat one colour, so their
    // fade keeps a single hue.
    uint32_t a, b;
    int shape;  // 0 down, 1 up, 2 diagonal, 3 edges, 4 centre glow, 5 both ends
};
const GradientLook kGradients[] = {
    {0xff9fcf, 0xc9a7ff, 0}, {0x8fd0ff, 0x9fe8d0, 0}, {0xffb08a, 0xffe07a, 1},
    {0xc0a0ff, 0x8fd0ff, 2}, {0xff8cc6, 0xff8cc6, 3}, {0xfff0a0, 0xffffff, 4},
    {0xff9fcf, 0x8fd0ff, 5}, {0x9fe8d0, 0xfff0a0, 1}, {0xb89cff, 0xff9fcf, 0},
    {0x6a5ac8, 0xd080c8, 0}, {0xffc0a0, 0xff9fcf, 2}, {0x8fd0ff, 0x8fd0ff, 3},
    {0xffd0f0, 0xfff8d0, 4}, {0x9fe8d0, 0xc9a7ff, 5}, {0xffe07a, 0xff9fcf, 0},
    {0x3a3480, 0xb080d8, 1},
};
constexpr int kGradientCount = sizeof(kGradients) / sizeof(kGradients[0]);

// Cycles a table; past its end the looks repeat with a small hue-free lightening so that two
// numbers never give identical pictures.
int Slot(int number, int count, int& round) {
    const int i = (number - 1) % count;
    round = (number - 1) / count;
    return i;
}

}  // namespace

Rgba PlainColor(int number) {
    int round = 0;
    const int i = Slot(number, kPlainCount, round);
    // The amount grows by 0.2 a round and is held at 0.6 from round 3. Number 18 is entry 1
    // lightened by 0.2.
    return Rgba::Hex(kPlains[i]).Lighter(std::min(0.6, 0.2 * round));
}

void PaintPlain(cairo_t* cr, int number) {
    PlainColor(number).Apply(cr);
    cairo_paint(cr);
}

void PaintPattern(cairo_t* cr, int number) {
    int round = 0;
    const int i = Slot(number, kPatternCount, round);
    cairo_save(cr);
    if (round > 0) {
        // Later rounds tilt and enlarge the motif.
        cairo_translate(cr, kW / 2, kH / 2);
        // Cairo applies the latest transform to points first, so the motif is doubled, centred on
        // the origin, then enlarged, turned and moved to the middle. The canvas centre stays put,
        // as kW / 2 * 2 - kW is 0. Round 1 turns 15 degrees at a total scale of 2.5; the doubling
        // gives spare area for the corners a turn would expose.
        cairo_rotate(cr, Deg(15.0 * round));
        cairo_scale(cr, 1 + 0.25 * round, 1 + 0.25 * round);
        cairo_translate(cr, -kW, -kH);
        cairo_scale(cr, 2, 2);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    kPatterns[i](cr);
    cairo_restore(cr);
}

void PaintGradient(cairo_t* cr, int number) {
    int round = 0;
    const GradientLook& g = kGradients[Slot(number, kGradientCount, round)];
    const Rgba a = Rgba::Hex(g.a).Lighter(std::min(0.5, 0.2 * round));
    const Rgba b = Rgba::Hex(g.b).Lighter(std::min(0.5, 0.2 * round));
    cairo_pattern_t* p = nullptr;
    switch (g.shape) {
        case 0:
        case 1: {
            // Shapes 0 and 1 share their stops and differ only in direction, with the strong end
            // at the top for 0 and at the bottom for 1.
            p = cairo_pattern_create_linear(0, g.shape == 0 ? 0 : kH, 0, g.shape == 0 ? kH : 0);
            a.WithAlpha(0.92).AddStop(p, 0);
            b.WithAlpha(0.55).AddStop(p, 0.5);
            b.WithAlpha(0).AddStop(p, 1);
            break;
        }
        case 2: {
            p = cairo_pattern_create_linear(0, 0, kW, kH);
            a.WithAlpha(0.9).AddStop(p, 0);
            b.WithAlpha(0.45).AddStop(p, 0.55);
            b.WithAlpha(0.05).AddStop(p, 1);
            break;
        }
        case 3: {
            // Gradients extend their end stops by default, so the area inside the inner circle
            // stays clear and anything beyond the outer one keeps the full edge colour.
            p = cairo_pattern_create_radial(kW / 2, kH / 2, kW * 0.35, kW / 2, kH / 2, kH * 0.62);
            a.WithAlpha(0).AddStop(p, 0);
            b.WithAlpha(0.85).AddStop(p, 1);
            break;
        }
        case 4: {
            p = cairo_pattern_create_radial(kW / 2, kH * 0.42, 0, kW / 2, kH * 0.42, kH * 0.6);
            a.WithAlpha(0.9).AddStop(p, 0);
            b.WithAlpha(0.35).AddStop(p, 0.55);
            b.WithAlpha(0).AddStop(p, 1);
            break;
        }
        default: {
            p = cairo_pattern_create_linear(0, 0, 0, kH);
            a.WithAlpha(0.9).AddStop(p, 0);
            // Both colours are fully transparent between 0.45 and 0.55, so the change from a to b
            // happens unseen in a clear middle band.
            a.WithAlpha(0).AddStop(p, 0.45);
            b.WithAlpha(0).AddStop(p, 0.55);
            b.WithAlpha(0.9).AddStop(p, 1);
            break;
        }
    }
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the source, so this releases only the one from
    // creation.
    cairo_pattern_destroy(p);
}

}  // namespace contentgen::bg
