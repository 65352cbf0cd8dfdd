/*
 * Fills one calendar card with its item's picture and switches its markers for claimed or today.
 * The shown state is not stored separately: the two queries read it back from the marker objects.
 */
#include "game/progression/ItemDailyReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void ItemDailyReward::SetItem(Configs::ITEM_TYPE itemType, int itemIndex) {
    _itemType = itemType;
    _itemIndex = itemIndex;
    engine::Image* image = _imgItem.Get();
    UserData* userData = UserData::Instance();
    DataCenter* dataCenter = DataCenter::Instance();
    if (!image || !userData || !dataCenter) return;
    const auto& previews = dataCenter->GetPreview(itemType, DollType::GIRL);
    // The number comes from the item's name, so it must be converted to a list position before it
    // can index the previews. A position outside the list leaves the old picture in place.
    const int position =
        userData->ConvertItemNameIndexToItemIndex(itemType, itemIndex, DollType::GIRL);
    if (position >= 0 && static_cast<size_t>(position) < previews.size()) {
        image->sprite = previews[static_cast<size_t>(position)];
    }
}

// Days count from 0. With a count of 2, days 0 and 1 are claimed, day 2 is today, and later days
// show neither set of markers.
void ItemDailyReward::ShowState(int dailyRewardCount) {
    const bool claimed = _rewardDay < dailyRewardCount;
    const bool today = _rewardDay == dailyRewardCount;
    Show(_tick, claimed);
    Show(_claimedBackground, claimed);
    Show(_claimedHeader, claimed);
    Show(_todayBackground, today);
    Show(_todayHeader, today);
}

bool ItemDailyReward::IsClaimedShown() const {
    engine::GameObject* tick = _tick.Get();
    return tick && tick->ActiveSelf();
}

bool ItemDailyReward::IsTodayShown() const {
    engine::GameObject* today = _todayBackground.Get();
    return today && today->ActiveSelf();
}
