#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

// The game-wide notifications without arguments: the diamond balance changed, items were
// unlocked. Subscribers add themselves to the fields on their first frame and stay for the run.
class EventManager : public Singleton<EventManager> {
  public:
    // A multicast callback. A subscriber added with its component is skipped once that
    // component is gone, so a destroyed screen is never called back.
    class Callback {
      public:
        Callback& operator+=(std::function<void()> fn) {
            Add(nullptr, std::move(fn));
            return *this;
        }
        void Add(engine::Component* owner, std::function<void()> fn);
        void Invoke();
        bool Empty() const { return _entries.empty(); }
        size_t Count() const { return _entries.size(); }

      private:
        struct Entry {
            bool owned = false;
            engine::Ref<engine::Component> owner;
            std::function<void()> fn;
        };
        std::vector<Entry> _entries;
    };

    // Raised through UpdateGem by every write of the diamond balance.
    Callback _updateGem;
    // Raised after the gift popup unlocked items.
    Callback updateItem;

    // Links the player data's diamond writes to UpdateGem (DataLinks.gemChanged).
    void Awake() override;

    void UpdateGem() { _updateGem.Invoke(); }
    void UpdateItem() { updateItem.Invoke(); }
};
