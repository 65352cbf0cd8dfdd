#pragma once
#include <string>
#include <vector>

#include "game/data/Configs.h"

// The arithmetic of cosplay mode, apart from the screens so that it can be checked on its own:
// the target outfit's text, the progress, the prize and the needle's multiplier bands.
struct CosplayRules {
    // Bar sizes of the panel and the result (canvas units): the vertical bar's width and full
    // height, and the entry's horizontal bar at full length and its height.
    static constexpr float kBarWidth = 39;
    static constexpr float kBarHeight = 541;
    static constexpr float kEntryBarLength = 279;
    static constexpr float kEntryBarHeight = 39;
    // The needle swings between -kNeedleMaxX and kNeedleMaxX (local x).
    static constexpr float kNeedleMaxX = 290;
    static constexpr float kCentreBand = 65;
    static constexpr float kMiddleBand = 192;
    static constexpr int kMinBaseGem = 10;

    // The target outfit as 23 two-digit fields in ITEM_TYPE order: cosplayId in every category of
    // totalItemType, "00" in the others. An id that does not fit two digits dresses nothing
    // (logged), so a bad table entry can't write a text of the wrong length.
    static std::string ConvertDataDoll(int cosplayId,
                                       const std::vector<Configs::ITEM_TYPE>& totalItemType);
    // The categories in first-seen order without repeats: a table that names a category twice
    // would otherwise ask for a match that can never be made.
    static std::vector<Configs::ITEM_TYPE> DistinctCategories(
        const std::vector<Configs::ITEM_TYPE>& totalItemType);
    // count / total, 0 for a target without categories (it can't be matched).
    static float Progress(int count, int total);
    // trunc(percent × 100), at least kMinBaseGem.
    static int BaseGem(float percent);
    // 5 inside the centre band, 4 inside the middle band, else 3 (open intervals).
    static int MultiplierAt(float needleX);
    // What coin `index` (0-based) of `coins` pays so that the coins add up to exactly `total`:
    // whole diamonds, the remainder spread over the later coins.
    static int CoinShare(int total, int index, int coins);
};
