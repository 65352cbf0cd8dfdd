/*
 * Watches the touch controller's click flag each frame and, on the frame it rises, queues one hop
 * followed by the looping idle.
 */
#include "game/modes/HomeDollReaction.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/dressing/TouchDollController.h"

void HomeDollReaction::Update() {
    TouchDollController* controller = touch.Get();
    const bool reacting = controller && controller->isClick;
    if (reacting && !_wasReacting) {
        engine::SkeletonGraphic* graphic = anim.Get();
        engine::AnimationState* state = graphic ? graphic->GetAnimationState() : nullptr;
        if (state) {
            state->SetAnimation(0, kTouchAnimation, false);
            state->AddAnimation(0, kIdleAnimation, true, 0);
        }
    }
    // Updated even without a graphic, so one click counts as one start.
    _wasReacting = reacting;
}
