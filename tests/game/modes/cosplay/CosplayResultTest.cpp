/*
 * Checks the end of a cosplay session, first the arithmetic on its own and then the result screen
 * reached by real play. The CosplayRules tests fix the prize, the needle's multiplier, the split
 * into coins and the outfit text. ResultWorld::Play() opens the list, dresses a chosen number of
 * matches and confirms, after which the needle swings and the player takes either the base prize
 * or a video for the multiplied one. RunUntilNeedle() steps frames until the needle is where a
 * test needs it, so the tests don't depend on exact timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modes/cosplay/CosplayRules.h"
#include "tests/game/modes/cosplay/CosplayWorld.h"

namespace {

using cosplay_tests::CosplayWorld;
using ITEM_TYPE = Configs::ITEM_TYPE;

TEST(CosplayRules, ThePrizeTableAndTheNeedleBands) {
    struct Prize {
        float percent;
        int base;
    };
    // The prize is the percentage in whole diamonds, but at least 10: 6/7 is 85.7 % and pays 85,
    // while 0.05 and 0 both pay 10.
    for (const Prize& p : {Prize{1, 100}, Prize{0.75f, 75}, Prize{0.5f, 50}, Prize{0.1f, 10},
                           Prize{0.05f, 10}, Prize{0, 10}, Prize{6 / 7.0f, 85}}) {
        EXPECT_EQ(CosplayRules::BaseGem(p.percent), p.base) << p.percent;
    }
    struct Band {
        float x;
        int multiplier;
    };
    // The bands mirror around zero, and an edge belongs to the outer band: 64.9 gives 5, 65 gives
    // 4, 191.9 still gives 4, and 192 up to the end of the swing at 290 gives 3.
    for (const Band& b :
         {Band{0, 5}, Band{64.9f, 5}, Band{-64.9f, 5}, Band{65, 4}, Band{-65, 4}, Band{191.9f, 4},
          Band{-191.9f, 4}, Band{192, 3}, Band{-192, 3}, Band{290, 3}, Band{-290, 3}}) {
        EXPECT_EQ(CosplayRules::MultiplierAt(b.x), b.multiplier) << b.x;
    }
}

TEST(CosplayRules, CoinsPayThePrizeExactlyInWholeDiamonds) {
    // When the division leaves a remainder, some coins must carry more than the whole-number
    // share. The lower bound keeps the coins even and the sum shows that no diamond is lost or
    // added.
    for (int prize : {10, 30, 57, 99, 171, 255, 500}) {
        int paid = 0;
        for (int coin = 0; coin < Configs::MAX_COIN_FLY; ++coin) {
            const int share = CosplayRules::CoinShare(prize, coin, Configs::MAX_COIN_FLY);
            EXPECT_GE(share, prize / Configs::MAX_COIN_FLY);
            paid += share;
        }
        EXPECT_EQ(paid, prize);
    }
}

TEST(CosplayRules, TheTargetOutfitText) {
    // The text has two digits for each of 23 categories. Skin is the first pair and stays 00, eye
    // is the second pair and gets 05, and headdress is the eighteenth pair.
    EXPECT_EQ(CosplayRules::ConvertDataDoll(5, {ITEM_TYPE::EYE, ITEM_TYPE::HEADDRESS}),
              "0005000000000000000000000000000000050000000000");
    EXPECT_EQ(CosplayRules::ConvertDataDoll(12, {ITEM_TYPE::SKIN}).substr(0, 4), "1200");
    // An id that does not fit two digits dresses nothing rather than shifting the fields.
    EXPECT_EQ(CosplayRules::ConvertDataDoll(123, {ITEM_TYPE::EYE}), std::string(46, '0'));
    // The repeated eye is dropped and the first occurrences keep their order.
    EXPECT_EQ(CosplayRules::DistinctCategories({ITEM_TYPE::EYE, ITEM_TYPE::MOUTH, ITEM_TYPE::EYE}),
              (std::vector<ITEM_TYPE>{ITEM_TYPE::EYE, ITEM_TYPE::MOUTH}));
    EXPECT_FLOAT_EQ(CosplayRules::Progress(3, 0), 0) << "a target without categories";
}

// Through a real session of target 0 (seven categories) to its result.
struct ResultWorld : CosplayWorld {
    ResultWorld(int width = 540, int height = 960) : CosplayWorld({}, width, height) {}
    // Takes 0 to 7 matches, the length of the list below. A failed ASSERT leaves only Play(), so
    // the calling test carries on with its own checks.
    void Play(int matches) {
        ASSERT_TRUE(OpenList());
        ASSERT_TRUE(StartTarget(0));
        const ITEM_TYPE types[] = {ITEM_TYPE::EYE,       ITEM_TYPE::EYEBROW, ITEM_TYPE::FRONT_HAIR,
                                   ITEM_TYPE::BACK_HAIR, ITEM_TYPE::MOUTH,   ITEM_TYPE::OUTFIT,
                                   ITEM_TYPE::HEADDRESS};
        for (int i = 0; i < matches; ++i) ASSERT_TRUE(Wear(types[i], 5));
        ASSERT_TRUE(Confirm());
    }
    float NeedleX() { return Result()->_indicator->Transform().anchoredPosition.x; }
    // Runs frames until the needle is within the band [low, high]; the frames it took.
    int RunUntilNeedle(float low, float high) {
        // The limit ends the loop if the needle stops or misses the band. It covers about two full
        // swings at 60 frames a second, since one leg takes 1 s.
        for (int frame = 0; frame < 240; ++frame) {
            if (NeedleX() >= low && NeedleX() <= high) return frame;
            Frames(1);
        }
        // ASSERT can't be used in a function that returns int. The failure must be recorded here,
        // because the callers' upper limits would accept -1.
        ADD_FAILURE() << "the needle never reached " << low << ".." << high;
        return -1;
    }
};

TEST(CosplayResult, AWinShowsTheFullStarAndTheNeedleSwingsOverTheBands) {
    ResultWorld game;
    game.Play(7);
    WinLoseCosplayController* result = game.Result();
    ASSERT_TRUE(result->IsShown());
    EXPECT_FALSE(game.Session()->_gamePlay->ActiveSelf()) << "the session's controls are hidden";
    EXPECT_EQ(ScreenRegistry::Front(), ScreenId::CosplayResult);
    EXPECT_TRUE(result->IsWin());
    EXPECT_TRUE(result->_winBar->ActiveSelf());
    EXPECT_FALSE(result->_loseBar->ActiveSelf());
    EXPECT_FLOAT_EQ(result->BaseGem(), 100);
    EXPECT_TRUE(result->starEff->ActiveSelf());
    EXPECT_FALSE(result->txtPercent->Object().ActiveSelf());
    EXPECT_EQ(game.CountEvent("ev_btn_cosplay"), 1);
    EXPECT_EQ(game.CountEvent("win_level_" + std::to_string(game.Data().StartLevelCount())), 1);
    // The result shows the player's doll as dressed.
    EXPECT_EQ(result->coupleDoll->GetDollGirl()->headdress(), "Headdress/GirlHeaddress05");

    // To the right edge within 0.5 s, then 1 s per leg; the prize follows the band under it.
    EXPECT_LE(game.RunUntilNeedle(289.9f, 290), 33);
    // The needle has just reached the band; one more frame lets the prize label catch up with it.
    // At the edge that is 100 times 3.
    game.Frames(1);
    EXPECT_EQ(result->_txtBtnGem->GetText(), "300");
    // Half a leg back from 290 brings the needle near 0, where the prize is 100 times 5.
    game.Advance(0.5);
    EXPECT_NEAR(game.NeedleX(), 0, 40) << "half way through a leg";
    EXPECT_EQ(result->_txtBtnGem->GetText(), "500");
    EXPECT_LE(game.RunUntilNeedle(-290, -289.9f), 33);
    game.Frames(1);
    EXPECT_FLOAT_EQ(result->RewardGem(), 300);
    // This range lies between 65 and 192 from the centre, so the prize becomes 100 times 4 on the
    // way back.
    EXPECT_LE(game.RunUntilNeedle(-150, -100), 30);
    game.Frames(1);
    EXPECT_FLOAT_EQ(result->RewardGem(), 400);
}

TEST(CosplayResult, NoThanksPaysTheBasePrizeCoinByCoinThenGoesHome) {
    struct Case {
        int matches;
        int prize;
        bool win;
    };
    // 3 of 7 = 42 %; none at all still pays the least prize.
    for (const Case& c : {Case{3, 42, false}, Case{0, 10, false}, Case{7, 100, true}}) {
        ResultWorld game;
        game.Data().SetGem(5);
        game.Play(c.matches);
        WinLoseCosplayController* result = game.Result();
        EXPECT_EQ(result->IsWin(), c.win);
        EXPECT_EQ(result->_loseBar->ActiveSelf(), !c.win);
        // Integer division drops the fraction: 300 / 7 gives 42. On a win the label is hidden, but
        // it still holds its text.
        EXPECT_EQ(result->txtPercent->GetText(), std::to_string(c.matches * 100 / 7) + "%");
        ASSERT_TRUE(game.Tap("OnClickNothank"));
        EXPECT_EQ(game.CountEvent("ev_btn_no_thanks"), 1);
        // The taps reach the buttons, but the first choice stands: no second payment is made and
        // no video is asked for.
        ASSERT_TRUE(game.Tap("OnClickNothank")) << "the button is still there";
        ASSERT_TRUE(game.Tap("OnClickReward"));
        EXPECT_TRUE(game.videos.empty()) << "a second choice is ignored";
        EXPECT_FLOAT_EQ(game.Data().Gem(), 5) << "nothing before the coins land";
        // By now the coins have landed, so with three matches the balance goes from 5 to 47. The
        // way home is checked only after the longer wait below.
        game.Advance(1.5);
        EXPECT_FLOAT_EQ(game.Data().Gem(), 5 + c.prize) << c.matches;
        EXPECT_EQ(result->txtGem->GetText(), std::to_string(5 + c.prize));
        game.Advance(3);
        EXPECT_FALSE(result->IsShown());
        EXPECT_TRUE(MainView::IsShowHome());
        EXPECT_EQ(game.GetHome()->TxtGem()->GetText(), std::to_string(5 + c.prize));
    }
}

TEST(CosplayResult, TheVideoMultipliesOnlyWhenEarned) {
    ResultWorld game;
    game.Data().SetGem(0);
    game.Play(7);
    WinLoseCosplayController* result = game.Result();
    // Trying the edge band first sets this attempt apart from the later one: a prize kept from
    // here would be 300, not 500.
    game.RunUntilNeedle(250, 290);  // the edge band: x3
    game.Frames(1);
    ASSERT_TRUE(game.Tap("OnClickReward"));
    ASSERT_EQ(game.videos.size(), 1u);
    // A failed video gives nothing, the needle keeps swinging and both buttons work again.
    game.AnswerVideo(false);
    EXPECT_TRUE(result->IsSpin());
    EXPECT_FALSE(result->IsClickedBtn());
    EXPECT_FLOAT_EQ(game.Data().Gem(), 0);
    game.RunUntilNeedle(-20, 20);  // the centre: x5
    ASSERT_TRUE(game.Tap("OnClickReward"));
    // The prize is the needle's band when the video reports success.
    game.RunUntilNeedle(-30, 30);
    game.Frames(1);
    // Read before the video is answered, with the needle close to the centre, so it can be
    // compared with what is paid afterwards.
    const float prize = result->RewardGem();
    EXPECT_FLOAT_EQ(prize, 500);
    game.AnswerVideo(true);
    EXPECT_FALSE(result->IsSpin()) << "the needle stops";
    EXPECT_EQ(game.CountEvent("ev_ads_diamond_multiply"), 1);
    const float stopped = game.NeedleX();
    game.Advance(1.5);
    // A swinging needle would cover a leg and a half in this time, so an equal position shows that
    // it stopped.
    EXPECT_FLOAT_EQ(game.NeedleX(), stopped);
    EXPECT_FLOAT_EQ(game.Data().Gem(), prize);
    game.Advance(3);
    EXPECT_TRUE(MainView::IsShowHome());
}

}  // namespace

namespace {

TEST(CosplayResult, ATabletShowsNeitherBar) {
    for (const bool win : {true, false}) {
        // The default 540 by 960 has a ratio of about 1.78, and there one of the two bars shows.
        ResultWorld game(640, 960);  // 1.5: a tablet's shape
        game.Play(win ? 7 : 2);
        EXPECT_EQ(game.Result()->IsWin(), win);
        EXPECT_FALSE(game.Result()->_winBar->ActiveSelf());
        EXPECT_FALSE(game.Result()->_loseBar->ActiveSelf());
    }
}

}  // namespace
