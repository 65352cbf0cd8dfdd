/*
 * Shows a short message that pops, rises, fades and then destroys its own object. ShowToast sets
 * the text, fits the box to it and starts three animations side by side; the rise lasts the full
 * time, and its completion ends the toast. _tweens holds them so that a new ShowToast, the
 * completion or OnDestroy can stop what still runs. Wire has to come before ShowToast.
 */
#include "game/shell/popups/Toast.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Toast::Wire(engine::Text* text, engine::CanvasGroup* canvasGroup, engine::Image* box) {
    _text = text;
    _canvasGroup = canvasGroup;
    _box = box;
}

void Toast::FitBoxToText() {
    engine::Text* text = _text.Get();
    if (!text) {
        return;
    }
    // Width is settled before height, because the preferred height depends on where the text
    // wraps. The padding taken off kMaxWidth here is added back for the box, which so stays within
    // kMaxWidth.
    const float preferred = text->PreferredWidth();
    const float textWidth = std::min(preferred, kMaxWidth - 2 * kPaddingX);
    // Glyphs drawn small round wider than at reference scale: a message that fits on one line
    // keeps it instead of wrapping its last word inside a box sized to the exact width.
    text->wrap = preferred > textWidth;
    text->Transform().sizeDelta.x = textWidth;
    const float textHeight = text->PreferredHeight();
    text->Transform().sizeDelta.y = textHeight;
    Transform().sizeDelta = {textWidth + 2 * kPaddingX,
                             std::max(kMinHeight, textHeight + 2 * kPaddingY)};
}

void Toast::ShowToast(std::string mess, float height, float time) {
    if (engine::Text* text = _text.Get()) {
        text->SetText(std::move(mess));
    }
    Transform().localScale = {1, 1, 1};
    _duration = time;
    FitBoxToText();

    StopTweens();
    engine::GameObject* self = GetGameObject();
    engine::Sequence pop = engine::tweens::NewSequence();
    pop.Append(engine::tweens::DOScale(self, kPopScale, kPopTime).SetEase(engine::Ease::OutSine));
    // time is expected to be over 1, as time - 1 is both the length of this settling step and the
    // wait before the fade: with time 3, the fade starts at 2 and the rise ends at 3.
    pop.Append(engine::tweens::DOScale(self, 1, time - 1).SetEase(engine::Ease::InOutSine));
    pop.SetUpdate(true);
    _tweens.push_back(pop);
    _tweens.push_back(engine::tweens::DOFade(_canvasGroup.Get(), 0, kFadeTime)
                          .SetDelay(time - 1)
                          .SetUpdate(true));
    // height is a distance from where the toast stands now, not a target: from y 100, a height of
    // 200 ends at 300.
    const float endY = Transform().anchoredPosition.y + height;
    _tweens.push_back(engine::tweens::DOAnchorPosY(self, endY, time)
                          .SetEase(engine::Ease::OutSine)
                          .SetUpdate(true)
                          .OnComplete([this] {
                              // Stops the pop or the fade if either still runs before the object
                              // goes; OnDestroy then finds an empty list.
                              StopTweens();
                              engine::GameObject::Destroy(GetGameObject());
                          }));
}

void Toast::StopTweens() {
    // The tween that is finishing calls this from its own completion: leave it be.
    for (engine::Tween& tween : _tweens) {
        if (tween.IsActive()) {
            tween.Kill();
        }
    }
    _tweens.clear();
}

// Covers a toast destroyed before its time is up: the rise's completion holds this, so it must not
// run once the component is gone.
void Toast::OnDestroy() {
    StopTweens();
}
