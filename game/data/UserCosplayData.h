#pragma once
#include <vector>

#include "game/data/Configs.h"

// The player's progress on one cosplay target (list position = table position).
struct UserCosplayData {
    int cosplayId = 0;
    int numAdsNeedWatch = 0;
    int numDiamondUnlock = 0;
    bool isComplete = false;
    bool isUnlock = false;
    int numWatchedAds = 0;
    DollType dollType = DollType::GIRL;
    std::vector<Configs::ITEM_TYPE> totalItemType;
    int prevProgress = 0;
    bool operator==(const UserCosplayData&) const = default;
};
