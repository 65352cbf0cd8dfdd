/*
 * Builds two dolls at once, one on a second thread and one on the calling thread, then prints
 * their combined page sizes and the time taken. For each doll, a catalogue and an anatomy fill one
 * art set, which the builder turns into rig skins and preview pictures. The previews go into a
 * sprite atlas and the rig is written with its animations. The same rig, art and previews then
 * feed the review sheets, so they must stay intact until the end of the build.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "tools/contentgen/Context.h"
#include "tools/contentgen/DollAnimations.h"
#include "tools/contentgen/DollArt.h"
#include "tools/contentgen/DollBuilder.h"
#include "tools/contentgen/DollContactSheet.h"
#include "tools/contentgen/DollLayout.h"
#include "tools/contentgen/DollLook.h"
#include "tools/contentgen/DollRandom.h"
#include "tools/contentgen/DollRenderer.h"

namespace contentgen {

namespace {

// Nearly the item tile (180): the preview is shown at its own size in the tile's middle.
constexpr int kPreviewSize = 168;

// A random look for the review sheet: every must-have category and some of the others, rarely
// the ones that hide the face.
DollLook RandomLook(const DollCatalogue& c, DollRandom& rng) {
    DollLook look = DollLook::Default(c);
    for (int cat = 0; cat < DollCatalogue::kCategories; ++cat) {
        // A first code of 0 marks a category that can be left off, stored as -1. Required
        // categories skip the rng.Unit() draw, so making one optional also changes the random
        // values that later categories receive.
        const bool optional = c.first[cat] == 0;
        const double wear = (cat == kMask || cat == kBlindfold)  ? 0.12
                            : (cat == kGlasses || cat == kWings) ? 0.3
                                                                 : 0.45;
        if (optional && rng.Unit() >= wear) {
            look.codes[cat] = -1;
            continue;
        }
        // Code 0 itself is not drawn: with first 0 and last 12 the range is 1 to 12, and at a wear
        // of 0.45 about 55 looks in 100 have already taken -1 above.
        look.codes[cat] = rng.Int(std::max(1, c.first[cat]), c.last[cat]);
    }
    return look;
}

// The skin-tone previews show a face: the default eyes, brows, nose and mouth over the tone.
void AddFacesToTonePreviews(DollArtSet& art, const DollCatalogue& c) {
    DollLook look = DollLook::Default(c);
    std::vector<DollArtSet::Layer> face;
    for (const std::string& name : look.Skins(c)) {
        if (name.rfind("Skin/", 0) == 0 || name.rfind("Outfit/", 0) == 0 ||
            name.find("Hair/") != std::string::npos) {
            continue;
        }
        for (const auto& skin : art.skins) {
            if (skin.name == name) {
                face.insert(face.end(), skin.layers.begin(), skin.layers.end());
            }
        }
    }
    for (auto& p : art.previews) {
        if (p.category == kSkin) {
            p.layers.insert(p.layers.end(), face.begin(), face.end());
        }
    }
}

struct DollStats {
    size_t skeletonBytes = 0, previewBytes = 0;
};

// Pages of an earlier build that packed into more pages must not linger beside the new ones.
void RemoveOldOutput(const Context& ctx, const std::string& word) {
    std::filesystem::remove_all(ctx.outDir / "Skeleton" / word);
    const std::filesystem::path previews = ctx.outDir / "ItemDoll3" / word;
    // Iterating a missing folder would throw, so a first build returns here.
    if (!std::filesystem::is_directory(previews)) {
        return;
    }
    const std::string stem = "DollItems" + word;
    // Collected before deleting, because it is unspecified whether a directory walk notices files
    // removed under it.
    std::vector<std::filesystem::path> old;
    for (const auto& entry : std::filesystem::directory_iterator(previews)) {
        if (entry.path().filename().string().rfind(stem, 0) == 0) {
            old.push_back(entry.path());
        }
    }
    for (const auto& p : old) {
        std::filesystem::remove(p);
    }
}

DollStats BuildDoll(const Context& ctx, const DollAnatomy& a, int threads) {
    // Loaded before the clean-up, so if loading throws, the old output is still in place.
    const DollCatalogue c = DollCatalogue::Load(ctx.tablesDir / "Catalogue.json", a.word);
    RemoveOldOutput(ctx, a.word);
    DollArtSet art;
    dollart::AddBody(art, a, c);
    dollart::AddFace(art, a, c);
    dollart::AddHair(art, a, c);
    dollart::AddHands(art, a, c);
    dollart::AddOutfits(art, a, c);
    dollart::AddAccessories(art, a, c);
    dollart::AddWings(art, a, c);
    // Has to follow the Add calls, since it copies face layers out of art.skins into entries
    // already in art.previews.
    AddFacesToTonePreviews(art, c);

    DollRig rig(a.word);
    DollLayout::Build(rig, a);
    DollBuilder builder(a, rig, threads);
    builder.BuildSkins(art);
    std::vector<Surface> previews = builder.BuildPreviews(art, kPreviewSize);

    DollStats stats;
    {
        AtlasBuilder atlas(2048);
        // Preview i belongs to art.previews[i]. The atlas takes over the surface it is handed, so
        // it gets a copy; the originals are needed again by the contact sheet at the end.
        for (size_t i = 0; i < previews.size(); ++i) {
            cairo_surface_t* src = previews[i].get();
            Surface copy = MakeSurface(kPreviewSize, kPreviewSize);
            cairo_t* cr = cairo_create(copy.get());
            cairo_set_source_surface(cr, src, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
            atlas.Add({art.previews[i].sprite, std::move(copy)});
        }
        atlas.WriteSpriteAtlas(ctx.outDir / "ItemDoll3" / a.word, "DollItems" + a.word);
        for (auto [w, h] : atlas.PageSizes()) {
            // Raw pixels at 4 bytes each, not file size: a 2048 by 2048 page counts as 16 MB.
            stats.previewBytes += static_cast<size_t>(w) * h * 4;
        }
    }

    std::vector<DollContactSheet::Look> looks;
    looks.push_back({"default", DollLook::Default(c).Skins(c)});
    DollRandom rng(a.girl ? 11 : 23);
    for (int i = 1; i <= 5; ++i) {
        looks.push_back({"random " + std::to_string(i), RandomLook(c, rng).Skins(c)});
    }

    DollRenderer renderer(rig);
    double bounds[4];
    renderer.Extent(looks[0].skins, bounds);
    const nlohmann::ordered_json animations = DollAnimations::Build(a);
    stats.skeletonBytes = rig.Write(ctx.outDir / "Skeleton" / a.word, animations, bounds);
    // Poses of both animations, to check the rig moves as one piece.
    std::vector<DollContactSheet::Look> poses;
    for (const auto& [name, times] : std::vector<std::pair<std::string, std::vector<double>>>{
             {"Idle", {0.0, 1.5, 1.83, 1.88, 4.5}}, {"Touch", {0.12, 0.32, 0.36, 0.6, 0.9}}}) {
        for (double t : times) {
            char title[48];
            std::snprintf(title, sizeof title, "%s %.2f s", name.c_str(), t);
            // The entry keeps a pointer into animations, which therefore has to outlive the
            // WriteLooks call. Each name in the list must be a key of that object, as a const JSON
            // object cannot add a missing one.
            poses.push_back({title, looks[0].skins, &animations[name], t});
        }
    }
    DollContactSheet::WriteLooks(ctx.reviewDir / ("Poses" + a.word + ".png"), rig, poses, 10, 700);
    std::vector<DollContactSheet::Look> outfits;
    for (int code = c.first[kOutfit]; code <= c.last[kOutfit]; ++code) {
        DollLook look = DollLook::Default(c);
        look.codes[kOutfit] = code;
        outfits.push_back({"Outfit" + DollCatalogue::Two(code), look.Skins(c)});
    }
    DollContactSheet::WriteLooks(ctx.reviewDir / ("Outfits" + a.word + ".png"), rig, outfits, 10,
                                 560);
    // Every head, neck and hand item worn with the default look, head and shoulders.
    std::vector<DollContactSheet::Look> items;
    for (int cat : {kFrontHair, kBackHair, kEye, kEyebrow, kMouth, kCheeks, kNecklace, kChoker,
                    kMask, kEarring, kBlindfold, kGlasses, kHeaddress, kWings, kLeftHand}) {
        for (int code = std::max(1, c.first[cat]); code <= c.last[cat]; ++code) {
            DollLook look = DollLook::Default(c);
            look.codes[cat] = code;
            // Hands are shown as a pair with one code, so only the left hand is in the list above.
            // A back hair likewise brings the front hair of the same number.
            if (cat == kLeftHand) {
                look.codes[kRightHand] = code;
            }
            if (cat == kBackHair) {
                look.codes[kFrontHair] = code;
            }
            items.push_back({DollCatalogue::Folder(cat) + DollCatalogue::Two(code), look.Skins(c)});
        }
    }
    const double top = a.headCy - a.craniumRy;
    const double crop[4] = {-340, top - 160, 340, a.hipY + 200};
    DollContactSheet::WriteLooks(ctx.reviewDir / ("Items" + a.word + ".png"), rig, items, 16, 300,
                                 crop);
    DollContactSheet::WriteLook(ctx.reviewDir / ("Doll" + a.word + ".png"), rig, looks[0], 1400);
    DollContactSheet::Write(ctx.reviewDir / ("ContactSheet" + a.word + ".png"), rig, art, previews,
                            looks);
    return stats;
}

}  // namespace

void GenerateDolls(const Context& ctx) {
    const auto start = std::chrono::steady_clock::now();
    // Half the hardware threads per doll, as two builds run together, kept within 1 to 4: 6 gives
    // 3, 16 gives 4, and an unknown count, reported as 0, gives 1.
    const int threads =
        static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
    DollStats girl, boy;
    std::exception_ptr boyError;
    std::thread boyThread([&] {
        // An exception leaving a thread's function would end the whole program, so it is carried
        // over to the calling thread.
        try {
            boy = BuildDoll(ctx, DollAnatomy::Boy(), threads);
        } catch (...) {
            boyError = std::current_exception();
        }
    });
    std::exception_ptr girlError;
    // Caught here so that the join below is always reached; destroying a thread that is still
    // joinable would also end the program.
    try {
        girl = BuildDoll(ctx, DollAnatomy::Girl(), threads);
    } catch (...) {
        girlError = std::current_exception();
    }
    // boy and boyError may be read only after this join. If both builds failed, the girl's
    // exception is thrown and the boy's is dropped.
    boyThread.join();
    if (girlError) {
        std::rethrow_exception(girlError);
    }
    if (boyError) {
        std::rethrow_exception(boyError);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double mb = 1.0 / (1024.0 * 1024.0);
    std::printf("dolls: skeleton pages %.1f MB, preview pages %.1f MB, %.1f s\n",
                (girl.skeletonBytes + boy.skeletonBytes) * mb,
                (girl.previewBytes + boy.previewBytes) * mb, seconds);
}

}  // namespace contentgen
