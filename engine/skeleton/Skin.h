#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/skeleton/RegionAttachment.h"

namespace engine {

// A named set of attachments keyed by (slot index, interned attachment name). Entries are kept
// sorted by key in one flat vector, so adding a skin is a merge and a lookup a binary search;
// attachments themselves belong to the SkeletonData and are only pointed at, which keeps
// composing a combined skin from dozens of item skins cheap.
class Skin {
  public:
    struct Entry {
        std::uint64_t key;
        const RegionAttachment* attachment;

        int SlotIndex() const { return static_cast<int>(key >> 32); }
        int NameId() const { return static_cast<int>(key & 0xffffffffu); }
    };

    Skin() = default;
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Puts an attachment under (slot, name), replacing what was there; a null attachment removes
    // the entry. Negative indices are ignored.
    void SetAttachment(int slotIndex, int nameId, const RegionAttachment* attachment);
    const RegionAttachment* GetAttachment(int slotIndex, int nameId) const;

    // Copies every entry of other into this skin; for the same slot and name, other's wins.
    void AddSkin(const Skin& other);

    // Empties the skin but keeps its storage, so a reused combined skin does not allocate.
    void Clear() { _entries.clear(); }
    void Reserve(size_t count) { _entries.reserve(count); }
    // Replaces the content with other's, reusing this skin's storage.
    void CopyFrom(const Skin& other);

    std::span<const Entry> Entries() const { return _entries; }
    size_t Size() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }

    static std::uint64_t Key(int slotIndex, int nameId) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(slotIndex)) << 32) |
               static_cast<std::uint32_t>(nameId);
    }

  private:
    std::string _name;
    std::vector<Entry> _entries;  // sorted by key, keys unique
};

}  // namespace engine
