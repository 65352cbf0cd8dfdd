/*
 * Plays the start of the game on a virtual clock and checks it by object state and by pixels of
 * the rendered frame. A test builds a StartupWorld, sets what must differ, calls Start and then
 * moves forward with AdvanceTo, whose times count from the start of the run and not from the last
 * step. The loading screen destroys itself along the way, so its pointer is good only until
 * loading ends. The last part repeats the loading screen at other screen shapes to check its
 * layout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dressing/CoupleDollController.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/MediationManager.h"
#include "game/shell/dev/DEVTOOL.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/screens/CameraScaler.h"
#include "game/shell/screens/SceneCamera.h"
#include "game/shell/screens/Transition.h"
#include "game/shell/startup/GameManager.h"
#include "game/shell/startup/LoadingUI.h"
#include "game/shell/timing/Kurumi.h"
#include "tests/engine/ui/HeadlessUi.h"
#include "tests/game/shell/StartupWorld.h"
#include "tests/support/UiTestHelpers.h"

namespace {

using startup_tests::StartupWorld;
using testing_support::PixelAt;
using testing_support::Rgba;

void Keep(StartupWorld& run, const std::string& name) {
    testing_support::KeepScreenshot(*run.ui, name);
}

// Adds up the red, green and blue differences and ignores alpha. For example (250, 100, 150)
// against (200, 90, 160) gives 50 + 10 + 10 = 70, which passes a limit of 60.
int Distance(const Rgba& a, const Rgba& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

TEST(StartupRun, FromTheLoadingSceneToTheMainSceneOnTheVirtualClock) {
    StartupWorld run;
    run.Start();
    LoadingUI* loading = LoadingUI::Instance();
    ASSERT_NE(loading, nullptr);
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->TransitionEffect(),
              manager->GetGameObject()->GetComponentInChildren<Transition>());
    // Both events are waiting right after Start, and their order is part of the check.
    EXPECT_EQ(QuillmereSDK::CloudServiceManager::Instance()->PendingEvents(),
              (std::vector<std::string>{"first_open", "session_start"}));

    run.AdvanceTo(0.3);
    EXPECT_EQ(run.Engine().Scenes().ActiveIndex(), 1) << "the main scene loads behind";
    ASSERT_NE(SceneCamera::Main(), nullptr);
    EXPECT_EQ(manager->CanvasCamera(), SceneCamera::Main());
    EXPECT_EQ(LoadingUI::Instance(), loading) << "the loading screen survives the load";

    run.AdvanceTo(0.5);
    Keep(run, "loading-0.5s.png");
    EXPECT_TRUE(loading->_fadeAwayBackground->Object().ActiveSelf());
    // Half a second in, the cover is still opaque and the bar has not begun.
    EXPECT_FLOAT_EQ(loading->_fadeAwayBackground->color.a, 1);
    EXPECT_FLOAT_EQ(loading->_loadingProgress->fillAmount, 0);
    EXPECT_NEAR(SceneCamera::Main()->orthographicSize, 9.6f, 1e-3f) << "540 x 960 is 9:16";

    run.AdvanceTo(5.0);
    const engine::Bitmap frame = run.ui->Screenshot();
    Keep(run, "loading-5s.png");
    EXPECT_FALSE(loading->_fadeAwayBackground->Object().ActiveSelf());
    // The bar starts after 1 s of cover and takes 10 s, so at 5 s it stands at (5 - 1) / 10 = 0.4.
    EXPECT_NEAR(loading->_loadingProgress->fillAmount, 0.4f, 0.01f);
    EXPECT_EQ(loading->_loadingText->GetText(), "Loading... 39%");
    // The bar at canvas y 300 from the bottom: pixel row 960 - 150; filled on its left part.
    const Rgba filled = PixelAt(frame, 100, 810), empty = PixelAt(frame, 400, 810);
    // Both samples lie on the bar's row in a frame 540 wide: with the fill at 0.4, x = 100 is in
    // the filled part and x = 400 on the bare track.
    EXPECT_GT(Distance(filled, empty), 60) << "fill and track differ";
    EXPECT_GT(filled[0], filled[1] + 40) << "the fill is pink";

    // The two times close in on the end at 1 + 10 = 11 s from either side.
    run.AdvanceTo(10.9);
    EXPECT_NE(LoadingUI::Instance(), nullptr);
    run.AdvanceTo(11.1);
    EXPECT_EQ(LoadingUI::Instance(), nullptr) << "1 s of cover and 10 s of bar";
    EXPECT_TRUE(QuillmereSDK::MediationManager::IsLoadingComplete());
    EXPECT_FALSE(QuillmereSDK::MediationManager::IsNewUserAOA());

    run.AdvanceTo(12.0);
    Keep(run, "main-12s.png");
    EXPECT_NE(UIManager::Instance(), nullptr);
    // Samples the same pixel as the empty track above, so a clear change of colour means the bar
    // is no longer drawn.
    const Rgba where = PixelAt(run.ui->Screenshot(), 400, 810);
    EXPECT_GT(Distance(where, empty), 30) << "the bar has gone with the loading screen";

    // The cover plays over the main scene, a screen change behind it.
    bool changed = false;
    // The cover starts at 12.0, so the next checks fall 0.4 s and 2.4 s into it: the change has
    // run while the block screen is up, and later the block screen is down again.
    manager->TransitionEffect()->MoveIn([&] { changed = true; });
    run.AdvanceTo(12.4);
    Keep(run, "transition-0.4s.png");
    EXPECT_TRUE(changed);
    EXPECT_TRUE(Kurumi::Instance()->BlockScreen()->ActiveSelf());
    run.AdvanceTo(14.4);
    EXPECT_FALSE(Kurumi::Instance()->BlockScreen()->ActiveSelf());
}

TEST(StartupRun, OfflineTheLoadingEndsThreeSecondsAfterTheCover) {
    StartupWorld run;
    // Set before Start, so the run is offline from its first frame.
    run.platform.network->reachability = engine::NetworkReachability::NotReachable;
    run.Start();
    // The 1 s cover still plays and 3 s follow, so loading ends at 4 s instead of 11.
    run.AdvanceTo(3.9);
    EXPECT_NE(LoadingUI::Instance(), nullptr);
    run.AdvanceTo(4.1);
    EXPECT_EQ(LoadingUI::Instance(), nullptr);
}

TEST(StartupRun, DeveloperRunsShowTheFrameRateAndThePanelButton) {
    StartupWorld run(540, 960);
    StartupOptions options;
    options.dev = true;
    run.Start(options);
    // Past the 11 s of loading, so the main scene is up.
    run.AdvanceTo(12.0);
    DEVTOOL* devTool = DEVTOOL::Instance();
    ASSERT_NE(devTool, nullptr);
    EXPECT_FALSE(devTool->_panel->ActiveSelf());
    ASSERT_TRUE(run.input->TapByName("OnClickShowHide"));
    // The tap needs a frame to land before the panel can be checked.
    run.world->Frames(1);
    EXPECT_TRUE(devTool->_panel->ActiveSelf());
    run.world->Frames(10);
    Keep(run, "dev-panel.png");
    engine::GameObject* label = devTool->GetGameObject()->FindDeep("FpsLabel");
    ASSERT_NE(label, nullptr);
    // Time is virtual, so the rate is a fixed number whatever the speed of the machine.
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "FPS: 60");
}

}  // namespace

namespace {

// Whether the object's rectangle lies inside the canvas of its tree.
bool InsideCanvas(const engine::GameObject& object) {
    // Climbs to the topmost parent, which is taken to be the canvas.
    const engine::GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    // Half the size serves as the limit on both sides, which holds because the canvas is centred
    // on the world origin.
    const engine::Vec2 half = root->Transform().Size() * 0.5f;
    engine::Vec2 corners[4];
    object.Transform().WorldCorners(corners);
    for (const engine::Vec2& c : corners) {
        // Half a unit of slack absorbs rounding: with a half width of 540, a corner at 540.3
        // passes and one at 540.6 fails.
        if (c.x < -half.x - 0.5f || c.x > half.x + 0.5f || c.y < -half.y - 0.5f ||
            c.y > half.y + 0.5f) {
            return false;
        }
    }
    return true;
}

// The parameter is the screen's width and height in pixels.
class StartupShapes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(StartupShapes, TheLoadingScreenFitsTheScreen) {
    const auto [width, height] = GetParam();
    StartupWorld run(width, height);
    run.Start();
    run.AdvanceTo(5.0);
    // The size goes into the name so that one shape's picture does not replace the other's.
    Keep(run, "loading-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    LoadingUI* loading = LoadingUI::Instance();
    ASSERT_NE(loading, nullptr);
    engine::GameObject* screen = loading->GetGameObject();
    for (const char* name : {"Logo", "Couple", "ProgressBar", "LoadingText"}) {
        engine::GameObject* part = screen->Find(name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_TRUE(InsideCanvas(*part)) << name << " at " << width << " x " << height;
    }
    // The logo stays above the couple's heads.
    engine::Vec2 logo[4], couple[4];
    screen->Find("Logo")->Transform().WorldCorners(logo);
    screen->Find("Couple")->Transform().WorldCorners(couple);
    // Corner 0 gives the logo's bottom edge and corner 1 the couple's top edge, with up to 40
    // units of overlap allowed. With the couple's top at 500, a logo bottom at 470 passes and one
    // at 455 fails.
    EXPECT_GT(logo[0].y + 40, couple[1].y) << "the couple's rectangle reaches above its hair";
}

// One shape is narrower than 9:16 and the other, at 3:4, is wider, so the layout is tried on both
// sides of the shape used above.
INSTANTIATE_TEST_SUITE_P(StartupRun, StartupShapes,
                         ::testing::Values(std::pair{540, 1170}, std::pair{768, 1024}));

}  // namespace
