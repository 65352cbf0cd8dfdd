#include "game/services/RemoteConfigFetcher.h"

#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/HttpClient.h"
#include "game/services/RemoteConfigDocument.h"

namespace QuillmereSDK {
namespace {

bool IsUrl(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

bool ReadCapped(const std::string& path, size_t maxBytes, std::string& body, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // One byte more than allowed is requested, which tells a file of exactly maxBytes from a
    // longer one without reading the rest. With a limit of 10, a 10-byte file passes and a 50-byte
    // file stops at 11 and is refused.
    body.resize(maxBytes + 1);
    in.read(body.data(), static_cast<std::streamsize>(body.size()));
    body.resize(static_cast<size_t>(in.gcount()));
    if (body.size() > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    return true;
}

}  // namespace

RemoteConfigFetcher* RemoteConfigFetcher::Get() {
    return engine::SystemOf<RemoteConfigFetcher>();
}

RemoteConfigFetcher::~RemoteConfigFetcher() {
    // Set before the joins, so that a worker inside HttpGet is told to stop before this thread
    // waits for it.
    _cancel = true;
    for (std::thread& worker : _workers) {
        worker.join();
    }
}

RemoteFetchResult RemoteConfigFetcher::FetchNow(const RemoteFetchRequest& request,
                                                const std::atomic<bool>* cancel) {
    RemoteFetchResult result;
    if (request.offline) {
        result.error = "offline";
        return result;
    }
    if (request.source.empty()) {
        result.error = "no remote configuration source";
        return result;
    }
    std::string body;
    if (IsUrl(request.source)) {
        engine::HttpRequest http;
        http.url = request.source;
        http.timeoutMs = request.timeoutMs;
        http.maxRedirects = request.maxRedirects;
        http.maxBytes = request.maxBytes;
        engine::HttpResponse response = engine::HttpGet(http, cancel);
        if (!response.ok) {
            result.error = response.error;
            return result;
        }
        body = std::move(response.body);
    } else if (!ReadCapped(request.source, request.maxBytes, body, result.error)) {
        return result;
    }
    std::optional<nlohmann::json> values = RemoteConfigDocument::Parse(body, result.error);
    if (!values) {
        return result;
    }
    result.ok = true;
    result.values = std::move(*values);
    return result;
}

void RemoteConfigFetcher::Fetch(const RemoteFetchRequest& request,
                                std::function<void(RemoteFetchResult)> done) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        return;
    }
    if (request.offline || request.source.empty()) {
        // Nothing to wait for: the answer comes on the next frame without a worker, so a run
        // without network is as deterministic as the rest of the frame.
        engine->Post([result = FetchNow(request), done = std::move(done)]() mutable {
            if (done) {
                done(std::move(result));
            }
        });
        return;
    }
    ++_outstanding;
    // The engine outlives this system's workers: its destructor clears the systems, and ours
    // joins them, before anything a posted call could touch is gone.
    _workers.emplace_back([this, engine, request, done = std::move(done)]() mutable {
        RemoteFetchResult result = FetchNow(request, &_cancel);
        auto shared = std::make_shared<RemoteFetchResult>(std::move(result));
        engine->Post([shared, done = std::move(done)] {
            if (done) {
                done(std::move(*shared));
            }
        });
        // Counted down once the answer is queued, so a caller that sees none outstanding
        // knows every answer arrives by the next frame.
        --_outstanding;
    });
}

}  // namespace QuillmereSDK
