#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "game/data/DataCenter.h"
#include "game/data/GameContext.h"
#include "game/data/Slave.h"
#include "game/data/UserData.h"
#include "game/services/ServiceContext.h"

namespace fs = std::filesystem;

namespace {

const fs::path kContent = SWEET_CONTENT_DIR;

class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "sweet-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) _path = pattern;
    }
    ~BenchFolder() {
        std::error_code error;
        fs::remove_all(_path, error);
    }
    const fs::path& Path() const { return _path; }

  private:
    fs::path _path;
};

// True when the build's content has the item previews (the art may still be being drawn).
bool RealPreviewsPresent(engine::Renderer& renderer) {
    engine::Resources resources(kContent, renderer);
    return !resources.LoadAllSprites("ItemDoll3/Girl/Outfit").empty();
}

// A content folder with the real tables and one atlas page holding a preview for every item
// number of Catalogue.json: the same counts as the real catalogue.
void WriteFixtureContent(const fs::path& dir) {
    fs::create_directories(dir / "Atlas");
    fs::copy(kContent / "Json", dir / "Json", fs::copy_options::recursive);
    fs::copy(kContent / "RemoteConfig", dir / "RemoteConfig", fs::copy_options::recursive);
    std::ifstream in(kContent / "Catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    nlohmann::json sprites = nlohmann::json::array();
    for (DollType doll : {DollType::GIRL, DollType::BOY}) {
        const auto& ranges = catalogue.at(doll == DollType::GIRL ? "Girl" : "Boy");
        for (int c = 0; c < Configs::ITEM_TYPE_COUNT; ++c) {
            const auto type = static_cast<Configs::ITEM_TYPE>(c);
            const auto& range = ranges.at(std::string(EnumName(type)));
            for (int n = range.at(0).get<int>(); n <= range.at(1).get<int>(); ++n) {
                char digits[4];
                std::snprintf(digits, sizeof digits, "%02d", n);
                sprites.push_back({{"path", Slave::ConvertIndexItemTypeToItemLink(type, doll) +
                                                "/" + Slave::GetSkinName(type, doll) + digits},
                                   {"page", 0},
                                   {"x", 0},
                                   {"y", 0},
                                   {"w", 64},
                                   {"h", 64}});
            }
        }
    }
    engine::Bitmap page;
    page.width = page.height = 64;
    page.rgba.assign(64 * 64 * 4, 180);
    engine::SavePng(page, dir / "Atlas" / "Previews_0.png", true);
    std::ofstream(dir / "Atlas" / "Previews.atlas.json")
        << nlohmann::json{{"pages", {"Previews_0.png"}}, {"sprites", sprites}}.dump();
}

// One run of the game's data layer: engine, content, stores, the catalogue's previews.
struct DataRun {
    explicit DataRun(const fs::path& content, const fs::path& data) {
        renderer = engine::SdlRenderer::CreateHeadless(64, 64);
        engine = std::make_unique<engine::Engine>();
        engine->AddSystem(std::make_unique<engine::Resources>(content, *renderer));
        QuillmereSDK::ServiceContext::Install(*engine, data);
        // The managers the loading scene builds in the game.
        engine::GameObject::Create("DataCenter")->AddComponent<DataCenter>()->LoadPreview();
        engine::GameObject::Create("UserData")->AddComponent<UserData>();
        userData = UserData::Instance();
    }
    ~DataRun() {
        engine.reset();
        renderer.reset();
    }
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    UserData* userData = nullptr;
};

fs::path ContentFor(benchmark::State& state, BenchFolder& scratch) {
    auto probe = engine::SdlRenderer::CreateHeadless(8, 8);
    if (RealPreviewsPresent(*probe)) {
        state.SetLabel("real content");
        return kContent;
    }
    state.SetLabel("fixture content (no previews in the build yet)");
    WriteFixtureContent(scratch.Path() / "content");
    return scratch.Path() / "content";
}

// The lock rebuild at 75 % of loading, both dolls. At a usual start the rebuild finds the
// files as it leaves them and writes nothing.
void CheckDataBothDolls(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    BenchFolder scratch;
    const fs::path content = ContentFor(state, scratch);
    DataRun run(content, scratch.Path() / "data");
    run.userData->CheckData();
    run.userData->HandleItemData(Configs::ITEM_TYPE::OUTFIT, 3, DollType::GIRL);
    run.userData->CheckData();
    for (auto _ : state) run.userData->CheckData();
    state.counters["girl outfits"] = static_cast<double>(
        run.userData->GetDataByItemType(Configs::ITEM_TYPE::OUTFIT, DollType::GIRL).size());
}
BENCHMARK(CheckDataBothDolls)->Unit(benchmark::kMicrosecond);

// The same after a day in which something changed: both files are rewritten atomically.
void CheckDataBothDollsRewritingFiles(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    BenchFolder scratch;
    const fs::path content = ContentFor(state, scratch);
    DataRun run(content, scratch.Path() / "data");
    run.userData->CheckData();
    engine::SaveFileStore& saves = GameContext::Current()->Saves();
    for (auto _ : state) {
        state.PauseTiming();
        saves.Write(Configs::DATA_GIRL, "{\"SKIN\":\"1\"}");
        saves.Write(Configs::DATA_BOY, "{\"SKIN\":\"1\"}");
        state.ResumeTiming();
        run.userData->CheckData();
    }
}
BENCHMARK(CheckDataBothDollsRewritingFiles)->Unit(benchmark::kMicrosecond);

// Every preview of both dolls from a cold start: the content opened (atlases indexed), then
// the preview pages decoded and all 46 folders loaded, as the catalogue does at start.
void LoadAllPreviews(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    BenchFolder scratch;
    const fs::path content = ContentFor(state, scratch);
    auto renderer = engine::SdlRenderer::CreateHeadless(64, 64);
    size_t sprites = 0;
    for (auto _ : state) {
        engine::Engine engine;
        auto& resources = engine.AddSystem(std::make_unique<engine::Resources>(content, *renderer));
        // The preview pages fetched side by side off this thread, as a screen about to show
        // them asks; then every preview, each page waited for and resident.
        resources.PreloadUnder({Configs::ROOT_FOLDER_LOAD_RESOURCE});
        sprites = 0;
        for (DollType doll : {DollType::GIRL, DollType::BOY}) {
            for (int c = 0; c < Configs::ITEM_TYPE_COUNT; ++c) {
                const auto previews =
                    resources.LoadAllSprites(Slave::ConvertIndexItemTypeToItemLink(
                        static_cast<Configs::ITEM_TYPE>(c), doll));
                resources.DecodeNow(previews);
                sprites += previews.size();
            }
        }
    }
    state.counters["previews"] = static_cast<double>(sprites);
}
BENCHMARK(LoadAllPreviews)->Unit(benchmark::kMillisecond);

// The whole catalogue start: previews, tab icons and every content table.
void DataCenterStart(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    BenchFolder scratch;
    const fs::path content = ContentFor(state, scratch);
    auto renderer = engine::SdlRenderer::CreateHeadless(64, 64);
    for (auto _ : state) {
        engine::Engine engine;
        engine.AddSystem(std::make_unique<engine::Resources>(content, *renderer));
        benchmark::DoNotOptimize(
            engine::GameObject::Create("DataCenter")->AddComponent<DataCenter>());
    }
}
BENCHMARK(DataCenterStart)->Unit(benchmark::kMillisecond);

}  // namespace
