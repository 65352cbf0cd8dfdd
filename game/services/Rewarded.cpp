#include "game/services/Rewarded.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "game/services/MediationManager.h"
#include "game/services/QM_Utils.h"
#include "game/services/SDKManager.h"
#include "game/services/SimulatedAdNetwork.h"

namespace QuillmereSDK {
namespace {
PerRun<std::function<void()>> gOnRewardEarned;

std::string RetryText(double seconds) {
    return std::to_string(static_cast<int>(seconds));
}
}  // namespace

double Rewarded::RetryDelaySeconds(int retryAttempt) {
    return std::pow(2.0, std::clamp(retryAttempt, 0, kMaxRetryExponent));
}

void Rewarded::SetOnRewardEarned(std::function<void()> onRewardEarned) {
    gOnRewardEarned.Set(std::move(onRewardEarned));
}

void Rewarded::InitializeRewardedAds() {
    _adUnitId = MediationManager::REWARDED_ID();
    if (_adUnitId.empty()) {
        QM_Utils::Log("RewardedAds key empty, Aborting", engine::LogLevel::Warning);
        _isInit = false;
        return;
    }
    SimulatedAdNetwork* network = SimulatedAdNetwork::Get();
    if (!network) {
        return;
    }
    // The network outlives this component; a callback after it has gone does nothing.
    engine::Ref<Rewarded> self(this);
    RewardedAdCallbacks callbacks;
    callbacks.onLoaded = [self](const std::string&) {
        if (self) {
            self->OnLoaded();
        }
    };
    callbacks.onLoadFailed = [self](const std::string&, int code) {
        if (self) {
            self->OnLoadFailed(code);
        }
    };
    callbacks.onDisplayed = [](const std::string&) {
        SDKManager::PushAFEvent("af_rewarded_ad_displayed");
    };
    callbacks.onClicked = [](const std::string&) {};
    callbacks.onHidden = [self](const std::string&) {
        if (self) {
            self->OnHidden();
        }
    };
    callbacks.onDisplayFailed = [self](const std::string&, int code) {
        if (self) {
            self->OnDisplayFailed(code);
        }
    };
    callbacks.onRewardReceived = [self](const std::string&) {
        if (self) {
            self->OnRewardReceived();
        }
    };
    network->SetRewardedCallbacks(std::move(callbacks));
    QM_Utils::Log("Initialize RewardedAds", engine::LogLevel::Info);
    _isInit = true;
    LoadRewardedAd();
}

void Rewarded::LoadRewardedAd() {
    if (SimulatedAdNetwork* network = SimulatedAdNetwork::Get()) {
        network->LoadRewardedAd(_adUnitId);
    }
}

void Rewarded::OnLoaded() {
    SDKManager::PushAFEvent("af_rewarded_api_called");
    _retryAttempt = 0;
}

void Rewarded::OnLoadFailed(int errorCode) {
    ++_retryAttempt;
    const double delay = RetryDelaySeconds(_retryAttempt);
    QM_Utils::Log("Rewarded ad failed to load (error " + std::to_string(errorCode) +
                      "); retry in " + RetryText(delay) + " s",
                  engine::LogLevel::Info);
    StopRoutine(_retry);
    _retry = StartRoutine(RetryLoad(delay));
}

engine::Routine Rewarded::RetryLoad(double seconds) {
    // Real seconds: a paused game still gets its video.
    co_await engine::WaitRealSeconds(seconds);
    LoadRewardedAd();
}

void Rewarded::OnHidden() {
    LoadRewardedAd();
    // Closed before the reward: the mediation layer says nothing more, so the request ends
    // here with false and the caller's button works again. After a reward it is already
    // answered and this does nothing.
    InvokeCallBack(false);
    MediationManager::ToggleIsShowingAds(false);
}

void Rewarded::OnDisplayFailed(int errorCode) {
    QM_Utils::Log("Rewarded ad failed to display (error " + std::to_string(errorCode) + ")",
                  engine::LogLevel::Info);
    LoadRewardedAd();
    InvokeCallBack(false);
    MediationManager::ToggleIsShowingAds(false);
}

void Rewarded::OnRewardReceived() {
    QM_Utils::Log("On Reward Received", engine::LogLevel::Info);
    InvokeCallBack(true);
}

void Rewarded::ShowRewarded(std::function<void(bool isSuccess)> callBack) {
    if (!_isInit) {
        engine::Log::Info("The rewarded video is not available yet.");
        if (callBack) {
            callBack(false);
        }
        return;
    }
    if (_callBack && MediationManager::IsShowingAds()) {
        // A video is on screen for an earlier request: replacing its callback would leave
        // that caller without an answer for good.
        QM_Utils::Log("Rewarded Ad already showing", engine::LogLevel::Info);
        if (callBack) {
            callBack(false);
        }
        return;
    }
    _callBack = std::move(callBack);
    SDKManager::PushAFEvent("af_rewarded_ad_eligible");
    SimulatedAdNetwork* network = SimulatedAdNetwork::Get();
    if (network && network->IsRewardedAdReady(_adUnitId)) {
        MediationManager::ToggleIsShowingAds(true);
        network->ShowRewardedAd(_adUnitId);
        return;
    }
    QM_Utils::Log("Rewarded Ad not ready", engine::LogLevel::Info);
    InvokeCallBack(false);
}

void Rewarded::InvokeCallBack(bool success) {
    // Forgotten before it runs: a callback that asks for the next video must not be answered
    // by this one's outcome.
    std::function<void(bool)> callBack = std::exchange(_callBack, nullptr);
    if (!callBack) {
        return;
    }
    callBack(success);
    if (success) {
        if (const std::function<void()>& onRewardEarned = gOnRewardEarned.Get()) {
            onRewardEarned();
        }
    }
}

}  // namespace QuillmereSDK
