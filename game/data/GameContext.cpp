/*
 * Opens the preference store and the save files on one data folder and hands both to a system the
 * engine owns. The static lookups go through the current engine or platform, so callers need no
 * reference of their own but must expect null.
 */
#include "game/data/GameContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

GameContext::GameContext(std::unique_ptr<engine::PreferenceStore> prefs,
                         std::unique_ptr<engine::SaveFileStore> saves)
    : _prefs(std::move(prefs)), _saves(std::move(saves)) {}

GameContext::~GameContext() = default;

GameContext& GameContext::Install(engine::Engine& engine, const std::filesystem::path& dataDir) {
    auto prefs = std::make_unique<engine::PreferenceStore>(dataDir.string());
    auto saves = std::make_unique<engine::SaveFileStore>(dataDir.string());
    // Either store being unwritable is enough for the warning; the run still goes on with both
    // installed.
    if (prefs->GetStatus() == engine::PreferenceStore::Status::ReadOnlyCopy ||
        !saves->IsWritable()) {
        engine::Log::Warning("The data folder " + dataDir.string() +
                             " cannot be written: the player's progress is shown, but nothing "
                             "done in this run can be saved.");
    }
    return engine.AddSystem(std::make_unique<GameContext>(std::move(prefs), std::move(saves)));
}

GameContext* GameContext::Current() {
    return engine::SystemOf<GameContext>();
}

engine::Resources* GameContext::Content() {
    return engine::Resources::Current();
}

const engine::AppInfo* GameContext::App() {
    engine::Platform* platform = engine::Platform::Get();
    // Points into the platform object, so it must not be kept beyond the platform's life.
    return platform ? &platform->info : nullptr;
}

void GameContext::SetEvents(std::shared_ptr<QuillmereSDK::EventService> events) {
    // Drops this context's share of the previous service, so a pointer obtained earlier from
    // Events may no longer be valid.
    _events = std::move(events);
}
