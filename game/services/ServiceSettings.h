#pragma once
#include <string>

#include "engine/core/EngineSystem.h"

namespace QuillmereSDK {

// How the platform dependencies of the analytics and remote configuration services answer.
enum class DependencyStatus { Available, Missing };
// The local consent back end's answer.
enum class ConsentAnswer { NoFormNeeded, FormAccepted, Refused, UpdateFails };
// How the local simulated ad network behaves.
enum class AdsBehaviour {
    Ask,          // the sponsor break plays; the player closes it (early: no reward)
    Reward,       // as Ask, and the break closes itself once the reward is granted
    Skip,         // the break closes itself before the reward
    Fail,         // a loaded video fails to display
    Unavailable,  // no video ever loads
    Flaky,        // loads fail flakyFailures times, then behave as Reward
};

// The build and run settings of the outside services: what the desktop build ships with, and
// what the command line or a test changes before the services start. One per run (engine).
class ServiceSettings final : public engine::EngineSystem {
  public:
    // The current engine's settings, installed with the defaults by the run's
    // set-up; null before that.
    static ServiceSettings* Get();

    // Remote configuration: a file path or an http(s):// URL; empty: no source, which behaves
    // as a start without network. The build names the default (SWEET_REMOTE_CONFIG_DEFAULT).
    std::string remoteConfigSource = SWEET_REMOTE_CONFIG_DEFAULT;
    bool offline = false;
    long fetchTimeoutMs = 5000;
    long fetchMaxRedirects = 3;
    size_t fetchMaxBytes = size_t{256} * 1024;

    DependencyStatus dependencies = DependencyStatus::Available;
    ConsentAnswer consent = ConsentAnswer::NoFormNeeded;
    bool consentDebug = false;
    std::string consentTestDeviceIds;
    // Seconds the simulated consent form stays up before the player answers it (real time:
    // the game is paused meanwhile).
    double consentFormSeconds = 1.0;

    // The first-run value of "hien_qc".
    bool isEnableQC = true;

    // The ad mediation layer: its key, the rewarded unit ids, and the name the "ad_impression"
    // events give as their platform, which is the mediation layer actually in use.
    std::string sdkKey = "sweetduo-local-sdk-key";
    std::string rewardedAndroidId = "sweetduo-rewarded-android";
    std::string rewardedIosId = "sweetduo-rewarded-ios";
    std::string mediationPlatform = "SweetDuoLocalMediation";
    bool mediationDebug = false;
    std::string attributionHost = "attribution.invalid";

    AdsBehaviour ads = AdsBehaviour::Ask;
    int flakyFailures = 3;
    // The simulated network: how long a load takes (real seconds), how long the sponsor break
    // counts down before the reward (game seconds), and what an impression pays.
    double adLoadSeconds = 0.5;
    double sponsorBreakSeconds = 5.0;
    double impressionRevenue = 0.0125;

    void OnFrame(engine::Engine&, engine::FramePhase) override {}
};

}  // namespace QuillmereSDK
