/*
 * Connects to the button's press and release signals in Awake, and each signal swaps the tween
 * held in _tween for a new one towards its own scale. Disabling ends the tween and enabling resets
 * the scale, so a button hidden while pressed comes back at full size.
 */
#include "game/shell/ui/ButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

void ButtonAnimation::Awake() {
    button = Object().GetComponent<engine::Button>();
    engine::Button* b = button.Get();
    if (!b) {
        engine::Log::Warning("ButtonAnimation on " + Object().Name() +
                             " has no button to animate.");
        return;
    }
    b->transition = engine::Button::Transition::None;
    _downListener = b->onPointerDown.Connect([this] { ScaleTo(kPressedScale); });
    _upListener = b->onPointerUp.Connect([this] { ScaleTo(1); });
}

void ButtonAnimation::OnEnable() {
    Transform().localScale = {1, 1, 1};
}

void ButtonAnimation::OnDisable() {
    StopTween();
}

void ButtonAnimation::OnDestroy() {
    StopTween();
    _downListener.Disconnect();
    _upListener.Disconnect();
}

void ButtonAnimation::ScaleTo(float scale) {
    // The old tween goes first, so a quick release never leaves two of them writing the same
    // scale.
    StopTween();
    _tween = engine::tweens::DOScale(GetGameObject(), scale, kDuration);
}

void ButtonAnimation::StopTween() {
    _tween.Kill();
    _tween = {};
}
