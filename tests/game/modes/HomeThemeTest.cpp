#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "tests/game/modes/ModesWorld.h"

using modes_tests::ModesWorld;

namespace {

void Keep(ModesWorld& game, const std::string& name) {
    testing_support::KeepScreenshot(*game.run.ui, name);
}

TEST(HomeTheme, TheChristmasSwitchDressesTheWholeHomeScreen) {
    for (const bool christmas : {false, true}) {
        SCOPED_TRACE(christmas);
        ModesWorld game;
        GameContext::Current()->Prefs().SetInt("ui_theme_christmas", christmas ? 1 : 0);
        game.Start();
        game.RunUntilHome();
        game.Advance(1.0);
        Keep(game, christmas ? "home-christmas.png" : "home-everyday.png");
        engine::GameObject* view = game.GetHome()->Object().Find("HomeView");
        ASSERT_NE(view, nullptr);
        for (const char* art : {"SnowCapArt", "GarlandArt", "SantaHatArt", "TreeArt", "SnowmanArt",
                                "HollyArt", "BellArt"}) {
            engine::GameObject* object = view->FindDeep(art);
            ASSERT_NE(object, nullptr) << art;
            EXPECT_EQ(object->ActiveSelf(), christmas) << art;
        }
        engine::GameObject* rank = view->FindDeep("RankPill");
        EXPECT_EQ(rank->Find("Crown")->ActiveSelf(), !christmas) << "the bell takes its place";
        const std::string pill = rank->GetComponent<engine::Image>()->sprite->name;
        EXPECT_EQ(pill == "PillRed", christmas) << pill;
        const auto* label = view->FindDeep("OnClickBattle")->Find("Face")->Find("Label");
        const engine::Color outline = label->GetComponent<engine::Text>()->outlineColor;
        EXPECT_EQ(outline.r > outline.g + 0.4f, christmas) << "a red outline in season";
    }
}

TEST(HomeTheme, AHomeShownBeforeTheValuesArriveTakesTheLookTheFrameAfter) {
    ModesWorld game;
    game.Start(ModesWorld::Remote::Never);
    game.RunUntilHome();
    engine::GameObject* view = game.GetHome()->Object().Find("HomeView");
    ASSERT_NE(view, nullptr);
    engine::GameObject* garland = view->FindDeep("GarlandArt");
    ASSERT_NE(garland, nullptr);
    game.Advance(1.0);
    EXPECT_FALSE(garland->ActiveSelf()) << "the layout's look while the values are out";

    GameContext::Current()->Prefs().SetInt("ui_theme_christmas", 1);
    ModesWorld::AnswerRemote();
    game.Frames(1);
    EXPECT_TRUE(garland->ActiveSelf());
    for (const char* bar : {"MiddleBar", "MiddleBarHasCosplay"}) {
        engine::GameObject* cards = view->FindDeep(bar);
        if (cards->ActiveInHierarchy()) {
            EXPECT_TRUE(cards->FindDeep("SnowCapArt")->ActiveSelf()) << bar;
        }
    }
}

}  // namespace
