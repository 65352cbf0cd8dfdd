#pragma once
#include "game/shell/lists/ScrollEntryOptimizer.h"

// The gallery of saved couples (ItemGalleryController.OnOffGalleryItem): entries tagged
// "ItemGallery".
class ScrollGalleryOptimize : public ScrollEntryOptimizer {
  public:
    ScrollGalleryOptimize() : ScrollEntryOptimizer("ItemGallery") {}
};
