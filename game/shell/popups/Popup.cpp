/*
 * Runs a popup's life: set-up, entrance, exit and the lock that keeps taps out while it moves.
 * InitPopup prepares the popup and leaves it inactive; from then on each activation plays OnFadeIn
 * through OnEnable. Entrances start from the blank state made by Reset, and animated exits end in
 * FinishExit, which deactivates the object. _isAllowClick is the shared lock: it is changed
 * together with SetTappable, and most entry points return at once while it is false. Tweens are
 * kept in _animation, marked as entrance or exit, so that a new animation can stop earlier ones.
 */
#include "game/shell/popups/Popup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/ui/ButtonAnimation.h"

namespace {
constexpr float kFadeTime = 0.3f;
constexpr float kShowTime = 0.4f;
constexpr float kFadeInStartScale = 0.7f;
constexpr float kFadeOutEndScale = 0.5f;
}  // namespace

// While the popup animates its buttons ignore taps (_isAllowClick); they are not tappable
// either then, so a scripted or a real tap is never taken and then dropped.
void Popup::SetTappable(bool tappable) {
    if (engine::CanvasGroup* panel = _panel.Get()) {
        panel->interactable = tappable;
    }
    // The mask carries its own button, which may be absent, so it is switched separately from the
    // panel.
    if (engine::Image* mask = _mask.Get()) {
        if (auto* button = mask->Object().GetComponent<engine::Button>()) {
            button->SetInteractable(tappable);
        }
    }
}

void Popup::Wire(engine::Image* mask, engine::CanvasGroup* panel) {
    _mask = mask;
    _panel = panel;
}

engine::RectTransform& Popup::RectTransform() const {
    return Transform();
}

engine::GameObject* Popup::PanelObject() const {
    engine::CanvasGroup* panel = _panel.Get();
    return panel ? panel->GetGameObject() : nullptr;
}

bool Popup::IsVisible() const {
    return GetGameObject() && Object().ActiveInHierarchy();
}

void Popup::SetMaskAlpha(float alpha) {
    if (engine::Image* mask = _mask.Get()) {
        mask->color.a = alpha;
    }
}

void Popup::InitPopup(engine::GameObject* parent) {
    engine::RectTransform& rt = Transform();
    rt.SetLocalPosition({0, 0});
    rt.localRotation = 0;
    AddComponentButtonAnimation();
    if (parent && Object().Parent() != parent) {
        Object().SetParent(parent);
    }
    // The popup is blanked and deactivated before the flag is set, so an activation during set-up
    // does not start the fade-in.
    Reset();
    Object().SetActive(false);
    _isInitPopup = true;
}

void Popup::AddComponentButtonAnimation() {
    engine::Image* mask = _mask.Get();
    engine::Button* maskButton = mask ? mask->Object().GetComponent<engine::Button>() : nullptr;
    // PopupClaimGift gets no close button on its mask. A button that is already there is rewired
    // below whatever the popup's name, and its handlers are cleared first, so a second InitPopup
    // does not make one tap close twice.
    if (mask && Object().Name() != "PopupClaimGift" && !maskButton) {
        maskButton = mask->Object().AddComponent<engine::Button>();
        // The mask's alpha is animated; a pressed tint must not fight it.
        maskButton->transition = engine::Button::Transition::None;
        maskButton->onClick.Add([this] { OnClickClose(); });
    } else if (maskButton) {
        maskButton->onClick.DisconnectAll();
        maskButton->onClick.Add([this] { OnClickClose(); });
    }
    std::vector<engine::Button*> buttons;
    Object().GetComponentsInChildren(buttons, true);
    for (engine::Button* button : buttons) {
        engine::GameObject& object = button->Object();
        // Skipping objects that already have a ButtonAnimation keeps repeated set-up from adding a
        // second one.
        if (object.Name() == "Mask" || object.GetComponent<ButtonAnimation>()) {
            continue;
        }
        object.AddComponent<ButtonAnimation>();
    }
}

void Popup::Reset() {
    // Running tweens go first, or they would write over the start values set below.
    KillAnimation(false);
    SetMaskAlpha(0);
    if (engine::CanvasGroup* panel = _panel.Get()) {
        panel->alpha = 0;
    }
    if (engine::GameObject* panel = PanelObject()) {
        panel->Transform().localScale = {0, 0, 0};
    }
    engine::RectTransform& rt = Transform();
    rt.localScale = {1, 1, 1};
    rt.StretchToParent();
}

engine::Tween Popup::Track(engine::Tween tween, bool entrance) {
    // The handle is stored before the caller chains an ease or a completion onto the returned
    // copy. The entrance mark decides whether KillAnimation(true) stops the tween.
    tween.SetUpdate(true);
    _animation.push_back({tween, entrance});
    return tween;
}

void Popup::KillAnimation(bool entrancesOnly) {
    // Finished tweens are dropped on every call, so the list does not grow with each opening. With
    // entrancesOnly, running exits are kept; otherwise everything still active is killed.
    std::erase_if(_animation, [entrancesOnly](Running& r) {
        if (!r.tween.IsActive()) {
            return true;
        }
        if (entrancesOnly && !r.entrance) {
            return false;
        }
        r.tween.Kill();
        return true;
    });
}

