/*
 * Polls the pointer once per frame and spawns a pooled particle effect where a press begins. Each
 * effect is returned to the pool by a delayed callback after kEffectLifetime.
 */
#include "game/dressing/TouchManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/Slave.h"
#include "game/shell/screens/SceneCamera.h"

void TouchManager::Awake() {
    // Left to the parent when there is one, as a child lives and goes with it.
    if (!Object().Parent()) {
        Object().MarkPersistent();
    }
}

void TouchManager::Update() {
    engine::EventSystem* events = engine::EventSystem::Current();
    const bool down = events && events->IsPointerDown();
    // Compares with the previous frame, so holding the pointer down for 60 frames spawns one
    // effect, not 60.
    if (down && !_wasDown) {
        SpawnAt(events->PointerPixel());
    }
    _wasDown = down;
}

void TouchManager::SpawnAt(engine::Vec2 pixel) {
    if (!ptcFxTouch.build) {
        return;
    }
    SceneCamera* camera = SceneCamera::Main();
    if (!camera) {
        return;
    }
    engine::GameObject* effect = engine::ObjectPool::Get().Spawn(ptcFxTouch, GetGameObject());
    if (!effect) {
        return;
    }
    effect->Transform().SetPosition(camera->ScreenToWorldPoint(pixel));
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    if (particles) {
        particles->Play();
    }
    engine::Ref<engine::GameObject> handle = effect;
    Slave::DelayToCallCallback(kEffectLifetime, [handle] {
        engine::GameObject* object = handle.Get();
        if (!object) {
            return;
        }
        // Stopped before it goes back, so a recycled copy is not still playing when the pool hands
        // it out again.
        if (auto* system = object->GetComponent<engine::ParticleSystem>()) {
            system->Stop();
        }
        engine::ObjectPool::Get().Recycle(object);
    });
}
