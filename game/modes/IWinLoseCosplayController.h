#pragma once
#include <string>
#include <vector>

#include "game/data/Configs.h"

// The cosplay result as the dress-up session sees it.
class IWinLoseCosplayController {
  public:
    virtual ~IWinLoseCosplayController() = default;
    virtual void Show(bool isShow) = 0;
    virtual void Init(const std::vector<std::string>& dollData, DollType dollType,
                      float percent) = 0;
};
