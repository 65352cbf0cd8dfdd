/*
 * Blocks input and runs timed callbacks as routines on the component. StartCD is the tracked way
 * into the countdown: it stops the routine whose id is in myRoutine, then starts StartCountdown,
 * which keeps _timeRemaining current for readers. A StartCountdown routine started directly is not
 * recorded in myRoutine, so StopTimerRoutine cannot stop it.
 */
#include "game/shell/timing/Kurumi.h"

#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Text.h"

namespace {
// Floor division, so a negative total still splits into minutes and 0-59 seconds.
int FloorDiv(int value, int divisor) {
    // C++ division truncates towards zero: -90 / 60 gives -1, and the correction makes it -2,
    // leaving 30 seconds.
    int q = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) {
        --q;
    }
    return q;
}
}  // namespace

Kurumi* Kurumi::Instance() {
    return engine::Services::FindCurrent<Kurumi>();
}

void Kurumi::Awake() {
    // The latest one built is the one reached.
    engine::Services::PutCurrent<Kurumi>(this);
}

void Kurumi::BlockUI(bool isBlock) {
    if (engine::GameObject* block = _blockScreen.Get()) {
        // A BlockingPanel handles its own showing; a plain object is switched on and moved after
        // its siblings instead.
        if (auto* panel = block->GetComponent<engine::BlockingPanel>()) {
            panel->SetShown(isBlock);
            return;
        }
        block->SetActive(isBlock);
        if (isBlock) {
            block->SetAsLastSibling();
        }
    } else {
        engine::Log::Warning("Kurumi has no block screen; input stays open.");
    }
}

engine::Routine Kurumi::DelayRoutine(float delayTime, std::function<void()> callback) {
    co_await engine::WaitSeconds(delayTime);
    if (callback) {
        callback();
    }
}

void Kurumi::StartCD(int totalTime, engine::Text* timeRemainingText, std::string textBonus,
                     std::function<void()> callback) {
    // The old countdown must stop first, since both would decrement the same _timeRemaining.
    StopTimerRoutine();
    myRoutine = StartRoutine(StartCountdown(totalTime, engine::Ref<engine::Text>(timeRemainingText),
                                            std::move(textBonus), std::move(callback)));
}

engine::Routine Kurumi::StartCountdown(int totalTime, engine::Ref<engine::Text> timeRemainingText,
                                       std::string textBonus, std::function<void()> callback) {
    engine::Log::Info("Start countdown timer !!");
    // The parameters are taken by value so that they live in the routine across its waits. A total
    // of zero or less shows once and never enters the loop, so callback is not called.
    _timeRemaining = totalTime;
    int minutes = FloorDiv(totalTime, 60);
    int seconds = totalTime - minutes * 60;
    auto show = [&] {
        if (engine::Text* text = timeRemainingText.Get()) {
            text->SetText(FormatCountdown(textBonus, minutes, seconds));
        }
    };
    show();
    while (_timeRemaining > 0) {
        co_await engine::WaitSeconds(1);
        _timeRemaining -= 1;
        // Borrows a minute: 01:00 becomes 0 minutes and 60 seconds, then 00:59 after the decrement
        // below.
        if (seconds == 0) {
            minutes -= 1;
            seconds = 60;
        }
        seconds -= 1;
        show();
        if (_timeRemaining == 0 && callback) {
            callback();
        }
    }
}

void Kurumi::StopTimerRoutine() {
    // A countdown that runs out by itself leaves its id here, so a non-zero value does not prove
    // one is still running.
    if (myRoutine != 0) {
        StopRoutine(myRoutine);
        myRoutine = 0;
    }
}

std::string Kurumi::FormatCountdown(const std::string& textBonus, int minutes, int seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
    return textBonus + buffer;
}

void Kurumi::SetBlockScreen(engine::GameObject* blockScreen) {
    _blockScreen = blockScreen;
}
