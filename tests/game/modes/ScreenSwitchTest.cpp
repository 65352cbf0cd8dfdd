/*
 * Walks one running game through its screens from a table of steps. Each step acts on the game,
 * then the screen in front must be the one named and ScreenRegistry must report nothing shown
 * outside Show. The steps share one BattleWorld and each starts where the one before it ended, so
 * their order matters and a new step has to leave the game where the next one expects it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/shell/screens/ScreenId.h"
#include "game/shell/screens/ScreenRegistry.h"
#include "tests/game/modes/BattleWorld.h"

// Every screen of the game comes to the front through ScreenRegistry::Show: one walk through
// them by taps, checking after each step that nothing else is shown on the side.
namespace {

using battle_tests::BattleWorld;

// Each name is followed by "; ", so two screens read "A; B; " and an empty list gives "". The walk
// compares with "", which makes a failure print the names of the stray screens.
std::string Names(const std::vector<ScreenId>& ids) {
    std::string names;
    for (ScreenId id : ids) names += std::string(InfoOf(id).name) + "; ";
    return names;
}

// Advances until that screen is in front, at most `seconds`.
void AdvanceUntilFront(BattleWorld& game, ScreenId id, double seconds) {
    // Returns quietly when the time runs out, leaving the failure to the caller's check of the
    // front screen. If the screen is already in front, no time passes.
    for (double t = 0; t < seconds && ScreenRegistry::Front() != id; t += 0.1) game.Advance(0.1);
}

struct Step {
    const char* what;
    std::function<void(BattleWorld&)> act;
    ScreenId front;
};

TEST(ScreenSwitch, EveryScreenOfAWalkThroughTheGameIsShownByTheSwitch) {
    const Step steps[] = {
        {"home after loading", [](BattleWorld&) {}, ScreenId::Home},
        {"the gallery",
         [](BattleWorld& g) { ASSERT_TRUE(g.TapThroughTransition("OnClickGallery")); },
         ScreenId::Gallery},
        {"home from the gallery",
         [](BattleWorld& g) { ASSERT_TRUE(g.TapThroughTransition("OnClickClose")); },
         ScreenId::Home},
        {"the cosplay list",
         [](BattleWorld& g) { ASSERT_TRUE(g.TapThroughTransition("OnClickCosplay")); },
         ScreenId::CosplayList},
        {"home from the cosplay list",
         [](BattleWorld& g) { ASSERT_TRUE(g.TapThroughTransition("OnClickClose")); },
         ScreenId::Home},
        {"the dress-up session", [](BattleWorld& g) { ASSERT_TRUE(g.EnterDressUp()); },
         ScreenId::DressUp},
        {"the photo screen, over the session",
         [](BattleWorld& g) {
             // The photo screen lies over the session without becoming the front screen, so this
             // step and the one back from it both expect DressUp.
             ASSERT_TRUE(g.Tap("OnClickCapture"));
             g.Advance(1);
         },
         ScreenId::DressUp},
        {"back from the photo screen",
         [](BattleWorld& g) {
             ASSERT_TRUE(g.Tap("OnClickButtonBack"));
             g.Advance(1);
         },
         ScreenId::DressUp},
        {"home from the session",
         [](BattleWorld& g) {
             ASSERT_TRUE(g.Tap("OnClickBackHomeDressUp"));
             g.Advance(1);
             ASSERT_TRUE(g.TapThroughTransition("OnClickYes"));
         },
         ScreenId::Home},
        {"the battle chooser",
         [](BattleWorld& g) { ASSERT_TRUE(g.TapThroughTransition("OnClickBattle")); },
         ScreenId::BattleChooser},
        {"a battle session", [](BattleWorld& g) { g.EnterSession(0); }, ScreenId::DressUp},
        {"versus",
         [](BattleWorld& g) {
             ASSERT_TRUE(g.Tap("OnClickBtnPK"));
             g.Advance(1);
             ASSERT_TRUE(g.Tap("OnClickBtnEnterPK"));
             // Kept short because the versus screen gives way to the scoring without a tap: the
             // next step does nothing but wait for it.
             g.Advance(0.5);
         },
         ScreenId::Versus},
        {"the scoring", [](BattleWorld& g) { AdvanceUntilFront(g, ScreenId::BattleScoring, 15); },
         ScreenId::BattleScoring},
        {"the result", [](BattleWorld& g) { AdvanceUntilFront(g, ScreenId::BattleResult, 60); },
         ScreenId::BattleResult},
    };
    BattleWorld game;
    game.Advance(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(game);
        // A failed ASSERT inside a step's lambda returns only from that lambda. Without this check
        // the walk would go on from the wrong screen and bury the real failure under later ones.
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(InfoOf(ScreenRegistry::Front()).name, InfoOf(step.front).name);
        EXPECT_EQ(Names(ScreenRegistry::ShownOutsideShow()), "");
    }
}

}  // namespace
