#include "tests/support/GameWorld.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "game/data/DataCenter.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceContext.h"
#include "game/shell/links/EventManager.h"
#include "game/shell/startup/RunSetup.h"

namespace testing_support {
namespace fs = std::filesystem;
namespace {
std::atomic<int> gGameWorldCounter{0};

// A folder of this world's own. A process that ended without its destructors can leave its
// folder behind, and a later process may get the same pid: what it left must not become this
// world's content.
fs::path FreshRoot() {
    fs::path root = fs::temp_directory_path() / ("sweetduo-game-" + std::to_string(::getpid()) +
                                                 "-" + std::to_string(gGameWorldCounter++));
    std::error_code ec;
    fs::remove_all(root, ec);
    return root;
}
}  // namespace

GameWorld::GameWorld(engine::DateTime now, uint64_t seed)
    : _root(FreshRoot()),
      _dataDir(_root / "data"),
      _content(_root / "content"),
      _start(now),
      _seed(seed) {
    fs::create_directories(_dataDir);
}

GameWorld::~GameWorld() {
    Stop();
    _renderer.reset();
    std::error_code ec;
    fs::remove_all(_root, ec);
}

void GameWorld::Start() {
    if (_world) return;
    if (!_renderer) {
        _renderer = engine::SdlRenderer::CreateHeadless(64, 64);
        if (!_renderer) throw std::runtime_error("no headless renderer");
    }
    _world = std::make_unique<TestWorld>(_start, _seed);
    engine::AppInfo info;
    info.dataDir = _dataDir;
    info.cacheDir = _root / "cache";
    info.picturesDir = _root / "pictures";
    info.contentDir = _content.Dir();
    _platform = FakePlatform::Install(_world->Engine(), info);
    _resources = &_world->Engine().AddSystem(
        std::make_unique<engine::Resources>(_content.Dir(), *_renderer));
    _context = &QuillmereSDK::ServiceContext::Install(_world->Engine(), _dataDir);
    auto events = std::make_unique<RecordingEventService>();
    _events = events.get();
    _context->SetEvents(std::move(events));
    game::InstallShellTables(_world->Engine());
    // The managers the loading scene builds in the game, built here when a test first reaches
    // one, after it has written the content and saves they read.
    _world->Provide<UserData>("UserData");
    _world->Provide<DataCenter>("DataCenter");
    _world->Provide<EventManager>("EventManager");
    _world->Provide<QuillmereSDK::CloudServiceManager>("CloudServiceManager");
    _world->Provide<QuillmereSDK::SDKManager>("SDKManager");
}

void GameWorld::Stop() {
    if (!_world) return;
    _start = _world->Engine().Calendar().Now();
    _world.reset();
    _context = nullptr;
    _resources = nullptr;
    _events = nullptr;
    _platform = {};
}

void GameWorld::Restart(std::optional<engine::DateTime> now) {
    Stop();
    if (now) _start = *now;
    Start();
}

engine::PreferenceStore& GameWorld::Prefs() {
    return _context->Prefs();
}
engine::SaveFileStore& GameWorld::Saves() {
    return _context->Saves();
}

void GameWorld::SetNow(engine::DateTime now) {
    _world->Engine().Calendar().Set(now);
}

std::string GameWorld::SaveText(const std::string& identifier) const {
    std::ifstream in(_dataDir / identifier, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
