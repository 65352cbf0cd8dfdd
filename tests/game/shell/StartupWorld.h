#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/GameContext.h"
#include "game/dressing/startup/GameScenes.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ServiceSettings.h"
#include "game/shell/startup/RunSetup.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingEventService.h"
#include "tests/support/TestWorld.h"

namespace startup_tests {

// A whole headless run of the game as the executable sets it up: a software frame of
// width x height pixels, the built content, the platform fakes, the preference store and save
// files in the test's data folder, recorded analytics and sounds, input and the UI renderer.
// Start() registers the scenes and loads the loading scene, as the executable does.
class StartupWorld {
  public:
    explicit StartupWorld(int width = 540, int height = 960, std::string version = "1.4.2")
        : renderer(engine::SdlRenderer::CreateHeadless(width, height)) {
        world = std::make_unique<testing_support::TestWorld>();
        engine::Engine& e = world->Engine();
        engine::AppInfo info;
        info.version = std::move(version);
        info.dataDir = world->DataDir();
        info.contentDir = SWEET_CONTENT_DIR;
        audio = std::make_shared<engine::RecordingAudioDevice>(SWEET_CONTENT_DIR);
        game::RunParts parts;
        parts.platform = testing_support::FakePlatform::Make(info, platform);
        parts.renderer = renderer.get();
        parts.contentDir = SWEET_CONTENT_DIR;
        parts.dataDir = world->DataDir();
        parts.audio = audio;
        const game::RunSystems systems = game::SetUpRun(e, std::move(parts));
        auto recorder = std::make_unique<testing_support::RecordingEventService>();
        events = recorder.get();
        systems.context->SetEvents(std::move(recorder));
        input = systems.input;
        ui = systems.ui;
        // The outside services stop at their dependency check unless a test brings them up
        // (ServicesOnline): the screens' own timelines are what most tests look at.
        QuillmereSDK::ServiceSettings::Get()->dependencies =
            QuillmereSDK::DependencyStatus::Missing;
        // A test may make the analytics ready or answer the remote values before the first
        // scene builds the services; the services layout then starts up this one.
        world->Provide<QuillmereSDK::CloudServiceManager>("CloudServiceManager");
    }
    ~StartupWorld() { world.reset(); }

    void Start(const StartupOptions& options = {}) {
        game::RegisterScenes(world->Engine(), options);
        world->Engine().Scenes().LoadScene(0);
    }
    // Runs frames until the virtual clock reads `seconds` since the world began.
    void AdvanceTo(double seconds) {
        while (world->Engine().Time().unscaledTime + 1e-6 < seconds) {
            world->Frames(1);
        }
    }
    double Now() const { return world->Engine().Time().unscaledTime; }
    engine::Engine& Engine() { return world->Engine(); }

    std::unique_ptr<engine::SdlRenderer> renderer;  // outlives the world's textures
    std::unique_ptr<testing_support::TestWorld> world;
    testing_support::FakePlatform platform;
    testing_support::RecordingEventService* events = nullptr;
    std::shared_ptr<engine::RecordingAudioDevice> audio;
    engine::EventSystem* input = nullptr;
    engine::UiRenderSystem* ui = nullptr;
};

}  // namespace startup_tests
