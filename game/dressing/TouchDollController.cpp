/*
 * Answers a press on the doll with a sound and an effect, using isClick as a lock. The lock is
 * taken before the effect starts and released by the effect's callback, so presses in between
 * start no second reaction.
 */
#include "game/dressing/TouchDollController.h"

#include "engine/skeleton/SkeletonGraphic.h"  // DollController.h needs it complete
#include "game/dressing/DollController.h"
#include "game/services/SDKManager.h"
#include "game/shell/popups/UIManager.h"

bool TouchDollController::IsHomeMainViewShown() const {
    engine::GameObject* view = _homeMainView.Get();
    return view && view->ActiveInHierarchy();
}

void TouchDollController::OnPointerDown(const engine::PointerEvent&) {
    OnClickPointerDown();
}

void TouchDollController::OnClickPointerDown() {
    QuillmereSDK::SDKManager::AddTrackingEvent("ev_home_tap_character");
    if (IsHomeMainViewShown() && !isClick) {
        if (DollController* doll = _currentDollController.Get()) {
            isClick = true;
            doll->PlaySoundWhenTouch();
            // The effect may end after this component is gone, so the callback holds a Ref and
            // checks it instead of capturing this.
            engine::Ref<TouchDollController> self = this;
            doll->SetEffectCharracter([self](bool) {
                if (TouchDollController* touch = self.Get()) {
                    touch->isClick = false;
                }
            });
        }
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->CheckDoTask(TaskType::TAP_DOLL);
    }
}

void TouchDollController::OnDisable() {
    _sequence.Kill();
}
