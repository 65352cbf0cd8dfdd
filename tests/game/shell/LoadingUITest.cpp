/*
 * Steps the loading screen frame by frame on unscaled time and checks when its cover fades, how
 * its bar fills and when it goes away. LoadingWorld builds the content, the network state, the
 * screen and a watcher in that order; a test then calls LoadingScreen() and moves on with
 * AdvanceTo or RunUntilDone. The clock includes the cover's time but _loadingTime counts only the
 * bar's, so a run ends at their sum. The parameterised cases read _loadingTime after a list of
 * shortenings, while other tests wait out the whole run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/UserData.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/MediationManager.h"
#include "game/shell/startup/LoadingUI.h"
#include "tests/support/GameWorld.h"

namespace {

using QuillmereSDK::MediationManager;

// Notes, every frame after the loading screen's own update, what the screen shows.
class LoadingWatcher : public engine::Component {
  public:
    // The screen goes away at the end of its run while the watcher goes on updating, so Update()
    // asks the Ref each frame and checks for null.
    engine::Ref<LoadingUI> loading;
    bool sawComplete = false;
    double completedAt = -1;
    void Update() override {
        LoadingUI* screen = loading.Get();
        // The result is latched because the screen is gone by the end of a run, when a test can no
        // longer read IsLoadingComplete from it.
        if (screen && screen->IsLoadingComplete && !sawComplete) {
            sawComplete = true;
            completedAt = engine::Engine::Current()->Time().unscaledTime;
        }
    }
};

// A loading screen with its cover and bar, on the data layer of a fixture content folder.
struct LoadingWorld {
    explicit LoadingWorld(bool online = true) {
        game.Content().CopyTables();
        game.Start();
        // Reachability is set before the screen exists, so LoadingScreen() finds the offline state
        // from the start.
        if (!online) {
            game.Platform().network->reachability = engine::NetworkReachability::NotReachable;
        }
        engine::GameObject* screen = engine::GameObject::Create("LoadingUI");
        engine::GameObject* bar = engine::GameObject::Create("Fill", screen);
        fill = bar->AddComponent<engine::Image>();
        fill->type = engine::Image::Type::Filled;
        engine::GameObject* coverObject = engine::GameObject::Create("Cover", screen);
        cover = coverObject->AddComponent<engine::Image>();
        loading = screen->AddComponent<LoadingUI>();
        loading->_fadeAwayBackground = cover;
        loading->_loadingProgress = fill;
        // Made after the screen, so it updates after it in the same frame.
        watcher = engine::GameObject::Create("Watcher")->AddComponent<LoadingWatcher>();
        watcher->loading = loading;
    }

    double Now() { return game.Engine().Time().unscaledTime; }
    void AdvanceTo(double seconds) {
        // The slack of 1e-6 stops rounding in the summed frame times from costing an extra frame
        // when the clock is a hair short of the target.
        while (Now() + 1e-6 < seconds) {
            game.World().Frames(1);
        }
    }
    // Runs frames until the screen has gone (at most `limit` seconds); the time it went.
    double RunUntilDone(double limit = 30) {
        // Instance() turning null is the sign that the screen has gone. The limit ends the loop if
        // that never happens; the time returned is then about the limit, and the caller's expected
        // time does not match.
        while (LoadingUI::Instance() && Now() < limit) {
            game.World().Frames(1);
        }
        return Now();
    }

    testing_support::GameWorld game;
    LoadingUI* loading = nullptr;
    engine::Image* cover = nullptr;
    engine::Image* fill = nullptr;
    LoadingWatcher* watcher = nullptr;
};

// Changes are seen only on frame boundaries, so the end times below are compared with a tolerance
// of a few frames.
constexpr double kFrame = 1.0 / 60.0;

TEST(LoadingScreen, WithoutRemoteValuesTheCoverFadesAtOneSecondThenTheBarRunsTenSeconds) {
    LoadingWorld w;
    w.loading->LoadingScreen();
    EXPECT_EQ(LoadingUI::Instance(), w.loading);
    EXPECT_TRUE(w.loading->IsStart());

    w.AdvanceTo(0.9);
    EXPECT_FALSE(w.loading->_isLoadThemeConfigDone);
    EXPECT_FLOAT_EQ(w.fill->fillAmount, 0);
    EXPECT_TRUE(w.cover->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(w.cover->color.a, 1);

    w.AdvanceTo(1.0 + 2 * kFrame);
    EXPECT_TRUE(w.loading->_isLoadThemeConfigDone);
    EXPECT_LT(w.fill->fillAmount, 0.01f) << "the bar starts only once the cover goes";
    w.AdvanceTo(1.15);
    EXPECT_TRUE(w.cover->Object().ActiveSelf());
    EXPECT_LT(w.cover->color.a, 1.0f) << "the cover fades over 0.3 s";
    EXPECT_GT(w.cover->color.a, 0.0f);
    w.AdvanceTo(1.4);
    EXPECT_FALSE(w.cover->Object().ActiveSelf()) << "and is hidden when the fade completes";

    // 6 s on the clock less 1 s of cover is 5 s of bar, and 5 of 10 fills half of it.
    w.AdvanceTo(6.0);
    EXPECT_NEAR(w.fill->fillAmount, 0.5f, 0.01f);
    EXPECT_NEAR(w.loading->_loadingTimeTracking, 5.0f, 0.02f);

    w.AdvanceTo(10.9);
    EXPECT_FALSE(w.loading->IsLoadingComplete);
    EXPECT_FALSE(MediationManager::IsLoadingComplete());
    const double done = w.RunUntilDone();
    EXPECT_NEAR(done, 11.0, 2 * kFrame) << "1 s of cover, then 10 s of bar";
    EXPECT_TRUE(w.watcher->sawComplete);
    EXPECT_TRUE(MediationManager::IsLoadingComplete());
    EXPECT_FALSE(MediationManager::IsNewUserAOA());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(w.game.Prefs().GetInt("isNewUserAOA", -1), 0);
    EXPECT_EQ(LoadingUI::Instance(), nullptr);
}

TEST(LoadingScreen, RemoteValuesLetTheCoverGoEarlierThanOneSecond) {
    LoadingWorld w;
    QuillmereSDK::CloudServiceManager::SetIsDoneRemote(true);
    w.loading->LoadingScreen();
    // Remote values in: 0.5 s held, then 0.3 s of fading by the cover routine.
    w.AdvanceTo(0.75);
    EXPECT_FALSE(w.loading->_isLoadThemeConfigDone);
    EXPECT_LT(w.cover->color.a, 1.0f);
    w.AdvanceTo(0.86);
    EXPECT_TRUE(w.loading->_isLoadThemeConfigDone);
    EXPECT_FALSE(w.cover->Object().ActiveSelf());
    // The cover has gone at about 0.83 s, and the bar still runs its full 10 s from there.
    EXPECT_NEAR(w.RunUntilDone(), 10.83, 3 * kFrame);
}

TEST(LoadingScreen, WithoutNetworkTheBarEndsThreeSecondsAfterItStartsAndCannotBeMovedUnforced) {
    LoadingWorld w(false);
    w.loading->LoadingScreen();
    // This flag is not the screen's own IsLoadingComplete: it is already true here, while the bar
    // has yet to run its 3 s.
    EXPECT_TRUE(MediationManager::IsLoadingComplete()) << "the one unforced shortening is used";
    EXPECT_FLOAT_EQ(w.loading->_loadingTime, 3);
    w.AdvanceTo(2.0);
    // The bar has run about 1 s by now, so an accepted call would move the end to 1 + 3 = 4.
    w.loading->DecreaseTimeLoading(3, false);
    EXPECT_FLOAT_EQ(w.loading->_loadingTime, 3) << "a later unforced call changes nothing";
    EXPECT_NEAR(w.RunUntilDone(), 4.0, 2 * kFrame);
}

// Where the end of the bar lands after a sequence of shortenings, each made once the bar has
// run `at` seconds (0: before the cover has gone).
struct Shortening {
    float at;
    float timeAdd;
    // True moves the end even after the one unforced shortening has been spent, though not past a
    // limit set by EndWithin.
    bool ignoreCheck;
    bool endWithin = false;  // EndWithin(timeAdd) instead
};
struct ShorteningCase {
    const char* name;
    std::vector<Shortening> calls;
    float expectedEnd;  // _loadingTime afterwards
};

class DecreaseTimeLoadingCases : public ::testing::TestWithParam<ShorteningCase> {};

// The new end is the time the bar has already run plus timeAdd, not timeAdd alone: 3 s asked for
// at 2 s gives 5.
TEST_P(DecreaseTimeLoadingCases, MovesTheEndOfTheBar) {
    const ShorteningCase& c = GetParam();
    LoadingWorld w;
    w.loading->LoadingScreen();
    for (const Shortening& call : c.calls) {
        if (call.at > 0) {
            while (w.loading->_loadingTimeTracking + 1e-4f < call.at) {
                w.game.World().Frames(1);
            }
        }
        if (call.endWithin) {
            w.loading->EndWithin(call.timeAdd);
        } else {
            w.loading->DecreaseTimeLoading(call.timeAdd, call.ignoreCheck);
        }
        EXPECT_TRUE(w.loading->IsStart());
    }
    // The bar passes call.at by up to one frame, about 0.017 s, and the end moves with it; 0.02
    // covers that.
    EXPECT_NEAR(w.loading->_loadingTime, c.expectedEnd, 0.02f) << c.name;
}

// The consent case runs 3, then forced to 10, then limited at 1 s to 1 + 3 = 4; the forced call at
// 2 s asks for 12 and is held at 4. Under the same limit a forced 0.5 at 2 s gives 2.5, since a
// limit only caps the end. Test names use the index because gtest accepts only letters, digits and
// underscores there; the readable name is in the failure message.
INSTANTIATE_TEST_SUITE_P(
    LoadingScreen, DecreaseTimeLoadingCases,
    ::testing::Values(
        ShorteningCase{"unforced once", {{2, 3, false}}, 5},
        ShorteningCase{
            "unforced twice: the second changes nothing", {{2, 3, false}, {4, 3, false}}, 5},
        ShorteningCase{"forced after unforced", {{2, 3, false}, {4, 10, true}}, 14},
        ShorteningCase{"forced always moves it", {{1, 10, true}, {3, 2, true}}, 5},
        ShorteningCase{
            "unforced after forced still moves it once", {{1, 10, true}, {2, 3, false}}, 5},
        ShorteningCase{"before the cover has gone", {{0, 3, false}}, 3},
        ShorteningCase{"a limit never lengthens the bar", {{2, 3, false}, {4, 3, false, true}}, 5},
        ShorteningCase{"the consent resume cannot pass the limit",
                       {{0, 3, false}, {0, 10, true}, {1, 3, false, true}, {2, 10, true}},
                       4},
        ShorteningCase{"a shorter forced call still shortens under it",
                       {{1, 3, false, true}, {2, 0.5f, true}},
                       2.5f},
        ShorteningCase{
            "a limit spends the unforced shortening", {{1, 5, false, true}, {2, 1, false}}, 6}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(LoadingScreen, AShorteningBeforeTheCoverGoesStillWaitsForTheCover) {
    LoadingWorld w;
    w.loading->LoadingScreen();
    w.AdvanceTo(0.5);
    // The bar has run nothing yet, so the end becomes 0 + 3, and the clock reads 1 + 3 = 4 when
    // the screen goes.
    w.loading->DecreaseTimeLoading(3, false);
    w.AdvanceTo(0.95);
    EXPECT_FLOAT_EQ(w.fill->fillAmount, 0) << "the bar stays empty until the cover goes";
    EXPECT_NEAR(w.RunUntilDone(), 4.0, 2 * kFrame) << "then runs the 3 s";
}

TEST(LoadingScreen, TheDataLoadRunsOnceAtThreeQuartersEvenWhenTheEndMovesLater) {
    LoadingWorld w;
    UserData* userData = UserData::Instance();
    w.loading->LoadingScreen();
    w.AdvanceTo(8.4);  // 7.4 s of bar
    EXPECT_FALSE(w.loading->_isLoadDataDone);
    EXPECT_TRUE(userData->listCatalouge.listTabShowDollGirl.empty());
    w.AdvanceTo(8.6);
    EXPECT_TRUE(w.loading->_isLoadDataDone);
    EXPECT_FALSE(userData->listCatalouge.listTabShowDollGirl.empty())
        << "the catalogue tab lists were read";

    // Forget what was read, then move the end so that three quarters lies ahead again.
    userData->listCatalouge = {};
    // With about 7.6 s of bar run, the end moves to about 17.6 and three quarters of it to about
    // 13.2, which is 14.2 s on the clock. Running on to 17.5 s therefore crosses that point a
    // second time.
    w.loading->DecreaseTimeLoading(10, true);
    w.AdvanceTo(17.5);
    EXPECT_TRUE(userData->listCatalouge.listTabShowDollGirl.empty()) << "no second data load";
    w.RunUntilDone();
    EXPECT_TRUE(userData->listCatalouge.listTabShowDollGirl.empty());
}

TEST(LoadingScreen, PausedOrWithTimeStoppedTheBarHolds) {
    LoadingWorld w;
    w.loading->LoadingScreen();
    w.AdvanceTo(3.0);
    const float before = w.loading->_loadingTimeTracking;
    w.loading->SetIsStart(false);
    w.AdvanceTo(5.0);
    EXPECT_FLOAT_EQ(w.loading->_loadingTimeTracking, before);

    // The consent form's pause: the service start-up stops time and resumes with 10 s more.
    w.game.Engine().SetTimeScale(0);
    // This call also sets the bar going again, as nothing else here undoes SetIsStart(false). The
    // bar stands at 2 s, so its end becomes 12; the clock reads 7 s when time restarts, and the 10
    // s left end at 17.
    w.loading->DecreaseTimeLoading(10, true);
    w.AdvanceTo(7.0);
    EXPECT_FLOAT_EQ(w.loading->_loadingTimeTracking, before) << "scaled frame times are 0";
    w.game.Engine().SetTimeScale(1);
    EXPECT_NEAR(w.RunUntilDone(), 17.0, 2 * kFrame);
}

}  // namespace
