#pragma once
#include "game/shell/lists/ScrollEntryOptimizer.h"

// The cosplay list (ItemCosplay.ShowHideDoll): entries tagged "ItemCosplay".
class ScrollOptimize : public ScrollEntryOptimizer {
  public:
    ScrollOptimize() : ScrollEntryOptimizer("ItemCosplay") {}
};
