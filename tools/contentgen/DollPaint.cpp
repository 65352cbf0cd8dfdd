/*
 * Draws stylised 2D shapes with cairo: smooth outlines, small motifs, shaded fills, repeating
 * patterns and a few finished ornaments. The shape helpers, from Smooth to Flower plus Taper, only
 * append to the context's current path, so the caller clears it beforehand and paints it
 * afterwards. The painters Fill, Stroke, CelFill and PatternFill take a path callback instead,
 * clear the path themselves and run the callback to rebuild the geometry. Bow combines both kinds,
 * passing Smooth and Ellipse calls to CelFill and Stroke as callbacks. The state shared between
 * calls is the cairo context: its path, transform, clip and source.
 */
#include "tools/contentgen/DollPaint.h"

#include <algorithm>
#include <cmath>

namespace contentgen::dollpaint {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Turns the points into one cubic Bezier per segment. The handle at a point runs parallel to the
// line between its two neighbours, which makes the curve pass through without a kink; tension
// scales the handle length, and 0 gives straight segments. Fewer than two points add nothing to
// the path.
void Smooth(cairo_t* cr, const std::vector<DollPoint>& pts, bool closed, double tension) {
    const int n = static_cast<int>(pts.size());
    if (n < 2) {
        return;
    }
    auto at = [&](int i) -> const DollPoint& {
        if (closed) {
            // The second modulo is needed because C++ keeps the sign of a negative remainder: with
            // n = 5, index -1 becomes (-1 + 5) % 5 = 4, the last point.
            return pts[static_cast<size_t>(((i % n) + n) % n)];
        }
        // An open curve has no neighbour beyond its ends, so the end point stands in for the
        // missing one.
        return pts[static_cast<size_t>(std::clamp(i, 0, n - 1))];
    };
    cairo_move_to(cr, pts[0].x, pts[0].y);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const DollPoint& p0 = at(i - 1);
        const DollPoint& p1 = at(i);
        const DollPoint& p2 = at(i + 1);
        const DollPoint& p3 = at(i + 2);
        const double k = tension / 6.0;
        double c1x = p1.x, c1y = p1.y, c2x = p2.x, c2y = p2.y;
        // A sharp point keeps its handle on the point itself, so the curve can leave in a
        // different direction than it arrived. The neighbouring points still use its position for
        // their own handles.
        if (!p1.sharp) {
            c1x += (p2.x - p0.x) * k;
            c1y += (p2.y - p0.y) * k;
        }
        if (!p2.sharp) {
            c2x -= (p3.x - p1.x) * k;
            c2y -= (p3.y - p1.y) * k;
        }
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, p2.x, p2.y);
    }
    if (closed) {
        cairo_close_path(cr);
    }
}

// Keeps the points that lie on the axis, so appending the result to its source repeats them;
// Symmetric leaves the two ends out. With cx = 10, x = 13 becomes 7.
std::vector<DollPoint> Mirror(const std::vector<DollPoint>& pts, double cx) {
    std::vector<DollPoint> out;
    out.reserve(pts.size());
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) {
        out.push_back({2 * cx - it->x, it->y, it->sharp});
    }
    return out;
}

