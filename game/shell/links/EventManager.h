#pragma once
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"

// The game-wide notifications without arguments: the diamond balance changed, items were
// unlocked. Subscribers connect on their first frame and keep the Connection as a member, so a
// destroyed screen is never called back.
class EventManager : public Singleton<EventManager> {
  public:
    // Raised through UpdateGem by every write of the diamond balance.
    engine::Signal<> _updateGem;
    // Raised after the gift popup unlocked items.
    engine::Signal<> updateItem;

    // Links the player data's diamond writes to UpdateGem (DataLinks.gemChanged).
    void Awake() override;

    void UpdateGem() { _updateGem.Emit(); }
    void UpdateItem() { updateItem.Emit(); }
};
