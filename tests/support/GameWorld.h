#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/CalendarClock.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFileStore.h"
#include "game/data/GameContext.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingEventService.h"
#include "tests/support/TestWorld.h"

namespace engine {
class Renderer;
class Resources;
}  // namespace engine

namespace testing_support {

// A TestWorld with what the game's data layer needs: the preference store and save files in
// a data folder, resources on a fixture content folder, the platform fakes and the recording
// analytics back end. Data and content folders outlive Restart(), which builds a fresh engine
// on them the way a new launch of the game would.
//
//   GameWorld game;
//   game.Content().CopyTables();
//   game.Content().AddPreviews(DollType::GIRL, Configs::ITEM_TYPE::OUTFIT, {0, 1, 2});
//   game.Start();
class GameWorld {
  public:
    explicit GameWorld(engine::DateTime now = {2026, 12, 24, 10, 0, 0}, uint64_t seed = 1);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Write the content before Start: the resources index it when they open.
    ContentFixture& Content() { return _content; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    void Start();
    // Ends this run (the engine and everything in it) and starts a new one on the same
    // folders, at `now` or where the calendar stood.
    void Restart(std::optional<engine::DateTime> now = std::nullopt);
    bool Started() const { return _world != nullptr; }
    // Ends this run, so that a test can change the folders between two runs; Start begins the
    // next one.
    void Stop();

    TestWorld& World() { return *_world; }
    engine::Engine& Engine() { return _world->Engine(); }
    engine::CaptureLogSink& Logs() { return _world->Logs(); }
    RecordingEventService& Events() { return *_events; }
    FakePlatform& Platform() { return _platform; }
    GameContext& Context() { return *_context; }
    engine::PreferenceStore& Prefs();
    engine::SaveFileStore& Saves();
    engine::Resources& Resources() { return *_resources; }

    // Moves the calendar to a moment.
    void SetNow(engine::DateTime now);
    // The text of a save file, or "" when there is none.
    std::string SaveText(const std::string& identifier) const;

  private:
    std::filesystem::path _root;
    std::filesystem::path _dataDir;
    ContentFixture _content;
    engine::DateTime _start;
    uint64_t _seed;
    // Declared before the world so that it outlives every texture the world's resources made.
    std::unique_ptr<engine::Renderer> _renderer;
    std::unique_ptr<TestWorld> _world;
    FakePlatform _platform;
    GameContext* _context = nullptr;
    engine::Resources* _resources = nullptr;
    RecordingEventService* _events = nullptr;
};

}  // namespace testing_support
