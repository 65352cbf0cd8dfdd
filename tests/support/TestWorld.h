#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "tests/support/TestLog.h"

namespace testing_support {

// A headless engine on a virtual clock with a fixed calendar, a seeded random source, a
// temporary data folder and a log capture. Later layers add their fakes beside it.
class TestWorld {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit TestWorld(engine::DateTime now = {2026, 12, 24, 10, 0, 0}, uint64_t seed = 1);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::Engine& Engine() { return *_engine; }
    engine::CaptureLogSink& Logs() { return _log.Sink(); }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // Advances virtual time frame by frame (60 per second) until `seconds` have passed.
    void Advance(double seconds);
    void Frames(int count, float dt = kFrame);

    engine::GameObject* Create(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }
    // Builds a manager (a component found by type through the engine's services) on an object
    // of its own, the way the game's layouts build theirs.
    template <class T>
    T* Install(const std::string& name) {
        return Create(name)->AddComponent<T>();
    }
    // Says how this world builds a manager on its first lookup, the way a scene of the game
    // would have built it before: on an object of its own at the root.
    template <class T>
    void Provide(const std::string& name) {
        if (auto* services = _engine->GetSystem<engine::Services>()) {
            services->Provide<T>(
                [name] { return engine::GameObject::Create(name)->AddComponent<T>(); });
        }
    }

  private:
    ScopedLogCapture _log;
    std::unique_ptr<engine::Engine> _engine;
    std::filesystem::path _dataDir;
};

}  // namespace testing_support
