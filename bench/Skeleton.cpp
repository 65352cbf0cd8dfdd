// Skeleton runtime costs that run on every outfit change and every frame of a doll.
//
// A synthetic doll-sized skeleton (48 bones, 60 slots, 23 categories × 20 items) stands in for
// the generated dolls; when the build's content has Skeleton/Girl/Girl.json it is measured too.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

using engine::AnimationState;
using engine::Skeleton;
using engine::SkeletonData;
using engine::SkeletonQuad;
using engine::Skin;

// The root counts as one of the 48 bones, and 23 categories of 20 items make 460 item skins.
constexpr int kBones = 48;
constexpr int kSlots = 60;
constexpr int kCategories = 23;
constexpr int kItemsPerCategory = 20;
// One skin for each of the 23 categories, then a second one for the first 22 of them.
constexpr int kComposedSkins = 45;

// Built with snprintf: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string here.
std::string Numbered(const char* prefix, int n, bool twoDigits = false) {
    // snprintf cuts a longer name at 63 characters instead of running past the buffer.
    char text[64];
    // Two digits are a minimum width: 7 becomes 07, while 123 would keep all three digits. An
    // empty prefix gives the bare number.
    std::snprintf(text, sizeof text, twoDigits ? "%s%02d" : "%s%d", prefix, n);
    return text;
}

std::string CategoryName(int category) {
    return Numbered("Category", category, true);
}

// Category 3, item 7 gives Category03/GirlCategory0307. The JSON builder and OutfitSkinNames both
// take the name from here, so the lookups match the skins that were written.
std::string ItemSkinName(int category, int item) {
    return CategoryName(category) + "/Girl" + CategoryName(category) + Numbered("", item, true);
}

// Deterministic: the same text every run.
std::string SyntheticSkeletonJson() {
    using Json = nlohmann::json;
    // The generator's sequence is fixed by the standard, and the values below are taken with a
    // plain remainder, since the standard distributions may differ between libraries. An extra
    // draw anywhere shifts every later bone and slot.
    std::mt19937 random(20240611);
    Json root = {{"name", "Synthetic"}};

    Json bones = Json::array();
    bones.push_back({{"name", "root"}});
    for (int i = 1; i < kBones; ++i) {
        // Bones 1 to 3 form a chain below the root. Each later bone picks a parent with a lower
        // index, so parents come before their children in the array and no cycle can arise.
        const int parent = i < 4 ? i - 1 : static_cast<int>(random() % static_cast<unsigned>(i));
        // Index 0 is named root and there is no bone0, hence the special case for the parent's
        // name.
        bones.push_back({{"name", Numbered("bone", i)},
                         {"parent", parent == 0 ? "root" : Numbered("bone", parent)},
                         {"x", static_cast<int>(random() % 80) - 40},
                         {"y", -static_cast<int>(random() % 120)},
                         {"rotation", static_cast<int>(random() % 31) - 15}});
    }
    root["bones"] = bones;

    Json slots = Json::array();
    for (int i = 0; i < kSlots; ++i) {
        // The result lies in 1 to 47, so no slot hangs on the root and every number has a matching
        // bone name.
        const int bone = 1 + static_cast<int>(random() % (kBones - 1));
        // The setup attachment carries the slot's own name. The skins below use that same name for
        // both slot and attachment, which is how an item replaces the bare doll's piece.
        slots.push_back({{"name", Numbered("Slot", i, true)},
                         {"bone", Numbered("bone", bone)},
                         {"attachment", Numbered("Slot", i, true)}});
    }
    root["slots"] = slots;

    // Each category dresses two to four slots; an item puts one attachment in each of them.
    Json skins = {{"default", Json::object()}};
    Json regions = Json::object();
    int regionCount = 0;
    // Hands out the next free atlas cell and returns its name. A page holds 20 by 20 cells of 100
    // pixels, which fits in 2048, and the 96 pixel regions leave a gap of 4. Region 437 lands on
    // page 1 in cell 37, at x 1700 and y 100.
    const auto addRegion = [&]() {
        std::string region = Numbered("R", regionCount);
        const int page = regionCount / 400;
        const int cell = regionCount % 400;
        regions[region] = {{"page", page},
                           {"x", (cell % 20) * 100},
                           {"y", (cell / 20) * 100},
                           {"width", 96},
                           {"height", 96}};
        ++regionCount;
        return region;
    };
    // The bare doll: every slot has something in the default skin.
    for (int i = 0; i < kSlots; ++i) {
        const std::string slot = Numbered("Slot", i, true);
        skins["default"][slot][slot] = {
            {"region", addRegion()}, {"x", 10}, {"y", -30}, {"width", 100}, {"height", 120}};
    }
    for (int category = 0; category < kCategories; ++category) {
        // Spreads the categories evenly over the slots: category 2 starts at slot 5 and category 3
        // at slot 7. With four slots, category 2 covers 5 to 8, so neighbouring categories can
        // dress the same slot.
        const int firstSlot = (category * kSlots) / kCategories;
        const int slotCount = 2 + category % 3;
        for (int item = 0; item < kItemsPerCategory; ++item) {
            Json skin = Json::object();
            for (int s = 0; s < slotCount; ++s) {
                // The remainder keeps the slot number below kSlots if the constants change. With
                // the present ones the last category ends exactly at slot 59.
                const std::string slot = Numbered("Slot", (firstSlot + s) % kSlots, true);
                skin[slot][slot] = {
                    {"region", addRegion()}, {"x", 0}, {"y", -40}, {"width", 120}, {"height", 140}};
            }
            skins[ItemSkinName(category, item)] = skin;
        }
    }
    root["skins"] = skins;

    Json pages = Json::array();
    // There are 60 default regions and 1360 item regions, so the last index, 1419, falls on page 3
    // and four pages are written. Taking one off the count avoids an empty page when it is an
    // exact multiple of 400.
    for (int page = 0; page <= (regionCount - 1) / 400; ++page) {
        pages.push_back(
            {{"file", Numbered("Synthetic_", page) + ".png"}, {"width", 2048}, {"height", 2048}});
    }
    root["atlas"] = {{"pages", pages}, {"regions", regions}};

    // An idle loop breathing on a dozen bones, like the dolls' idle.
    Json idleBones = Json::object();
    // The first and last keys are equal, so the pose does not jump when the four second loop
    // starts again.
    for (int i = 1; i <= 12; ++i) {
        idleBones[Numbered("bone", i)] = {{"rotate",
                                           {{{"time", 0}, {"angle", 0}},
                                            {{"time", 2}, {"angle", 1.5}},
                                            {{"time", 4}, {"angle", 0}}}},
                                          {"scale",
                                           {{{"time", 0}, {"x", 1}, {"y", 1}},
                                            {{"time", 2}, {"x", 1.01}, {"y", 1.02}},
                                            {{"time", 4}, {"x", 1}, {"y", 1}}}}};
    }
    root["animations"]["Idle"] = {{"duration", 4.0},
                                  {"bones", idleBones},
                                  {"events", {{{"time", 0.5}, {"name", "EventHeart"}}}}};
    return root.dump();
}

