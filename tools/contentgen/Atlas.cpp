/*
 * Packs cairo pictures onto shared PNG pages and records where each one landed in a JSON manifest.
 * Entries gather through Add; WritePages sorts, places and draws them, and WriteSpriteAtlas calls
 * it before turning the placements and page sizes into the manifest. Placements are indexed in the
 * order of adding, not of packing, so they line up with the entries. Writing does not empty the
 * builder: a second write packs the same entries again.
 */
#include "tools/contentgen/Atlas.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <stdexcept>

#include "tools/contentgen/TexturePage.h"

namespace contentgen {

Surface MakeSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

void WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void AtlasBuilder::Add(AtlasEntry entry) {
    _entries.push_back(std::move(entry));
}

std::vector<Placement> AtlasBuilder::WritePages(const std::filesystem::path& dir,
                                                const std::string& stem) {
    constexpr int kGap = 2;
    // Sorting indices instead of the entries keeps the order of adding intact for the returned
    // placements.
    std::vector<size_t> order(_entries.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, the picture that opens a row also sets its height, so later ones in
    // that row cannot overrun the page bottom.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int ha = cairo_image_surface_get_height(_entries[a].image.get());
        const int hb = cairo_image_surface_get_height(_entries[b].image.get());
        if (ha != hb) return ha > hb;
        return _entries[a].name < _entries[b].name;
    });

    // Shelf packing: rows of pictures, a new page when a row no longer fits.
    std::vector<Placement> placements(_entries.size());
    // x and y are the next free corner and shelf is the current row's height. Page 0 exists from
    // the start, so an empty builder still writes one blank page 64 pixels high.
    int page = 0, x = kGap, y = kGap, shelf = 0;
    std::vector<int> pageHeights(1, 0);
    for (size_t idx : order) {
        cairo_surface_t* s = _entries[idx].image.get();
        const int w = cairo_image_surface_get_width(s);
        const int h = cairo_image_surface_get_height(s);
        // Both gaps count, so a 2048 page takes pictures up to 2044 pixels a side. Throwing here
        // happens before any page is drawn.
        if (w + 2 * kGap > _pageSize || h + 2 * kGap > _pageSize) {
            throw std::runtime_error("picture too large for an atlas page: " + _entries[idx].name);
        }
        // The row wraps before the page test, which needs the new y. On a 2048 page, twelve
        // pictures 160 wide fit; the thirteenth would start at x 1946 and end past the edge, so it
        // moves to x 2, y 164.
        if (x + w + kGap > _pageSize) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        if (y + h + kGap > _pageSize) {
            ++page;
            pageHeights.push_back(0);
            x = kGap;
            y = kGap;
            shelf = 0;
        }
        placements[idx] = {page, x, y, w, h};
        x += w + kGap;
        shelf = std::max(shelf, h);
        pageHeights[page] = std::max(pageHeights[page], y + h + kGap);
    }

    _pageSizes.clear();
    // A used height of 420 becomes 448, the next multiple of 64, unless the page size caps it.
    for (int p = 0; p <= page; ++p) {
        // The last row decides the page height, rounded up to keep textures tidy.
        const int height = std::min(_pageSize, (pageHeights[p] + 63) / 64 * 64);
        const int width = _pageSize;
        Surface pageSurface = MakeSurface(width, std::max(height, 64));
        cairo_t* cr = cairo_create(pageSurface.get());
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (placements[i].page != p) continue;
            cairo_set_source_surface(cr, _entries[i].image.get(), placements[i].x, placements[i].y);
            cairo_rectangle(cr, placements[i].x, placements[i].y, placements[i].w, placements[i].h);
            cairo_fill(cr);
        }
        cairo_destroy(cr);
        WritePicture(pageSurface.get(), dir / (stem + "_" + std::to_string(p) + ".png"));
        _pageSizes.emplace_back(width, std::max(height, 64));
    }
    return placements;
}

void AtlasBuilder::WriteSpriteAtlas(const std::filesystem::path& dir, const std::string& stem) {
    // This call has to come first: it also refills _pageSizes, which the page list below counts.
    const std::vector<Placement> placements = WritePages(dir, stem);
    nlohmann::ordered_json manifest;
    manifest["pages"] = nlohmann::ordered_json::array();
    for (size_t p = 0; p < _pageSizes.size(); ++p) {
        manifest["pages"].push_back(stem + "_" + std::to_string(p) + ".png");
    }
    // The reference points into the manifest, so adding another top-level key while it is in use
    // could leave it dangling.
    auto& sprites = manifest["sprites"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < _entries.size(); ++i) {
        const AtlasEntry& e = _entries[i];
        const Placement& pl = placements[i];
        nlohmann::ordered_json s = {{"path", e.name},     {"page", pl.page},   {"x", pl.x},
                                    {"y", pl.y},          {"w", pl.w},         {"h", pl.h},
                                    {"pivotX", e.pivotX}, {"pivotY", e.pivotY}};
        if (e.border[0] || e.border[1] || e.border[2] || e.border[3]) {
            s["border"] = {e.border[0], e.border[1], e.border[2], e.border[3]};
        }
        sprites.push_back(std::move(s));
    }
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / (stem + ".atlas.json"));
    out << manifest.dump(1);
    // A file that failed to open is caught here too, as the stream stays in its failed state.
    if (!out) throw std::runtime_error("cannot write atlas manifest " + stem);
}

}  // namespace contentgen
