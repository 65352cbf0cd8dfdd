/*
 * Drives tracking calls through SDKManager into the event back end that the game context holds,
 * and checks what arrives there, in which order and with which parameters. Analytics events pass
 * through CloudServiceManager, which keeps their names in a pending list until OnAnalyticsReady
 * has been called and then forwards them. Attribution events skip that list and reach the back end
 * at once, under their own channel. The fixture reads a recording back end; two tests put nothing
 * or a JSON lines file in its place, and the last one uses the file back end by itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/JsonLinesEventService.h"
#include "game/services/SDKManager.h"
#include "tests/support/GameWorld.h"

using QuillmereSDK::AnalyticsParameter;
using QuillmereSDK::CloudServiceManager;
using QuillmereSDK::SDKManager;
using testing_support::GameWorld;

namespace {

class AnalyticsEvents : public ::testing::Test {
  protected:
    void SetUp() override { game.Start(); }
    GameWorld game;
};

TEST_F(AnalyticsEvents, EventsWaitForTheServiceAndArriveInOrderAsBareNames) {
    EXPECT_FALSE(CloudServiceManager::IsReady());
    EXPECT_FALSE(CloudServiceManager::Exists()) << "asking does not create the service";
    SDKManager::AddTrackingEvent("first_open");
    SDKManager::AddTrackingEvent("session_start");
    SDKManager::AddTrackingEvent("ad_impression", {{"value", 0.02}, {"currency", "USD"}});
    SDKManager::AddTrackingEvent("start_level_1");
    // The back end is still empty while the four names sit in the pending list, so holding back is
    // done in front of the back end and not inside it.
    EXPECT_TRUE(game.Events().events.empty());
    EXPECT_EQ(CloudServiceManager::Instance()->PendingEvents(),
              (std::vector<std::string>{"first_open", "session_start", "ad_impression",
                                        "start_level_1"}));

    CloudServiceManager::OnAnalyticsReady();
    EXPECT_TRUE(CloudServiceManager::IsReady());
    EXPECT_EQ(game.Events().Names(), (std::vector<std::string>{"first_open", "session_start",
                                                               "ad_impression", "start_level_1"}));
    // The pending list holds plain strings, so the value and currency given with ad_impression
    // cannot survive the wait. The same event sent after the service is ready, further down, keeps
    // both.
    for (const auto& event : game.Events().events) {
        EXPECT_TRUE(event.parameters.empty()) << event.name << ": held-back parameters are dropped";
    }
    EXPECT_TRUE(CloudServiceManager::Instance()->PendingEvents().empty());

    SDKManager::AddTrackingEvent("ad_impression", {{"value", 0.02}, {"currency", "USD"}});
    ASSERT_EQ(game.Events().events.size(), 5u);
    EXPECT_EQ(game.Events().events.back().parameters,
              (std::vector<AnalyticsParameter>{{"value", 0.02}, {"currency", "USD"}}));
    // Flushing again must find an empty list: the count stays at 5, four replayed names plus the
    // one sent directly.
    CloudServiceManager::Instance()->StartLoggingEventTemp();
    EXPECT_EQ(game.Events().events.size(), 5u) << "nothing is replayed twice";
}

TEST_F(AnalyticsEvents, AServiceThatNeverStartsKeepsEverythingBack) {
    for (int i = 1; i <= 3; ++i) SDKManager::AddTrackingEvent("start_level_" + std::to_string(i));
    // Time passing does not release the list; without OnAnalyticsReady the three events stay
    // pending.
    game.World().Advance(2);
    EXPECT_TRUE(game.Events().events.empty());
    EXPECT_EQ(CloudServiceManager::Instance()->PendingEvents().size(), 3u);
}

// OnAnalyticsReady is not called here, which shows that attribution events do not depend on the
// analytics service being ready.
TEST_F(AnalyticsEvents, AttributionEventsGoAtOnceAndAreLogged) {
    SDKManager::PushAFEvent("completed_level_1");
    SDKManager::PushAFEvent("af_rewarded_ad_displayed", {{"placement", "gift"}});
    ASSERT_EQ(game.Events().Names("attribution"),
              (std::vector<std::string>{"completed_level_1", "af_rewarded_ad_displayed"}));
    EXPECT_TRUE(game.Events().events[0].values.empty());
    EXPECT_EQ(game.Events().events[1].values.at("placement"), "gift");
    EXPECT_TRUE(game.Events().Names("analytics").empty());
    EXPECT_EQ(game.Logs().Count("====> Quillmere SDK: af_sendEvent completed_level_1"), 1u);
    EXPECT_TRUE(game.Logs().Contains("====> Quillmere SDK: af_sendEvent af_rewarded_ad_displayed"));
}

TEST_F(AnalyticsEvents, TheServicesOutliveTheLoadingScene) {
    // Both services are brought into use before the scene change, and one event is left pending,
    // so the checks below cover the objects and the held-back list alike.
    SDKManager::Instance();
    SDKManager::AddTrackingEvent("session_start");
    game.Engine().ReplaceActiveScene(1, "Main");
    // The frame lets the scene replacement take effect before the services are looked up again.
    game.World().Frames(1);
    ASSERT_TRUE(CloudServiceManager::Exists());
    CloudServiceManager::OnAnalyticsReady();
    EXPECT_EQ(game.Events().Names(), (std::vector<std::string>{"session_start"}));
    EXPECT_TRUE(SDKManager::Exists());
}

TEST_F(AnalyticsEvents, NothingIsSentOnceTheServiceIsGone) {
    CloudServiceManager::OnAnalyticsReady();
    // The service was ready before it is destroyed, so the false from IsReady below shows that
    // readiness goes away with the object. The event sent afterwards is dropped without an error.
    engine::GameObject::Destroy(CloudServiceManager::Instance()->GetGameObject());
    game.World().Frames(1);
    SDKManager::AddTrackingEvent("ev_btn_home");
    EXPECT_TRUE(game.Events().events.empty());
    EXPECT_FALSE(CloudServiceManager::IsReady());
}

TEST_F(AnalyticsEvents, WithoutABackEndEventsAreDropped) {
    // With a null back end both kinds of event must pass without a crash. The log line of the
    // attribution call is still written, since it does not depend on the back end.
    game.Context().SetEvents(nullptr);
    CloudServiceManager::OnAnalyticsReady();
    SDKManager::AddTrackingEvent("session_start");
    SDKManager::PushAFEvent("completed_level_2");
    EXPECT_TRUE(game.Logs().Contains("af_sendEvent completed_level_2"));
}

// Reads a text file into lines without their line ends. A file that cannot be opened gives an
// empty list, which then shows up as a plain mismatch in the comparison.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(AnalyticsEvents, TheFileBackEndWritesOneJsonLinePerEvent) {
    const auto path = game.DataDir() / "events.jsonl";
    // The context takes ownership of the back end. The file is read below while that back end is
    // still open, so a line must have reached the disk by the time the logging call returns.
    game.Context().SetEvents(std::make_unique<QuillmereSDK::JsonLinesEventService>(path));
    SDKManager::AddTrackingEvent("first_open");
    CloudServiceManager::OnAnalyticsReady();
    SDKManager::AddTrackingEvent("ad_impression", {{"value", 0.5}, {"ad_format", "rewarded"}});
    SDKManager::PushAFEvent("completed_level_1", {{"b", "2"}, {"a", "\"1\""}});
    // The first event was pending, hence its empty parameters. Analytics parameters keep the order
    // given (value before ad_format), while attribution values come out sorted by key: b was
    // passed first but a is written first. The times are equal because the test never advances the
    // clock.
    EXPECT_EQ(
        Lines(path),
        (std::vector<std::string>{
            R"({"channel":"analytics","name":"first_open","parameters":{},"time":"2026-12-24T10:00:00"})",
            R"({"channel":"analytics","name":"ad_impression","parameters":{"value":0.5,"ad_format":"rewarded"},"time":"2026-12-24T10:00:00"})",
            R"({"channel":"attribution","name":"completed_level_1","parameters":{"a":"\"1\"","b":"2"},"time":"2026-12-24T10:00:00"})",
        }));
}

// The parent folder "missing" does not exist, so opening fails. The service must stay usable as an
// object: logging to it does nothing harmful and the failure is told in the log.
TEST(JsonLinesEvents, AnUnwritablePathIsLoggedAndIgnored) {
    testing_support::TestWorld world;
    QuillmereSDK::JsonLinesEventService service(world.DataDir() / "missing" / "events.jsonl");
    EXPECT_FALSE(service.IsOpen());
    service.LogAnalyticsEvent("first_open", {});
    EXPECT_TRUE(world.Logs().Contains("Could not open the events file"));
}

}  // namespace
