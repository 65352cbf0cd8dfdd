/*
 * Builds cairo paths for simple shapes and paints them in a layered sticker look: soft shadow,
 * pale rim, dark ink line, gradient fill and gloss. The shape functions only append to the current
 * path, and the gradient functions only set the source, so the caller still has to fill, stroke or
 * clip. The sticker functions take the shape as a callback because cairo drops a path once it is
 * consumed and the shadow is drawn on a separate context. Such a callback may run several times
 * and must add the same path each time.
 */
#include "tools/contentgen/UiPaint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace contentgen::paint {

Surface Render(int width, int height, const DrawFn& draw) {
    Surface s = MakeSurface(width, height);
    cairo_t* cr = cairo_create(s.get());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The round joins and caps set above are defaults that the callback may override. The flush
    // after it completes pending drawing, so the pixels can be read directly.
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    return s;
}

// The radius is capped at half the shorter side, so w 100, h 40, r 30 uses 20 and gives a pill.
// Starting a new sub-path stops cairo_arc from drawing a line from the previous point, which lets
// this be combined with other shapes.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, Deg(-90), 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Deg(90));
    cairo_arc(cr, x + r, y + h - r, r, Deg(90), Deg(180));
    cairo_arc(cr, x + r, y + r, r, Deg(180), Deg(270));
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotationDeg) {
    cairo_new_sub_path(cr);
    // Tips and notches alternate, half a point apart: 5 points give 10 vertices at 36 degree
    // steps. With y growing downwards, a rotation of -90 puts the first tip straight up.
    for (int i = 0; i < points * 2; ++i) {
        const double a = Deg(rotationDeg) + kPi * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double width) {
    const double s = width / 2;
    // Two lobes and a soft point; the shape is centred on its bounding box.
    const double top = cy - 0.78 * s;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top + 0.42 * s);
    // Each lobe meets its lower side at cx ± s with vertical handles on both sides of the joint,
    // so the outline is smooth there and exactly as wide as asked.
    cairo_curve_to(cr, cx - 0.12 * s, top - 0.08 * s, cx - 1.0 * s, top - 0.1 * s, cx - 1.0 * s,
                   top + 0.55 * s);
    cairo_curve_to(cr, cx - 1.0 * s, top + 1.05 * s, cx - 0.35 * s, top + 1.3 * s, cx,
                   top + 1.62 * s);
    cairo_curve_to(cr, cx + 0.35 * s, top + 1.3 * s, cx + 1.0 * s, top + 1.05 * s, cx + 1.0 * s,
                   top + 0.55 * s);
    cairo_curve_to(cr, cx + 1.0 * s, top - 0.1 * s, cx + 0.12 * s, top - 0.08 * s, cx,
                   top + 0.42 * s);
    cairo_close_path(cr);
}

// Only the path is built under the scaling. Restoring before the caller strokes keeps the line
// width even all round, and the path survives because cairo_restore does not touch it. Neither
// radius may be zero, since cairo rejects a zero scale and puts the context in an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void Twinkle(cairo_t* cr, double cx, double cy, double radius, double waist) {
    // The handles sit near the centre, so a smaller waist gives thinner arms. Radius 10 with waist
    // 0.2 puts the first two at (0.8, -2) and (2, -0.8) from the centre.
    const double w = radius * waist;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - radius);
    cairo_curve_to(cr, cx + w * 0.4, cy - w, cx + w, cy - w * 0.4, cx + radius, cy);
    cairo_curve_to(cr, cx + w, cy + w * 0.4, cx + w * 0.4, cy + w, cx, cy + radius);
    cairo_curve_to(cr, cx - w * 0.4, cy + w, cx - w, cy + w * 0.4, cx - radius, cy);
    cairo_curve_to(cr, cx - w, cy - w * 0.4, cx - w * 0.4, cy - w, cx, cy - radius);
    cairo_close_path(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double width) {
    const double u = width / 10;
    // Overlapping puffs over a flat bottom.
    struct Puff {
        double x, y, r;
    };
    const Puff puffs[] = {
        {-3.2, 0.4, 1.8}, {-1.4, -0.9, 2.5}, {1.2, -1.4, 2.8}, {3.4, 0.1, 1.9}, {0.2, 0.6, 2.2}};
    // The puffs and the base all wind the same way, so cairo's default winding rule fills their
    // overlaps solid. An even-odd fill would leave holes.
    for (const Puff& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p.x * u, cy + p.y * u, p.r * u, 0, 2 * kPi);
    }
    RoundedRect(cr, cx - 4.8 * u, cy - 0.2 * u, 9.6 * u, 2.4 * u, 1.2 * u);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    top.AddStop(p, 0);
    bottom.AddStop(p, 1);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so ours can be released at once. Beyond
    // y0 and y1 the end colours simply continue.
    cairo_pattern_destroy(p);
}

