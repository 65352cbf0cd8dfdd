/*
 * Fetches remote settings from a loopback HTTP server and from local files, and checks that a
 * whole, well-formed answer gives values while a bad one gives an error text and no values. Serve
 * maps each path to one kind of answer, and Request builds a fetch with tight limits so that the
 * bad answers reach them. The first tests call the fetcher or the parser directly. RemoteStartup
 * then runs the same paths through the full service start-up, where the answer arrives between
 * frames and stored values show whether anything was written. The last test ends a run while its
 * fetch is still open.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "game/services/CloudServiceManager.h"
#include "game/services/QM_Data.h"
#include "game/services/RemoteConfigDocument.h"
#include "game/services/RemoteConfigFetcher.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ServicesLayout.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LoopbackHttpServer.h"

using QuillmereSDK::RemoteConfigFetcher;
using QuillmereSDK::RemoteFetchRequest;
using QuillmereSDK::RemoteFetchResult;
using testing_support::LoopbackHttpServer;

namespace {

using Answer = LoopbackHttpServer::Answer;

// What the test server serves at each path.
Answer Serve(const std::string& path) {
    if (path == "/good") return {200, R"({"tutorial_mode": 0, "ui_theme_christmas": true})"};
    // The 1500 ms hold is longer than both limits used here, 400 ms in Request and 300 ms in the
    // start-up test, so this valid body must never be accepted.
    if (path == "/slow") return {200, R"({"tutorial_mode": 0})", "", 1500};
    // The body is a valid JSON object, so a rejection has to come from the status and not from
    // parsing.
    if (path == "/error") return {500, R"({"error": "down"})"};
    if (path == "/truncated") return {200, R"({"tutorial_mode": 0, "rat)", "", 0, 400};
    if (path == "/not-json") return {200, "<html>maintenance</html>"};
    if (path == "/wrong-types")
        return {200, R"({"tutorial_mode": "zero", "ui_theme_christmas": 3})"};
    if (path == "/array") return {200, "[1, 2, 3]"};
    // The object around 200 nested arrays makes 201 levels, in a body of about 400 bytes, so the
    // depth and not the size has to stop it.
    if (path == "/deep")
        return {200, "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}"};
    // Two megabytes of valid JSON against the 64 KB limit set by the tests: only the size is
    // wrong.
    if (path == "/huge") return {200, "{\"pad\": \"" + std::string(2 * 1024 * 1024, 'x') + "\"}"};
    if (path == "/moved") return {302, "", "Location: /good\r\n"};
    // Redirects to itself without end, so the fetch can finish only by giving up on redirects.
    if (path == "/loop") return {302, "", "Location: /loop\r\n"};
    // A plain file path is accepted as a source, but a server must not be able to send the fetch
    // to a local file, so this redirect has to fail.
    if (path == "/to-file") return {302, "", "Location: file:///etc/passwd\r\n"};
    return {404, "{}"};
}

// The limits are chosen against the answers: 400 ms is shorter than the slow answer, 3 redirects
// are enough for /moved but not for /loop, and 64 KB is less than both oversized bodies.
RemoteFetchRequest Request(std::string source) {
    RemoteFetchRequest request;
    request.source = std::move(source);
    request.timeoutMs = 400;
    request.maxRedirects = 3;
    request.maxBytes = 64 * 1024;
    return request;
}

TEST(RemoteConfigFetch, GoodValuesOverHttpAndThroughARedirect) {
    LoopbackHttpServer server(Serve);
    for (const char* path : {"/good", "/moved"}) {
        const RemoteFetchResult result = RemoteConfigFetcher::FetchNow(Request(server.Url(path)));
        // An assertion and not an expectation, because the values below are read on the strength
        // of a successful fetch.
        ASSERT_TRUE(result.ok) << path << ": " << result.error;
        EXPECT_EQ(result.values["tutorial_mode"], 0) << path;
        EXPECT_EQ(result.values["ui_theme_christmas"], true) << path;
    }
}

TEST(RemoteConfigFetch, EveryBadAnswerFailsWithAReason) {
    LoopbackHttpServer server(Serve);
    struct Case {
        const char* path;
        const char* reason;  // part of the error text
    };
    const Case cases[] = {
        {"/slow", "within 400 ms"},
        {"/error", "HTTP status 500"},
        {"/truncated", ""},
        {"/not-json", "not JSON"},
        {"/array", "not a JSON object"},
        {"/deep", "nested deeper"},
        {"/huge", "larger than"},
        {"/loop", ""},
        {"/to-file", ""},
        {"/missing", "HTTP status 404"},
    };
    // The cases share one server, so each also shows that it still answers after the bad exchange
    // before it.
    for (const Case& c : cases) {
        const RemoteFetchResult result = RemoteConfigFetcher::FetchNow(Request(server.Url(c.path)));
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_FALSE(result.error.empty()) << c.path;
        // An empty reason is found at position 0 of any text, so for /truncated, /loop and
        // /to-file this line passes whatever the wording, and the check above is the one that
        // demands an error text.
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.path << ": " << result.error;
        EXPECT_TRUE(result.values.empty()) << c.path;
    }
}

TEST(RemoteConfigFetch, FilesOfflineAndNoSource) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("sweetduo-fetch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the fetch reads it.
    std::ofstream(dir / "good.json") << R"({"rating_popup": false})";
    // 71,680 spaces and two braces make 71,682 bytes, over the limit of 65,536. Leading spaces are
    // legal in JSON, so only the length can be the reason for the refusal.
    std::ofstream(dir / "big.json") << std::string(70 * 1024, ' ') << "{}";

    RemoteFetchResult good = RemoteConfigFetcher::FetchNow(Request((dir / "good.json").string()));
    ASSERT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.values["rating_popup"], false);
    EXPECT_NE(
        RemoteConfigFetcher::FetchNow(Request((dir / "big.json").string())).error.find("larger"),
        std::string::npos);
    EXPECT_NE(RemoteConfigFetcher::FetchNow(Request((dir / "none.json").string()))
                  .error.find("cannot read"),
              std::string::npos);
    // The source is the file that was just read without trouble, so the error can come only from
    // the offline switch.
    RemoteFetchRequest offline = Request((dir / "good.json").string());
    offline.offline = true;
    EXPECT_EQ(RemoteConfigFetcher::FetchNow(offline).error, "offline");
    EXPECT_FALSE(RemoteConfigFetcher::FetchNow(Request("")).ok);
    std::filesystem::remove_all(dir);
}

// A hundred brackets inside a string value add no depth, while forty real arrays inside the object
// make 41 levels and are refused. A counter that ignored quotes would reject the first document as
// well.
TEST(RemoteConfigDocument, DepthIsCountedOutsideStrings) {
    std::string error;
    EXPECT_TRUE(QuillmereSDK::RemoteConfigDocument::Parse(
        "{\"k\": \"" + std::string(100, '[') + "\"}", error))
        << error;
    EXPECT_FALSE(QuillmereSDK::RemoteConfigDocument::Parse(
        "{\"k\":" + std::string(40, '[') + std::string(40, ']') + "}", error));
}

// The start-up with the server answering in each of its ways: the values are stored only when
// they came whole and of the right kinds, every failure leaves one clear line in the log, and
// the start-up always goes on to set IsDoneRemote.
struct StartupCase {
    const char* path;
    const char* line;  // the one line the answer leaves; "" for good values
};

class RemoteStartup : public ::testing::TestWithParam<StartupCase> {};

TEST_P(RemoteStartup, BadAnswersLeaveTheStoredValuesAndTheStartUpGoesOn) {
    const std::string path = GetParam().path;
    const std::string line = GetParam().line;
    LoopbackHttpServer server(Serve);
    testing_support::GameWorld game;
    game.Content().CopyTables();
    game.Start();
    // A value of an earlier run, which every bad answer must leave in force.
    game.Prefs().SetInt("tutorial_mode", 7);
    // A second earlier value, for a key that no answer of the server contains. It tells apart a
    // run that wrote the in-code default, 1, from one that wrote nothing and left 3.
    game.Prefs().SetInt("draw_theme", 3);
    auto* settings = QuillmereSDK::ServiceSettings::Get();
    // The source and limits are set before Build, so the first fetch of the start-up already uses
    // them.
    settings->remoteConfigSource = server.Url(path);
    settings->fetchTimeoutMs = 300;
    settings->fetchMaxBytes = 64 * 1024;
    QuillmereSDK::ServicesLayout::Build(nullptr);

    // The limit is in real time because the server and the transfer run in real time. A start-up
    // that hangs fails the assertion below instead of blocking the test run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int frames = 0;
    while (!QuillmereSDK::CloudServiceManager::IsDoneRemote() &&
           std::chrono::steady_clock::now() < giveUp) {
        game.World().Frames(1);
        ++frames;
        // Waits up to a millisecond for an answer to be posted, which gives the transfer time
        // without spinning, and then goes on with the next frame.
        game.Engine().WaitForPosted(std::chrono::steady_clock::now() +
                                    std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(QuillmereSDK::CloudServiceManager::IsDoneRemote()) << path;
    const bool good = line.empty();
    // The three possible values differ: 0 was fetched, 7 was stored earlier, and the declared
    // default is 1. A bad answer that wiped the stored value would therefore show up as 1.
    EXPECT_EQ(QuillmereSDK::QM_Data::GetIntData("tutorial_mode"), good ? 0 : 7) << path;
    EXPECT_EQ(QuillmereSDK::QM_Data::GetBoolData("ui_theme_christmas"), good) << path;
    EXPECT_FALSE(game.Prefs().HasKey("list_tab_show")) << "the declared default stays in force";
    // An answer, even one of wrong kinds, brings the service's in-code default; a failed fetch
    // writes nothing.
    const bool fetched = line.rfind("Fetch failed", 0) != 0;
    EXPECT_EQ(game.Prefs().GetInt("draw_theme", -1), fetched ? 1 : 3) << path;
    if (!good) {
        // At least one and not exactly one, because /wrong-types holds two values of the wrong
        // kind.
        EXPECT_GE(game.Logs().Count(line), 1u) << path;
    }
    // The start-up sends two requests, yet a failure must be logged once and not once per request.
    EXPECT_EQ(game.Logs().Count("Fetch failed ("), line.rfind("Fetch failed", 0) == 0 ? 1u : 0u)
        << path;
    if (path == "/slow") {
        EXPECT_GT(frames, 5) << "frames went on while the answer was held";
    } else {  // a held answer may keep the second request in the queue
        EXPECT_EQ(server.Requests(), 2) << "the first fetch and the copy step's fetch";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteStartup,
    ::testing::Values(StartupCase{"/good", ""},
                      StartupCase{"/slow", "Fetch failed (no complete answer within 300 ms)"},
                      StartupCase{"/error", "Fetch failed (HTTP status 500)"},
                      StartupCase{"/truncated", "Fetch failed ("},
                      StartupCase{"/not-json", "Fetch failed (not JSON)"},
                      StartupCase{"/array", "Fetch failed (not a JSON object of key to value)"},
                      StartupCase{"/wrong-types", "is not of its declared type"},
                      StartupCase{"/huge", "Fetch failed (the answer is larger than"}),
    [](const auto& info) {
        // Skips the leading slash and drops the hyphens, because GoogleTest allows only letters,
        // digits and underscores in these names: "/not-json" becomes "notjson".
        std::string name = info.param.path + 1;
        std::erase(name, '-');
        return name;
    });

// Leaving the run while a fetch is held (a server that takes the connection and never answers,
// a time-out far away) cancels the transfer: the run ends at once instead of waiting it out.
TEST(RemoteConfigFetch, EndingTheRunCancelsAHeldFetch) {
    LoopbackHttpServer server([](const std::string&) { return Answer{200, "{}", "", 600000}; });
    {
        // The inner block destroys the game while the server is still alive and holding its
        // answer. Neither the answer nor the time-out comes within ten minutes, so a quick end
        // proves the cancel.
        testing_support::GameWorld game;
        game.Content().CopyTables();
        game.Start();
        auto* settings = QuillmereSDK::ServiceSettings::Get();
        settings->remoteConfigSource = server.Url("/held");
        settings->fetchTimeoutMs = 600000;
        QuillmereSDK::ServicesLayout::Build(nullptr);
        game.World().Frames(10);
        // Makes sure a transfer really is open when the block ends; without it the test could pass
        // with nothing to cancel.
        EXPECT_EQ(RemoteConfigFetcher::Get()->Outstanding(), 1);
        EXPECT_FALSE(QuillmereSDK::CloudServiceManager::IsDoneRemote());
    }
}

}  // namespace
