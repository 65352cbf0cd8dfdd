#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The one listener list of the engine and the game: a button's onClick, a scroll view's
// onValueChanged, an animation's events, the game's notifications.
//
//   Connection c = button->onClick.Connect([this] { Close(); });  // until c goes or Disconnect
//   button->onClick.Add([popup] { popup->OnClickClose(); });      // for the signal's whole life
//   button->onClick.Emit();
//
// Handlers run in the order they were connected, on the main thread. While an Emit runs:
// - a handler connected meanwhile is not called by that Emit; the next Emit calls it;
// - a handler disconnected meanwhile (itself, or one later in the order) is not called again,
//   not even by the Emit under way; disconnecting never destroys the handler that is running;
// - Emit may be called again from a handler: the nested Emit calls every handler connected at
//   that moment, to the end, before the outer one goes on with its own rest. Nothing limits the
//   depth, so a handler that re-emits must have its own way to stop;
// - the signal may be destroyed (its button destroyed by its own click): the Emit under way
//   calls nobody else and returns safely.
// A Connection may outlive its signal: it then reads as disconnected, and disconnecting it
// does nothing. An empty handler is not connected.
class Connection;

namespace detail {

// What a Connection needs of its signal, whatever the signal's arguments.
class SignalSlots {
  public:
    virtual ~SignalSlots() = default;
    virtual void Disconnect(uint64_t id) = 0;
    virtual bool IsConnected(uint64_t id) const = 0;
};

}  // namespace detail

// A handler's place in a signal. Move-only; disconnects the handler when destroyed or
// assigned over, so a component that keeps its Connection as a member is never called after
// it is gone.
class Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalSlots> slots, uint64_t id)
        : _slots(std::move(slots)), _id(id) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : _slots(std::move(other._slots)), _id(std::exchange(other._id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slots = std::move(other._slots);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto slots = _slots.lock()) {
            slots->Disconnect(_id);
        }
        _slots.reset();
        _id = 0;
    }
    bool Connected() const {
        const auto slots = _slots.lock();
        return slots && slots->IsConnected(_id);
    }

  private:
    std::weak_ptr<detail::SignalSlots> _slots;
    uint64_t _id = 0;
};

template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    // Connections follow the handlers to the signal they were moved into.
    Signal(Signal&& other) noexcept : _slots(std::move(other._slots)) {}
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) {
            Close();
            _slots = std::move(other._slots);
        }
        return *this;
    }
    ~Signal() { Close(); }

    [[nodiscard]] Connection Connect(Handler handler) {
        const uint64_t id = Append(std::move(handler));
        return id == 0 ? Connection() : Connection(_slots, id);
    }
    // For a handler that lives at least as long as the signal: a button wired to the screen it
    // belongs to by that screen's own layout.
    void Add(Handler handler) { Append(std::move(handler)); }
    void DisconnectAll() {
        if (_slots) {
            _slots->DisconnectAll();
        }
    }

    size_t Count() const { return _slots ? _slots->ConnectedCount() : 0; }
    bool Empty() const { return Count() == 0; }

    void Emit(Args... args) const {
        if (!_slots) {
            return;
        }
        const std::shared_ptr<Slots> slots = _slots;  // a handler may destroy the signal
        const EmitScope scope(*slots);
        const size_t count = slots->entries.size();
        for (size_t i = 0; i < count && !slots->closed; ++i) {
            Slot& slot = *slots->entries[i];  // stays put: nothing is erased while emitting
            if (slot.connected) {
                slot.handler(args...);
            }
        }
    }

  private:
    struct Slot {
        uint64_t id = 0;
        Handler handler;
        bool connected = true;
    };

    class Slots final : public detail::SignalSlots {
      public:
        std::vector<std::unique_ptr<Slot>> entries;
        uint64_t lastId = 0;
        int emitting = 0;
        bool closed = false;

        void Disconnect(uint64_t id) override {
            for (auto& slot : entries) {
                if (slot->id == id) {
                    slot->connected = false;
                }
            }
            Prune();
        }
        bool IsConnected(uint64_t id) const override {
            for (const auto& slot : entries) {
                if (slot->id == id) {
                    return slot->connected;
                }
            }
            return false;
        }
        void DisconnectAll() {
            for (auto& slot : entries) {
                slot->connected = false;
            }
            Prune();
        }
        size_t ConnectedCount() const {
            size_t count = 0;
            for (const auto& slot : entries) {
                count += slot->connected ? 1 : 0;
            }
            return count;
        }
        // Drops disconnected handlers once no Emit runs. They are destroyed after the list is
        // whole again: a handler's captures may disconnect others when they go.
        void Prune() {
            if (emitting > 0) {
                return;
            }
            std::vector<std::unique_ptr<Slot>> dropped;
            for (auto& slot : entries) {
                if (!slot->connected) {
                    dropped.push_back(std::move(slot));
                }
            }
            if (!dropped.empty()) {
                std::erase(entries, nullptr);
            }
        }
    };

    struct EmitScope {
        explicit EmitScope(Slots& s) : slots(s) { ++slots.emitting; }
        EmitScope(const EmitScope&) = delete;
        EmitScope& operator=(const EmitScope&) = delete;
        ~EmitScope() {
            --slots.emitting;
            slots.Prune();
        }
        Slots& slots;
    };

    uint64_t Append(Handler handler) {
        if (!handler) {
            return 0;
        }
        if (!_slots) {
            _slots = std::make_shared<Slots>();  // a signal nobody connects to allocates nothing
        }
        auto slot = std::make_unique<Slot>();
        slot->id = ++_slots->lastId;
        slot->handler = std::move(handler);
        _slots->entries.push_back(std::move(slot));
        return _slots->lastId;
    }
    void Close() {
        if (_slots) {
            _slots->closed = true;
            _slots->DisconnectAll();
            _slots.reset();
        }
    }

    std::shared_ptr<Slots> _slots;
};

}  // namespace engine
