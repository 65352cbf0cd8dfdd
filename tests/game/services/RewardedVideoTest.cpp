/*
 * Plays rewarded videos on the simulated ad network in game time and checks what the caller, the
 * reward hook and the event log receive. The fixture creates the mediation objects itself; a test
 * picks how the network behaves, asks for a video and advances the clock. The rule behind most
 * tests is that a request gets exactly one answer, whether the video is watched, closed early,
 * fails or is not there, and that the next video is requested after the close. Other tests cover
 * the retry delays and the impressions held back until analytics is ready.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/MediationManager.h"
#include "game/services/Rewarded.h"
#include "game/services/ServiceSettings.h"
#include "game/services/SimulatedAdNetwork.h"
#include "game/services/SponsorBreak.h"
#include "tests/support/GameWorld.h"

using QuillmereSDK::AdsBehaviour;
using QuillmereSDK::AnalyticsParameter;
using QuillmereSDK::CloudServiceManager;
using QuillmereSDK::MediationManager;
using QuillmereSDK::Rewarded;
using QuillmereSDK::ServiceSettings;
using QuillmereSDK::SimulatedAdNetwork;

namespace {

// The rewarded video on the local ad network, without the rest of the start-up: the test
// starts the mediation layer itself.
class RewardedVideo : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Content().CopyTables();
        game.Start();
        settings = ServiceSettings::Get();
        // The half second is part of the gaps worked out in the retry test, and it is short enough
        // for the first load to end within StartMediation.
        settings->adLoadSeconds = 0.5;
        settings->sponsorBreakSeconds = 3;
        // Counts rewards apart from the answers, so a test can see a reward that is reported twice
        // or without a watched video.
        Rewarded::SetOnRewardEarned([this] { ++tasksReported; });
    }

    // Creates the facade, starts the network and waits for the first load to end.
    void StartMediation(AdsBehaviour ads) {
        // The behaviour is set before the network starts, because it already decides how the first
        // load ends.
        settings->ads = ads;
        engine::GameObject* object = engine::GameObject::Create("MediationManager");
        rewarded = object->AddComponent<Rewarded>();
        mediation = object->AddComponent<MediationManager>();
        game.World().Frames(1);
        mediation->InitializeMediation();
        // One second covers the half-second load but not the two-second retry after it, so with
        // Unavailable exactly one load has failed when this returns.
        game.World().Advance(1.0);
    }

    void Ask() {
        // Each answer is appended, so a callback that runs twice shows as an extra element instead
        // of overwriting the first.
        MediationManager::ShowRewarded([this](bool isSuccess) { answers.push_back(isSuccess); });
    }

    // Counts requests, not successes: failed loads and retries are included.
    int Loads() const {
        return static_cast<int>(SimulatedAdNetwork::Get()->LoadRequestTimes().size());
    }

    int Count(const std::string& name, const std::string& channel = "analytics") {
        int count = 0;
        // Adds 1 for an exact match of the whole name and 0 otherwise.
        for (const std::string& event : game.Events().Names(channel)) count += event == name;
        return count;
    }

    testing_support::GameWorld game;
    ServiceSettings* settings = nullptr;
    Rewarded* rewarded = nullptr;
    MediationManager* mediation = nullptr;
    std::vector<bool> answers;
    int tasksReported = 0;
};

TEST(RewardedRetry, DelaysDoubleFromTwoToSixtyFourSeconds) {
    // The delay is two to the power of the attempt, held at 64 from attempt 6 on. The entry for
    // attempt 0 is 1, but the first failure already counts as attempt 1, so real delays begin at
    // 2.
    const double expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 0; attempt < 9; ++attempt) {
        EXPECT_DOUBLE_EQ(Rewarded::RetryDelaySeconds(attempt), expected[attempt]) << attempt;
    }
}

TEST_F(RewardedVideo, FailedLoadsAreRetriedOnTheScheduleAndALoadResetsIt) {
    StartMediation(AdsBehaviour::Unavailable);
    // The delays add up to 190 seconds and eight loads take 4 more. The eighth failure comes 194
    // seconds after the first request and the next retry 64 seconds later, so the extra second
    // leaves exactly eight requests.
    game.World().Advance(2 + 4 + 8 + 16 + 32 + 64 + 64 + 8 * settings->adLoadSeconds + 1);
    const std::vector<double>& times = SimulatedAdNetwork::Get()->LoadRequestTimes();
    ASSERT_EQ(times.size(), 8u);
    const double delays[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < 7; ++i) {
        // Each gap is the load's own half second, then the retry delay.
        EXPECT_NEAR(times[i + 1] - times[i] - settings->adLoadSeconds, delays[i], 0.05) << i;
    }
    EXPECT_EQ(rewarded->RetryAttempt(), 8) << "every load failed";

    settings->ads = AdsBehaviour::Reward;
    // The ninth request falls inside these 65 seconds with time left for its load, which now
    // succeeds.
    game.World().Advance(64 + 1);
    EXPECT_EQ(rewarded->RetryAttempt(), 0) << "a loaded video resets the sequence";
    // Nine loads were requested by now but one succeeded, so this event goes with a loaded video
    // and not with a request.
    EXPECT_EQ(Count("af_rewarded_api_called", "attribution"), 1);
    const int loads = Loads();
    game.World().Advance(200);
    EXPECT_EQ(Loads(), loads) << "a loaded video is kept, not reloaded";

    // The next failure starts again at 2 seconds.
    settings->ads = AdsBehaviour::Skip;
    Ask();
    // The video closes early within this second and the next load is requested, which is the one
    // meant to fail.
    game.World().Advance(1);
    settings->ads = AdsBehaviour::Unavailable;
    // This is the time at which the failing load was requested, which is why its half second is
    // subtracted below to leave the bare retry delay of 2 seconds.
    const double failedAt = SimulatedAdNetwork::Get()->LoadRequestTimes().back();
    game.World().Advance(3);
    ASSERT_EQ(Loads(), loads + 2);
    EXPECT_NEAR(
        SimulatedAdNetwork::Get()->LoadRequestTimes().back() - failedAt - settings->adLoadSeconds,
        2, 0.05);
}

TEST_F(RewardedVideo, AWatchedVideoAnswersTrueOnceAndTheCloseAddsNothing) {
    StartMediation(AdsBehaviour::Reward);
    Ask();
    EXPECT_TRUE(answers.empty()) << "the break plays first";
    EXPECT_TRUE(MediationManager::IsShowingAds());
    ASSERT_NE(SimulatedAdNetwork::Get()->Showing(), nullptr);
    // Stops just after the three-second break, to show that the answer comes with the reward and
    // does not wait for the close.
    game.World().Advance(settings->sponsorBreakSeconds + 0.1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(tasksReported, 1);
    game.World().Advance(2);
    EXPECT_EQ(SimulatedAdNetwork::Get()->Showing(), nullptr) << "closed itself after the reward";
    EXPECT_FALSE(MediationManager::IsShowingAds());
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the close answers nothing more";
    EXPECT_EQ(tasksReported, 1);
    EXPECT_EQ(Loads(), 2) << "the next video is requested after the close";
    EXPECT_EQ(Count("af_rewarded_ad_eligible", "attribution"), 1);
    EXPECT_EQ(Count("af_rewarded_ad_displayed", "attribution"), 1);
}

// Closed before the reward, or failed to display: false, once, and the next video is loading.
TEST_F(RewardedVideo, AnEarlyCloseAnswersFalseExactlyOnce) {
    StartMediation(AdsBehaviour::Skip);
    Ask();
    // Runs past the full length of the break, so a reward or second answer that came late would
    // still be caught.
    game.World().Advance(settings->sponsorBreakSeconds + 2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(tasksReported, 0);
    EXPECT_FALSE(MediationManager::IsShowingAds());
    EXPECT_EQ(Loads(), 2);
}

TEST_F(RewardedVideo, ADisplayFailureAnswersFalseExactlyOnce) {
    StartMediation(AdsBehaviour::Fail);
    Ask();
    game.World().Advance(settings->sponsorBreakSeconds + 2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(tasksReported, 0);
    EXPECT_FALSE(MediationManager::IsShowingAds());
    EXPECT_EQ(Loads(), 2);
    // The event for a displayed video must not be sent when the display itself failed.
    EXPECT_EQ(Count("af_rewarded_ad_displayed", "attribution"), 0);
}

TEST_F(RewardedVideo, WithNothingLoadedTheAnswerIsFalseBeforeShowRewardedReturns) {
    StartMediation(AdsBehaviour::Unavailable);
    const int loads = Loads();
    Ask();
    // No frame runs between the request and this check, so the answer must have come inside the
    // call.
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The refused request must not start a load of its own beside the retry that is already
    // scheduled.
    EXPECT_EQ(Loads(), loads) << "nothing extra is loaded";
    EXPECT_TRUE(game.Logs().Contains("Rewarded Ad not ready"));
}

TEST_F(RewardedVideo, BeforeTheMediationLayerStartsEveryRequestIsFalseAtOnce) {
    engine::GameObject* object = engine::GameObject::Create("MediationManager");
    object->AddComponent<Rewarded>();
    // InitializeMediation is not called here, so the requests meet a layer with no network behind
    // it and must still be answered.
    object->AddComponent<MediationManager>();
    Ask();
    Ask();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST_F(RewardedVideo, ARequestDuringAVideoIsRefusedAndTheFirstStillGetsItsAnswer) {
    StartMediation(AdsBehaviour::Reward);
    bool first = false;
    MediationManager::ShowRewarded([&](bool isSuccess) { first = isSuccess; });
    Ask();
    // The refusal comes at once and goes to the second caller; the first callback must stay
    // registered until its own video ends.
    EXPECT_EQ(answers, std::vector<bool>{false});
    game.World().Advance(settings->sponsorBreakSeconds + 0.1);
    EXPECT_TRUE(first);
}

TEST_F(RewardedVideo, ImpressionsBeforeAnalyticsIsReadyArriveLaterWithAllSixParameters) {
    settings->mediationPlatform = "TestMediation";
    StartMediation(AdsBehaviour::Skip);
    for (int i = 0; i < 2; ++i) {
        Ask();
        // Two seconds cover the early close and the half-second load after it, so the next request
        // finds a video ready.
        game.World().Advance(2);
    }
    EXPECT_EQ(Count("ad_impression"), 0);
    EXPECT_EQ(mediation->HeldBackImpressions().size(), 2u);
    EXPECT_EQ(Count("ad_revenue", "attribution"), 2) << "attribution does not wait";

    // The fixture runs no service start-up, so the test marks analytics as ready and raises the
    // success event itself. The held impressions are expected to be sent by the time Emit returns,
    // since no frame runs before the check.
    CloudServiceManager::OnAnalyticsReady();
    CloudServiceManager::onServicesInitSuccess().Emit();
    // Compared as a list, so the order of the parameters counts as well as their values. Both held
    // impressions must carry the full set and not a shortened one.
    const std::vector<AnalyticsParameter> expected = {
        {"ad_platform", "TestMediation"},
        {"ad_source", SimulatedAdNetwork::kNetworkName},
        {"ad_unit_name", settings->rewardedAndroidId},
        {"ad_format", "REWARDED"},
        {"value", settings->impressionRevenue},
        {"currency", "USD"},
    };
    std::vector<std::vector<AnalyticsParameter>> logged;
    for (const auto& event : game.Events().events) {
        if (event.name == "ad_impression") logged.push_back(event.parameters);
    }
    EXPECT_EQ(logged, (std::vector<std::vector<AnalyticsParameter>>{expected, expected}));
    EXPECT_TRUE(mediation->HeldBackImpressions().empty());

    // Once ready, an impression is logged as it is paid.
    Ask();
    game.World().Advance(2);
    // The two that were held back and this one; a replay that ran again would make it more.
    EXPECT_EQ(Count("ad_impression"), 3);
}

TEST_F(RewardedVideo, TheShowingFlagRaisesItsEventOnChangesOnly) {
    std::vector<bool> changes;
    const engine::Connection connection = MediationManager::onAdsStateChange().Connect(
        [&](bool showing) { changes.push_back(showing); });
    MediationManager::ToggleIsShowingAds(true);
    // Setting the same state again is silent, so three calls give two events.
    MediationManager::ToggleIsShowingAds(true);
    MediationManager::ToggleIsShowingAds(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
