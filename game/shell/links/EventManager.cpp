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
