/*
 * Sets short titles by stroking centre lines instead of using a font. Each character adds strokes
 * to a cairo path in a box 100 units tall, and pen width, scale and spacing follow from the
 * requested height and the style. Measuring runs the same glyph code as drawing, so the two agree
 * on spacing. Drawing builds the whole text as one path and paints it from back to front: shadow,
 * rim, ink, lip, body and highlight. Fitting measures first, then draws at a reduced height if the
 * text is too wide.
 */
#include "tools/contentgen/UiLettering.h"

#include <cmath>

#include "tools/contentgen/UiPaint.h"

namespace contentgen::lettering {
namespace {

using paint::Deg;

// Glyph centre lines in a box 100 units tall (y down); returns the glyph's advance width.
double Glyph(cairo_t* cr, char c) {
    auto M = [&](double x, double y) { cairo_move_to(cr, x, y); };
    auto L = [&](double x, double y) { cairo_line_to(cr, x, y); };
    auto C = [&](double a, double b, double c2, double d, double e, double f) {
        cairo_curve_to(cr, a, b, c2, d, e, f);
    };
    switch (c) {
        case 'A':
            M(0, 100);
            L(38, 0);
            L(76, 100);
            M(15, 64);
            L(61, 64);
            return 76;
        case 'B':
            M(0, 0);
            L(0, 100);
            M(0, 0);
            L(30, 0);
            C(62, 0, 62, 47, 30, 47);
            L(0, 47);
            M(30, 47);
            C(68, 47, 68, 100, 32, 100);
            L(0, 100);
            return 60;
        case 'C':
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 46, 50);
            cairo_scale(cr, 0.94, 1);
            // Angles grow clockwise on screen, so the negative arc from -42 to 42 degrees goes the
            // long way round through the left, 276 degrees, and leaves the opening on the right.
            cairo_arc_negative(cr, 0, 0, 50, Deg(-42), Deg(42));
            cairo_restore(cr);
            return 86;
        case 'D':
            M(0, 0);
            L(0, 100);
            L(22, 100);
            C(84, 100, 84, 0, 22, 0);
            L(0, 0);
            return 68;
        case 'E':
            M(56, 0);
            L(0, 0);
            L(0, 100);
            L(56, 100);
            M(0, 50);
            L(44, 50);
            return 56;
        case 'F':
            M(56, 0);
            L(0, 0);
            L(0, 100);
            M(0, 50);
            L(42, 50);
            return 54;
        case 'G':
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 48, 50);
            cairo_scale(cr, 0.96, 1);
            cairo_arc_negative(cr, 0, 0, 50, Deg(-40), Deg(8));
            cairo_restore(cr);
            M(95, 57);
            L(56, 57);
            return 96;
        case 'H':
            M(0, 0);
            L(0, 100);
            M(68, 0);
            L(68, 100);
            M(0, 50);
            L(68, 50);
            return 68;
        case 'I':
            M(0, 0);
            L(0, 100);
            return 0;
        case 'K':
            M(0, 0);
            L(0, 100);
            M(60, 0);
            L(4, 60);
            M(22, 42);
            L(62, 100);
            return 62;
        case 'L':
            M(0, 0);
            L(0, 100);
            L(52, 100);
            return 52;
        case 'M':
            M(0, 100);
            L(6, 0);
            L(44, 62);
            L(82, 0);
            L(88, 100);
            return 88;
        case 'N':
            M(0, 100);
            L(0, 0);
            L(68, 100);
            L(68, 0);
            return 68;
        case 'O':
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 46, 50);
            cairo_scale(cr, 0.92, 1);
            cairo_arc(cr, 0, 0, 50, 0, 2 * paint::kPi);
            cairo_restore(cr);
            cairo_close_path(cr);
            return 92;
        case 'P':
            M(0, 100);
            L(0, 0);
            L(28, 0);
            C(66, 0, 66, 56, 28, 56);
            L(0, 56);
            return 58;
        case 'R':
            M(0, 100);
            L(0, 0);
            L(28, 0);
            C(66, 0, 66, 54, 28, 54);
            L(0, 54);
            M(26, 54);
            L(62, 100);
            return 62;
        case 'S':
            M(58, 14);
            C(46, -6, 2, -4, 3, 26);
            C(4, 52, 60, 44, 60, 74);
            C(60, 106, 10, 108, 0, 86);
            return 60;
        case 'T':
            M(0, 0);
            L(70, 0);
            M(35, 0);
            L(35, 100);
            return 70;
        case 'U':
            M(0, 0);
            L(0, 62);
            C(0, 110, 68, 110, 68, 62);
            L(68, 0);
            return 68;
        case 'V':
            M(0, 0);
            L(38, 100);
            L(76, 0);
            return 76;
        case 'W':
            M(0, 0);
            L(22, 100);
            L(52, 30);
            L(82, 100);
            L(104, 0);
            return 104;
        case 'X':
            M(0, 0);
            L(68, 100);
            M(68, 0);
            L(0, 100);
            return 68;
        case 'Y':
            M(0, 0);
            L(36, 48);
            L(72, 0);
            M(36, 48);
            L(36, 100);
            return 72;
        case 'Z':
            M(0, 0);
            L(64, 0);
            L(0, 100);
            L(64, 100);
            return 64;
        case '!':
            M(0, 0);
            L(0, 60);
            M(0, 100);
            // This almost zero-length line shows as a round dot as wide as the stroke, thanks to
            // the round caps that Draw sets.
            L(0, 100.01);
            return 0;
        case '0':
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 32, 50);
            cairo_scale(cr, 0.64, 1);
            cairo_arc(cr, 0, 0, 50, 0, 2 * paint::kPi);
            cairo_restore(cr);
            cairo_close_path(cr);
            return 64;
        case '1':
            M(0, 18);
            L(24, 0);
            L(24, 100);
            return 24;
        case '2':
            M(2, 20);
            C(10, -6, 60, -6, 60, 28);
            C(60, 50, 20, 70, 0, 100);
            L(62, 100);
            return 62;
        case '3':
            M(2, 12);
            C(20, -6, 60, 0, 58, 24);
            C(56, 46, 30, 48, 22, 48);
            C(64, 48, 66, 100, 28, 100);
            C(14, 100, 4, 94, 0, 86);
            return 62;
        case '4':
            M(48, 100);
            L(48, 0);
            L(0, 68);
            L(66, 68);
            return 66;
        case '5':
            M(58, 0);
            L(8, 0);
            L(2, 44);
            C(30, 30, 64, 40, 62, 70);
            C(60, 104, 14, 106, 0, 86);
            return 62;
        case 'x':
            M(0, 40);
            L(44, 100);
            M(44, 40);
            L(0, 100);
            return 44;
        default:
            return 40;  // space and anything unknown
    }
}