const std::shared_ptr<const SkeletonData>& Synthetic() {
    // Built on the first call and then shared by the benchmarks. Callers fetch it before their
    // timed loop, which keeps generating and parsing out of their figures.
    static const std::shared_ptr<const SkeletonData> data =
        SkeletonData::LoadFromJson(SyntheticSkeletonJson(), "synthetic");
    return data;
}

// The skins of one outfit in composing order: every category's item, plus the extra skins some
// categories add (eyes, eyebrows, earrings, hands), up to 45 lookups as a doll makes them.
std::vector<std::string> OutfitSkinNames() {
    std::vector<std::string> names;
    for (int i = 0; static_cast<int>(names.size()) < kComposedSkins; ++i) {
        // The item number stays within 3 to 19. Entry 1 is item 10 of category 1. Entries 0 and 23
        // both fall on category 0 but take items 3 and 11, so no skin is named twice.
        names.push_back(ItemSkinName(i % kCategories, 3 + (i * 7) % (kItemsPerCategory - 3)));
    }
    return names;
}

void ComposeInto(Skin& combined, const SkeletonData& data, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A name the data does not have is passed over, so the work done depends on how many names
        // are found.
        if (const Skin* skin = data.FindSkin(name)) {
            combined.AddSkin(*skin);
        }
    }
}

// A doll's outfit change: a new combined skin from ~45 item skins, set on the skeleton, slots
// back to the setup pose.
void BM_ComposeOutfitAndSetSkin(benchmark::State& state) {
    const auto& data = Synthetic();
    const std::vector<std::string> names = OutfitSkinNames();
    Skeleton skeleton(data);
    for (auto _ : state) {
        // Created inside the loop on purpose: building and destroying the skin are part of the
        // cost, unlike in BM_ComposeOutfitReusingTheSkin.
        Skin combined("character-anim-skin");
        ComposeInto(combined, *data, names);
        skeleton.SetSkin(&combined);
        skeleton.SetSlotsToSetupPose();
        benchmark::DoNotOptimize(skeleton.Slots().data());
    }
    // The loop's skin is gone by now, so the outfit is composed once more, untimed, just to count
    // its entries.
    Skin combined;
    ComposeInto(combined, *data, names);
    state.counters["entries"] = static_cast<double>(combined.Size());
}
BENCHMARK(BM_ComposeOutfitAndSetSkin);

// The same with the combined skin kept and cleared between changes: no allocation at all.
void BM_ComposeOutfitReusingTheSkin(benchmark::State& state) {
    const auto& data = Synthetic();
    const std::vector<std::string> names = OutfitSkinNames();
    Skeleton skeleton(data);
    Skin combined("character-anim-skin");
    for (auto _ : state) {
        // Without this each pass would add to the entries of the pass before.
        combined.Clear();
        ComposeInto(combined, *data, names);
        skeleton.SetSkin(&combined);
        skeleton.SetSlotsToSetupPose();
        benchmark::DoNotOptimize(skeleton.Slots().data());
    }
}
BENCHMARK(BM_ComposeOutfitReusingTheSkin);

