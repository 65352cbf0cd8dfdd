/*
 * Turns the text of a cosplay table into ItemCosplayData entries, reading it member by member
 * through JsonFields. Text that is not an object, or has no usable list, gives an empty table,
 * while an unusable entry ends the table but keeps what was read before it. Smaller errors are
 * repaired inside the entry, so it still takes its position.
 */
#include "game/data/ListItemCosplay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/JsonFields.h"

ListItemCosplay ListItemCosplay::Parse(std::string_view text, std::string_view where) {
    ListItemCosplay table;
    std::optional<JsonFields::Json> doc = JsonFields::ParseObject(text, where);
    if (!doc) {
        return table;
    }
    const JsonFields::Json* list = JsonFields::Member(*doc, "listItemCosplay");
    if (!list) {
        return table;
    }
    if (!list->is_array()) {
        engine::Log::Warning("\"listItemCosplay\" of " + std::string(where) +
                             " is not an array; the table is empty.");
        return table;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const JsonFields::Json& entry = (*list)[i];
        const std::string at = "cosplay entry " + std::to_string(i) + " of " + std::string(where);
        if (!entry.is_object()) {
            engine::Log::Warning("The " + at + " is not an object; the table ends before it.");
            // With five entries where entry 2 is not an object, the table keeps entries 0 and 1
            // and drops 2, 3 and 4.
            break;
        }
        ItemCosplayData data;
        data.cosplayId = JsonFields::Int(entry, "cosplayId", at);
        data.numWatchAds = JsonFields::Int(entry, "numWatchAds", at);
        data.numDiamond = JsonFields::Int(entry, "numDiamond", at);
        data.dollType = JsonFields::Int(entry, "dollType", at);
        // A missing or wrongly typed dollType has already become 0, so it passes as doll type 0.
        if (data.dollType != 0 && data.dollType != 1) {
            engine::Log::Warning("The " + at + " names doll type " + std::to_string(data.dollType) +
                                 "; the table ends before it.");
            break;
        }
        if (data.numWatchAds < 0 || data.numDiamond < 0) {
            engine::Log::Warning("The " + at + " has a negative price; 0 is used.");
            data.numWatchAds = std::max(data.numWatchAds, 0);
            data.numDiamond = std::max(data.numDiamond, 0);
        }
        for (int bonus : JsonFields::IntArray(entry, "bonusItem", at)) {
            // Categories count from 1 here, so 0 is refused and 23 is the last one accepted.
            if (bonus < 1 || bonus > Configs::ITEM_TYPE_COUNT) {
                engine::Log::Warning("The " + at + " names bonus category " +
                                     std::to_string(bonus) + ", not 1-23; skipped.");
                continue;
            }
            data.bonusItem.push_back(bonus);
        }
        table.listItemCosplay.push_back(std::move(data));
    }
    return table;
}
