#pragma once
#include <vector>

namespace engine {

// Attachment switches of one slot; a key holds until the next one (no interpolation).
struct SlotAttachmentTimeline {
    struct Key {
        float time;
        int nameId;  // interned attachment name, -1 hides the slot
    };

    int slot = 0;
    std::vector<Key> keys;  // sorted by time, never empty

    // The name of the last key at or before time; the first key's before it.
    int Sample(float time) const;
};

}  // namespace engine
