/*
 * Keeps OnEnable and OnDisable paired and ties routines to the time a component is active.
 * SetEnabled and RunDestroy both consult _enableCalled, so neither repeats a callback that has
 * already run. Routines live in the current engine's scheduler; without an engine, starting one
 * returns 0 and stopping does nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

namespace engine {

RectTransform& Component::Transform() const {
    return _gameObject->Transform();
}
const std::string& Component::Name() const {
    return _gameObject->Name();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    const bool objectActive = _gameObject && _gameObject->ActiveInHierarchy() && !_destroyed;
    if (!objectActive) return;
    if (enabled && !_enableCalled) {
        // Set before the callback, so that an OnEnable which disables its own component still gets
        // its OnDisable.
        _enableCalled = true;
        OnEnable();
    } else if (!enabled && _enableCalled) {
        _enableCalled = false;
        StopAllRoutines();
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine || !IsActiveAndEnabled()) return 0;
    return engine->Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    if (Engine* engine = Engine::Current()) engine->Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) engine->Routines().StopAllOf(this);
}

void Component::RunDestroy() {
    if (_destroyed) return;
    if (_enableCalled) {
        _enableCalled = false;
        StopAllRoutines();
        OnDisable();
    }
    // Catches routines started inside OnDisable, which is possible because _destroyed is not set
    // until the callbacks are over.
    StopAllRoutines();
    BeforeDestroy();
    OnDestroy();
    _destroyed = true;
    if (_gameObject) _gameObject->MarkComponentDestroyed();
}

void Component::RunStart() {
    _started = true;
    Start();
}

}  // namespace engine
