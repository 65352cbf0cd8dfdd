#include <gtest/gtest.h>

#include "game/dressing/ItemBtn.h"
#include "game/dressing/ItemChooseBg.h"
#include "game/shell/screens/ScreenId.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "tests/game/modes/BattleWorld.h"
#include "tests/game/modes/KeyPresses.h"

// A whole battle, from home through the roulette, the session, the scoring and the result back
// home, with the keys alone.
namespace {

using battle_tests::BattleWorld;
using namespace key_presses;

TEST(KeyboardRound, ABattleFromHomeToHomeWithoutTheMouse) {
    BattleWorld game;
    UserData::Instance()->SetIsDoneRating(true);  // no rating prompt over the result
    game.Advance(1.5);
    ASSERT_TRUE(PressByKeys(game, "OnClickBattle", 0.4));
    ChooseBgController* chooser = game.Chooser();
    ASSERT_TRUE(chooser->Object().ActiveSelf());
    // The roulette plays out by itself; then another card is chosen with the keys.
    game.Advance(8);
    ASSERT_FALSE(chooser->IsRunAnimRandom);
    ItemChooseBg* lit = chooser->ChosenCard();
    ASSERT_NE(lit, nullptr);
    ASSERT_TRUE(TabTo(game, "OnClickChooseItem"));
    KeyFocus* focus = game.Find<KeyFocus>();
    if (focus->Focused()->Parent() == &lit->Object()) Press(game, Key::Right);
    ASSERT_EQ(Focused(game), "OnClickChooseItem");
    ASSERT_NE(focus->Focused()->Parent(), &lit->Object());
    Press(game, Key::Return);
    game.Advance(0.6);
    ItemChooseBg* chosen = chooser->ChosenCard();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, lit) << "Enter on another card chooses it";

    ASSERT_TRUE(PressByKeys(game, "OnClickBattle", 2));
    ASSERT_TRUE(MainView::IsShowGameplay());
    EXPECT_EQ(game.Session()->IndexBgBattle(), chosen->GetIndex());
    // The hint over the session, closed by Esc.
    ::Popup* hint = UIManager::Instance()->LoadedPopup("PopupHintBattle");
    ASSERT_TRUE(hint && hint->Object().ActiveSelf());
    game.Advance(1);  // its entrance ignores every close request
    ASSERT_TRUE(hint->IsAllowClick());
    Press(game, Key::Escape);
    game.Advance(0.8);
    EXPECT_FALSE(hint->Object().ActiveSelf());

    // Something worn from the grid in view, so the couple has cheers of its own.
    std::string item;
    for (engine::GameObject* o : game.Find<KeyFocus>()->Scope()) {
        if (item.empty() && o->GetComponent<ItemBtn>() &&
            !o->GetComponent<ItemBtn>()->IsLockedDailyReward()) {
            item = o->Name();
        }
    }
    ASSERT_NE(item, "");
    ASSERT_TRUE(PressByKeys(game, item, 0.5));
    ASSERT_EQ(game.Session()->ChoiceItemCount(), 1);

    ASSERT_TRUE(PressByKeys(game, "OnClickBtnPK", 0.5));
    ASSERT_TRUE(PressByKeys(game, "OnClickBtnEnterPK", 0.5));
    ASSERT_TRUE(game.Versus()->Object().ActiveSelf());
    game.Advance(7.5);
    ASSERT_TRUE(game.Battle()->Object().ActiveSelf());
    ASSERT_TRUE(PressByKeys(game, "OnClickBtnLove", 0.1));
    Press(game, Key::Space);
    EXPECT_EQ(game.CountEvent("ev_btn_like"), 2) << "Enter and Space both like";
    for (int frame = 0; frame < 60 * 20 && !game.Result()->Object().ActiveSelf(); ++frame) {
        game.Frames(1);
    }
    ASSERT_TRUE(game.Result()->Object().ActiveSelf());
    game.Advance(0.7);
    ASSERT_TRUE(PressByKeys(game, "OnClickNothank", 2));

    // The first battle of an install is won and climbs the leaderboard.
    PopupLeaderboard* board = game.Leaderboard();
    ASSERT_TRUE(board->Object().ActiveSelf());
    for (int frame = 0; frame < 60 * 10 && board->IsRunFxUpRank(); ++frame) game.Frames(1);
    ASSERT_TRUE(PressByKeys(game, "OnClickClose", 2.5));
    EXPECT_FALSE(board->Object().ActiveSelf());
    EXPECT_TRUE(MainView::IsShowHome());
    EXPECT_EQ(game.CountEvent("ev_btn_home_popup"), 1);
}

}  // namespace
