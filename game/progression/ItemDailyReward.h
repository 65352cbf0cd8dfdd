#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One day card of the calendar: the item it gives, and whether the day is today, claimed or
// still to come.
class ItemDailyReward : public engine::Component {
  public:
    int _rewardDay = 0;
    Configs::ITEM_TYPE _itemType = Configs::ITEM_TYPE::OUTFIT;
    // The item's name number (the end of its preview's name).
    int _itemIndex = 0;
    engine::Ref<engine::Image> _imgItem;
    engine::Ref<engine::GameObject> _todayBackground;
    engine::Ref<engine::GameObject> _todayHeader;
    engine::Ref<engine::GameObject> _claimedBackground;
    engine::Ref<engine::GameObject> _claimedHeader;
    engine::Ref<engine::GameObject> _tick;

    // Shows the card's item (its preview for the girl).
    void SetItem(Configs::ITEM_TYPE itemType, int itemIndex);
    // Claimed below the reward count, today at it.
    void ShowState(int dailyRewardCount);

    bool IsClaimedShown() const;
    bool IsTodayShown() const;
};
