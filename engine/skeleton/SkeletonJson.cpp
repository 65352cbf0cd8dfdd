/*
 * Turns the JSON text of a skeleton into a SkeletonData, or logs an error and returns null when
 * the text as a whole is unusable. Below the root object it is lenient: a malformed element is
 * dropped or given a default, usually with a warning, and reading goes on. Names are resolved to
 * indices as elements are accepted, so an element that refers to a bone, slot, page or region not
 * accepted so far is dropped too. One short-lived reader does the work, holding the target data,
 * the source name for messages and the table that maps page numbers in the JSON to the pages kept.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/JsonLimits.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Larger values are certainly mistakes and would overflow the float arithmetic of posing.
constexpr double kMaxMagnitude = 1.0e7;
// Inclusive limit for either side of an atlas page, in the same units as the region rectangles.
constexpr int kMaxPageSize = 16384;

// Quotes inside the text are not escaped, so the result suits log messages but not text that must
// be parsed again.
std::string Quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

// Works for any element with a time member, so timeline keys and events share it. Equal
// neighbouring times count as sorted, and so does an empty list.
template <typename Key>
bool IsSortedByTime(const std::vector<Key>& keys) {
    return std::is_sorted(keys.begin(), keys.end(),
                          [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The sort must be stable: two keys or events with the same time keep the order they had in the
// JSON.
template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Page files are joined to the skeleton's folder, so they must stay inside it.
bool IsSafeRelativePath(const std::string& file) {
    if (file.empty()) {
        return false;
    }
    // The three tests are not redundant. On Windows "C:art.png" has a root name and "\art.png" a
    // root directory, yet neither is absolute, and joining either to a folder would discard part
    // or all of that folder.
    const std::filesystem::path path(file);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Compares whole path components, so a name such as "..page.png" passes, while "a/../b.png" is
    // refused even though it would end up inside the folder.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

// Fails only for the text as a whole: too deep, not JSON, not an object at the root, or an
// exception while reading. Lesser problems become warnings and still give a skeleton, so a
// non-null result may lack elements that the JSON lists.
std::shared_ptr<SkeletonData> SkeletonJson::Read(std::string_view text, std::string_view sourceName,
                                                 const std::filesystem::path& directory) {
    const std::string source(sourceName);
    Json root;
    // Has to come before the parse: it works on the raw text, so deep nesting is refused before
    // any tree is built from it.
    if (JsonLimits::TooDeep(text)) {
        Log::Error("Skeleton " + Quote(source) + " nests deeper than " +
                   std::to_string(JsonLimits::kMaxDepth) + " levels; refused.");
        return nullptr;
    }
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        Log::Error("Skeleton " + Quote(source) + " is not valid JSON: " + error.what());
        return nullptr;
    }
    if (!root.is_object()) {
        Log::Error("Skeleton " + Quote(source) + " is not a JSON object.");
        return nullptr;
    }
    std::shared_ptr<SkeletonData> data(new SkeletonData());
    data->_directory = directory;
    // The reader fills the object that data owns and keeps no ownership itself, so the
    // SkeletonData must outlive it. It also carries state from one section to the next, which is
    // why each call to Read makes a new one.
    SkeletonJson reader(*data, source);
    try {
        reader.ReadAll(root);
    } catch (const std::exception& error) {
        // The readers check types before every access; this is only a last line of defence.
        Log::Error("Skeleton " + Quote(source) + " could not be read: " + error.what());
        // The half-filled skeleton is freed here with its last shared_ptr, so the caller never
        // sees one whose default skin or sorted lists are still unset.
        return nullptr;
    }
    return data;
}

SkeletonJson::SkeletonJson(SkeletonData& data, std::string_view sourceName)
    : _data(data), _source(sourceName) {}

void SkeletonJson::Warn(const std::string& message) {
    Log::Warning("Skeleton " + Quote(_source) + ": " + message);
}

// For optional fields. A missing key gives the fallback silently, while a wrong type or a value
// out of range gives it with a warning. The caller cannot tell these cases apart, so the fallback
// must itself be a usable value.
float SkeletonJson::Number(const Json& object, const char* key, float fallback,
                           const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        Warn(where + ": " + Quote(key) + " is not a number; using " + std::to_string(fallback) +
             ".");
        return fallback;
    }
    const double value = it->get<double>();
    // The test is done on the double, before narrowing, so the cast to float cannot overflow. The
    // limit itself passes, with either sign.
    if (!std::isfinite(value) || std::fabs(value) > kMaxMagnitude) {
        Warn(where + ": " + Quote(key) + " is out of range; using " + std::to_string(fallback) +
             ".");
        return fallback;
    }
    return static_cast<float>(value);
}

// For required fields: unlike Number, a missing key is warned about and counts as failure. On
// failure out keeps its old value, so callers must test the result before using it.
bool SkeletonJson::Integer(const Json& object, const char* key, int& out,
                           const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) {
        Warn(where + ": " + Quote(key) + " is missing.");
        return false;
    }
    if (!it->is_number()) {
        Warn(where + ": " + Quote(key) + " is not a number.");
        return false;
    }
    const double value = it->get<double>();
    // Whole numbers written as decimals are accepted: 64.0 gives 64, while 64.5 fails because its
    // floor is 64. The magnitude limit also keeps the later cast within the range of a 32-bit int.
    if (!std::isfinite(value) || std::fabs(value) > kMaxMagnitude || std::floor(value) != value) {
        Warn(where + ": " + Quote(key) + " is not a whole number in range.");
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// The pointer refers to the string inside the JSON tree, so it is good only while that tree lives
// and must be copied to be kept. An empty string is returned like any other; callers that need a
// real name check for it themselves.
const std::string* SkeletonJson::String(const Json& object, const char* key,
                                        const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) {
        Warn(where + ": " + Quote(key) + " is missing.");
        return nullptr;
    }
    if (!it->is_string()) {
        Warn(where + ": " + Quote(key) + " is not a string.");
        return nullptr;
    }
    return it->get_ptr<const std::string*>();
}

// Gives each distinct attachment name one small id, shared by slots, skins and attachment
// timelines, so they can be matched by number. The id is the name's index in _attachmentNames: the
// first name gets 0, the next new one 1, and the first name seen again gives 0.
int SkeletonJson::Intern(std::string_view name) {
    auto it = _data._attachmentNameIds.find(name);
    if (it != _data._attachmentNameIds.end()) {
        return it->second;
    }
    // The size must be read before the name is appended, or the id would point one past its own
    // entry.
    const int id = static_cast<int>(_data._attachmentNames.size());
    _data._attachmentNames.emplace_back(name);
    _data._attachmentNameIds.emplace(std::string(name), id);
    return id;
}

// Runs once per reader. It reads the sections first and only then builds the default skin pointer
// and the sorted lists, because those point into the finished maps.
void SkeletonJson::ReadAll(const Json& root) {
    auto name = root.find("name");
    if (name != root.end() && name->is_string() && !name->get_ref<const std::string&>().empty()) {
        _data._name = name->get<std::string>();
    } else {
        if (name != root.end()) {
            Warn("'name' is not a non-empty string; using the source name.");
        }
        _data._name = _source;
    }

    // Sections are read in dependency order: skins need slots and regions, animations need
    // bones and slots.
    const auto section = [&](const char* key, bool wantArray) -> const Json* {
        // A section that is absent is skipped silently, since each of them is optional. Only one
        // of the wrong type earns a warning, and neither case stops the sections after it.
        auto it = root.find(key);
        if (it == root.end()) {
            return nullptr;
        }
        if (wantArray ? !it->is_array() : !it->is_object()) {
            Warn(Quote(key) + " is not " + (wantArray ? "an array" : "an object") +
                 "; section skipped.");
            return nullptr;
        }
        return &*it;
    };
    if (const Json* bounds = section("bounds", false)) {
        ReadBounds(*bounds);
    }
    if (const Json* atlas = section("atlas", false)) {
        ReadAtlas(*atlas);
    }
    if (const Json* bones = section("bones", true)) {
        ReadBones(*bones);
    }
    if (const Json* slots = section("slots", true)) {
        ReadSlots(*slots);
    }
    if (const Json* skins = section("skins", false)) {
        ReadSkins(*skins);
    }
    if (const Json* animations = section("animations", false)) {
        ReadAnimations(*animations);
    }

    // Every skeleton has a default skin, empty when the file gives none.
    auto defaultSkin = _data._skins.find(std::string_view("default"));
    if (defaultSkin == _data._skins.end()) {
        defaultSkin = _data._skins.emplace("default", Skin("default")).first;
    }
    // Taken after the last insertion into _skins, so no later change to the map can affect the
    // pointer.
    _data._defaultSkin = &defaultSkin->second;

    for (const auto& [skinName, skin] : _data._skins) {
        _data._skinList.push_back(&skin);
    }
    // The lists hold pointers to the map's values. Sorting them by name gives callers an order
    // that does not depend on how the map stores its entries.
    std::sort(_data._skinList.begin(), _data._skinList.end(),
              [](const Skin* a, const Skin* b) { return a->Name() < b->Name(); });
    for (const auto& [animationName, animation] : _data._animations) {
        _data._animationList.push_back(&animation);
    }
    std::sort(_data._animationList.begin(), _data._animationList.end(),
              [](const Animation* a, const Animation* b) { return a->Name() < b->Name(); });
}

// A missing or unusable member becomes 0, so partial bounds are accepted and may have zero size.
void SkeletonJson::ReadBounds(const Json& bounds) {
    const std::string where = "bounds";
    _data._bounds.x = Number(bounds, "x", 0.0f, where);
    _data._bounds.y = Number(bounds, "y", 0.0f, where);
    _data._bounds.width = Number(bounds, "width", 0.0f, where);
    _data._bounds.height = Number(bounds, "height", 0.0f, where);
    if (_data._bounds.width < 0.0f || _data._bounds.height < 0.0f) {
        Warn("bounds have a negative size; bounds ignored.");
        // One negative side discards all four values, not just that side: x 10, y 20, width -5 and
        // height 30 leave no trace of the 10, 20 or 30.
        _data._bounds = {};
    }
}

// Pages come first, because a region is checked against the size of its page. If no page is
// accepted, no region can be either.
void SkeletonJson::ReadAtlas(const Json& atlas) {
    auto pages = atlas.find("pages");
    if (pages != atlas.end() && !pages->is_array()) {
        Warn("atlas 'pages' is not an array; no pages.");
    } else if (pages != atlas.end()) {
        for (size_t i = 0; i < pages->size(); ++i) {
            const Json& page = (*pages)[i];
            const std::string where = "atlas page " + std::to_string(i);
            // _pageRemap gets one entry per listed page, accepted or not, and -1 marks a skipped
            // one. Pushing it before the checks keeps the table aligned through every continue
            // below. If the second of three pages is bad, the table ends as 0, -1, 1, and a region
            // that names page 2 lands on _pages[1].
            _pageRemap.push_back(-1);
            if (!page.is_object()) {
                Warn(where + " is not an object; page skipped.");
                continue;
            }
            const std::string* file = String(page, "file", where);
            int width = 0, height = 0;
            // Evaluation stops at the first failure, so a page with several bad fields gets a
            // warning about the first one only, followed by the note that it is skipped.
            if (!file || !Integer(page, "width", width, where) ||
                !Integer(page, "height", height, where)) {
                Warn(where + " skipped.");
                continue;
            }
            if (!IsSafeRelativePath(*file)) {
                Warn(where + ": file " + Quote(*file) +
                     " is not a path inside the skeleton's folder; page skipped.");
                continue;
            }
            // Besides the upper limit, this guarantees sides above zero, which ReadSkin relies on
            // when it divides by them to get texture coordinates.
            if (width <= 0 || height <= 0 || width > kMaxPageSize || height > kMaxPageSize) {
                Warn(where + ": size " + std::to_string(width) + " x " + std::to_string(height) +
                     " is out of range; page skipped.");
                continue;
            }
            // Replaces the -1 with the index the page is about to receive, so it must run before
            // the push_back.
            _pageRemap.back() = static_cast<int>(_data._pages.size());
            _data._pages.push_back({*file, width, height});
        }
    }

    auto regions = atlas.find("regions");
    if (regions == atlas.end()) {
        return;
    }
    if (!regions->is_object()) {
        Warn("atlas 'regions' is not an object; no regions.");
        return;
    }
    // The default nlohmann::json object keeps its keys unique and sorted, so region indices follow
    // the order of names, not the order in the text.
    for (const auto& [name, region] : regions->items()) {
        const std::string where = "region " + Quote(name);
        if (!region.is_object()) {
            Warn(where + " is not an object; region skipped.");
            continue;
        }
        int page = 0, x = 0, y = 0, width = 0, height = 0;
        if (!Integer(region, "page", page, where) || !Integer(region, "x", x, where) ||
            !Integer(region, "y", y, where) || !Integer(region, "width", width, where) ||
            !Integer(region, "height", height, where)) {
            Warn(where + " skipped.");
            continue;
        }
        // The range tests must come before the table lookup, since page is still an unchecked
        // number from the JSON. The last test catches pages that were listed but skipped.
        if (page < 0 || page >= static_cast<int>(_pageRemap.size()) || _pageRemap[page] < 0) {
            Warn(where + " refers to unknown page " + std::to_string(page) + "; region skipped.");
            continue;
        }
        const AtlasPage& atlasPage = _data._pages[static_cast<size_t>(_pageRemap[page])];
        // The region may touch the page's edge: on a page 256 wide, a region 64 wide fits at x 192
        // but not at 193. A region wider than the page makes the difference negative, so it fails
        // for every x that passed the first test.
        if (x < 0 || y < 0 || width <= 0 || height <= 0 || x > atlasPage.width - width ||
            y > atlasPage.height - height) {
            Warn(where + " does not lie inside its page; region skipped.");
            continue;
        }
        _data._regionIndex.emplace(name, static_cast<int>(_data._regions.size()));
        // The region stores the remapped index, so later code uses it on _pages directly and no
        // longer needs _pageRemap.
        _data._regions.push_back({name, _pageRemap[page], x, y, width, height});
    }
}

// Accepted bones keep their listed order. A parent is looked up among those already accepted, so
// its index is lower than its child's, cycles cannot form, and one forward pass over _bones meets
// every parent before its children.
void SkeletonJson::ReadBones(const Json& bones) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const Json& bone = bones[i];
        std::string where = "bone " + std::to_string(i);
        if (!bone.is_object()) {
            Warn(where + " is not an object; bone skipped.");
            continue;
        }
        const std::string* name = String(bone, "name", where);
        if (!name || name->empty()) {
            Warn(where + " has no name; bone skipped.");
            continue;
        }
        where = "bone " + Quote(*name);
        // The first bone of a given name wins. It must stay unique, because children, slots and
        // timelines find bones through this name.
        if (_data._boneIndex.count(*name)) {
            Warn(where + " is listed twice; the second is skipped.");
            continue;
        }
        BoneData data;
        data.name = *name;
        auto parent = bone.find("parent");
        // A missing or null parent is allowed and leaves data.parent at the default BoneData gives
        // it.
        if (parent != bone.end() && !parent->is_null()) {
            if (!parent->is_string()) {
                Warn(where + ": 'parent' is not a string; bone skipped.");
                continue;
            }
            const std::string& parentName = parent->get_ref<const std::string&>();
            // The bone itself is not in the index yet, so one that names itself as parent is
            // refused as unknown. Skipping a bone also skips its descendants, because each of them
            // then fails this lookup.
            data.parent = SkeletonData::FindIn(_data._boneIndex, parentName);
            if (data.parent < 0) {
                Warn(where + " has unknown parent " + Quote(parentName) +
                     " (parents must be listed first); bone skipped.");
                continue;
            }
        }
        data.x = Number(bone, "x", 0.0f, where);
        data.y = Number(bone, "y", 0.0f, where);
        data.rotation = Number(bone, "rotation", 0.0f, where);
        // Scale falls back to 1 rather than 0, so a bone that omits it keeps its size instead of
        // collapsing.
        data.scaleX = Number(bone, "scaleX", 1.0f, where);
        data.scaleY = Number(bone, "scaleY", 1.0f, where);
        // The index entry comes first for two reasons: the size is the new bone's index only
        // before the push_back, and data.name is emptied or left unspecified once data has been
        // moved.
        _data._boneIndex.emplace(data.name, static_cast<int>(_data._bones.size()));
        _data._bones.push_back(std::move(data));
    }
}

// Slots follow the bones' pattern of unique names and listed order, but each must name an accepted
// bone. A bone dropped earlier therefore takes its slots with it.
void SkeletonJson::ReadSlots(const Json& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const Json& slot = slots[i];
        std::string where = "slot " + std::to_string(i);
        if (!slot.is_object()) {
            Warn(where + " is not an object; slot skipped.");
            continue;
        }
        const std::string* name = String(slot, "name", where);
        if (!name || name->empty()) {
            Warn(where + " has no name; slot skipped.");
            continue;
        }
        where = "slot " + Quote(*name);
        if (_data._slotIndex.count(*name)) {
            Warn(where + " is listed twice; the second is skipped.");
            continue;
        }
        const std::string* boneName = String(slot, "bone", where);
        const int bone = boneName ? SkeletonData::FindIn(_data._boneIndex, *boneName) : -1;
        if (bone < 0) {
            Warn(where + " refers to unknown bone " + Quote(boneName ? *boneName : "") +
                 "; slot skipped.");
            continue;
        }
        SlotData data;
        data.name = *name;
        data.bone = bone;
        auto attachment = slot.find("attachment");
        if (attachment != slot.end() && attachment->is_string()) {
            // The name is interned without checking that any skin supplies it, since skins are
            // read later. A value of the wrong type costs only the setup attachment, not the slot.
            data.attachmentNameId = Intern(attachment->get_ref<const std::string&>());
        } else if (attachment != slot.end() && !attachment->is_null()) {
            Warn(where + ": 'attachment' is neither a string nor null; no setup attachment.");
        }
        auto color = slot.find("color");
        if (color != slot.end() &&
            !(color->is_string() &&
              SkeletonColor::ParseHex(color->get_ref<const std::string&>(), data.color))) {
            Warn(where + ": 'color' is not an \"rrggbbaa\" colour; using white.");
        }
        _data._slotIndex.emplace(data.name, static_cast<int>(_data._slots.size()));
        _data._slots.push_back(std::move(data));
    }
}

// An empty object is still a skin. Only an empty name or a value that is not an object stops one
// from being created.
void SkeletonJson::ReadSkins(const Json& skins) {
    for (const auto& [name, skin] : skins.items()) {
        if (name.empty()) {
            Warn("a skin has an empty name; skin skipped.");
            continue;
        }
        if (!skin.is_object()) {
            Warn("skin " + Quote(name) + " is not an object; skin skipped.");
            continue;
        }
        ReadSkin(name, skin);
    }
}

void SkeletonJson::ReadSkin(const std::string& skinName, const Json& skinJson) {
    // The skin enters the map before its contents are read, so it exists even if all its
    // attachments are dropped. The reference stays usable because nothing else is added to _skins
    // during this call.
    Skin& skin = _data._skins.emplace(skinName, Skin(skinName)).first->second;
    for (const auto& [slotName, attachments] : skinJson.items()) {
        const std::string slotWhere = "skin " + Quote(skinName) + " slot " + Quote(slotName);
        const int slot = SkeletonData::FindIn(_data._slotIndex, slotName);
        if (slot < 0) {
            Warn(slotWhere + ": unknown slot; its attachments are skipped.");
            continue;
        }
        if (!attachments.is_object()) {
            Warn(slotWhere + " is not an object; skipped.");
            continue;
        }
        for (const auto& [attachmentName, value] : attachments.items()) {
            const std::string where = slotWhere + " attachment " + Quote(attachmentName);
            if (!value.is_object()) {
                Warn(where + " is not an object; attachment skipped.");
                continue;
            }
            auto type = value.find("type");
            // A missing type means a region attachment. Any other type is skipped with a warning,
            // and the rest of the skin is still read.
            if (type != value.end() && !(type->is_string() && *type == "region")) {
                Warn(where + " is not a region attachment; attachment skipped.");
                continue;
            }
            const std::string* regionName = String(value, "region", where);
            const int region =
                regionName ? SkeletonData::FindIn(_data._regionIndex, *regionName) : -1;
            if (region < 0) {
                Warn(where + " refers to unknown region " + Quote(regionName ? *regionName : "") +
                     "; attachment skipped.");
                continue;
            }
            const AtlasRegion& atlasRegion = _data._regions[static_cast<size_t>(region)];
            RegionAttachment attachment;
            attachment.name = attachmentName;
            attachment.region = region;
            attachment.x = Number(value, "x", 0.0f, where);
            attachment.y = Number(value, "y", 0.0f, where);
            attachment.rotation = Number(value, "rotation", 0.0f, where);
            // Size falls back to the atlas region's own width and height, so an attachment that
            // gives neither is drawn at one unit per atlas pixel before scaling.
            attachment.width = Number(value, "width", static_cast<float>(atlasRegion.width), where);
            attachment.height =
                Number(value, "height", static_cast<float>(atlasRegion.height), where);
            attachment.scaleX = Number(value, "scaleX", 1.0f, where);
            attachment.scaleY = Number(value, "scaleY", 1.0f, where);
            // Only the size must be positive. Scale may be negative, which is how an attachment
            // can be mirrored.
            if (!(attachment.width > 0.0f) || !(attachment.height > 0.0f)) {
                Warn(where + " has no positive size; attachment skipped.");
                continue;
            }
            auto color = value.find("color");
            if (color != value.end() &&
                !(color->is_string() &&
                  SkeletonColor::ParseHex(color->get_ref<const std::string&>(),
                                          attachment.color))) {
                Warn(where + ": 'color' is not an \"rrggbbaa\" colour; using white.");
            }
            // Size is folded into the scale, so the matrix carries a unit square to the
            // attachment's full size in its bone's space. A width of 64 with scaleX 0.5 gives a
            // horizontal factor of 32.
            attachment.local = Affine2D::FromPose(attachment.x, attachment.y, attachment.rotation,
                                                  attachment.scaleX * attachment.width,
                                                  attachment.scaleY * attachment.height);
            const AtlasPage& page = _data._pages[static_cast<size_t>(atlasRegion.page)];
            // Texture coordinates are fractions of the page: a region at x 64, 64 wide, on a page
            // 256 wide runs from u0 0.25 to u1 0.5. ReadAtlas has already checked that the region
            // lies inside the page, so the values stay between 0 and 1.
            attachment.u0 = static_cast<float>(atlasRegion.x) / static_cast<float>(page.width);
            attachment.v0 = static_cast<float>(atlasRegion.y) / static_cast<float>(page.height);
            attachment.u1 = static_cast<float>(atlasRegion.x + atlasRegion.width) /
                            static_cast<float>(page.width);
            attachment.v1 = static_cast<float>(atlasRegion.y + atlasRegion.height) /
                            static_cast<float>(page.height);
            _data._attachments.push_back(std::move(attachment));
            // The skin keeps a pointer to the stored attachment, not a copy. _attachments must
            // therefore be a container whose elements stay at their addresses while it grows, as a
            // deque's do.
            skin.SetAttachment(slot, Intern(attachmentName), &_data._attachments.back());
        }
    }
}

void SkeletonJson::ReadAnimations(const Json& animations) {
    for (const auto& [name, animation] : animations.items()) {
        if (name.empty()) {
            Warn("an animation has an empty name; animation skipped.");
            continue;
        }
        if (!animation.is_object()) {
            Warn("animation " + Quote(name) + " is not an object; animation skipped.");
            continue;
        }
        ReadAnimation(name, animation);
    }
}

// Builds the animation locally and moves it into the map at the end. The length is worked out
// after all the sections, because its default depends on their last keys.
void SkeletonJson::ReadAnimation(const std::string& name, const Json& json) {
    Animation animation;
    animation._name = name;
    const std::string where = "animation " + Quote(name);
    for (const auto& [key, value] : json.items()) {
        if (key == "bones" || key == "slots") {
            if (!value.is_object()) {
                Warn(where + ": " + Quote(key) + " is not an object; skipped.");
            } else if (key == "bones") {
                ReadBoneTimelines(animation, value, where);
            } else {
                ReadSlotTimelines(animation, value, where);
            }
        } else if (key == "events") {
            if (!value.is_array()) {
                Warn(where + ": 'events' is not an array; skipped.");
            } else {
                ReadEvents(animation, value, where);
            }
        } else if (key != "duration") {
            Warn(where + ": unknown section " + Quote(key) + " ignored.");
        }
    }

    // Calling back() needs timelines that are neither empty nor unsorted. ReadBoneTimelines and
    // ReadSlotTimelines ensure both before they add one, and any new kind of timeline must do the
    // same.
    float lastTime = 0.0f;
    for (const auto& timeline : animation._boneTimelines) {
        lastTime = std::max(lastTime, timeline.keys.back().time);
    }
    for (const auto& timeline : animation._attachmentTimelines) {
        lastTime = std::max(lastTime, timeline.keys.back().time);
    }
    for (const auto& timeline : animation._colorTimelines) {
        lastTime = std::max(lastTime, timeline.keys.back().time);
    }
    for (const auto& event : animation._events) {
        lastTime = std::max(lastTime, event.time);
    }
    // Without a duration the animation ends at its latest key or event. A given duration wins even
    // if it is shorter, and timeline keys beyond it are kept. With no keys and no duration the
    // length is 0.
    animation._duration = Number(json, "duration", lastTime, where);
    if (animation._duration < 0.0f) {
        Warn(where + ": negative duration; using " + std::to_string(lastTime) + ".");
        animation._duration = lastTime;
    }
    // An event past the end would never be reached.
    const float duration = animation._duration;
    // The comparison is strict, so an event exactly at the end is kept: with duration 1.0, one at
    // 1.0 stays and one at 1.4 goes.
    auto late = std::remove_if(animation._events.begin(), animation._events.end(),
                               [&](const SkeletonEvent& event) { return event.time > duration; });
    for (auto it = late; it != animation._events.end(); ++it) {
        Warn(where + ": event " + Quote(it->name) + " lies after the end; event skipped.");
    }
    animation._events.erase(late, animation._events.end());

    _data._animations.emplace(name, std::move(animation));
}

// Makes one timeline for each bone and channel pair that has at least one usable key. A bad key is
// dropped alone, while an unknown bone or channel loses all of its keys.
void SkeletonJson::ReadBoneTimelines(Animation& animation, const Json& bones,
                                     const std::string& animationWhere) {
    for (const auto& [boneName, channels] : bones.items()) {
        const std::string boneWhere = animationWhere + " bone " + Quote(boneName);
        const int bone = SkeletonData::FindIn(_data._boneIndex, boneName);
        if (bone < 0) {
            Warn(boneWhere + ": unknown bone; its keys are skipped.");
            continue;
        }
        if (!channels.is_object()) {
            Warn(boneWhere + " is not an object; skipped.");
            continue;
        }
        for (const auto& [channelName, keys] : channels.items()) {
            std::string where = boneWhere;
            where += ' ';
            where += channelName;
            BoneTimeline timeline;
            timeline.bone = bone;
            // The value for a component that a key leaves out. It is 0 for offsets but 1 for
            // scale, so a scale key with only x 2 becomes 2 by 1 and does not flatten the bone.
            float fallback = 0.0f;
            if (channelName == "rotate") {
                timeline.channel = BoneTimeline::Channel::Rotate;
            } else if (channelName == "translate") {
                timeline.channel = BoneTimeline::Channel::Translate;
            } else if (channelName == "scale") {
                timeline.channel = BoneTimeline::Channel::Scale;
                fallback = 1.0f;
            } else {
                Warn(boneWhere + ": unknown channel " + Quote(channelName) + " ignored.");
                continue;
            }
            if (!keys.is_array()) {
                Warn(where + " is not an array of keys; skipped.");
                continue;
            }
            for (size_t i = 0; i < keys.size(); ++i) {
                const Json& key = keys[i];
                const std::string keyWhere = where + " key " + std::to_string(i);
                if (!key.is_object()) {
                    Warn(keyWhere + " is not an object; key skipped.");
                    continue;
                }
                // A missing time means 0, which lets a first key omit it. A time of the wrong type
                // or out of range also becomes 0, with a warning, and the key stays.
                const float time = Number(key, "time", 0.0f, keyWhere);
                if (time < 0.0f) {
                    Warn(keyWhere + " has a negative time; key skipped.");
                    continue;
                }
                if (timeline.channel == BoneTimeline::Channel::Rotate) {
                    // All channels share one key layout. Rotation puts its angle in the first
                    // value and leaves the second at 0.
                    timeline.keys.push_back({time, Number(key, "angle", 0.0f, keyWhere), 0.0f});
                } else {
                    timeline.keys.push_back({time, Number(key, "x", fallback, keyWhere),
                                             Number(key, "y", fallback, keyWhere)});
                }
            }
            // An empty timeline must not be stored, because ReadAnimation takes the last key of
            // each without checking.
            if (timeline.keys.empty()) {
                continue;
            }
            if (!IsSortedByTime(timeline.keys)) {
                Warn(where + ": keys are not in time order; sorted.");
                SortByTime(timeline.keys);
            }
            animation._boneTimelines.push_back(std::move(timeline));
        }
    }
}

// Handles both slot channels in one loop, since the checks on keys and times are the same. The two
// kinds differ only in what a key holds and which list receives the result.
void SkeletonJson::ReadSlotTimelines(Animation& animation, const Json& slots,
                                     const std::string& animationWhere) {
    for (const auto& [slotName, channels] : slots.items()) {
        const std::string slotWhere = animationWhere + " slot " + Quote(slotName);
        const int slot = SkeletonData::FindIn(_data._slotIndex, slotName);
        if (slot < 0) {
            Warn(slotWhere + ": unknown slot; its keys are skipped.");
            continue;
        }
        if (!channels.is_object()) {
            Warn(slotWhere + " is not an object; skipped.");
            continue;
        }
        for (const auto& [channelName, keys] : channels.items()) {
            std::string where = slotWhere;
            where += ' ';
            where += channelName;
            const bool isAttachment = channelName == "attachment";
            if (!isAttachment && channelName != "color") {
                Warn(slotWhere + ": unknown channel " + Quote(channelName) + " ignored.");
                continue;
            }
            if (!keys.is_array()) {
                Warn(where + " is not an array of keys; skipped.");
                continue;
            }
            // Both are made for every channel, but only the one matching isAttachment gets keys.
            // The other stays empty and is discarded.
            SlotAttachmentTimeline attachments;
            SlotColorTimeline colors;
            attachments.slot = colors.slot = slot;
            for (size_t i = 0; i < keys.size(); ++i) {
                const Json& key = keys[i];
                const std::string keyWhere = where + " key " + std::to_string(i);
                if (!key.is_object()) {
                    Warn(keyWhere + " is not an object; key skipped.");
                    continue;
                }
                const float time = Number(key, "time", 0.0f, keyWhere);
                if (time < 0.0f) {
                    Warn(keyWhere + " has a negative time; key skipped.");
                    continue;
                }
                if (isAttachment) {
                    auto name = key.find("name");
                    if (name == key.end() || name->is_null()) {
                        // A missing or null name is a real key that shows nothing from that time
                        // on. Its id of -1 cannot clash with an interned name, because those start
                        // at 0.
                        attachments.keys.push_back({time, -1});
                    } else if (name->is_string()) {
                        attachments.keys.push_back(
                            {time, Intern(name->get_ref<const std::string&>())});
                    } else {
                        Warn(keyWhere + ": 'name' is neither a string nor null; key skipped.");
                    }
                } else {
                    auto color = key.find("color");
                    SkeletonColor value;
                    // Unlike numbers, a colour has no fallback here: a missing or unreadable one
                    // drops the whole key, so the timeline never contains a colour the JSON did
                    // not give.
                    if (color == key.end() || !color->is_string() ||
                        !SkeletonColor::ParseHex(color->get_ref<const std::string&>(), value)) {
                        Warn(keyWhere + ": 'color' is not an \"rrggbbaa\" colour; key skipped.");
                        continue;
                    }
                    colors.keys.push_back({time, value});
                }
            }
            // As with bones, only timelines with keys are stored, and they are sorted first, so
            // the last key is the latest.
            if (isAttachment && !attachments.keys.empty()) {
                if (!IsSortedByTime(attachments.keys)) {
                    Warn(where + ": keys are not in time order; sorted.");
                    SortByTime(attachments.keys);
                }
                animation._attachmentTimelines.push_back(std::move(attachments));
            } else if (!isAttachment && !colors.keys.empty()) {
                if (!IsSortedByTime(colors.keys)) {
                    Warn(where + ": keys are not in time order; sorted.");
                    SortByTime(colors.keys);
                }
                animation._colorTimelines.push_back(std::move(colors));
            }
        }
    }
}

// Names need not be unique, so the same event may occur several times in one animation.
void SkeletonJson::ReadEvents(Animation& animation, const Json& events,
                              const std::string& animationWhere) {
    for (size_t i = 0; i < events.size(); ++i) {
        const Json& event = events[i];
        const std::string where = animationWhere + " event " + std::to_string(i);
        if (!event.is_object()) {
            Warn(where + " is not an object; event skipped.");
            continue;
        }
        const std::string* name = String(event, "name", where);
        if (!name || name->empty()) {
            Warn(where + " has no name; event skipped.");
            continue;
        }
        const float time = Number(event, "time", 0.0f, where);
        if (time < 0.0f) {
            Warn(where + " has a negative time; event skipped.");
            continue;
        }
        animation._events.push_back({*name, time});
    }
    // Out-of-order events are sorted without a warning, unlike timeline keys. Events at the same
    // time keep their listed order.
    if (!IsSortedByTime(animation._events)) {
        SortByTime(animation._events);
    }
}

}  // namespace engine
