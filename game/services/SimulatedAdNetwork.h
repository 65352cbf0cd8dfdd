#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/services/AdImpression.h"

namespace QuillmereSDK {

class SponsorBreak;

// The rewarded-video callbacks a client registers with the mediation layer.
struct RewardedAdCallbacks {
    std::function<void(const std::string& adUnitId)> onLoaded;
    std::function<void(const std::string& adUnitId, int errorCode)> onLoadFailed;
    std::function<void(const std::string& adUnitId)> onDisplayed;
    std::function<void(const std::string& adUnitId)> onClicked;
    std::function<void(const std::string& adUnitId)> onHidden;
    std::function<void(const std::string& adUnitId, int errorCode)> onDisplayFailed;
    std::function<void(const std::string& adUnitId)> onRewardReceived;
};

// The desktop build's ad mediation layer: a local network that "serves" a sponsor break of
// our own (SponsorBreak) instead of a video from outside. ServiceSettings::ads chooses how it
// behaves. Callbacks arrive on the main thread, a frame or more after the call, as a real
// mediation SDK delivers them. One per run (engine).
class SimulatedAdNetwork final : public engine::EngineSystem {
  public:
    static constexpr const char* kNetworkName = "SweetDuoSponsors";
    static constexpr const char* kFormat = "REWARDED";
    static constexpr const char* kPlacement = "rewarded_video";
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorDisplay = -23;

    // The current engine's network, installed by the run's set-up; null before that.
    static SimulatedAdNetwork* Get();

    // Starts the network; `onInitialized` runs on a later frame.
    void Initialize(const std::string& sdkKey, const std::string& userId,
                    std::function<void()> onInitialized);
    bool IsInitialized() const { return _initialized; }

    void SetRewardedCallbacks(RewardedAdCallbacks callbacks) { _callbacks = std::move(callbacks); }
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId);

    // Every paid impression.
    engine::Signal<const AdImpression&>& OnAdRevenuePaid() { return _revenuePaid; }

    // The sponsor break reports what the player did.
    void OnBreakRewarded();
    void OnBreakClosed();

    // Unscaled times of every load request, for tests and the log of a run.
    const std::vector<double>& LoadRequestTimes() const { return _loadTimes; }
    SponsorBreak* Showing() const;

    void OnFrame(engine::Engine&, engine::FramePhase) override {}

  private:
    engine::Routine FinishLoad(std::string adUnitId, int generation);
    engine::Routine FailDisplay(std::string adUnitId);

    RewardedAdCallbacks _callbacks;
    engine::Signal<const AdImpression&> _revenuePaid;
    std::vector<double> _loadTimes;
    std::string _readyUnit;
    std::string _showingUnit;
    engine::Ref<SponsorBreak> _showing;
    int _loadGeneration = 0;
    int _loadFailures = 0;
    bool _initialized = false;
};

}  // namespace QuillmereSDK
