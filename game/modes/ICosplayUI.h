#pragma once
#include <string>

#include "game/data/Configs.h"
#include "game/data/UserCosplayData.h"

// The cosplay target panel of a cosplay session: the target, the progress of the matching
// items, and the attempt it stores.
class ICosplayUI {
  public:
    virtual ~ICosplayUI() = default;
    virtual void Init(const std::string& dataDollPreview, int itemId,
                      const UserCosplayData& userCosplayData, DollType dollType) = 0;
    virtual void CheckPickCorrectItem(Configs::ITEM_TYPE itemType, int itemId) = 0;
    virtual void SaveUserCosplayData() = 0;
    // How much of the target the doll matches, from 0 to 1.
    virtual float Percent() const = 0;
};
