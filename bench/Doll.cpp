// Costs of a doll on screen: drawing one whole doll headless (software rendering, the slowest
// back end) and changing one item with the full recompose and the background redraw.
//
// The generated Girl of the build's content is used when it exists; otherwise a synthetic doll
// of the same shape (42 slots on two 2048-pixel pages, skins under the composer's names) stands
// in. Set SWEET_BENCH_SYNTHETIC to measure the synthetic doll anyway.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "engine/ui/Image.h"
#include "game/data/Slave.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DollFactory.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 1000;
constexpr float kDollPixels = 960;
constexpr int kSyntheticSlots = 42;
constexpr const char* kForceSyntheticVariable = "SWEET_BENCH_SYNTHETIC";

std::string Numbered(const char* prefix, int n) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

// The names the composer asks for, codes 00-05 (nose 26 too), for the synthetic doll.
std::vector<std::string> ComposerSkinNames() {
    std::vector<std::string> names;
    for (int code = 0; code <= 5; ++code) {
        names.push_back(Numbered("Skin/Body/SkinBody", code));
        names.push_back(Numbered("Skin/Head/SkinHead", code));
        for (int hand = 0; hand <= 5; ++hand) {
            names.push_back(Numbered("Skin/LeftHand/", hand) + Numbered("/GirlLeftHandSkin", code));
            names.push_back(Numbered("Skin/RightHand/", hand) +
                            Numbered("/GirlRightHandSkin", code));
        }
        for (const char* folder :
             {"FrontHair",    "BackHair",    "Nose",        "Mouth",     "Cheeks",    "Outfit",
              "Necklace",     "Choker",      "Mask",        "Blindfold", "Glasses",   "Headdress",
              "Wings",        "LeftEye",     "RightEye",    "LeftIris",  "RightIris", "LeftEyebrow",
              "RightEyebrow", "LeftEarring", "RightEarring"}) {
            names.push_back(std::string(folder) + "/Girl" + Numbered(folder, code));
        }
    }
    names.push_back("Nose/GirlNose26");
    return names;
}

