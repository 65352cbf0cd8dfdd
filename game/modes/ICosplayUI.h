#pragma once
#include <string>
#include <vector>

#include "game/data/Configs.h"
#include "game/data/UserCosplayData.h"
#include "game/modes/CosplayCheck.h"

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
    // Per category of the target, whether it counts as matched and what is worn there.
    virtual std::vector<CosplayCheck> Checklist() const = 0;
};
