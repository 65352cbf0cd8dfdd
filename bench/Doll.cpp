// Costs of a doll on screen: drawing one whole doll headless (software rendering, the slowest
// back end) and changing one item with the full recompose.
//
// The generated Girl of the build's content is used when it exists; otherwise a synthetic doll
// of the same shape (42 slots on two 2048-pixel pages) stands in.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"

namespace {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 1000;
constexpr float kDollPixels = 960;
constexpr int kSyntheticSlots = 42;
// Set to measure the synthetic doll even when the build has the generated one.
constexpr const char* kForceSyntheticVariable = "SWEET_BENCH_SYNTHETIC";

std::string Numbered(const char* prefix, int n) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

// A synthetic doll shaped like the generated ones: 42 slots of which 28 show something (the
// optional categories are empty in a default outfit), stacked from the feet up over 1650 units,
// each a 256-pixel region of one of two pages drawn over about the area the generated doll
// covers; two hang on a turned bone.
void WriteSyntheticDoll(const std::filesystem::path& content) {
    using Json = nlohmann::json;
    const auto folder = content / "Skeleton" / "Girl";
    std::filesystem::create_directories(folder);
    Json bones = Json::array(
        {{{"name", "root"}}, {{"name", "turned"}, {"parent", "root"}, {"rotation", 8}}});
    Json slots = Json::array();
    Json skin = Json::object();
    Json regions = Json::object();
    for (int i = 0; i < kSyntheticSlots; ++i) {
        const std::string name = Numbered("Slot", i);
        const bool shown = i % 3 != 2;
        slots.push_back({{"name", name},
                         {"bone", i == 13 || i == 27 ? "turned" : "root"},
                         {"attachment", shown ? Json(name) : Json(nullptr)}});
        const int page = i % 2;
        const int cell = i / 2;
        regions[name] = {{"page", page},
                         {"x", (cell % 8) * 256},
                         {"y", (cell / 8) * 256},
                         {"width", 256},
                         {"height", 256}};
        skin[name][name] = {{"region", name},
                            {"x", (i % 3 - 1) * 60},
                            {"y", -40.0 * i},
                            {"width", 300},
                            {"height", 300}};
    }
    Json root = {
        {"name", "Girl"},
        {"bounds", {{"x", -235}, {"y", -1632.5}, {"width", 470}, {"height", 1647.5}}},
        {"bones", bones},
        {"slots", slots},
        {"skins", {{"default", skin}}},
        {"atlas",
         {{"pages", Json::array({{{"file", "Girl_0.png"}, {"width", 2048}, {"height", 2048}},
                                 {{"file", "Girl_1.png"}, {"width", 2048}, {"height", 2048}}})},
          {"regions", regions}}}};
    std::ofstream(folder / "Girl.json") << root.dump();
    engine::Bitmap page;
    page.width = page.height = 2048;
    page.rgba.resize(static_cast<size_t>(2048) * 2048 * 4);
    for (size_t i = 0; i < page.rgba.size(); i += 4) {
        const size_t pixel = i / 4;
        page.rgba[i] = static_cast<uint8_t>(pixel % 251);
        page.rgba[i + 1] = static_cast<uint8_t>(pixel / 2048 % 241);
        page.rgba[i + 2] = 180;
        page.rgba[i + 3] = pixel % 7 == 0 ? 0 : 255;  // some see-through pixels, as in real art
    }
    engine::SavePng(page, folder / "Girl_0.png", true);
    engine::SavePng(page, folder / "Girl_1.png", true);
}

// The content folder to measure: the build's when it has the Girl, else a synthetic one.
std::filesystem::path DollContent(std::filesystem::path& scratch) {
    const std::filesystem::path built = SWEET_CONTENT_DIR;
    if (std::getenv(kForceSyntheticVariable) == nullptr &&
        std::filesystem::is_regular_file(built / "Skeleton" / "Girl" / "Girl.json"))
        return built;
    scratch = std::filesystem::temp_directory_path() / "sweetduo-bench-doll";
    std::filesystem::remove_all(scratch);
    WriteSyntheticDoll(scratch);
    return scratch;
}

// The girl's default outfit, as the doll composer builds it.
const char* const kDefaultOutfit[] = {"Skin/Body/SkinBody01",
                                      "Skin/Head/SkinHead01",
                                      "BackHair/GirlBackHair01",
                                      "FrontHair/GirlFrontHair01",
                                      "LeftEye/GirlLeftEye01",
                                      "RightEye/GirlRightEye01",
                                      "LeftIris/GirlLeftIris01",
                                      "RightIris/GirlRightIris01",
                                      "LeftEyebrow/GirlLeftEyebrow01",
                                      "RightEyebrow/GirlRightEyebrow01",
                                      "Nose/GirlNose26",
                                      "Mouth/GirlMouth01",
                                      "Outfit/GirlOutfit01"};

void BM_DrawDollHeadless(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    std::filesystem::path scratch;
    const std::filesystem::path content = DollContent(scratch);
    {
        engine::Engine world;
        auto renderer = engine::SdlRenderer::CreateHeadless(kFrameWidth, kFrameHeight);
        world.AddSystem(std::make_unique<engine::Resources>(content, *renderer));
        engine::GameObject* object = engine::GameObject::Create("Doll");
        auto* doll = object->AddComponent<engine::SkeletonGraphic>();
        if (!doll->Load("Girl")) {
            state.SkipWithError("no doll to draw");
            return;
        }
        engine::Skin outfit("outfit");
        for (const char* name : kDefaultOutfit) {
            if (const engine::Skin* skin = doll->FindSkin(name)) outfit.AddSkin(*skin);
        }
        doll->SetSkin(&outfit);
        doll->SetSlotsToSetupPose();
        doll->skeletonScale = kDollPixels / doll->GetSkeletonData()->Bounds().height;
        // Feet near the bottom of the frame, canvas units = pixels.
        engine::DrawContext context{
            *renderer, {1, 0, 0, -1, kFrameWidth / 2.0f, kFrameHeight - 20.0f}, 1};
        doll->Draw(context);  // pages load on the first draw
        SDL_RenderFlush(renderer->Handle());
        for (auto _ : state) {
            renderer->Clear(engine::Color::White());
            doll->Draw(context);
            SDL_RenderFlush(renderer->Handle());  // SDL queues draws; the frame is done here
        }
        state.counters["quads"] = static_cast<double>(
            doll->GetSkeleton() ? [&] {
                std::vector<engine::SkeletonQuad> quads;
                doll->GetSkeleton()->BuildDrawList(quads);
                return quads.size();
            }()
                                : 0);
        state.SetLabel(content == scratch ? "synthetic doll" : "generated Girl");
    }
    if (!scratch.empty()) std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_DrawDollHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
