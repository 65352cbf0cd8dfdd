/*
 * Connects the ad network to the rest of the game. InitializeMediation starts the network, whose
 * completion call leads to OnSdkInitialized and from there to the rewarded video. Each paid
 * impression reaches OnAdRevenuePaidEvent through the subscription made in Start and is reported
 * twice, to analytics and to attribution. Analytics reports that come too early wait in a list
 * until CloudServiceManager signals that its services are up. The loading and showing flags are
 * static and kept per run, so they can be read without an instance.
 */
#include "game/services/MediationManager.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "game/data/GameContext.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/EventService.h"
#include "game/services/QM_Utils.h"
#include "game/services/Rewarded.h"
#include "game/services/RewardedLink.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceSettings.h"
#include "game/services/SimulatedAdNetwork.h"

namespace QuillmereSDK {
namespace {
PerRun<bool> gIsLoadingComplete{false};
PerRun<bool> gIsShowingAds{false};
PerRun<engine::Signal<bool>> gAdsStateChange;
// The attribution service's name for the mediation layer the revenue came through.
constexpr const char* kAttributionMediationName = "custom_mediation";
}  // namespace

bool MediationManager::IsLoadingComplete() {
    return gIsLoadingComplete.Get();
}

void MediationManager::SetIsLoadingComplete(bool complete) {
    gIsLoadingComplete.Set(complete);
}

bool MediationManager::IsNewUserAOA() {
    GameContext* context = GameContext::Current();
    return !context || context->Prefs().GetInt(IS_NEW_USER_AOA, 1) == 1;
}

void MediationManager::SetIsNewUserAOA(bool value) {
    if (GameContext* context = GameContext::Current()) {
        context->Prefs().SetInt(IS_NEW_USER_AOA, value ? 1 : 0);
    }
}

// Goes through the installed link instead of _rewardAd, which lets a static call work without an
// instance and lets another back end take over.
void MediationManager::ShowRewarded(std::function<void(bool isSuccess)> callback) {
    RewardedLink* link = RewardedLink::Get();
    if (link && link->showRewarded) {
        link->showRewarded(std::move(callback));
        return;
    }
    engine::Log::Info("The rewarded video is not available yet.");
    if (callback) {
        callback(false);
    }
}

Rewarded* MediationManager::RewardAd() const {
    return _rewardAd.Get();
}

bool MediationManager::IsShowingAds() {
    return gIsShowingAds.Get();
}

engine::Signal<bool>& MediationManager::onAdsStateChange() {
    return gAdsStateChange.Get();
}

void MediationManager::ToggleIsShowingAds(bool isShowing) {
    // Repeated calls with the same value raise nothing: true, true, false emits true once and then
    // false once. The flag is stored before the signal goes out, so a listener that reads
    // IsShowingAds sees the new state.
    if (gIsShowingAds.Get() == isShowing) {
        return;
    }
    gIsShowingAds.Set(isShowing);
    onAdsStateChange().Emit(isShowing);
}

std::string MediationManager::REWARDED_ID() {
    const ServiceSettings* settings = ServiceSettings::Get();
    return settings ? settings->rewardedAndroidId : std::string();
}

void MediationManager::Awake() {
    if (!Object().Parent()) {
        Object().MarkPersistent();
    }
    _rewardAd = Object().GetComponent<Rewarded>();
    // Without a Rewarded on this object no back end is installed here, and OnSdkInitialized later
    // has no video to start.
    if (!_rewardAd) {
        return;
    }
    RewardedLink* link = RewardedLink::Get();
    if (link && !link->showRewarded) {
        // The lambda holds a checked reference, not a raw pointer, so a call made after the
        // component is gone still answers its callback with false.
        link->showRewarded =
            [ref = engine::Ref<Rewarded>(_rewardAd)](std::function<void(bool)> callback) {
                if (Rewarded* rewarded = ref.Get()) {
                    rewarded->ShowRewarded(std::move(callback));
                } else if (callback) {
                    callback(false);
                }
            };
    }
}

void MediationManager::Start() {
    engine::Ref<MediationManager> self(this);
    // Both handlers go through a checked reference to this component, and the connections are kept
    // so that OnDestroy can end them.
    _initSubscription = CloudServiceManager::onServicesInitSuccess().Connect([self] {
        if (self) {
            self->OnServicesInitSuccess();
        }
    });
    // The network is looked up only once, here; if there is none at this point, no revenue is
    // reported by this component.
    if (SimulatedAdNetwork* network = SimulatedAdNetwork::Get()) {
        _revenueSubscription =
            network->OnAdRevenuePaid().Connect([self](const AdImpression& impression) {
                if (self) {
                    self->OnAdRevenuePaidEvent(impression);
                }
            });
    }
}

void MediationManager::OnDestroy() {
    // Safe when the network is gone already, as it may be when the run ends.
    _initSubscription.Disconnect();
    _revenueSubscription.Disconnect();
}

void MediationManager::InitializeMediation() {
    QM_Utils::Log("InitializeMediation", engine::LogLevel::Info);
    SimulatedAdNetwork* network = SimulatedAdNetwork::Get();
    const ServiceSettings* settings = ServiceSettings::Get();
    if (!network || !settings) {
        return;
    }
    // The user has consented (the consent flow ran before this) and do-not-sell is off: the
    // local network keeps no data either way.
    engine::Ref<MediationManager> self(this);
    network->Initialize(settings->sdkKey, USER_ID, [self] {
        if (self) {
            self->OnSdkInitialized();
        }
    });
}

void MediationManager::OnSdkInitialized() {
    QM_Utils::Log("Ad mediation initialised", engine::LogLevel::Info);
    if (Rewarded* rewarded = _rewardAd.Get()) {
        // Rewarded ads start only from this point, after the network has reported back, never
        // directly from InitializeMediation.
        rewarded->InitializeRewardedAds();
    }
    const ServiceSettings* settings = ServiceSettings::Get();
    if (settings && settings->mediationDebug) {
        QM_Utils::Log("Mediation debugger: local network, rewarded unit " + REWARDED_ID(),
                      engine::LogLevel::Info);
    }
}

void MediationManager::OnServicesInitSuccess() {
    std::vector<std::vector<AnalyticsParameter>> held;
    // The list is emptied before the replay because LogAdImpression appends to the same member
    // while analytics is not ready, which would invalidate a loop over it. Three held impressions
    // are sent as three events and leave the list empty; were analytics still not ready, they
    // would return to the list in the same order.
    held.swap(_listTempImpressionData);
    for (const auto& parameters : held) {
        LogAdImpression(parameters);
    }
}

void MediationManager::OnAdRevenuePaidEvent(const AdImpression& impression) {
    const ServiceSettings* settings = ServiceSettings::Get();
    const std::string platform = settings ? settings->mediationPlatform : std::string();
    LogAdImpression({
        {"ad_platform", platform},
        {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitId},
        {"ad_format", impression.format},
        {"value", impression.revenue},
        {"currency", "USD"},
    });
    // Attribution does not wait for analytics: an impression paid before the services are ready is
    // sent here at once, while its analytics event stays in the list.
    LogAdRevenue(impression.networkName, kAttributionMediationName, impression.revenue, "USD",
                 {{"ad_unit", impression.adUnitId},
                  {"ad_type", impression.format},
                  {"placement", impression.placement}});
}

void MediationManager::LogAdImpression(const std::vector<AnalyticsParameter>& parameters) {
    if (CloudServiceManager::IsReady()) {
        SDKManager::AddTrackingEvent("ad_impression", parameters);
    } else {
        _listTempImpressionData.push_back(parameters);
    }
}

void MediationManager::LogAdRevenue(const std::string& networkName,
                                    const std::string& mediationName, double revenue,
                                    const std::string& currency,
                                    const std::map<std::string, std::string>& dictionary) {
    std::ostringstream revenueText;
    // Default stream formatting keeps six significant digits and may use an exponent: 0.0123456789
    // becomes "0.0123457" and 0.00001 becomes "1e-05".
    revenueText << revenue;
    std::map<std::string, std::string> values = dictionary;
    // Written after the copy, so these four keys replace entries of the same name in the
    // dictionary. The three entries from OnAdRevenuePaidEvent thus go out as seven.
    values["network"] = networkName;
    values["mediation"] = mediationName;
    values["revenue"] = revenueText.str();
    values["currency"] = currency;
    GameContext* context = GameContext::Current();
    // With no game context or no event service the attribution event is skipped, but the debug
    // line below is still written.
    if (EventService* events = context ? context->Events() : nullptr) {
        events->SendAttributionEvent("ad_revenue", values);
    }
    std::string text = "{";
    for (const auto& [key, value] : dictionary) {
        // The text holds just the opening brace, size 1, before the first entry, so separators
        // appear only between entries. The map iterates in key order, giving for example
        // "{ad_type: a, ad_unit: b, placement: c}".
        if (text.size() > 1) {
            text += ", ";
        }
        text += key;
        text += ": ";
        text += value;
    }
    text += "}";
    engine::Log::Debug("==> Log ads revenue: NetworkName: " + networkName +
                       " - NetworkType: " + mediationName + " - Revenue: " + revenueText.str() +
                       " - Currency: " + currency + " - Dictionary: " + text);
}

}  // namespace QuillmereSDK
