#pragma once
#include <atomic>
#include <string>

namespace engine {

// One bounded HTTP(S) GET. Blocking: call it from a worker thread, never from the frame.
struct HttpRequest {
    std::string url;
    long timeoutMs = 5000;         // the whole transfer, connection included
    long connectTimeoutMs = 3000;  // within timeoutMs
    long maxRedirects = 3;
    size_t maxBytes = size_t{256} * 1024;  // a larger body ends the transfer as a failure
};

struct HttpResponse {
    bool ok = false;  // a complete body with a 2xx status
    long status = 0;  // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;  // why not ok, in words fit for the log
};

// Only http:// and https:// URLs are fetched; certificates are verified. `cancel`, when given,
// is polled during the transfer so that a shutting-down game does not wait out the time-out.
HttpResponse HttpGet(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);

}  // namespace engine
