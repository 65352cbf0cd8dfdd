#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/progression/ProgressionSystem.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/popups/PopupRegistry.h"
#include "tests/game/shell/StartupWorld.h"

namespace {

// The progression layer's popups and system come with the whole game, as the executable runs
// it; the scenes alone (the test worlds' stand-in for that layer) bring neither.
TEST(InstallGame, BringsTheProgressionLayerBesideTheScenes) {
    struct Case {
        bool wholeGame;
        bool expectProgression;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.wholeGame ? "InstallGame" : "RegisterGameScenes");
        startup_tests::StartupWorld run;
        engine::Engine& e = run.Engine();
        if (c.wholeGame) {
            game::InstallGame(e);
        } else {
            game::RegisterGameScenes(e);
        }
        EXPECT_EQ(e.GetSystem<ProgressionSystem>() != nullptr, c.expectProgression);
        for (const char* popup :
             {"Popups\\PopupTask", "Popups\\PopupDailyReward", "Popups\\PopupSetting"}) {
            EXPECT_EQ(PopupRegistry::Get()->Has(popup), c.expectProgression) << popup;
        }
    }
}

}  // namespace
