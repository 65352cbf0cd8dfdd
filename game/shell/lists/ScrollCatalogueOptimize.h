#pragma once
#include "game/shell/lists/ScrollEntryOptimizer.h"

// The catalogue tab bar (the tab's CatalogueBtn.uiItem): entries tagged "ItemCatalogue".
class ScrollCatalogueOptimize : public ScrollEntryOptimizer {
  public:
    ScrollCatalogueOptimize() : ScrollEntryOptimizer("ItemCatalogue") {}
};
