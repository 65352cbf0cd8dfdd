#pragma once
#include <string>
#include <string_view>

#include "game/data/Configs.h"
#include "game/data/PreferenceKeys.h"

// The item colours of the current couple (the one the photo screen shows and saves), per doll,
// in the text form of ItemColors, kept in the preference store beside the store's own keys.
// The session writes them when it hands its couple to the photo screen, a saved couple's popup
// when it opens one; the photo screen dresses its couple and saves it with them.
namespace CurrentColors {

inline constexpr PreferenceKeys::Key kGirl =
    PreferenceKeys::Text("currentColorsGirl", "", "CurrentColors");
inline constexpr PreferenceKeys::Key kBoy =
    PreferenceKeys::Text("currentColorsBoy", "", "CurrentColors");

// The stored text in its clean form ("" for a doll type other than GIRL or BOY).
std::string Get(DollType doll);
// Written through in its clean form; nothing for another doll type.
void Set(DollType doll, std::string_view colors);

}  // namespace CurrentColors