std::vector<DollPoint> Symmetric(const std::vector<DollPoint>& rightHalf, double cx) {
    std::vector<DollPoint> out = rightHalf;
    // Without a point between the two ends there is nothing to mirror. This also keeps size() - 2
    // below from wrapping around on an unsigned type.
    if (rightHalf.size() < 3) {
        return out;
    }
    // The first and last points are expected on the axis and are not duplicated: A B C D becomes A
    // B C D C' B', and the closing segment leads back to A.
    for (size_t i = rightHalf.size() - 2; i >= 1; --i) {
        out.push_back({2 * cx - rightHalf[i].x, rightHalf[i].y, rightHalf[i].sharp});
    }
    return out;
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would make the matrix non-invertible and put the cairo context into an error
    // state.
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Starts a fresh subpath so that cairo_arc does not draw a line from the previous shape to
    // this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Restoring brings back the transform but leaves the path intact, so a later stroke is not
    // stretched by the radii.
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double r, int points, double inner, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // The -kPi / 2 puts the first tip straight up, as y grows downwards. Five points give ten
        // vertices 36 degrees apart, alternating between r and r * inner.
        const double a = -kPi / 2 + rotation + i * kPi / points;
        const double rr = (i % 2 == 0) ? r : r * inner;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, goes up the left lobe to the notch, then down the right lobe to
    // the tip.
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.65, cy + s * 0.0, cx - s * 0.55, cy - s * 0.55, cx,
                   cy - s * 0.22);
    cairo_curve_to(cr, cx + s * 0.55, cy - s * 0.55, cx + s * 0.65, cy + s * 0.0, cx,
                   cy + s * 0.45);
    cairo_close_path(cr);
}

void Flower(cairo_t* cr, double cx, double cy, double r, int petals) {
    for (int i = 0; i < petals; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / petals;
        // Petal centres sit at 0.52 r with radius 0.48 r, so the flower reaches exactly r. The
        // petals stop just short of the middle, leaving a tiny gap there.
        Ellipse(cr, cx + std::cos(a) * r * 0.52, cy + std::sin(a) * r * 0.52, r * 0.48, r * 0.48);
    }
}

// Sets the colours and line width only; the shade offsets keep their defaults, and bottom has no
// effect until the caller turns gradient on.
DollCel Cel(const DollColor& base, double lineWidth) {
    DollCel c;
    c.base = base;
    c.shade = base.Shade(0.16);
    c.line = base.Shade(0.55);
    c.lineWidth = lineWidth;
    c.bottom = base.Shade(0.06);
    return c;
}

// Runs the path callback up to four times: fill, shade band, highlight band and outline. The
// callback must therefore emit the same geometry on every run, and must only append, because the
// bands put a rectangle in the path before calling it.
void CelFill(cairo_t* cr, const DollPath& path, const DollCel& cel) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // A shape without height cannot carry a vertical gradient and gets the flat base colour.
    if (cel.gradient && y1 > y0) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
        cairo_pattern_add_color_stop_rgba(g, 0, cel.base.r, cel.base.g, cel.base.b, cel.base.a);
        cairo_pattern_add_color_stop_rgba(g, 1, cel.bottom.r, cel.bottom.g, cel.bottom.b,
                                          cel.bottom.a);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    } else {
        cel.base.Set(cr);
        cairo_fill_preserve(cr);
    }
    // Keeps the bands inside the shape, and consumes the path preserved by the fill.
    cairo_clip(cr);
    // Paints whatever part of the shape its own copy, moved by (dx, dy), does not cover. Under the
    // even-odd rule the rectangle plus the moved copy fills only outside that copy, and the clip
    // cuts this down to a strip along one edge.
    auto band = [&](double dx, double dy, const DollColor& c) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x0 - 100, y0 - 100, x1 - x0 + 200, y1 - y0 + 200);
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        path(cr);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        c.Set(cr);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    if (cel.shade.a > 0 && (cel.shadeDx != 0 || cel.shadeDy != 0)) {
        // Moving the copy up and left, for positive offsets, uncovers the lower-right edge. The
        // highlight moves it the other way by 0.7 of the distance: 4.9 and 4.2 for the default 7
        // and 6.
        band(-cel.shadeDx, -cel.shadeDy, cel.shade);
    }
    if (cel.highlight) {
        band(cel.shadeDx * 0.7, cel.shadeDy * 0.7, cel.light);
    }
    cairo_restore(cr);
    // The outline comes after the restore because the clip would cut off the outer half of the
    // line.
    if (cel.lineWidth > 0) {
        Stroke(cr, path, cel.line, cel.lineWidth);
    }
}

void Fill(cairo_t* cr, const DollPath& path, const DollColor& c) {
    cairo_new_path(cr);
    path(cr);
    c.Set(cr);
    cairo_fill(cr);
}

