// Costs of the dress-up catalogue: opening a tab of 40 items in the item grid (every button set up
// again: picture, lock, new and hint marks, two task reports each) and one tap on an item up to
// the recomposed doll with its background layers.
//
// Runs on the build's content (the generated Girl and her previews: 40 outfits) with the real
// tables, a headless engine, the popup hub with a task popup, the sound player on a silent
// device and a stand-in for the dress-up session. Allocations are counted by replacing the
// global operator new of this program.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataCenter.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/BackgroundLayout.h"
#include "game/dressing/CatalogueSession.h"
#include "game/dressing/DollController.h"
#include "game/dressing/DollFactory.h"
#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemListController.h"
#include "game/dressing/ItemListLayout.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ServiceContext.h"
#include "game/shell/startup/RunSetup.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/popups/IPopupTask.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/popups/PopupRegistry.h"
#include "game/shell/popups/UIManager.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocation functions (GCC cannot see that the matching
// delete below frees what this new took from malloc).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;

class BenchTaskPopup : public Popup, public IPopupTask {
  public:
    void CheckDoTask(TaskType) override { ++steps; }
    long long steps = 0;
};

// What GamePlay does for the catalogue, without the rest of the screen.
class BenchSession : public CatalogueSession {
  public:
    ItemListController* itemList = nullptr;
    DollController* doll = nullptr;
    ItemBtn* chosen = nullptr;
    int choiceItemCount = 0;

    Configs::GAME_MODE GameMode() const override { return Configs::GAME_MODE::DRESS_UP; }
    int IndexBgBattle() const override { return 0; }
    int ChoiceItemCount() const override { return choiceItemCount; }
    void SetChoiceItemCount(int value) override { choiceItemCount = value; }
    void SelectItemPreview(ItemBtn* itemBtn, bool, bool) override {
        if (chosen && chosen != itemBtn && chosen->Name() != itemBtn->Name()) {
            chosen->SetBgChosen(false);
        }
        chosen = itemBtn;
    }
    void HandleSelectBackItemNone() override {}
    void LoadItemButton(ITEM_TYPE itemType) override { itemList->LoadItemButton(itemType, doll); }
    void ChangeCatalogueBtn(CatalogueBtn*) override { itemList->ScrollToTop(); }
    CatalogueBtn* CurrentCatalogueBtn() const override { return nullptr; }
};

template <class T>
void ProvideManager(engine::Services& services, const std::string& name) {
    services.Provide<T>([name] { return engine::GameObject::Create(name)->AddComponent<T>(); });
}

