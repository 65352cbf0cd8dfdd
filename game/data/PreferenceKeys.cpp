/*
 * Looks up preference entries by key in one pass over kAll, and stops the build when two entries
 * share a key.
 */
#include "game/data/PreferenceKeys.h"

namespace PreferenceKeys {
namespace {

constexpr bool KeysAreUnique() {
    for (size_t i = 0; i < kAll.size(); ++i) {
        for (size_t j = i + 1; j < kAll.size(); ++j) {
            if (kAll[i].key == kAll[j].key) return false;
        }
    }
    return true;
}
// Find returns the first match, so a duplicate would hide the later entry.
static_assert(KeysAreUnique(), "one property per preference key");

}  // namespace

const Key* Find(std::string_view key) {
    for (const Key& entry : kAll) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

}  // namespace PreferenceKeys
