/*
 * Collects the entries of several atlases, sorts them by name and paints them into one picture, a
 * fixed-size cell for each. The grid is measured first, since the canvas height depends on the
 * entry count; the drawing callback then places checkerboard, scaled image and two text lines per
 * cell.
 */
#include "tools/contentgen/UiContactSheet.h"

#include <algorithm>

#include "tools/contentgen/UiPaint.h"

namespace contentgen {

Surface ContactSheet(const std::string& title, const std::vector<const AtlasBuilder*>& atlases,
                     int cell, int columns) {
    // These pointers borrow from the atlases, which must stay alive and unchanged until the sheet
    // is painted.
    std::vector<const AtlasEntry*> entries;
    for (const AtlasBuilder* a : atlases)
        for (const AtlasEntry& e : a->Entries()) entries.push_back(&e);
    // A stable sort keeps entries with equal names in the order of the atlases passed in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const AtlasEntry* a, const AtlasEntry* b) { return a->name < b->name; });
    const int labelH = 34, header = 60, pad = 8;
    const int cellH = cell + labelH;
    // Rounds up: 25 entries in 12 columns give 36 / 12 = 3 rows. No entries give 0 rows and just a
    // header. columns must be positive.
    const int rows = static_cast<int>((entries.size() + columns - 1) / columns);
    const int width = columns * cell + 2 * pad;
    const int height = header + rows * cellH + 2 * pad;
    return paint::Render(width, height, [&](cairo_t* cr) {
        Rgba::Hex(0xfdf7fb).Apply(cr);
        cairo_paint(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 28);
        palette::kPlum.Apply(cr);
        cairo_move_to(cr, pad + 6, 40);
        cairo_show_text(cr, (title + "  (" + std::to_string(entries.size()) + ")").c_str());
        for (size_t i = 0; i < entries.size(); ++i) {
            const AtlasEntry& e = *entries[i];
            const double x = pad + static_cast<double>(i % columns) * cell;
            const double y = header + static_cast<double>(i / columns) * cellH;
            // Checkerboard behind the picture.
            for (int cy = 0; cy < cell - 8; cy += 12)
                for (int cx = 0; cx < cell - 8; cx += 12) {
                    const bool dark = ((cx / 12) + (cy / 12)) % 2 == 0;
                    (dark ? Rgba::Hex(0xe9e1ee) : Rgba::Hex(0xf7f2f9)).Apply(cr);
                    // The last square of a row or column is trimmed: with cell = 170 the board is
                    // 162 wide, so the one starting at 156 is 6 wide.
                    cairo_rectangle(cr, x + 4 + cx, y + 4 + cy, std::min(12, cell - 8 - cx),
                                    std::min(12, cell - 8 - cy));
                    cairo_fill(cr);
                }
            cairo_surface_t* img = e.image.get();
            const double iw = cairo_image_surface_get_width(img);
            const double ih = cairo_image_surface_get_height(img);
            // Large pictures shrink to fit and small ones keep their size. A 320 by 440 image in a
            // 170 cell gets 158 / 440 = 0.36.
            const double scale = std::min(1.0, (cell - 12) / std::max(iw, ih));
            cairo_save(cr);
            cairo_translate(cr, x + (cell - iw * scale) / 2, y + (cell - ih * scale) / 2);
            cairo_scale(cr, scale, scale);
            // The source is set after the transform so that the image is scaled with it, and the
            // filter applies to this source, so it follows.
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            const size_t slash = e.name.rfind('/');
            // For Ui/Icon/Home the folder is Ui/Icon and the leaf is Home; a name without a slash
            // leaves the folder line empty.
            const std::string folder = slash == std::string::npos ? "" : e.name.substr(0, slash);
            const std::string leaf = slash == std::string::npos ? e.name : e.name.substr(slash + 1);
            cairo_set_font_size(cr, 10);
            Rgba::Hex(0x9a86a6).Apply(cr);
            cairo_move_to(cr, x + 4, y + cell + 8);
            cairo_show_text(cr, folder.c_str());
            cairo_set_font_size(cr, 12.5);
            palette::kPlum.Apply(cr);
            cairo_move_to(cr, x + 4, y + cell + 23);
            std::string label = leaf + "  " + std::to_string(static_cast<int>(iw)) + "x" +
                                std::to_string(static_cast<int>(ih));
            cairo_show_text(cr, label.c_str());
        }
    });
}

}  // namespace contentgen