// Outside the radius the outer colour carries on, so a glow that should fade away needs a fully
// transparent outer colour.
void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    inner.AddStop(p, 0);
    outer.AddStop(p, 1);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

namespace {

// One running-sum box pass along rows (horizontal) or columns of premultiplied ARGB.
void BoxPass(uint32_t* px, int w, int h, int stride, int radius, bool horizontal) {
    const int n = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    const int step = horizontal ? 1 : stride;
    std::vector<uint32_t> line(n);
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        uint32_t* base = horizontal ? px + static_cast<ptrdiff_t>(l) * stride : px + l;
        // Works from a copy because results overwrite the row or column while later steps still
        // subtract its original values.
        for (int i = 0; i < n; ++i) line[i] = base[static_cast<ptrdiff_t>(i) * step];
        uint32_t sum[4] = {0, 0, 0, 0};
        auto at = [&](int i) { return (i < 0 || i >= n) ? 0u : line[i]; };
        for (int i = -radius; i <= radius; ++i) {
            const uint32_t v = at(i);
            for (int c = 0; c < 4; ++c) sum[c] += (v >> (8 * c)) & 0xff;
        }
        for (int i = 0; i < n; ++i) {
            uint32_t out = 0;
            // Adding half the window rounds to nearest: with radius 1 the window is 3, and a sum
            // of 200 gives 201 / 3 = 67.
            for (int c = 0; c < 4; ++c) out |= ((sum[c] + window / 2) / window) << (8 * c);
            base[static_cast<ptrdiff_t>(i) * step] = out;
            const uint32_t add = at(i + radius + 1), sub = at(i - radius);
            for (int c = 0; c < 4; ++c) {
                sum[c] += (add >> (8 * c)) & 0xff;
                sum[c] -= (sub >> (8 * c)) & 0xff;
            }
        }
    }
}

}  // namespace

void Blur(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    // Three passes of a third of the radius each look close to a Gaussian.
    const int r = std::max(1, radius / 2);
    // Each pass spreads by r, so the blur reaches 3r in total: radius 4 gives r = 2 and a reach of
    // 6 pixels.
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(px, w, h, stride, r, true);
        BoxPass(px, w, h, stride, r, false);
    }
    cairo_surface_mark_dirty(surface);
}

// Paints the shape on a temporary surface as large as the target, blurs it and lays it under
// whatever is drawn next. The target must be an image surface. The matrix is copied so the shape
// lands in the same place, but the offset and blur are in device pixels and do not follow the
// caller's scale.
void SoftShadow(cairo_t* cr, const DrawFn& paintShape, double dx, double dy, int blur, Rgba color) {
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    Surface tmp = MakeSurface(w, h);
    cairo_t* t = cairo_create(tmp.get());
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_set_matrix(t, &m);
    cairo_set_line_join(t, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(t, CAIRO_LINE_CAP_ROUND);
    color.Apply(t);
    paintShape(t);
    cairo_destroy(t);
    Blur(tmp.get(), blur);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, tmp.get(), dx, dy);
    cairo_paint(cr);
    cairo_restore(cr);
}

StickerStyle StyleFor(Rgba base, double inkWidth, double rimWidth) {
    StickerStyle s;
    s.top = base.Lighter(0.35);
    s.bottom = base.Darker(0.06);
    s.ink = base.Ink(0.55);
    s.inkWidth = inkWidth;
    s.rimWidth = rimWidth;
    return s;
}

