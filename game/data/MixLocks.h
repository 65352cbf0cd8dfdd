#pragma once
#include <bitset>
#include <string>
#include <string_view>

#include "game/data/Configs.h"
#include "game/data/PreferenceKeys.h"

// The categories a doll's Mix leaves as they are: one padlock per catalogue tab, per doll,
// kept in the preference store beside (never in place of) the store's own keys. Each doll's
// value is the locked categories' names in category order, comma-separated ("OUTFIT,SCENERY"),
// so that it reads in --dump-prefs and survives categories being added.
namespace MixLocks {

using Set = std::bitset<Configs::ITEM_TYPE_COUNT>;

inline constexpr PreferenceKeys::Key kGirl = PreferenceKeys::Text("mixLocksGirl", "", "MixLocks");
inline constexpr PreferenceKeys::Key kBoy = PreferenceKeys::Text("mixLocksBoy", "", "MixLocks");

// The doll's locks; none for a doll type other than GIRL or BOY. Unknown names in the stored
// value are logged and skipped.
Set Get(DollType doll);
bool IsLocked(DollType doll, Configs::ITEM_TYPE type);
// Locks or unlocks one category of the doll and writes the value through.
void SetLocked(DollType doll, Configs::ITEM_TYPE type, bool locked);

// The stored form both ways.
std::string Format(const Set& locks);
Set Parse(std::string_view text);

}  // namespace MixLocks
