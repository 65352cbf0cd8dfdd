#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Base of every dialog: a dark full-screen mask with a panel on top, opened and closed with
// short scale-and-fade animations on unscaled time (they go on while the game's time scale is
// 0). While an animation runs, clicks are not allowed and every open and close request is
// ignored. Tapping the mask closes the popup like its close button.
class Popup : public engine::Component {
  public:
    static constexpr float kDefaultTargetAlpha = 0.7f;

    // The layout wires the mask (an object named "Mask") and the panel.
    void Wire(engine::Image* mask, engine::CanvasGroup* panel);

    // Places a freshly built popup under parent: position 0, no rotation, the mask's close tap
    // and every button's press animation, then Reset and hidden.
    void InitPopup(engine::GameObject* parent);
    void AddComponentButtonAnimation();
    // Mask and panel transparent, panel at scale 0, the popup at scale 1 covering its parent.
    void Reset();

    virtual void OnClickHide(std::function<void()> callback);
    virtual void OnShow();
    virtual void OnFadeIn();
    virtual void OnClickClose();

    void OnHide(std::function<void()> callBack);
    void OnFadeOut(std::function<void()> callBack);
    void NormalShow();
    void NormalHide();

    // Becoming visible starts OnFadeIn.
    void OnEnable() override;

    bool IsAllowClick() const { return _isAllowClick; }
    bool IsVisible() const;
    engine::Image* Mask() const { return _mask.Get(); }
    engine::CanvasGroup* Panel() const { return _panel.Get(); }
    engine::RectTransform& RectTransform() const;
    float TargetAlpha() const { return _targetAlpha; }
    void SetTargetAlpha(float alpha) { _targetAlpha = alpha; }

  protected:
    engine::Ref<engine::Image> _mask;
    engine::Ref<engine::CanvasGroup> _panel;
    float _targetAlpha = kDefaultTargetAlpha;
    bool _isAllowClick = true;

  private:
    engine::GameObject* PanelObject() const;
    void SetTappable(bool tappable);
    void SetMaskAlpha(float alpha);
    // Starts an unscaled tween that belongs to the current animation.
    engine::Tween Track(engine::Tween tween, bool entrance);
    void KillAnimation(bool entrancesOnly);
    void FinishExit(const std::function<void()>& callBack);

    struct Running {
        engine::Tween tween;
        bool entrance;
    };
    std::vector<Running> _animation;
    bool _isInitPopup = false;
};
