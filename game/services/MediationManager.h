#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "game/services/AdImpression.h"
#include "game/services/AnalyticsParameter.h"

namespace QuillmereSDK {

class Rewarded;

// The advertising facade: the rewarded video's entry point, the start of the ad mediation
// layer, the showing flag, and the reporting of every paid impression to analytics
// ("ad_impression", held back until the analytics service is ready) and to attribution.
class MediationManager : public QM_Singleton<MediationManager> {
  public:
    static constexpr const char* IS_NEW_USER_AOA = "isNewUserAOA";
    static constexpr const char* USER_ID = "USER_ID";

    // Set when the first loading screen of the run has run out, and by the first unforced
    // shortening of the loading bar; false at the start of every run.
    static bool IsLoadingComplete();
    static void SetIsLoadingComplete(bool complete);
    // The first-session flag: the preference int "isNewUserAOA", read with default 1 and true
    // when it is exactly 1. Without a preference store it reads true and writes nothing.
    static bool IsNewUserAOA();
    static void SetIsNewUserAOA(bool value);

    // Plays a rewarded video through the installed back end (RewardedLink); the callback gets
    // true when the reward was earned. Without a back end it logs and answers false at once.
    static void ShowRewarded(std::function<void(bool isSuccess)> callback);

    // True while a video is on screen; onAdsStateChange is raised on every change.
    static bool IsShowingAds();
    static engine::Signal<bool>& onAdsStateChange();
    static void ToggleIsShowingAds(bool isShowing);

    // The rewarded unit id of the platform (a setting); this game runs as on Android.
    static std::string REWARDED_ID();

    // Keeps the facade alive across scene loads; finds its Rewarded on the same object and
    // becomes the rewarded back end unless one is installed already (a test's fake).
    void Awake() override;
    // Subscribes the replay of held-back impressions and the revenue reporting.
    void Start() override;
    void OnDestroy() override;

    // Starts the ad mediation layer; rewarded video starts once it reports it is initialised.
    void InitializeMediation();
    // Replays every held-back impression, in arrival order, with its parameters.
    void OnServicesInitSuccess();
    void OnAdRevenuePaidEvent(const AdImpression& impression);
    void LogAdImpression(const std::vector<AnalyticsParameter>& parameters);
    void LogAdRevenue(const std::string& networkName, const std::string& mediationName,
                      double revenue, const std::string& currency,
                      const std::map<std::string, std::string>& dictionary);

    Rewarded* RewardAd() const;
    const std::vector<std::vector<AnalyticsParameter>>& HeldBackImpressions() const {
        return _listTempImpressionData;
    }

  private:
    void OnSdkInitialized();

    engine::Ref<Rewarded> _rewardAd;
    std::vector<std::vector<AnalyticsParameter>> _listTempImpressionData;
    engine::Connection _initSubscription;
    engine::Connection _revenueSubscription;
};

}  // namespace QuillmereSDK
