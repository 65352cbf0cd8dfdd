/*
 * Runs the screen-change cover as detached coroutines: one keeps the main timetable, the other
 * fades the backgrounds in listBg. MoveIn blocks input, covers the screen, calls the caller's
 * callback behind the panel, then uncovers and releases input; it uses FadeBg at three points,
 * which can also be called alone. Widgets are read through checked handles, since they may be
 * destroyed during a wait.
 */
#include "game/shell/screens/Transition.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/timing/Kurumi.h"

namespace {

void SetAlpha(engine::Image* image, float alpha) {
    if (image) {
        image->color.a = alpha;
    }
}

void ShowAndFadeIn(engine::Image* image, float duration) {
    if (!image) {
        return;
    }
    image->Object().SetActive(true);
    engine::tweens::DOFade(image, 1, duration);
}

void Hide(engine::Component* component) {
    if (component) {
        component->Object().SetActive(false);
    }
}

}  // namespace

void Transition::BlockUI(bool isBlock) {
    if (Kurumi* kurumi = Kurumi::Instance()) {
        kurumi->BlockUI(isBlock);
    }
}

void Transition::MoveIn(std::function<void()> callBack) {
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Routines().RunAsync(MoveInSteps(std::move(callBack)));
    }
}

void Transition::FadeBg(float ratioFade, float timeFade, int timeDelay) {
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine->Routines().RunAsync(FadeBgSteps(ratioFade, timeFade, timeDelay));
    }
}

engine::Routine Transition::FadeBgSteps(float ratioFade, float timeFade, int timeDelay) {
    // The cover lives as long as the run, but an async step belongs to nobody: hold on to it
    // through a checked handle all the same.
    engine::Ref<Transition> self = this;
    if (timeDelay > 0) {
        co_await engine::Delay(timeDelay);
    }
    // The delay may outlast the component, and listBg is a member of it.
    if (!self) {
        co_return;
    }
    for (const engine::Ref<engine::Image>& bg : listBg) {
        engine::Image* image = bg.Get();
        if (!image) {
            continue;
        }
        // A time of zero or less sets the alpha directly, without a tween; MoveIn starts the
        // backgrounds at 0.5 this way.
        if (timeFade <= 0) {
            SetAlpha(image, ratioFade);
        } else {
            engine::tweens::DOFade(image, ratioFade, timeFade);
        }
    }
}

engine::Routine Transition::MoveInSteps(std::function<void()> callBack) {
    engine::Ref<Transition> self = this;
    engine::Engine* engine = engine::Engine::Current();
    const double start = engine ? engine->Time().unscaledTime : 0;
    // Waits are measured from the call, so the steps keep to the timetable whatever the
    // frame rate.
    auto left = [engine, start](int milliseconds) {
        // With 0.32 s gone, left(300) gives -20 and that step does not wait, while left(1800)
        // gives 1480, so one late step does not push back the following ones.
        const double elapsed = engine ? engine->Time().unscaledTime - start : 0;
        return milliseconds - static_cast<int>(std::lround(elapsed * 1000.0));
    };

    BlockUI(true);
    if (dressCoupleForHome) {
        dressCoupleForHome();
    }
    engine::GameObject* slider = _slider.Get();
    if (slider) {
        slider->SetActive(true);
        slider->Transform().localScale = _closedRect;
    }
    FadeBg(0.5f, 0, 0);
    if (slider) {
        slider->Transform().anchoredPosition = _setUpPos[0];
    }
    // The front image starts transparent, so the fade to 1 below has a range to run through.
    SetAlpha(_image.Get(), 0);

    // By kCloseSeconds the panel is centred, opaque and at least at its own size, so it hides
    // the whole screen before the change; it then goes on growing to its full scale at 1 s.
    if (slider) {
        engine::tweens::NewSequence()
            .Append(engine::tweens::DOScale(slider, engine::Vec3{1, 1, 1}, kCloseSeconds))
            .Append(engine::tweens::DOScale(slider, _fullRect, 1.0f - kCloseSeconds));
    }
    // The backgrounds turn opaque in the same 0.25 s in which the panel reaches the middle
    // position; the front image, the couple and imgBg take 0.3 s, until the callback is due.
    FadeBg(1, kCloseSeconds, 0);
    if (slider) {
        engine::tweens::DOAnchorPos(slider, _setUpPos[1], kCloseSeconds);
    }
    ShowAndFadeIn(_image.Get(), 0.3f);
    if (engine::CanvasGroup* holder = dollHolder.Get()) {
        holder->Object().SetActive(true);
        engine::tweens::DOFade(holder, 1, 0.3f);
    }
    ShowAndFadeIn(imgBg.Get(), 0.3f);

    if (const int ms = left(kCallbackAt); ms > 0) {
        co_await engine::Delay(ms);
    }
    // The callback is held in the routine's own frame, so it runs even if the cover was destroyed
    // during the wait.
    if (callBack) {
        callBack();
    }

    if (const int ms = left(kExitAt); ms > 0) {
        co_await engine::Delay(ms);
    }
    if (!self) {
        co_return;
    }
    // Read the handle again: the panel may have been destroyed since the pointer was taken.
    slider = _slider.Get();
    if (slider) {
        engine::tweens::DOAnchorPos(slider, _setUpPos[2], 1.0f);
        engine::tweens::DOScale(slider, _closedRect, 1.0f);
    }
    // The backgrounds leave last: 1800 ms plus 300 of delay and 200 of fade gives 2300, which is
    // kEndAt. The couple and imgBg fade at once, until about 2000.
    FadeBg(0, 0.2f, 300);
    if (engine::CanvasGroup* holder = dollHolder.Get()) {
        engine::tweens::DOFade(holder, 0, 0.2f);
    }
    if (engine::Image* backdrop = imgBg.Get()) {
        engine::tweens::DOFade(backdrop, 0, 0.2f);
    }

    if (const int ms = left(kFrontFadeOutAt); ms > 0) {
        co_await engine::Delay(ms);
    }
    if (!self) {
        co_return;
    }
    if (engine::Image* front = _image.Get()) {
        engine::tweens::DOFade(front, 0, 0.2f);
    }

    if (const int ms = left(kEndAt); ms > 0) {
        co_await engine::Delay(ms);
    }
    if (!self) {
        co_return;
    }
    // About half of the one-second exit begun at 1800 ms has run when the panel is switched off.
    if (engine::GameObject* panel = _slider.Get()) {
        panel->SetActive(false);
    }
    BlockUI(false);
    Hide(_image.Get());
    Hide(dollHolder.Get());
    Hide(imgBg.Get());
}