struct CatalogueScene {
    CatalogueScene()
        : dataDir(std::filesystem::temp_directory_path() /
                  ("sweetduo-bench-catalogue-" + std::to_string(::getpid()))),
          renderer(engine::SdlRenderer::CreateHeadless(64, 64)) {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        world.AddSystem(std::make_unique<engine::Resources>(SWEET_CONTENT_DIR, *renderer));
        QuillmereSDK::ServiceContext::Install(world, dataDir);
        game::InstallShellTables(world);
        engine::AudioSystem::Install(world,
                                     std::make_shared<engine::NullAudioDevice>(SWEET_CONTENT_DIR));
        // The managers the game's scenes build, built here on their first lookup.
        engine::Services& services = *world.GetSystem<engine::Services>();
        ProvideManager<QuillmereSDK::CloudServiceManager>(services, "CloudServiceManager");
        ProvideManager<UIManager>(services, "UIManager");
        ProvideManager<DataCenter>(services, "DataCenter");
        ProvideManager<UserData>(services, "UserData");
        ProvideManager<SFXManager>(services, "SFXManager");
        QuillmereSDK::CloudServiceManager::OnAnalyticsReady();
        PopupRegistry::Get()->Register(
            "Popups\\PopupTask",
            {"PopupTask", [](engine::GameObject* parent) {
                 PopupLayout layout = PopupLayout::Build(parent, "PopupTask", "Tasks", {8, 8});
                 layout.Wire(*layout.root->AddComponent<BenchTaskPopup>());
                 return layout.root;
             }});
        UIManager::Instance();
        DataCenter::Instance();
        world.Tick(1.0f / 60);  // the content's first frame loads the previews
        UserData* data = UserData::Instance();
        data->LoadDataCatalouge();
        data->CheckData();
        data->SetSaveDressUpCount(1);

        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        BackgroundController* background = BackgroundLayout::Build(canvas);
        const auto skeleton = DollFactory::Skeleton(DollType::GIRL);
        if (!skeleton) {
            return;
        }
        doll = DollFactory::Make(canvas, DollType::GIRL, "DollGirl", skeleton);
        background->Attach(*doll);
        doll->ResetSkin();
        doll->SetDollData(
            {"Scenery/GirlScenery05", "Pattern/GirlPattern02", "Gradient/GirlGradient07"});
        itemList = ItemListLayout::Build(canvas, {0, -600}, {1080, 640});
        session.itemList = itemList;
        session.doll = doll;
        CatalogueSession::SetCurrent(&session);
        world.Tick(1.0f / 60);
    }
    ~CatalogueScene() {
        CatalogueSession::SetCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    size_t Previews(ITEM_TYPE type) const {
        return DataCenter::Instance()->GetPreview(type, DollType::GIRL).size();
    }

    std::filesystem::path dataDir;
    engine::Engine world;
    std::unique_ptr<engine::SdlRenderer> renderer;
    DollController* doll = nullptr;
    ItemListController* itemList = nullptr;
    BenchSession session;
};

// Opening the outfit tab (40 items) right after another tab: the grid's fill, as a tab tap runs
// it. Every length has been seen before timing starts.
void BM_OpenTab40Items(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    CatalogueScene scene;
    if (!scene.doll || scene.Previews(ITEM_TYPE::OUTFIT) < 40) {
        state.SkipWithError("the build's content has no girl with 40 outfits");
        return;
    }
    scene.session.LoadItemButton(ITEM_TYPE::OUTFIT);
    scene.session.LoadItemButton(ITEM_TYPE::NECKLACE);
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.session.LoadItemButton(ITEM_TYPE::NECKLACE);
        const long long before = gAllocations.load(std::memory_order_relaxed);
        state.ResumeTiming();
        scene.session.LoadItemButton(ITEM_TYPE::OUTFIT);
        scene.session.ChangeCatalogueBtn(nullptr);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["items"] = scene.itemList->ShownCount();
    state.counters["allocs/open"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenTab40Items)->Unit(benchmark::kMicrosecond);

// The same open followed by the frame that switches the content of the entries in view on.
void BM_OpenTab40ItemsAndFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    CatalogueScene scene;
    if (!scene.doll || scene.Previews(ITEM_TYPE::OUTFIT) < 40) {
        state.SkipWithError("the build's content has no girl with 40 outfits");
        return;
    }
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.session.LoadItemButton(ITEM_TYPE::NECKLACE);
        scene.world.Tick(1.0f / 60);
        const long long before = gAllocations.load(std::memory_order_relaxed);
        state.ResumeTiming();
        scene.session.LoadItemButton(ITEM_TYPE::OUTFIT);
        scene.world.Tick(1.0f / 60);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs/open"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenTab40ItemsAndFrame)->Unit(benchmark::kMicrosecond);

// One tap on an outfit that is not worn: click sound, tap count, analytics event, vibration
// check, chosen border, sparkle, ChangeSkin with the whole recomposition and the four
// background layers, the session's selection.
void BM_TapItemToRecomposedDoll(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    CatalogueScene scene;
    if (!scene.doll || scene.Previews(ITEM_TYPE::OUTFIT) < 3) {
        state.SkipWithError("the build's content has no girl with outfits");
        return;
    }
    scene.session.LoadItemButton(ITEM_TYPE::OUTFIT);
    ItemBtn* buttons[] = {scene.itemList->ButtonAt(1), scene.itemList->ButtonAt(2)};
    size_t turn = 0;
    for (auto _ : state) {
        // Taps are far apart: the previous click sound has ended.
        state.PauseTiming();
        scene.world.Tick(0.3f);
        state.ResumeTiming();
        buttons[turn++ & 1]->OnClickBtn();
        benchmark::DoNotOptimize(scene.doll->outfit().data());
    }
    state.counters["attachments"] =
        static_cast<double>(scene.doll->GetAnim()->GetSkeleton()->GetSkin()->Size());
}
BENCHMARK(BM_TapItemToRecomposedDoll)->Unit(benchmark::kMicrosecond);

}  // namespace
