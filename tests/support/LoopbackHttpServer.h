#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A small HTTP/1.1 server on 127.0.0.1 for tests of code that fetches over the network. Each
// connection gets one answer from the handler, chosen by the request path; the server closes
// the connection after it. Runs on its own thread from construction to destruction.
class LoopbackHttpServer {
  public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string extraHeaders;  // full lines, each ending in "\r\n"
        int delayMs = 0;           // before anything is sent
        long declaredLength = -1;  // Content-Length to announce; -1: the body's own length
    };
    using Handler = std::function<Answer(const std::string& path)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path) const;
    int Requests() const { return _requests.load(); }

  private:
    void Serve();
    void Respond(int client);

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    // Wakes the answers held back when the server stops.
    std::mutex _stopMutex;
    std::condition_variable _stopping;
    std::atomic<int> _requests{0};
    std::thread _thread;
    std::vector<std::thread> _connections;
};

}  // namespace testing_support
