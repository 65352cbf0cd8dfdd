/*
 * Lays out PNG pages that show a doll in several looks, and on the full sheet every catalogue
 * preview as well. Each writer asks a DollRenderer for the extent of a look, scales that box into
 * its cell, draws the skins and saves the surface. Write sizes its page before it draws, so the
 * height sum and the later steps in y have to change together. It also relies on previews running
 * parallel to art.previews, with the entries of one category next to each other.
 */
#include "tools/contentgen/DollContactSheet.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/DollRenderer.h"

namespace contentgen {

namespace {

constexpr int kWidth = 2400;
constexpr int kCell = 120;  // preview cell, label below
constexpr int kLabel = 18;
constexpr int kDollH = 760;  // height of one rendered look

// Draws in the context's current colour with y as the baseline; centring shifts x by half the
// advance width of the text.
void Label(cairo_t* cr, double x, double y, const std::string& text, double size, bool centre) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, centre ? x - e.x_advance / 2 : x, y);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

void DollContactSheet::Write(const std::filesystem::path& file, const DollRig& rig,
                             const DollArtSet& art, const std::vector<Surface>& previews,
                             const std::vector<Look>& looks) {
    const int columns = kWidth / kCell;
    // Rows: one header plus the preview rows of every category.
    std::vector<int> categories;
    // A category is added whenever it differs from the previous entry's, so the page keeps the
    // order of art.previews and needs each category in one unbroken run.
    for (const auto& p : art.previews) {
        if (categories.empty() || categories.back() != p.category) {
            categories.push_back(p.category);
        }
    }
    int gridHeight = 0;
    for (int cat : categories) {
        const auto n = std::count_if(art.previews.begin(), art.previews.end(),
                                     [&](const auto& p) { return p.category == cat; });
        // The division rounds up so that a part-filled row gets its space: with 20 columns, 41
        // previews need 3 rows, or 30 + 3 * 138 = 444 pixels with the heading.
        gridHeight += 30 + static_cast<int>((n + columns - 1) / columns) * (kCell + kLabel);
    }
    const int height = 60 + kDollH + 40 + gridHeight + 20;
    Surface sheet = MakeSurface(kWidth, height);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.99, 0.96, 0.97);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.35, 0.2, 0.3);
    Label(cr, 20, 40, rig.Name() + " — looks rendered from the skeleton, then every catalogue item",
          26, false);

    // Looks side by side.
    DollRenderer renderer(rig);
    // The max keeps an empty list of looks from dividing by zero.
    const double lookW = static_cast<double>(kWidth) / std::max<size_t>(1, looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
        double box[4];
        renderer.Extent(looks[i].skins, box);
        // The smaller factor lets the look fit both ways: a 400 by 1000 box in a 600 wide column
        // gives 0.72 by height and 1.45 by width, so 0.72 is used.
        const double f =
            std::min((kDollH - 40) / (box[3] - box[1]), (lookW - 20) / (box[2] - box[0]));
        cairo_save(cr);
        cairo_translate(cr, lookW * (static_cast<double>(i) + 0.5), 60 + kDollH - 30);
        cairo_scale(cr, f, f);
        // Cairo applies the last transform first: the bottom centre of the box goes to the origin,
        // is scaled there, and then lands on the column's centre line, 30 pixels above the title's
        // baseline.
        cairo_translate(cr, -(box[0] + box[2]) / 2, -box[3]);
        renderer.Draw(cr, looks[i].skins);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.35, 0.2, 0.3);
        Label(cr, lookW * (static_cast<double>(i) + 0.5), 60 + kDollH, looks[i].title, 18, true);
    }

    int y = 60 + kDollH + 40;
    // Runs on through all categories without a reset; each inner loop stops where the next
    // category begins.
    size_t index = 0;
    for (int cat : categories) {
        cairo_set_source_rgb(cr, 0.55, 0.25, 0.45);
        Label(cr, 20, y + 22, DollCatalogue::Folder(cat), 20, false);
        y += 30;
        int col = 0;
        for (; index < art.previews.size() && art.previews[index].category == cat; ++index) {
            const double x = col * kCell;
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_rectangle(cr, x + 4, y + 2, kCell - 8, kCell - 4);
            cairo_fill(cr);
            cairo_surface_t* img = previews[index].get();
            // Fitted by width alone: a picture 220 pixels wide is halved to the 110 that the cell
            // allows.
            const double s = (kCell - 10.0) / cairo_image_surface_get_width(img);
            cairo_save(cr);
            cairo_translate(cr, x + 5, y + 3);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            const std::string& path = art.previews[index].sprite;
            cairo_set_source_rgb(cr, 0.3, 0.25, 0.3);
            // Without a slash, rfind returns npos, and adding 1 wraps to 0, so the whole path
            // becomes the label.
            Label(cr, x + kCell / 2.0, y + kCell + 12, path.substr(path.rfind('/') + 1), 11, true);
            if (++col == columns) {
                col = 0;
                y += kCell + kLabel;
            }
        }
        // A full last row has already moved y on inside the loop; only a part-filled one still has
        // to.
        if (col) {
            y += kCell + kLabel;
        }
    }
    cairo_destroy(cr);
    WritePng(sheet.get(), file);
}

