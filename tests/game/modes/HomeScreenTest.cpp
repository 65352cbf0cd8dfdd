/*
 * Runs the whole game headless through ModesWorld and checks the home screen: what it shows after
 * loading, its avatar, the popups it opens by itself, its slide-in and how a tapped doll reacts.
 * Each test builds its own world, writes the preferences that steer startup before Start, and
 * changes user data after RunUntilHome. Home is entered again through MainView::ShowHome, and a
 * frame or more is run before popups or positions are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/data/DataCenter.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/modes/TutorialController.h"
#include "game/services/MediationManager.h"
#include "game/services/RewardedLink.h"
#include "game/shell/screens/IGalleryScreen.h"
#include "game/shell/screens/ISceneScreen.h"
#include "game/shell/screens/TransactionScene.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using modes_tests::ModesWorld;

// The current context is looked up on each call, so the store belongs to whichever world is
// current then. Call it after constructing the ModesWorld; a loop that builds a world per case
// must not keep the reference from one pass to the next.
engine::PreferenceStore& Prefs() {
    return GameContext::Current()->Prefs();
}

TEST(HomeScreen, FirstHomeShowsTheRankTheBalanceAndTheCosplayBarOnceLoaded) {
    ModesWorld game;
    game.Start();
    // Stops as soon as a MainView exists, while the loading screen still covers it. RunUntilHome
    // would run past the state checked first here.
    game.RunUntilMainScene();
    Home* home = game.GetHome();
    ASSERT_NE(home, nullptr);
    // Behind the loading screen the middle bar has no cosplay button yet.
    ASSERT_NE(LoadingUI::Instance(), nullptr);
    EXPECT_TRUE(home->middleBar->ActiveSelf());
    EXPECT_FALSE(home->middleBarHasCosplay->ActiveSelf());
    EXPECT_EQ(home->txtCurIndexLeaderboard->GetText(), "#1000");
    EXPECT_EQ(home->txtCurIndexLeaderboard2->GetText(), "#1000");

    game.RunUntilHome();
    EXPECT_FALSE(home->middleBar->ActiveSelf());
    EXPECT_TRUE(home->middleBarHasCosplay->ActiveSelf());
    EXPECT_TRUE(game.View()->IsShowHome());
    // The first home after loading does not slide its buttons in.
    EXPECT_FLOAT_EQ(home->topBar->Transform().anchoredPosition.y, Home::kTopBarEndY);
    // The label has to round, not cut: 1234.6 becomes "1235", not "1234". It is read with no frame
    // in between, so the write itself must refresh the text.
    UserData::Instance()->SetGem(1234.6f);
    EXPECT_EQ(home->TxtGem()->GetText(), "1235") << "the balance follows every write";
}

TEST(HomeScreen, TheAvatarFollowsTheStoredIndexAndAnIndexOutsideTheListKeepsThePrevious) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    Home* home = game.GetHome();
    const auto& avatars = DataCenter::Instance()->_listAvatar;
    // Index 2 is read below, so the list needs at least three entries.
    ASSERT_GE(avatars.size(), 3u);
    UserData::Instance()->SetCurrentAvatarIndex(2);
    home->SetAvatar();
    EXPECT_EQ(home->_currentProfileAvatar->sprite, avatars[2]);
    // The list's size is the first index past its end, 99 lies far past it and -1 lies before its
    // start. The valid index 2 has to be applied before this loop, since its sprite is the one
    // that must survive all three attempts.
    for (const int outside : {static_cast<int>(avatars.size()), 99, -1}) {
        UserData::Instance()->SetCurrentAvatarIndex(outside);
        home->SetAvatar();
        EXPECT_EQ(home->_currentProfileAvatar->sprite, avatars[2]) << outside;
    }
    // The last value written was -1, so the 0 comes from the getter and not from what was stored.
    // The avatar image must tell the two apart: it keeps its old sprite instead of switching to
    // the first one.
    EXPECT_EQ(UserData::Instance()->CurrentAvatarIndex(), 0) << "other readers still get 0";
}

// The two cases mirror each other. With the tutorial pending, the first home opens nothing and the
// second home opens the popup; without it, the first home opens the popup and the second must not.
// Either way the total is one opening.
TEST(HomeScreen, DailyRewardOpensByItselfOnceAndNeverWhileTheTutorialIsPending) {
    struct Case {
        bool tutorialPending;
        bool openedAtFirstHome;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        ModesWorld game;
        // Has to be written before Start, because the first home already decides by it.
        Prefs().SetInt("isShowTut", c.tutorialPending ? 1 : 0);
        game.Start();
        game.RunUntilHome();
        game.Frames(2);
        EXPECT_EQ(game.PopupShown("PopupDailyReward"), c.openedAtFirstHome) << c.tutorialPending;
        // Any later home opens it while it was not opened yet in this run, never twice.
        if (modes_tests::RecordingPopup* popup = game.Popup("PopupDailyReward")) {
            // Hidden by hand so that a popup seen after the next home was opened by that home and
            // is not left over from the first. When the first home opened nothing there may be no
            // popup object, hence the check.
            popup->Object().SetActive(false);
        }
        game.View()->ShowHome(FromToHome::DressUp, true);
        game.Frames(2);
        EXPECT_EQ(game.PopupShown("PopupDailyReward"), !c.openedAtFirstHome) << c.tutorialPending;
        ASSERT_NE(game.Popup("PopupDailyReward"), nullptr);
        // The count rises with each SetInfoDailyReward call, so it also catches a second opening
        // that the visibility check alone would miss.
        EXPECT_EQ(game.Popup("PopupDailyReward")->opened, 1);
    }
}

TEST(HomeScreen, ButtonsSlideInWheneverHomeIsShownAgain) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    Home* home = game.GetHome();
    game.View()->ShowHome(FromToHome::Battle, true);
    // One frame is enough to put the bars at their start positions, and short enough that the
    // slide has not yet moved them away. The top and bottom bars travel along y, the side bars
    // along x.
    game.Frames(1);
    EXPECT_FLOAT_EQ(home->topBar->Transform().anchoredPosition.y, Home::kTopBarStartY);
    EXPECT_FLOAT_EQ(home->bottomBar->Transform().anchoredPosition.y, Home::kBottomBarStartY);
    EXPECT_FLOAT_EQ(home->middleLeftBar->Transform().anchoredPosition.x, Home::kMiddleLeftStartX);
    EXPECT_FLOAT_EQ(home->middleRightBar->Transform().anchoredPosition.x, Home::kMiddleRightStartX);
    // Longer than the slide, so the bars are at rest when their end positions are compared. The
    // small tolerance allows for rounding in the animation.
    game.Advance(0.6);
    EXPECT_NEAR(home->topBar->Transform().anchoredPosition.y, -140, 0.01);
    EXPECT_NEAR(home->bottomBar->Transform().anchoredPosition.y, 330, 0.01);
    EXPECT_NEAR(home->middleLeftBar->Transform().anchoredPosition.x, 50, 0.01);
    EXPECT_NEAR(home->middleRightBar->Transform().anchoredPosition.x, -50, 0.01);
}

TEST(HomeScreen, RatingIsRequestedAfterASavedCoupleUnlessTheDailyRewardComesFirst) {
    struct Case {
        const char* what;
        bool dailyClaimed;
        int timePlayShowRate;
        FromToHome from;
        bool rating;
        bool daily;
    };
    // The first row meets every condition for the rating popup. Each later row breaks one of them:
    // the counter is 4 instead of 5, home is reached from DressUp, or the daily reward is
    // unclaimed. In the last row the daily popup opens in place of the rating.
    const Case cases[] = {
        {"saved couple, default counter", true, 5, FromToHome::DressUpII, true, false},
        {"counter not above 4", true, 4, FromToHome::DressUpII, false, false},
        {"from the dress-up home button", true, 5, FromToHome::DressUp, false, false},
        {"daily reward unclaimed", false, 5, FromToHome::DressUpII, false, true},
    };
    for (const Case& c : cases) {
        ModesWorld game;
        Prefs().SetInt("isShowTut", 1);  // no daily popup at the first home
        Prefs().SetInt("rating_popup", 1);
        game.Start();
        game.RunUntilHome();
        UserData* data = UserData::Instance();
        // Set after the first home has loaded, so these values decide only what the ShowHome call
        // below opens.
        data->SetIsClaimedDailyRewardNormal(c.dailyClaimed);
        data->SetTimePlayShowRate(c.timePlayShowRate);
        game.View()->ShowHome(c.from, c.from != FromToHome::DressUpII);
        game.Frames(2);
        EXPECT_EQ(game.PopupShown("PopupRating"), c.rating) << c.what;
        EXPECT_EQ(game.PopupShown("PopupDailyReward"), c.daily) << c.what;
        // Showing the rating uses the counter up: 5 becomes 0 in the first row. Where no rating
        // appears the counter must stay as it was, for example 4 in the second row.
        EXPECT_EQ(data->TimePlayShowRate(), c.rating ? 0 : c.timePlayShowRate) << c.what;
    }
}

TEST(HomeScreen, TappingADollPlaysItsVoiceFaceAndHearts) {
    ModesWorld game;
    game.Start();
    game.RunUntilHome();
    Home* home = game.GetHome();
    DollController* girl = home->coupleDoll->GetDollGirl();
    // Remembered so that the end of the reaction can be checked against the face the girl really
    // had.
    const std::string eyeBefore = girl->eye();
    // Sounds played during startup are dropped, so the play counts below come from the taps alone.
    game.run.audio->Clear();
    // The girl's face in the 540 x 960 frame.
    testing_support::TapPixel(*game.run.world, {175, 330});
    // The second tap follows straight after the first. Both are counted as events, but the sound
    // is expected once and the next voice line not at all, so a tap during a reaction must not
    // start another.
    testing_support::TapPixel(*game.run.world, {175, 330});
    EXPECT_EQ(game.CountEvent("ev_home_tap_character"), 2);
    EXPECT_EQ(game.run.audio->PlayCount("Audio/Sound/HOMEGIRLSOUND1"), 1u);
    EXPECT_EQ(game.run.audio->PlayCount("Audio/Sound/HOMEGIRLSOUND2"), 0u);
    // Only the last two characters mark the reaction, so the rest of the id is left out of the
    // comparison. The id must be at least two characters long for this substr to work.
    EXPECT_EQ(girl->eye().substr(girl->eye().size() - 2), "50") << "the reaction face";
    auto current = girl->GetAnim()->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->AnimationName(), "Touch");
    // The hearts come from an event inside the Touch animation, not from the tap itself, so the
    // animation needs time to reach it.
    game.Advance(0.5);
    EXPECT_TRUE(home->heartParticle->IsAlive()) << "the hop's EventHeart released the hearts";
    game.Advance(1.0);
    EXPECT_EQ(girl->eye(), eyeBefore);

    // A finger held down for a frame anywhere leaves the touch sparkle there.
    game.run.input->PointerDown({270, 600});
    game.Frames(1);
    game.run.input->PointerUp({270, 600});
    game.Frames(2);
    engine::GameObject* sparkle = nullptr;
    // The sparkle lives under a root of its own named TouchLayer, not under home, so all the roots
    // are searched.
    game.run.Engine().ForEachRoot([&](engine::GameObject& root) {
        if (root.Name() == "TouchLayer") sparkle = root.FindDeep("FxTouch");
    });
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->ActiveInHierarchy());
    EXPECT_TRUE(sparkle->GetComponent<engine::ParticleSystem>()->IsAlive());
}

}  // namespace
