/*
 * Follows the game's driver component from launch through the loading screen to the main scene,
 * and checks its helpers for device shape, canvas size and version text. Launch tests put the
 * manager on a canvas, then advance simulated time or set the remote and consent flags by hand to
 * see how it reacts. The decision rules are covered by tables whose rows hold the inputs and the
 * expected result. Stored user data outlives a restart, so a second launch can be compared with
 * the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/UserData.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/MediationManager.h"
#include "game/shell/screens/CameraScaler.h"
#include "game/shell/screens/SceneCamera.h"
#include "game/shell/startup/GameManager.h"
#include "game/shell/startup/LoadingUI.h"
#include "tests/support/GameWorld.h"
#include "tests/support/UiTestHelpers.h"

namespace {

using QuillmereSDK::CloudServiceManager;
using QuillmereSDK::ConsentManager;
using QuillmereSDK::MediationManager;

// The first argument is the root canvas, left null here because the callers do not ask for its
// size.
GameManager* MakeGameManager(LoadingUI* loading = nullptr) {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    return root->AddComponent<GameManager>(nullptr, nullptr, loading);
}

TEST(GameManagerLaunch, FirstLaunchSendsFirstOpenBeforeSessionStartAndKeepsTheVersion) {
    testing_support::GameWorld game;
    game.Start();
    // The version has to be set before the manager is created, because the first launch stores it
    // then.
    game.Platform().platform->info.version = "2.3.4";
    MakeGameManager();
    EXPECT_EQ(CloudServiceManager::Instance()->PendingEvents(),
              (std::vector<std::string>{"first_open", "session_start"}))
        << "held back until the analytics service is ready, in order";
    // No service start-up runs in this test, so readiness is signalled by hand to release the held
    // events.
    CloudServiceManager::OnAnalyticsReady();
    EXPECT_EQ(game.Events().Names(), (std::vector<std::string>{"first_open", "session_start"}));
    EXPECT_FALSE(UserData::Instance()->IsNewUser());
    EXPECT_EQ(UserData::Instance()->CurrentVersion(), "2.3.4");
    EXPECT_EQ(game.Engine().TargetFrameRate(), 60);

    // The user is no longer new after the first launch, so this one sends session_start alone and
    // leaves the stored version as it was.
    game.Restart();
    game.Platform().platform->info.version = "2.4.0";
    MakeGameManager();
    CloudServiceManager::OnAnalyticsReady();
    EXPECT_EQ(game.Events().Names(), (std::vector<std::string>{"session_start"}));
    EXPECT_EQ(UserData::Instance()->CurrentVersion(), "2.3.4") << "the first launch's version";
}

TEST(GameManagerLaunch, ArmsTheLoadingScreenAndSurvivesTheMainSceneLoad) {
    testing_support::GameWorld game;
    game.Content().CopyTables();
    game.Start();
    engine::GameObject* cameraMade = nullptr;
    // Scene 1 is registered with nothing but a camera, enough to see whether the manager picks up
    // the camera of the newly loaded scene.
    game.Engine().Scenes().Register(1, "Main", [&](engine::Scene&) {
        cameraMade = engine::GameObject::Create("Main Camera");
        cameraMade->AddComponent<SceneCamera>();
    });
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    auto* loading = engine::GameObject::Create("LoadingUI", root)->AddComponent<LoadingUI>();
    auto* manager = root->AddComponent<GameManager>(nullptr, nullptr, loading);
    EXPECT_TRUE(loading->IsStart()) << "LoadingScreen ran when the driver was created";
    // Belonging to the persistent scene is what keeps the canvas, the manager and the loading
    // screen alive when the main scene replaces the first.
    EXPECT_EQ(root->OwnerScene(), &game.Engine().PersistentScene());

    // The two steps lie on either side of the 0.2 s wait: the load has not happened at 0.15 s and
    // has by 0.30 s.
    game.World().Advance(0.15);
    EXPECT_NE(game.Engine().Scenes().ActiveIndex(), 1) << "the load waits 0.2 s";
    game.World().Advance(0.15);
    EXPECT_EQ(game.Engine().Scenes().ActiveIndex(), 1);
    ASSERT_NE(cameraMade, nullptr);
    EXPECT_EQ(manager->CanvasCamera(), cameraMade->GetComponent<SceneCamera>());
    EXPECT_EQ(GameManager::Instance(), manager) << "the driver and its canvas survive the load";
    EXPECT_EQ(LoadingUI::Instance(), loading);
}

// The last field is the expected result and the others are inputs. When declared is false, the two
// open-ad values are not written anywhere, so they must have no effect.
struct RemoteCase {
    const char* name;
    bool declared;
    bool showOpenAds;
    bool showOpenAdsFirstOpen;
    bool newUserAOA;
    bool shortened;
};

class WaitForRemoteAndConsentCases : public ::testing::TestWithParam<RemoteCase> {};

TEST_P(WaitForRemoteAndConsentCases, ShortensTheBarOnceBothFlagsAreSet) {
    const RemoteCase& c = GetParam();
    testing_support::GameWorld game;
    game.Content().CopyTables();
    if (c.declared) {
        auto boolean = [](const char* key, bool value) {
            return std::string("{\"VariableName\": \"") + key +
                   "\", \"Type\": \"BOOLEAN\", \"DefaultValue\": \"" + (value ? "true" : "false") +
                   "\"}";
        };
        // Written after CopyTables, so that the copy cannot overwrite it, and before Start, so
        // that the game starts with it in place. The new table holds just these two keys.
        game.Content().WriteText("RemoteConfig/RemoteConfigData.json",
                                 "{\"Data\": [" + boolean("show_open_ads", c.showOpenAds) + ", " +
                                     boolean("show_open_ads_first_open", c.showOpenAdsFirstOpen) +
                                     "]}");
    }
    game.Start();
    MediationManager::SetIsNewUserAOA(c.newUserAOA);
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    auto* loading = engine::GameObject::Create("LoadingUI", root)->AddComponent<LoadingUI>();
    root->AddComponent<GameManager>(nullptr, nullptr, loading);

    game.World().Advance(2);
    CloudServiceManager::SetIsDoneRemote(true);
    game.World().Advance(0.5);
    // The remote flag alone must leave the length at 10, since the wait needs both flags.
    EXPECT_FLOAT_EQ(loading->_loadingTime, 10) << "consent is not done yet";
    ConsentManager::SetIsDoneConsent(true);
    game.World().Frames(2);
    if (c.shortened) {
        // The bar is not cut to a fixed length: it ends 3 s after the progress made so far. The
        // tolerance allows for progress moving on during the two frames.
        EXPECT_NEAR(loading->_loadingTime, loading->_loadingTimeTracking + 3, 0.05f) << c.name;
        EXPECT_TRUE(MediationManager::IsLoadingComplete());
    } else {
        EXPECT_FLOAT_EQ(loading->_loadingTime, 10) << c.name;
        EXPECT_FALSE(MediationManager::IsLoadingComplete());
    }
}

// The bar is shortened when open ads are off, or when the user is new and first-open ads are off.
// The last row sets both ad values to true without declaring them, so they read as false and it
// counts as ads off.
INSTANTIATE_TEST_SUITE_P(
    GameManager, WaitForRemoteAndConsentCases,
    ::testing::Values(
        RemoteCase{"open ads off", true, false, true, false, true},
        RemoteCase{"first session without first-open ads", true, true, false, true, true},
        RemoteCase{"later session", true, true, false, false, false},
        RemoteCase{"first session with first-open ads", true, true, true, true, false},
        RemoteCase{"keys not declared read false", false, true, true, false, true}));

TEST(GameManagerLaunch, TheRemoteWaitDoesNothingOnceTheLoadingScreenHasGone) {
    testing_support::GameWorld game;
    game.Start();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    auto* loading = engine::GameObject::Create("LoadingUI", root)->AddComponent<LoadingUI>();
    root->AddComponent<GameManager>(nullptr, nullptr, loading);
    game.World().Frames(1);
    // The loading screen has to be gone before the flags are set, hence the frame after Destroy.
    // The wait then finds both flags true but nothing to shorten, and must not report loading as
    // complete.
    engine::GameObject::Destroy(loading->GetGameObject());
    game.World().Frames(1);
    CloudServiceManager::SetIsDoneRemote(true);
    ConsentManager::SetIsDoneConsent(true);
    game.World().Frames(2);
    EXPECT_FALSE(MediationManager::IsLoadingComplete());
}

struct ScreenCase {
    int width, height;
    bool tablet;
    float match;  // the canvas scaler's match: 1 height, 0 width
};

class ScreenShapeCases : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenShapeCases, TabletAndCanvasMatch) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(GameManager::IsDeviceTablet(c.width, c.height), c.tablet)
        << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(CameraScaler::MatchFor(c.width, c.height), c.match)
        << c.width << " x " << c.height;
}

// A tablet has a height of at most 1.7 times its width: 2040 / 1200 is exactly 1.7 and counts,
// 2041 / 1200 does not. The canvas match switches at 16:9, about 1.78, so 1200 x 2041 is no tablet
// yet still matches height. A screen of 0 x 0 must give false and 0.
INSTANTIATE_TEST_SUITE_P(
    GameManager, ScreenShapeCases,
    ::testing::Values(ScreenCase{1080, 1920, false, 0},  // exactly 9:16 matches width
                      ScreenCase{1080, 1800, true, 1},   // wider than 9:16, and 1.67 tall
                      ScreenCase{1200, 2040, true, 1},   // height / width exactly 1.7
                      ScreenCase{1200, 2041, false, 1}, ScreenCase{1536, 2048, true, 1},
                      ScreenCase{1080, 2400, false, 0}, ScreenCase{0, 0, false, 0}));

TEST(CameraScaler, MatchesTheCanvasToTheScreenThenFramesItWithTheCamera) {
    // One screen is wider than 9:16 and one is taller, so both ways of matching are exercised,
    // each in a fresh world.
    for (const auto& [w, h, match, ortho] :
         {std::tuple{1080, 1800, 1.0f, 9.6f}, std::tuple{1080, 2400, 0.0f, 12.0f}}) {
        testing_support::TestWorld world;
        testing_support::RecordingRenderer renderer;
        renderer.width = w;
        renderer.height = h;
        world.Engine().AddSystem(std::make_unique<engine::UiRenderSystem>(renderer));
        engine::GameObject* canvasObject = world.Create("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* cameraObject = world.Create("Main Camera");
        auto* camera = cameraObject->AddComponent<SceneCamera>();
        // Starting from 1, a value neither case expects, shows whether the scaler has changed the
        // camera yet.
        camera->orthographicSize = 1;
        cameraObject->AddComponent<CameraScaler>(canvasObject);
        // The canvas match is set within the first frame, while the camera waits until the canvas
        // has its final size to be framed.
        world.Frames(1);
        EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, match);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 1) << "the camera waits 0.1 s";
        world.Advance(0.12);
        EXPECT_NEAR(camera->orthographicSize, ortho, 1e-3f) << w << " x " << h;
        // With the camera framing the canvas, screen corners are canvas corners.
        const engine::Vec2 corner = camera->ScreenToWorldPoint({0, 0});
        // The screen origin is the top left and world y points up, so the corner lies at minus
        // half the width and plus half the height.
        EXPECT_NEAR(corner.x, -canvas->Transform().Size().x / 2, 0.5f);
        EXPECT_NEAR(corner.y, canvas->Transform().Size().y / 2, 0.5f);
    }
}

TEST(GameManagerCanvas, WidthAndHeightAreTheRootCanvasRectangle) {
    testing_support::GameWorld game;
    game.Start();
    // The sides differ, so a mix-up of width and height would show.
    engine::Canvas* canvas = testing_support::MakeCanvas("Canvas", 0, 1080, 2340);
    auto* manager = canvas->GetGameObject()->AddComponent<GameManager>(canvas, nullptr, nullptr);
    EXPECT_FLOAT_EQ(manager->WidthScreen(), 1080);
    EXPECT_FLOAT_EQ(manager->GetCanvasWidth(), 1080);
    EXPECT_FLOAT_EQ(manager->GetCanvasHeight(), 2340);
}

struct VersionCase {
    const char* stored;
    const char* running;
    const char* line;
};

class CompareVersionCases : public ::testing::TestWithParam<VersionCase> {};

TEST_P(CompareVersionCases, NamesTheGreaterVersion) {
    const VersionCase& c = GetParam();
    // Compares the characters of the two strings, not their addresses.
    EXPECT_STREQ(GameManager::CompareVersionText(c.stored, c.running), c.line)
        << c.stored << " vs " << c.running;
}

INSTANTIATE_TEST_SUITE_P(GameManager, CompareVersionCases,
                         ::testing::Values(VersionCase{"1.2.3", "1.2.10", "version2 is greater"},
                                           VersionCase{"2.0", "1.9.9", "version1 is greater"},
                                           VersionCase{"1.0", "1.0.0", "versions are equal"},
                                           VersionCase{"1.10", "1.9", "version1 is greater"},
                                           VersionCase{"", "0.1", "version2 is greater"},
                                           VersionCase{"x.2", "0.2", "versions are equal"}));

TEST(GameManagerCanvas, CompareVersionWritesOneLine) {
    testing_support::GameWorld game;
    game.Start();
    game.Platform().platform->info.version = "1.1.0";
    MakeGameManager();
    // The launch stored 1.1.0, so raising the running version now makes the two differ. The stored
    // one is version1 and the running one version2.
    game.Platform().platform->info.version = "1.2.0";
    // Clearing the log leaves only what CompareVersion writes, so the sum below can demand exactly
    // one line of either kind.
    game.Logs().Clear();
    GameManager::Instance()->CompareVersion();
    EXPECT_TRUE(game.Logs().Contains("version2 is greater"));
    EXPECT_EQ(game.Logs().Count("is greater") + game.Logs().Count("are equal"), 1u);
}

}  // namespace
