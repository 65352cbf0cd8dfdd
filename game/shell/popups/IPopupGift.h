#pragma once
#include <vector>

#include "game/data/Configs.h"

// What a gift popup is opened with: UIManager::Open(PopupId::Gift, PopupGiftArgs{...}).
struct PopupGiftArgs {
    std::vector<ItemData> listItemData;
    int bonusDiamond = 0;
};

// The gift popups (offered and received): initialised with the items and the bonus diamonds.
class IPopupGift {
  public:
    virtual ~IPopupGift() = default;
    virtual void Init(const std::vector<ItemData>& listItemData, int bonusDiamond) = 0;
};
