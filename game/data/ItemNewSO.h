#pragma once
#include <string_view>
#include <vector>

#include "game/data/ItemNewConfig.h"

// The items marked new, per doll (content "Json/ItemNew").
struct ItemNewSO {
    static constexpr const char* kResourcePath = "Json/ItemNew";

    std::vector<ItemNewConfig> listItemGirlNew;
    std::vector<ItemNewConfig> listItemBoyNew;

    // The listItemId of the first config of that category, or an empty list.
    std::vector<int> ListNewItemGirl(Configs::ITEM_TYPE itemType) const;
    std::vector<int> ListNewItemBoy(Configs::ITEM_TYPE itemType) const;

    // Configs naming an unknown category are logged and skipped.
    static ItemNewSO Parse(std::string_view text, std::string_view where);
};
