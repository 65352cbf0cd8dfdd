/*
 * Stores and returns each doll's item colours as preference text, passing them through ItemColors
 * in both directions so that the text always comes out in the same form.
 */
#include "game/data/CurrentColors.h"

#include "game/data/ItemColors.h"
#include "game/data/PerDoll.h"
#include "game/data/UserPrefs.h"

namespace CurrentColors {

namespace {

const PreferenceKeys::Key* KeyOf(DollType doll) {
    static constexpr PerDoll<const PreferenceKeys::Key*> kKeys{&kGirl, &kBoy};
    const auto* key = kKeys.Find(doll);
    // Find returns a pointer to the stored key pointer, hence the dereference.
    return key ? *key : nullptr;
}

}  // namespace

std::string Get(DollType doll) {
    const PreferenceKeys::Key* key = KeyOf(doll);
    return key ? ItemColors::FromText(UserPrefs::GetText(*key)).ToText() : std::string();
}

void Set(DollType doll, std::string_view colors) {
    if (const PreferenceKeys::Key* key = KeyOf(doll)) {
        UserPrefs::SetText(*key, ItemColors::FromText(colors).ToText());
    }
}

}  // namespace CurrentColors
