/*
 * Pure calculations for cosplay mode, with no state kept between calls. Out-of-range input gets a
 * defined result, such as zero progress or an empty outfit, so callers need no checks of their
 * own.
 */
#include "game/modes/cosplay/CosplayRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

std::string CosplayRules::ConvertDataDoll(int cosplayId,
                                          const std::vector<Configs::ITEM_TYPE>& totalItemType) {
    std::string text(static_cast<size_t>(Configs::ITEM_TYPE_COUNT) * 2, '0');
    if (cosplayId < 0 || cosplayId > 99) {
        engine::Log::Warning("Cosplay target " + std::to_string(cosplayId) +
                             " is not an item number; its outfit stays empty.");
        return text;
    }
    // Both digits are written even for small ids, so 7 becomes "07" and each field keeps its
    // width.
    const char tens = static_cast<char>('0' + cosplayId / 10);
    const char ones = static_cast<char>('0' + cosplayId % 10);
    for (Configs::ITEM_TYPE type : totalItemType) {
        const int index = static_cast<int>(type);
        if (index < 0 || index >= Configs::ITEM_TYPE_COUNT) {
            continue;
        }
        // Category 3, for instance, owns characters 6 and 7.
        text[static_cast<size_t>(index) * 2] = tens;
        text[static_cast<size_t>(index) * 2 + 1] = ones;
    }
    return text;
}

std::vector<Configs::ITEM_TYPE> CosplayRules::DistinctCategories(
    const std::vector<Configs::ITEM_TYPE>& totalItemType) {
    std::vector<Configs::ITEM_TYPE> distinct;
    distinct.reserve(totalItemType.size());
    for (Configs::ITEM_TYPE type : totalItemType) {
        // A linear search keeps the first-seen order, which sorting would lose.
        if (std::find(distinct.begin(), distinct.end(), type) == distinct.end()) {
            distinct.push_back(type);
        }
    }
    return distinct;
}

float CosplayRules::Progress(int count, int total) {
    if (total <= 0) {
        return 0;
    }
    // Clamping keeps the result between 0 and 1 even if count is negative or above total.
    return static_cast<float>(std::clamp(count, 0, total)) / static_cast<float>(total);
}

int CosplayRules::BaseGem(float percent) {
    // Two matches of three give 66, while 0.05 gives 5 and is raised to 10.
    return std::max(kMinBaseGem, static_cast<int>(std::trunc(percent * 100)));
}

int CosplayRules::MultiplierAt(float needleX) {
    if (needleX > -kCentreBand && needleX < kCentreBand) {
        return 5;
    }
    if (needleX > -kMiddleBand && needleX < kMiddleBand) {
        return 4;
    }
    return 3;
}

int CosplayRules::CoinShare(int total, int index, int coins) {
    if (coins <= 0 || index < 0 || index >= coins) {
        return 0;
    }
    const long long t = total;
    // Each coin pays the difference between two rounded-down running totals, so the rounding
    // cancels out. For 10 diamonds and 4 coins the totals are 2, 5, 7 and 10, and the coins pay 2,
    // 3, 2 and 3. The wide type keeps the product from overflowing an int.
    return static_cast<int>(t * (index + 1) / coins - t * index / coins);
}
