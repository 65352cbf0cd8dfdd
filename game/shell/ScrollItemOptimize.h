#pragma once
#include "game/shell/ScrollEntryOptimizer.h"

// The catalogue item grid (ItemBtn.OnOffItem): entries tagged "ItemDress".
class ScrollItemOptimize : public ScrollEntryOptimizer {
  public:
    ScrollItemOptimize() : ScrollEntryOptimizer("ItemDress") {}
};
