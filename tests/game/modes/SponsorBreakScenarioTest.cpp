/*
 * Plays a rewarded sponsor break from home's gift button on the simulated ad network and checks
 * when the reward is paid. SetUp brings the game to home, sets the ad behaviour and a five second
 * break, and starts mediation. One test then watches to the end and the other closes early, both
 * counting the reward event and asking the network which break is showing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/ui/Text.h"
#include "game/progression/ProgressionSetup.h"
#include "game/services/MediationManager.h"
#include "game/services/ServiceSettings.h"
#include "game/services/SimulatedAdNetwork.h"
#include "game/services/SponsorBreak.h"
#include "tests/game/modes/ModesWorld.h"

using modes_tests::ModesWorld;
using QuillmereSDK::AdsBehaviour;
using QuillmereSDK::MediationManager;
using QuillmereSDK::ServiceSettings;
using QuillmereSDK::SimulatedAdNetwork;

namespace {

void Keep(ModesWorld& game, const std::string& name) {
    testing_support::KeepScreenshot(*game.run.ui, name);
}

// Home's gift button played on the local ad network: the sponsor break comes up over home,
// counts down, and the player closes it.
class SponsorBreakScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        // The real received popup: home plays the gift video only when it can pay it.
        ProgressionSetup::Install(game.run.world->Engine());
        game.Start();
        game.RunUntilHome();
        ServiceSettings* settings = ServiceSettings::Get();
        // The settings are in place before InitializeMediation runs, and the 1.5 s after it give
        // the network time to have a video ready for the first tap.
        settings->ads = AdsBehaviour::Ask;
        settings->sponsorBreakSeconds = 5;
        MediationManager::Instance()->InitializeMediation();
        game.Advance(1.5);
        game.run.world->Logs().Clear();
    }

    // Gives "" when no break is showing, or when its Countdown object or text is not found, so a
    // comparison with a number fails cleanly instead of dereferencing null.
    std::string Countdown() {
        QuillmereSDK::SponsorBreak* shown = SimulatedAdNetwork::Get()->Showing();
        engine::GameObject* object = shown ? shown->Object().FindDeep("Countdown") : nullptr;
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }

    ModesWorld game;
};

TEST_F(SponsorBreakScenario, WatchedToTheEndThenClosedPaysTheGiftOnce) {
    ASSERT_TRUE(game.Tap("OnClickBtnGiftDiamond"));
    game.Frames(2);
    ASSERT_NE(SimulatedAdNetwork::Get()->Showing(), nullptr);
    EXPECT_EQ(Countdown(), "5");
    Keep(game, "sponsor-break-5s.png");
    EXPECT_FALSE(game.Tap("OnClickBtnGiftDiamond")) << "the break covers home";
    // The extra 0.1 s moves the check off the boundary between two numbers. About 2.9 s of the 5
    // are left and the text reads "3", so the countdown rounds up. A further 3.0 s takes it past
    // the end, to "0".
    game.Advance(2.1);
    EXPECT_EQ(Countdown(), "3");
    EXPECT_EQ(game.CountEvent("ev_ads_free_diamond"), 0);
    game.Advance(3.0);
    EXPECT_EQ(Countdown(), "0");
    Keep(game, "sponsor-break-rewarded.png");
    EXPECT_EQ(game.CountEvent("ev_ads_free_diamond"), 1) << "the reward comes with the countdown";
    EXPECT_NE(SimulatedAdNetwork::Get()->Showing(), nullptr) << "the player closes it";

    // Closing comes after the reward was already counted, so the count has to stay at 1: the close
    // must not pay a second time.
    ASSERT_TRUE(game.Tap("OnClickCloseAd"));
    game.Frames(2);
    EXPECT_EQ(SimulatedAdNetwork::Get()->Showing(), nullptr);
    EXPECT_FALSE(MediationManager::IsShowingAds());
    EXPECT_EQ(game.CountEvent("ev_ads_free_diamond"), 1);
    game.Advance(1.0);
    EXPECT_TRUE(game.Tap("PopupFreeDiamondReceived/Panel/OnClickClose"))
        << "the diamonds arrive through their received popup";
}

TEST_F(SponsorBreakScenario, ClosedEarlyPaysNothingAndTheButtonWorksAgain) {
    ASSERT_TRUE(game.Tap("OnClickBtnGiftDiamond"));
    // Only one of the five seconds is watched, so this close comes before the reward is due.
    game.Advance(1.0);
    ASSERT_TRUE(game.Tap("OnClickCloseAd"));
    game.Advance(1.0);
    EXPECT_EQ(SimulatedAdNetwork::Get()->Showing(), nullptr);
    EXPECT_EQ(game.CountEvent("ev_ads_free_diamond"), 0);
    EXPECT_TRUE(game.run.world->Logs().Contains("Sponsor break closed before the reward"));
    // The next video has loaded meanwhile: the gift button plays again.
    ASSERT_TRUE(game.Tap("OnClickBtnGiftDiamond"));
    game.Frames(2);
    EXPECT_NE(SimulatedAdNetwork::Get()->Showing(), nullptr);
}

}  // namespace
