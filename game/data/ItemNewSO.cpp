/*
 * Reads the new-item lists of both dolls and answers which item ids of a category are new. Parse
 * runs the same reader over two members of the document, so a missing or malformed list for one
 * doll leaves the other's intact. The lookups scan the parsed configs and return copies that the
 * caller may change freely.
 */
#include "game/data/ItemNewSO.h"

#include "engine/core/Log.h"
#include "game/data/JsonFields.h"

namespace {

// Stops at the first match and does not merge: a category listed with {1, 2} and again with {5}
// gives {1, 2}.
std::vector<int> FirstOf(const std::vector<ItemNewConfig>& configs, Configs::ITEM_TYPE itemType) {
    for (const ItemNewConfig& config : configs) {
        if (config.itemType == itemType) {
            return config.listItemId;
        }
    }
    return {};
}

std::vector<ItemNewConfig> ParseConfigs(const JsonFields::Json& doc, const char* member,
                                        std::string_view where) {
    std::vector<ItemNewConfig> configs;
    const JsonFields::Json* list = JsonFields::Member(doc, member);
    // An absent member means no new items and is not logged; one of the wrong type is.
    if (!list) {
        return configs;
    }
    std::string at = "\"";
    at.append(member).append("\" of ").append(where);
    if (!list->is_array()) {
        engine::Log::Warning(at + " is not an array; no new items.");
        return configs;
    }
    for (const JsonFields::Json& entry : *list) {
        std::optional<Configs::ITEM_TYPE> type;
        // An entry that is not an object ends up here too: Member returns null for it, type stays
        // empty, and the entry is skipped below.
        if (const JsonFields::Json* name = JsonFields::Member(entry, "itemType");
            name && name->is_string()) {
            type = ParseItemType(name->get<std::string>());
        }
        if (!type) {
            engine::Log::Warning("A config of " + at + " names no known category; skipped.");
            continue;
        }
        // IntArray drops ids that are not integers one by one. A config without listItemId is kept
        // with an empty list, and so still hides a later one of the same category.
        configs.push_back({*type, JsonFields::IntArray(entry, "listItemId", at)});
    }
    return configs;
}

}  // namespace

std::vector<int> ItemNewSO::ListNewItemGirl(Configs::ITEM_TYPE itemType) const {
    return FirstOf(listItemGirlNew, itemType);
}

std::vector<int> ItemNewSO::ListNewItemBoy(Configs::ITEM_TYPE itemType) const {
    return FirstOf(listItemBoyNew, itemType);
}

ItemNewSO ItemNewSO::Parse(std::string_view text, std::string_view where) {
    ItemNewSO result;
    std::optional<JsonFields::Json> doc = JsonFields::ParseObject(text, where);
    if (!doc) {
        return result;
    }
    result.listItemGirlNew = ParseConfigs(*doc, "listItemGirlNew", where);
    result.listItemBoyNew = ParseConfigs(*doc, "listItemBoyNew", where);
    return result;
}
