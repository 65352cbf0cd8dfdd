#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace QuillmereSDK {

// A static event of the services: handlers subscribe and unsubscribe by the id they got;
// raising calls them in subscription order. A handler may unsubscribe itself while raised.
template <class... Args>
class ServiceEvent {
  public:
    using Handler = std::function<void(Args...)>;

    uint64_t Subscribe(Handler handler) {
        _handlers.push_back({++_lastId, std::move(handler)});
        return _lastId;
    }
    void Unsubscribe(uint64_t id) {
        for (auto& entry : _handlers) {
            if (entry.id == id) {
                entry.handler = nullptr;
            }
        }
    }
    bool HasSubscribers() const {
        for (const auto& entry : _handlers) {
            if (entry.handler) {
                return true;
            }
        }
        return false;
    }
    void Raise(Args... args) {
        // Handlers subscribed while raising wait for the next raise.
        const size_t count = _handlers.size();
        for (size_t i = 0; i < count; ++i) {
            if (Handler handler = _handlers[i].handler) {
                handler(args...);
            }
        }
        std::erase_if(_handlers, [](const Entry& entry) { return !entry.handler; });
    }

  private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    uint64_t _lastId = 0;
};

}  // namespace QuillmereSDK
