/*
 * Loads skeleton data and answers lookups by name or id. Both loaders and the empty skeleton go
 * through SkeletonJson::Read and differ in the text, source name and directory they hand it. The
 * lookups only read the finished tables, reporting a miss as -1, null or an empty view.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

SkeletonData::SkeletonData() = default;

std::shared_ptr<SkeletonData> SkeletonData::LoadFromJson(std::string_view text,
                                                         std::string_view sourceName) {
    // The empty directory marks data that did not come from a file; SkeletonGraphic checks for it
    // before it reads atlas pages from disk.
    return SkeletonJson::Read(text, sourceName, {});
}

std::shared_ptr<SkeletonData> SkeletonData::LoadFromFile(const std::filesystem::path& path) {
    std::string text;
    if (!ReadFile(path, text)) {
        Log::Error("Skeleton file '" + path.string() + "' cannot be opened.");
        return nullptr;
    }
    return SkeletonJson::Read(text, path.string(), path.parent_path());
}

std::shared_ptr<SkeletonData> SkeletonData::Empty() {
    return SkeletonJson::Read("{}", "empty", {});
}

// The map's transparent hash and comparison let find take the view directly, without building a
// std::string.
int SkeletonData::FindIn(const NameMap<int>& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? -1 : it->second;
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    return FindIn(_boneIndex, name);
}
int SkeletonData::FindSlotIndex(std::string_view name) const {
    return FindIn(_slotIndex, name);
}
int SkeletonData::FindRegionIndex(std::string_view name) const {
    return FindIn(_regionIndex, name);
}
int SkeletonData::FindAttachmentNameId(std::string_view name) const {
    return FindIn(_attachmentNameIds, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    auto it = _skins.find(name);
    return it == _skins.end() ? nullptr : &it->second;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : &it->second;
}

std::string_view SkeletonData::AttachmentName(int nameId) const {
    // The sign is tested before the cast, since a negative id would turn into a huge size_t.
    if (nameId < 0 || static_cast<size_t>(nameId) >= _attachmentNames.size()) {
        return {};
    }
    return _attachmentNames[static_cast<size_t>(nameId)];
}

}  // namespace engine
