#pragma once
#include <string_view>
#include <vector>

#include "game/data/Configs.h"

// The calendar's content ("Json/DailyReward"): the category and item number of each day's card
// and the set of the seventh claim, all for the girl.
struct DailyRewardTable {
    static constexpr const char* kResourcePath = "Json/DailyReward";

    struct Card {
        int rewardDay = 0;
        Configs::ITEM_TYPE itemType = Configs::ITEM_TYPE::OUTFIT;
        // The item number at the end of its preview's name, not a catalogue position.
        int itemIndex = 0;
    };
    struct SetItem {
        Configs::ITEM_TYPE itemType = Configs::ITEM_TYPE::OUTFIT;
        int itemIndex = 0;
    };

    std::vector<Card> listDailyReward;
    std::vector<SetItem> finalSet;

    // The card of that day, or null.
    const Card* CardOf(int rewardDay) const;

    // Entries with an unknown category, a day outside 0-6, a repeated day or a negative number
    // are logged and skipped; without a readable set the choker and the outfit number 14 are it.
    static DailyRewardTable Parse(std::string_view text, std::string_view where);
    static DailyRewardTable Load();
};
