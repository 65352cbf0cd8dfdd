/*
 * Runs the whole service start-up on a game world and checks the order of its steps: services
 * ready, remote values fetched and copied, consent asked, ads started. Run applies a test's
 * settings, builds the services and plays frames, while callbacks and a check around each frame
 * write the milestones into one list. Tests compare that list and the game log with the expected
 * order. They cover a working source, no network, missing dependencies, the consent answers and
 * the stored ad switch over several runs. The last test plays forty minutes of game time to see
 * when the session events arrive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/services/CheckQC.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/ConsentManager.h"
#include "game/services/MediationManager.h"
#include "game/services/QM_Data.h"
#include "game/services/RemoteConfigFetcher.h"
#include "game/services/Rewarded.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ServicesLayout.h"
#include "game/services/SimulatedAdNetwork.h"
#include "tests/support/GameWorld.h"

using QuillmereSDK::CheckQC;
using QuillmereSDK::CloudServiceManager;
using QuillmereSDK::ConsentAnswer;
using QuillmereSDK::ConsentManager;
using QuillmereSDK::DependencyStatus;
using QuillmereSDK::MediationManager;
using QuillmereSDK::QM_Data;
using QuillmereSDK::ServiceSettings;

namespace {

// The service start-up as the first scene builds it, on a game world with the real content
// tables. Remote values come from a file (read on a worker thread).
class StartupChain : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Content().CopyTables();
        game.Start();
        // Placed beside the game's data folder and not inside it, so the served file is not part
        // of the data the game keeps.
        remoteFile = (game.DataDir().parent_path() / "served.json").string();
    }

    // Replaces any earlier file. The temporary stream closes at the end of the statement, so the
    // worker thread finds complete text.
    void Serve(const std::string& json) { std::ofstream(remoteFile) << json; }

    // Builds the services with these settings and runs frames until the start-up has settled
    // (or for `seconds` of game time when it is meant never to settle).
    void Run(const std::function<void(ServiceSettings&)>& configure, double seconds = 3) {
        ServiceSettings* settings = ServiceSettings::Get();
        // Set before configure is called, so a test can still choose another length for the form.
        settings->consentFormSeconds = 0.5;
        configure(*settings);
        // The settings must be complete before Build, which creates the services that use them.
        // The hooks below are added after it but before the first frame, in time for the
        // milestones that frames bring.
        checkQC = QuillmereSDK::ServicesLayout::Build(nullptr);
        checkQC->stopLoading = [this] { log.push_back("stop loading"); };
        checkQC->extendLoading = [this](float extra) {
            log.push_back("extend loading " + std::to_string(static_cast<int>(extra)));
        };
        CloudServiceManager::onServicesInitSuccess().Add([this] {
            log.push_back(CloudServiceManager::IsReady() ? "IsReady" : "not ready");
            readyAt = game.Engine().Time().time;
        });
        CloudServiceManager::OnRemoteConfigFetched().Add(
            [this](bool ok) { log.push_back(ok ? "fetched true" : "fetched false"); });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Measured in unscaled time because the consent form sets the time scale to 0; scaled time
        // would stand still and the loop would then end only at the real-time limit.
        const double until = game.Engine().Time().unscaledTime + seconds;
        while (game.Engine().Time().unscaledTime < until &&
               std::chrono::steady_clock::now() < giveUp) {
            // The three states are read before the frame and compared after it, which records a
            // change once, in the frame where it happens. If several change in one frame they are
            // logged in the fixed order of the checks below, after whatever the callbacks wrote
            // during the frame.
            const bool wasRemote = CloudServiceManager::IsDoneRemote();
            const bool wasConsent = ConsentManager::IsDoneConsent();
            const float scale = game.Engine().TimeScale();
            game.World().Frames(1);
            if (!wasRemote && CloudServiceManager::IsDoneRemote()) log.push_back("IsDoneRemote");
            if (scale != game.Engine().TimeScale()) {
                log.push_back("time scale " +
                              std::to_string(static_cast<int>(game.Engine().TimeScale())));
            }
            if (!wasConsent && ConsentManager::IsDoneConsent()) log.push_back("IsDoneConsent");
            // A file fetch answers on a worker thread: the next frame waits for its answer, so
            // the answer lands on the same frame however busy the machine is.
            // The count drops just after the answer is queued, so an answer already run can
            // leave it up for a moment: wait in short slices, not for a post that never comes.
            const auto* fetcher = QuillmereSDK::RemoteConfigFetcher::Get();
            while (fetcher && fetcher->Outstanding() > 0 &&
                   std::chrono::steady_clock::now() < giveUp) {
                const auto slice = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
                // Leaves the wait as soon as something is posted, so that the next frame can run
                // it. Otherwise the loop looks at the count again every 5 ms and ends when it
                // reaches 0.
                if (game.Engine().WaitForPosted(std::min(slice, giveUp))) break;
            }
        }
    }

    // The index of the first log line holding the fragment, or -1.
    int LineOf(const std::string& fragment) {
        const auto& lines = game.Logs().Entries();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].line.find(fragment) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }

    testing_support::GameWorld game;
    std::string remoteFile;
    CheckQC* checkQC = nullptr;
    // Belongs to the fixture and not to the game, so it survives Restart; a test that compares it
    // after a second run has to clear it first.
    std::vector<std::string> log;
    double readyAt = 0;  // game time when the services became ready
};

TEST_F(StartupChain, OnlineTheValuesAreCopiedThenConsentThenTheAdsStart) {
    // Sent before the services exist, so it has to be held and delivered later.
    QuillmereSDK::SDKManager::AddTrackingEvent("first_open");
    // Two good values, one of the wrong kind and one undeclared key: the bad entries must be
    // skipped without stopping the good ones.
    Serve(R"({"tutorial_mode": 0, "rating_popup": false, "list_tab_show": 5, "no_such_key": 4})");
    Run([&](ServiceSettings& s) { s.remoteConfigSource = remoteFile; });

    // No time scale entry appears, because the default consent setting shows no form and so the
    // game is not paused.
    EXPECT_EQ(log,
              (std::vector<std::string>{"IsReady", "fetched true", "IsDoneRemote", "stop loading",
                                        "extend loading 10", "IsDoneConsent"}));
    const char* order[] = {
        "Remote Config setup success",
        "Fetching data...",
        "Remote data loaded and ready (last fetch time 2026-12-24T10:00:",
        "==========> Get Remote Config",
        "Remote Config fetch success! variable: tutorial_mode, value: 0, type Number",
        "Remote Config fetch success! variable: rating_popup, value: False, type Boolean",
        "Check QC Receive firebase result True",
        "Check QC Done, value t",
        "InitializeMediation",
        "Initialize RewardedAds"};
    int previous = -1;
    for (const char* line : order) {
        const int at = LineOf(line);
        // Starting at -1 makes a missing first line fail as well, since LineOf then returns -1,
        // which is not greater. Any later line that is missing fails in the same way.
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
    EXPECT_EQ(QM_Data::GetIntData("tutorial_mode"), 0);
    EXPECT_FALSE(QM_Data::GetBoolData("rating_popup"));
    EXPECT_FALSE(game.Prefs().HasKey("list_tab_show")) << "a value of the wrong kind is skipped";
    EXPECT_TRUE(game.Logs().Contains("no_such_key is not declared"));
    EXPECT_EQ(game.Prefs().GetInt("draw_theme", -1), 1) << "the service's in-code default";
    EXPECT_EQ(game.Events().Names(), std::vector<std::string>{"first_open"})
        << "the held-back event is replayed once the service is ready";
    EXPECT_EQ(game.Engine().TimeScale(), 1.0f);
}

TEST_F(StartupChain, WithoutNetworkTheFailedFirstFetchStartsConsentAndDefaultsStay) {
    Serve(R"({"tutorial_mode": 0})");
    // The service's own default for this key is 1, so the 3 shows at the end whether an offline
    // run overwrote an earlier fetch.
    game.Prefs().SetInt("draw_theme", 3);  // fetched by an earlier run
    Run([&](ServiceSettings& s) {
        s.remoteConfigSource = remoteFile;
        s.offline = true;
    });
    // The first fetch reports false and the later copy step reports true, so listeners hear two
    // results in one start-up. The count below makes sure that consent still starts once.
    EXPECT_EQ(log,
              (std::vector<std::string>{"IsReady", "fetched false", "fetched true", "IsDoneRemote",
                                        "stop loading", "extend loading 10", "IsDoneConsent"}));
    EXPECT_EQ(game.Logs().Count("Check QC Receive firebase result"), 1u) << "consent runs once";
    // Consent starts on the failed first fetch and does not wait for the copy step.
    EXPECT_LT(LineOf("Check QC Receive firebase result False"),
              LineOf("==========> Get Remote Config"));
    EXPECT_EQ(game.Logs().Count("Fetch failed (offline)"), 1u);
    // Only keys the service holds are written: the lists keep their declared defaults.
    for (const char* key : {"tutorial_mode", "list_tab_show", "list_item_lock", "list_item_cosplay",
                            "rating_popup", "ui_theme_christmas"}) {
        EXPECT_FALSE(game.Prefs().HasKey(key)) << key;
    }
    EXPECT_EQ(QM_Data::GetIntData("tutorial_mode"), 1);
    // An absent value becomes empty text, so this one check covers both a missing default and an
    // empty one.
    EXPECT_FALSE(QM_Data::GetJsonData("list_tab_show").value_or("").empty());
    EXPECT_EQ(QM_Data::GetIntData("draw_theme"), 3) << "not the in-code default of the service";
    EXPECT_EQ(game.Logs().Count("Remote Config fetch success!"), 0u);
}

TEST_F(StartupChain, MissingDependenciesStopTheChainAndEventsStayHeld) {
    QuillmereSDK::SDKManager::AddTrackingEvent("first_open");
    // Nothing will settle here, so ten seconds are played to give a step that should not happen
    // the time to show itself.
    Run([&](ServiceSettings& s) { s.dependencies = DependencyStatus::Missing; }, 10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(CloudServiceManager::IsReady());
    EXPECT_FALSE(CloudServiceManager::IsDoneRemote());
    EXPECT_FALSE(ConsentManager::IsDoneConsent());
    EXPECT_TRUE(game.Logs().Contains("Could not resolve all service dependencies: Missing"));
    EXPECT_EQ(game.Logs().Count("Fetching data..."), 0u);
    EXPECT_TRUE(game.Events().events.empty());
    // The event must be kept in the queue, neither sent nor dropped, while the services are not
    // ready.
    EXPECT_EQ(CloudServiceManager::Instance()->PendingEvents(),
              std::vector<std::string>{"first_open"});
}

TEST_F(StartupChain, ConsentAnswersPauseResumeAndGateTheAds) {
    struct Case {
        ConsentAnswer answer;
        std::vector<std::string> tail;  // the log after IsDoneRemote
        bool adsStarted;
    };
    // The form pauses the game and resumes it whatever the player answers. A refusal then leaves
    // consent not done and the ads off, while a failed consent update shows no form, pauses
    // nothing and lets the ads start.
    const Case cases[] = {
        {ConsentAnswer::FormAccepted,
         {"stop loading", "time scale 0", "extend loading 10", "time scale 1", "IsDoneConsent"},
         true},
        {ConsentAnswer::Refused,
         {"stop loading", "time scale 0", "extend loading 10", "time scale 1"},
         false},
        {ConsentAnswer::UpdateFails, {"IsDoneConsent"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Each case needs a fresh start-up and game log: the refusal case expects no
        // InitializeMediation line although the case before it wrote one.
        game.Restart();
        log.clear();
        Run([&](ServiceSettings& s) { s.consent = c.answer; });
        // No source is set, so all cases share this beginning: the first fetch reports false and
        // the copy step true.
        std::vector<std::string> expected = {"IsReady", "fetched false", "fetched true",
                                             "IsDoneRemote"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(log, expected);
        EXPECT_EQ(game.Logs().Contains("InitializeMediation"), c.adsStarted);
    }
}

TEST_F(StartupChain, HienQcIsSeededOnTheFirstRunOnlyAndTheRemoteValueWinsLater) {
    // First run, build setting off, nothing served: no ads for the run.
    Run([&](ServiceSettings& s) { s.isEnableQC = false; });
    // With nothing served, the switch takes the build setting, off, and remote_check_qc is left at
    // 1. Both are stored, so the later runs in this test start from them.
    EXPECT_EQ(game.Prefs().GetInt("hien_qc", -1), 0);
    EXPECT_EQ(game.Prefs().GetInt("remote_check_qc", -1), 1);
    EXPECT_TRUE(game.Logs().Contains("Check QC Done, value f"));
    EXPECT_FALSE(ConsentManager::IsDoneConsent());
    std::vector<bool> answers;
    MediationManager::ShowRewarded([&](bool ok) { answers.push_back(ok); });
    // With the ads off the request is still answered, and before any further frame.
    EXPECT_EQ(answers, std::vector<bool>{false});

    // The remote configuration turns the ads on.
    game.Restart();
    Serve(R"({"hien_qc": true})");
    Run([&](ServiceSettings& s) {
        // The build setting stays off in all three runs, so ads that start in the later ones can
        // come only from the remote value.
        s.isEnableQC = false;
        s.remoteConfigSource = remoteFile;
    });
    EXPECT_TRUE(ConsentManager::IsDoneConsent());

    // A later run without network keeps the remote value, though the build setting is off.
    game.Restart();
    log.clear();
    Run([&](ServiceSettings& s) {
        s.isEnableQC = false;
        s.offline = true;
    });
    // Still 1 after a run with the build setting off and no network: the setting was not written
    // over the stored value a second time.
    EXPECT_EQ(game.Prefs().GetInt("hien_qc", -1), 1);
    EXPECT_TRUE(ConsentManager::IsDoneConsent());
    EXPECT_TRUE(game.Logs().Contains("Initialize RewardedAds"));
}

TEST_F(StartupChain, TheSixSessionEventsArriveAtTheirMinutesOnceEach) {
    Run([](ServiceSettings&) {});
    struct Arrival {
        std::string name;
        double minutes;  // game minutes after the services became ready
    };
    std::vector<Arrival> arrived;
    // Steps by the engine's largest frame time, which crosses forty minutes in as few frames as
    // possible.
    const float step = engine::FrameTime::kMaxDeltaTime;
    // Runs ten minutes past the last expected event, so that a repeated or additional one would be
    // caught.
    while (game.Engine().Time().time - readyAt < 40 * 60) {
        // Remembers the length of the event list, so that just the events added by the next frame
        // are looked at and given its time.
        const size_t before = game.Events().events.size();
        game.World().Frames(1, step);
        for (size_t i = before; i < game.Events().events.size(); ++i) {
            if (game.Events().events[i].name.rfind("session_", 0) == 0) {
                // Seconds since the services became ready, turned into minutes: an event 300
                // seconds after that moment is recorded as 5.
                arrived.push_back(
                    {game.Events().events[i].name, (game.Engine().Time().time - readyAt) / 60});
            }
        }
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"session_2m", 2},   {"session_5m", 5},   {"session_10m", 10},
        {"session_15m", 15}, {"session_20m", 20}, {"session_30m", 30}};
    // Fails on a missing or repeated event, and keeps the loop below from reading past the end of
    // the list.
    ASSERT_EQ(arrived.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(arrived[i].name, expected[i].first);
        // The tolerance of 0.02 minutes is 1.2 seconds, which leaves room for an event being
        // noticed only at the end of the frame that crossed its minute.
        EXPECT_NEAR(arrived[i].minutes, expected[i].second, 0.02) << expected[i].first;
    }
}

}  // namespace
