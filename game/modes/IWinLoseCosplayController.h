#pragma once
#include <string>
#include <vector>

#include "game/data/Configs.h"
#include "game/modes/CosplayCheck.h"
#include "game/shell/screens/IScreen.h"

// The cosplay result as the dress-up session sees it.
class IWinLoseCosplayController : public IScreen {
  public:
    virtual void Init(const std::vector<std::string>& dollData, DollType dollType,
                      float percent) = 0;
    // The categories of the target with their ticks, as the panel counted them.
    virtual void ShowChecklist(const std::vector<CosplayCheck>& checks, DollType dollType) = 0;
};