void Popup::OnEnable() {
    if (_isInitPopup) {
        OnFadeIn();
    }
}

void Popup::OnFadeIn() {
    if (!_isAllowClick) {
        return;
    }
    Reset();
    _isAllowClick = false;
    SetTappable(false);
    engine::GameObject* panel = PanelObject();
    if (panel) {
        // Reset left the panel at scale 0; the fade-in grows it from 0.7 to 1 in 0.3 s while its
        // alpha goes from 0 to 1.
        panel->Transform().localScale = {kFadeInStartScale, kFadeInStartScale, 1};
    }
    Track(engine::tweens::DOScale(panel, 1, kFadeTime), true)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this] {
            _isAllowClick = true;
            SetTappable(true);
        });
    Track(engine::tweens::DOFade(_panel.Get(), 1, kFadeTime), true);
    Track(engine::tweens::DOFade(_mask.Get(), _targetAlpha, kFadeTime), true);
    // Without a panel the lock is released here instead of waiting for the scale tween's
    // completion, so the popup cannot stay locked.
    if (!panel) {
        _isAllowClick = true;
        SetTappable(true);
    }
}

void Popup::OnShow() {
    if (!_isAllowClick) {
        return;
    }
    Reset();
    Object().SetAsLastSibling();
    _isAllowClick = false;
    SetTappable(false);
    // This entrance has no alpha tween for the panel, so the 0 left by Reset must be replaced at
    // once. The panel then grows from scale 0 to 1 in 0.4 s, and OutBack carries it slightly past
    // 1 before it settles.
    if (engine::CanvasGroup* group = _panel.Get()) {
        group->alpha = 1;
    }
    engine::GameObject* panel = PanelObject();
    Track(engine::tweens::DOScale(panel, 1, kShowTime), true)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] {
            _isAllowClick = true;
            SetTappable(true);
        });
    Track(engine::tweens::DOFade(_mask.Get(), _targetAlpha, kShowTime), true);
    if (!panel) {
        _isAllowClick = true;
        SetTappable(true);
    }
}

void Popup::FinishExit(const std::function<void()>& callBack) {
    // The lock is released before hiding because OnFadeIn refuses to start while it is false,
    // which would leave the next activation blank. The callback comes last, so it finds the popup
    // already inactive and free to be opened again.
    _isAllowClick = true;
    SetTappable(true);
    Object().SetActive(false);
    if (callBack) {
        callBack();
    }
}

void Popup::OnHide(std::function<void()> callBack) {
    if (!_isAllowClick) {
        return;
    }
    // NormalShow fades the mask without taking the lock, so a hide can begin during that fade;
    // left running, it would pull the mask's alpha up while the exit pulls it down.
    KillAnimation(true);
    _isAllowClick = false;
    SetTappable(false);
    engine::GameObject* panel = PanelObject();
    Track(engine::tweens::DOScale(panel, 0, kFadeTime), false)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this, callBack = std::move(callBack)] { FinishExit(callBack); });
    Track(engine::tweens::DOFade(_mask.Get(), 0, kFadeTime), false);
    if (!panel) {
        FinishExit(nullptr);
    }
}

void Popup::OnFadeOut(std::function<void()> callBack) {
    // There is no lock check here, unlike in OnHide, so a fade-out can cut into a running entrance
    // and continues from the scale and alpha reached so far.
    KillAnimation(true);
    _isAllowClick = false;
    SetTappable(false);
    engine::GameObject* panel = PanelObject();
    Track(engine::tweens::DOScale(panel, kFadeOutEndScale, kFadeTime), false)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this, callBack = std::move(callBack)] { FinishExit(callBack); });
    Track(engine::tweens::DOFade(_panel.Get(), 0, kFadeTime), false);
    Track(engine::tweens::DOFade(_mask.Get(), 0, kFadeTime), false);
    if (!panel) {
        FinishExit(nullptr);
    }
}

void Popup::NormalShow() {
    if (!_isAllowClick) {
        return;
    }
    Reset();
    if (engine::GameObject* panel = PanelObject()) {
        // The panel appears at full size and alpha at once, and taps are accepted straight away;
        // only the mask is animated.
        panel->Transform().localScale = {1, 1, 1};
    }
    _isAllowClick = true;
    SetTappable(true);
    if (engine::CanvasGroup* group = _panel.Get()) {
        group->alpha = 1;
    }
    Track(engine::tweens::DOFade(_mask.Get(), _targetAlpha, kFadeTime), true);
}

void Popup::NormalHide() {
    _isAllowClick = true;
    SetTappable(true);
    Object().SetActive(false);
}

void Popup::OnClickHide(std::function<void()> callback) {
    if (!_isAllowClick) {
        return;
    }
    OnHide(std::move(callback));
}

void Popup::OnClickClose() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
    }
    OnHide(nullptr);
}
