#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace QuillmereSDK {

// The rewarded video through the mediation layer: it keeps one video loaded (or loading),
// retries failed loads after 2, 4, 8, 16, 32 and then 64 seconds, and answers each request at
// most once: true when the reward was earned, false when nothing was loaded, the display
// failed, or the player closed the video before the reward.
class Rewarded : public engine::Component {
  public:
    static constexpr int kMaxRetryExponent = 6;
    // Seconds before the next load after `retryAttempt` consecutive failures.
    static double RetryDelaySeconds(int retryAttempt);

    // What the rewarded video reports when a reward is granted (the daily task of watching a
    // video); the layer above sets it.
    static void SetOnRewardEarned(std::function<void()> onRewardEarned);

    void InitializeRewardedAds();
    void ShowRewarded(std::function<void(bool isSuccess)> callBack);
    void LoadRewardedAd();

    bool IsInit() const { return _isInit; }
    int RetryAttempt() const { return _retryAttempt; }
    const std::string& AdUnitId() const { return _adUnitId; }

  private:
    void OnLoaded();
    void OnLoadFailed(int errorCode);
    void OnHidden();
    void OnDisplayFailed(int errorCode);
    void OnRewardReceived();
    void InvokeCallBack(bool success);
    engine::Routine RetryLoad(double seconds);

    std::string _adUnitId;
    int _retryAttempt = 0;
    std::function<void(bool)> _callBack;
    bool _isInit = false;
    engine::RoutineId _retry = 0;
};

}  // namespace QuillmereSDK
