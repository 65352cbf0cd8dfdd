/*
 * Keeps a skin's attachments in one flat vector, where lookups, single edits and merges all find
 * their place with std::lower_bound on the packed key. Every method that changes the entries has
 * to leave them sorted and without duplicates, because the next search counts on it. Only pointers
 * are stored and copied, so the attachments must outlive their use here.
 */
#include "engine/skeleton/Skin.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

bool KeyLess(const Skin::Entry& entry, std::uint64_t key) {
    return entry.key < key;
}

}  // namespace

void Skin::SetAttachment(int slotIndex, int nameId, const RegionAttachment* attachment) {
    if (slotIndex < 0 || nameId < 0) {
        return;
    }
    const std::uint64_t key = Key(slotIndex, nameId);
    // This is the first entry not below key: the match if there is one, else the place where an
    // insert keeps the order.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), key, KeyLess);
    const bool found = it != _entries.end() && it->key == key;
    if (attachment == nullptr) {
        if (found) {
            _entries.erase(it);
        }
    } else if (found) {
        it->attachment = attachment;
    } else {
        _entries.insert(it, Entry{key, attachment});
    }
}

const RegionAttachment* Skin::GetAttachment(int slotIndex, int nameId) const {
    if (slotIndex < 0 || nameId < 0) {
        return nullptr;
    }
    const std::uint64_t key = Key(slotIndex, nameId);
    auto it = std::lower_bound(_entries.begin(), _entries.end(), key, KeyLess);
    return it != _entries.end() && it->key == key ? it->attachment : nullptr;
}

void Skin::CopyFrom(const Skin& other) {
    // Assigning a vector from its own range is undefined, so a self-copy stops here.
    if (this == &other) {
        return;
    }
    _name.assign(other._name);
    _entries.assign(other._entries.begin(), other._entries.end());
}

void Skin::AddSkin(const Skin& other) {
    if (this == &other || other._entries.empty()) {
        return;
    }
    if (_entries.empty()) {
        _entries.assign(other._entries.begin(), other._entries.end());
        return;
    }
    // First pass: entries already present are replaced in place; count the new ones.
    const std::ptrdiff_t oldSize = static_cast<std::ptrdiff_t>(_entries.size());
    std::ptrdiff_t added = 0;
    auto searchFrom = _entries.begin();
    const auto oldEnd = _entries.begin() + oldSize;
    for (const Entry& entry : other._entries) {
        // other is sorted too, so each search can start where the previous one ended.
        searchFrom = std::lower_bound(searchFrom, oldEnd, entry.key, KeyLess);
        if (searchFrom != oldEnd && searchFrom->key == entry.key) {
            searchFrom->attachment = entry.attachment;
        } else {
            ++added;
        }
    }
    if (added == 0) {
        return;
    }

    // Second pass: merge the new entries in from the back, so nothing is moved twice.
    _entries.resize(static_cast<size_t>(oldSize + added));
    // With keys 1, 3, 5 here and 3, 4 in other, only 4 is new: 5 moves to index 3, 4 goes to index
    // 2, and 1, 3 stay put.
    std::ptrdiff_t mine = oldSize - 1;
    std::ptrdiff_t theirs = static_cast<std::ptrdiff_t>(other._entries.size()) - 1;
    std::ptrdiff_t write = oldSize + added - 1;
    // write minus mine is the number of new entries still to place; at zero the rest already
    // stands where it belongs.
    while (theirs >= 0 && write > mine) {
        const Entry& incoming = other._entries[static_cast<size_t>(theirs)];
        if (mine >= 0 && _entries[static_cast<size_t>(mine)].key > incoming.key) {
            _entries[static_cast<size_t>(write--)] = _entries[static_cast<size_t>(mine--)];
        } else if (mine >= 0 && _entries[static_cast<size_t>(mine)].key == incoming.key) {
            --theirs;  // replaced in the first pass
        } else {
            _entries[static_cast<size_t>(write--)] = incoming;
            --theirs;
        }
    }
}

}  // namespace engine
