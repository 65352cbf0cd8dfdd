/*
 * Plays the entrance of a screen's controls: all ten are put at their start positions at once,
 * then, after a delay, tweened to their resting places. RunFxButtons does the first part directly
 * and hands the second to the engine's routine runner. ResetButtons and SlideIn name the same
 * objects on the same axes, so a control added to one needs its line in the other.
 */
#include "game/shell/FxButtons.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/data/Configs.h"

namespace {

void SetX(const engine::Ref<engine::GameObject>& object, float x) {
    if (engine::GameObject* o = object.Get()) {
        o->Transform().anchoredPosition.x = x;
    }
}
void SetY(const engine::Ref<engine::GameObject>& object, float y) {
    if (engine::GameObject* o = object.Get()) {
        o->Transform().anchoredPosition.y = y;
    }
}
void MoveX(const engine::Ref<engine::GameObject>& object, float x) {
    engine::tweens::DOAnchorPosX(object.Get(), x, FxButtons::kMoveTime);
}
void MoveY(const engine::Ref<engine::GameObject>& object, float y) {
    engine::tweens::DOAnchorPosY(object.Get(), y, FxButtons::kMoveTime);
}

// Takes a Ref because the component may be destroyed during the delay; in that case the slide ends
// without moving anything.
engine::Routine SlideIn(engine::Ref<FxButtons> fx) {
    co_await engine::Delay(Configs::TIME_MOVE_BUTTON);
    FxButtons* self = fx.Get();
    if (!self) {
        co_return;
    }
    MoveY(self->btnHome, -120);
    MoveY(self->barDiamond, -105);
    MoveX(self->btnReset, -100);
    MoveX(self->btnMix, -100);
    MoveX(self->btnTakePhoto, -140);
    MoveX(self->btnPK, -140);
    MoveX(self->btnSwapDoll, 140);
    // Starts from 840, so it travels 400 units to the left.
    MoveX(self->imgBarProgress, 440);
    MoveX(self->btnCosplay, 440);
    MoveX(self->imgDollPreview, 25);
}

}  // namespace

void FxButtons::ResetButtons() {
    SetY(btnHome, 300);
    SetY(barDiamond, 300);
    SetX(btnReset, 300);
    SetX(btnMix, 300);
    SetX(btnTakePhoto, 300);
    SetX(btnPK, 300);
    SetX(btnSwapDoll, -300);
    SetX(imgBarProgress, 840);
    SetX(btnCosplay, 840);
    SetX(imgDollPreview, -300);
}

void FxButtons::RunFxButtons() {
    ResetButtons();
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Routines().RunAsync(SlideIn(engine::Ref<FxButtons>(this)));
    }
}