// A synthetic doll shaped like the generated ones: 42 slots of which 28 show something (the
// optional categories are empty in a default outfit), stacked from the feet up over 1650 units,
// each a 256-pixel region of one of two pages drawn over about the area the generated doll
// covers; two hang on a turned bone. Every composer name is a skin of one or two attachments.
void WriteSyntheticDoll(const std::filesystem::path& content) {
    using Json = nlohmann::json;
    const auto folder = content / "Skeleton" / "Girl";
    std::filesystem::create_directories(folder);
    Json bones = Json::array(
        {{{"name", "root"}}, {{"name", "turned"}, {"parent", "root"}, {"rotation", 8}}});
    Json slots = Json::array();
    Json skins = {{"default", Json::object()}};
    Json regions = Json::object();
    auto attachment = [](int i) {
        return Json{{"region", Numbered("Slot", i)},
                    {"x", (i % 3 - 1) * 60},
                    {"y", -40.0 * i},
                    {"width", 255},
                    {"height", 255}};
    };
    for (int i = 0; i < kSyntheticSlots; ++i) {
        const std::string name = Numbered("Slot", i);
        const bool shown = i % 3 != 2;
        slots.push_back({{"name", name},
                         {"bone", i == 13 || i == 27 ? "turned" : "root"},
                         {"attachment", shown ? Json(name) : Json(nullptr)}});
        const int cell = i / 2;
        regions[name] = {{"page", i % 2},
                         {"x", (cell % 8) * 256},
                         {"y", (cell / 8) * 256},
                         {"width", 256},
                         {"height", 256}};
        skins["default"][name][name] = attachment(i);
    }
    int next = 0;
    for (const std::string& name : ComposerSkinNames()) {
        const int a = next++ % kSyntheticSlots;
        const int b = (a + 17) % kSyntheticSlots;
        skins[name][Numbered("Slot", a)][Numbered("Slot", a)] = attachment(a);
        if (next % 2 == 0) {
            skins[name][Numbered("Slot", b)][Numbered("Slot", b)] = attachment(b);
        }
    }
    Json root = {
        {"name", "Girl"},
        {"bounds", {{"x", -235}, {"y", -1632.5}, {"width", 470}, {"height", 1647.5}}},
        {"bones", bones},
        {"slots", slots},
        {"skins", skins},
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

// A content folder to measure in: the build's Girl (or the synthetic one) and a few background
// pictures, removed at the end.
class DollContent {
  public:
    DollContent() {
        _dir = std::filesystem::temp_directory_path() /
               ("sweetduo-bench-doll-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        const std::filesystem::path built =
            std::filesystem::path(SWEET_CONTENT_DIR) / "Skeleton" / "Girl";
        if (std::getenv(kForceSyntheticVariable) == nullptr &&
            std::filesystem::is_regular_file(built / "Girl.json")) {
            std::filesystem::create_directories(_dir / "Skeleton");
            std::filesystem::create_directory_symlink(built, _dir / "Skeleton" / "Girl");
            _label = "generated Girl";
        } else {
            WriteSyntheticDoll(_dir);
            _label = "synthetic doll";
        }
        engine::Bitmap picture;
        picture.width = 108;
        picture.height = 192;
        picture.rgba.assign(static_cast<size_t>(108) * 192 * 4, 200);
        for (const char* name : {"Scenery/Scenery05", "Pattern/Pattern02", "Gradient/Gradient07"}) {
            const auto path = _dir / "Background" / (std::string(name) + ".png");
            std::filesystem::create_directories(path.parent_path());
            engine::SavePng(picture, path, true);
        }
    }
    ~DollContent() {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    const std::filesystem::path& Dir() const { return _dir; }
    const std::string& Label() const { return _label; }

  private:
    std::filesystem::path _dir;
    std::string _label;
};

// One doll on a headless renderer with its content, its skeleton and, for the change
// benchmark, four background layers drawn the way the background controller draws them.
struct DollScene {
    DollScene() : renderer(engine::SdlRenderer::CreateHeadless(kFrameWidth, kFrameHeight)) {
        world.AddSystem(std::make_unique<engine::Resources>(content.Dir(), *renderer));
        const auto skeleton = DollFactory::Skeleton(DollType::GIRL);
        if (!skeleton) {
            return;
        }
        doll = DollFactory::Make(nullptr, DollType::GIRL, "Doll", skeleton);
        anim = doll->GetAnim();
    }

    // Stands in for BackgroundController.UpdateBackground: each layer's code, hidden for 00,
    // else the picture Background/<Folder>/<Folder><code> through the resources.
    void AddBackgroundLayers() {
        engine::GameObject* background = engine::GameObject::Create("Background");
        for (int i = 0; i < 4; ++i) {
            layers.push_back(
                engine::GameObject::Create("Layer", background)->AddComponent<engine::Image>());
        }
        doll->SetBackgroundController(
            {background, [this](const std::vector<std::string>& listData, DollController&, bool) {
                 std::string path;
                 for (size_t i = 0; i < 4; ++i) {
                     const size_t entry = 19 + i;
                     const auto type = static_cast<ITEM_TYPE>(entry);
                     const std::string& link = listData[entry];
                     const std::string code = link.size() < 2 ? "00" : link.substr(link.size() - 2);
                     engine::Image* layer = layers[i];
                     layer->Object().SetActive(code != "00");
                     if (code == "00") {
                         continue;
                     }
                     const std::string folder = Slave::GetNameParentFolder(type);
                     path.assign("Background/");
                     path += folder;
                     path += '/';
                     path += folder;
                     path += code;
                     layer->sprite = engine::Resources::Current()->LoadSprite(path);
                 }
             }});
    }

    DollContent content;
    engine::Engine world;
    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::SkeletonGraphic* anim = nullptr;
    DollController* doll = nullptr;
    std::vector<engine::Image*> layers;
};

void BM_DrawDollHeadless(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    DollScene scene;
    if (!scene.doll) {
        state.SkipWithError("no doll to draw");
        return;
    }
    scene.doll->ResetSkin();
    engine::SkeletonGraphic& anim = *scene.anim;
    anim.skeletonScale = kDollPixels / anim.GetSkeletonData()->Bounds().height;
    // Feet near the bottom of the frame, canvas units = pixels.
    engine::DrawContext context{
        *scene.renderer, {1, 0, 0, -1, kFrameWidth / 2.0f, kFrameHeight - 20.0f}, 1};
    anim.Draw(context);  // pages load on the first draw
    SDL_RenderFlush(scene.renderer->Handle());
    for (auto _ : state) {
        scene.renderer->Clear(engine::Color::White());
        anim.Draw(context);
        SDL_RenderFlush(scene.renderer->Handle());  // SDL queues draws; the frame is done here
    }
    std::vector<engine::SkeletonQuad> quads;
    anim.GetSkeleton()->BuildDrawList(quads);
    state.counters["quads"] = static_cast<double>(quads.size());
    state.SetLabel(scene.content.Label());
}
BENCHMARK(BM_DrawDollHeadless)->Unit(benchmark::kMillisecond);

void BM_ChangeSkin(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    DollScene scene;
    if (!scene.doll) {
        state.SkipWithError("no doll to dress");
        return;
    }
    scene.AddBackgroundLayers();
    DollController& doll = *scene.doll;
    doll.ResetSkin();
    // A dressed doll in front of three background layers.
    doll.SetDollData({"Skin/GirlSkin02", "Eye/GirlEye03", "FrontHair/GirlFrontHair02",
                      "Cheeks/GirlCheeks01", "Necklace/GirlNecklace02", "Earring/GirlEarring01",
                      "LeftHand/GirlLeftHand02", "Scenery/GirlScenery05", "Pattern/GirlPattern02",
                      "Gradient/GirlGradient07"});
    const std::string outfits[] = {"Outfit/GirlOutfit02", "Outfit/GirlOutfit03"};
    size_t turn = 0;
    for (auto _ : state) {
        doll.ChangeSkin(outfits[turn++ & 1], ITEM_TYPE::OUTFIT, true);
        benchmark::DoNotOptimize(scene.anim->GetSkeleton()->GetSkin());
    }
    state.counters["attachments"] =
        static_cast<double>(scene.anim->GetSkeleton()->GetSkin()->Size());
    state.counters["missing"] = static_cast<double>(doll.LastMissingSkins().size());
    state.SetLabel(scene.content.Label());
}
BENCHMARK(BM_ChangeSkin)->Unit(benchmark::kMicrosecond);

}  // namespace
