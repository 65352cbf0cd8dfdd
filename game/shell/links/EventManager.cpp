#include "game/shell/links/EventManager.h"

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
