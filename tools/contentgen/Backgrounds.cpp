/*
 * Paints the game's backgrounds at half size, along with their item previews and a contact sheet.
 * Number ranges from the catalogue drive the four layer categories: both dolls' ranges are merged
 * so a shared picture is painted once, then each doll gets its own previews, packed into one
 * common atlas. Battle scenes and Christmas pictures follow and do not depend on the catalogue.
 * Reduced copies gather in a second builder that is never packed and only feeds the contact sheet.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/contentgen/BgPatterns.h"
#include "tools/contentgen/BgScenery.h"
#include "tools/contentgen/BgShapes.h"
#include "tools/contentgen/Context.h"
#include "tools/contentgen/OutputFolders.h"
#include "tools/contentgen/TexturePage.h"
#include "tools/contentgen/UiContactSheet.h"
#include "tools/contentgen/UiNames.h"
#include "tools/contentgen/UiPaint.h"

namespace contentgen {
namespace {

using namespace paint;

// Full-screen pictures are painted at half the canvas's reference size and stretched over it:
// the soft painted style survives the stretch, and a layer costs 2 MB of texture, not 8 MB.
constexpr int kPictureW = 540;
constexpr int kPictureH = 960;
// Edge of the square item previews, in pixels.
constexpr int kPreview = 160;

enum class Layer { Scenery, Plain, Pattern, Gradient };

struct LayerInfo {
    Layer layer;
    const char* folder;  // the category's folder name, also the picture name's stem
    const char* key;     // the category's name in the catalogue table
};

// Categories are generated in this order. A new one needs a row here and a case in both PaintLayer
// and Preview.
constexpr LayerInfo kLayers[] = {{Layer::Scenery, "Scenery", "SCENERY"},
                                 {Layer::Plain, "Plain", "PLAIN"},
                                 {Layer::Pattern, "Pattern", "PATTERN"},
                                 {Layer::Gradient, "Gradient", "GRADIENT"}};

// The default runs from 0 to -1, so loops over a rejected range simply do nothing.
struct Range {
    int first = 0, last = -1;  // empty when last < first
};

// Reads [first, last] of a background category for one doll; bad entries are reported and
// give an empty range.
Range ReadRange(const nlohmann::json& catalogue, const char* doll, const char* key) {
    const auto d = catalogue.find(doll);
    if (d == catalogue.end() || !d->is_object()) {
        std::fprintf(stderr, "contentgen: the catalogue has no %s entry.\n", doll);
        return {};
    }
    const auto r = d->find(key);
    // The order of these tests matters: the elements may only be indexed once the value is known
    // to be an array of two.
    if (r == d->end() || !r->is_array() || r->size() != 2 || !(*r)[0].is_number_integer() ||
        !(*r)[1].is_number_integer()) {
        std::fprintf(stderr, "contentgen: %s %s is not a [first, last] pair; skipped.\n", doll,
                     key);
        return {};
    }
    const int first = (*r)[0].get<int>(), last = (*r)[1].get<int>();
    // The upper limit also protects GenerateBackgrounds, which keeps its pictures in 100 slots
    // indexed by number. Zero is allowed because it stands for the "none" item.
    if (first < 0 || last > 99 || first > last) {
        std::fprintf(stderr, "contentgen: %s %s range [%d, %d] is outside 00..99; skipped.\n", doll,
                     key, first, last);
        return {};
    }
    return {first, last};
}

// Paints one numbered picture in reference coordinates. Numbers start at 1; the caller filters out
// 0. Sceneries wrap around: if there were 6 scenes, number 7 would show the first again under the
// evening wash, and number 13 would show it with that same single wash.
void PaintLayer(cairo_t* cr, Layer layer, int number) {
    switch (layer) {
        case Layer::Scenery: {
            const auto& scenes = bg::Sceneries();
            const bg::Scene& scene = scenes[(number - 1) % scenes.size()];
            // Sceneries pass 1001 to 1099 here, while battles count from 5000 and the Christmas
            // pictures from 7000.
            bg::PaintScene(cr, scene, 1000 + static_cast<uint64_t>(number));
            if (number > static_cast<int>(scenes.size())) {
                // A second round of the same scene gets a warm evening wash.
                Rgba::Hex(0xff9fc0, 0.18).Apply(cr);
                cairo_paint(cr);
            }
            break;
        }
        case Layer::Plain:
            bg::PaintPlain(cr, number);
            break;
        case Layer::Pattern:
            bg::PaintPattern(cr, number);
            break;
        case Layer::Gradient:
            bg::PaintGradient(cr, number);
            break;
    }
}

// Lets the painters work in reference units, whatever the pixel size. The divisions rely on bg::kW
// and bg::kH being floating point; with integers, a scale below one would truncate to 0.
Surface Picture(const std::function<void(cairo_t*)>& paintReference) {
    return Render(kPictureW, kPictureH, [&](cairo_t* cr) {
        cairo_scale(cr, kPictureW / bg::kW, kPictureH / bg::kH);
        paintReference(cr);
    });
}

// Limits drawing to the rounded tile until FinishThumb lifts the clip. Preview sets it before its
// save, so the restore there leaves it in place.
void ClipThumb(cairo_t* cr) {
    RoundedRect(cr, 2, 2, kPreview - 4, kPreview - 4, 28);
    cairo_clip(cr);
}

// Expects an unscaled context, since its sizes are preview pixels. The clip must go first: the
// outer line is centred 2 pixels in and 1.5 wide, so it covers 1.25 to 2.75 and would lose its
// outer half. It is drawn after the white rim, which covers 2 to 6, so it stays visible where they
// overlap.
void FinishThumb(cairo_t* cr) {
    cairo_reset_clip(cr);
    RoundedRect(cr, 4, 4, kPreview - 8, kPreview - 8, 26);
    palette::kWhite.WithAlpha(0.9).Apply(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    RoundedRect(cr, 2, 2, kPreview - 4, kPreview - 4, 28);
    Rgba::Hex(0xd9b8d0).Apply(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

Surface NonePreview() {
    return Render(kPreview, kPreview, [](cairo_t* cr) {
        ClipThumb(cr);
        VerticalGradient(cr, 0, kPreview, Rgba::Hex(0xfffaf4), Rgba::Hex(0xf6eaf2));
        cairo_paint(cr);
        const double c = kPreview / 2.0, r = 40;
        LineSticker(
            cr,
            [&](cairo_t* t) {
                // Starting a new sub-path keeps the arc from being joined by a line to any earlier
                // point. The slash then runs from (52, 108) to (108, 52), about 39.6 from the
                // centre each way, so it just meets the ring of radius 40.
                cairo_new_sub_path(t);
                cairo_arc(t, c, c, r, 0, 2 * kPi);
                cairo_move_to(t, c - r * 0.7, c + r * 0.7);
                cairo_line_to(t, c + r * 0.7, c - r * 0.7);
            },
            11, Rgba::Hex(0xe0a8cc), 2.5, 4, false);
        FinishThumb(cr);
    });
}

// Only Scenery reads the finished picture; the other layers are painted afresh to suit the small
// square, so their picture argument goes unused.
Surface Preview(Layer layer, int number, cairo_surface_t* picture) {
    return Render(kPreview, kPreview, [&](cairo_t* cr) {
        ClipThumb(cr);
        // The pictures scale the context; the frame drawn after them is in preview pixels.
        cairo_save(cr);
        switch (layer) {
            case Layer::Scenery:
                DrawCover(cr, picture, 0, 0, kPreview, kPreview, 0.42);
                break;
            case Layer::Plain: {
                bg::PlainColor(number).Apply(cr);
                cairo_paint(cr);
                Gloss(
                    cr, [](cairo_t* t) { RoundedRect(t, 0, 0, kPreview, kPreview, 28); }, 0.35);
                break;
            }
            case Layer::Pattern: {
                // Motifs are mostly white, so show them on a soft tint at a readable scale.
                VerticalGradient(cr, 0, kPreview, Rgba::Hex(0xe9d4f6), Rgba::Hex(0xf6c8de));
                cairo_paint(cr);
                // At this scale the tile shows roughly the top left 444 reference units each way
                // instead of the whole picture.
                cairo_scale(cr, 0.36, 0.36);
                bg::PaintPattern(cr, number);
                break;
            }
            case Layer::Gradient: {
                palette::kWhite.Apply(cr);
                cairo_paint(cr);
                // Width and height scale separately, squeezing the full portrait area into the
                // square so that no part of the gradient is cut off.
                cairo_scale(cr, kPreview / bg::kW, kPreview / bg::kH);
                bg::PaintGradient(cr, number);
                break;
            }
        }
        cairo_restore(cr);
        FinishThumb(cr);
    });
}

// A quarter of the picture size each way, 540x960 to 135x240, so the proportions match.
Surface Thumbnail(cairo_surface_t* picture) {
    return Render(135, 240, [&](cairo_t* cr) { DrawCover(cr, picture, 0, 0, 135, 240); });
}

}  // namespace

void GenerateBackgrounds(const Context& ctx) {
    nlohmann::json catalogue;
    {
        std::ifstream in(ctx.tablesDir / "Catalogue.json");
        // With exceptions turned off, a missing file or broken JSON comes back as a discarded
        // value, which the next test catches.
        catalogue = nlohmann::json::parse(in, nullptr, false);
    }
    if (catalogue.is_discarded() || !catalogue.is_object()) {
        std::fprintf(stderr,
                     "contentgen: Catalogue.json is missing or not JSON; no backgrounds.\n");
        // Going on with an empty object means each category reports its missing dolls and yields
        // nothing, while the battle and Christmas pictures are still painted.
        catalogue = nlohmann::json::object();
    }

    ResetFolder(ctx.outDir / "Background");
    ResetFolder(ctx.outDir / "Battle" / "Background");
    RemoveAtlas(ctx.outDir / "ItemDoll3", "PreviewBackground");  // the dolls share the folder
    AtlasBuilder previews;
    AtlasBuilder review;
    for (const LayerInfo& info : kLayers) {
        // Girl comes first and Boy second, matching the dolls array below; d indexes both.
        const Range ranges[] = {ReadRange(catalogue, "Girl", info.key),
                                ReadRange(catalogue, "Boy", info.key)};
        // The set merges overlaps: Girl 0 to 5 and Boy 3 to 8 give 1 to 8, each painted once.
        // Starting at 1 leaves out the "none" item.
        std::set<int> numbers;
        for (const Range& r : ranges)
            for (int n = std::max(1, r.first); n <= r.last; ++n) numbers.insert(n);
        // Slots for numbers in neither range stay null. They are never read, because the preview
        // loop covers only those same ranges.
        std::vector<Surface> pictures(100);
        for (int n : numbers) {
            pictures[n] = Picture([&](cairo_t* cr) { PaintLayer(cr, info.layer, n); });
            const std::string name = std::string(info.folder) + TwoDigits(n);
            WritePicture(pictures[n].get(),
                         ctx.outDir / "Background" / info.folder / (name + ".png"));
            review.Add({"Background/" + std::string(info.folder) + "/" + name,
                        Thumbnail(pictures[n].get())});
        }
        // Item 00 is the category's "none" choice: it has a preview but no picture.
        const char* dolls[] = {"Girl", "Boy"};
        for (int d = 0; d < 2; ++d) {
            for (int n = ranges[d].first; n <= ranges[d].last; ++n) {
                // For the girl's plain backgrounds this gives ItemDoll3/Girl/Plain/GirlPlain plus
                // the number. The folder is part of the sprite's name even though the atlas itself
                // is written inside ItemDoll3.
                const std::string path = std::string("ItemDoll3/") + dolls[d] + "/" + info.folder +
                                         "/" + dolls[d] + info.folder + TwoDigits(n);
                Surface s = n == 0 ? NonePreview() : Preview(info.layer, n, pictures[n].get());
                // Only the girl's previews go on the contact sheet. The pixels are copied because
                // a Surface has a single owner and s is moved into the atlas just after, so this
                // must stay ahead of that move.
                if (d == 0)
                    review.Add({path, Render(kPreview, kPreview, [&](cairo_t* cr) {
                                    cairo_set_source_surface(cr, s.get(), 0, 0);
                                    cairo_paint(cr);
                                })});
                previews.Add({path, std::move(s)});
            }
        }
    }
    // Written once after the loop, so that the categories and dolls share pages and a single
    // manifest.
    previews.WriteSpriteAtlas(ctx.outDir / "ItemDoll3", "PreviewBackground");

    const auto& battles = bg::BattleScenes();
    for (size_t i = 0; i < battles.size(); ++i) {
        // Battle numbers start at 0, unlike the layer pictures. The glow is painted after the
        // scene so that it lies on top of it.
        Surface s = Picture([&](cairo_t* cr) {
            bg::PaintScene(cr, battles[i], 5000 + i);
            // The couple stands in a pool of soft light in every battle.
            bg::FloorGlow(cr, 1640, Rgba::Hex(0xffffff, 0.35));
        });
        const std::string name = "BattleBg" + TwoDigits(static_cast<int>(i));
        WritePicture(s.get(), ctx.outDir / "Battle" / "Background" / (name + ".png"));
        review.Add({"Battle/Background/" + name, Thumbnail(s.get())});
    }
    // The Christmas look's own pictures, loose like the sceneries and shown in place of home's
    // scenery, the studio's layers and the photo frame's plain backdrop while it is on.
    const struct {
        // Becomes the file name and the contact sheet label. The home and photo rows share one
        // painter and differ in their names and the scene's last field.
        const char* name;
        bg::Scene scene;
    } seasonal[] = {{"WinterHome", {"Winter home", bg::PaintWinterHome, false}},
                    {"WinterPhoto", {"Winter photo", bg::PaintWinterHome, true}},
                    {"WinterStudio", {"Winter studio", bg::PaintWinterStudio, false}}};
    for (size_t i = 0; i < std::size(seasonal); ++i) {
        Surface s = Picture([&](cairo_t* cr) { bg::PaintScene(cr, seasonal[i].scene, 7000 + i); });
        WritePicture(s.get(), ctx.outDir / "Background" / "Christmas" /
                                  (std::string(seasonal[i].name) + ".png"));
        review.Add({std::string("Background/Christmas/") + seasonal[i].name, Thumbnail(s.get())});
    }
    // Comes last because the sheet needs the entries added by each section above.
    WritePng(ContactSheet("Backgrounds (pictures at 540x960, shown reduced) and previews",
                          {&review}, 250, 8)
                 .get(),
             ctx.reviewDir / "ContactSheetBackgrounds.png");
}

}  // namespace contentgen