void DollContactSheet::WriteLooks(const std::filesystem::path& file, const DollRig& rig,
                                  const std::vector<Look>& looks, int perRow, int height,
                                  const double* crop) {
    DollRenderer renderer(rig);
    // With a crop the cell takes the crop's proportions; otherwise it is 9:16, so a height of 480
    // gives 270.
    const int cellW = crop ? static_cast<int>(height * (crop[2] - crop[0]) / (crop[3] - crop[1]))
                           : height * 9 / 16;
    const int rows = static_cast<int>((looks.size() + perRow - 1) / perRow);
    Surface s = MakeSurface(cellW * perRow, (height + 24) * rows);
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, 0.99, 0.96, 0.97);
    cairo_paint(cr);
    for (size_t i = 0; i < looks.size(); ++i) {
        const double x0 = static_cast<double>(i % perRow) * cellW;
        // With 4 per row, look 5 lands in row 1, column 1; the extra 24 pixels of each row hold
        // the title.
        const double y0 = std::floor(static_cast<double>(i) / perRow) * (height + 24);
        double box[4];
        renderer.Extent(looks[i].skins, box);
        if (crop) {
            std::copy(crop, crop + 4, box);
        }
        const double f =
            std::min((height - 10) / (box[3] - box[1]), (cellW - 8) / (box[2] - box[0]));
        cairo_save(cr);
        // A cropped doll is drawn whole, so the clip keeps the rest of it out of the neighbouring
        // cells and the title.
        cairo_rectangle(cr, x0, y0, cellW, height);
        cairo_clip(cr);
        cairo_translate(cr, x0 + cellW / 2.0, y0 + height - 4);
        cairo_scale(cr, f, f);
        cairo_translate(cr, -(box[0] + box[2]) / 2, -box[3]);
        renderer.Draw(cr, looks[i].skins, looks[i].animation, looks[i].time);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.35, 0.2, 0.3);
        Label(cr, x0 + cellW / 2.0, y0 + height + 16, looks[i].title, 14, true);
    }
    cairo_destroy(cr);
    WritePng(s.get(), file);
}

// Draws the skins without passing the look's animation and time on; WriteLooks does pass them.
void DollContactSheet::WriteLook(const std::filesystem::path& file, const DollRig& rig,
                                 const Look& look, int height) {
    DollRenderer renderer(rig);
    double box[4];
    renderer.Extent(look.skins, box);
    // The height sets the scale and the width follows: a 500 by 1000 box at height 840 gives 0.8
    // and a page 440 wide, with a 20 pixel margin on every side.
    const double f = (height - 40.0) / (box[3] - box[1]);
    const int width = static_cast<int>(std::ceil((box[2] - box[0]) * f + 40));
    Surface s = MakeSurface(width, height);
    cairo_t* cr = cairo_create(s.get());
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.96);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.92, 1.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_translate(cr, 20, 20);
    cairo_scale(cr, f, f);
    cairo_translate(cr, -box[0], -box[1]);
    renderer.Draw(cr, look.skins);
    cairo_destroy(cr);
    WritePng(s.get(), file);
}

}  // namespace contentgen