void Gloss(cairo_t* cr, const DrawFn& path, double strength) {
    if (strength <= 0) return;
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // The extents must be read before clipping, which consumes the path. For a shape 100 high the
    // ellipse spans -18 to 54 from its top; the clip cuts the part above, and the fade ends at 55.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
    const double w = x1 - x0, h = y1 - y0;
    // A soft-edged ellipse over the top half, fading downwards.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y0 + h * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, strength * 0.08);
    cairo_set_source(cr, p);
    Ellipse(cr, x0 + w * 0.5, y0 + h * 0.18, w * 0.46, h * 0.36);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Paints from back to front, each layer covering the inner part of the one before. Strokes are
// centred on the outline, so widths are doubled to get the wanted reach outside: ink 4 and rim 6
// give a 20 wide white stroke under an 8 wide ink stroke, leaving 6 of white visible.
void Sticker(cairo_t* cr, const DrawFn& path, const StickerStyle& style, const DrawFn& detail) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double outer = style.inkWidth + style.rimWidth;
    if (style.shadow) {
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                path(t);
                cairo_set_line_width(t, 2 * outer);
                cairo_stroke_preserve(t);
                cairo_fill(t);
            },
            0, style.shadowDy, style.shadowBlur,
            style.ink.Darker(0.3).WithAlpha(style.shadowAlpha));
    }
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    if (style.rimWidth > 0) {
        palette::kWhite.Apply(cr);
        cairo_set_line_width(cr, 2 * outer);
        cairo_stroke_preserve(cr);
    }
    if (style.inkWidth > 0) {
        style.ink.Apply(cr);
        cairo_set_line_width(cr, 2 * style.inkWidth);
        cairo_stroke_preserve(cr);
    }
    VerticalGradient(cr, y0, y1, style.top, style.bottom);
    cairo_fill(cr);
    // The fill consumed the path, so it is added again as a clip that keeps the detail inside the
    // shape. Gloss comes afterwards and therefore lies over the detail.
    if (detail) {
        cairo_save(cr);
        path(cr);
        cairo_clip(cr);
        detail(cr);
        cairo_restore(cr);
    }
    Gloss(cr, path, style.gloss);
    cairo_restore(cr);
}

// The line counterpart of Sticker: the path is a centre line and is never filled. Width 10 with
// ink 3 and rim 4 gives strokes of 24, 16 and 10, stacked from back to front.
void LineSticker(cairo_t* cr, const DrawFn& path, double width, Rgba color, double inkWidth,
                 double rimWidth, bool shadow) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double outer = width + 2 * (inkWidth + rimWidth);
    const Rgba ink = color.Ink(0.55);
    if (shadow) {
        SoftShadow(
            cr,
            [&](cairo_t* t) {
                path(t);
                cairo_set_line_width(t, outer);
                cairo_stroke(t);
            },
            0, 4, 4, ink.Darker(0.3).WithAlpha(0.28));
    }
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    if (rimWidth > 0) {
        palette::kWhite.Apply(cr);
        cairo_set_line_width(cr, outer);
        cairo_stroke_preserve(cr);
    }
    ink.Apply(cr);
    cairo_set_line_width(cr, width + 2 * inkWidth);
    cairo_stroke_preserve(cr);
    VerticalGradient(cr, y0, y1, color.Lighter(0.4), color.Darker(0.05));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawCover(cairo_t* cr, cairo_surface_t* src, double x, double y, double w, double h,
               double focusY) {
    const double sw = cairo_image_surface_get_width(src);
    const double sh = cairo_image_surface_get_height(src);
    // The larger ratio fills the whole box and crops the other direction. A 100 × 200 source in a
    // 100 × 100 box keeps scale 1 and moves up by 100 * focusY, so 0 shows the top and 1 the
    // bottom.
    const double scale = std::max(w / sw, h / sh);
    const double ox = x + (w - sw * scale) / 2;
    const double oy = y + (h - sh * scale) * focusY;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, src, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source
    // surface.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace contentgen::paint
