#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of listeners (a button's onClick, a scroll view's onValueChanged). Listeners
// may add or remove listeners, or destroy the owner's object, while it is being invoked: the
// call works on a snapshot and skips listeners removed meanwhile.
template <class... Args>
class CallbackList {
  public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    Id AddListener(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{++_nextId, std::move(listener), true});
        _entries.push_back(entry);
        return entry->id;
    }
    void RemoveListener(Id id) {
        std::erase_if(_entries, [id](const auto& e) {
            if (e->id != id) {
                return false;
            }
            e->alive = false;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : _entries) {
            e->alive = false;
        }
        _entries.clear();
    }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    void Invoke(Args... args) const {
        if (_entries.empty()) {
            return;
        }
        const auto snapshot = _entries;
        for (const auto& e : snapshot) {
            if (e->alive && e->fn) {
                e->fn(args...);
            }
        }
    }

  private:
    struct Entry {
        Id id;
        Listener fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    Id _nextId = 0;
};

}  // namespace engine
