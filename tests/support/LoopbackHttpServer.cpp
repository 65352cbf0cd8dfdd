/*
 * Answers HTTP requests on a loopback socket with whatever a test's handler returns for the path.
 * The constructor opens the listener and starts the accept loop, which gives each client a thread
 * of its own to read the headers, call the handler, wait out the delay and send the answer.
 * Handlers can therefore run at the same time, and state they share needs its own locking.
 * Destruction sets the stop flag and wakes delayed answers before it joins the threads.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {
namespace {

// One send may take only part of the data, so the loop resumes after the bytes already sent.
// MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE.
void SendAll(int socket, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;  // the client went away (a capped or timed-out fetch)
        }
        sent += static_cast<size_t>(n);
    }
}

std::string Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : _handler(std::move(handler)) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listener < 0) throw std::runtime_error("no socket");
    const int yes = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    // A constructor that throws gets no destructor call, so the failure branch has to close the
    // socket itself.
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 16) != 0) {
        ::close(_listener);
        throw std::runtime_error("cannot listen on the loopback address");
    }
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Setting the flag under the mutex keeps a waiter from missing the wake-up between testing
        // the flag and falling asleep.
        std::lock_guard<std::mutex> lock(_stopMutex);
        _stop = true;
    }
    _stopping.notify_all();
    // Only the accept thread adds to _connections, so the vector stops changing once that thread
    // is joined.
    _thread.join();
    for (std::thread& connection : _connections) connection.join();
    ::close(_listener);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackHttpServer::Serve() {
    while (!_stop) {
        pollfd waiting{_listener, POLLIN, 0};
        // The 50 ms limit brings the loop back to _stop even when no client connects.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept(_listener, nullptr, nullptr);
        if (client < 0) continue;
        // Each connection on its own thread: an answer held back must not hold up the next.
        _connections.emplace_back([this, client] {
            Respond(client);
            ::close(client);
        });
    }
}

void LoopbackHttpServer::Respond(int client) {
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, 1000) <= 0) return;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    ++_requests;
    // For "GET /a HTTP/1.1" pathStart is 4 and the next space is at 6, which leaves "/a".
    const size_t pathStart = request.find(' ') + 1;
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
    const LoopbackHttpServer::Answer answer = _handler(path);
    // Holds the answer back, unless the server stops meanwhile.
    {
        std::unique_lock<std::mutex> lock(_stopMutex);
        _stopping.wait_for(lock, std::chrono::milliseconds(answer.delayMs),
                           [this] { return _stop.load(); });
    }
    // A 5-byte body with declaredLength 100 announces 100 bytes, sends 5 and closes, so the client
    // sees a transfer cut short.
    const long length =
        answer.declaredLength >= 0 ? answer.declaredLength : static_cast<long>(answer.body.size());
    SendAll(client,
            "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
                "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) +
                "\r\nConnection: close\r\n" + answer.extraHeaders + "\r\n" + answer.body);
}

}  // namespace testing_support
