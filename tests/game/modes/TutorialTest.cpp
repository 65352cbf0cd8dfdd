/*
 * Starts the game through ModesWorld and checks which of two mode highlights, battle or dress-up,
 * the tutorial shows on home. Highlight() turns the controller's flags into one value and checks
 * on the way that hand and animator agree with it. The online state and the mode value are set
 * before Start(), and the controller is looked up once home is reached. The last test follows the
 * stored isShowTut flag from pending to ended and back.
 */
#include <gtest/gtest.h>

#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/modes/AttentionPulse.h"
#include "game/modes/TutorialController.h"
#include "tests/game/modes/ModesWorld.h"

namespace {

using modes_tests::ModesWorld;

enum class Shown { None, Battle, DressUp };

// EXPECT rather than ASSERT, because gtest's fatal checks need a void function; a mismatch is
// recorded and a value still comes back.
Shown Highlight(TutorialController* tutorial) {
    const bool battle = tutorial->_pkModeTutorial->ActiveSelf();
    const bool dressUp = tutorial->_avatarModeTutorial->ActiveSelf();
    // The hand and the attention animation always go with their highlight.
    EXPECT_EQ(tutorial->_pkModeHandTutorial->ActiveSelf(), battle);
    EXPECT_EQ(tutorial->_pkModeButtonAnimator->Enabled(), battle);
    EXPECT_EQ(tutorial->_avatarModeHandTutorial->ActiveSelf(), dressUp);
    EXPECT_EQ(tutorial->_avatarModeButtonAnimator->Enabled(), dressUp);
    EXPECT_FALSE(battle && dressUp) << "one highlight at a time";
    return battle ? Shown::Battle : dressUp ? Shown::DressUp : Shown::None;
}

TEST(Tutorial, TheRemoteValueChoosesTheModeAndOfflineIsAlwaysBattle) {
    struct Case {
        bool online;
        int tutorialMode;
        Shown shown;
    };
    // The same value 1 gives battle offline and dress-up online. Online, 7 is treated like 1, not
    // like 0.
    const Case cases[] = {
        {false, 1, Shown::Battle},
        {true, 1, Shown::DressUp},
        {true, 0, Shown::Battle},
        {true, 7, Shown::DressUp},
    };
    for (const Case& c : cases) {
        ModesWorld game;
        GameContext::Current()->Prefs().SetInt("tutorial_mode", c.tutorialMode);
        game.SetOnline(c.online);
        game.Start();
        game.RunUntilHome();
        TutorialController* tutorial = game.Find<TutorialController>();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(Highlight(tutorial), c.shown) << c.online << " " << c.tutorialMode;
    }
}

TEST(Tutorial, OnlineTheHighlightWaitsForTheRemoteValues) {
    ModesWorld game;
    game.Start(ModesWorld::Remote::Never);
    game.RunUntilHome();
    TutorialController* tutorial = game.Find<TutorialController>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(Highlight(tutorial), Shown::None);
    // Home was reached without a remote answer. Answering now must bring the highlight up on the
    // home already showing, without a new visit.
    ModesWorld::AnswerRemote();
    game.Frames(2);
    EXPECT_EQ(Highlight(tutorial), Shown::DressUp) << "the declared default picks dress-up";
}

TEST(Tutorial, EnteringAModeEndsItForGoodButCosplayLeavesItPending) {
    ModesWorld game;
    game.SetOnline(false);  // battle is highlighted
    game.Start();
    game.RunUntilHome();
    TutorialController* tutorial = game.Find<TutorialController>();
    ASSERT_EQ(Highlight(tutorial), Shown::Battle);
    UserData::Instance()->SetIsClaimedDailyRewardNormal(true);  // no popup over home

    ASSERT_TRUE(game.TapThroughTransition("OnClickCosplay"));
    game.View()->ShowHome(FromToHome::Battle, true);
    EXPECT_EQ(Highlight(tutorial), Shown::Battle) << "cosplay does not end the tutorial";
    EXPECT_TRUE(UserData::Instance()->IsShowTut());

    game.Advance(0.6);
    ASSERT_TRUE(game.EnterDressUp());
    EXPECT_EQ(Highlight(tutorial), Shown::None);
    // The default of 1 makes a missing key read as still pending, so 0 proves that the flag was
    // written.
    EXPECT_EQ(GameContext::Current()->Prefs().GetInt("isShowTut", 1), 0) << "stored at once";
    game.View()->ShowHome(FromToHome::DressUp, true);
    EXPECT_EQ(Highlight(tutorial), Shown::None) << "never shown again in this install";

    // A fresh install (the stored flag gone) starts it again.
    GameContext::Current()->Prefs().DeleteKey("isShowTut");
    // The world is still offline, so the restarted tutorial picks battle although dress-up was the
    // mode entered last.
    game.View()->ShowHome(FromToHome::DressUp, true);
    EXPECT_EQ(Highlight(tutorial), Shown::Battle);
}

}  // namespace