// Dresses and poses a skeleton before timing starts. The world transforms are computed here
// because BM_BuildDrawList never does so itself.
void PrepareDressed(Skeleton& skeleton) {
    Skin combined("character-anim-skin");
    ComposeInto(combined, skeleton.Data(), OutfitSkinNames());
    skeleton.SetSkin(&combined);
    skeleton.SetSlotsToSetupPose();
    skeleton.UpdateWorldTransform();
}

void BM_BuildDrawList(benchmark::State& state) {
    Skeleton skeleton(Synthetic());
    PrepareDressed(skeleton);
    // Kept outside the loop so its storage can be used again, as it would be from frame to frame.
    std::vector<SkeletonQuad> quads;
    for (auto _ : state) {
        skeleton.BuildDrawList(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_BuildDrawList);

// Everything a doll does per frame: advance, pose, world transforms, draw list.
void BM_AnimatedFrame(benchmark::State& state) {
    Skeleton skeleton(Synthetic());
    PrepareDressed(skeleton);
    AnimationState animation(Synthetic());
    // Looping matters here: the clip lasts 240 frames at this step, and a benchmark usually runs
    // for many more.
    animation.SetAnimation(0, "Idle", true);
    std::vector<SkeletonQuad> quads;
    for (auto _ : state) {
        // The order is fixed: the new time sets the pose, the pose gives the world transforms, and
        // the quads are built from those.
        animation.Update(1.0f / 60.0f);
        animation.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        skeleton.BuildDrawList(quads);
        benchmark::DoNotOptimize(quads.data());
    }
}
BENCHMARK(BM_AnimatedFrame);

void BM_LoadSyntheticSkeleton(benchmark::State& state) {
    // The text is made once beforehand, so the loop times loading the data and releasing it again.
    const std::string text = SyntheticSkeletonJson();
    for (auto _ : state) {
        auto data = SkeletonData::LoadFromJson(text, "synthetic");
        benchmark::DoNotOptimize(data.get());
    }
    // Lets the report show bytes per second. Both factors are widened to 64 bits before they are
    // multiplied.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadSyntheticSkeleton)->Unit(benchmark::kMillisecond);

// The real girl doll, when the content generator has made it.
std::shared_ptr<const SkeletonData> LoadGirl() {
    const std::filesystem::path file =
        std::filesystem::path(SWEET_CONTENT_DIR) / "Skeleton" / "Girl" / "Girl.json";
    if (!std::filesystem::exists(file)) {
        // Null tells the registration below to leave out the girl's benchmarks, so a build without
        // generated content still runs the rest.
        return nullptr;
    }
    return SkeletonData::LoadFromFile(file);
}

// Without the doll's composer at hand: 45 skins spread over the girl's whole list.
std::vector<std::string> GirlSkinNames(const SkeletonData& data) {
    std::vector<std::string> names;
    const auto& skins = data.Skins();
    for (int i = 0; i < kComposedSkins && !skins.empty(); ++i) {
        // Even steps through the list: with 460 skins, entry 1 takes index 10 and entry 44 index
        // 449. The index stays below the size, a list shorter than 45 repeats some skins, and an
        // empty one gives no names.
        names.push_back(skins[(static_cast<size_t>(i) * skins.size()) / kComposedSkins]->Name());
    }
    return names;
}

void BM_GirlComposeOutfitAndSetSkin(benchmark::State& state,
                                    const std::shared_ptr<const SkeletonData>& data) {
    const std::vector<std::string> names = GirlSkinNames(*data);
    Skeleton skeleton(data);
    for (auto _ : state) {
        Skin combined("character-anim-skin");
        ComposeInto(combined, *data, names);
        skeleton.SetSkin(&combined);
        skeleton.SetSlotsToSetupPose();
        benchmark::DoNotOptimize(skeleton.Slots().data());
    }
}

void BM_GirlBuildDrawList(benchmark::State& state,
                          const std::shared_ptr<const SkeletonData>& data) {
    Skeleton skeleton(data);
    Skin combined("character-anim-skin");
    ComposeInto(combined, *data, GirlSkinNames(*data));
    skeleton.SetSkin(&combined);
    skeleton.SetSlotsToSetupPose();
    // Nothing animates here, so one pass of world transforms serves every iteration.
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonQuad> quads;
    for (auto _ : state) {
        skeleton.BuildDrawList(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
    state.counters["slots"] = static_cast<double>(data->Slots().size());
}

// Initialising this constant runs the lambda before main, so the benchmarks are registered before
// the library looks for what to run. Macros would register them even when there is no girl to
// measure.
const bool kGirlRegistered = [] {
    auto girl = LoadGirl();
    if (!girl) {
        return false;
    }
    // The library stores its own copy of the shared pointer, which keeps the skeleton data alive
    // after the lambda returns. Both functions dereference it unchecked and rely on the null test
    // above.
    benchmark::RegisterBenchmark("BM_GirlComposeOutfitAndSetSkin", BM_GirlComposeOutfitAndSetSkin,
                                 girl);
    benchmark::RegisterBenchmark("BM_GirlBuildDrawList", BM_GirlBuildDrawList, girl);
    return true;
}();

}  // namespace
