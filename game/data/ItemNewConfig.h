#pragma once
#include <vector>

#include "game/data/Configs.h"

// The items of one category marked new.
struct ItemNewConfig {
    Configs::ITEM_TYPE itemType = Configs::ITEM_TYPE::SKIN;
    std::vector<int> listItemId;
};
