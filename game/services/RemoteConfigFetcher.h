#pragma once
#include <atomic>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace QuillmereSDK {

// What one fetch of the remote configuration brought.
struct RemoteFetchResult {
    bool ok = false;
    nlohmann::json values = nlohmann::json::object();  // the served object when ok
    std::string error;                                 // why not, for the log
};

// What to fetch and within which bounds.
struct RemoteFetchRequest {
    std::string source;  // a file path or an http(s):// URL; empty: no source
    bool offline = false;
    long timeoutMs = 5000;
    long maxRedirects = 3;
    size_t maxBytes = size_t{256} * 1024;
};

// Fetches the remote configuration document off the main thread: a worker thread reads the
// file or makes the HTTP request, checks the document, and posts the result to the main
// thread (Engine::Post), where the continuation runs at the start of a frame. No frame ever
// waits for it. One per run (engine); leaving the run cancels and joins the workers.
class RemoteConfigFetcher final : public engine::EngineSystem {
  public:
    // The current engine's fetcher, installed by the run's set-up; null before that.
    static RemoteConfigFetcher* Get();
    ~RemoteConfigFetcher() override;

    void Fetch(const RemoteFetchRequest& request, std::function<void(RemoteFetchResult)> done);
    // Fetches still on a worker; an answer already queued for the main thread is not counted.
    int Outstanding() const { return _outstanding.load(); }

    // The blocking fetch a worker runs.
    static RemoteFetchResult FetchNow(const RemoteFetchRequest& request,
                                      const std::atomic<bool>* cancel = nullptr);

    void OnFrame(engine::Engine&, engine::FramePhase) override {}

  private:
    std::vector<std::thread> _workers;
    std::atomic<bool> _cancel{false};
    std::atomic<int> _outstanding{0};
};

}  // namespace QuillmereSDK
