/*
 * Keeps each doll's locked categories as text in the preference store, with no copy in memory. Get
 * parses the stored text on every call, IsLocked tests one bit of that result, and SetLocked reads
 * the whole set, changes one bit and writes it all back through Format.
 */
#include "game/data/MixLocks.h"

#include "engine/core/Log.h"
#include "game/data/PerDoll.h"
#include "game/data/UserPrefs.h"

namespace MixLocks {

namespace {

const PreferenceKeys::Key* KeyOf(DollType doll) {
    static constexpr PerDoll<const PreferenceKeys::Key*> kKeys{&kGirl, &kBoy};
    const auto* key = kKeys.Find(doll);
    return key ? *key : nullptr;
}

size_t Index(Configs::ITEM_TYPE type) {
    return static_cast<size_t>(type);
}

bool InRange(Configs::ITEM_TYPE type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < Configs::ITEM_TYPE_COUNT;
}

}  // namespace

std::string Format(const Set& locks) {
    std::string text;
    for (int t = 0; t < Configs::ITEM_TYPE_COUNT; ++t) {
        if (!locks.test(static_cast<size_t>(t))) continue;
        if (!text.empty()) text += ',';
        text += EnumName(static_cast<Configs::ITEM_TYPE>(t));
    }
    return text;
}

Set Parse(std::string_view text) {
    Set locks;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        if (const auto type = ParseItemType(name); type && InRange(*type)) {
            locks.set(Index(*type));
        } else if (!name.empty()) {
            engine::Log::Warning("The Mix locks name an unknown category \"" + std::string(name) +
                                 "\"; it is skipped.");
        }
        // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would not end.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return locks;
}

Set Get(DollType doll) {
    const PreferenceKeys::Key* key = KeyOf(doll);
    return key ? Parse(UserPrefs::GetText(*key)) : Set{};
}

bool IsLocked(DollType doll, Configs::ITEM_TYPE type) {
    // The range is checked first because the bitset's test throws on a position outside it.
    return InRange(type) && Get(doll).test(Index(type));
}

void SetLocked(DollType doll, Configs::ITEM_TYPE type, bool locked) {
    const PreferenceKeys::Key* key = KeyOf(doll);
    if (!key || !InRange(type)) return;
    Set locks = Get(doll);
    locks.set(Index(type), locked);
    // Names that Parse skipped are not in the set, so this write drops them from the stored value.
    UserPrefs::SetText(*key, Format(locks));
}

}  // namespace MixLocks