// Nothing is saved here, so line width, round joins and round caps stay set on the context after
// the call.
void Stroke(cairo_t* cr, const DollPath& path, const DollColor& c, double width) {
    cairo_new_path(cr);
    path(cr);
    c.Set(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Offsets the spine to both sides, then joins the left side and the reversed right side into one
// closed outline. Fewer than two points add nothing.
void Taper(cairo_t* cr, const std::vector<DollPoint>& spine, double w0, double w1) {
    const size_t n = spine.size();
    if (n < 2) {
        return;
    }
    std::vector<DollPoint> left, right;
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point comes from its two neighbours, or from the point and its one
        // neighbour at the ends.
        const DollPoint& a = spine[i == 0 ? 0 : i - 1];
        const DollPoint& b = spine[i + 1 < n ? i + 1 : n - 1];
        double tx = b.x - a.x, ty = b.y - a.y;
        // The lower bound avoids a division by zero when the neighbours coincide.
        const double len = std::max(1e-6, std::hypot(tx, ty));
        tx /= len;
        ty /= len;
        // Progress counts points, not distance, so unevenly spaced points narrow unevenly. The
        // final 0.5 below makes a half-width: w0 = 10, w1 = 2 at t = 0.5 gives 6 * 1.25 * 0.5 =
        // 3.75 on either side.
        const double t = static_cast<double>(i) / static_cast<double>(n - 1);
        // A soft belly: widest a third of the way along.
        const double w = (w0 + (w1 - w0) * t) * (1.0 + 0.25 * std::sin(t * kPi)) * 0.5;
        left.push_back({spine[i].x - ty * w, spine[i].y + tx * w});
        right.push_back({spine[i].x + ty * w, spine[i].y - tx * w});
    }
    std::vector<DollPoint> outline = left;
    // A band this thin at the end closes in a single corner; the matching right-hand point is
    // skipped below so that the tip is not doubled.
    if (w1 <= 0.5) {
        outline.back().sharp = true;
    }
    for (size_t i = right.size(); i-- > 0;) {
        if (i == n - 1 && w1 <= 0.5) {
            continue;
        }
        outline.push_back(right[i]);
    }
    Smooth(cr, outline, true);
}

void PatternPaint(cairo_t* cr, Pattern pattern, const DollColor& ink, double s) {
    // A size of zero or less would also keep the loops below from ever advancing.
    if (pattern == Pattern::None || s <= 0) {
        return;
    }
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    // Snaps the start to a multiple of s, then steps one cell further out, so the grid hangs on
    // the user-space origin and motifs centred just outside the clip still reach in. With s = 20,
    // a left edge of 35 starts at 0.
    x0 = std::floor(x0 / s) * s - s;
    y0 = std::floor(y0 / s) * s - s;
    cairo_save(cr);
    ink.Set(cr);
    cairo_new_path(cr);
    int row = 0;
    switch (pattern) {
        case Pattern::Dots:
            // Odd rows shift by half a cell to stagger the motifs. They are gathered into one path
            // and filled once, so overlaps do not darken a translucent ink.
            for (double y = y0; y < y1 + s; y += s * 0.87, ++row) {
                for (double x = x0 + (row % 2) * s * 0.5; x < x1 + s; x += s) {
                    Ellipse(cr, x, y, s * 0.2, s * 0.2);
                }
            }
            cairo_fill(cr);
            break;
        case Pattern::Stripes:
            for (double y = y0; y < y1 + s; y += s) {
                cairo_rectangle(cr, x0, y, x1 - x0 + 2 * s, s * 0.38);
            }
            cairo_fill(cr);
            break;
        case Pattern::VStripes:
            for (double x = x0; x < x1 + s; x += s) {
                cairo_rectangle(cr, x, y0, s * 0.38, y1 - y0 + 2 * s);
            }
            cairo_fill(cr);
            break;
        case Pattern::Diagonal:
            cairo_set_line_width(cr, s * 0.32);
            // Lines run at 45 degrees, since both axes advance by the same amount. Starting one
            // pattern height further left lets them cover the lower-left corner too.
            for (double x = x0 - (y1 - y0); x < x1 + s; x += s) {
                cairo_move_to(cr, x, y0);
                cairo_line_to(cr, x + (y1 - y0 + 2 * s), y1 + 2 * s);
            }
            cairo_stroke(cr);
            break;
        case Pattern::Plaid:
        case Pattern::Gingham: {
            const bool plaid = pattern == Pattern::Plaid;
            // Rows and columns are filled separately so that the crossings build up: an opaque ink
            // gives 0.45 on a single band and 1 - 0.55 * 0.55, about 0.70, where two cross.
            cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a * 0.45);
            for (double y = y0; y < y1 + s; y += s) {
                cairo_rectangle(cr, x0, y, x1 - x0 + 2 * s, s * 0.5);
            }
            cairo_fill(cr);
            for (double x = x0; x < x1 + s; x += s) {
                cairo_rectangle(cr, x, y0, s * 0.5, y1 - y0 + 2 * s);
            }
            cairo_fill(cr);
            if (plaid) {
                cairo_set_source_rgba(cr, ink.r * 0.6, ink.g * 0.6, ink.b * 0.6, ink.a * 0.7);
                cairo_set_line_width(cr, s * 0.06);
                // Bands cover the first half of a cell, so 0.75 runs the thin line through the
                // middle of the gap.
                for (double y = y0 + s * 0.75; y < y1 + s; y += s) {
                    cairo_move_to(cr, x0, y);
                    cairo_line_to(cr, x1 + s, y);
                }
                for (double x = x0 + s * 0.75; x < x1 + s; x += s) {
                    cairo_move_to(cr, x, y0);
                    cairo_line_to(cr, x, y1 + s);
                }
                cairo_stroke(cr);
            }
            break;
        }
        case Pattern::Checks:
            // Half-cell rows, shifted by half a cell every other time, turn the squares into a
            // checkerboard.
            for (double y = y0; y < y1 + s; y += s * 0.5, ++row) {
                for (double x = x0 + (row % 2) * s * 0.5; x < x1 + s; x += s) {
                    cairo_rectangle(cr, x, y, s * 0.5, s * 0.5);
                }
            }
            cairo_fill(cr);
            break;
        case Pattern::Stars:
            for (double y = y0; y < y1 + s; y += s * 0.9, ++row) {
                for (double x = x0 + (row % 2) * s * 0.5; x < x1 + s; x += s) {
                    Star(cr, x, y, s * 0.22, 5, 0.45, row * 0.3);
                }
            }
            cairo_fill(cr);
            break;
        case Pattern::Hearts:
            for (double y = y0; y < y1 + s; y += s * 0.9, ++row) {
                for (double x = x0 + (row % 2) * s * 0.5; x < x1 + s; x += s) {
                    Heart(cr, x, y, s * 0.36);
                }
            }
            cairo_fill(cr);
            break;
        case Pattern::Flowers:
            for (double y = y0; y < y1 + s; y += s * 0.9, ++row) {
                for (double x = x0 + (row % 2) * s * 0.5; x < x1 + s; x += s) {
                    Flower(cr, x, y, s * 0.24);
                }
            }
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 1, 0.92, 0.55, ink.a);
            // The second pass must repeat the stagger from row 0 for the centres to land on their
            // flowers. They also cover the gap between the petals.
            row = 0;
            for (double y = y0; y < y1 + s; y += s * 0.9, ++row) {
                for (double x = x0 + (row % 2) * s * 0.5; x < x1 + s; x += s) {
                    Ellipse(cr, x, y, s * 0.07, s * 0.07);
                }
            }
            cairo_fill(cr);
            break;
        case Pattern::Lace:
            cairo_set_line_width(cr, s * 0.07);
            for (double y = y0; y < y1 + s; y += s * 0.5, ++row) {
                for (double x = x0 + (row % 2) * s * 0.25; x < x1 + s; x += s * 0.5) {
                    // Without this, a straight line would join one ring to the next.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, s * 0.14, 0, 2 * kPi);
                }
            }
            cairo_stroke(cr);
            break;
        case Pattern::Knit:
            cairo_set_line_width(cr, s * 0.08);
            for (double x = x0; x < x1 + s; x += s * 0.5) {
                for (double y = y0; y < y1 + s; y += s * 0.35) {
                    cairo_move_to(cr, x - s * 0.16, y);
                    cairo_line_to(cr, x, y + s * 0.2);
                    cairo_line_to(cr, x + s * 0.16, y);
                }
            }
            cairo_stroke(cr);
            break;
        case Pattern::None:
            break;
    }
    cairo_restore(cr);
}

