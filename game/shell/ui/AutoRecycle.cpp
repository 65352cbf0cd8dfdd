/*
 * Each enable starts a routine on the component that waits _timeRecycle seconds and then hands the
 * object back to the pool.
 */
#include "game/shell/ui/AutoRecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"

namespace {
engine::Routine RecycleAfter(AutoRecycle* self, float seconds) {
    co_await engine::WaitSeconds(seconds);
    self->DisableNode();
}
}  // namespace

void AutoRecycle::OnEnable() {
    StartRoutine(RecycleAfter(this, _timeRecycle));
}

void AutoRecycle::DisableNode() {
    engine::ObjectPool::Get().Recycle(GetGameObject());
}
