#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/EventService.h"
#include "game/services/ServiceContext.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/startup/RunSetup.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestHelpers.h"

namespace shell_tests {

// Analytics events as the services would have received them.
class RecordingEvents : public QuillmereSDK::EventService {
  public:
    void LogAnalyticsEvent(const std::string& name,
                           const std::vector<QuillmereSDK::AnalyticsParameter>&) override {
        analytics.push_back(name);
    }
    void SendAttributionEvent(const std::string& name,
                              const std::map<std::string, std::string>&) override {
        attribution.push_back(name);
    }
    std::vector<std::string> analytics;
    std::vector<std::string> attribution;
};

// A headless world with what the shell talks to: the preference store and save files, a
// recording audio device, recording platform bridges, recorded analytics, an event system and
// a 1080 x 1920 canvas (one pixel per canvas unit).
class ShellWorld {
  public:
    ShellWorld() {
        GameContext& context =
            QuillmereSDK::ServiceContext::Install(world.Engine(), world.DataDir());
        game::InstallShellTables(world.Engine());
        auto recorder = std::make_unique<RecordingEvents>();
        events = recorder.get();
        context.SetEvents(std::move(recorder));
        audio = std::make_shared<engine::RecordingAudioDevice>();
        engine::AudioSystem::Install(world.Engine(), audio);
        platform = testing_support::FakePlatform::Install(world.Engine(), engine::AppInfo{});
        input = &testing_support::Events(world);
        canvas = testing_support::MakeCanvas("Canvas");
        // The managers the loading scene builds in the game, built when a test reaches one.
        world.Provide<UserData>("UserData");
        world.Provide<SFXManager>("SFXManager");
        world.Provide<QuillmereSDK::CloudServiceManager>("CloudServiceManager");
        QuillmereSDK::CloudServiceManager::OnAnalyticsReady();
    }

    UserData& Data() { return *UserData::Instance(); }
    void Advance(double seconds) { world.Advance(seconds); }
    void Frames(int count) { world.Frames(count); }
    // Taps the visible tappable object of that name and runs a frame so the tap lands.
    bool Tap(const std::string& name) {
        const bool found = input->TapByName(name);
        world.Frames(1);
        return found;
    }

    size_t Plays(const std::string& clipPath) const { return audio->PlayCount(clipPath); }

    testing_support::TestWorld world;
    std::shared_ptr<engine::RecordingAudioDevice> audio;
    testing_support::FakePlatform platform;
    RecordingEvents* events = nullptr;
    engine::EventSystem* input = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace shell_tests
