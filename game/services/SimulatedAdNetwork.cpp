/*
 * Plays the part of an ad network with timed routines and one sponsor break. A load ends by
 * marking its unit ready, a show uses that unit up and opens the break, and the break reports back
 * through OnBreakRewarded and OnBreakClosed, which pass the news to the registered callbacks.
 * _readyUnit names a video loaded but not yet shown, and _showingUnit the one on display. A client
 * has to load again after each show.
 */
#include "game/services/SimulatedAdNetwork.h"

#include <memory>

#include "engine/core/Engine.h"
#include "game/services/QM_Utils.h"
#include "game/services/ServiceSettings.h"
#include "game/services/SponsorBreak.h"

namespace QuillmereSDK {
namespace {

// The function is taken by value so that the routine owns it across the wait; a reference could
// dangle by the next frame.
engine::Routine AfterFrame(std::function<void()> fn) {
    co_await engine::NextFrame();
    fn();
}

AdsBehaviour Behaviour() {
    const ServiceSettings* settings = ServiceSettings::Get();
    return settings ? settings->ads : AdsBehaviour::Ask;
}

}  // namespace

SimulatedAdNetwork* SimulatedAdNetwork::Get() {
    return engine::SystemOf<SimulatedAdNetwork>();
}

void SimulatedAdNetwork::Initialize(const std::string& sdkKey, const std::string& userId,
                                    std::function<void()> onInitialized) {
    QM_Utils::Log("Local ad network starting (key " +
                      std::string(sdkKey.empty() ? "unset" : "set") + ", user " + userId + ")",
                  engine::LogLevel::Info);
    engine::Engine::Current()->Routines().RunAsync(
        AfterFrame([this, onInitialized = std::move(onInitialized)] {
            // Set before the callback, so that code run from it already sees IsInitialized() as
            // true.
            _initialized = true;
            if (onInitialized) {
                onInitialized();
            }
        }));
}

void SimulatedAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    engine::Engine* engine = engine::Engine::Current();
    _loadTimes.push_back(engine->Time().unscaledTime);
    // The new number makes every load still waiting stale. With requests 1 and 2 pending, the
    // first wakes, finds 1 != 2 and ends without a callback, so the client hears one answer, for
    // the later request.
    engine->Routines().RunAsync(FinishLoad(adUnitId, ++_loadGeneration));
}

engine::Routine SimulatedAdNetwork::FinishLoad(std::string adUnitId, int generation) {
    const ServiceSettings* settings = ServiceSettings::Get();
    co_await engine::WaitRealSeconds(settings ? settings->adLoadSeconds : 0.5);
    if (generation != _loadGeneration) {
        co_return;  // a newer request took over
    }
    const AdsBehaviour behaviour = Behaviour();
    bool fails = behaviour == AdsBehaviour::Unavailable;
    // With flakyFailures at 3, loads fail while the count is 0, 1 and 2; the fourth finds 3 and
    // succeeds. The count is not reset by a success.
    if (behaviour == AdsBehaviour::Flaky && settings && _loadFailures < settings->flakyFailures) {
        fails = true;
    }
    if (fails) {
        ++_loadFailures;
        if (_callbacks.onLoadFailed) {
            _callbacks.onLoadFailed(adUnitId, kErrorNoFill);
        }
        co_return;
    }
    // Marked ready before the callback, so a client may show the video from inside onLoaded.
    _readyUnit = adUnitId;
    if (_callbacks.onLoaded) {
        _callbacks.onLoaded(adUnitId);
    }
}

SponsorBreak* SimulatedAdNetwork::Showing() const {
    return _showing.Get();
}

bool SimulatedAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    // The empty check matters because _readyUnit is itself empty when nothing is loaded, and an
    // empty id would match it.
    return !adUnitId.empty() && _readyUnit == adUnitId && !_showing;
}

void SimulatedAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) {
        return;
    }
    _readyUnit.clear();
    _showingUnit = adUnitId;
    if (Behaviour() == AdsBehaviour::Fail) {
        // Reported a frame later, so the client's failure handler does not run inside its own show
        // call. No break is opened on this path.
        engine::Engine::Current()->Routines().RunAsync(FailDisplay(adUnitId));
        return;
    }
    const ServiceSettings* settings = ServiceSettings::Get();
    const AdsBehaviour behaviour = Behaviour();
    SponsorBreak::Mode mode = SponsorBreak::Mode::PlayerCloses;
    if (behaviour == AdsBehaviour::Reward || behaviour == AdsBehaviour::Flaky) {
        mode = SponsorBreak::Mode::ClosesAfterReward;
    } else if (behaviour == AdsBehaviour::Skip) {
        mode = SponsorBreak::Mode::ClosesEarly;
    }
    _showing = SponsorBreak::Open(settings ? settings->sponsorBreakSeconds : 5.0, mode);
    if (_callbacks.onDisplayed) {
        _callbacks.onDisplayed(adUnitId);
    }
    AdImpression impression;
    impression.networkName = kNetworkName;
    impression.adUnitId = adUnitId;
    impression.format = kFormat;
    impression.placement = kPlacement;
    impression.revenue = settings ? settings->impressionRevenue : 0.0;
    // The impression is paid on display, whether or not the player stays for the reward.
    _revenuePaid.Emit(impression);
}

engine::Routine SimulatedAdNetwork::FailDisplay(std::string adUnitId) {
    co_await engine::NextFrame();
    _showingUnit.clear();
    if (_callbacks.onDisplayFailed) {
        _callbacks.onDisplayFailed(adUnitId, kErrorDisplay);
    }
}

void SimulatedAdNetwork::OnBreakRewarded() {
    if (_callbacks.onRewardReceived) {
        _callbacks.onRewardReceived(_showingUnit);
    }
}

void SimulatedAdNetwork::OnBreakClosed() {
    // Both showing fields are cleared before onHidden, because the handler may at once load or ask
    // for the next video. The id is moved out first so that it can still be reported.
    const std::string unit = std::exchange(_showingUnit, {});
    _showing = nullptr;
    if (_callbacks.onHidden) {
        _callbacks.onHidden(unit);
    }
}

}  // namespace QuillmereSDK
