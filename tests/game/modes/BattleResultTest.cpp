/*
 * These tests open the result screen directly and follow what it pays, shows and leads to. Each
 * world enters a session, then Open shows the screen, runs Init and restarts the payment record,
 * so payments hold just what a button causes. Time moves only through Frames and Advance, which
 * lets a test read a value between two steps of the needle or the coins. Gems, hearts, events and
 * logs are compared before and after a tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/RewardedLink.h"
#include "game/shell/links/EventManager.h"
#include "tests/game/modes/BattleWorld.h"

namespace {

using battle_tests::BattleWorld;

// The result screen opened as the scoring opens it, and every payment into the balance.
struct ResultWorld : BattleWorld {
    explicit ResultWorld(int width = 540, int height = 960) : BattleWorld(width, height) {
        EnterSession(0);
        // Turns balance updates into payments: the difference from the last balance seen is one
        // entry, so 100 to 105 records 5. It relies on the balance being changed before the event
        // is raised.
        EventManager::Instance()->_updateGem.Add([this] {
            const float gem = UserData::Instance()->Gem();
            payments.push_back(gem - last);
            last = gem;
        });
        last = UserData::Instance()->Gem();
    }
    // Show comes before Init, in the order the game uses. The record is cleared last, so a balance
    // change made while opening is not taken for a payment.
    WinLoseController* Open(bool isWin, int scoreWin) {
        WinLoseController* result = Result();
        result->Show(true);
        result->Init(isWin, Session()->coupleDoll.Get(), scoreWin);
        payments.clear();
        last = UserData::Instance()->Gem();
        return result;
    }
    std::vector<float> payments;
    float last = 0;
};

// A limit belongs to the outer, lower band: below 65 from the centre gives 5, from 65 up to but
// not including 192 gives 4, and from there outwards 3. The sign of x makes no difference.
TEST(BattleResult, TheNeedleBandsAreOpenIntervals) {
    struct Case {
        float x;
        int multiplier;
    };
    const Case cases[] = {{0, 5},       {64.9f, 5}, {65, 4},   {-65, 4}, {191.9f, 4},
                          {-191.9f, 4}, {192, 3},   {-192, 3}, {290, 3}, {-290, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(WinLoseController::MultiplierAt(c.x), c.multiplier) << c.x;
    }
}

// A win's prize is 100 times the multiplier, whatever the score: with 200 passed in, the needle at
// 0 offers 500 and at -192 offers 300.
TEST(BattleResult, TheNeedleSwingsAndThePrizeFollowsIt) {
    ResultWorld game;
    WinLoseController* result = game.Open(true, 200);
    std::vector<int> seen;
    // The prize is read in the frame's update, before the needle's tween moves it on.
    float x = result->_indicator->Transform().anchoredPosition.x;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        game.Frames(1);
        EXPECT_EQ(result->RewardGem(), 100 * WinLoseController::MultiplierAt(x));
        x = result->_indicator->Transform().anchoredPosition.x;
        // The swing ends at 290 on either side; the small allowance is for float rounding.
        EXPECT_LE(std::fabs(x), 290.0f + 1e-3f);
        EXPECT_EQ(result->_txtBtnGem->GetText(), std::to_string(result->RewardGem()));
        seen.push_back(result->RewardGem());
    }
    // Three seconds of swinging must have crossed all three bands, otherwise the loop above could
    // pass with a needle that hardly moves.
    for (int prize : {300, 400, 500}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), prize), seen.end()) << prize;
    }
}

// Twenty payments of 5 make 100 for a win and twenty of 2.5 make 50 for a loss. The 150 passed to
// Open plays no part in the gems.
TEST(BattleResult, NoThanksPaysAWinInTwentyStepsOfFiveAndALossInStepsOfTwoAndAHalf) {
    for (const bool isWin : {true, false}) {
        ResultWorld game;
        WinLoseController* result = game.Open(isWin, 150);
        const float before = UserData::Instance()->Gem();
        ASSERT_TRUE(game.Tap("OnClickNothank"));
        EXPECT_FALSE(result->IsSpin());
        ASSERT_TRUE(result->IsClickedBtn());
        game.Tap("OnClickNothank");  // a second tap while the coins fly is ignored
        game.Advance(2);
        ASSERT_EQ(game.payments.size(), 20u) << isWin;
        for (float step : game.payments) EXPECT_FLOAT_EQ(step, isWin ? 5.0f : 2.5f);
        EXPECT_FLOAT_EQ(UserData::Instance()->Gem() - before, isWin ? 100.0f : 50.0f);
        EXPECT_EQ(game.CountEvent("ev_btn_no_thanks"), 1);
    }
}

TEST(BattleResult, AFailedVideoPaysNothingAndASuccessfulOnePaysThePrizeUnderTheNeedle) {
    ResultWorld game;
    std::function<void(bool)> answer;
    // Keeps the callback instead of playing a video, so the test decides when the video ends and
    // how.
    QuillmereSDK::RewardedLink::Get()->showRewarded = [&](std::function<void(bool)> done) {
        answer = std::move(done);
    };
    WinLoseController* result = game.Open(false, 0);
    game.Advance(0.7);
    ASSERT_TRUE(game.Tap("OnClickReward"));
    ASSERT_TRUE(answer);
    // The buttons are blocked from the tap on, while the video has not yet answered. A failure has
    // to lift the block and keep the needle swinging.
    EXPECT_TRUE(result->IsClickedBtn());
    answer(false);
    EXPECT_FALSE(result->IsClickedBtn()) << "both buttons work again";
    EXPECT_TRUE(result->IsSpin());
    game.Advance(1);
    EXPECT_TRUE(game.payments.empty());

    ASSERT_TRUE(game.Tap("OnClickReward"));
    game.Advance(0.3);
    // Read right before the answer with no frame between, so the needle cannot move to another
    // band before it is stopped.
    const int prize = result->RewardGem();
    answer(true);
    EXPECT_FALSE(result->IsSpin());
    game.Advance(3);
    EXPECT_EQ(result->RewardGem(), prize) << "the needle stopped where it was";
    float paid = 0;
    for (float step : game.payments) paid += step;
    EXPECT_FLOAT_EQ(paid, static_cast<float>(prize));
    EXPECT_EQ(game.payments.size(), 20u);
    EXPECT_EQ(game.CountEvent("ev_ads_diamond_multiply"), 1);
}

// A win raises the counter from 5 to 6 at once, but the prompt is still absent after 0.4 s and has
// started by 0.6 s. Each pass builds a new world, so the loss starts from 5 as well.
TEST(BattleResult, TheFirstWinAsksForARatingHalfASecondLaterAndALossNever) {
    for (const bool isWin : {true, false}) {
        ResultWorld game;
        ASSERT_EQ(UserData::Instance()->TimePlayShowRate(), 5);
        game.run.world->Logs().Clear();
        game.Open(isWin, 100);
        EXPECT_EQ(UserData::Instance()->TimePlayShowRate(), isWin ? 6 : 5);
        game.Advance(0.4);
        EXPECT_EQ(game.run.world->Logs().Count("UIManager-ShowPopupRating-Start"), 0u);
        game.Advance(0.2);
        EXPECT_EQ(game.run.world->Logs().Count("UIManager-ShowPopupRating-Start"), isWin ? 1u : 0u);
        EXPECT_EQ(game.CountEvent(isWin ? "ev_battle_mode_win" : "ev_battle_mode_lose"), 1);
        EXPECT_EQ(game.CountEvent("ev_complete_level_1"), 1);
    }
}

// With 40 hearts and a total of 187, a win leaves 227 and opens the leaderboard. A loss keeps 40
// and needs a further wait before home is in front.
TEST(BattleResult, AWinAddsTheBattleTotalToTheHeartsAndALossAddsNothing) {
    for (const bool isWin : {true, false}) {
        ResultWorld game;
        UserData::SetHeart(40);
        game.Open(isWin, 187);
        ASSERT_TRUE(game.Tap("OnClickNothank"));
        game.Advance(2.5);
        EXPECT_EQ(UserData::Heart(), isWin ? 227 : 40);
        PopupLeaderboard* board = game.Leaderboard();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->Object().ActiveSelf(), isWin);
        if (isWin) {
            EXPECT_TRUE(board->IsShowLbInWinBattle());
        } else {
            game.Advance(2.5);
            EXPECT_TRUE(MainView::IsShowHome()) << "a loss goes home";
        }
    }
}

TEST(BattleResult, OnATabletTheRibbonsStayHiddenAndTheDecorationsTellTheResult) {
    struct Case {
        int width, height;
        bool ribbons;
    };
    for (const Case c : {Case{540, 960, true}, Case{1080, 1440, false}}) {
        for (const bool isWin : {true, false}) {
            ResultWorld game(c.width, c.height);
            WinLoseController* result = game.Open(isWin, 10);
            game.Advance(1.5);
            // On the larger size both ribbons are expected hidden for either result, which leaves
            // the decorations below as the sign that tells a win from a loss.
            EXPECT_EQ(result->_winBar->ActiveSelf(), c.ribbons && isWin) << c.width;
            EXPECT_EQ(result->_loseBar->Object().ActiveSelf(), c.ribbons && !isWin) << c.width;
            EXPECT_EQ(result->decorWin->ActiveSelf(), isWin) << c.width;
            EXPECT_EQ(result->decorLose->ActiveSelf(), !isWin) << c.width;
        }
    }
}

}  // namespace

TEST(BattleResult, EveryBandOfTheMultiplierBarSaysWhatItMultipliesBy) {
    ResultWorld game;
    WinLoseController* result = game.Open(true, 150);
    engine::GameObject* bar = result->_indicator->Parent();
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> shown;
    for (const auto& child : bar->Children()) {
        auto* text = child->GetComponent<engine::Text>();
        if (!text) continue;
        // Labels and needle are children of the same bar, so a label's x can go through the
        // function that sets the needle's multiplier. Moving a label or a band limit alone makes
        // this fail.
        const float x = child->Transform().anchoredPosition.x;
        EXPECT_EQ(text->GetText(), "x" + std::to_string(WinLoseController::MultiplierAt(x)))
            << "the label at " << x << " names the band under it";
        shown.push_back(text->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x3", "x4", "x5", "x4", "x3"}));
    // Later siblings are drawn over earlier ones, so the needle has to stay the last child.
    EXPECT_EQ(bar->Child(bar->ChildCount() - 1), result->_indicator.Get()) << "needle on top";
}

TEST(BattleResult, TakingThePrizeShrinksBothButtonsAwayAndTheNextResultBringsThemBack) {
    ResultWorld game;
    WinLoseController* result = game.Open(false, 0);  // a loss: home next, no leaderboard on top
    ASSERT_TRUE(game.Tap("OnClickNothank"));
    game.Advance(WinLoseController::kButtonsAwayTime + 0.05);
    for (engine::GameObject* button : {result->btnWatchAds.Get(), result->btnNoThank.Get()}) {
        EXPECT_NEAR(button->Transform().localScale.x, 0.0f, 0.01f) << button->Name();
    }
    EXPECT_FALSE(game.Tap("OnClickReward")) << "nothing left to tap under the diamonds";
    game.Advance(3);
    // The same screen is opened again and checked without advancing a frame, so Open itself must
    // restore the full scale; a tween that grows the buttons back would fail here.
    result = game.Open(false, 0);
    for (engine::GameObject* button : {result->btnWatchAds.Get(), result->btnNoThank.Get()}) {
        EXPECT_FLOAT_EQ(button->Transform().localScale.x, 1.0f) << button->Name();
    }
}
