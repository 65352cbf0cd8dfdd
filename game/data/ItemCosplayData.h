#pragma once
#include <vector>

#include "game/data/Configs.h"

// One cosplay target of the table: its id, what unlocks it, its doll, and its extra
// categories counted from 1 (ITEM_TYPE + 1).
struct ItemCosplayData {
    int cosplayId = 0;
    int numWatchAds = 0;
    int numDiamond = 0;
    int dollType = 0;
    std::vector<int> bonusItem;
    bool operator==(const ItemCosplayData&) const = default;
};
