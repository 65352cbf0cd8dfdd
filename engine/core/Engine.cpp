#include "engine/core/Engine.h"

#include "engine/core/Services.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/skeleton/GreyPageCache.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
uint64_t gNextSerial = 1;
}  // namespace

Engine::Engine() : _scenes(*this), _activeScene(std::make_unique<Scene>(-1, "Untitled")) {
    _previous = gCurrent;
    gCurrent = this;
    _serial = gNextSerial++;
    _scheduler.SetTime(&_time);
    // First, so that every later system and component can find the run's services.
    AddSystem(std::make_unique<Services>());
    // The engine's own systems, here rather than on first use so that the order systems run
    // in never depends on what a run happens to use first: tweens step before layout.
    AddSystem(std::make_unique<TweenManager>());
    AddSystem(std::make_unique<ObjectPool>());
    AddSystem(std::make_unique<GreyPageCache>());
}

Engine::~Engine() {
    // Routines may refer to objects: stop them before the scenes go.
    _scheduler.StopAll();
    // Scenes go before the systems, so OnDisable and OnDestroy can still look systems up. Those
    // callbacks may start routines, hence the second StopAll.
    _activeScene->DestroyAll();
    _persistent.DestroyAll();
    _scheduler.StopAll();
    _systems.clear();
    if (gCurrent == this) gCurrent = _previous;
}

Engine* Engine::Current() {
    return gCurrent;
}
void Engine::MakeCurrent() {
    gCurrent = this;
}

void Engine::Post(std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> lock(_postedMutex);
        _posted.push_back(std::move(fn));
    }
    _postedChanged.notify_all();
}

bool Engine::WaitForPosted(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(_postedMutex);
    return _postedChanged.wait_until(lock, deadline, [this] { return !_posted.empty(); });
}

void Engine::RunPosted() {
    {
        // The lock covers only the swap. A function that posts again therefore does not deadlock,
        // and its new entry waits for the next frame.
        std::lock_guard<std::mutex> lock(_postedMutex);
        _postedRunning.swap(_posted);
    }
    for (auto& fn : _postedRunning) fn();
    _postedRunning.clear();
}

void Engine::QueueDestroy(GameObject* object) {
    _destroyObjects.push_back(object->SharedFromThis());
}

void Engine::QueueDestroy(Component* component) {
    _destroyComponents.push_back(component->SharedFromThis());
}

void Engine::RunDestroyQueue() {
    // Destruction callbacks may destroy more; keep going until the queues are empty.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Taken out of the member first, since callbacks may append to the queue while this batch
        // is walked.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& weak : components) {
            if (auto c = weak.lock()) c->RunDestroy();
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& weak : objects) {
            auto o = weak.lock();
            // An object already destroyed along with its parent needs no second pass.
            if (!o || o->IsDestroyed()) continue;
            o->RunDestroy();
            o->DetachFromParent();
        }
    }
}

void Engine::RunSystems(FramePhase phase) {
    // By index: a system may be added during a phase (a pool made on first use in a handler).
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->OnFrame(*this, phase);
}

Scene& Engine::ReplaceActiveScene(int index, const std::string& name) {
    _activeScene->DestroyAll();
    _activeScene = std::make_unique<Scene>(index, name);
    return *_activeScene;
}

void Engine::Tick(float unscaledDeltaTime) {
    MakeCurrent();
    _time.Advance(unscaledDeltaTime);
    if (_calendar.IsVirtual()) _calendar.Advance(_time.unscaledDeltaTime);
    _inFrame = true;
    RunPosted();

    RunSystems(FramePhase::Early);

    // A snapshot: components added by Start or Update below wait until the next frame.
    _frameComponents.clear();
    ForEachRoot([this](GameObject& root) { root.CollectActiveComponents(_frameComponents); });
    for (size_t i = 0; i < _frameComponents.size(); ++i) {
        Component* c = _frameComponents[i];
        if (!c->HasStarted() && c->IsActiveAndEnabled()) c->RunStart();
    }
    for (size_t i = 0; i < _frameComponents.size(); ++i) {
        Component* c = _frameComponents[i];
        // Checked again because an earlier callback may have disabled it. One enabled only now has
        // not started, so it is passed over until the next frame.
        if (c->HasStarted() && c->IsActiveAndEnabled()) c->Update();
    }
    _scheduler.RunFrame(_time);
    RunSystems(FramePhase::Late);
    _inFrame = false;
    // Runs after the component loops, so a scene replaced here takes away nothing they still use.
    _scenes.Step();
    RunSystems(FramePhase::Render);

    _scheduler.RunEndOfFrame(_time);
    RunDestroyQueue();
}

}  // namespace engine
