#pragma once
#include <optional>
#include <string>

#include "game/data/JsonFields.h"
#include "game/data/ListCatalouge.h"
#include "game/data/ListItemCosplay.h"
#include "game/data/LockStates.h"
#include "game/data/PerDoll.h"

// The tables the game takes from remote values: the catalogue tabs, the item locks and the
// cosplay targets. Each is bounded and checked as outside input; a value that can't be used
// falls back to the built-in default declared with the key.
namespace RemoteTables {

using Json = JsonFields::Json;

inline constexpr const char* kListItemLock = "list_item_lock";
inline constexpr const char* kListTabShow = "list_tab_show";
inline constexpr const char* kListItemCosplay = "list_item_cosplay";

// The lists of item numbers that videos and diamonds unlock, by category.
struct LockTable {
    LockStates::LockLists ads;
    LockStates::LockLists diamond;
};

// The built-in default of a remote key, as declared.
std::optional<std::string> Default(const char* key);
// The stored text of a remote JSON value; the built-in default stands in for a stored value
// too large for the game to use.
std::optional<std::string> JsonText(const char* key);
// That text as a JSON object; nothing (logged) when it is not one.
std::optional<Json> JsonObject(const char* key);

// "list_tab_show": categories numbered from 1, each shown once; a list served empty is
// replaced by the built-in one.
ListCatalouge ReadCatalogue();
// "list_item_lock", per doll (logs "get data list item done" once read).
PerDoll<LockTable> ReadLockTable();
// "list_item_cosplay", at most the targets RemoteLimits allows.
ListItemCosplay ReadCosplayTable();

}  // namespace RemoteTables
