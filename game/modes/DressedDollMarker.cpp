/*
 * Places its object above the doll being dressed, recomputed on each update with a sine bob;
 * without a doll skeleton it stays where it was.
 */
#include "game/modes/DressedDollMarker.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/dressing/DollController.h"
#include "game/modes/GamePlay.h"

void DressedDollMarker::Update() {
    GamePlay* session = gamePlay.Get();
    DollController* doll = session ? session->GetDoll() : nullptr;
    engine::SkeletonGraphic* anim = doll ? doll->GetAnim() : nullptr;
    if (!anim) {
        return;
    }
    if (engine::Engine* engine = engine::Engine::Current()) {
        _time += engine->Time().deltaTime;
    }
    const float bob = kBobHeight * std::sin(2 * std::numbers::pi_v<float> * _time / kBobPeriod);
    const engine::Affine toWorld = doll->Transform().LocalToWorld();
    // The bob is added before LocalToWorld, so it scales with the doll; at skeletonScale 0.5 the
    // base height is 890.
    Transform().SetPosition(toWorld.Apply({0, headHeight * anim->skeletonScale + bob}));
}
