#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/QM_Data.h"
#include "game/services/RemoteConfigFetcher.h"
#include "game/services/ServiceSettings.h"
#include "game/setup/GameSceneSetup.h"
#include "game/shell/startup/LoadingUI.h"
#include "tests/game/shell/StartupWorld.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using QuillmereSDK::CloudServiceManager;
using QuillmereSDK::ConsentAnswer;
using QuillmereSDK::ConsentManager;
using QuillmereSDK::QM_Data;
using QuillmereSDK::ServiceSettings;
using startup_tests::StartupWorld;
using testing_support::LoopbackHttpServer;

// The whole game as the executable starts it, with the outside services up.
void StartGame(StartupWorld& run, const std::function<void(ServiceSettings&)>& configure) {
    ServiceSettings* settings = ServiceSettings::Get();
    settings->dependencies = QuillmereSDK::DependencyStatus::Available;
    configure(*settings);
    game::RegisterGameScenes(run.Engine());
    run.Engine().Scenes().LoadScene(0);
}

// One frame. With `answered`, every fetch already on a worker is let finish first, so a file or
// a quick server answers on the same frame in every run.
void StepFrame(StartupWorld& run, bool answered) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (answered && QuillmereSDK::RemoteConfigFetcher::Get()->Outstanding() > 0 &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    run.world->Frames(1);
}

// Runs frames until the home screen's battle button can be tapped, or `limit` seconds of the
// virtual clock; the time it could first be tapped, if it could.
std::optional<double> RunUntilHome(StartupWorld& run, double limit, bool answered) {
    while (run.Now() < limit) {
        StepFrame(run, answered);
        if (run.input->FindTappable("OnClickBattle")) {
            return run.Now();
        }
    }
    return std::nullopt;
}

// How long a start shows the loading screen, the services settling in each of their ways.
// With no app-open ad to show, the bar ends at most 3 s after the services have settled and
// never later than a normal online start; a server that never answers holds the start no more
// than the 1 s the loading cover waits for it.
TEST(StartToHome, EveryWayTheServicesSettleReachesHomeAsSoonAsAnOnlineStart) {
    LoopbackHttpServer silent([](const std::string&) {
        return LoopbackHttpServer::Answer{200, "{}", "", 600000};
    });
    const std::string served = testing::TempDir() + "served-start-to-home.json";
    std::ofstream(served) << R"({"tutorial_mode": 0})";
    struct Case {
        const char* name;
        std::function<void(StartupWorld&, ServiceSettings&)> configure;
        bool answered;  // the fetches come back (not so from the silent server)
        double slack;   // seconds allowed beyond the online start
    };
    const Case cases[] = {
        {"online", [&](StartupWorld&, ServiceSettings& s) { s.remoteConfigSource = served; }, true,
         0},
        {"offline",
         [&](StartupWorld& run, ServiceSettings& s) {
             s.remoteConfigSource = served;
             s.offline = true;
             run.platform.network->reachability = engine::NetworkReachability::NotReachable;
         },
         true, 0.05},
        {"consent refused",
         [&](StartupWorld&, ServiceSettings& s) {
             s.remoteConfigSource = served;
             s.consent = ConsentAnswer::Refused;
         },
         true, 0.05},
        {"consent update fails",
         [&](StartupWorld&, ServiceSettings& s) {
             s.remoteConfigSource = served;
             s.consent = ConsentAnswer::UpdateFails;
         },
         true, 0.05},
        {"hien_qc false",
         [&](StartupWorld&, ServiceSettings& s) {
             s.remoteConfigSource = served;
             s.isEnableQC = false;
         },
         true, 0.05},
        {"server never answers",
         [&](StartupWorld&, ServiceSettings& s) {
             s.remoteConfigSource = silent.Url("/config");
             s.fetchTimeoutMs = 600000;
         },
         false, 1.0},
    };
    std::optional<double> online;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartupWorld run;
        StartGame(run, [&](ServiceSettings& s) {
            // A form answered at once, so that every start compares with the online one.
            s.consentFormSeconds = 0;
            c.configure(run, s);
        });
        const std::optional<double> home = RunUntilHome(run, 20, c.answered);
        ASSERT_TRUE(home.has_value());
        EXPECT_EQ(LoadingUI::Instance(), nullptr);
        EXPECT_EQ(CloudServiceManager::IsDoneRemote(), c.answered);
        if (!online) {
            online = home;
            // The cover's 0.8 s once the values are in, then the shortened 3 s bar.
            EXPECT_NEAR(*online, 3.8, 0.1);
            continue;
        }
        EXPECT_LE(*home, *online + c.slack) << "online home at " << *online;
    }
}

// A server too slow for the start: home comes as soon as without it, and the values it serves
// later are stored when they come, the consent flow running then.
TEST(StartToHome, ValuesServedAfterTheStartApplyWhenTheyArrive) {
    std::atomic<bool> answer{false};
    LoopbackHttpServer slow([&](const std::string&) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!answer && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
        return LoopbackHttpServer::Answer{200, R"({"tutorial_mode": 0, "draw_theme": 4})"};
    });
    struct Release {
        std::atomic<bool>& answer;
        ~Release() { answer = true; }
    } release{answer};
    StartupWorld run;
    StartGame(run, [&](ServiceSettings& s) {
        s.remoteConfigSource = slow.Url("/config");
        s.fetchTimeoutMs = 600000;
    });
    const std::optional<double> home = RunUntilHome(run, 20, false);
    ASSERT_TRUE(home.has_value());
    EXPECT_LT(*home, 4.9);
    EXPECT_FALSE(CloudServiceManager::IsDoneRemote());
    EXPECT_EQ(QM_Data::GetIntData("tutorial_mode"), 1) << "the declared default";

    answer = true;
    const double answeredAt = run.Now();
    while (!ConsentManager::IsDoneConsent() && run.Now() < answeredAt + 5) {
        StepFrame(run, true);
    }
    EXPECT_TRUE(CloudServiceManager::IsDoneRemote());
    EXPECT_EQ(QM_Data::GetIntData("tutorial_mode"), 0);
    EXPECT_EQ(QM_Data::GetIntData("draw_theme"), 4);
    EXPECT_TRUE(ConsentManager::IsDoneConsent());
    StepFrame(run, true);
    EXPECT_EQ(run.Engine().TimeScale(), 1.0f) << "the consent resume brings the time back";
    EXPECT_NE(run.input->FindTappable("OnClickBattle"), nullptr);
}

}  // namespace
