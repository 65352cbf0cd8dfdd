/*
 * Runs the sponsor break from countdown to teardown. Start launches the countdown and, for
 * ClosesEarly, a second routine that ends the break first. Reaching zero grants the reward through
 * the network, while every way of closing ends in Close, which tells the network once.
 */
#include "game/services/SponsorBreak.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/QM_Utils.h"
#include "game/services/SimulatedAdNetwork.h"
#include "game/services/SponsorBreakLayout.h"

namespace QuillmereSDK {

SponsorBreak* SponsorBreak::Open(double seconds, Mode mode) {
    SponsorBreak* sponsorBreak = SponsorBreakLayout::Build();
    if (sponsorBreak) {
        // Build has already called Setup with the settings' length and PlayerCloses; the caller's
        // values replace those and must be in place before Start reads them.
        sponsorBreak->_seconds = seconds;
        sponsorBreak->_mode = mode;
        sponsorBreak->ShowRemaining(static_cast<int>(std::ceil(seconds)));
    }
    return sponsorBreak;
}

void SponsorBreak::Setup(engine::Text* countdown, engine::Text* status, engine::Button* close,
                         double seconds, Mode mode) {
    _countdown = countdown;
    _status = status;
    _close = close;
    _seconds = seconds;
    _mode = mode;
    if (close) {
        close->onClick.Add([this] { OnClickCloseAd(); });
    }
}

void SponsorBreak::Start() {
    QM_Utils::Log("Sponsor break started", engine::LogLevel::Info);
    StartRoutine(Countdown());
    if (_mode == Mode::ClosesEarly) {
        // Half the length caps the delay so that short breaks still close before the reward: 5 s
        // closes after 0.8 s, 1 s after 0.5 s.
        StartRoutine(CloseLater(std::min(kAutoCloseSeconds, _seconds / 2)));
    }
}

void SponsorBreak::ShowRemaining(int seconds) {
    if (engine::Text* text = _countdown.Get()) {
        text->SetText(std::to_string(seconds));
    }
}

engine::Routine SponsorBreak::Countdown() {
    double left = _seconds;
    while (left > 0) {
        // The first wait uses up any fraction, and the rest last a whole second: 2.5 shows 3 for
        // 0.5 s, then 2 and 1 for 1 s each. The 1e-9 keeps whole numbers from giving a zero step:
        // 5 floors to 4, so the step is 1.
        const double step = std::min(1.0, left - std::floor(left - 1e-9));
        ShowRemaining(static_cast<int>(std::ceil(left - 1e-9)));
        co_await engine::WaitSeconds(step > 0 ? step : 1.0);
        left -= step > 0 ? step : 1.0;
    }
    ShowRemaining(0);
    _rewarded = true;
    if (engine::Text* status = _status.Get()) {
        status->SetText("Reward earned! Close to go on.");
    }
    QM_Utils::Log("Sponsor break: reward earned", engine::LogLevel::Info);
    if (SimulatedAdNetwork* network = SimulatedAdNetwork::Get()) {
        network->OnBreakRewarded();
    }
    if (_mode == Mode::ClosesAfterReward) {
        co_await engine::WaitSeconds(kAutoCloseSeconds);
        Close();
    }
}

engine::Routine SponsorBreak::CloseLater(double seconds) {
    co_await engine::WaitSeconds(seconds);
    Close();
}

void SponsorBreak::OnClickCloseAd() {
    Close();
}

void SponsorBreak::Close() {
    // A tap and a timed close can both arrive; only the first may report to the network.
    if (_closed) {
        return;
    }
    _closed = true;
    // Stops a countdown still running, so no reward can follow an early close.
    StopAllRoutines();
    QM_Utils::Log(_rewarded ? "Sponsor break closed" : "Sponsor break closed before the reward",
                  engine::LogLevel::Info);
    // The whole canvas goes: the break's root is this object's canvas root.
    engine::GameObject* root = &Object();
    // This component sits on a child of the canvas, so destroying its own object alone would leave
    // the persistent canvas behind.
    while (root->Parent()) {
        root = root->Parent();
    }
    engine::GameObject::Destroy(root);
    if (SimulatedAdNetwork* network = SimulatedAdNetwork::Get()) {
        network->OnBreakClosed();
    }
}

}  // namespace QuillmereSDK
