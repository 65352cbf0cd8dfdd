#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CalendarClock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

// The running world: time, scenes, routines, systems, the calendar and the random source.
// Exactly one is current while the game (or a test) runs; game code reaches it through
// Engine::Current().
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // Unique per engine made in this process, so per-engine caches can tell engines apart
    // even when one is allocated where an earlier one was.
    uint64_t Serial() const { return _serial; }
    // Makes this engine the current one (the constructor does it too).
    void MakeCurrent();

    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale) { _time.timeScale = scale < 0 ? 0 : scale; }
    float TimeScale() const { return _time.timeScale; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    Scheduler& Routines() { return _scheduler; }
    SceneManager& Scenes() { return _scenes; }
    Scene& ActiveScene() { return *_activeScene; }
    Scene& PersistentScene() { return _persistent; }
    CalendarClock& Calendar() { return _calendar; }
    void SetCalendar(CalendarClock calendar) { _calendar = calendar; }
    Random& Rng() { return _random; }

    // Asks the loop that runs this engine to end the run after the frame (a quit button).
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Runs one frame of the given unscaled length.
    void Tick(float unscaledDeltaTime);
    // True while a frame runs up to its scene step.
    bool InFrame() const { return _inFrame; }

    // Systems run at fixed points of the frame, in the order they were added.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        _systemsByType[std::type_index(typeid(T))] = system.get();
        _systems.push_back(std::move(system));
        return ref;
    }
    // Adds a default-made T unless there is one: how a run's set-up installs its link tables
    // and registries, once, before anything reads them. Their Get() never adds one.
    template <class T>
    T& Install() {
        if (T* found = GetSystem<T>()) return *found;
        return AddSystem(std::make_unique<T>());
    }
    template <class T>
    T* GetSystem() const {
        auto it = _systemsByType.find(std::type_index(typeid(T)));
        return it == _systemsByType.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Thread-safe: runs fn on the main thread at the start of the next frame. The only way a
    // worker thread may hand a result to the game.
    void Post(std::function<void()> fn);
    // Blocks until something is posted for the next frame, or until the deadline; true when
    // something is. How a headless run waits for a worker's answer without sleeping.
    bool WaitForPosted(std::chrono::steady_clock::time_point deadline);

    // Deferred destruction (GameObject::Destroy).
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);

    // Replaces the active scene (SceneManager).
    Scene& ReplaceActiveScene(int index, const std::string& name);

    // Every root, persistent ones first, for systems that walk the whole world.
    template <class Fn>
    void ForEachRoot(Fn&& fn) {
        for (const auto& r : _persistent.Roots()) fn(*r);
        for (const auto& r : _activeScene->Roots()) fn(*r);
    }

  private:
    void RunPosted();
    void RunSystems(FramePhase phase);
    void RunDestroyQueue();

    FrameTime _time;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
    Scheduler _scheduler;
    SceneManager _scenes;
    Scene _persistent{-1, "DontDestroyOnLoad"};
    std::unique_ptr<Scene> _activeScene;
    CalendarClock _calendar;
    Random _random;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::unordered_map<std::type_index, EngineSystem*> _systemsByType;
    std::vector<Component*> _frameComponents;
    std::vector<std::weak_ptr<GameObject>> _destroyObjects;
    std::vector<std::weak_ptr<Component>> _destroyComponents;
    std::mutex _postedMutex;
    std::condition_variable _postedChanged;
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<void()>> _postedRunning;
    Engine* _previous = nullptr;
    bool _inFrame = false;
    uint64_t _serial = 0;
};

// The current engine's system of type T; null without an engine or when the run's set-up did
// not install one. Never makes one. Systems that must be there report a miss themselves
// (ReportMissingSystem).
template <class T>
T* SystemOf() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<T>() : nullptr;
}

}  // namespace engine
