// The outside services must never hold up a frame: the frame logic of the loading screen while
// its remote configuration fetch is outstanding (a loopback server that accepts the connection
// and never answers), and the cost of one event line appended to the events file.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/data/Configs.h"
#include "game/data/GameContext.h"
#include "game/dressing/startup/GameScenes.h"
#include "game/services/CloudServiceManager.h"
#include "game/services/JsonLinesEventService.h"
#include "game/services/RemoteConfigFetcher.h"
#include "game/services/ServiceContext.h"
#include "game/services/ServiceSettings.h"

namespace {

namespace fs = std::filesystem;

// A listening socket on the loopback address that never accepts: the kernel completes the
// connection, the request is sent, and no answer ever comes.
struct SilentServer {
    int socket = -1;
    int port = 0;
    SilentServer() {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket, 8);
        socklen_t length = sizeof address;
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket); }
};

void BM_FrameWhileRemoteFetchIsOutstanding(benchmark::State& state) {
    engine::Log::ClearSinks();
    SilentServer server;
    const fs::path dataDir = fs::temp_directory_path() / "sweetduo-bench-services";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    {
        auto renderer = engine::SdlRenderer::CreateHeadless(540, 960);
        auto e = std::make_unique<engine::Engine>();
        engine::AppInfo info;
        info.dataDir = dataDir;
        info.contentDir = SWEET_CONTENT_DIR;
        e->AddSystem(engine::MakeDesktopPlatform(info, true));
        e->AddSystem(std::make_unique<engine::Resources>(SWEET_CONTENT_DIR, *renderer));
        QuillmereSDK::ServiceContext::Install(*e, dataDir);
        engine::AudioSystem::Install(*e,
                                     std::make_shared<engine::NullAudioDevice>(SWEET_CONTENT_DIR));
        e->AddSystem(std::make_unique<engine::EventSystem>());
        auto* settings = QuillmereSDK::ServiceSettings::Get();
        settings->remoteConfigSource =
            "http://127.0.0.1:" + std::to_string(server.port) + "/values.json";
        settings->fetchTimeoutMs = 600000;  // held for the whole measurement
        // The game as the executable starts it: the loading scene builds the services.
        game::RegisterScenes(*e);
        e->Scenes().LoadScene(static_cast<int>(Configs::SCENE_INDEX::LOAD));
        for (int i = 0; i < 30; ++i) {
            e->Tick(1.0f / 60.0f);
        }
        if (QuillmereSDK::RemoteConfigFetcher::Get()->Outstanding() == 0) {
            state.SkipWithError("the fetch is not outstanding");
        }
        for (auto _ : state) {
            e->Tick(1.0f / 60.0f);
        }
        if (QuillmereSDK::CloudServiceManager::IsDoneRemote()) {
            state.SkipWithError("the fetch ended during the measurement");
        }
        state.counters["outstanding"] =
            static_cast<double>(QuillmereSDK::RemoteConfigFetcher::Get()->Outstanding());
        // Leaving the run cancels the held fetch and joins its worker.
        e.reset();
        renderer.reset();
    }
    fs::remove_all(dataDir);
}
// Ten seconds of the loading screen while the answer is held.
BENCHMARK(BM_FrameWhileRemoteFetchIsOutstanding)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_AppendOneEventLine(benchmark::State& state) {
    engine::Log::ClearSinks();
    const fs::path path = fs::temp_directory_path() / "sweetduo-bench-events.jsonl";
    QuillmereSDK::JsonLinesEventService events(path);
    const std::vector<QuillmereSDK::AnalyticsParameter> parameters = {
        {"ad_platform", "SweetDuoLocalMediation"},
        {"ad_source", "SweetDuoSponsors"},
        {"ad_unit_name", "sweetduo-rewarded-android"},
        {"ad_format", "REWARDED"},
        {"value", 0.0125},
        {"currency", "USD"},
    };
    for (auto _ : state) {
        events.LogAnalyticsEvent("ad_impression", parameters);
    }
    fs::remove(path);
}
BENCHMARK(BM_AppendOneEventLine)->Unit(benchmark::kMicrosecond);

}  // namespace
