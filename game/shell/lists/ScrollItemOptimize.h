#pragma once
#include "game/shell/lists/ScrollEntryOptimizer.h"

// The catalogue item grid (ItemBtn.OnOffItem): entries tagged "ItemDress".
class ScrollItemOptimize : public ScrollEntryOptimizer {
  public:
    ScrollItemOptimize() : ScrollEntryOptimizer("ItemDress") {}
};
