#include "game/data/CurrentColors.h"

#include "game/data/ItemColors.h"
#include "game/data/UserPrefs.h"

namespace CurrentColors {

namespace {

const PreferenceKeys::Key* KeyOf(DollType doll) {
    switch (doll) {
        case DollType::GIRL:
            return &kGirl;
        case DollType::BOY:
            return &kBoy;
        default:
            return nullptr;
    }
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