constexpr double kUnits = 100;

struct Metrics {
    double scale;   // device units per glyph unit
    double stroke;  // stroke width in glyph units
    double gap;     // space between glyphs in glyph units
};

// Solves for a stroke that comes out at weight times height once scaled. With height 100 and
// weight 0.26 the stroke is 0.26 / 0.74 * 100 = 35.1 units and the scale 100 / 135.1 = 0.74, which
// gives 26. The weight must stay below 1, where the division breaks down.
Metrics MetricsFor(double height, const Style& style) {
    // height covers the cap height plus one stroke width (the round ends).
    const double strokeUnits = style.weight / (1 - style.weight) * kUnits;
    return {height / (kUnits + strokeUnits), strokeUnits, strokeUnits * 0.42};
}

// Adds up the advances in glyph units, with a stroke and a gap between neighbours but none after
// the last. Glyphs have to be traced to learn their widths, so the context's current path is
// thrown away and left empty. Empty text gives 0.
double Advance(const std::string& text, cairo_t* scratch, const Metrics& m) {
    double x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        cairo_new_path(scratch);
        x += Glyph(scratch, text[i]);
        if (i + 1 < text.size()) x += m.stroke + m.gap;
    }
    cairo_new_path(scratch);
    return x;
}

double OutlineExtra(double height, const Style& style) {
    return (style.inkWidth + (style.rim ? style.rimWidth : 0)) * height;
}

}  // namespace

// Each term grows in proportion to height, which DrawFitted relies on. For "HI" at height 100 in
// the default style, strokes and spacing take 113.2, the outlines 28 and the slant 12, about 153
// in all. The shadow is not counted.
double Width(const std::string& text, double height, const Style& style) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    const Metrics m = MetricsFor(height, style);
    const double w = (Advance(text, cr, m) + m.stroke) * m.scale + 2 * OutlineExtra(height, style) +
                     style.slant * height;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return w;
}

