#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/services/MediationManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingUI.h"
#include "game/shell/SceneCamera.h"
#include "tests/engine/ui/HeadlessUi.h"
#include "tests/game/shell/StartupWorld.h"

namespace {

using startup_tests::StartupWorld;
using testing_support::PixelAt;

// Screenshots go where SWEET_SCREENSHOT_DIR says, for a person to look at; otherwise nowhere.
void Keep(StartupWorld& run, const std::string& name) {
    const char* dir = std::getenv("SWEET_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    run.ui->SaveScreenshot(std::filesystem::path(dir) / name);
}

TEST(StartupScreens, LoadingScreenThenMainSceneOnTheVirtualClock) {
    StartupWorld run;
    run.Start();
    run.AdvanceTo(0.5);
    Keep(run, "loading-0.5s.png");
    LoadingUI* loading = LoadingUI::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->_fadeAwayBackground->Object().ActiveSelf());

    run.AdvanceTo(5.0);
    Keep(run, "loading-5s.png");
    run.AdvanceTo(12.0);
    Keep(run, "main-12s.png");
    EXPECT_EQ(LoadingUI::Instance(), nullptr);
}

}  // namespace
