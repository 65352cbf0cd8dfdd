#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/Configs.h"
#include "game/modes/MainView.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/startup/RunSetup.h"

// One headless run of the whole game for a benchmark: set up as the executable sets a run up,
// the outside services answered at once, run until the main view is in front. The engine goes
// before the renderer its textures came from.
struct BenchGame {
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    engine::UiRenderSystem* ui = nullptr;
    std::filesystem::path dataDir;
    std::string error;

    // `folder`: the run's data folder under the temporary folder, made afresh; the photo
    // album and the cache go to folders inside it.
    explicit BenchGame(const std::string& folder) {
        engine::Log::ClearSinks();
        dataDir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        renderer = engine::SdlRenderer::CreateHeadless(540, 960);
        engine = std::make_unique<engine::Engine>();
        engine::AppInfo info;
        info.version = SWEET_VERSION;
        info.dataDir = dataDir;
        info.cacheDir = dataDir / "cache";
        info.picturesDir = dataDir / "pictures";
        info.contentDir = SWEET_CONTENT_DIR;
        game::RunParts parts;
        parts.platform = engine::MakeDesktopPlatform(info, true);
        parts.renderer = renderer.get();
        parts.contentDir = SWEET_CONTENT_DIR;
        parts.dataDir = dataDir;
        ui = game::SetUpRun(*engine, std::move(parts)).ui;
        // Built ahead of the first scene so the answers below have somewhere to go; the
        // services layout starts this one up.
        engine::GameObject::Create("CloudServiceManager")
            ->AddComponent<QuillmereSDK::CloudServiceManager>();
        QuillmereSDK::CloudServiceManager::OnAnalyticsReady();
        QuillmereSDK::CloudServiceManager::SetIsDoneRemote(true);
        QuillmereSDK::ConsentManager::SetIsDoneConsent(true);
    }
    // Registers the scenes (and the progression popups, as the executable does) and runs until
    // the main view is in front.
    void LoadUntilMainView(bool withProgression = false) {
        engine::Engine& e = *engine;
        if (withProgression) {
            game::InstallGame(e);
        } else {
            game::RegisterGameScenes(e);
        }
        e.Scenes().LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
        while (e.Time().unscaledTime < 30 && (LoadingUI::Instance() || !MainView::Exists())) {
            e.Tick(1.0f / 60.0f);
        }
    }
    ~BenchGame() {
        engine.reset();
        renderer.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;
};
