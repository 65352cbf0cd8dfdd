#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
}

// The press animation of a button: it shrinks to 85 % while pressed and grows back when
// released. It replaces the button's own colour change.
class ButtonAnimation : public engine::Component {
  public:
    static constexpr float kPressedScale = 0.85f;
    static constexpr float kDuration = 0.2f;

    // The button it animates: the button of its own object.
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ScaleTo(float scale);
    void StopTween();

    engine::Tween _tween;
    engine::Connection _downListener;
    engine::Connection _upListener;
};
