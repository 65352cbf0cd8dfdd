#pragma once
#include <vector>

#include "game/data/Configs.h"

// The gift popups (offered and received): initialised with the items and the bonus diamonds.
class IPopupGift {
  public:
    virtual ~IPopupGift() = default;
    virtual void Init(const std::vector<ItemData>& listItemData, int bonusDiamond) = 0;
};
