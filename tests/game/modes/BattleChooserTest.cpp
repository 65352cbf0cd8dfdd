#include <gtest/gtest.h>

#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dressing/ItemChooseBg.h"
#include "tests/game/modes/BattleWorld.h"

namespace {

using battle_tests::BattleWorld;

// Home's battle button, until the chooser is in front (the cover changes screens at 0.3 s).
ChooseBgController* OpenChooser(BattleWorld& game) {
    // EXPECT is needed here because gtest's ASSERT macros only work in functions returning void.
    // Callers therefore check the returned pointer with ASSERT_NE before using it.
    EXPECT_TRUE(game.Tap("OnClickBattle"));
    game.Advance(0.35);
    ChooseBgController* chooser = game.Chooser();
    EXPECT_TRUE(chooser && chooser->Object().ActiveSelf());
    return chooser;
}

TEST(BattleChooser, TheBattleButtonDuringTheSlideInAsksForABackground) {
    BattleWorld game;
    ChooseBgController* chooser = OpenChooser(game);
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->ChosenCard(), nullptr);
    // The handler is called while no card is chosen yet, which is the state that must produce the
    // toast instead of a session.
    chooser->OnClickBattle();
    game.Frames(1);
    EXPECT_EQ(game.Toasts(), std::vector<std::string>{"Please choose background you want!"});
    EXPECT_TRUE(chooser->Object().ActiveSelf()) << "the chooser stays";
    EXPECT_FALSE(MainView::IsShowGameplay());
    // The slide-in ends about 1.3 s in and chooses card 0 without its effects.
    game.Advance(1.4);
    ASSERT_NE(chooser->ChosenCard(), nullptr);
    EXPECT_EQ(chooser->ChosenCard()->GetIndex(), 0);
    EXPECT_EQ(chooser->btnBattle->Transform().localScale.x, 0)
        << "no effects, no battle button yet";
}

TEST(BattleChooser, TheRouletteNeverLightsACardTwiceInARowAndEndsOnItsTwentiethStep) {
    BattleWorld game;
    ChooseBgController* chooser = OpenChooser(game);
    ASSERT_NE(chooser, nullptr);
    for (int round = 0; round < 4; ++round) {
        // The world's sound count keeps growing across rounds, so each round subtracts its own
        // starting value.
        const int ticks = game.Sounds("ROULETTENODE");
        chooser->Init();
        // Slide-in 1.3 s, flicker 1.5 s, cards 1.75 s, then 20 steps of at most 225 ms.
        game.Advance(3.0);
        EXPECT_FALSE(chooser->IsRunAnimRandom) << "the roulette has not started yet";
        // This brings the round to 7.0 s. The roulette starts at about 1.3 + 1.5 + 1.75 = 4.55 s,
        // its waits add 2.025 s and up to a frame per step adds 0.33 s, so the latest end is near
        // 6.9 s.
        game.Advance(4.0);
        EXPECT_FALSE(chooser->IsRunAnimRandom) << round;
        const std::vector<int>& steps = chooser->RouletteSteps();
        ASSERT_EQ(steps.size(), 20u) << round;
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_NE(steps[i], steps[i - 1]) << "step " << i << " of round " << round;
        }
        ASSERT_NE(chooser->ChosenCard(), nullptr);
        // The roulette has no separate draw for its result: the card lit by the last step is the
        // chosen one.
        EXPECT_EQ(chooser->ChosenCard()->GetIndex(), steps.back());
        EXPECT_EQ(game.Sounds("ROULETTENODE") - ticks, 20);
        EXPECT_FLOAT_EQ(chooser->btnBattle->Transform().localScale.x, 1.0f);
    }
    // Four rounds give four finish sounds. The pass begun by opening the chooser is restarted by
    // the first Init, so it must not add a fifth.
    EXPECT_EQ(game.Sounds("ROULETTEFINISH"), 4);
}

TEST(BattleChooser, TheRouletteSlowsDownAndCardTapsWaitForIt) {
    BattleWorld game;
    ChooseBgController* chooser = OpenChooser(game);
    ASSERT_NE(chooser, nullptr);
    // The roulette starts about 4.55 s after Init; find it and time the steps.
    for (int frame = 0; frame < 600 && !chooser->IsRunAnimRandom; ++frame) game.Frames(1);
    ASSERT_TRUE(chooser->IsRunAnimRandom);
    const double start = game.run.Now();
    ItemChooseBg* other = chooser->listItemChooseBg[9].Get();
    ItemChooseBg* lit = chooser->ChosenCard();
    other->OnClickChooseItem();
    EXPECT_EQ(chooser->ChosenCard(), lit) << "a tap during the roulette is ignored";
    const size_t before = chooser->RouletteSteps().size();
    for (int frame = 0; frame < 600 && chooser->IsRunAnimRandom; ++frame) game.Frames(1);
    const double took = game.run.Now() - start;
    // 6 waits of 75 ms, 6 of 150 and 3 of 225 after the first five immediate steps.
    // Each step also lasts into the next frame, so up to a frame a step comes on top.
    EXPECT_GE(took, 6 * 0.075 + 6 * 0.150 + 3 * 0.225 - 0.02);
    EXPECT_LE(took, 6 * 0.075 + 6 * 0.150 + 3 * 0.225 + 20 / 60.0 + 0.05);
    EXPECT_GT(chooser->RouletteSteps().size(), before);
    // Once it has stopped a tap chooses the card with its effects.
    other->OnClickChooseItem();
    EXPECT_EQ(chooser->ChosenCard(), other);
    game.Advance(0.6);
    EXPECT_TRUE(other->imgBorderHL->Object().ActiveSelf());
    EXPECT_TRUE(other->fxTop->ActiveSelf());
}

