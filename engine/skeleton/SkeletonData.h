#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/AtlasPage.h"
#include "engine/skeleton/AtlasRegion.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonBounds.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"
#include "engine/skeleton/TransparentStringHash.h"

namespace engine {

// Everything loaded from one skeleton file: bones, slots in draw order, skins, animations and
// the atlas. Immutable once loaded and shared (std::shared_ptr) by every skeleton instance and
// animation state built from it. Attachment names are interned to small integers at load time
// so that skins and animations work on integers, not strings.
class SkeletonData {
  public:
    // Parses skeleton JSON. Problems are logged with sourceName; bad entries are skipped. Only
    // text that is not a JSON object at all yields null.
    static std::shared_ptr<SkeletonData> LoadFromJson(std::string_view text,
                                                      std::string_view sourceName);
    // Reads the file, then as LoadFromJson; atlas pages are looked up beside it. Null (logged)
    // when the file cannot be read or parsed.
    static std::shared_ptr<SkeletonData> LoadFromFile(const std::filesystem::path& path);
    // A skeleton with nothing in it, for instances whose data failed to load.
    static std::shared_ptr<SkeletonData> Empty();

    const std::string& Name() const { return _name; }
    const SkeletonBounds& Bounds() const { return _bounds; }
    const std::filesystem::path& Directory() const { return _directory; }

    std::span<const BoneData> Bones() const { return _bones; }
    std::span<const SlotData> Slots() const { return _slots; }
    std::span<const AtlasPage> Pages() const { return _pages; }
    std::span<const AtlasRegion> Regions() const { return _regions; }

    int FindBoneIndex(std::string_view name) const;    // -1 when absent
    int FindSlotIndex(std::string_view name) const;    // -1 when absent
    int FindRegionIndex(std::string_view name) const;  // -1 when absent

    // Exact, case-sensitive name; null when absent. Does not allocate.
    const Skin* FindSkin(std::string_view name) const;
    // The skin named "default" (empty when the file has none); slots fall back to it.
    const Skin& DefaultSkin() const { return *_defaultSkin; }
    // Every skin, in ascending name order.
    const std::vector<const Skin*>& Skins() const { return _skinList; }

    const Animation* FindAnimation(std::string_view name) const;  // null when absent
    const std::vector<const Animation*>& Animations() const { return _animationList; }

    // Interned attachment names: -1 when the name appears nowhere in the file.
    int FindAttachmentNameId(std::string_view name) const;
    // The name of an id, or "" for an id that is out of range.
    std::string_view AttachmentName(int nameId) const;
    size_t AttachmentNameCount() const { return _attachmentNames.size(); }

  private:
    friend class SkeletonJson;
    template <typename T>
    using NameMap = std::unordered_map<std::string, T, TransparentStringHash, std::equal_to<>>;

    SkeletonData();
    static int FindIn(const NameMap<int>& map, std::string_view name);

    std::string _name;
    SkeletonBounds _bounds;
    std::filesystem::path _directory;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
    NameMap<int> _boneIndex;
    NameMap<int> _slotIndex;
    NameMap<int> _regionIndex;
    std::deque<RegionAttachment> _attachments;  // deque: skins keep pointers into it
    NameMap<Skin> _skins;                       // node-based: FindSkin's pointers stay valid
    const Skin* _defaultSkin = nullptr;
    std::vector<const Skin*> _skinList;
    NameMap<Animation> _animations;
    std::vector<const Animation*> _animationList;
    std::vector<std::string> _attachmentNames;
    NameMap<int> _attachmentNameIds;
};

}  // namespace engine
