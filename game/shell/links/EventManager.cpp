#include "game/shell/links/EventManager.h"

#include "game/data/DataLinks.h"

void EventManager::Awake() {
    if (DataLinks* links = DataLinks::Get()) {
        // Found again at each write rather than captured: the hub may be gone by then.
        links->gemChanged = [] {
            if (EventManager* events = EventManager::Instance()) {
                events->UpdateGem();
            }
        };
    }
}

void EventManager::Callback::Add(engine::Component* owner, std::function<void()> fn) {
    if (!fn) {
        return;
    }
    Entry entry;
    entry.owned = owner != nullptr;
    entry.owner = owner;
    entry.fn = std::move(fn);
    _entries.push_back(std::move(entry));
}

void EventManager::Callback::Invoke() {
    // A subscriber may subscribe others while being called: walk a copy of the list as it was.
    const std::vector<Entry> entries = _entries;
    for (const Entry& entry : entries) {
        if (entry.owned && !entry.owner.Get()) {
            continue;
        }
        entry.fn();
    }
}
