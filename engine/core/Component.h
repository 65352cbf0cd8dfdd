#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class RectTransform;
class Engine;

// Behaviour attached to a GameObject. Callbacks, in order: Awake when added, OnEnable whenever
// it becomes active in the hierarchy, Start once just before its first Update, Update every
// frame, OnDisable, OnDestroy.
class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* GetGameObject() const { return _gameObject; }
    GameObject& Object() const { return *_gameObject; }
    RectTransform& Transform() const;
    const std::string& Name() const;

    // The component's own switch; it runs only when enabled and its object is active.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    bool HasStarted() const { return _started; }

    // Timed routines owned by this component; they stop when it is disabled or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    std::shared_ptr<Component> SharedFromThis() { return shared_from_this(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  protected:
    // For base classes (singletons) that must see a destruction even when a subclass
    // overrides OnDestroy without calling up; runs just before OnDestroy.
    virtual void BeforeDestroy() {}
    // For base classes that must be found by others before the subclass's Awake runs; runs when
    // the component is attached, just before Awake.
    virtual void AfterAttach() {}

  private:
    friend class GameObject;
    friend class Engine;
    void RunStart();
    // Disable (when enabled), stop routines, BeforeDestroy, OnDestroy; marks it destroyed.
    void RunDestroy();
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _destroyed = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
