#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/Configs.h"
#include "game/shell/popups/IPopupInit.h"
#include "game/shell/popups/Popup.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A random reward of locked items, paid when all daily tasks are claimed and at leaderboard
// milestones. Type 0 (two chances in five) gives up to two items; type 1 gives one item and
// 200 diamonds. Its mask does not close it: the gift is only left by claiming it.
class PopupClaimGift : public Popup, public IPopupInit {
  public:
    static constexpr int kBonusDiamond = Configs::PRICE_DIAMOND_BUY_ITEM;

    int _typeClaim = 0;
    std::vector<ItemData> _listItemToUnlock;
    // One layout per type.
    std::vector<engine::Ref<engine::GameObject>> _claimType;
    std::vector<engine::Ref<engine::Image>> _listItemImageType1;
    engine::Ref<engine::Image> _itemImageType2;

    // Rolls the type and the items and shows them.
    void Init() override;
    void OnClickClaim();

  private:
    void PayOut(int typeClaim, const std::vector<ItemData>& items);
    bool _isPaying = false;
};