void PatternFill(cairo_t* cr, const DollPath& path, Pattern pattern, const DollColor& ink,
                 double size) {
    if (pattern == Pattern::None) {
        return;
    }
    // A cairo clip can only shrink, so the save and restore pair is what brings the caller's clip
    // back.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    PatternPaint(cr, pattern, ink, size);
    cairo_restore(cr);
}

// Draws around the origin after moving and rotating the context, so the shading offsets turn with
// the tilt. Paint order matters: tails, loops with their folds, then the knot over the point where
// the loops meet.
void Bow(cairo_t* cr, double cx, double cy, double w, const DollColor& c, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    const double h = w * 0.5;
    // Small bows keep a visible line: w = 30 would give 1.05 and is raised to 1.2, while w = 100
    // gives 3.5.
    DollCel cel = Cel(c, std::max(1.2, w * 0.035));
    cel.shadeDx = w * 0.05;
    cel.shadeDy = w * 0.05;
    // Tails first, behind the loops.
    for (int side : {-1, 1}) {
        CelFill(
            cr,
            [&](cairo_t* k) {
                // Multiplying x by side mirrors the tail. The three sharp points form its notched
                // end.
                Smooth(k,
                       {{side * w * 0.04, 0},
                        {side * w * 0.22, h * 0.7},
                        {side * w * 0.3, h * 1.25, true},
                        {side * w * 0.16, h * 1.1, true},
                        {side * w * 0.02, h * 1.22, true},
                        {side * -w * 0.03, h * 0.2}},
                       true);
            },
            cel);
    }
    for (int side : {-1, 1}) {
        CelFill(
            cr,
            [&](cairo_t* k) {
                Smooth(k,
                       {{0, 0, true},
                        {side * w * 0.3, -h * 0.62},
                        {side * w * 0.5, -h * 0.3},
                        {side * w * 0.48, h * 0.3},
                        {side * w * 0.28, h * 0.42}},
                       true);
            },
            cel);
        // The fold inside each loop.
        Stroke(
            cr,
            [&](cairo_t* k) {
                Smooth(
                    k,
                    {{side * w * 0.1, -h * 0.05}, {side * w * 0.3, -h * 0.2}, {side * w * 0.38, 0}},
                    false);
            },
            cel.line.Alpha(0.6), cel.lineWidth * 0.8);
    }
    CelFill(
        cr, [&](cairo_t* k) { Ellipse(k, 0, 0, w * 0.11, h * 0.32); }, cel);
    cairo_restore(cr);
}

void NoneSymbol(cairo_t* cr, double s) {
    const double r = s * 0.3;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, s / 2, s / 2, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    // Preserves the circle so that the same path can be stroked as the ring.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.86, 0.62, 0.74, 0.95);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    // The slash ends 0.7 r from the centre on both axes, about 0.99 r away, so it meets the ring.
    // It reuses the ring's colour and line width.
    cairo_move_to(cr, s / 2 - r * 0.7, s / 2 + r * 0.7);
    cairo_line_to(cr, s / 2 + r * 0.7, s / 2 - r * 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace contentgen::dollpaint
