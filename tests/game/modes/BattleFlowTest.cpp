/*
 * Plays battles through the buttons a player would tap and checks the screens they lead to. A
 * session leads by two confirmations to the versus screen, which hands over to the scoring by
 * itself after about seven seconds; the result screen follows, then the leaderboard after a win or
 * home after a loss. PlayBattle walks that path up to the payout, so tests using it start where
 * the two endings part. The battles share one world, with its user data and its built objects, and
 * the reuse test depends on that.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/modes/battle/BattleSceneLayout.h"
#include "tests/game/modes/BattleWorld.h"

namespace {

using battle_tests::BattleWorld;

TEST(BattleVersus, TheCountdownRunsUnderWaitingAndTheOpponentIsRevealedBeforeTheScoring) {
    BattleWorld game;
    game.EnterSession(2, "Rival");
    ASSERT_TRUE(game.Tap("OnClickBtnPK"));
    ASSERT_TRUE(game.Tap("OnClickBtnEnterPK"));
    VersusSceneController* versus = game.Versus();
    ASSERT_TRUE(versus->Object().ActiveSelf());
    EXPECT_EQ(versus->txtBotName->GetText(), "Rival");
    EXPECT_EQ(versus->txtCountdown->GetText(), "Waiting\n00:03");
    EXPECT_FALSE(versus->botHolder->ActiveSelf());
    game.Advance(1.1);
    EXPECT_TRUE(versus->botHolder->ActiveSelf());
    // The holder is already active but scaled to zero, so the opponent stays unseen until the
    // reveal grows it to 1.05.
    EXPECT_FLOAT_EQ(versus->botHolder->Transform().localScale.x, 0);
    game.Advance(1.5);  // 2.6 s: one second of the countdown has gone
    EXPECT_EQ(versus->txtCountdown->GetText(), "Waiting\n00:02");
    game.Advance(3.0);  // 5.6 s
    EXPECT_NEAR(versus->botHolder->Transform().localScale.x, 1.05f, 1e-3);
    // The scoring screen must stay off while the revealed opponent is on show; the change falls
    // between 5.6 s and 7.1 s.
    EXPECT_FALSE(game.Battle()->Object().ActiveSelf());
    game.Advance(1.5);  // 7.1 s
    EXPECT_FALSE(versus->Object().ActiveSelf());
    EXPECT_TRUE(game.Battle()->Object().ActiveSelf());
    EXPECT_EQ(game.Battle()->txtBotName->GetText(), "Rival");
    EXPECT_EQ(game.CountEvent("ev_btn_battle"), 1);
}

// A whole battle from the confirmation to home or the leaderboard, with `likes` taps.
void PlayBattle(BattleWorld& game, int likes) {
    // ASSERT can be used here because the function returns void. A failure leaves this helper and
    // marks the running test as failed.
    UserData::Instance()->SetIsDoneRating(true);  // no rating prompt over the result
    game.EnterSession(1, "Rival");
    ASSERT_TRUE(game.Tap("OnClickBtnPK"));
    ASSERT_TRUE(game.Tap("OnClickBtnEnterPK"));
    // The versus screen has given way to the scoring by 7.1 s, so the like button can be tapped
    // from here on.
    game.Advance(7.5);
    for (int i = 0; i < likes; ++i) ASSERT_TRUE(game.Tap("OnClickBtnLove"));
    // The scoring's length depends on the theme items worn, so this waits for the result screen
    // itself, for at most 20 s.
    for (int frame = 0; frame < 60 * 20 && !game.Result()->Object().ActiveSelf(); ++frame) {
        game.Frames(1);
    }
    ASSERT_TRUE(game.Result()->Object().ActiveSelf());
    game.Advance(0.7);
    ASSERT_TRUE(game.Tap("OnClickNothank"));
    // Two seconds let the 20 coin payments finish, after which the leaderboard or home takes over.
    game.Advance(2.0);
}

TEST(BattleFlow, AWonBattleAddsItsTotalWithTheLikesToTheHeartsAndClimbsTheLeaderboard) {
    BattleWorld game;
    // A count of zero would turn the player's first five scoring steps into Cute ones.
    game.Session()->SetChoiceItemCount(1);
    ASSERT_EQ(UserData::Instance()->CountPlayBattle(), 1);
    PlayBattle(game, 3);
    BattleSceneController* battle = game.Battle();
    ASSERT_TRUE(battle->LastIsWin()) << "the first battle of an install";
    // Equality holds because the hearts start at zero here; the three likes are already inside the
    // player's score.
    EXPECT_EQ(UserData::Heart(), battle->_playerScore);
    EXPECT_EQ(game.CountEvent("ev_btn_like"), 3);
    PopupLeaderboard* board = game.Leaderboard();
    ASSERT_TRUE(board->Object().ActiveSelf());
    EXPECT_TRUE(board->IsRunFxUpRank());
    // The tap's own result is left unchecked. What counts is that the board is still open while
    // the climb runs.
    game.Tap("OnClickClose");
    game.Advance(0.3);
    EXPECT_TRUE(board->Object().ActiveSelf()) << "closing waits for the climb";
    for (int frame = 0; frame < 60 * 10 && board->IsRunFxUpRank(); ++frame) game.Frames(1);
    // A smaller number is a better rank, so climbing brings the index below 1000.
    EXPECT_LT(UserData::Instance()->IndexCurLeaderboard(), 1000);
    EXPECT_EQ(board->PlayerItem()->GetRank(), UserData::Instance()->IndexCurLeaderboard());
    ASSERT_TRUE(game.Tap("OnClickClose"));
    game.Advance(2.5);
    EXPECT_TRUE(MainView::IsShowHome());
    EXPECT_FALSE(board->Object().ActiveSelf());
    EXPECT_EQ(game.CountEvent("ev_btn_home_popup"), 1);
}

TEST(BattleFlow, AfterTheFirstBattleAWholeBattleBuildsNoNewObjects) {
    BattleWorld game;
    game.Session()->SetChoiceItemCount(1);
    PlayBattle(game, 2);
    game.Advance(8);
    // The board opens only after a win. A lost battle has already gone home and has nothing to
    // close.
    if (game.Leaderboard()->Object().ActiveSelf()) {
        ASSERT_TRUE(game.Tap("OnClickClose"));
        game.Advance(2.5);
    }
    // The baseline is read after one full battle, since that one may still build objects. The next
    // two must manage with what exists.
    const long built = BattleSceneLayout::BuiltCopies();
    for (int round = 0; round < 2; ++round) {
        PlayBattle(game, 2);
        game.Advance(8);
        if (game.Leaderboard()->Object().ActiveSelf()) {
            ASSERT_TRUE(game.Tap("OnClickClose"));
            game.Advance(2.5);
        }
    }
    EXPECT_EQ(BattleSceneLayout::BuiltCopies(), built);
}

TEST(BattleFlow, HomesLeaderboardButtonOpensTheNineRowView) {
    BattleWorld game;
    ASSERT_TRUE(game.Tap("OnClickLeaderboard"));
    game.Advance(0.5);
    PopupLeaderboard* board = game.Leaderboard();
    ASSERT_TRUE(board->Object().ActiveSelf());
    EXPECT_FALSE(board->IsShowLbInWinBattle());
    EXPECT_EQ(board->Items().size(), 9u);
    // Opened from home, the board offers a battle in place of the way home.
    EXPECT_FALSE(board->btnHome->ActiveSelf());
    EXPECT_TRUE(board->btnBattle->ActiveSelf());
    ASSERT_TRUE(game.Tap("OnClickBattle"));
    game.Advance(3);
    EXPECT_TRUE(game.Chooser()->Object().ActiveSelf()) << "a new battle through home";
    EXPECT_EQ(game.CountEvent("ev_btn_battle_popup"), 1);
}

}  // namespace