TEST(BattleChooser, ALeftCardDoesNotLightUpWhenItsDelayedEffectComesDue) {
    BattleWorld game;
    ChooseBgController* chooser = OpenChooser(game);
    ASSERT_NE(chooser, nullptr);
    // Eight seconds outlast the whole pass including the roulette, which would otherwise swallow
    // the taps below.
    game.Advance(8);
    ASSERT_FALSE(chooser->IsRunAnimRandom);
    ItemChooseBg* first = chooser->listItemChooseBg[1].Get();
    ItemChooseBg* second = chooser->listItemChooseBg[2].Get();
    first->OnClickChooseItem();
    game.Advance(0.2);
    second->OnClickChooseItem();  // before the first card's highlight is due
    // Now 1.0 s after the first tap and 0.8 s after the second, both delays have run out. The
    // first card must have noticed that it is no longer chosen.
    game.Advance(0.8);
    EXPECT_FALSE(first->imgBorderHL->Object().ActiveSelf());
    EXPECT_FALSE(first->fxTop->ActiveSelf());
    EXPECT_TRUE(second->imgBorderHL->Object().ActiveSelf());
}

TEST(BattleChooser, TheOpponentNeverGetsTheLastAvatarOrTheLastName) {
    BattleWorld game;
    DataCenter* data = DataCenter::Instance();
    // With fewer than three avatars the resize below would add empty entries instead of shortening
    // the list.
    ASSERT_GE(data->_listAvatar.size(), 3u);
    // A short list makes the check strong: if the last index could be drawn, it would turn up
    // often over 40 rounds.
    data->_listAvatar.resize(3);
    ChooseBgController* chooser = OpenChooser(game);
    ASSERT_NE(chooser, nullptr);
    const std::string lastName = chooser->NameFake().listName.back().name;
    int seen[3] = {0, 0, 0};
    for (int round = 0; round < 40; ++round) {
        chooser->Init();
        // Sample every flicker step of the opponent panel.
        for (int frame = 0; frame < 60 * 3; ++frame) {
            game.Frames(1);
            const auto& sprite = chooser->imgBotAvatar->sprite;
            // A hidden avatar is not on show, so its sprite is not counted.
            if (!chooser->imgBotAvatar->Object().ActiveSelf()) continue;
            for (int a = 0; a < 3; ++a) seen[a] += sprite == data->_listAvatar[a] ? 1 : 0;
            ASSERT_NE(chooser->txtBotName->GetText(), lastName);
        }
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_EQ(seen[2], 0) << "the third of three avatars is never drawn";
}

TEST(BattleChooser, TheBattleStartsTheSessionOnTheChosenThemeWithItsHint) {
    BattleWorld game;
    ChooseBgController* chooser = OpenChooser(game);
    ASSERT_NE(chooser, nullptr);
    game.Advance(8);
    chooser->listItemChooseBg[4]->OnClickChooseItem();
    const std::string bot = chooser->txtBotName->GetText();
    ASSERT_FALSE(bot.empty());
    // The same handler name opened the chooser from home; with the chooser in front the tap starts
    // the session.
    ASSERT_TRUE(game.Tap("OnClickBattle"));
    game.Advance(0.35);
    EXPECT_FALSE(chooser->Object().ActiveSelf());
    EXPECT_EQ(game.Session()->_gameMode, Configs::GAME_MODE::BATTLE);
    EXPECT_EQ(game.Session()->IndexBgBattle(), 4);
    EXPECT_EQ(game.Session()->_nameBot, bot);
    // The hint popup comes after the screen change, within 0.95 s of the tap.
    game.Advance(0.6);
    Popup* hint = UIManager::Instance()->LoadedPopup("PopupHintBattle");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->Object().ActiveSelf());
}

// The chosen card is told apart by a tick inside it, not by its border's colour alone.
TEST(BattleChooser, OnlyTheChosenCardShowsATickInsideIt) {
    BattleWorld game;
    ChooseBgController* chooser = OpenChooser(game);
    ASSERT_NE(chooser, nullptr);
    game.Advance(8);
    for (int chosen : {4, 1}) {
        chooser->listItemChooseBg[chosen]->OnClickChooseItem();
        // Past the choice effects, which swap the chosen border for the highlight one.
        game.Advance(1);
        for (size_t i = 0; i < chooser->listItemChooseBg.size(); ++i) {
            ItemChooseBg* card = chooser->listItemChooseBg[i].Get();
            engine::GameObject* tick = card->Object().FindDeep("ChosenTick");
            ASSERT_NE(tick, nullptr) << i;
            EXPECT_EQ(tick->ActiveInHierarchy(), static_cast<int>(i) == chosen)
                << "card " << i << " with card " << chosen << " chosen";
            ASSERT_TRUE(tick->GetComponent<engine::Image>()->sprite) << "drawn, not a placeholder";
            if (static_cast<int>(i) != chosen) continue;
            engine::Rect mark, face;
            ASSERT_TRUE(engine::EventSystem::PixelBounds(*tick, mark));
            ASSERT_TRUE(engine::EventSystem::PixelBounds(
                *card->Object().FindDeep("OnClickChooseItem"), face));
            EXPECT_GT(mark.width, 10);
            // A badge on the card's corner: it may overhang, its middle is on the card.
            EXPECT_TRUE(face.Contains(mark.Center())) << "the tick sits on the card";
        }
    }
}

}  // namespace
