/*
 * Has a layout component applied either by the LayoutSystem it registered with or, if there was
 * none when it was enabled, by its own Update; _registered records which, so one frame does not
 * run both.
 */
#include "engine/ui/LayoutController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

void LayoutController::Rebuild() {
    if (GetGameObject()) {
        LayoutSystem::RebuildNow(Object());
    }
}

void LayoutController::OnEnable() {
    if (LayoutSystem* system = LayoutSystem::Current()) {
        system->Register(this);
        _registered = true;
    }
}

void LayoutController::OnDisable() {
    if (!_registered) {
        return;
    }
    _registered = false;
    if (LayoutSystem* system = LayoutSystem::Current()) {
        system->Unregister(this);
    }
}

void LayoutController::Update() {
    if (!_registered) {
        Apply(false);
    }
}

}  // namespace engine