// Paints the whole text one layer at a time, not letter by letter, so the outline of one letter
// cannot cover the body of its neighbour. The current path of cr is lost, while its other drawing
// state is restored.
void Draw(cairo_t* cr, const std::string& text, double cx, double cy, double height,
          const Style& style) {
    const Metrics m = MetricsFor(height, style);
    const double advance = Advance(text, cr, m);
    const double lineWidth = m.stroke * m.scale;
    // Rebuilds the text path on whichever context needs it. The matrix is restored before
    // returning, so the line widths below are in the caller's units and the pen is neither scaled
    // nor slanted by the lettering.
    auto buildPath = [&](cairo_t* t) {
        cairo_save(t);
        cairo_translate(t, cx, cy);
        cairo_matrix_t shear;
        // The negative term moves points above the centre to the right: with a slant of 0.12, a
        // point 50 above shifts by 6. Shearing after the move to (cx, cy) keeps the middle of the
        // text in place.
        cairo_matrix_init(&shear, 1, 0, -style.slant, 1, 0, 0);
        cairo_transform(t, &shear);
        cairo_scale(t, m.scale, m.scale);
        cairo_translate(t, -advance / 2, -kUnits / 2);
        double x = 0;
        for (char c : text) {
            cairo_save(t);
            cairo_translate(t, x, 0);
            x += Glyph(t, c) + m.stroke + m.gap;
            cairo_restore(t);
        }
        cairo_restore(t);
    };
    const double ink = style.inkWidth * height;
    const double rim = style.rim ? style.rimWidth * height : 0;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.shadow) {
        paint::SoftShadow(
            cr,
            [&](cairo_t* t) {
                buildPath(t);
                cairo_set_line_width(t, lineWidth + 2 * (ink + rim));
                cairo_stroke(t);
            },
            0, height * 0.06, static_cast<int>(height * 0.05) + 2,
            style.ink.Darker(0.4).WithAlpha(0.35));
    }
    cairo_new_path(cr);
    buildPath(cr);
    // Wider strokes go first and narrower ones cover their middle. The outlines count twice
    // because a stroke spreads to both sides of its centre line: at height 100 in the default
    // style the widths are 54 for the rim, 40 for the ink and 26 for the body.
    if (rim > 0) {
        palette::kWhite.Apply(cr);
        cairo_set_line_width(cr, lineWidth + 2 * (ink + rim));
        cairo_stroke_preserve(cr);
    }
    style.ink.Apply(cr);
    cairo_set_line_width(cr, lineWidth + 2 * ink);
    cairo_stroke_preserve(cr);
    // A thicker darker "lip" under the body gives the letters depth.
    cairo_save(cr);
    cairo_translate(cr, 0, height * 0.035);
    style.fillBottom.Darker(0.22).Apply(cr);
    cairo_set_line_width(cr, lineWidth);
    cairo_new_path(cr);
    buildPath(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The body gets a group of its own so that the highlight's ATOP operator sees only the body's
    // pixels. Painted straight onto cr, the highlight would also light up the ink, the rim and
    // whatever lies behind. Popping the group brings back the earlier operator.
    cairo_push_group(cr);
    buildPath(cr);
    paint::VerticalGradient(cr, cy - height / 2, cy + height / 2, style.fillTop, style.fillBottom);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
    if (style.gloss) {
        // Highlight only where the letters are (ATOP keeps the group's alpha).
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - height / 2, 0, cy);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.05);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, cx - advance * m.scale, cy - height / 2 - 2,
                        2 * advance * m.scale + height, height * 0.42);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

double DrawFitted(cairo_t* cr, const std::string& text, double cx, double cy, double height,
                  double maxWidth, const Style& style) {
    const double w = Width(text, height, style);
    // One division is enough because width is proportional to height: text 153 wide at height 100
    // is drawn at height 50 for a limit of 76.5. Text that already fits is never enlarged.
    if (w > maxWidth) height *= maxWidth / w;
    Draw(cr, text, cx, cy, height, style);
    return height;
}

}  // namespace contentgen::lettering
