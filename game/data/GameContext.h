#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFileStore.h"

namespace engine {
class Engine;
class Resources;
struct AppInfo;
}  // namespace engine

namespace QuillmereSDK {
class EventService;
}

// How the game's singletons reach the engine's stores and the outside services: one engine
// system, installed by the executable (and by test fixtures) before any game component runs.
// It owns the preference store and the save files of the persistent data folder and the back
// end that analytics and attribution events go to; the content (Resources) and the
// application facts (Platform) stay engine systems of their own and are only forwarded here.
class GameContext final : public engine::EngineSystem {
  public:
    GameContext(std::unique_ptr<engine::PreferenceStore> prefs,
                std::unique_ptr<engine::SaveFileStore> saves);
    ~GameContext() override;

    // Opens the preference store and the save files in dataDir and adds the context to the
    // engine.
    static GameContext& Install(engine::Engine& engine, const std::filesystem::path& dataDir);
    // The current engine's context; null before one is installed.
    static GameContext* Current();

    engine::PreferenceStore& Prefs() { return *_prefs; }
    engine::SaveFileStore& Saves() { return *_saves; }
    // Null when no content is installed.
    static engine::Resources* Content();
    // Null when no platform is installed.
    static const engine::AppInfo* App();

    // Where analytics and attribution events go; null drops them. The service is a type of the
    // services layer, known here only by name: held shared, it is destroyed through the deleter
    // of whoever hands it in (a unique_ptr converts), so the context never needs its definition.
    QuillmereSDK::EventService* Events() const { return _events.get(); }
    void SetEvents(std::shared_ptr<QuillmereSDK::EventService> events);

    void OnFrame(engine::Engine&, engine::FramePhase) override {}

  private:
    std::unique_ptr<engine::PreferenceStore> _prefs;
    std::unique_ptr<engine::SaveFileStore> _saves;
    std::shared_ptr<QuillmereSDK::EventService> _events;
};
