#include "tools/contentgen/AppIcon.h"

#include <string>

#include "tools/contentgen/UiPaint.h"

namespace contentgen {
namespace {

using namespace paint;

// Drawn on a 512-unit square; the caller scales it to the icon's size.
void DrawIcon(cairo_t* cr) {
    // A tile with a margin, as the other launcher icons of a desktop have.
    RoundedRect(cr, 24, 24, 464, 464, 104);
    VerticalGradient(cr, 24, 488, palette::kPink.Lighter(0.2), palette::kLilac);
    cairo_fill_preserve(cr);
    palette::kPlum.WithAlpha(0.55).Apply(cr);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    RadialGlow(cr, 200, 170, 260, palette::kWhite.WithAlpha(0.45), palette::kWhite.WithAlpha(0));
    RoundedRect(cr, 30, 30, 452, 452, 98);
    cairo_fill(cr);

    // The duo: his heart behind, hers in front, both with the interface's white rim and ink.
    struct HeartArt {
        double cx, cy, width;
        Rgba color;
    };
    const HeartArt hearts[] = {{322, 236, 250, palette::kSky}, {212, 292, 270, palette::kHotPink}};
    for (const HeartArt& h : hearts) {
        Heart(cr, h.cx, h.cy, h.width);
        palette::kWhite.Apply(cr);
        cairo_set_line_width(cr, 34);
        cairo_stroke_preserve(cr);
        h.color.Ink(0.55).Apply(cr);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        VerticalGradient(cr, h.cy - h.width * 0.45, h.cy + h.width * 0.45, h.color.Lighter(0.3),
                         h.color);
        cairo_fill(cr);
        Ellipse(cr, h.cx - h.width * 0.22, h.cy - h.width * 0.2, h.width * 0.1, h.width * 0.06);
        palette::kWhite.WithAlpha(0.8).Apply(cr);
        cairo_fill(cr);
    }
    Twinkle(cr, 392, 390, 52);
    palette::kLemon.Apply(cr);
    cairo_fill_preserve(cr);
    palette::kWhite.Apply(cr);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

}  // namespace

const std::vector<int>& AppIconSizes() {
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

void GenerateAppIcons(const std::filesystem::path& dir) {
    for (const int size : AppIconSizes()) {
        const Surface icon = Render(size, size, [size](cairo_t* cr) {
            cairo_scale(cr, size / 512.0, size / 512.0);
            DrawIcon(cr);
        });
        const std::string edge = std::to_string(size);
        WritePng(icon.get(), dir / "hicolor" / (edge + 'x').append(edge) / "apps" / "sweetduo.png");
    }
}

}  // namespace contentgen
