#pragma once
#include <string_view>
#include <vector>

#include "game/data/ItemCosplayData.h"

// A cosplay table: the fixed one of the content, or the remote value "list_item_cosplay".
struct ListItemCosplay {
    std::vector<ItemCosplayData> listItemCosplay;

    // Reads {"listItemCosplay":[...]}; missing members take their zero values. Entries are
    // matched to saved progress by position, so an entry that can't be used (not an object, a
    // doll type other than 0 or 1) ends the table there rather than shifting the later ones;
    // a bonus category outside 1-23 and a negative price are logged and dropped.
    static ListItemCosplay Parse(std::string_view text, std::string_view where);
};
